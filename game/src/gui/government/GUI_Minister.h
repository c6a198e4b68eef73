#pragma once
// A minister's card: the portrait, name and ratings of one minister. The cabinet's own issue
// builds the card; until then it is an empty child window that draws nothing, so the policy
// window's minister panel shows no card.

#include "GUI_WindowBase.h"

class SIM_Minister;

class GUI_Minister : public GUI_WindowBase
{
  public:
    // The minister may be null (a vacant post).
    explicit GUI_Minister(SIM_Minister* minister) : PMinister(minister)
    {
        BCaptureMouse = false;
        BSolid = false;
        BRaiseOnClick = false;
    }

    SIM_Minister* PMinister; // not owned
};
