/*
 * Builds a row for every grudge when the window opens and lays out those in view by the scroll
 * bar. Each draw first follows the scroll bar, then draws the background, the clipped rows with
 * their queued texts, and the buttons. The rows keep pointers to the grudges, so the window must
 * close before any grudge is deleted.
 */
#include "GUI_GrudgeList.h"

#include "APP_Game.h"
#include "GDeleteAll.h"
#include "GEngine.h"
#include "GUI_CloseButton.h"
#include "GUI_Grudge.h"
#include "GUI_RowsInView.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_TextureCache.h"
#include "LibTextEngine.h"
#include "SIM_GrudgeManager.h"

#include <algorithm>

GUI_GrudgeList::GUI_GrudgeList() : GUI_ScrollList(WHEEL_OVER_LIST)
{
    PTheWindow = this;
    SetSize(float(WIDTH), float(HEIGHT));
    PCloseButton = AddNewButton<GUI_CloseButton>();
    AddToGUI();
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
    Background.SetTexture(GUI_TextureCache::TEXTURECACHE_WINDOW);
    // Needs the close button and scroll bar made above, and must come before Populate, which
    // places the rows from the window's rectangle.
    Resize();
    Populate();
}

GUI_GrudgeList::~GUI_GrudgeList()
{
    LeaveTheWindow();
    // A row leaves its parent by itself; the ones off screen have none.
    GDeleteAll(Rows);
}

void GUI_GrudgeList::Create()
{
    Replace();
}

void GUI_GrudgeList::Resize()
{
    PlaceCentral();
    const RECT& r = Rect;
    PCloseButton->SetPosition(float(r.right - CLOSE_LEFT), float(r.top + CLOSE_TOP), float(r.right - CLOSE_RIGHT),
                              float(r.top + CLOSE_BOTTOM));
    Background.SetPosition(Rect, BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_GrudgeList::Populate()
{
    for (SIM_Grudge* grudge : SIM_GetGrudgeManager().Grudges)
        Rows.push_back(new GUI_Grudge(grudge));
    ArrangeIcons();
}

void GUI_GrudgeList::ArrangeIcons()
{
    const RECT& r = Rect;
    const GUI_RowsInView column{r.top + ROWS_TOP, r.bottom, r.bottom - ROW_HEIGHT, ROW_HEIGHT};
    column.LayChildren(*this, Rows, *PScrollBar, r.left + ROW_LEFT, r.right - ROW_RIGHT);
    PScrollBar->SetPosition(float(r.right - SCROLL_LEFT), float(r.top + SCROLL_TOP), float(r.right - SCROLL_RIGHT),
                            float(r.bottom - SCROLL_BOTTOM));
}

void GUI_GrudgeList::Draw()
{
    PScrollBar->FollowChange([this] { ArrangeIcons(); });
    Background.Draw();
    // Set before the rows draw, since they measure and crop their texts in the current font.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(RECT{Rect.left, Rect.top + CLIP_INSET, Rect.right - CLIP_INSET, Rect.bottom - CLIP_INSET});
    DrawChildren();
    // The rows only queue their texts, so the queue is flushed here while the clipping still
    // holds.
    GetTextEngine().ProcessTextQueue(-1);
    DrawButtons();
    engine->RestoreViewport();
}
