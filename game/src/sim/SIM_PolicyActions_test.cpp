// The player's three policy decisions as the model carries them out: the capital each needs
// and spends, the change-log entry, the flip-flop test, and what a refused decision leaves.

#include "SIM_PolicyActions.h"

#include "APP_Options.h"
#include "GUI_PolicySliderManager.h"
#include "GovernmentTestSupport.h"
#include "SIM_Achievement.h"
#include "SIM_Achievements.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_Simulation.h"
#include "SIM_Statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using testsupport::GovernmentTest;

namespace
{
class PolicyActionsTest : public GovernmentTest
{
  protected:
    void SetUp() override
    {
        GovernmentTest::SetUp();
        GUI_GetPolicySliders().ClearSliderConfigs();
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 1);
        SIM_GetSimulation().Initialise();
        ASSERT_TRUE(SIM_GetSimulation().BInitialised);
        // Costs 12 to introduce, 6 to cancel, 4 to raise or lower; five notches.
        Rail = SIM_GetPolicyManager().GetPolicy("RailGrants");
        ASSERT_NE(Rail, nullptr);
    }

    void TearDown() override
    {
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 0);
        GovernmentTest::TearDown();
    }

    static int32_t& Points() { return SIM_GetPoliticalCapital().CurrentPoints; }
    static const std::vector<SIM_ChangeEvent>& Log() { return SIM_GetChangelog().Entries; }

    SIM_Policy* Rail = nullptr;
};
} // namespace

namespace
{
// The decision as a screen takes it: the model's question the button asks first, which answers
// as the action then does.
bool IntroduceAsked(SIM_Policy* policy)
{
    const bool possible = SIM_PolicyActions::CanIntroduce(policy);
    const bool done = SIM_PolicyActions::Introduce(policy);
    EXPECT_EQ(possible, done) << policy->Name;
    return done;
}

bool CancelAsked(SIM_Policy* policy)
{
    const bool possible = SIM_PolicyActions::CanCancel(policy);
    const bool done = SIM_PolicyActions::Cancel(policy);
    EXPECT_EQ(possible, done) << policy->Name;
    return done;
}
} // namespace

TEST_F(PolicyActionsTest, IntroducingAndCancellingPayTheirCostsOnceAndRefuseWhatCannotBeDone)
{
    const float flipFlops = SIM_GetStatistics().GetStatistic("FLIPFLOPS");
    // A policy of other missions only: refused whatever the capital, nothing charged or logged.
    Rail->RestrictedMissions = {"elsewhere"};
    Points() = 50;
    EXPECT_FALSE(IntroduceAsked(Rail));
    EXPECT_FALSE(Rail->BActive);
    EXPECT_EQ(Points(), 50);
    EXPECT_TRUE(Log().empty());
    Rail->RestrictedMissions.clear();

    Points() = 11;
    EXPECT_FALSE(IntroduceAsked(Rail));
    EXPECT_FALSE(Rail->BActive);
    EXPECT_EQ(Points(), 11);
    EXPECT_TRUE(Log().empty());

    Points() = 12;
    ASSERT_TRUE(IntroduceAsked(Rail));
    EXPECT_TRUE(Rail->BActive);
    EXPECT_EQ(Points(), 0);
    EXPECT_FLOAT_EQ(Rail->GetSlider(), 0.5f);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log().back().Type, SIM_ChangeEvent::CHANGE_POLICY_INTRODUCED);
    EXPECT_EQ(Log().back().Name, "RailGrants");

    // In force already: the model's refusal, nothing charged or logged.
    Points() = 50;
    EXPECT_FALSE(IntroduceAsked(Rail));
    EXPECT_EQ(Points(), 50);
    EXPECT_EQ(Log().size(), 1u);
    EXPECT_EQ(ErrorCount("Policy already implemented"), 1u);

    // The chosen setting is reached at once, its money the newest quarter's.
    Rail->SetSlider(1);
    SIM_PolicyActions::TakeInitialSetting(Rail);
    EXPECT_FLOAT_EQ(Rail->Value, 1.0f);
    EXPECT_FLOAT_EQ(Rail->CostHistory[0], Rail->GetCost());
    EXPECT_EQ(Points(), 50);

    Points() = 5;
    EXPECT_FALSE(CancelAsked(Rail));
    EXPECT_TRUE(Rail->BActive);
    Points() = 6;
    ASSERT_TRUE(CancelAsked(Rail));
    EXPECT_FALSE(Rail->BActive);
    EXPECT_EQ(Points(), 0) << "the cancel cost is spent once";
    EXPECT_EQ(Log().back().Type, SIM_ChangeEvent::CHANGE_POLICY_CANCELLED);
    // Introduced and cancelled in one turn: a flip-flop.
    EXPECT_EQ(SIM_GetStatistics().GetStatistic("FLIPFLOPS"), flipFlops + 1);
    Points() = 6;
    EXPECT_FALSE(CancelAsked(Rail)) << "not in force";
    SIM_Policy* pension = SIM_GetPolicyManager().GetPolicy("PensionTopUp");
    EXPECT_FALSE(CancelAsked(pension)) << "uncancellable";
    EXPECT_TRUE(pension->BActive);
    EXPECT_EQ(Points(), 6);

    // Without the capital option nothing is checked or spent.
    APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 0);
    Points() = 0;
    ASSERT_TRUE(IntroduceAsked(Rail));
    ASSERT_TRUE(CancelAsked(Rail));
    EXPECT_EQ(Points(), 0);
}

