/*
 * Builds a row for each pressure group whose base is the panel's voter group, and lays out the
 * rows that fit. Populate fills Strips once, and ArrangeIcons may then run any number of times, on
 * a resize or when the scroll bar reports a change in Draw. The resulting Shown decides whether
 * the bar is visible, and so where a click goes.
 */
#include "GUI_VoterIntel.h"

#include "GTranslation.h"
#include "GUI_Intel.h"
#include "GUI_RowsInView.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_VoterIntelStrip.h"
#include "GUI_VoterMinisters.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_PressureGroupManager.h"

#include <algorithm>

GUI_VoterIntel::GUI_VoterIntel(SIM_VoterType* group) : GUI_ScrollList(WHEEL_OVER_LIST), PGroup(group)
{
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
    Title = GTranslation::GetString("VOTER_INTEL_TITLE");
}

GUI_VoterIntel::~GUI_VoterIntel()
{
    // A row that is still a child is left to the base class, since deleting it here too would free
    // it twice.
    for (GUI_VoterIntelStrip* strip : Strips)
        if (strip->PParent != this)
            delete strip;
}

void GUI_VoterIntel::Populate()
{
    for (SIM_PressureGroupBase* pressure : SIM_GetPressureGroups().Groups)
        if (pressure->BaseGroup == PGroup)
            Strips.push_back(new GUI_VoterIntelStrip(pressure));
    ArrangeIcons();
}

void GUI_VoterIntel::ArrangeIcons()
{
    // One bar width for all rows, so that their threats compare, as wide as the longest name
    // leaves it.
    float need = 0;
    // Rows scrolled out of sight are measured too, so the bars keep their width while scrolling. A
    // name 70 wide needs 70 + 10 + 20 = 100, the 20 being the badge's square.
    for (const GUI_VoterIntelStrip* strip : Strips)
        need = std::max(need, strip->NameWidth() + float(GUI_VoterIntelStrip::LABEL_GAP + ROW_HEIGHT));
    const int lastTop = Rect.bottom - ROOM_BELOW;
    Shown = GUI_RowsInView{Rect.top + FIRST_ROW, lastTop, lastTop, ROW_HEIGHT}.LayChildren(
        *this, Strips, *PScrollBar, Rect.left + ROW_LEFT, Rect.right - ROW_RIGHT,
        [need](GUI_VoterIntelStrip& strip)
        {
            // Set before Initialise, which reads it to size the bar and crop the name.
            strip.LabelRoom = need;
            strip.Initialise();
        });
    PScrollBar->SetPosition(float(Rect.right - BAR_LEFT), float(Rect.top + BAR_TOP),
                            float(Rect.right - BAR_RIGHT), float(Rect.bottom - BAR_BOTTOM));
    // A hidden bar takes no clicks: CheckClick then opens the intelligence window from its area as
    // well.
    PScrollBar->BVisible = Shown < int(Strips.size());
}

bool GUI_VoterIntel::CheckClick(float x, float y)
{
    if (!BVisible || !PtInside(x, y))
        return false;
    if (PScrollBar->BVisible && PScrollBar->PtInside(x, y))
        PScrollBar->CheckClick(x, y);
    else
        GUI_Intel::Create();
    return true;
}

void GUI_VoterIntel::Draw()
{
    if (!BVisible)
        return;
    PScrollBar->FollowChange([this] { ArrangeIcons(); });
    GUI_DrawVoterSidePanel(this, Title, false, TITLE_LEFT);
}

void GUI_VoterIntel::Resize()
{
    ArrangeIcons();
    GUI_WindowBase::Resize();
}

void GUI_VoterIntel::ProcessInput()
{
    if (BVisible && MouseInside())
        SetCursorClickable();
}
