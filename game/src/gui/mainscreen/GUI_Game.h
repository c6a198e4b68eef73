#pragma once
// The screen mode of a game in progress (mode 2): the main screen. Each frame it draws the
// icon web (sectors, the voter-group panel's background, connector lines, icons) unless a
// full-screen window covers it, then every window, the tutorial's veil, the tooltips and the
// cursor. Clicks go to the windows first, then to the icons; a right click on the bare screen
// opens the new policies of the sector under the pointer; Escape closes the top dialog or
// full-screen window or opens the options. It owns no game state: the icon web lives in its
// own singletons and windows, which the turn driver opens and closes.
//
// The mode is also a button list of its own, which nothing fills.

#include "GTimer.h"
#include "GUIButtonList.h"
#include "GUI_GameModeBase.h"

#include <string>

class SIM_Neuron;

class GUI_Game : public GUI_GameModeBase, public GUIButtonList
{
  public:
    GUI_Game();

    void Draw() override;
    void HandleCharacter(char c) override;
    void HandleKey(unsigned int scancode) override;
    void ProcessInput() override;
    void CheckClick() override;
    void CheckRightClick() override;
    // Opens the debug panel when the program was started with its switch.
    void Activate() override;
    // Closes every window that shows the game but the main screen's own (the top strip, the
    // sectors and the voter-group panel, which the turn driver opens and closes): the briefing,
    // the report, the attack report, every dialog, the policy window (committing nothing), every
    // full-screen window (a group's details, the polls, the results...) and the developer's
    // windows; each clears its own pointer as it goes, and an achievement's pop-up stays. The
    // mode is left for a turn's loading screen, which no such window may outlast (the turn's
    // reload replaces the model they read), for the menu and at the program's close, where the
    // turn driver's release then closes the main screen's own before the model goes.
    void Deactivate() override;
    // The developer's windows: the debug panel and the lists it opens, which read grudges and
    // neurons that a turn or a load deletes.
    static void CloseDeveloperWindows();
    // The mode's element covers the screen; the voter panel and the sectors follow it.
    void Resize() override;
    void MouseWheelUp() override;
    void MouseWheelDown() override;

    // The next frame drawn without the quarterly report is saved as a JPEG of that plain file
    // name in the user folder's "screenshots". Any other name is refused and logged.
    void PrepareScreenshot(std::string name);
    // Opens the details window that fits the neuron; the strength of the clicked link only
    // matters for the two hidden ideology globals, which open a voter group.
    void ShowDetails(SIM_Neuron* neuron, float effect);

    bool BScreenshotPending = false;
    std::string ScreenshotName;
    // The last frame's length against a frame at 60 per second; the lines fade by it.
    float FrameFactor = 1.0f;
    GTimer FrameTimer;

    static constexpr unsigned BACKGROUND = 0xffe0e0e0;
    static constexpr unsigned SCANCODE_ESCAPE = 41;
    static constexpr double FRAME_MILLISECONDS = 16.666666;
};

GUI_Game& GUI_GetGame();
