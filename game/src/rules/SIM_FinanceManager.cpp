#include "SIM_FinanceManager.h"

void SIM_FinanceManager::Initialise() {}

void SIM_FinanceManager::InitialiseDebt() {}

void SIM_FinanceManager::ProcessCreditRating(bool) {}

void SIM_FinanceManager::ApplyInterestRateCalculations() {}

void SIM_FinanceManager::CalculateIncomeAndExpenditure() {}

void SIM_FinanceManager::UpdateHistory() {}

void SIM_FinanceManager::NextTurn() {}

void SIM_FinanceManager::BackprojectData() {}

void SIM_FinanceManager::SpendMoney(float amount)
{
    Debt += amount;
}

SIM_FinanceManager& SIM_GetFinanceManager()
{
    static SIM_FinanceManager instance;
    return instance;
}
