/*
 * Holds a focus group drawn from the type that stands for all voters, and shows a picture to match
 * whichever voter is current in it. Refresh swaps in a new group but leaves its set-up pending,
 * and the next Draw completes it, when the window's size can decide the number of rows. The button
 * reaches the live window through the static PTheWindow, as its action has no object of its own.
 */
#include "GUI_PollsFocusGroup.h"

#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_FocusGroup.h"
#include "GUI_Polls.h"
#include "SIM_CampaignContent.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

GUI_PollsFocusGroup::GUI_PollsFocusGroup()
{
    PTheWindow = this;
    BSolid = false;
    BRaiseOnClick = false;
    PNewGroupButton = AddNewButton<GUI_ButtonText>("POLLS_FOCUSGROUP_POPULATE", Populate, 0);
    GroupPicture.width = PICTURE_WIDTH;
    GroupPicture.height = PICTURE_HEIGHT;
    // Comes after the button is made, because Refresh ends in Resize, which uses the button
    // without a null test.
    Refresh();
}

GUI_PollsFocusGroup::~GUI_PollsFocusGroup()
{
    LeaveTheWindow();
}

void GUI_PollsFocusGroup::Populate(unsigned long)
{
    if (PTheWindow)
        PTheWindow->Refresh();
}

void GUI_PollsFocusGroup::Refresh()
{
    delete PFocusGroup;
    // Cleared so that Resize and Draw skip the group if the voter type is not found.
    PFocusGroup = nullptr;
    SIM_VoterType* all = SIM_GetVoterManager().GetVoterTypeByName("_All_");
    GAssert(all != nullptr, __FILE__, __LINE__, "%s", "pall");
    if (all)
    {
        PFocusGroup = AddNewChild<GUI_FocusGroup>(all);
    }
    BInitialisePending = true;
    Resize();
}

int GUI_PollsFocusGroup::RowsFor(int screenHeight, bool campaign)
{
    // A screen 900 high gets two rows normally but one in a campaign, which needs 915.
    return screenHeight >= (campaign ? TWO_ROWS_CAMPAIGN : TWO_ROWS) ? 2 : 1;
}

void GUI_PollsFocusGroup::Resize()
{
    const RECT& r = Rect;
    if (PFocusGroup)
        PFocusGroup->SetPosition(float(r.left + GROUP_LEFT), float(r.top + GROUP_TOP),
                                 float(r.right - GROUP_RIGHT), float(r.bottom - GROUP_BOTTOM));
    PNewGroupButton->SetPosition(float(r.left + BUTTON_LEFT), float(r.bottom - BUTTON_TOP),
                                 float(r.left + BUTTON_RIGHT), float(r.bottom - BUTTON_BOTTOM));
    // The picture is 512 high around a centre 306 above the bottom, so it stands from 50 to 562
    // above it.
    GroupPicture.PlaceLocal(float(r.left + PICTURE_X), float(r.bottom - PICTURE_Y));
    GUI_WindowBase::Resize();
}

void GUI_PollsFocusGroup::Draw()
{
    if (BInitialisePending)
    {
        BInitialisePending = false;
        // The polls window covers the screen; without it the screen's height stands in.
        const int height =
            GUI_Polls::PTheWindow ? GUI_Polls::PTheWindow->Height : GEngine::GetEngine()->CurrentMode.Height;
        if (PFocusGroup)
            PFocusGroup->Initialise(RowsFor(height, SIM_IsCampaignEnabled()));
    }
    SIM_Voter* current = PFocusGroup ? PFocusGroup->CurrentVoter : nullptr;
    // The strongest group is looked up and its texture set only when the current voter changes,
    // not on every frame. With no current voter the picture is not drawn.
    if (current != PPicturedVoter)
    {
        SIM_VoterType* best = current ? current->GetStrongestGroup() : nullptr;
        GAssert(best != nullptr || !current, __FILE__, __LINE__, "%s", "pbest");
        if (best && !best->Picture.empty())
            GroupPicture.SetTexture(best->Picture);
        PPicturedVoter = current;
    }
    if (PPicturedVoter)
        GroupPicture.Draw();
    DrawButtons();
    DrawChildren();
}
