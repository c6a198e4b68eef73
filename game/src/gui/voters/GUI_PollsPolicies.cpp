#include "GUI_PollsPolicies.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_Polls.h"
#include "GUI_PollsPopularity.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"

#include <algorithm>

bool SortPoliciesByPopularity(GUI_PollsPopularity* a, GUI_PollsPopularity* b)
{
    return a->PPolicy->GetPopularity() > b->PPolicy->GetPopularity();
}

GUI_PollsPolicies::GUI_PollsPolicies()
{
    PScrollBar = new GUI_ScrollingWindow(GUI_ScrollingWindow::STYLE_VERTICAL);
    AddChild(PScrollBar);
    Title = GTranslation::GetString("GUI_POLLS_POLICIES");
}

GUI_PollsPolicies::~GUI_PollsPolicies()
{
    for (GUI_PollsPopularity* tile : VisibleTiles)
        RemoveChild(tile);
    for (GUI_PollsPopularity* tile : Tiles)
        delete tile;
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
    for (GUI_PollsPopularity* tile : VisibleTiles)
        RemoveChild(tile);
    VisibleTiles.clear();
    for (GUI_PollsPopularity* tile : Tiles)
        delete tile;
    Tiles.clear();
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
    if (screenWidth >= FOUR_COLUMNS_FROM)
        return 4;
    return wide ? 3 : 2;
}

void GUI_PollsPolicies::ArrangeIcons()
{
    for (GUI_PollsPopularity* tile : VisibleTiles)
        RemoveChild(tile);
    VisibleTiles.clear();
    const GUI_Polls* polls = GUI_Polls::PTheWindow;
    const int columns = polls ? Columns(polls->Width, polls->BWide) : Columns(Width, false);
    const int columnWidth = (Width - GRID_SIDES) / columns;
    const size_t first = size_t(std::max(PScrollBar->GetScrollPos(), 0)) * size_t(columns);
    int rowTop = Rect.top + GRID_TOP;
    int fullRows = 0;
    int column = 0;
    for (size_t i = first; i < Tiles.size() && rowTop <= Rect.bottom; ++i)
    {
        if (column == 0 && rowTop <= Rect.bottom - ROW_HEIGHT)
            ++fullRows;
        GUI_PollsPopularity* tile = Tiles[i];
        tile->SetPosition(float(Rect.left + GRID_LEFT + column * columnWidth), float(rowTop),
                          float(Rect.left + GRID_LEFT + (column + 1) * columnWidth),
                          float(rowTop + ROW_HEIGHT));
        AddChild(tile);
        VisibleTiles.push_back(tile);
        tile->Initialise();
        if (++column == columns)
        {
            column = 0;
            rowTop += ROW_HEIGHT;
        }
    }
    const int totalRows = int((Tiles.size() + size_t(columns) - 1) / size_t(columns));
    PScrollBar->Setup(float(totalRows), float(fullRows));
    PScrollBar->SetMaxScrollPos(totalRows - fullRows);
}

void GUI_PollsPolicies::UpdateMouseover()
{
    for (GUI_PollsPopularity* tile : VisibleTiles)
        if (tile->MouseInside())
        {
            if (tile != PHovered)
            {
                PHovered = tile;
                GUI_GetSounds().PlayGUISound(SOUND_MOUSEOVER, 0.25f);
            }
            return;
        }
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
    if (PScrollBar->BChanged)
    {
        PScrollBar->BChanged = false;
        ArrangeIcons();
    }
    UpdateMouseover();
    GUI_TitleBar::DrawTitle(Title, float(Rect.left + TITLE_LEFT), float(Rect.top - TITLE_RAISE),
                            GetGame().ColorDarkGrey, 0, LibTextEngine::ALIGN_LEFT);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(Rect);
    DrawChildren();
    engine->RestoreViewport();
    GetTextEngine().ProcessTextQueue(-1);
}

void GUI_PollsPolicies::MouseWheelUp()
{
    PScrollBar->ScrollUp();
}

void GUI_PollsPolicies::MouseWheelDown()
{
    PScrollBar->ScrollDown();
}
