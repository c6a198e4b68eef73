#pragma once
// One candidate of the available ministers' list: the minister's card, name, best-suited
// departments, experience, loyalty, campaigning (with the campaign content), sympathies, the
// capital the minister would yield and, when a post is being filled, an appoint button.

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_ButtonText;
class GUI_Minister;
class GUI_ValueBar;
class SIM_Minister;
class SIM_PolicyGroup;

class GUI_PotentialMinister : public GUI_WindowBase
{
  public:
    GUI_PotentialMinister(SIM_Minister* minister, bool withHireButton);

    // The appoint button's action; the argument is the card.
    static void Hire(unsigned long card);
    // The department's name in black at the point.
    void DrawJob(float x, float y, const SIM_PolicyGroup* group);

    void Draw() override;
    void Resize() override;

    // The column of the bars, the departments and the sympathies: right of the widest label.
    int ColumnX() const;
    // The widest of the labels of the text column, in the cards' font.
    int LabelsWidth() const;

    GUI_Minister* PCard = nullptr; // a child
    SIM_Minister* PMinister = nullptr;
    GUI_ButtonText* PHireButton = nullptr; // null without a post to fill
    std::string Name, DesiredLabel, ExperienceLabel, SympathiesLabel, LoyaltyLabel, CapitalValue;
    GUI_ValueBar* PExperienceBar = nullptr;
    GUI_ValueBar* PLoyaltyBar = nullptr;
    bool BShowCapital = false;
    GUI_WindowBackground Background;
    CTexturedSprite CapitalIcon;
    GUI_ValueBar* PCampaignBar = nullptr; // only with the campaign content
    std::string CampaignLabel;

    static constexpr const char* HIRE_NAME = "POTENTIAL_MINISTER_HIRE";
    // The portrait keeps the picture's proportions, small enough that the labels and the longest
    // department's name ("Law and Order") stand whole beside it on a card of a 1024-pixel list.
    static constexpr int CARD_LEFT = 20, CARD_TOP = 10, CARD_RIGHT = 116, CARD_BOTTOM = 114;
    static constexpr int ICON_SIZE = 32, ICON_DROP = 21;
    // The texts stand in rows a little more than the semibold font's 24-pixel line apart: the
    // name, "suited to" with three departments, experience, loyalty, campaigning (with the
    // campaign content), the sympathies with two groups; the appoint button shares the second
    // group's row. Each bar stands on the row of its label, BAR_DROP down.
    static constexpr int ROW = 26, NAME_TOP = 8, DESIRED_TOP = NAME_TOP + ROW, EXPERIENCE_LABEL_TOP = NAME_TOP + 4 * ROW;
    static constexpr int LOYALTY_LABEL_TOP = EXPERIENCE_LABEL_TOP + ROW, SYMPATHY_TOP = LOYALTY_LABEL_TOP + ROW;
    static constexpr int BAR_DROP = 9, BAR_HEIGHT = 10, BAR_RIGHT = 20, VALUE_RIGHT = 16;
    static constexpr int EXPERIENCE_TOP = EXPERIENCE_LABEL_TOP + BAR_DROP, LOYALTY_TOP = LOYALTY_LABEL_TOP + BAR_DROP;
    static constexpr int CAMPAIGN_TOP = SYMPATHY_TOP + BAR_DROP;
    // The button as tall as the cabinet's, HIRE_DROP down its row: at least HIRE_CLEAR below the
    // descenders of the label above it ("Sympathies").
    static constexpr int TEXT_GAP = 10, HIRE_WIDTH = 133, HIRE_DROP = 10, HIRE_HEIGHT = 30, HIRE_CLEAR = 6;
    static constexpr int CAPITAL_TEXT_LIFT = 8, TEXT_GAP_ICON = 5;
    // The height a card needs: its rows and a margin under the last, the campaigning row counted
    // when shown, and the appoint button's drop.
    static constexpr int HeightFor(bool campaign)
    {
        return SYMPATHY_TOP + (campaign ? 3 : 2) * ROW + NAME_TOP + HIRE_DROP;
    }
    static constexpr float BORDER = 16;
    static constexpr size_t MAX_CAPITAL_TEXT = 31;
};
