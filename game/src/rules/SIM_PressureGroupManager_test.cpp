// Pressure groups: the rows of "pressuregroups.csv", strength and threat turn by turn, the
// protest groups' radicalisation of their members, and who may join.

#include "SIM_PressureGroupManager.h"

#include "APP_Options.h"
#include "ElectorateTestSupport.h"
#include "SIM_AttackManager.h"
#include "SIM_ExtremistGroup.h"
#include "SIM_PressureGroup.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_Voter.h"
#include "SIM_VoterType.h"

#include <gtest/gtest.h>

using testsupport::ElectorateTest;

namespace
{
// A protest group of the poor: approval threshold 0.4, militancy 0.5, base threat 0.8,
// radicalisation rise 0.1 and decline 0.05, drawn by everyone (weight 0.25) and the poor.
const char* const PROTEST_ROW = "#,Strikers,PROTEST,The Strikers,7,0.4,0.5,0.8,low,medium,high,Poor,0.1,0.05,"
                                "\"_All_,0.25\",\"Poor,0.5\",\n";
// An extremist group recruiting from it: militancy 0.75, base threat 0.6, joins above 0.7,
// leaves below 0.3.
const char* const EXTREMIST_ROW =
    "#,Saboteurs,EXTREMIST,The Saboteurs,,,0.75,0.6,low,medium,high,Poor,0.7,0.3,Strikers\n";

// Runs each test on an electorate of 200 voters. The expected maximum strengths follow from that:
// 200 x (1 - 0.5) = 100 for the protest row and 200 x (1 - 0.75) = 50 for the extremist row.
class PressureGroupTest : public ElectorateTest
{
  protected:
    // The expected numbers below depend on these values. The gap between -0.2 and -0.3 leaves room
    // for a mood that is unhappy but does not radicalise.
    std::string ExtraConfig() const override
    {
        return "PRESSURE_GROUP_STRENGTH_MULTIPLIER = 0.1\n"
               "PRESSURE_GROUP_STRENGTH_CAP = 2\n"
               "PROTEST_RADICAL_RISES = -0.2\n"
               "PROTEST_RADICAL_BELOW_BASEGROUP = -0.3\n"
               "PROTEST_RADICAL_DECLINES = 0.2\n"
               "EXTREMIST_GROUP_THREAT_STRENGTH_LIMIT = 50\n";
    }

    void SetUp() override
    {
        ElectorateTest::SetUp();
        ASSERT_TRUE(Build("", 200));
        // With attacks off, NextTurn moves the groups alone and no attack can spend the strength
        // being measured.
        APP_GetOptions().Set("OPTIONS_ASSASSINATIONS", 0);
    }

    void TearDown() override
    {
        // Closed before the base tears down the electorate, because the groups hold plain pointers
        // to voters and voter types they do not own.
        SIM_GetPressureGroups().Close();
        ElectorateTest::TearDown();
    }

    void Open(const std::string& rows)
    {
        // The file starts with a heading line, from which no group is made. Open drops the groups
        // of any earlier call.
        testsupport::WriteFile(Game / "data/simulation/pressuregroups.csv", "Name,Type,...\n" + rows);
        SIM_GetPressureGroups().Open();
    }

    static SIM_PressureGroup* Protest(const std::string& name)
    {
        // Null both when the name is missing and when the group is of the other kind, so a
        // non-null result also proves the class.
        return dynamic_cast<SIM_PressureGroup*>(SIM_GetPressureGroups().GetGroup(name));
    }
    static SIM_ExtremistGroup* Extremist(const std::string& name)
    {
        return dynamic_cast<SIM_ExtremistGroup*>(SIM_GetPressureGroups().GetGroup(name));
    }
};
} // namespace

