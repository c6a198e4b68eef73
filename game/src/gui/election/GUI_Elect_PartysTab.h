#pragma once
// The campaign dialog's parties tab: the player's party above, the opposition below.

#include "GUI_WindowBase.h"

class GUI_Party;

class GUI_Elect_PartysTab : public GUI_WindowBase
{
  public:
    // Builds the two panels; the dialog places the tab afterwards.
    void Initialise();

    void Draw() override;
    void Resize() override;

    GUI_Party* PPlayer = nullptr; // the panels are children
    GUI_Party* POpposition = nullptr;
};
