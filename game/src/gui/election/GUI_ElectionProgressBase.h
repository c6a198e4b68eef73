#pragma once
// The count tab of the election results: the panel that drives the model's count and shows it.
// The results window knows its count panel only through this base.

#include "GUI_WindowBase.h"

class GUI_ElectionProgressBase : public GUI_WindowBase
{
  public:
    // Builds the panel's children and resets the model's count.
    virtual void Initialise() = 0;
    // Starts the count's clocks.
    virtual void StartCount() = 0;
};
