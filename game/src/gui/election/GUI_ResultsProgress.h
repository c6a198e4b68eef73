#pragma once
// The count without the campaign content: the results graph alone. Its own work builds it;
// until then it is an empty panel.

#include "GUI_ElectionProgressBase.h"

class GUI_ResultsProgress : public GUI_ElectionProgressBase
{
  public:
    void Initialise() override {}
    void StartCount() override {}
};
