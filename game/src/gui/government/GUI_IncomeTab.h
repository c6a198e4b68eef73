#pragma once
// The budget's income tab: this quarter's income as a pie of the policies and situations in
// force that bring money in and, in deficit, the borrowing that covers it, largest first, with
// their keys and the revenue effectiveness line.

#include "GUI_PieTab.h"

#include <string>
#include <vector>

class SIM_Neuron;

class GUI_IncomeTab : public GUI_PieTab
{
  public:
    struct GUI_IncomeListItem
    {
        SIM_Neuron* PNeuron = nullptr; // null for the borrowing
        std::string Name;
        float Value = 0; // this quarter's income
    };

    GUI_IncomeTab();

    void Populate() override;
    // The policies in force that bring money in, then the situations, then the borrowing of a
    // deficit, sorted by income, the largest first (equal incomes keep that order).
    void BuildIncomeList();
    void AddToList(SIM_Neuron* neuron, float value, const std::string& name)
    {
        IncomeList.push_back({neuron, name, value});
    }
    // This quarter's income of a policy or a situation; another kind of item is reported and
    // brings 0.
    static float GetIncome(SIM_Neuron* neuron);

    std::vector<GUI_IncomeListItem> IncomeList;
};

// The larger income first.
bool SortIncome(const GUI_IncomeTab::GUI_IncomeListItem& a, const GUI_IncomeTab::GUI_IncomeListItem& b);
