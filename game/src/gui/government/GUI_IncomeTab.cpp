/*
 * Turns the quarter's income into a pie with keys. Populate empties the chart, has BuildIncomeList
 * gather and sort the sources, then adds a slice and a key for each until the keys run out, and
 * closes with a filler. IncomeList is rebuilt on each pass.
 */
#include "GUI_IncomeTab.h"

#include "GDebugEngine.h"
#include "GTranslation.h"
#include "GUI_PieChart.h"
#include "SIM_FinanceManager.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"

#include <algorithm>
#include <cmath>

GUI_IncomeTab::GUI_IncomeTab() : GUI_PieTab(GUI_FinanceEffectiveness::TYPE_INCOME, "Income")
{
}

float GUI_IncomeTab::GetIncome(SIM_Neuron* neuron)
{
    // The Type tag decides the cast, so it must match the object's real class. A null neuron falls
    // through to the error and brings 0.
    if (neuron && neuron->Type == NEURON_SITUATION)
        return static_cast<SIM_Situation*>(neuron)->GetIncome();
    if (neuron && neuron->Type == NEURON_POLICY)
        return static_cast<SIM_Policy*>(neuron)->GetIncome();
    GError("Wrong type in graph", "GUI_IncomeTab", __LINE__);
    return 0;
}

bool SortIncome(const GUI_IncomeTab::GUI_IncomeListItem& a, const GUI_IncomeTab::GUI_IncomeListItem& b)
{
    // Strictly greater, as the sort requires: equal values must compare false both ways.
    return a.Value > b.Value;
}

void GUI_IncomeTab::BuildIncomeList()
{
    IncomeList.clear();
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
    {
        const float income = policy->BActive ? GetIncome(policy) : 0.0f;
        if (income > 0)
            AddToList(policy, income, policy->GUIName);
    }
    for (SIM_Situation* situation : SIM_GetSituationsManager().Situations)
    {
        const float income = situation->BActive ? GetIncome(situation) : 0.0f;
        if (income > 0)
            AddToList(situation, income, situation->GUIName);
    }
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    // Spending 100 against an income of 80 adds 20 of borrowing, with no neuron behind it; a
    // surplus adds nothing.
    const float deficit = finance.Expenditure - finance.Income;
    if (deficit > 0)
        AddToList(nullptr, deficit, GTranslation::GetString("GOVERNMENT_BORROWING"));
    std::stable_sort(IncomeList.begin(), IncomeList.end(), SortIncome);
}

void GUI_IncomeTab::Populate()
{
    PPieChart->Clear();
    ClearChartKeys();
    BuildIncomeList();
    LargestShare = 0;
    const int capacity = KeyCapacity();
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    // A deficit's borrowing fits in the circle: the total is the larger of the two.
    const float total = std::max(finance.Income, finance.Expenditure);
    int added = 0;
    // A total of zero or one that is not finite would spoil the division below, so no slices are
    // added then.
    if (capacity >= 2 && std::isfinite(total) && total > 0)
    {
        for (const GUI_IncomeListItem& item : IncomeList)
        {
            // One key place stays free: a capacity of 5 allows at most 4 slices. Skipped items use
            // up no place.
            if (added >= capacity - 1)
                break;
            const float share = item.Value / total;
            if (!std::isfinite(share) || share <= 0)
                continue;
            GUI_PieSegment* segment =
                PPieChart->AddSegment(nullptr, share, item.Name.c_str(), item.Name.c_str(), item.PNeuron);
            SetSliceTooltip(segment, item.Name, item.Value, share);
            AddChartKey(segment, item.Value, share);
            ++added;
        }
    }
    PPieChart->AddFiller(GTranslation::GetString("OTHER").c_str());
    PositionChartKeys();
    RescaleChartKeyPercentages();
}
