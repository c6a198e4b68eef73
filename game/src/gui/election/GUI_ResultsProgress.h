#pragma once
// The count without the campaign content: the results graph alone, filling the panel.

#include "GUI_ElectionProgressBase.h"

class GUI_ResultsGraph;

class GUI_ResultsProgress : public GUI_ElectionProgressBase
{
  public:
    GUI_ResultsProgress();

    void Initialise() override;
    void StartCount() override;
    void Draw() override;
    void Resize() override;

    GUI_ResultsGraph* PGraph = nullptr; // owned child
};
