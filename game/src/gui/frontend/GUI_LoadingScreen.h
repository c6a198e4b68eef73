#pragma once
// The screen behind the new-game, next-turn, load and save jobs: a city backdrop, two gears
// that turn while the job runs and a column of loading messages typed out one after another.
// It notices the end of the job by the done flag the worker sets, ends the job on the main
// thread and then waits for a click ("CLICK_TO_CONTINUE") that runs the job's click action.
// Start-up installs it in place of the windowless screen the jobs arm.

#include "APP_LoadingScreen.h"
#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_GameModeBase.h"

#include <string>
#include <vector>

class GUI_LoadingScreen : public GUI_GameModeBase, public APP_LoadingScreen
{
  public:
    // Reads the loading messages of "data/strings.ini" in file order.
    GUI_LoadingScreen();

    // Also makes the pictures the first time (the screen is built at start-up, which need not
    // pay for its 2048-pixel backdrop), shuffles the messages with the game's generator and
    // starts them from the first.
    void Initialise(Action onFinished, Action onClick) override;

    // Ends a finished job, then the backdrop, the gears, the messages and, once ready, the
    // band that asks for a click.
    void Draw() override;
    // Once ready, runs the click action (again on every click, until the mode changes).
    void CheckClick() override;
    void Resize() override;

    // Turns the gears by one frame's step while the job runs.
    void Animate();
    void DrawGears();
    // Adds a message each second while the job runs and reveals one more character per
    // TYPING_STEP, at most one per frame, then draws the lines in view up to the revealed count.
    void DrawMessages();
    // The summed length of the messages from the first to the newest shown one.
    int GetTotalText() const;
    // The index of the first message in view.
    int FirstLineShown() const;

    static constexpr float GEAR_STEP = 0.64f; // degrees per drawn frame
    static constexpr float LARGE_GEAR_SIZE = 224, SMALL_GEAR_SIZE = 128;
    static constexpr int GEAR_ALPHA = 32; // black gears, faint over the backdrop
    static constexpr int GEAR_LEFT_OF_CENTRE = 250, GEAR_ABOVE_BOTTOM = 120;
    static constexpr int BACKDROP_SIDE = 2048;
    static constexpr double MESSAGE_STEP = 1000; // milliseconds
    static constexpr double TYPING_STEP = 30;    // milliseconds
    static constexpr int LINES_SHOWN = 8;
    static constexpr float TEXT_RIGHT_OF_GEARS = 140, TEXT_ABOVE_GEARS = 90, LINE_HEIGHT = 24;
    // Opaque dark navy: a faint black would vanish into the grey-blue towers of the backdrop.
    static constexpr unsigned int TEXT_COLOUR = 0xff40281c; // r 28, g 40, b 64
    static constexpr int BAND_ABOVE_CENTRE = 20, BAND_HALF_HEIGHT = 20, CONTINUE_ABOVE_BAND_CENTRE = 16;
    static constexpr unsigned int BACKGROUND = 0xffffffff, BAND_COLOUR = 0xff000000,
                                  CONTINUE_COLOUR = 0xffffffff;

    void LoadPictures();
    bool BPicturesLoaded = false;

    CTexturedSprite Backdrop;
    CTexturedSprite LargeGear;
    CTexturedSprite SmallGear;
    float GearCentreX = 0, GearCentreY = 0;
    GTimer MessageTimer;
    int NewestMessage = 0;
    std::vector<std::string> Messages;
    int RevealedCount = 0;
    int TotalToReveal = 0;
    GTimer TypingTimer;
};

GUI_LoadingScreen& GUI_GetLoadingScreen();
