/*
 * Checks what Load reads, how GetGUIAmount writes money and what ApplyPolicies does to the
 * policies. The loading and money tests need only the mission fixture; the policy test needs a
 * government read beforehand, since ApplyPolicies looks policies up in the shared manager.
 * Reported errors are checked along with the values, through ErrorCount and ErrorLog.
 */
#include "SIM_Mission.h"

#include "GovernmentTestSupport.h"
#include "MissionTestSupport.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_SituationManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using testsupport::GovernmentTest;
using testsupport::MissionTest;

// One object loads a full file and then a sparse one, so a value left over from the first load
// would show in the second half.
TEST_F(MissionTest, EveryKeyOfTheMissionFileIsRead)
{
    SIM_Mission mission;
    ASSERT_TRUE(mission.Load("data/missions/lakeland/lakeland.txt"));
    EXPECT_EQ(mission.File, "data/missions/lakeland/lakeland.txt");
    EXPECT_EQ(mission.Name, "lakeland");
    EXPECT_EQ(mission.GUIName, "The Lake Republic");
    EXPECT_EQ(mission.Description, "A wet little republic of ferries, cheese and long winters.");
    EXPECT_EQ(mission.DetailsImage, "lakeland_details.png");
    EXPECT_EQ(mission.Flag, "lakeland_flag.png");
    EXPECT_EQ(mission.JobTitle, "First Warden");
    EXPECT_EQ(mission.Currency, "L");
    EXPECT_EQ(mission.Population, 4200000.0f);
    EXPECT_EQ(mission.EconomicCycleStart, 0.25f);
    EXPECT_EQ(mission.MinIncome, 9000);
    EXPECT_EQ(mission.MaxIncome, 120000);
    EXPECT_EQ(mission.MinGDP, 800.0f);
    EXPECT_EQ(mission.MaxGDP, 2400.5f);
    EXPECT_EQ(mission.WealthMod, 0.75f);
    EXPECT_EQ(mission.StartingDebt, 1500.0f);
    // An exact comparison works although 0.4 has no exact float: the text has to give the same
    // nearest float as the literal.
    EXPECT_EQ(mission.Apathy, 0.4f);
    EXPECT_EQ(mission.TermLength, 16);
    // A negative number must come through unchanged, because 0 is what a missing key gives.
    EXPECT_EQ(mission.TermLimit, -1);
    EXPECT_EQ(mission.GUID, 30);
    EXPECT_EQ(mission.NamesFile, "data/missions/lakeland/names.txt");
    // Comparing whole vectors also checks the order of the entries and that there are no extra
    // ones. Policy values are numbers, while stats stay text, even "312".
    EXPECT_EQ(mission.StartingPolicies,
              (std::vector<std::pair<std::string, float>>{{"FerrySubsidy", 0.5f}, {"CheeseTax", 0.25f}}));
    EXPECT_EQ(mission.Stats,
              (std::vector<std::pair<std::string, std::string>>{{"Capital", "Pikemouth"}, {"Lakes", "312"}}));

    // Reading another file replaces everything; missing keys are "" or 0.
    ASSERT_TRUE(mission.Load("data/missions/moorland/zz_extra.txt"));
    // The name is the one key the sparse file cannot lack, as Load returns false for an empty one.
    EXPECT_EQ(mission.Name, "moorland_extra");
    EXPECT_EQ(mission.GUIName, "");
    EXPECT_EQ(mission.Currency, "");
    EXPECT_EQ(mission.WealthMod, 0.0f);
    EXPECT_EQ(mission.TermLength, 0);
    EXPECT_EQ(mission.TermLimit, 0);
    EXPECT_EQ(mission.NamesFile, "");
    EXPECT_TRUE(mission.StartingPolicies.empty());
    EXPECT_TRUE(mission.Stats.empty());
    // Covers both loads: a missing names file is not a refusal, so it must not be reported.
    EXPECT_EQ(ErrorLog(), "");
}

// Odd values are repaired while reading and do not make Load fail; only the name decides that.
TEST_F(MissionTest, LongStatsAreCutAndNonFiniteNumbersReadAsZero)
{
    const std::string path = Home / "long.txt";
    // The non-finite numbers take two routes: the two under "config" go through GetValueF, the
    // policy's through TextToFloat.
    testsupport::WriteFile(path,
                           "[config]\nname = long\npopulation = inf\nwealth_mod = nan\n[policies]\nA = inf\n"
                           "[stats]\n" +
                               std::string(300, 'k') + " = " + std::string(300, 'v') + "\n");
    SIM_Mission mission;
    ASSERT_TRUE(mission.Load(path));
    EXPECT_EQ(mission.Population, 0.0f);
    EXPECT_EQ(mission.WealthMod, 0.0f);
    // The policy stays in the list with 0 instead of being dropped.
    EXPECT_EQ(mission.StartingPolicies, (std::vector<std::pair<std::string, float>>{{"A", 0.0f}}));
    // The reader keeps keys to 255 characters itself; the value is cut here.
    ASSERT_EQ(mission.Stats.size(), 1u);
    EXPECT_EQ(mission.Stats[0].first, std::string(SIM_Mission::MAX_STAT_LENGTH, 'k'));
    EXPECT_EQ(mission.Stats[0].second, std::string(SIM_Mission::MAX_STAT_LENGTH, 'v'));
}

