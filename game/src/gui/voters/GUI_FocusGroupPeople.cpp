/*
 * Fills a grid with random, distinct voters and reveals them one after another. Resize does the
 * filling and asks for a reveal when it adds someone; Draw then starts the timer and shows the
 * figures as time passes. Initialise has to come before the first Resize, because each member
 * receives the focus group pointer when it is created.
 */
#include "GUI_FocusGroupPeople.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_FocusGroupMember.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_VoterType.h"

#include <algorithm>

GUI_FocusGroupPeople::GUI_FocusGroupPeople(SIM_VoterType* group, int rows)
    : Rows(rows), Title(GTranslation::GetString("GUI_FOCUSGROUP_TITLE")), PGroup(group)
{
    BSolid = false;
    BRaiseOnClick = false;
}

GUI_FocusGroupPeople::~GUI_FocusGroupPeople()
{
    // The members are children and go with the window.
    Members.clear();
}

SIM_Voter* GUI_FocusGroupPeople::GetFirstVoter() const
{
    return Members.empty() ? nullptr : Members.front()->PVoter;
}

bool GUI_FocusGroupPeople::Shows(const SIM_Voter* voter) const
{
    return std::any_of(Members.begin(), Members.end(),
                       [&](const GUI_FocusGroupMember* m) { return m->PVoter == voter; });
}

// Places are filled row by row, and Members[i] belongs to place i, so members already there keep
// their order when the size changes.
void GUI_FocusGroupPeople::Resize()
{
    const RECT& r = Rect;
    size_t next = 0;
    bool full = false;
    for (int row = 0; row < Rows && !full; ++row)
    {
        const int top = r.top + TITLE_HEIGHT + PLACE_HEIGHT * row;
        // Only whole places count: a width of 341 gives x offsets 0, 34 and so on up to 306, ten
        // in a row.
        for (int x = r.left; x <= r.right - PLACE_WIDTH; x += PLACE_WIDTH)
        {
            GUI_FocusGroupMember* member = nullptr;
            if (next < Members.size())
                member = Members[next];
            else
            {
                SIM_Voter* voter = nullptr;
                // A draw that is null or already shown is wasted. After ten such draws the filling
                // stops, so a small group may show fewer figures than it has members. Without a
                // group nobody is drawn.
                for (int i = 0; i < DRAWS && !voter && PGroup; ++i)
                {
                    SIM_Voter* drawn = PGroup->GetRandomMember();
                    if (drawn && !Shows(drawn))
                        voter = drawn;
                }
                if (!voter)
                {
                    full = true; // the group has no one else to show
                    break;
                }
                member = new GUI_FocusGroupMember(voter, PGroup, PFocusGroup);
                member->BVisible = false;
                Members.push_back(member);
                AddChild(member);
                BStartReveal = true;
                BRevealDone = false;
            }
            member->SetPosition(float(x), float(top), float(x + PLACE_WIDTH), float(top + PLACE_HEIGHT));
            ++next;
        }
    }
    // Members past the last place: the panel became smaller.
    while (Members.size() > next)
    {
        GUI_FocusGroupMember* member = Members.back();
        Members.pop_back();
        // Draw compares against this pointer, so it must not outlive the member.
        if (PHovered == member)
            PHovered = nullptr;
        delete member;
    }
    GUI_WindowBase::Resize();
}

void GUI_FocusGroupPeople::Draw()
{
    if (BStartReveal)
    {
        // The time runs from the first drawn frame, not from Resize. A restart hides nobody, since
        // Draw only ever turns visibility on.
        RevealTimer.StartTimer();
        BStartReveal = false;
    }
    if (!BRevealDone)
    {
        RevealTimer.Update();
        // Figure i appears once i steps have passed, the first one at once. With 20 members the
        // last shows at 190 ms, and the reveal is marked done at 210 ms.
        const size_t n = size_t(RevealTimer.GetTotalTime() / REVEAL_STEP);
        for (size_t i = 0; i < Members.size() && i <= n; ++i)
            Members[i]->BVisible = true;
        if (n > Members.size())
            BRevealDone = true;
    }
    // The first member under the pointer; a new one plays the mouse-over sound.
    GUI_FocusGroupMember* hovered = nullptr;
    for (GUI_FocusGroupMember* member : Members)
        if (member->BVisible && member->MouseInside())
        {
            hovered = member;
            break;
        }
    // The sound plays once per change of figure. Moving off all figures is silent but resets the
    // pointer, so coming back plays it again.
    if (hovered != PHovered)
    {
        PHovered = hovered;
        if (hovered)
            GUI_GetSounds().PlayGUISound(SOUND_MOUSEOVER, GUI_Sounds::MOUSEOVER_VOLUME);
    }
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddQueueString(Title, float(Rect.left), float(Rect.top), TITLE_COLOUR, 0,
                                   LibTextEngine::ALIGN_LEFT);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
