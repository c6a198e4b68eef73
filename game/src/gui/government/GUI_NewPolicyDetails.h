#pragma once
// The right-hand panel of the new-policies window: the policy picked, with its icon, name and
// description, the quarters it takes to take effect, its cost in political capital against
// the capital held, the range of its money from the lowest to the highest setting and its
// popularity, and the button that introduces it. Introducing is the model's decision
// (SIM_PolicyActions::Introduce); the panel then shows the policy in its sector, closes the
// list and opens the policy's own window, where the player picks its first setting.

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_ButtonText;
class GUI_PolicyPopularity;
class SIM_Policy;

class GUI_NewPolicyDetails : public GUI_WindowBase
{
  public:
    GUI_NewPolicyDetails();

    void Initialise();
    // Shows the policy; its texts and the button are decided here, once.
    void SetPolicy(SIM_Policy* policy);
    // The implement button's action; the argument is the panel, which it deletes with its
    // window.
    static void Implement(unsigned long panel);

    // The cost or income range of a policy from setting 0 to setting 1 in whole amounts, or
    // the "none" text when both ends are 0.
    static std::string MoneyRange(float atZero, float atOne);

    void Draw() override;
    void Resize() override;

    SIM_Policy* PPolicy = nullptr; // not owned; null until SetPolicy
    CTexturedSprite Icon;
    std::string ImplementationLabel;
    std::string ImplementationValue;
    std::string CapitalLabel;
    std::string CapitalValue;
    std::string QuartersText;
    std::string CostsLabel;
    std::string CostsValue;
    std::string IncomeLabel;
    std::string IncomeValue;
    GUI_ButtonText* PImplementButton = nullptr;  // owned by the button list
    GUI_PolicyPopularity* PPopularity = nullptr; // a child, or null
    GUI_WindowBackground Background;
    bool BCapitalShown = false;
    // Where the last drawing put the rows, for the probes.
    int ImplementationRowY = 0, CostsRowY = 0;

    // Layout, in pixels.
    static constexpr float ICON_SIZE = 128;
    static constexpr int ICON_LEFT = 20, ICON_TOP = 45;
    static constexpr int NAME_RIGHT = 200, NAME_WIDTH = 180, NAME_TOP = 20;
    static constexpr int TEXT_LEFT = 20, DESCRIPTION_GAP = 10, ROWS_GAP = 20, ROWS_BELOW_ICON = 200;
    static constexpr int VALUE_RIGHT = 400, VALUE_WIDTH = 380, ROW_HEIGHT = 30;
    static constexpr int BUTTON_HALF_WIDTH = 160, BUTTON_TOP = 50, BUTTON_BOTTOM = 20;
    static constexpr int POPULARITY_TOP = 110, POPULARITY_BOTTOM = 60;
    static constexpr unsigned ICON_TINT = 0xff000000;
    static constexpr const char* BUTTON_NAME = "IMPLEMENTPOLICY";
    // The panel, named so that a tutorial page leaves what it describes readable.
    static constexpr const char* ELEMENT_NAME = "NEWPOLICY_DETAILS";
    static constexpr const char* IMPLEMENT_KEY = "NEWPOLICY_BUTTON_IMPLEMENT";
    static constexpr const char* CANT_IMPLEMENT_KEY = "NEWPOLICY_BUTTON_CANTIMPLEMENT";
    static constexpr const char* CAPITAL_OPTION = "OPTIONS_POLITICAL_CAPITAL";

  private:
    // The popularity panel of the policy shown, in place of the last one.
    void ReplacePopularity();
    void PlacePopularity();
};