// The cases lie on both sides of the step from millions to billions and of the first thousand in
// either unit.
TEST_F(MissionTest, AmountsAreWrittenInMillionsOrBillions)
{
    struct Case
    {
        float Amount;
        const char* Text;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // 1000.5 is divided to 1.0005 and rounds to 1.00. 2.5e9 becomes "2500000.00", ten characters,
    // so its comma goes in at 10 - 6 = 4.
    const Case cases[] = {
        {0, "$0.00 Mn"},
        {999, "$999.00 Mn"},
        {1000, "$1,000.00 Mn"}, // not divided, yet 1000 or more
        {1000.5f, "$1.00 Bn"},
        {2500, "$2.50 Bn"},
        {1500000, "$1,500.00 Bn"},
        {-2500, "$-2.50 Bn"},
        {-1500000, "$-1500.00 Bn"},  // negative amounts get no separator
        {2.5e9f, "$2500,000.00 Bn"}, // one separator at most
        {std::nanf(""), "$0.00 Mn"},
        {inf, "$0.00 Mn"},
        {-inf, "$0.00 Mn"},
    };
    // No file is loaded, since the currency is all that GetGUIAmount reads.
    SIM_Mission mission;
    mission.Currency = "$";
    for (const Case& c : cases)
        EXPECT_EQ(mission.GetGUIAmount(c.Amount), c.Text) << c.Amount;
    // NaN and the two infinities, each reported once.
    EXPECT_EQ(ErrorCount("not a finite number"), 3u);
    mission.Currency = "";
    // The float nearest to 12.345 lies slightly above it, so two decimals round up to 12.35.
    EXPECT_EQ(mission.GetGUIAmount(12.345f), "12.35 Mn");
}

namespace
{
// Adds the reading of a government to the base fixture's preparation, so the policies exist before
// a test body runs.
class StartingPoliciesTest : public GovernmentTest
{
  protected:
    void SetUp() override
    {
        GovernmentTest::SetUp();
        ReadGovernment();
    }

    // The result is used unchecked below, so ask only for policies that the government data holds.
    static SIM_Policy* Policy(const std::string& name) { return SIM_GetPolicyManager().GetPolicy(name); }
};
} // namespace

TEST_F(StartingPoliciesTest, StartingPoliciesAreSnappedIntroducedAndSkippedWhereBarred)
{
    // Each policy line takes another way through ApplyPolicies: snapped, already introduced,
    // unknown, barred and without notches. FuelDuty stands last to show that the two skipped lines
    // before it do not end the loop.
    const std::string file =
        WriteData("lowland.txt", "[config]\nname = lowland\nwealth_mod = 1\n"
                                 "[policies]\nRailGrants = 0.55\nPensionTopUp = 0\n"
                                 "NoSuchPolicy = 1\nIslandFerries = 1\nFuelDuty = 0.3\n");
    ASSERT_TRUE(Mission.Load(file));
    // Runs before ApplyPolicies, as in a new game, so that the mission's value is the one that
    // lasts.
    SIM_GetPolicyManager().ImplementUncancellablePolicies();
    // Makes sure that the slider starts at 1; otherwise the 0 expected later would not prove that
    // the mission changed it.
    ASSERT_EQ(Policy("PensionTopUp")->GetSlider(), 1.0f);
    Mission.ApplyPolicies();

    SIM_Policy* rail = Policy("RailGrants");
    EXPECT_TRUE(rail->BActive);
    EXPECT_EQ(rail->GetSlider(), 0.5f); // the nearest of five notches
    // The policy is fully implemented at once, without a turn being played.
    EXPECT_EQ(rail->Implementation, 1.0f);
    EXPECT_EQ(rail->Value, 0.5f);
    // An uncancellable policy listed by the mission is introduced again with its value.
    EXPECT_EQ(Policy("PensionTopUp")->GetSlider(), 0.0f);
    // A slider at 0 is a setting, not a cancellation: the policy remains active.
    EXPECT_TRUE(Policy("PensionTopUp")->BActive);
    // A policy restricted to other missions stays out.
    EXPECT_FALSE(Policy("IslandFerries")->BActive);
    // An unknown policy is reported, and the lines after it still apply.
    EXPECT_EQ(ErrorCount("Unable to find policy: NoSuchPolicy"), 1u);
    EXPECT_TRUE(Policy("FuelDuty")->BActive);
    EXPECT_NEAR(Policy("FuelDuty")->GetSlider(), 0.3f, 1e-6); // a percentage slider has no notches
}
