#pragma once
// The line under a budget pie that says how well the ministers run the money: for spending,
// how much cheaper than average the departments' policies cost; for income, how much more than
// average the taxes raise. 100% is an average cabinet. The figure is taken once, when the
// budget window opens.

#include "GUI_WindowBase.h"

#include <string>

class GUI_Tooltip;

class GUI_FinanceEffectiveness : public GUI_WindowBase
{
  public:
    enum TYPE
    {
        TYPE_INCOME = 0,
        TYPE_EXPENSES = 1,
    };

    explicit GUI_FinanceEffectiveness(TYPE type);
    ~GUI_FinanceEffectiveness() override;

    // The income multiplier of the taxes' department ("TAX"), as a percentage. Content without
    // that department takes the department whose policies in force bring in the most; with no
    // policy bringing in anything, 100.
    static float GetIncomeEffectiveness();
    // 200 less the cost multipliers of the departments weighted by what their policies in force
    // cost, as a percentage: departments without a policy take no part, and 100 when nothing
    // costs anything.
    static float GetExpensesEffectiveness();

    void Draw() override;
    // Shows the tooltip while the pointer is over the line.
    void ProcessInput() override;

    std::string Text;
    GUI_Tooltip* PTooltip = nullptr; // owned

    static constexpr const char* TAX_DEPARTMENT = "TAX";
    static constexpr int TEXT_LEFT = 20, TOOLTIP_DELAY = 20;
    // Shown in percent: a multiplier of 1 is 100, as is a budget with nothing to weigh.
    static constexpr float FULL_EFFECTIVENESS = 100.0f;
};
