/*
 * Runs a modal full-screen window listing the achievements as a scrolled grid of tiles. The
 * constructor builds the parts, Resize works out the panel and grid rectangles, and Populate makes
 * the tiles once and hands them to ArrangeIcons. From then on Draw watches the scroll bar and
 * calls ArrangeIcons again when it moves, so the tiles in view are children of the window while
 * the rest wait in Tiles.
 */
#include "GUI_Achievements.h"

#include "APP_Game.h"
#include "GDeleteAll.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_Achievement.h"
#include "GUI_AchievementProgress.h"
#include "GUI_CloseButton.h"
#include "GUI_CloseIcon.h"
#include "GUI_Flag.h"
#include "GUI_GameBackground.h"
#include "GUI_IconButton.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_Achievements.h"

GUI_Achievements::GUI_Achievements()
{
    PTheWindow = this;
    SIM_GetAchievements().Initialise();
    BFullscreen = true;
    SetModal(true);
    AddToGUI();
    PProgress = new GUI_AchievementProgress;
    PProgress->Initialise();
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
    PCloseButton = GUI_CloseIcon::Add(*this, Close);
    Background.AddShadow();
    Background.SetTexture(GUI_WindowBackground::PANEL);
    Title = GTranslation::GetString("ACHIEVEMENTS_TITLE");
    // Resize places the progress, the scroll bar and the close button, so these must exist by now;
    // it also sets GridRect and BWide, which Populate's layout reads.
    Resize();
    Populate();
}

GUI_Achievements::~GUI_Achievements()
{
    // A tile placed last is a child: each leaves the children as it goes.
    GDeleteAll(Tiles);
    LeaveTheWindow();
    // The wipe draws the screen as it stands, and a mode may be left outside a frame: under the
    // render lock, which makes the drawing context current.
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    GUI_GetTransition().InitiateTransition();
    engine->UnlockRenderer();
    delete PProgress;
    PProgress = nullptr;
}

void GUI_Achievements::Create()
{
    Close(0);
    GUI_GetTransition().InitiateTransition();
    // The pointer needs no keeping here: the constructor stores it in PTheWindow.
    new GUI_Achievements;
}

void GUI_Achievements::CreateScreen()
{
    new GUI_Achievements;
}

// Leaves the game mode alone, unlike Close.
void GUI_Achievements::CloseScreen()
{
    GUI_SingleWindow::Close();
}

void GUI_Achievements::Close(unsigned long)
{
    GUI_SingleWindow::Close();
    if (GetGame().GameModeNumber == APP_Game::MODE_ACHIEVEMENTS)
        GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
}

void GUI_Achievements::Populate()
{
    // Tiles keeps the list's order, which ArrangeIcons relies on. Each tile points at its
    // achievement, so the list's entries must outlive the window.
    for (SIM_Achievement* achievement : SIM_GetAchievements().All)
        Tiles.push_back(new GUI_Achievement(achievement));
    ArrangeIcons();
}

void GUI_Achievements::ArrangeIcons()
{
    // Detaching a tile does not delete it; Tiles still owns it and may place it again.
    for (GUI_Achievement* tile : Tiles)
        if (tile->PParent == this)
            RemoveChild(tile);
    const int columns = BWide ? WIDE_COLUMNS : COLUMNS;
    // A 1024 wide panel gives (1024 - 20 - 55) / 2 = 474 for each column.
    const int columnWidth = (GridRect.right - SCROLL_ROOM - GridRect.left) / columns;
    int x = GridRect.left, y = GridRect.top, column = 0;
    // The scroll position counts rows: position 3 with two columns starts at Tiles[6].
    const int first = PScrollBar->GetScrollPos() * columns;
    int visibleRows = 0;
    for (int i = 0; i < int(Tiles.size()); ++i)
    {
        if (i < first)
            continue;
        if (y >= GridRect.bottom)
            break;
        // Counted once a row, and only if the row fits whole. A row cut by the bottom edge is
        // still placed, and Draw clips it.
        if (column == 0 && y <= GridRect.bottom - ROW_HEIGHT)
            ++visibleRows;
        GUI_Achievement* tile = Tiles[size_t(i)];
        tile->SetPosition(float(x), float(y), float(x + columnWidth), float(y + ROW_HEIGHT));
        tile->Initialise();
        AddChild(tile);
        if (++column == columns)
        {
            column = 0;
            x = GridRect.left;
            y += ROW_HEIGHT;
        }
        else
            x += columnWidth;
    }
    // Rounded up for a part-filled last row: 40 tiles in three columns make 42 / 3 = 14 rows, and
    // with 5 in view the last position is 9.
    const int rows = (int(Tiles.size()) + columns - 1) / columns;
    PScrollBar->Setup(float(rows), float(visibleRows));
    PScrollBar->SetMaxScrollPos(rows - visibleRows);
}

void GUI_Achievements::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const int w = screen.Width, h = screen.Height;
    SetSize(float(w), float(h));
    PlaceCentral();
    int halfWidth = NARROW_HALF_WIDTH;
    if (w >= WIDE_SCREEN)
        BWide = true;
    // A 1366 wide screen gets (1366 - 256) / 2 = 555, a panel of 1110.
    if (BWide)
        halfWidth = WIDE_HALF_WIDTH;
    else if (w >= MIDDLE_SCREEN)
        halfWidth = (w - MIDDLE_SIDES) / 2;
    int height = h >= TALL_SCREEN ? TALL_PANEL : SHORT_PANEL;
    // Only the tall panel can grow, from a height of 924 + 260 = 1184; the short one would need
    // 1024, where the tall one is already chosen.
    if (h >= height + EXTRA_ROOM)
        height += EXTRA_HEIGHT;
    const int cx = w / 2, cy = h / 2;
    PanelRect = RECT{cx - halfWidth, cy - height / 2, cx + halfWidth, cy + height / 2};
    PProgress->SetPosition(float(PanelRect.left + PROGRESS_SIDES), float(PanelRect.top + PROGRESS_TOP),
                           float(PanelRect.right - PROGRESS_SIDES), float(PanelRect.top + PROGRESS_BOTTOM));
    PProgress->Resize();
    Background.SetPosition(PanelRect, GUI_WindowBackground::PANEL_BORDER, true);
    // The grid runs to the panel's right edge, under the scroll bar; ArrangeIcons keeps the
    // columns clear of it.
    GridRect = RECT{PanelRect.left + GRID_LEFT, PanelRect.top + GRID_TOP, PanelRect.right, PanelRect.bottom - GRID_BOTTOM};
    PScrollBar->SetPosition(float(PanelRect.right - BAR_LEFT), float(GridRect.top + BAR_INSET),
                            float(PanelRect.right - BAR_RIGHT), float(GridRect.bottom - BAR_INSET));
    GUI_CloseButton::PlaceAtCorner(*PCloseButton, PanelRect);
    GUI_WindowBase::Resize();
}

void GUI_Achievements::Draw()
{
    // Done before anything is drawn, so that a scroll shows in this same frame.
    PScrollBar->FollowChange([this] { ArrangeIcons(); });
    // The flag and the panel are kept in a picture and copied while they stay as they are.
    GUI_GetGameBackground().Draw(GUI_GetFlag(), {&Background});
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawCentredTitle(Title, PanelRect, TITLE_TOP, game.ColorBlack);
    PProgress->Draw();
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(GridRect);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    // The tiles' queued texts must come out while the clip holds, or those of a cut-off row would
    // spill over the panel's edge.
    text.ProcessTextQueue(-1);
    engine->RestoreViewport();
    DrawButtons();
    text.ProcessTextQueue(-1);
}
