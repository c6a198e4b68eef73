/*
 * Builds one strip for each inherited value the simulation still knows and lays the strips out as
 * a scrolling grid. Populate rebuilds the whole set, while ArrangeIcons only chooses and places
 * the strips in view, so scrolling and resizing never recreate them. Draw first catches up with a
 * moved rectangle or scroll bar, then updates the hover, and only then draws, so that all three
 * agree on which strips are visible.
 */
#include "GUI_PollsChanges.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_PollsChangeStrip.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_TileGrid.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"
#include "SIM_Gameplay.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"

GUI_PollsChanges::GUI_PollsChanges()
{
    PScrollBar = new GUI_ScrollingWindow(GUI_ScrollingWindow::STYLE_VERTICAL);
    AddChild(PScrollBar);
    Title = GTranslation::GetString("GUI_POLLS_CHANGES_TITLE");
    Description = GTranslation::GetString("GUI_POLLS_CHANGES_DESC");
}

GUI_PollsChanges::~GUI_PollsChanges()
{
    GUI_TileGrid::DeleteAll(*this, Strips, VisibleStrips);
}

void GUI_PollsChanges::Initialise()
{
    Populate();
    Resize();
}

void GUI_PollsChanges::Populate()
{
    GUI_TileGrid::DeleteAll(*this, Strips, VisibleStrips);
    // The hovered strip has just been deleted with the rest, so the pointer must not outlive it.
    PHovered = nullptr;
    for (const SIM_Gameplay::InheritedValue& entry : SIM_GetGameplay().InheritedValues)
    {
        SIM_SimValue* value = SIM_GetSimValueManager().GetSimValue(entry.Name);
        GAssert(value != nullptr, __FILE__, __LINE__, "%s", "psimvalue");
        // A value the data no longer has is left out rather than shown without one.
        if (!value)
            continue;
        // The strip looks its start up again by the value's name.
        Strips.push_back(new GUI_PollsChangeStrip(value, entry.Value));
    }
    ArrangeIcons();
}

int GUI_PollsChanges::Columns(int panelWidth)
{
    // A width of 1480 gives five columns, 1479 gives four and 1199 gives three.
    if (panelWidth >= FIVE_COLUMNS_FROM)
        return MOST_COLUMNS;
    return panelWidth >= FOUR_COLUMNS_FROM ? FOUR_COLUMNS : FEWEST_COLUMNS;
}

void GUI_PollsChanges::ArrangeIcons()
{
    const int columns = Columns(Width);
    // The columns share the width left after the sides: a panel 1200 wide has four columns of
    // (1200 - 60) / 4 = 285 pixels.
    GUI_TileGrid::Arrange(*this, *PScrollBar, Strips, VisibleStrips,
                          {columns, GRID_LEFT, GRID_TOP, (Width - GRID_SIDES) / columns, ROW_HEIGHT});
}

void GUI_PollsChanges::UpdateMouseover()
{
    GUI_TileGrid::UpdateHover(VisibleStrips, PHovered);
}

void GUI_PollsChanges::Resize()
{
    PScrollBar->SetPosition(float(Rect.right - SCROLL_LEFT), float(Rect.top + SCROLL_TOP),
                            float(Rect.right - SCROLL_RIGHT), float(Rect.bottom - SCROLL_BOTTOM));
    // The scroll bar is placed first, since the arrangement works from it; recording the rectangle
    // afterwards keeps Draw from laying out again on every frame.
    ArrangeIcons();
    ArrangedRect = Rect;
    GUI_WindowBase::Resize();
}

void GUI_PollsChanges::Draw()
{
    if (Rect.left != ArrangedRect.left || Rect.top != ArrangedRect.top || Rect.right != ArrangedRect.right ||
        Rect.bottom != ArrangedRect.bottom)
        Resize();
    if (PScrollBar->TakeChange())
        ArrangeIcons();
    UpdateMouseover();
    const uint32_t grey = GetGame().ColorDarkGrey;
    GUI_TitleBar::DrawTitle(Title, float(Rect.left + TEXT_LEFT), float(Rect.top - TITLE_RAISE), grey, 0,
                            LibTextEngine::ALIGN_LEFT);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddQueueString(Description, float(Rect.left + TEXT_LEFT),
                                   float(Rect.top + DESCRIPTION_TOP), grey, 0, LibTextEngine::ALIGN_LEFT);
    // The heading's text is drawn before the clip is set, as the title is placed slightly above
    // the panel.
    GetTextEngine().ProcessTextQueue(-1);
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(Rect);
    DrawChildren();
    engine->RestoreViewport();
    GetTextEngine().ProcessTextQueue(-1);
}
