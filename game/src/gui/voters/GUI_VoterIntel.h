#pragma once
// A side panel of the voter-group details: the pressure groups recruiting from the group, a
// row each with its threat, scrolled by a bar when they do not all fit. A click anywhere but
// on the bar opens the intelligence window.

#include "GUI_ScrollList.h"

#include <string>
#include <vector>

class GUI_VoterIntelStrip;
class SIM_VoterType;

class GUI_VoterIntel : public GUI_ScrollList
{
  public:
    explicit GUI_VoterIntel(SIM_VoterType* group);
    // Deletes the rows not shown; the shown ones go with the children.
    ~GUI_VoterIntel() override;

    void Initialise() { Populate(); }
    void Populate();
    // Shows the rows from the scroll position down as far as they fit.
    void ArrangeIcons();

    bool CheckClick(float x, float y) override;
    void Draw() override;
    // Arranges the rows again for the new rectangle: the panel is filled before its parent places it.
    void Resize() override;
    void ProcessInput() override;

    std::vector<GUI_VoterIntelStrip*> Strips;  // owned; the shown ones are also children
    SIM_VoterType* PGroup;                     // not owned
    std::string Title;
    int Shown = 0;

    static constexpr int FIRST_ROW = 24, ROW_HEIGHT = 20, ROW_LEFT = 10, ROW_RIGHT = 25, ROOM_BELOW = 20;
    static constexpr int BAR_LEFT = 15, BAR_TOP = 20, BAR_RIGHT = 5, BAR_BOTTOM = 5;
    static constexpr int TITLE_LEFT = 40;
};
