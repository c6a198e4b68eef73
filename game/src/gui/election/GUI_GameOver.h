#pragma once
// The end of the game. Its own issue builds the window; until then it is never open.

#include "GUI_WindowBase.h"

class GUI_GameOver : public GUI_WindowBase
{
  public:
    static inline GUI_GameOver* PTheWindow = nullptr; // the open window, or null
};
