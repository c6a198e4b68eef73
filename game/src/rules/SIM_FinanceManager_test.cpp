#include "SIM_FinanceManager.h"

#include "CabinetTestSupport.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"

#include <gtest/gtest.h>

#include <cmath>

using testsupport::CabinetTest;
using testsupport::RecordingHooks;

namespace
{
// The fixture's tuning: debt limit half the economy; ratings AAA below 0.1, AA below 0.2 ...
// CC below 0.8; interest from 0.02 to 0.11. The mission: a debt of 100 and an economy of 400 to
// 1200.
class FinanceTest : public CabinetTest
{
  protected:
    void SetUp() override
    {
        CabinetTest::SetUp();
        Finance.Initialise();
        Finance.InterestRate = 0;
        Gdp = new SIM_SimValue(); // owned by the manager
        Gdp->Name = "GDP";
        Gdp->Value = 0.5f;
        SIM_GetSimValueManager().Values.push_back(Gdp);
    }

    static SIM_Neuron* Global(SIM_Simulation::GLOBAL_SLOT slot) { return SIM_GetSimulation().Globals[slot]; }

    int RatingAt(float effectiveDebt)
    {
        Global(SIM_Simulation::GLOBAL_EFFECTIVE_DEBT)->Value = effectiveDebt;
        Finance.ProcessCreditRating(true);
        return Finance.CreditRating;
    }

    // An active situation with a flat cost and income, owned by its manager.
    SIM_Situation* Situation(float cost, float income)
    {
        auto* situation = new SIM_Situation();
        situation->BActive = true;
        situation->Value = 1;
        situation->Finance.CostAtZero = situation->Finance.CostAtOne = cost;
        situation->Finance.IncomeAtZero = situation->Finance.IncomeAtOne = income;
        SIM_GetSituationsManager().Situations.push_back(situation);
        return situation;
    }

    // A policy whose money neurons give the cost and income their sign.
    SIM_Policy* Policy(bool active, float cost, float costSign, float income, float incomeSign)
    {
        auto* policy = new SIM_Policy();
        policy->BActive = active;
        policy->Value = 1;
        policy->Finance.CostAtZero = policy->Finance.CostAtOne = cost;
        policy->Finance.IncomeAtZero = policy->Finance.IncomeAtOne = income;
        policy->CostNeuron.Value = costSign;
        policy->IncomeNeuron.Value = incomeSign;
        SIM_GetPolicyManager().Policies.push_back(policy);
        return policy;
    }

    SIM_FinanceManager& Finance = SIM_GetFinanceManager();
    SIM_SimValue* Gdp = nullptr;
};
} // namespace

