#include "GUI_TutorialWindow.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Tutorial.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"

#include <algorithm>

GUI_TutorialWindow::GUI_TutorialWindow(GUI_TutorialEvent* event) : PEvent(event)
{
    PTheWindow = this;
    BodyText = event->Text;
    std::string jobTitle;
    if (SIM_Mission* mission = SIM_GetMissions().GetCurrent())
        jobTitle = mission->JobTitle;
    GTranslation::ReplaceToken(BodyText, "<PRESIDENT>", jobTitle);
    if (BodyText.size() > GUI_Tutorial::MAX_TEXT)
        BodyText.resize(GUI_Tutorial::MAX_TEXT);

    AdvisorSprite.SetTexture(PICTURE);
    AdvisorSprite.width = AdvisorSprite.height = float(PICTURE_SIZE);

    PNextButton = new GUI_ButtonText("TUTORIAL_NEXT", Next, 0);
    PNextButton->SetName(GUI_Tutorial::NEXT_NAME);
    AddButton(PNextButton);
    if (!event->BShowNext)
    {
        PNextButton->BVisible = false;
        PNextButton->BEnabled = false;
    }
    PQuitButton = new GUI_ButtonText("TUTORIAL_QUIT", Quit, 0);
    AddButton(PQuitButton);

    AddToGUI();
    if (event->BModal)
        SetModal(true);
    // A page beside the game is read while the player goes on: Escape is for the game's own
    // windows, and closing the page with it would leave its thread half done (the page stays on
    // screen through the wipe of a window just closed, so Escape seemed to do nothing). A
    // modal page holds all input, and Escape closes it.
    BEscapePassesOver = !event->BModal;
    Background.AddShadow();
    Background.SetTexture(BACKGROUND);
    Resize();
}

GUI_TutorialWindow::~GUI_TutorialWindow()
{
    // Cleared first, so that a finish script that starts a thread opens a window of its own.
    LeaveTheWindow();
    if (PEvent)
        PEvent->Finish();
}

void GUI_TutorialWindow::Create(GUI_TutorialEvent* event)
{
    Replace(event);
}

void GUI_TutorialWindow::Next(unsigned long)
{
    GUI_GetTutorial().NextEvent();
}

void GUI_TutorialWindow::Quit(unsigned long)
{
    GUI_GetTutorial().CancelTutorial();
}

void GUI_TutorialWindow::Resize()
{
    if (!PEvent)
        return;
    const GEngine* engine = GEngine::GetEngine();
    const int screenWidth = engine->CurrentMode.Width, screenHeight = engine->CurrentMode.Height;
    int x = int(PEvent->X), y = int(PEvent->Y);
    if (x < 0)
        x += screenWidth;
    if (y < 0)
        y += screenHeight;
    const int w = PEvent->Width;
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const int h = std::max(
        MIN_HEIGHT, int(GetTextEngine().GetWrappedHeight(BodyText.c_str(), float(w - TEXT_ROOM))) + EXTRA_HEIGHT);
    if (y + h > screenHeight)
        y = screenHeight - h;
    // Kept wholly on the screen, so that its buttons can always be pressed.
    x = std::max(0, std::min(x, screenWidth - w));
    y = std::max(0, y);

    Rect = {x, y, x + w, y + h};
    Width = w;
    Height = h;
    AdvisorSprite.PlaceLocal(float(x + PICTURE_X), float(y + PICTURE_Y));
    PNextButton->SetPosition(float((Rect.left + Rect.right) / 2), float(Rect.bottom - BUTTON_RAISE),
                             float(Rect.right - BUTTON_INSET), float(Rect.bottom - BUTTON_INSET));
    PQuitButton->SetPosition(float(Rect.left + BUTTON_INSET), float(Rect.bottom - BUTTON_RAISE),
                             float(Rect.left + BUTTON_INSET + QUIT_WIDTH), float(Rect.bottom - BUTTON_INSET));
    Background.SetPosition(Rect, float(BORDER), true);
    GUI_WindowBase::Resize();
}

void GUI_TutorialWindow::Draw()
{
    if (!PEvent)
        return;
    if (BModal)
        GUI_GetWindowManager().MakeModalTopmost(this);
    if (RevealTimer.BPaused)
        RevealTimer.StartTimer();
    Background.Draw();
    AdvisorSprite.Draw();
    GUI_WindowBase::Draw();
    GetTextEngine().ProcessTextQueue(-1);

    RevealTimer.Update();
    // The texts type themselves out, the title first.
    const int glyphs = int(RevealTimer.GetTotalTime() / MS_PER_GLYPH);
    const int w = Rect.right - Rect.left;
    GetGame().SetFont(APP_Game::FONT_BOLD);
    GetTextEngine().AddQueueString(PEvent->Title, float(Rect.left + TITLE_X), float(Rect.top + TITLE_Y),
                                   GetGame().ColorBlack, float(w - TEXT_ROOM), LibTextEngine::ALIGN_CENTER);
    const int titleGlyphs = GetTextEngine().GetQueuedCount() / 4;
    GetTextEngine().ProcessTextQueue(glyphs);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddWrappedString(BodyText, float(Rect.left + BODY_X), float(Rect.top + BODY_Y),
                                     float(w - TEXT_ROOM), GetGame().ColorBlack, -1);
    GetTextEngine().ProcessTextQueue(std::max(0, glyphs - titleGlyphs));
}
