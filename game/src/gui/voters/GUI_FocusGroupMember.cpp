/*
 * Shows one voter as a clickable figure and passes a click on to the focus group. The voter is
 * fixed at construction, while the tint is worked out anew at each Draw from the focus group's
 * current voter and the pointer, so no figure has to be told when another one is chosen.
 */
#include "GUI_FocusGroupMember.h"

#include "GDebugEngine.h"
#include "GUI_FocusGroup.h"
#include "GUI_Sounds.h"
#include "SIM_Voter.h"
#include "SIM_VoterType.h"

GUI_FocusGroupMember::GUI_FocusGroupMember(SIM_Voter* voter, SIM_VoterType*, GUI_FocusGroup* focusGroup)
    : PFocusGroup(focusGroup), PVoter(voter)
{
    GAssert(voter != nullptr, __FILE__, __LINE__, "%s", "pvoter");
    Figure.width = FIGURE_WIDTH;
    Figure.height = FIGURE_HEIGHT;
    SetSize(FIGURE_WIDTH, FIGURE_HEIGHT);
    BSolid = false;
    BRaiseOnClick = false;
}

void GUI_FocusGroupMember::Resize()
{
    // The figure keeps its own size and is only centred: in a place of 34 by 68 its 32 by 64
    // pixels leave a margin of 1 at the sides and 2 above and below.
    Figure.PlaceLocal(float(Rect.left + Rect.right) / 2, float(Rect.top + Rect.bottom) / 2);
    GUI_WindowBase::Resize();
}

bool GUI_FocusGroupMember::CheckClick(float x, float y)
{
    if (!BVisible)
        return false;
    // Vertices 0 and 3 are opposite corners. Testing the figure and not the window's rectangle
    // leaves the margin around it unclickable.
    const _D3DTLVERTEX* v = Figure.vertices;
    if (!(x > v[0].x && x < v[3].x && y > v[0].y && y < v[3].y))
        return false;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    if (PFocusGroup)
        PFocusGroup->SetCurrentVoter(PVoter);
    return true;
}

void GUI_FocusGroupMember::ProcessInput()
{
    if (BVisible && MouseInside())
        SetCursorClickable();
}

void GUI_FocusGroupMember::FigureColour(int colour[4])
{
    const int* c = RESTING;
    // Being current wins over the pointer, so the chosen figure stays black while hovered.
    if (PFocusGroup && PVoter && PFocusGroup->CurrentVoter == PVoter)
        c = CURRENT;
    else if (MouseInside())
        c = HOVER;
    for (int i = 0; i < 4; ++i)
        colour[i] = c[i];
}

void GUI_FocusGroupMember::Draw()
{
    if (BTexturePending)
    {
        // Cleared before the lookup, so a voter without a group or picture is not looked up again
        // every frame.
        BTexturePending = false;
        // A voter without a strongest group keeps the figure's texture as it is.
        SIM_VoterType* best = PVoter ? PVoter->GetStrongestGroup() : nullptr;
        if (best && !best->Picture.empty())
            Figure.SetTexture(best->Picture);
    }
    int colour[4];
    FigureColour(colour);
    Figure.SetVertexColor(colour[0], colour[1], colour[2], colour[3]);
    Figure.Draw();
}
