#pragma once
// The cabinet window's selected post: its title and, when it has a minister, the minister's
// card, name, best-suited departments, capital, loyalty, experience, effectiveness, campaigning
// (with the campaign content) and the two groups the minister sympathises with, and a button
// to dismiss the minister; a vacant post shows only its title and a button to appoint one.

#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_ButtonText;
class GUI_Minister;
class GUI_ValueBar;
class SIM_Minister;
class SIM_PolicyGroup;

class GUI_SelectedMinister : public GUI_WindowBase
{
  public:
    GUI_SelectedMinister();

    // The two buttons and the bars.
    void Initialise();
    void SetGroup(SIM_PolicyGroup* group);
    void Refresh() { SetGroup(PGroup); }

    // The buttons' actions; the argument is the panel.
    static void Hire(unsigned long panel);
    static void Fire(unsigned long panel);

    void Draw() override;
    // The hire and fire buttons at the panel's top right, each as wide as its label needs.
    void PlaceButtons();
    void Resize() override;

    SIM_PolicyGroup* PGroup = nullptr;
    SIM_Minister* PMinister = nullptr; // the post's minister when last shown; null when vacant
    GUI_Minister* PCard = nullptr;     // a child
    GUI_ButtonText* PFireButton = nullptr;
    GUI_ButtonText* PHireButton = nullptr;
    std::string PostTitle;
    std::string DesiredLabel, CapitalLabel, CapitalValue, LoyaltyLabel, ExperienceLabel, SympathiesLabel, NameLabel,
        EffectivenessLabel, Name, CampaignLabel;
    GUI_ValueBar* PLoyaltyBar = nullptr;
    GUI_ValueBar* PExperienceBar = nullptr;
    GUI_ValueBar* PEffectivenessBar = nullptr;
    GUI_ValueBar* PCampaignBar = nullptr; // only with the campaign content
    bool BShowCapital = false;
    GUI_WindowBackground Background;

    static constexpr const char* HIRE_NAME = "CABINET_HIRE";
    static constexpr const char* FIRE_NAME = "CABINET_FIRE";
    static constexpr int CARD_INSET = 30, CARD_SIZE = 180;
    static constexpr int BUTTON_LEFT = 220, BUTTON_RIGHT = 30, BUTTON_TOP = 20, HIRE_BOTTOM = 45, FIRE_BOTTOM = 50;
    // Rows a little more than the 24-pixel line of the bold and semibold fonts apart; the
    // capital's row comes after the three best-suited departments. Each bar stands on the row
    // of its label.
    static constexpr int TEXT_GAP = 10, TITLE_TOP = 20, ROWS_TOP = 70, ROW = 26, CAPITAL_ROW = 4 * ROW;
    static constexpr int BAR_TOP = ROWS_TOP + 6, BAR_STEP = ROW, BAR_HEIGHT = 15;
    static constexpr int COLUMN_MARGIN = 40, COLUMNS = 4;
    static constexpr size_t MAX_TEXT = 127;
};
