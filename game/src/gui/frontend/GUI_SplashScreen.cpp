/*
 * Runs the opening logo screen as a game mode. Activate starts the music and the clock, and each
 * Draw advances the clock and paints the fade from it. ProcessInput compares the time that Draw
 * left behind, while a click or Escape skips the wait; all three ways out go through Exit.
 */
#include "GUI_SplashScreen.h"

#include "APP_Game.h"
#include "APP_OnlineUpdater.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_MusicManager.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"

#include <algorithm>

GUI_SplashScreen::GUI_SplashScreen()
{
    // The textures are made now, which needs the device's context: the lock makes it current.
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(__FILE__, __LINE__);
    Logo.SetTexture("Orvelle-Logo2013_1024.jpg");
    Logo.width = LOGO_WIDTH;
    Logo.height = LOGO_HEIGHT;
    SplashText = GTranslation::GetString("SPLASH_TEXT");
    engine->UnlockRenderer();
}

void GUI_SplashScreen::Activate()
{
    GUI_GetMusic().ForceMusicMode(GUI_MusicManager::MUSIC_THEME);
    Timer.StartTimer();
}

void GUI_SplashScreen::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    Logo.PlaceLocal(float(screen.Width / 2), float(screen.Height / 2));
}

void GUI_SplashScreen::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    const GEngine::VideoMode& screen = engine->CurrentMode;
    engine->ClearScreen(BLACK);
    Logo.Draw();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddQueueString(SplashText, 0, float(int(Logo.vertices[2].y) - TEXT_ABOVE_LOGO_BOTTOM),
                                   TEXT_COLOUR, float(screen.Width), LibTextEngine::ALIGN_CENTER);
    // The queued text is flushed before the veil is painted, so that the veil darkens the text
    // together with the logo.
    GetTextEngine().ProcessTextQueue(-1);

    // The black veil lifts over the first second.
    Timer.Update();
    const double t = std::max(0.0, Timer.TotalTime / FADE_TIME);
    // The veil is black with its alpha in the top byte: at 500 ms, t is 0.5 and the alpha is
    // int(127.5) = 127. Past one second it is 0, fully transparent; the max above keeps a negative
    // time from pushing the alpha over 255.
    const unsigned int veil = t <= 1 ? unsigned(int((1 - t) * 255)) << 24 : 0u;
    RECT whole{0, 0, screen.Width, screen.Height};
    engine->FillRect(&whole, veil);
}

void GUI_SplashScreen::ProcessInput()
{
    if (Timer.TotalTime > SHOW_TIME)
        Exit();
}

void GUI_SplashScreen::CheckClick()
{
    Exit();
}

void GUI_SplashScreen::HandleKey(unsigned int scancode)
{
    GUI_GameModeBase::HandleKey(scancode);
    if (scancode == SCANCODE_ESCAPE)
        Exit();
}

void GUI_SplashScreen::Exit()
{
    // Exit does not check whether the splash is still the current mode, so each call starts a
    // transition and asks for the update check again.
    GUI_GetTransition().InitiateTransition();
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    APP_GetOnlineUpdater().StartupCheck();
}

GUI_SplashScreen& GUI_GetSplashScreen()
{
    static GUI_SplashScreen mode;
    return mode;
}
