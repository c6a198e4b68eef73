#pragma once
// Income, expenditure, debt, interest and the credit rating.
// Only the steps the simulation passes call are here so far.

class SIM_FinanceManager
{
  public:
    void Initialise();
    void InitialiseDebt();
    void ProcessCreditRating(bool silent);
    void ApplyInterestRateCalculations();
    void CalculateIncomeAndExpenditure();
    void UpdateHistory();
    void NextTurn();
    void BackprojectData();
};

SIM_FinanceManager& SIM_GetFinanceManager();
