/*
 * Keeps the country's money: debt, income and expenditure, the credit rating and the interest
 * rate, which feed each other from turn to turn. The debt is weighed against the size of the
 * economy and written to the effective debt neuron; the rating is read from that neuron, the
 * interest rate follows from the rating, and interest adds to the expenditure. The balance of
 * income and expenditure then changes the debt at the next turn. Results pass through a check that
 * turns a non-finite number into 0, so one bad input does not spread through this cycle.
 */
#include "SIM_FinanceManager.h"

#include "GDebugEngine.h"
#include "GTranslation.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"

#include <algorithm>
#include <cmath>

namespace
{
const char* const RATING_KEYS[SIM_FinanceManager::NUM_RATINGS] = {
    "CR_AAA", "CR_AA", "CR_A", "CR_BBB", "CR_BB", "CR_B", "CR_CCC", "CR_CC", "CR_C",
};

const char* const THRESHOLD_KEYS[SIM_FinanceManager::NUM_RATINGS] = {
    "CREDIT_RATING_AAA", "CREDIT_RATING_AA",  "CREDIT_RATING_A",  "CREDIT_RATING_BBB", "CREDIT_RATING_BB",
    "CREDIT_RATING_B",   "CREDIT_RATING_CCC", "CREDIT_RATING_CC", "CREDIT_RATING_C",
};

// May be null, so callers test the result before using it.
SIM_Neuron* Global(SIM_Simulation::GLOBAL_SLOT slot)
{
    return SIM_GetSimulation().Globals[slot];
}

// Runs from the oldest entry down, so each value is copied before it is overwritten. The oldest
// one drops out.
void ShiftIn(float (&history)[SIM_FinanceManager::HISTORY_SIZE], float newest)
{
    for (int i = SIM_FinanceManager::HISTORY_SIZE - 1; i > 0; --i)
        history[i] = history[i - 1];
    history[0] = newest;
}
} // namespace

void SIM_FinanceManager::ReadThresholds()
{
    // The configuration is read once; later changes to it do not reach the thresholds.
    if (BThresholdsRead)
        return;
    BThresholdsRead = true;
    for (int rating = 0; rating < NUM_RATINGS; ++rating)
        RatingThresholds[rating] = SIM_GetSimConfig().Get(THRESHOLD_KEYS[rating]);
}

float SIM_FinanceManager::Checked(float value, const char* what)
{
    if (std::isfinite(value))
        return value;
    // One flag serves all finance figures, so only the first non-finite one is reported, while
    // every one is replaced.
    if (!BReportedNonFinite)
    {
        BReportedNonFinite = true;
        GetDebug().Error("Finance: %s is not a finite number; 0 is used", what);
    }
    return 0;
}

void SIM_FinanceManager::Initialise()
{
    Balance = 0;
    Expenditure = 0;
    Income = 0;
    InterestPayment = 0;
    Debt = 0;
    DebtRatio = 0;
    std::fill(std::begin(IncomeHistory), std::end(IncomeHistory), 0.0f);
    std::fill(std::begin(ExpenditureHistory), std::end(ExpenditureHistory), 0.0f);
    std::fill(std::begin(DebtHistory), std::end(DebtHistory), 0.0f);
    std::fill(std::begin(InterestRateHistory), std::end(InterestRateHistory), 0.0f);
    CreditRating = RATING_AAA;
    RatingTurnCounter = 0;
}

// Needs the current mission to be chosen already; without one the debt starts at 0.
void SIM_FinanceManager::InitialiseDebt()
{
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    Debt = Checked(mission ? mission->StartingDebt : 0, "the starting debt");
    ProcessDebt();
}

// Turns the debt into two figures. With a GDP range of 100 to 300 and a GDP value of 0.5, the
// economy is 200 in money; a maximum of 2 makes the limit 400. A debt of 100 then gives a ratio of
// 0.5 and an effective debt of 0.25.
void SIM_FinanceManager::ProcessDebt()
{
    float effective = 0;
    // A negative debt is money in hand: the ratio and the effective debt are both 0.
    if (Debt < 0)
        DebtRatio = 0;
    else
    {
        const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
        const float minimum = mission ? mission->MinGDP : 0;
        const float maximum = mission ? mission->MaxGDP : 0;
        float gdp = 0;
        if (SIM_SimValue* value = SIM_GetSimValueManager().GetSimValue("GDP"))
            gdp = value->Value;
        const float money = minimum + (maximum - minimum) * gdp;
        const float limit = money * SIM_GetSimConfig().Get("DEBT_TO_GDP_MAX");
        // A mission without an economy, or without a debt limit, cannot weigh its debt: the
        // debt then counts for nothing rather than dividing by zero.
        if (money > 0 && std::isfinite(money))
            DebtRatio = Checked(Debt / money, "the debt ratio");
        else
            DebtRatio = 0;
        if (limit > 0 && std::isfinite(limit))
            effective = std::clamp(Debt / limit, 0.0f, 1.0f);
        if (Debt > 0 && (!(money > 0) || !(limit > 0)) && !BReportedNoEconomy)
        {
            BReportedNoEconomy = true;
            GetDebug().Error(
                "Finance: the economy in money (%g) or its debt limit (%g) is not above 0; the debt "
                "is not weighed against it",
                static_cast<double>(money), static_cast<double>(limit));
        }
    }
    // The value is recalculated before the outputs are updated, so that they pass on the new debt.
    // ProcessCreditRating reads the same value and so must run after this.
    if (SIM_Neuron* neuron = Global(SIM_Simulation::GLOBAL_EFFECTIVE_DEBT))
    {
        neuron->Base = effective;
        neuron->CalculateValue();
        neuron->UpdateOutputs();
    }
}

