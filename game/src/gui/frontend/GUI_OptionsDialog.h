#pragma once
// The options screen's window: three volume sliders, the check boxes of the on/off options
// (the tenth only with the campaign content), the full-screen switch and the tutorial's reset.
// Options change in memory at once; leaving the screen (which deletes the window) writes
// "config.txt", and "prefs.ini" with the start-up size and the current windowed flag.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_ButtonText;
class GUI_CheckButton;
class GUI_IconButton;
class GUI_OptionsSlider;

class GUI_OptionsDialog : public GUI_WindowBase, public GUI_SingleWindow<GUI_OptionsDialog>
{
  public:
    GUI_OptionsDialog();
    // Saves the options and the preferences.
    ~GUI_OptionsDialog() override;

    // Replaces an open dialog.
    static void Create();

    void Draw() override;
    // Centred on the screen; also after the screen's size changes.
    void Resize() override;

    // The close button: back to the main menu, with a transition.
    static void Quit(unsigned long);
    // Every box's action, with its index: the full-screen box switches the display, the others
    // turn their option over.
    static void ToggleCheckBox(unsigned long index);
    // The boxes from the options and the display.
    void UpdateCheckBoxes();
    static void SFXChanged(unsigned long);
    static void MusicChanged(unsigned long);
    static void MasterVolumeChanged(unsigned long);
    // Forgets the tutorial pages seen.
    static void ResetTutorial(unsigned long);

    enum SLIDER
    {
        SLIDER_SFX,
        SLIDER_MUSIC,
        SLIDER_MASTER,
        SLIDER_COUNT
    };
    static constexpr int BOX_COUNT = 10;
    static constexpr int FULLSCREEN_BOX = 8;
    static constexpr int CAMPAIGN_BOX = 9; // only with the campaign content

    std::string Title;
    GUI_OptionsSlider* Sliders[SLIDER_COUNT] = {}; // children
    std::string OptionNames[BOX_COUNT];
    GUI_CheckButton* CheckBoxes[BOX_COUNT] = {}; // in the button list; null when not offered
    GUI_IconButton* PCloseButton = nullptr;      // in the button list
    GUI_ButtonText* PResetButton = nullptr;      // in the button list
    GUI_WindowBackground Background;

    static constexpr const char* SLIDER_OPTIONS[SLIDER_COUNT] = {"OPTIONS_SFX", "OPTIONS_MUSIC",
                                                                 "OPTIONS_MASTERVOLUME"};
    static constexpr const char* BOX_OPTIONS[BOX_COUNT] = {
        "OPTIONS_DILEMMAS",    "OPTIONS_HONEYMOON",         "OPTIONS_ASSASSINATIONS", "OPTIONS_AUTOSAVE",
        "OPTIONS_RANDOMSTART", "OPTIONS_TRANSITIONS",       "OPTIONS_POLITICAL_CAPITAL",
        "OPTIONS_LEADERBOARDS", "OPTIONS_FULLSCREEN",       "EDUCATION_VOTE_LINK"};
    static constexpr const char* TUTORIAL_FILE = "tut_seen.ini";

    // Layout, from the dialog's rectangle.
    // The boxes are wide enough for the longest label at the font's own size.
    static constexpr int WIDTH = 820, HEIGHT = 554, CAMPAIGN_HEIGHT = 594;
    static constexpr int SLIDER_INSET = 20, SLIDER_TOP = 80, SLIDER_HEIGHT = 60, SLIDER_STEP = 80;
    static constexpr int BOX_WIDTH = 380, BOX_HEIGHT = 40, BOX_LEFT = 20, BOX_RIGHT_COLUMN = 420,
                         BOX_TOP = 320;
    // The reset button stands under the right column, where the tenth box is when it is absent.
    static constexpr int RESET_WIDTH = 300, RESET_LEFT = BOX_RIGHT_COLUMN + (BOX_WIDTH - RESET_WIDTH) / 2,
                         RESET_RIGHT = RESET_LEFT + RESET_WIDTH, RESET_ABOVE_BOTTOM = 50, RESET_HEIGHT = 30;
    static constexpr int TITLE_TOP = 10;
    static constexpr int TOOLTIP_DELAY = 60; // frames
};
