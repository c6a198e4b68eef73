#include "SIM_PoliticalCapital.h"

#include "APP_Options.h"
#include "RulesTestSupport.h"
#include "SIM_Gameplay.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_PolicyGroup.h"
#include "SIM_SimulationConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

using testsupport::ModelTest;
using testsupport::RulesGameDir;

namespace
{
SIM_Mission& CapitalMission()
{
    static SIM_Mission mission;
    return mission;
}

// The fixture's configuration: 10 capital per point of loyalty, a ceiling of 2.5 turns' income.
class CapitalTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(RulesGameDir());
        ASSERT_EQ(SIM_GetSimConfig().Get("POLITICAL_CAPITAL_MAX_MULTIPLIER"), 2.5f);
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 1);
        APP_GetOptions().Set("OPTIONS_HONEYMOON", 0);
        CapitalMission().TermLength = 16;
        SIM_GetMissions().SetCurrent(&CapitalMission());
        SIM_GetGameplay().CurrentTurn = 0;
        Capital = SIM_PoliticalCapital();
    }
    void TearDown() override
    {
        SIM_GetGameplay().CurrentTurn = 0;
        ModelTest::TearDown();
        std::filesystem::current_path(Previous);
    }

    // The pool owns the minister; releasing the model deletes it.
    SIM_Minister* AddMinister(float loyalty, bool inOffice = true)
    {
        auto* minister = new SIM_Minister();
        minister->Loyalty = loyalty;
        minister->PCurrentJob = inOffice ? &Department : nullptr;
        return minister;
    }

    SIM_PolicyGroup Department;
    SIM_PoliticalCapital& Capital = SIM_GetPoliticalCapital();
    std::filesystem::path Previous;
};
} // namespace

TEST_F(CapitalTest, PointsGrowByTheIncomeUpToTheCeiling)
{
    struct Case
    {
        std::vector<float> Loyalties; // of ministers in office
        int PointsBefore;
        int Income;
        int Ceiling;
        int PointsAfter;
    };
    const Case cases[] = {
        {{0.5f}, 10, 5, 12, 12}, // 12.5 is cut toward zero
        {{0.5f}, 3, 5, 12, 8},
        {{0.5f, 0.25f}, 18, 7, 17, 17}, // 5 + 2.5 is cut once, after the sum
        {{0.5f, 0.25f}, 4, 7, 17, 11},
        {{0.0f, 0.0f}, 0, 2, 5, 2}, // every minister yields at least 1
        {{}, 40, 0, 0, 0},          // nobody in office: the savings are gone
    };
    for (const Case& c : cases)
    {
        SIM_GetMinisters().Release();
        AddMinister(0.9f, false); // out of office: yields nothing
        for (float loyalty : c.Loyalties)
            AddMinister(loyalty);
        Capital.CurrentPoints = c.PointsBefore;
        EXPECT_EQ(Capital.CalcNewPoints(), c.Income);
        EXPECT_EQ(Capital.NextTurn(), c.Ceiling);
        EXPECT_EQ(Capital.Maximum, c.Ceiling);
        EXPECT_EQ(Capital.CurrentPoints, c.PointsAfter) << c.PointsBefore << " + " << c.Income;
    }
}

TEST_F(CapitalTest, ANewGameStartsWithOneTurnsIncome)
{
    AddMinister(0.5f);
    Capital.Maximum = 33;
    Capital.Initialise();
    EXPECT_EQ(Capital.CurrentPoints, 5);
    EXPECT_EQ(Capital.Maximum, 33); // untouched until the first turn
}

TEST_F(CapitalTest, SpendingMoreThanThereIsLeavesADebtAndIsReported)
{
    Capital.CurrentPoints = 3;
    Capital.SpendPoints(2);
    EXPECT_EQ(Capital.CurrentPoints, 1);
    EXPECT_EQ(ErrorCount("CurrentPoints >= 0"), 0u);
    Capital.SpendPoints(3);
    EXPECT_EQ(Capital.CurrentPoints, -2);
    EXPECT_EQ(ErrorCount("CurrentPoints >= 0"), 1u);
}

TEST_F(CapitalTest, ACostIsAffordableUpToThePointsHeldAndAlwaysWithTheOptionOff)
{
    const struct
    {
        bool CapitalOn;
        int Held;
        int Cost;
        bool Affordable;
    } cases[] = {
        {true, 10, 10, true},   // exactly enough
        {true, 10, 11, false},  // one short
        {true, 0, 0, true},     // a free action with nothing held
        {true, -2, 0, false},   // in debt, even a free action waits
        {false, 0, 50000, true} // the option off: whatever is held, beyond the unlimited points too
    };
    for (const auto& c : cases)
    {
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", c.CapitalOn ? 1 : 0);
        Capital.CurrentPoints = c.Held;
        EXPECT_EQ(Capital.CanAfford(c.Cost), c.Affordable) << c.CapitalOn << " " << c.Held << " " << c.Cost;
    }
}

TEST_F(CapitalTest, WithCapitalSwitchedOffNothingCostsAnything)
{
    APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 0);
    AddMinister(0.5f);
    Capital.Initialise();
    EXPECT_EQ(Capital.CurrentPoints, SIM_PoliticalCapital::UNLIMITED_POINTS);
    Capital.SpendPoints(500);
    EXPECT_EQ(Capital.CurrentPoints, SIM_PoliticalCapital::UNLIMITED_POINTS);

    // A ceiling of 0 (nobody in office) or any small one never cuts the points.
    for (bool anyone : {true, false})
    {
        if (!anyone)
            SIM_GetMinisters().Release();
        EXPECT_EQ(Capital.NextTurn(), anyone ? 12 : 0);
        EXPECT_EQ(Capital.CurrentPoints, SIM_PoliticalCapital::UNLIMITED_POINTS);
    }
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(CapitalTest, TheHoneymoonBonusFadesOverTwoTerms)
{
    APP_GetOptions().Set("OPTIONS_HONEYMOON", 1);
    SIM_Minister* minister = AddMinister(0.5f);
    const std::pair<int, float> cases[] = {{0, 5.5f}, {64, 5.0f}, {128, 4.5f}, {400, 4.5f}};
    for (const auto& [turn, capital] : cases)
    {
        SIM_GetGameplay().CurrentTurn = turn;
        EXPECT_NEAR(minister->GetPoliticalCapital(), capital, 1e-5) << "turn " << turn;
    }
    // A mission without a term length keeps the opening bonus instead of dividing by zero.
    CapitalMission().TermLength = 0;
    EXPECT_NEAR(minister->GetPoliticalCapital(), 5.5f, 1e-5);
}
