#pragma once
// The small options dialog over a game in progress: the three volume sliders of the options
// screen, a button that opens the save dialog and one that abandons the game for the main menu.
// Volumes change in memory and are heard at once; this dialog never writes "config.txt". While
// it is open the game behind it takes no input, so it holds the modal list.

#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

class GUI_ButtonText;
class GUI_OptionsSlider;

class GUI_InGameOptions : public GUI_Dialog, public GUI_SingleWindow<GUI_InGameOptions>
{
  public:
    GUI_InGameOptions();
    ~GUI_InGameOptions() override;

    // Replaces an open dialog by a fresh one, whose sliders show the current values.
    static void Create();
    // The quit button: the dialog closed, the main menu made current, then the game released;
    // nothing is asked and nothing saved.
    static void MainMenu(unsigned long);
    // The save button: this dialog closed, the save dialog opened.
    static void SaveGame(unsigned long);
    // The sliders' callbacks: the value stored under its option and heard at once.
    static void SFXChanged(unsigned long);
    static void MusicChanged(unsigned long);
    static void MasterVolumeChanged(unsigned long);

    // The frame and buttons, then the sliders.
    void Draw() override;
    // Centred on the screen.
    void Resize() override;

    enum SLIDER
    {
        SLIDER_SFX,
        SLIDER_MUSIC,
        SLIDER_MASTER,
        SLIDER_COUNT
    };
    static constexpr const char* SLIDER_OPTIONS[SLIDER_COUNT] = {"OPTIONS_SFX", "OPTIONS_MUSIC",
                                                                 "OPTIONS_MASTERVOLUME"};

    GUI_ButtonText* PQuitButton = nullptr;         // in the button list
    GUI_ButtonText* PSaveButton = nullptr;         // in the button list
    GUI_OptionsSlider* Sliders[SLIDER_COUNT] = {}; // children

    static constexpr int WIDTH = 500, HEIGHT = 410;
    static constexpr int SLIDER_INSET = 20, SLIDER_TOP = 80, SLIDER_HEIGHT = 60, SLIDER_STEP = 80;
    static constexpr int BUTTON_HALF_WIDTH = 150;
    // From the bottom of the client area.
    static constexpr int SAVE_TOP = 80, SAVE_BOTTOM = 50, QUIT_TOP = 40, QUIT_BOTTOM = 10;
    static constexpr int TOOLTIP_DELAY = 60; // frames
};