TEST_F(PolicyActionsTest, AChangeIsChargedByItsMoveAndRecordedAgainstTheLastTurnsSetting)
{
    using Kind = SIM_ChangeEvent::CHANGETYPE;
    struct Case
    {
        const char* What;
        bool Capital;
        float From, To, Recorded;
        int Points;
        bool Done;
        float SliderAfter;
        int Spent;
        std::optional<Kind> Logged;
    };
    const Case cases[] = {
        {"a raise", true, 0.5f, 0.75f, 0.5f, 4, true, 0.75f, 4, SIM_ChangeEvent::CHANGE_POLICY_RAISED},
        {"a raise without the capital", true, 0.5f, 0.75f, 0.5f, 3, false, 0.5f, 0, std::nullopt},
        {"a lower", true, 0.5f, 0.25f, 0.5f, 4, true, 0.25f, 4, SIM_ChangeEvent::CHANGE_POLICY_LOWERED},
        {"the knob put back", true, 0.5f, 0.5f, 0.5f, 0, true, 0.5f, 0, std::nullopt},
        {"a lower back to last turn's setting", true, 0.75f, 0.5f, 0.5f, 4, true, 0.5f, 4, std::nullopt},
        {"a raise still below last turn's", true, 0.25f, 0.75f, 1.0f, 4, true, 0.75f, 4,
         SIM_ChangeEvent::CHANGE_POLICY_LOWERED},
        {"a raise without the option", false, 0.5f, 1.0f, 0.5f, 0, true, 1.0f, 0,
         SIM_ChangeEvent::CHANGE_POLICY_RAISED},
    };
    Points() = 100;
    ASSERT_TRUE(SIM_PolicyActions::Introduce(Rail));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", c.Capital ? 1 : 0);
        Rail->PPlayerInputNeuron->History[0] = c.Recorded;
        Rail->SetSlider(c.To);
        Points() = c.Points;
        const size_t logged = Log().size();
        EXPECT_EQ(SIM_PolicyActions::ChangeSetting(Rail, c.From, c.To), c.Done);
        EXPECT_FLOAT_EQ(Rail->GetSlider(), c.SliderAfter);
        EXPECT_EQ(Points(), c.Points - c.Spent);
        ASSERT_EQ(Log().size(), logged + (c.Logged ? 1 : 0));
        if (c.Logged)
        {
            EXPECT_EQ(Log().back().Type, *c.Logged);
        }
    }
    // A raise after a lower in the same turn is a flip-flop; a setting equal to the record is
    // tested for none.
    const float before = SIM_GetStatistics().GetStatistic("FLIPFLOPS");
    Rail->PPlayerInputNeuron->History[0] = 0.5f;
    Rail->SetSlider(0.5f);
    ASSERT_TRUE(SIM_PolicyActions::ChangeSetting(Rail, 1.0f, 0.5f));
    EXPECT_EQ(SIM_GetStatistics().GetStatistic("FLIPFLOPS"), before);
    Rail->SetSlider(0.75f);
    ASSERT_TRUE(SIM_PolicyActions::ChangeSetting(Rail, 0.5f, 0.75f));
    EXPECT_EQ(SIM_GetStatistics().GetStatistic("FLIPFLOPS"), before + 1);
}

TEST_F(PolicyActionsTest, TheFlipFlopAwardComesWithTheCommittedDecisionThatPassesTwelve)
{
    // Played without any window: the award belongs to the decision, not to a screen.
    auto* award =
        new SIM_Achievement("#,flipflops,Turncoat,ach_whisker.dds,Change your mind.,\"_year,<,-1,0\"");
    SIM_GetAchievements().All.push_back(award);
    APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 0);
    SIM_Statistics& stats = SIM_GetStatistics();
    stats.ChangeStatistic("FLIPFLOPS", 11 - stats.GetStatistic("FLIPFLOPS"));

    ASSERT_TRUE(SIM_PolicyActions::Introduce(Rail));
    ASSERT_TRUE(SIM_PolicyActions::Cancel(Rail)); // the twelfth flip-flop
    EXPECT_EQ(stats.GetStatistic("FLIPFLOPS"), 12);
    EXPECT_FALSE(award->Unlocked);
    ASSERT_TRUE(SIM_PolicyActions::Introduce(Rail)); // the thirteenth
    EXPECT_EQ(stats.GetStatistic("FLIPFLOPS"), 13);
    EXPECT_TRUE(award->Unlocked);

    std::vector<SIM_Achievement*>& all = SIM_GetAchievements().All;
    all.erase(std::find(all.begin(), all.end(), award));
    delete award;
}
