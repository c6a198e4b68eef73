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

    // The column of the bars and of the departments' names.
    int ColumnX() const;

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
    static constexpr int CARD_LEFT = 20, CARD_TOP = 10, CARD_RIGHT = 148, CARD_BOTTOM = 148;
    static constexpr int ICON_SIZE = 32, ICON_DROP = 21;
    static constexpr int EXPERIENCE_TOP = 95, LOYALTY_TOP = 115, CAMPAIGN_TOP = 135, BAR_HEIGHT = 10, BAR_RIGHT = 20;
    static constexpr int ROW = 20, TEXT_GAP = 10, HIRE_WIDTH = 133, HIRE_TOP = 20, HIRE_HEIGHT = 20;
    static constexpr int NAME_TOP = 10, DESIRED_TOP = 30, EXPERIENCE_LABEL_TOP = 90, LOYALTY_LABEL_TOP = 110;
    static constexpr int SYMPATHY_TOP = 130, CAPITAL_TEXT_LIFT = 8, TEXT_GAP_ICON = 5;
    static constexpr float BORDER = 16;
    static constexpr size_t MAX_CAPITAL_TEXT = 31;
};
