#pragma once
// Under the policy slider: what the policy costs and earns per quarter at the setting being
// chosen, followed live, with buttons to the cost and income histories.

#include "GUI_WindowBase.h"

#include <string>

class GUI_ButtonText;
class SIM_Policy;

class GUI_PolicyFinances : public GUI_WindowBase
{
  public:
    explicit GUI_PolicyFinances(SIM_Policy* policy);

    // Hides the history button of a money the policy has at neither end of its slider.
    void Initialise();
    void Resize() override;
    void Draw() override;

    // The buttons' actions; the user data is the panel.
    static void ShowCost(unsigned long panel);
    static void ShowIncome(unsigned long panel);

    // The money text of a quarter's amount: with the per-quarter suffix when above 0.
    // The amount of a quarter, "per quarter" after it unless the panel is too narrow for it.
    std::string AmountText(float amount, bool perTurn = true) const;

    SIM_Policy* PPolicy; // not owned
    std::string CostLabel, IncomeLabel;
    std::string PerTurn;
    GUI_ButtonText* PCostButton = nullptr;   // owned by the button list
    GUI_ButtonText* PIncomeButton = nullptr; // owned by the button list

    static constexpr int LABEL_LEFT = 20, AMOUNT_LEFT = 120, COST_Y = 10, INCOME_Y = 50;
    static constexpr int BUTTON_LEFT = 165, BUTTON_RIGHT = 5, COST_BUTTON_Y = 8, INCOME_BUTTON_Y = 48;
    static constexpr int BUTTON_HEIGHT = 30, TOOLTIP_DELAY = 60;
    static constexpr float MIN_AMOUNT_ROOM = 100; // below it the amounts take the labels' place
    static constexpr float AMOUNT_GAP = 5;        // between an amount and the history buttons
};