// Reads one row of each kind and checks the cells against the fields they should reach.
TEST_F(PressureGroupTest, RowsAreReadIntoBothKindsOfGroup)
{
    const std::string before = ErrorLog();
    Open(std::string(PROTEST_ROW) + EXTREMIST_ROW);
    ASSERT_EQ(SIM_GetPressureGroups().Groups.size(), 2u);
    SIM_PressureGroup* protest = Protest("Strikers");
    ASSERT_NE(protest, nullptr);
    EXPECT_EQ(protest->GUIName, "The Strikers");
    EXPECT_EQ(protest->OrganisationType, SIM_PressureGroupBase::ORGANISATION_PROTEST);
    EXPECT_FLOAT_EQ(protest->ApprovalThreshold, 0.4f);
    EXPECT_FLOAT_EQ(protest->MilitancyThreshold, 0.5f);
    EXPECT_FLOAT_EQ(protest->GetBaseThreatLevel(), 0.8f);
    EXPECT_EQ(protest->ThreatTexts[2], "high");
    EXPECT_EQ(protest->BaseGroup, Group("Poor"));
    EXPECT_FLOAT_EQ(protest->RadicalisationRise, 0.1f);
    EXPECT_FLOAT_EQ(protest->RadicalisationDecline, 0.05f);
    // The protest row ends in a comma, so this also checks that the empty last cell does not
    // become a third influence.
    ASSERT_EQ(protest->Influences.size(), 2u);
    EXPECT_EQ(protest->Influences[1].PType, Group("Poor"));
    EXPECT_FLOAT_EQ(protest->Influences[1].Weight, 0.5f);
    EXPECT_FLOAT_EQ(protest->MaximumStrength, 200 * 0.5f);
    EXPECT_EQ(protest->Trend, SIM_PressureGroupBase::TREND_UNCHANGED);

    SIM_ExtremistGroup* extremist = Extremist("Saboteurs");
    ASSERT_NE(extremist, nullptr);
    EXPECT_EQ(extremist->OrganisationType, SIM_PressureGroupBase::ORGANISATION_EXTREMIST);
    EXPECT_FLOAT_EQ(extremist->RadicalisationToJoin, 0.7f);
    EXPECT_FLOAT_EQ(extremist->RadicalisationToLeave, 0.3f);
    EXPECT_EQ(extremist->ParentGroup, "Strikers");
    EXPECT_FLOAT_EQ(extremist->MaximumStrength, 50);
    // The extremist's parent is a listed protest group, so neither the rows nor the parent check
    // may add to the log.
    EXPECT_EQ(ErrorLog(), before);
}

TEST_F(PressureGroupTest, RowsNamingMissingGroupsAreReportedOnceWhenRead)
{
    // Counted beforehand, so that only the assertions raised from here on are compared.
    const size_t before = ErrorCount("Assertion failure");
    Open("#,Ghosts,PROTEST,Ghosts,0,0.4,0.5,0.8,l,m,h,Nobody,0.1,0.05,\"Phantoms,0.5\",\"Poor,0.5\"\n"
         "#,Oddities,RIOT,Oddities,0,0.4,0.5,0.8,l,m,h,Poor,0.1,0.05\n"
         "#,Loners,EXTREMIST,Loners,,,0.75,0.6,l,m,h,Poor,0.7,0.3,Nowhere\n");
    // The row of an unknown type makes no group; the others are read on.
    ASSERT_EQ(SIM_GetPressureGroups().Groups.size(), 2u);
    EXPECT_EQ(ErrorCount("unknown type [RIOT]"), 1u);
    EXPECT_EQ(ErrorCount("PBaseGroup (pressure group Ghosts, voter group Nobody)"), 1u);
    EXPECT_EQ(ErrorCount("influence.PType (pressure group Ghosts, voter group Phantoms)"), 1u);
    EXPECT_EQ(ErrorCount("Extremist group [Loners] recruits from [Nowhere]"), 1u);
    // The two are the missing base group and the missing influence of Ghosts. The unknown type and
    // the unknown parent are logged as errors, not as assertions.
    EXPECT_EQ(ErrorCount("Assertion failure") - before, 2u);
    SIM_PressureGroup* ghosts = Protest("Ghosts");
    EXPECT_EQ(ghosts->BaseGroup, nullptr);
    // Phantoms is dropped, while Poor, which comes after it in the row, is still read.
    ASSERT_EQ(ghosts->Influences.size(), 1u);

    // Nothing more is reported while the groups play their turns.
    Voter(0)->ConsiderOrganisationMemberships();
    // Ghosts has no base group, so these turns also go through the early return in the protest
    // group's NextTurn.
    for (int turn = 0; turn < 3; ++turn)
        SIM_GetPressureGroups().NextTurn();
    EXPECT_EQ(ErrorCount("Assertion failure") - before, 2u);
    EXPECT_EQ(ErrorCount("Loners"), 1u);
}

TEST_F(PressureGroupTest, StrengthGrowsWithTheMembersToItsCapAndTheThreatFollows)
{
    Open(PROTEST_ROW);
    SIM_PressureGroup* group = Protest("Strikers");
    for (size_t i = 0; i < 50; ++i)
        group->Join(Voter(i));
    // 50 members x 0.1 = 5 a turn, capped at 2 x 50 = 100.
    for (int turn = 1; turn <= 25; ++turn)
    {
        SIM_GetPressureGroups().NextTurn();
        // Strength reaches 100 on turn 20, and the last five turns check that it stays there.
        EXPECT_FLOAT_EQ(group->Strength, std::min(5.0f * turn, 100.0f)) << turn;
        // The 100 is the group's maximum strength, which here happens to equal the cap of 2 x 50.
        EXPECT_FLOAT_EQ(group->Threat, std::min(group->Strength / 100, 1.0f) * 0.8f) << turn;
        // The trend follows the number of members, not the strength: it goes from 0 to 50 on turn
        // 1 and then stays level while strength still grows.
        EXPECT_EQ(group->Trend,
                  turn == 1 ? SIM_PressureGroupBase::TREND_ROSE : SIM_PressureGroupBase::TREND_UNCHANGED);
    }
    group->SpendStrength(30);
    EXPECT_FLOAT_EQ(group->Strength, 70);
    // The threat follows at once, without waiting for a turn: 70 / 100 x 0.8 = 0.56.
    EXPECT_FLOAT_EQ(group->Threat, 0.7f * 0.8f);
    group->SpendStrength(500);
    EXPECT_FLOAT_EQ(group->Strength, 0);

    // Everyone leaves: the cap falls to 0 with the members.
    group->SpendStrength(-60);
    // Spending -60 has just raised strength from 0 to 60, so there is something to lose. With no
    // members the turn adds 0.1 x 0 and caps at 2 x 0.
    group->Members.clear();
    SIM_GetPressureGroups().NextTurn();
    EXPECT_FLOAT_EQ(group->Strength, 0);
    EXPECT_FLOAT_EQ(group->Threat, 0);
    EXPECT_EQ(group->Trend, SIM_PressureGroupBase::TREND_FELL);
    EXPECT_EQ(group->MembersLastTurn, 0u);
}

