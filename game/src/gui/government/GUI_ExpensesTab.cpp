/*
 * Turns the quarter's costs into pie slices with matching keys. BuildExpenditureList gathers and
 * sorts the items, and Populate divides their costs by the finance manager's Expenditure until the
 * keys run out, then closes the circle with a filler. Both start from scratch, so Populate can be
 * called again after the model changes.
 */
#include "GUI_ExpensesTab.h"

#include "GDebugEngine.h"
#include "GTranslation.h"
#include "GUI_PieChart.h"
#include "SIM_FinanceManager.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_Simulation.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"

#include <algorithm>
#include <cmath>

GUI_ExpensesTab::GUI_ExpensesTab() : GUI_PieTab(GUI_FinanceEffectiveness::TYPE_EXPENSES, "Expenses")
{
}

SIM_Neuron* GUI_ExpensesTab::DebtInterest()
{
    return SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_EFFECTIVE_DEBT];
}

float GUI_ExpensesTab::GetCost(SIM_Neuron* neuron)
{
    // The debt neuron is recognised by identity ahead of the type checks, whatever its Type says.
    if (neuron && neuron == DebtInterest())
        return SIM_GetFinanceManager().InterestPayment;
    if (neuron && neuron->Type == NEURON_SITUATION)
        return static_cast<SIM_Situation*>(neuron)->GetCost();
    if (neuron && neuron->Type == NEURON_POLICY)
        return static_cast<SIM_Policy*>(neuron)->GetCost();
    GError("Wrong type in graph", "GUI_ExpensesTab", __LINE__);
    return 0;
}

bool SortExpenditure(SIM_Neuron* a, SIM_Neuron* b)
{
    return GUI_ExpensesTab::GetCost(a) > GUI_ExpensesTab::GetCost(b);
}

void GUI_ExpensesTab::BuildExpenditureList()
{
    ExpenditureList.clear();
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (policy->BActive)
            AddToList(policy);
    for (SIM_Situation* situation : SIM_GetSituationsManager().Situations)
        if (situation->BActive)
            AddToList(situation);
    if (SIM_Neuron* debt = DebtInterest())
        AddToList(debt);
    std::stable_sort(ExpenditureList.begin(), ExpenditureList.end(), SortExpenditure);
}

void GUI_ExpensesTab::Populate()
{
    // Keys point at segments the pie owns, so both sets go before either is refilled.
    PPieChart->Clear();
    ClearChartKeys();
    BuildExpenditureList();
    LargestShare = 0;
    const int capacity = KeyCapacity();
    const float total = SIM_GetFinanceManager().Expenditure;
    int added = 0;
    // Without spending there is nothing to share out: the rest of the circle is all there is.
    if (std::isfinite(total) && total > 0)
    {
        for (SIM_Neuron* item : ExpenditureList)
        {
            // One key is held back for the filler: a capacity of 10 takes at most nine items.
            // Skipped items do not count.
            if (added >= capacity - 1)
                break;
            const float cost = GetCost(item);
            const float share = cost / total;
            // With a total of 120 a cost of 30 becomes 0.25; an item without a positive share gets
            // neither slice nor key.
            if (!std::isfinite(share) || share <= 0)
                continue;
            const std::string name =
                item == DebtInterest() ? GTranslation::GetString("DEBT_INTEREST2") : item->GUIName;
            GUI_PieSegment* segment = PPieChart->AddSegment(nullptr, share, name.c_str(), name.c_str(), item);
            SetSliceTooltip(segment, name, cost, share);
            AddChartKey(segment, cost, share);
            ++added;
        }
    }
    // A GUI_ChartKey with an amount of -1 and a share of 0 has no value text and no bar.
    AddChartKey(PPieChart->AddFiller(GTranslation::GetString("GRAPH_OTHER").c_str()), -1, 0);
    PositionChartKeys();
    RescaleChartKeyPercentages();
}
