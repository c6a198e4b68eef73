#pragma once
// The count with the campaign content: sidebar, results graph and voter queue. Its own work
// builds it; until then it is an empty panel.

#include "GUI_ElectionProgressBase.h"

class GUI_NewElectionScreen : public GUI_ElectionProgressBase
{
  public:
    void Initialise() override {}
    void StartCount() override {}
};