// Twenty members add 20 x 0.1 = 2 a turn, well below their cap of 40. After the first turn the
// threat is 2 / 50 x 0.6 = 0.024.
TEST_F(PressureGroupTest, AnExtremistGroupsThreatFollowsItsStrengthAgainstTheLimit)
{
    Open(std::string(PROTEST_ROW) + EXTREMIST_ROW);
    SIM_ExtremistGroup* group = Extremist("Saboteurs");
    for (size_t i = 0; i < 20; ++i)
        group->Join(Voter(i));
    const float expected[] = {2, 4, 6};
    for (float strength : expected)
    {
        SIM_GetPressureGroups().NextTurn();
        EXPECT_FLOAT_EQ(group->Strength, strength);
        EXPECT_FLOAT_EQ(group->Threat, strength / 50 * 0.6f);
    }
    // Set directly, since a turn would cut 80 back to the cap of 40. The share 80 / 50 = 1.6 must
    // count as 1, which leaves the base threat of 0.6.
    group->Strength = 80;
    group->RecalculateThreat();
    EXPECT_FLOAT_EQ(group->Threat, 0.6f);
}

TEST_F(PressureGroupTest, MembersAreRadicalisedOnlyWhileTheirGroupIsUnhappyEnough)
{
    Open(PROTEST_ROW);
    SIM_PressureGroup* group = Protest("Strikers");
    SIM_Voter* member = Voter(0);
    // The change in radicalisation is scaled by militancy, so the unhappiest case gives 0.5 x 0.1
    // x 1.25 = 0.0625 and the content one -0.5 x 0.05 = -0.025.
    member->Militancy = 0.5f;
    group->Join(member);
    // The factor is 1 x 0.5 + 0.75. It applies to the rise only, so the calming case below has no
    // 1.25.
    SIM_GetMissionOptions().Difficulty = 1; // rise x 1.25
    const struct
    {
        float happiness;
        float change; // of radicalisation, = militancy x f
    } cases[] = {
        {-0.5f, 0.5f * 0.1f * 1.25f}, // below both: rises
        {-0.25f, 0},                  // below RISES but not below BELOW: nothing
        {0.0f, 0},                    // between RISES and DECLINES: nothing
        {0.2f, 0},                    // at DECLINES: nothing
        {0.5f, -0.5f * 0.05f},        // content: calms
    };
    for (const auto& c : cases)
    {
        // Reset for each case, so that one case's change does not carry over into the next.
        member->Radicalisation = 0.5f;
        Group("Poor")->Value = c.happiness;
        SIM_GetPressureGroups().NextTurn();
        EXPECT_FLOAT_EQ(member->Radicalisation, 0.5f + c.change) << c.happiness;
    }
}

TEST_F(PressureGroupTest, AVoterMustScoreStrictlyAboveTheThresholdToJoin)
{
    // The only influence is the group everyone belongs to, so the score is simply membership times
    // weight.
    Open("#,Strikers,PROTEST,S,0,0.4,0.5,0.8,l,m,h,Poor,0.1,0.05,\"_All_,0.2\"\n");
    SIM_PressureGroup* group = Protest("Strikers");
    SIM_Voter* voter = Voter(0);
    ASSERT_FLOAT_EQ(voter->GetMembership(Group("_All_")), 1.0f);
    // 1 x 0.2 equals "PRESSUREGROUP_JOIN_THRESHHOLD" = 0.2 exactly.
    EXPECT_FALSE(group->IsSuitableForJoining(voter));
    // 1 x 0.21 is just above the threshold, which shows that the refusal before came from the
    // strict comparison.
    group->Influences[0].Weight = 0.21f;
    EXPECT_TRUE(group->IsSuitableForJoining(voter));
    // A null voter is refused before any influence is looked at.
    EXPECT_FALSE(group->IsSuitableForJoining(nullptr));
}
