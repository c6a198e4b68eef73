/*
 * Holds the briefing over the game and governs how it goes away. Create records the one open
 * screen in PTheWin; Close deletes it with a transition, Discard without one, and both do nothing
 * harmful when none is open.
 */
#include "GUI_StartScreen.h"

#include "GEngine.h"
#include "GUI_Flag.h"
#include "GUI_StartDialog.h"
#include "GUI_Transition.h"

GUI_StartScreen::GUI_StartScreen()
{
    BFullscreen = true;
    AddToGUI();
    PDialog = AddNewChild<GUI_StartDialog>();
    PDialog->Initialise();
    Resize();
}

GUI_StartScreen::~GUI_StartScreen()
{
    if (!BDiscarding)
        GUI_GetTransition().InitiateTransition();
    // Close and Discard have already cleared the pointer; this covers a deletion by any other
    // route.
    if (PTheWin == this)
        PTheWin = nullptr;
}

void GUI_StartScreen::Create()
{
    PTheWin = new GUI_StartScreen;
}

void GUI_StartScreen::Close(unsigned long)
{
    // The button that calls this goes with the window: nothing is touched after.
    GUI_StartScreen* screen = PTheWin;
    PTheWin = nullptr;
    delete screen;
}

void GUI_StartScreen::Discard()
{
    GUI_StartScreen* screen = PTheWin;
    PTheWin = nullptr;
    // Has to stay set through the whole delete, because the dialog's destructor reads it too.
    BDiscarding = true;
    delete screen;
    BDiscarding = false;
}

void GUI_StartScreen::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    SetPosition(0, 0, float(screen.Width), float(screen.Height));
    const float cx = float(Rect.left + Rect.right) / 2;
    const int cy = screen.Height / 2;
    // At 1280 x 800 the dialog runs from 240, 130 to 1040, 670.
    PDialog->SetPosition(cx - float(DIALOG_HALF_WIDTH), float(cy - DIALOG_HALF_HEIGHT), cx + float(DIALOG_HALF_WIDTH),
                         float(cy + DIALOG_HALF_HEIGHT));
    GUI_WindowBase::Resize();
}

void GUI_StartScreen::Draw()
{
    GUI_GetFlag().Draw();
    DrawChildren();
}
