#pragma once
// The step between choosing a mission and playing it: the two parties' names (picked from the
// party-name file or typed), the term length and term limit, four mission options and four
// sliders (difficulty, voter apathy and the voters' leanings). Play writes the choices into
// the mission options and starts the new game; the close button goes back to the mission
// choice. The choices live only here until Play.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_ButtonText;
class GUI_CheckBoxGroup;
class GUI_CheckButton;
class GUI_DropDownList;
class GUI_IconButton;
class GUI_OptionsSlider;
class SIM_Mission;

class GUI_CustomiseDialog : public GUI_WindowBase, public GUI_SingleWindow<GUI_CustomiseDialog>
{
  public:
    GUI_CustomiseDialog();
    ~GUI_CustomiseDialog() override;

    // Replaces an open dialog.
    static void Create();

    // The slider labels with their values, then the dialog.
    void Draw() override;
    void Resize() override;

    // Prepares the dialog for the mission: its options, the party names and the choices.
    void SetMission(SIM_Mission* mission);
    void InitialisePartyLists();
    void InitialiseCheckboxes();

    // The Play button: the choices into the mission options, then the new game. Two parties of
    // one name are refused with a message, since a saved game could not tell them apart.
    static void Play(unsigned long);
    // The close button: back to the mission choice, without a transition.
    static void Quit(unsigned long);
    // The option boxes' action: the box keeps its own mark, read by Play.
    static void CheckOption(unsigned long) {}

    // The names of the section "names" of the file, in file order, without the blanks around
    // them; none when the file or the section is missing.
    static std::vector<std::string> ReadPartyNames(const std::string& file);

    enum SLIDER
    {
        SLIDER_DIFFICULTY,
        SLIDER_APATHY,
        SLIDER_SOCIAL,
        SLIDER_LIBERAL,
        SLIDER_COUNT
    };
    static constexpr int OPTION_COUNT = 4;

    // Read from the game's own data only, never from mods.
    static inline std::string PartyNamesFile = "data/partynames.txt";

    GUI_WindowBackground Background;
    GUI_IconButton* PCloseButton = nullptr; // in the button list
    GUI_ButtonText* PPlayButton = nullptr;  // in the button list
    SIM_Mission* PMission = nullptr;        // not owned; null until SetMission
    std::string PlayerLabel, OppositionLabel;
    GUI_DropDownList* PPlayerList = nullptr;     // a child; null until SetMission
    GUI_DropDownList* POppositionList = nullptr; // a child; null until SetMission
    GUI_CheckBoxGroup* PTermLength = nullptr;    // a child, in years; null until SetMission
    GUI_CheckBoxGroup* PTermLimit = nullptr;     // a child, in terms; null until SetMission
    GUI_CheckButton* OptionBoxes[OPTION_COUNT] = {}; // in the button list; null until SetMission
    GUI_OptionsSlider* Sliders[SLIDER_COUNT] = {};   // children
    std::string SliderLabels[SLIDER_COUNT];          // translated once

    static constexpr const char* OPTION_LABELS[OPTION_COUNT] = {
        "CUST_OPTION_HURRICANES", "CUST_OPTION_EARTHQUAKES", "CUST_OPTION_COMPULSORY_VOTING", "CUST_OPTION_MONARCHY"};
    static constexpr const char* OPTION_NAMES[OPTION_COUNT] = {"HURRICANES", "EARTHQUAKES", "COMPULSORY_VOTING",
                                                               "MONARCHY"};
    static constexpr const char* SLIDER_KEYS[SLIDER_COUNT] = {"CUST_OPTIONS_DIFFICULTY", "CUST_OPTIONS_APATHY",
                                                              "CUST_OPTIONS_SOCIAL", "CUST_OPTIONS_LIBERAL"};
    // The label shows the value times this, as a percentage.
    static constexpr float SLIDER_FACTORS[SLIDER_COUNT] = {200, 100, 200, 200};
    static constexpr int TERM_YEARS[] = {3, 4, 5};
    static constexpr int TERM_LIMITS[] = {2, 3, 4, 5, -1};
    // Drop-down entries only on screens taller than this: on lower ones the list would not fit.
    static constexpr int LIST_MIN_SCREEN_HEIGHT = 800;

    // Layout, from the dialog's rectangle.
    // Narrower than the smallest screen (1024), so that the window never touches its edges.
    static constexpr int HALF_WIDTH = 496, HALF_HEIGHT = 270;
    static constexpr int PLAY_LEFT = 250, PLAY_TOP = 50, PLAY_RIGHT = 20, PLAY_BOTTOM = 20; // from the right, bottom
    static constexpr int INSET = 20, COLUMN_GAP = 15, GROUP_GAP = 12;
    static constexpr int SLIDER_ROWS[2][2] = {{292, 362}, {372, 442}}; // top and bottom of each row
    static constexpr int GROUPS_TOP = 132, GROUPS_BOTTOM = 227, BOXES_TOP = 237, BOXES_BOTTOM = 267;
    // The term's length takes three eighths of the groups' row, its limit the rest; the option
    // boxes share the row below evenly.
    static constexpr int LENGTH_EIGHTHS = 3;
    // The name boxes are tall enough for the descenders of the semibold font (g, j, p, q, y).
    static constexpr int LIST_INSET = 30, LISTS_TOP = 95, LISTS_BOTTOM = 126, LABEL_ABOVE_LIST = 24;
    static constexpr int TITLE_X = 30, TITLE_Y = 30;
    static constexpr int TOOLTIP_DELAY = 60; // frames
};