void SIM_FinanceManager::ProcessCreditRating(bool silent)
{
    ReadThresholds();
    const SIM_Neuron* neuron = Global(SIM_Simulation::GLOBAL_EFFECTIVE_DEBT);
    const float x = neuron ? neuron->Value : 0;
    const int32_t old = CreditRating;
    // The fallback when the debt is below none of the thresholds tested.
    CreditRating = RATING_C;
    // From CC down to AAA: the last threshold the debt is below wins.
    for (int rating = RATING_CC; rating >= RATING_AAA; --rating)
    {
        if (x < RatingThresholds[rating])
            CreditRating = rating;
    }
    if (CreditRating == old || silent)
        return;
    // Ratings are numbered from best to worst, so a higher number is a downgrade. However many
    // steps the rating moves, one event fires.
    FireRatingEvent(CreditRating > old ? "CreditRatingDowngraded" : "CreditRatingUpgraded");
}

void SIM_FinanceManager::FireRatingEvent(const char* name)
{
    // The new rating is already set at this point and stays, whether or not the event is found.
    if (SIM_Event* event = SIM_GetEventManager().GetEvent(name))
        event->Trigger();
    else
        GetDebug().Error(
            "The event [%s] is missing from the events data; the rating changes without its notice", name);
}

void SIM_FinanceManager::ApplyInterestRateCalculations()
{
    float g = 0;
    if (SIM_Neuron* neuron = Global(SIM_Simulation::GLOBAL_INTEREST_RATES))
        g = neuron->CalculateValue();
    const float r = static_cast<float>(std::clamp(CreditRating, 0, static_cast<int32_t>(RATING_C)));
    // Squaring keeps the surcharge small for good ratings: rating 3 gives 0.11, rating 6 gives
    // 0.44.
    const float rating = std::min(1.0f, (r / 9) * (r / 9));
    InterestRate = Checked(InterestRateFor(g, rating), "the interest rate");
}

// With a minimum of 2 and a maximum of 12, a global value of 0.75 and a rating part of 0.25 give 2
// + 10 * 0.5 = 7. The result is not held between the two: global 0 with rating 0 gives -3.
float SIM_FinanceManager::InterestRateFor(float global, float rating)
{
    const float low = SIM_GetSimConfig().Get("INTEREST_RATE_MIN");
    const float high = SIM_GetSimConfig().Get("INTEREST_RATE_MAX");
    return low + (high - low) * (global - 0.5f + rating);
}

void SIM_FinanceManager::InterestRateRange(float& lowest, float& highest) const
{
    float globalMin = -1, globalMax = 1;
    if (const SIM_Neuron* neuron = Global(SIM_Simulation::GLOBAL_INTEREST_RATES))
    {
        globalMin = neuron->Min;
        globalMax = neuron->Max;
    }
    // The rate moves one way with both inputs, or the other way when the configuration's
    // highest rate is below its lowest: its extremes are at the inputs' extremes.
    const float corners[] = {InterestRateFor(globalMin, 0), InterestRateFor(globalMin, 1),
                             InterestRateFor(globalMax, 0), InterestRateFor(globalMax, 1), 0};
    lowest = *std::min_element(std::begin(corners), std::end(corners));
    highest = *std::max_element(std::begin(corners), std::end(corners));
}

