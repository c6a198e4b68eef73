/*
 * Frames the mod browser in a centred window with a title and a close button. The constructor
 * builds and places the parts, and Resize places them again from the window's rectangle. The
 * static functions serve callers that hold no pointer to the window.
 */
#include "GUI_ModsDialog.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_CloseButton.h"
#include "GUI_CloseIcon.h"
#include "GUI_IconButton.h"
#include "GUI_ModsBrowser.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"

GUI_ModsDialog::GUI_ModsDialog()
{
    PTheWindow = this;
    SetSize(float(WIDTH), float(HEIGHT));
    PlaceCentral();
    AddToGUI();
    Title = GTranslation::GetString("MODS_TITLE");
    PCloseButton = GUI_CloseIcon::Add(*this, Quit);
    PCloseButton->ClickSound = SOUND_HEAVYCLICK;
    Background.AddShadow();
    Background.SetTexture(GUI_WindowBackground::PANEL);
    PBrowser = new GUI_ModsBrowser;
    // Must precede Initialise, which lays out the browser from this rectangle: 960 by 554 once the
    // margins are taken off.
    PBrowser->SetPosition(float(Rect.left + BROWSER_SIDE), float(Rect.top + BROWSER_TOP),
                          float(Rect.right - BROWSER_SIDE), float(Rect.bottom - BROWSER_BOTTOM));
    AddChild(PBrowser);
    PBrowser->Initialise();
    Resize();
}

GUI_ModsDialog::~GUI_ModsDialog()
{
    LeaveTheWindow();
}

void GUI_ModsDialog::Create()
{
    Replace();
}

void GUI_ModsDialog::Quit(unsigned long)
{
    GUI_GetTransition().InitiateTransition();
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
}

void GUI_ModsDialog::ShowDetails(const std::string& path)
{
    // With no browser open the path is dropped.
    if (GUI_ModsBrowser::PTheWindow)
        GUI_ModsBrowser::PTheWindow->ShowDetails(path);
}

void GUI_ModsDialog::Resize()
{
    // Comes first, since the parts below are placed from the centred Rect.
    PlaceCentral();
    const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom;
    GUI_CloseButton::PlaceAtCorner(*PCloseButton, Rect);
    Background.SetPosition(Rect, GUI_WindowBackground::PANEL_BORDER, true);
    PBrowser->SetPosition(float(l + BROWSER_SIDE), float(t + BROWSER_TOP), float(r - BROWSER_SIDE),
                          float(b - BROWSER_BOTTOM));
    GUI_WindowBase::Resize();
}

void GUI_ModsDialog::Draw()
{
    Background.Draw();
    DrawButtons();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawCentredTitle(Title, *this, TITLE_TOP, game.ColorBlack);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    // Draws the text still queued; the browser has already drawn its list's text inside its own
    // clip.
    text.ProcessTextQueue(-1);
}
