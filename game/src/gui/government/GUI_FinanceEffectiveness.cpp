/*
 * Works out one percentage for the budget window, how well the taxes raise money or how cheaply
 * the departments spend it, and draws it as a line of text with a tooltip. The constructor picks
 * one of the two static calculations by its type and stores the formatted result in Text. Draw
 * only shows that string, so a later change of policy does not alter it.
 */
#include "GUI_FinanceEffectiveness.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_Tooltip.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"

#include <cmath>
#include <vector>

namespace
{
// One department while the spending figure is worked out.
struct EffectivenessData
{
    SIM_PolicyGroup* Group;
    float Multiplier; // the cost multiplier of the department's last policy
    float Cost;       // what its policies in force cost this quarter
};

float Finite(float x)
{
    // A NaN or an infinity counts as 0, since a single one would spoil the whole sum it enters.
    return std::isfinite(x) ? x : 0.0f;
}
} // namespace

GUI_FinanceEffectiveness::GUI_FinanceEffectiveness(TYPE type)
{
    const bool expenses = type == TYPE_EXPENSES;
    PTooltip = new GUI_Tooltip(
        GTranslation::GetString(expenses ? "FINANCE_EFFECTIVENESS_EXPENSES_TT" : "FINANCE_EFFECTIVENESS_INCOME_TT")
            .c_str(),
        TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
    Text = SIM_Format("%s : %.0f%%",
                      GTranslation::GetString(expenses ? "FINANCE_EFFECTIVENESS_EXPENSES" : "FINANCE_EFFECTIVENESS_INCOME")
                          .c_str(),
                      double(expenses ? GetExpensesEffectiveness() : GetIncomeEffectiveness()));
}

GUI_FinanceEffectiveness::~GUI_FinanceEffectiveness()
{
    delete PTooltip;
    PTooltip = nullptr;
}

float GUI_FinanceEffectiveness::GetIncomeEffectiveness()
{
    SIM_PolicyGroupManager& groups = SIM_GetPolicyGroupManager();
    const SIM_PolicyGroup* tax = nullptr;
    for (const SIM_PolicyGroup* group : groups.Groups)
        if (group->Name == TAX_DEPARTMENT)
            tax = group;
    if (!tax)
    {
        // The taxes stand in another department: the one whose policies bring in the most.
        float best = 0;
        for (const SIM_PolicyGroup* group : groups.Groups)
        {
            float income = 0;
            for (SIM_Policy* policy : group->Policies)
                income += Finite(policy->GetIncome());
            // With best starting at 0 and a strict test, a department that brings in nothing is
            // not chosen, and the first of equals is kept.
            if (income > best)
            {
                best = income;
                tax = group;
            }
        }
    }
    if (!tax || tax->Policies.empty())
        return FULL_EFFECTIVENESS;
    // The first policy speaks for the whole department: a multiplier of 1.12 gives 112.
    return Finite(tax->Policies.front()->Finance.IncomeMultiplier) * FULL_EFFECTIVENESS;
}

float GUI_FinanceEffectiveness::GetExpensesEffectiveness()
{
    std::vector<EffectivenessData> records;
    float total = 0;
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
    {
        // back() below needs at least one policy.
        if (group->Policies.empty())
            continue;
        float cost = 0;
        for (SIM_Policy* policy : group->Policies)
            cost += Finite(policy->GetCost());
        records.push_back({group, Finite(group->Policies.back()->Finance.CostMultiplier), cost});
        total += cost;
    }
    // This also keeps a total of 0 out of the division below.
    if (!(total > 0))
        return FULL_EFFECTIVENESS;
    float weighted = 0;
    // Each multiplier counts by its department's share of the cost: 30 at 0.8 and 10 at 1.2 give
    // 0.75 * 0.8 + 0.25 * 1.2 = 0.9, which the return turns round into 110, so that cheaper reads
    // as higher.
    for (const EffectivenessData& record : records)
        weighted += record.Cost / total * record.Multiplier;
    return (1.0f - (weighted - 1.0f)) * FULL_EFFECTIVENESS;
}

void GUI_FinanceEffectiveness::Draw()
{
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddQueueString(Text, float(Rect.left + TEXT_LEFT), float(Rect.top), game.ColorBlack, 0,
                                   LibTextEngine::ALIGN_LEFT);
    GetTextEngine().ProcessTextQueue(-1);
    PTooltip->Draw();
}

void GUI_FinanceEffectiveness::ProcessInput()
{
    if (MouseInside())
        PTooltip->Ping(false);
    GUI_WindowBase::ProcessInput();
}
