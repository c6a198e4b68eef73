#pragma once
// The government's budget: what the active policies and situations bring in and cost each turn
// (one quarter), the interest on the national debt, the debt and its size against the economy,
// the credit rating that follows from it and the interest rate that follows from the rating,
// with twenty turns of history for the finance screens. Feeds the model through the hidden
// global neuron "_effectivedebt_".

#include <cstdint>
#include <string>

class SIM_FinanceManager
{
  public:
    static constexpr int HISTORY_SIZE = 20;
    // Amounts are millions of the mission's currency. The model sets no ceiling on a debt, but a
    // game is lost long before a thousand million millions: thousands of years of the largest
    // economy of the missions (270,000 millions a year). No quarter's income or spending, debt
    // or party's funds is taken to reach it; a saved one beyond it is refused.
    static constexpr float MONEY_LIMIT = 1e9f;

    enum CREDIT_RATING : int32_t
    {
        RATING_AAA = 0,
        RATING_AA = 1,
        RATING_A = 2,
        RATING_BBB = 3,
        RATING_BB = 4,
        RATING_B = 5,
        RATING_CCC = 6,
        RATING_CC = 7,
        RATING_C = 8,
        NUM_RATINGS = 9,
    };

    virtual ~SIM_FinanceManager() = default;

    // Zeroes the budget, the debt, the histories and the rating; the interest rate and the
    // history peak stay.
    void Initialise();
    // The mission's starting debt, then its ratio to the economy.
    void InitialiseDebt();
    // The debt ratio and "_effectivedebt_".
    void ProcessDebt();
    // The rating from "_effectivedebt_"; unless silent, a change fires its event.
    void ProcessCreditRating(bool silent);
    void ApplyInterestRateCalculations();
    // Where the interest rate can lie: the global interest rates anywhere in their neuron's
    // range and the rating's share anywhere in 0..1; 0 too, the rate of a history not yet
    // filled.
    void InterestRateRange(float& lowest, float& highest) const;
    void CalculateIncomeAndExpenditure();
    void UpdateHistory();
    void NextTurn();
    // Fills the histories at the start of a game.
    void BackprojectData();
    void CalculateHistoryPeak();
    // The debt grows by the amount (a negative amount lowers it).
    void SpendMoney(float amount);
    // The amount as a share of the finance chart's height; 0 while the chart has no scale.
    float Scale(float x) const;
    std::string GetCreditRatingName() const;
    // Expenditure never above income over the whole history.
    bool HasMaintainedBalancedBudget() const;

    float Balance = 0;     // income - expenditure of the last calculation
    float Expenditure = 0; // interest included when in debt
    float Income = 0;
    float InterestRate = 0;                       // annual
    float InterestPayment = 0;                    // this quarter's
    float Debt = 0;                               // negative means savings
    float DebtRatio = 0;                          // debt / GDP in money; 0 with savings
    float IncomeHistory[HISTORY_SIZE] = {};       // newest first
    float ExpenditureHistory[HISTORY_SIZE] = {};  // newest first
    float DebtHistory[HISTORY_SIZE] = {};         // newest first
    float InterestRateHistory[HISTORY_SIZE] = {}; // newest first
    float HistoryPeak = 0;
    int32_t CreditRating = RATING_AAA;
    // "CREDIT_RATING_AAA" .. "CREDIT_RATING_C", read on first use: the manager may be made
    // before the data folder is known.
    float RatingThresholds[NUM_RATINGS] = {};
    int32_t RatingTurnCounter = 0; // the rating moves every second turn

  private:
    void ReadThresholds();
    // The rate the global interest rates' value and the rating's share (0..1) give.
    static float InterestRateFor(float global, float rating);
    // The value itself, or 0 (logged once per kind) when it is not a finite number.
    float Checked(float value, const char* what);
    void FireRatingEvent(const char* name);

    bool BThresholdsRead = false;
    bool BReportedNoEconomy = false;
    bool BReportedNonFinite = false;
};

SIM_FinanceManager& SIM_GetFinanceManager();
