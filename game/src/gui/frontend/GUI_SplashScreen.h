#pragma once
// The first screen of an ordinary start: the logo and a line of text on black, fading in from
// black over the first second. It gives way to the main menu after five seconds, or at once on
// a click or Escape, and only then asks for the daily update check.

#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_GameModeBase.h"

#include <string>

class GUI_SplashScreen : public GUI_GameModeBase
{
  public:
    GUI_SplashScreen();

    void Draw() override;
    // Escape ends the splash; every key first reaches the window that holds the keyboard.
    void HandleKey(unsigned int scancode) override;
    // Ends the splash once the time measured by the last drawn frame is past SHOW_TIME.
    void ProcessInput() override;
    void CheckClick() override;
    // The theme music at once, and the clock starts.
    void Activate() override;
    void Deactivate() override {}
    // Centres the logo.
    void Resize() override;

    // A transition, the main menu, then the daily update check.
    static void Exit();

    static constexpr float LOGO_WIDTH = 600, LOGO_HEIGHT = 300;
    static constexpr double SHOW_TIME = 5000; // milliseconds
    static constexpr double FADE_TIME = 1000; // milliseconds
    static constexpr int TEXT_ABOVE_LOGO_BOTTOM = 20;
    static constexpr unsigned int BLACK = 0xff000000;
    static constexpr unsigned int TEXT_COLOUR = 0xff787878;
    static constexpr unsigned int SCANCODE_ESCAPE = 41;

    CTexturedSprite Logo;
    GTimer Timer;           // advanced by Draw only
    std::string SplashText; // translated once, at construction
};

GUI_SplashScreen& GUI_GetSplashScreen();
