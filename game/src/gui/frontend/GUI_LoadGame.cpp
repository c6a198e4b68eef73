/*
 * Shows the saved games in a fixed-size panel in the middle of the screen. The mode object owns
 * its list from construction to destruction, while OpenWindow and CloseWindow only add it to and
 * take it from the GUI. Resize derives the places of the close button, the list and the background
 * from Panel, and Draw layers the windows over the panel.
 */
#include "GUI_LoadGame.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_CloseIcon.h"
#include "GUI_Cursor.h"
#include "GUI_GameBackground.h"
#include "GUI_IconButton.h"
#include "GUI_LoadGameList.h"
#include "GUI_TitleBar.h"
#include "GUI_Tooltip.h"
#include "GUI_Transition.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"

GUI_LoadGame::GUI_LoadGame()
{
    // Made on first use, which may come between frames: its pictures are loaded under the render
    // lock, as every texture made outside the frame is.
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    PCloseButton = GUI_CloseIcon::Add(*this, Quit);
    PList = new GUI_LoadGameList;
    PList->Initialise();
    Background.SetTexture("window_background.dds");
    Background.AddShadow();
    Title = GTranslation::GetString("MAINMENU_LOADGAME");
    // Needs the close button and the list to exist already, since Resize positions both.
    Resize();
    engine->UnlockRenderer();
}

GUI_LoadGame::~GUI_LoadGame()
{
    delete PList;
}

void GUI_LoadGame::OpenWindow()
{
    PList->AddToGUI();
    PList->Initialise();
}

void GUI_LoadGame::CloseWindow()
{
    PList->RemoveFromGUI();
}

void GUI_LoadGame::Refresh()
{
    PList->Initialise();
}

void GUI_LoadGame::Quit(unsigned long)
{
    GUI_GetTransition().InitiateTransition();
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
}

void GUI_LoadGame::Resize()
{
    GUI_HostMode::Resize();
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const int cx = screen.Width / 2, cy = screen.Height / 2;
    // The panel is 600 by 740 at every resolution. On a 1280 by 800 screen the centre is 640, 400,
    // so it spans 340 to 940 across and 30 to 770 down.
    Panel =
        RECT{cx - PANEL_HALF_WIDTH, cy - PANEL_HALF_HEIGHT, cx + PANEL_HALF_WIDTH, cy + PANEL_HALF_HEIGHT};
    PCloseButton->SetPosition(float(Panel.right - CLOSE_INSET - CLOSE_SIZE), float(Panel.top + CLOSE_INSET),
                              float(Panel.right - CLOSE_INSET), float(Panel.top + CLOSE_INSET + CLOSE_SIZE));
    // LIST_TOP clears the close button: that ends 10 + 64 = 74 below the panel's top, and the list
    // starts at 84.
    PList->SetPosition(float(Panel.left + LIST_INSET), float(Panel.top + LIST_TOP),
                       float(Panel.right - LIST_INSET), float(Panel.bottom - LIST_INSET));
    PList->Resize();
    Background.SetPosition(Panel, BORDER, true);
}

void GUI_LoadGame::Draw()
{
    GUI_GetGameBackground().Draw({&Background});
    APP_Game& game = GetGame();
    GUI_TitleBar::DrawCentredTitle(Title, Panel, TITLE_TOP, game.ColorBlack);
    DrawButtons();
    // Draws the text queued so far before the windows are painted; left in the queue, it would
    // come out with a later flush, on top of them.
    GetTextEngine().ProcessTextQueue(-1);
    GUI_GetWindowManager().Draw();
    GUI_Tooltip::DrawAll(false);
    GUI_GetCursor().Draw();
}

GUI_LoadGame& GUI_GetLoadGame()
{
    static GUI_LoadGame mode;
    return mode;
}
