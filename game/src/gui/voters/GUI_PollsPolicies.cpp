/*
 * Makes a tile for each active policy, sorts the tiles by popularity and shows the rows in view.
 * Populate does the rebuilding and ends with an arrangement, so Refresh needs nothing more once
 * the panel has been placed. Tiles write their popularity text when constructed, so new figures
 * and a new order appear only after a rebuild.
 */
#include "GUI_PollsPolicies.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_Polls.h"
#include "GUI_PollsPopularity.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_TileGrid.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"

#include <algorithm>

bool SortPoliciesByPopularity(GUI_PollsPopularity* a, GUI_PollsPopularity* b)
{
    // Has to stay a strict comparison: with >= two equal policies would each come before the
    // other, which std::stable_sort does not allow.
    return a->PPolicy->GetPopularity() > b->PPolicy->GetPopularity();
}

GUI_PollsPolicies::GUI_PollsPolicies()
{
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
    Title = GTranslation::GetString("GUI_POLLS_POLICIES");
}

GUI_PollsPolicies::~GUI_PollsPolicies()
{
    GUI_TileGrid::DeleteAll(*this, Tiles, VisibleTiles);
}

void GUI_PollsPolicies::Initialise()
{
    Populate();
    Resize();
}

void GUI_PollsPolicies::Refresh()
{
    Populate();
}

void GUI_PollsPolicies::Populate()
{
    GUI_TileGrid::DeleteAll(*this, Tiles, VisibleTiles);
    // The tile it pointed to has just been deleted.
    PHovered = nullptr;
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (policy->BActive)
            Tiles.push_back(new GUI_PollsPopularity(policy));
    // Stable: equally popular policies keep the manager's order.
    std::stable_sort(Tiles.begin(), Tiles.end(), SortPoliciesByPopularity);
    ArrangeIcons();
}

int GUI_PollsPolicies::Columns(int screenWidth, bool wide)
{
    // From 1500 pixels there are four columns whatever the layout; below that, three in the wide
    // layout and two otherwise.
    if (screenWidth >= FOUR_COLUMNS_FROM)
        return MOST_COLUMNS;
    return wide ? WIDE_COLUMNS : FEWEST_COLUMNS;
}

void GUI_PollsPolicies::ArrangeIcons()
{
    const GUI_Polls* polls = GUI_Polls::PTheWindow;
    // The column count follows the polls window's width, but the tile width below follows this
    // panel's own: 1000 pixels in three columns gives (1000 - 60) / 3 = 313.
    const int columns = polls ? Columns(polls->Width, polls->BWide) : Columns(Width, false);
    GUI_TileGrid::Arrange(*this, *PScrollBar, Tiles, VisibleTiles,
                          {columns, GRID_LEFT, GRID_TOP, (Width - GRID_SIDES) / columns, ROW_HEIGHT});
}

void GUI_PollsPolicies::UpdateMouseover()
{
    GUI_TileGrid::UpdateHover(VisibleTiles, PHovered);
}

void GUI_PollsPolicies::Resize()
{
    PScrollBar->SetPosition(float(Rect.right - SCROLL_LEFT), float(Rect.top + SCROLL_TOP),
                            float(Rect.right - SCROLL_RIGHT), float(Rect.bottom - SCROLL_BOTTOM));
    ArrangeIcons();
    GUI_WindowBase::Resize();
}

void GUI_PollsPolicies::Draw()
{
    if (PScrollBar->TakeChange())
        ArrangeIcons();
    UpdateMouseover();
    GUI_TitleBar::DrawTitle(Title, float(Rect.left + TITLE_LEFT), float(Rect.top - TITLE_RAISE),
                            GetGame().ColorDarkGrey, 0, LibTextEngine::ALIGN_LEFT);
    // The tiles set no font and only queue their text, so this choice serves them all and the
    // ProcessTextQueue at the end draws what they queued.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(Rect);
    DrawChildren();
    engine->RestoreViewport();
    GetTextEngine().ProcessTextQueue(-1);
}
