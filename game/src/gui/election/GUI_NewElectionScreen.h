#pragma once
// The count with the campaign content: the sidebar of campaign indicators on the left, the
// results graph in the middle and the queue of voter figures on the right.

#include "GUI_ElectionProgressBase.h"

class GUI_ElectionSidebar;
class GUI_ElectionVoterQueue;
class GUI_ResultsGraph;

class GUI_NewElectionScreen : public GUI_ElectionProgressBase
{
  public:
    void Initialise() override;
    void StartCount() override;
    void Draw() override;
    void Resize() override;

    GUI_ElectionSidebar* PSidebar = nullptr;  // owned child
    GUI_ElectionVoterQueue* PQueue = nullptr; // owned child
    GUI_ResultsGraph* PGraph = nullptr;       // owned child

    static constexpr int SIDEBAR_WIDTH = 320;
    static constexpr int QUEUE_LEFT = 200; // from the right edge
    static constexpr int QUEUE_RIGHT = 10; // from the right edge
};
