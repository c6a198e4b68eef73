#pragma once
// One figure of a focus group: a member of the voter group drawn as the picture of their
// strongest group, black while they are the focus group's current voter. A click on the
// figure makes them the current voter.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

class GUI_FocusGroup;
class SIM_Voter;
class SIM_VoterType;

class GUI_FocusGroupMember : public GUI_WindowBase
{
  public:
    // The group is not kept: the figure shows the voter's own strongest group.
    GUI_FocusGroupMember(SIM_Voter* voter, SIM_VoterType* group, GUI_FocusGroup* focusGroup);

    // Strictly inside the figure: the click sound and, with a focus group, the current voter.
    bool CheckClick(float x, float y) override;
    void Draw() override;
    // The hand while the pointer is over the member.
    void ProcessInput() override;
    void Resize() override;

    // The tint the figure is drawn with now, as r, g, b, a.
    void FigureColour(int colour[4]);

    GUI_FocusGroup* PFocusGroup = nullptr; // not owned; may be null
    CTexturedSprite Figure;
    SIM_Voter* PVoter = nullptr; // not owned
    bool BTexturePending = true;

    static constexpr float FIGURE_WIDTH = 32, FIGURE_HEIGHT = 64;
    static constexpr int CURRENT[4] = {0, 0, 0, 255};
    static constexpr int HOVER[4] = {128, 128, 128, 255};
    static constexpr int RESTING[4] = {200, 200, 200, 200};
};