// Works from the debt and interest rate as they stand and leaves the debt alone; NextTurn applies
// the resulting balance. Only active policies and situations count, and only their positive
// amounts.
void SIM_FinanceManager::CalculateIncomeAndExpenditure()
{
    GetDebug().DebugOut("\n\n**CALCULATING SIM FINANCE");
    float expenditure = 0;
    float income = 0;
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
    {
        if (!policy->BActive)
            continue;
        const float in = policy->GetIncome();
        const float out = policy->GetCost();
        if (in > 0)
            income += in;
        if (out > 0)
            expenditure += out;
    }
    for (SIM_Situation* situation : SIM_GetSituationsManager().Situations)
    {
        if (!situation->BActive)
            continue;
        const float in = situation->GetIncome();
        const float out = situation->GetCost();
        if (in > 0)
            income += in;
        if (out > 0)
            expenditure += out;
    }
    // A quarter of the rate is charged per call: a rate of 0.08 on a debt of 1000 costs 20. A
    // negative rate or debt costs nothing.
    InterestPayment = Checked(std::max(0.0f, InterestRate * Debt * 0.25f), "the interest payment");
    if (Debt > 0)
        expenditure += InterestPayment;
    Income = Checked(income, "the income");
    Expenditure = Checked(expenditure, "the expenditure");
    Balance = Checked(Income - Expenditure, "the balance");
}

void SIM_FinanceManager::UpdateHistory()
{
    ShiftIn(IncomeHistory, Income);
    ShiftIn(ExpenditureHistory, Expenditure);
    ShiftIn(DebtHistory, Debt);
    ShiftIn(InterestRateHistory, InterestRate);
}

// The order matters: the debt takes in the last balance, the rating reads the effective debt that
// follows from it, and the interest rate uses the rating.
void SIM_FinanceManager::NextTurn()
{
    // A surplus lowers the debt and a deficit raises it: 100 with a balance of -20 becomes 120.
    Debt = Checked(Debt - Balance, "the debt");
    ProcessDebt();
    // The counter alternates between 0 and 1, so the rating is reviewed on every second call.
    if (RatingTurnCounter == 0)
        RatingTurnCounter = 1;
    else
    {
        ProcessCreditRating(false);
        RatingTurnCounter = 0;
    }
    ApplyInterestRateCalculations();
    CalculateHistoryPeak();
}

// Invents a past for the history by assuming that today's income, expenditure and rate held
// throughout. The rating is set silently, so no rating event fires for it.
void SIM_FinanceManager::BackprojectData()
{
    for (int i = 1; i < HISTORY_SIZE; ++i)
    {
        IncomeHistory[i] = Income;
        ExpenditureHistory[i] = Expenditure;
        InterestRateHistory[i] = InterestRate;
    }
    DebtHistory[0] = Debt;
    // Walks back in time by undoing each balance: debt 100 with income 30 and expenditure 40 was
    // 90 one entry earlier and 80 before that.
    for (int i = 1; i < HISTORY_SIZE; ++i)
        DebtHistory[i] =
            Checked(DebtHistory[i - 1] + IncomeHistory[i] - ExpenditureHistory[i], "the debt history");
    CalculateHistoryPeak();
    ProcessDebt();
    ProcessCreditRating(true);
}

void SIM_FinanceManager::CalculateHistoryPeak()
{
    float peak = 0;
    // Income and expenditure count four times, the debt once: income 30 and debt 100 give a peak
    // of 120. Starting from 0 keeps the peak from going negative.
    for (int i = 0; i < HISTORY_SIZE; ++i)
        peak = std::max({peak, IncomeHistory[i] * 4, ExpenditureHistory[i] * 4, DebtHistory[i]});
    HistoryPeak = Checked(peak, "the history peak");
}

void SIM_FinanceManager::SpendMoney(float amount)
{
    // Goes straight to the debt without touching the balance; the debt ratio follows at the next
    // ProcessDebt.
    Debt = Checked(Debt + amount, "the debt");
}

float SIM_FinanceManager::Scale(float x) const
{
    // The extra tenth leaves room above the highest value: with a peak of 100, 55 becomes 0.5 and
    // 100 about 0.91.
    const float height = HistoryPeak * 1.1f;
    if (!(height > 0))
        return 0;
    return x / height;
}

std::string SIM_FinanceManager::GetCreditRatingName() const
{
    // A rating restored from a save may lie outside the scale.
    const int32_t rating = std::clamp(CreditRating, 0, static_cast<int32_t>(RATING_C));
    return GTranslation::GetString(RATING_KEYS[rating]);
}

// Looks at the whole history, where equal amounts pass, so entries still at 0 count as balanced.
bool SIM_FinanceManager::HasMaintainedBalancedBudget() const
{
    for (int i = 0; i < HISTORY_SIZE; ++i)
    {
        if (ExpenditureHistory[i] > IncomeHistory[i])
            return false;
    }
    return true;
}

SIM_FinanceManager& SIM_GetFinanceManager()
{
    static SIM_FinanceManager instance;
    return instance;
}
