#pragma once
// The figures of a focus group: rows of places 34 by 68 pixels, each filled with a distinct
// member drawn at random from the voter group, revealed one every 10 ms, under a title.

#include "GTimer.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_FocusGroup;
class GUI_FocusGroupMember;
class SIM_Voter;
class SIM_VoterType;

class GUI_FocusGroupPeople : public GUI_WindowBase
{
  public:
    GUI_FocusGroupPeople(SIM_VoterType* group, int rows);
    ~GUI_FocusGroupPeople() override;

    void Initialise(GUI_FocusGroup* focusGroup) { PFocusGroup = focusGroup; }
    // The reveal, the hovered member, the title, then the figures.
    void Draw() override;
    // Fills the places with the members kept and new ones drawn, and drops what no longer fits.
    void Resize() override;

    // The voter of the first member, or null.
    SIM_Voter* GetFirstVoter() const;
    // Whether a member shows the voter.
    bool Shows(const SIM_Voter* voter) const;

    int Rows = 1;
    GUI_FocusGroup* PFocusGroup = nullptr;      // not owned
    std::vector<GUI_FocusGroupMember*> Members; // children, in creation order
    std::string Title;
    SIM_VoterType* PGroup = nullptr; // not owned
    GUI_FocusGroupMember* PHovered = nullptr;
    GTimer RevealTimer;
    bool BStartReveal = false;
    bool BRevealDone = false;

    static constexpr int TITLE_HEIGHT = 30; // the first row starts this far below the top
    static constexpr int PLACE_WIDTH = 34, PLACE_HEIGHT = 68;
    static constexpr int DRAWS = 10;          // tries for a member not yet shown
    static constexpr double REVEAL_STEP = 10; // ms per figure
    static constexpr uint32_t TITLE_COLOUR = 0xff3d3d3d;
};
