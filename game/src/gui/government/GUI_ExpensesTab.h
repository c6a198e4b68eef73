#pragma once
// The budget's spending tab: this quarter's spending as a pie of the policies and situations
// in force and the interest on the debt, largest first, with their keys and the spending
// effectiveness line.

#include "GUI_PieTab.h"

#include <vector>

class SIM_Neuron;

class GUI_ExpensesTab : public GUI_PieTab
{
  public:
    GUI_ExpensesTab();

    void Populate() override;
    // The policies in force, then the situations in force, then the interest on the debt,
    // sorted by cost, the largest first (equal costs keep that order).
    void BuildExpenditureList();
    void AddToList(SIM_Neuron* neuron) { ExpenditureList.push_back(neuron); }
    // This quarter's cost of a policy, a situation or the interest on the debt; another kind
    // of item is reported and costs 0.
    static float GetCost(SIM_Neuron* neuron);
    // The neuron that stands for the interest on the debt.
    static SIM_Neuron* DebtInterest();

    std::vector<SIM_Neuron*> ExpenditureList;
};

// The larger cost first.
bool SortExpenditure(SIM_Neuron* a, SIM_Neuron* b);
