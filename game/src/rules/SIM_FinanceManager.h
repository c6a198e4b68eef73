#pragma once
// Income, expenditure, debt, interest and the credit rating.
// Only the steps the simulation passes call and spending by script are here so far.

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
    // The debt grows by the amount (a negative amount lowers it).
    void SpendMoney(float amount);

    float Debt = 0; // negative means savings
};

SIM_FinanceManager& SIM_GetFinanceManager();