TEST_F(FinanceTest, TheCreditRatingFollowsTheEffectiveDebtStrictly)
{
    const struct
    {
        float X;
        int Rating;
    } cases[] = {
        {0, 0},     {0.0999f, 0}, {0.1f, 1}, // equal to a threshold does not earn its rating
        {0.25f, 2}, {0.3f, 3},    {0.45f, 4}, {0.79f, 7}, {0.8f, 8}, {0.95f, 8}, {1, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RatingAt(c.X), c.Rating) << c.X;
    EXPECT_EQ(Finance.GetCreditRatingName(), "Single C");
    Finance.CreditRating = 12; // from a damaged save
    EXPECT_EQ(Finance.GetCreditRatingName(), "Single C");
}

TEST_F(FinanceTest, AChangedRatingIsAnnouncedUnlessSilent)
{
    RecordingHooks hooks;
    SIM_GetEventManager().Initialise();
    RatingAt(0.05f);
    EXPECT_TRUE(hooks.Calls.empty());
    Global(SIM_Simulation::GLOBAL_EFFECTIVE_DEBT)->Value = 0.45f;
    Finance.ProcessCreditRating(false);
    Global(SIM_Simulation::GLOBAL_EFFECTIVE_DEBT)->Value = 0.45f;
    Finance.ProcessCreditRating(false); // unchanged: no event
    Global(SIM_Simulation::GLOBAL_EFFECTIVE_DEBT)->Value = 0.15f;
    Finance.ProcessCreditRating(false);
    EXPECT_EQ(hooks.Calls, (std::vector<std::string>{"Play2DSound(rating_down.ogg,1.000000)",
                                                     "Play2DSound(rating_up.ogg,1.000000)"}));
    EXPECT_EQ(SIM_GetIssueManager().Issues.size(), 2u);

    // Without its event the rating still changes, and the lack is reported.
    SIM_GetEventManager().Release();
    Global(SIM_Simulation::GLOBAL_EFFECTIVE_DEBT)->Value = 0.95f;
    Finance.ProcessCreditRating(false);
    EXPECT_EQ(Finance.CreditRating, SIM_FinanceManager::RATING_C);
    EXPECT_EQ(ErrorCount("The event [CreditRatingDowngraded] is missing"), 1u);
}

TEST_F(FinanceTest, TheInterestRateFollowsTheWorldsRatesAndTheRating)
{
    const float low = 0.02f;
    const float high = 0.11f;
    const struct
    {
        float World;
        int Rating;
        float Rate;
    } cases[] = {
        {0.5f, 8, low + (high - low) * (64.0f / 81.0f)},
        {0.5f, 0, low},
        {0.4f, 0, low + (high - low) * -0.1f}, // below the minimum: not clamped
        {0.7f, 3, low + (high - low) * (0.2f + 9.0f / 81.0f)},
    };
    for (const auto& c : cases)
    {
        Global(SIM_Simulation::GLOBAL_INTEREST_RATES)->Base = c.World;
        Finance.CreditRating = c.Rating;
        Finance.ApplyInterestRateCalculations();
        EXPECT_NEAR(Finance.InterestRate, c.Rate, 1e-6) << c.World << ", rating " << c.Rating;
    }
}

TEST_F(FinanceTest, TheDebtIsWeighedAgainstTheEconomy)
{
    Finance.InitialiseDebt(); // the mission's 100
    EXPECT_EQ(Finance.Debt, 100.0f);
    // An economy of 400 + 800 x 0.5 = 800: a ratio of 1/8, a quarter of the limit of 400.
    EXPECT_FLOAT_EQ(Finance.DebtRatio, 0.125f);
    EXPECT_FLOAT_EQ(Global(SIM_Simulation::GLOBAL_EFFECTIVE_DEBT)->Value, 0.25f);

    Finance.Debt = 2000; // beyond the limit: the effective debt stops at 1
    Finance.ProcessDebt();
    EXPECT_FLOAT_EQ(Global(SIM_Simulation::GLOBAL_EFFECTIVE_DEBT)->Value, 1.0f);
    EXPECT_FLOAT_EQ(Finance.DebtRatio, 2.5f);

    Finance.Debt = -50; // savings
    Finance.ProcessDebt();
    EXPECT_EQ(Finance.DebtRatio, 0.0f);
    EXPECT_EQ(Global(SIM_Simulation::GLOBAL_EFFECTIVE_DEBT)->Value, 0.0f);
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(FinanceTest, AnEconomyOfNothingCannotDivideTheDebt)
{
    Mission.MinGDP = 0;
    Mission.MaxGDP = 0;
    for (int turn = 0; turn < 3; ++turn)
    {
        Finance.Debt = 100;
        Finance.ProcessDebt();
        EXPECT_EQ(Finance.DebtRatio, 0.0f);
        EXPECT_EQ(Global(SIM_Simulation::GLOBAL_EFFECTIVE_DEBT)->Value, 0.0f);
    }
    EXPECT_EQ(ErrorCount("the economy in money (0) or its debt limit (0) is not above 0"), 1u);
    EXPECT_EQ(Finance.Scale(10), 0.0f); // no history yet: no chart scale
}

TEST_F(FinanceTest, IncomeAndSpendingCountOnlyWhatIsActiveAndPositive)
{
    Situation(30, 5);
    Situation(0, 0)->BActive = false;
    Policy(true, 20, 1, 50, 1);
    Policy(true, 20, -1, 10, 1); // a cost made negative counts nothing
    Policy(false, 100, 1, 100, 1);
    Finance.InterestRate = 0.08f;
    Finance.Debt = 100;
    Finance.CalculateIncomeAndExpenditure();
    EXPECT_FLOAT_EQ(Finance.InterestPayment, 2);
    EXPECT_FLOAT_EQ(Finance.Income, 65);
    EXPECT_FLOAT_EQ(Finance.Expenditure, 52);
    EXPECT_FLOAT_EQ(Finance.Balance, 13);

    Finance.Debt = 0; // no debt, no interest
    Finance.CalculateIncomeAndExpenditure();
    EXPECT_FLOAT_EQ(Finance.Expenditure, 50);
    Finance.Debt = -100; // savings earn nothing either
    Finance.CalculateIncomeAndExpenditure();
    EXPECT_EQ(Finance.InterestPayment, 0.0f);
    EXPECT_FLOAT_EQ(Finance.Expenditure, 50);
}

TEST_F(FinanceTest, ATurnMovesTheDebtByTheLastBalanceAndTheRatingEverySecondTurn)
{
    Situation(30, 0);
    Finance.Debt = 100;
    Finance.CalculateIncomeAndExpenditure(); // a deficit of 30
    Finance.RatingTurnCounter = 0;
    Gdp->Value = 0; // an economy of 400, a limit of 200
    const struct
    {
        float Debt;
        int Counter;
        int Rating;
    } turns[] = {
        {130, 1, 0}, // effective debt 0.65, but the rating waits
        {160, 0, 8}, // 0.8, not below CC's threshold: C
        {190, 1, 8},
    };
    for (const auto& t : turns)
    {
        Finance.NextTurn();
        EXPECT_FLOAT_EQ(Finance.Debt, t.Debt);
        EXPECT_EQ(Finance.RatingTurnCounter, t.Counter);
        EXPECT_EQ(Finance.CreditRating, t.Rating);
    }
    Finance.SpendMoney(-90);
    EXPECT_FLOAT_EQ(Finance.Debt, 100);
}

TEST_F(FinanceTest, TheHistoriesKeepTwentyTurnsNewestFirst)
{
    for (int turn = 1; turn <= 25; ++turn)
    {
        Finance.Income = static_cast<float>(turn);
        Finance.Expenditure = static_cast<float>(2 * turn);
        Finance.Debt = static_cast<float>(100 * turn);
        Finance.InterestRate = 0.01f * static_cast<float>(turn);
        Finance.UpdateHistory();
    }
    EXPECT_EQ(Finance.IncomeHistory[0], 25.0f);
    EXPECT_EQ(Finance.IncomeHistory[19], 6.0f);
    EXPECT_EQ(Finance.ExpenditureHistory[0], 50.0f);
    EXPECT_EQ(Finance.DebtHistory[19], 600.0f);
    EXPECT_FLOAT_EQ(Finance.InterestRateHistory[1], 0.24f);
    Finance.CalculateHistoryPeak();
    EXPECT_EQ(Finance.HistoryPeak, 2500.0f); // the debt above four quarters of spending
    EXPECT_FLOAT_EQ(Finance.Scale(1100), 0.4f);
    EXPECT_FALSE(Finance.HasMaintainedBalancedBudget());
}

TEST_F(FinanceTest, ANewGameProjectsItsHistoryBackwards)
{
    Finance.Income = 50;
    Finance.Expenditure = 60;
    Finance.InterestRate = 0.05f;
    Finance.Debt = 300;
    Finance.UpdateHistory();
    Finance.BackprojectData();
    for (int i = 1; i < SIM_FinanceManager::HISTORY_SIZE; ++i)
    {
        EXPECT_EQ(Finance.IncomeHistory[i], 50.0f);
        EXPECT_EQ(Finance.ExpenditureHistory[i], 60.0f);
        EXPECT_EQ(Finance.InterestRateHistory[i], 0.05f);
        // Each older quarter had one deficit less of debt.
        EXPECT_FLOAT_EQ(Finance.DebtHistory[i], 300.0f - 10.0f * static_cast<float>(i));
    }
    EXPECT_EQ(Finance.HistoryPeak, 300.0f);
    EXPECT_FALSE(Finance.HasMaintainedBalancedBudget());
    EXPECT_EQ(SIM_GetIssueManager().Issues.size(), 0u); // the rating was set silently

    Finance.Initialise();
    EXPECT_TRUE(Finance.HasMaintainedBalancedBudget());
    EXPECT_EQ(Finance.Debt, 0.0f);
    EXPECT_EQ(Finance.InterestRate, 0.05f); // kept
}
