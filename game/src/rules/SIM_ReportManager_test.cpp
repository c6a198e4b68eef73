/*
 * Checks the report sections against a small set of strings written for the purpose, so that whole
 * sentences can be compared. The fixture builds the cabinet game with known parties, election
 * timing and poll rate. A test then sets the numbers a section reads and runs that section alone
 * through Only, and the last test runs the whole report and compares the order of the item types.
 * The managers are shared by the whole program, so SetUp gives them known values again before each
 * test.
 */
#include "SIM_ReportManager.h"

#include "CabinetTestSupport.h"
#include "SIM_ElectionManager.h"
#include "SIM_ExtremistGroup.h"
#include "SIM_FinanceManager.h"
#include "SIM_Minister.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_PollsManager.h"
#include "SIM_PressureGroup.h"
#include "SIM_PressureGroupManager.h"

#include <gtest/gtest.h>

using testsupport::CabinetGameDir;
using testsupport::CabinetTest;
using testsupport::WriteFile;

namespace
{
// The report's texts, written for these tests over the cabinet country's strings.
const char* const REPORT_STRINGS = R"([strings]
GLOBALSOCIALISM = Collective Spirit
GLOBALLIBERALISM = Personal Freedom
GLOBALECONOMY = World Markets
CR_AA = Double A
CR_BBB = Triple B
CR_C = Single C
REPORT_ECONOMY_TITLE = Markets Abroad
REPORT_BUDGET_TITLE = The Budget
REPORT_POLLS_TITLE = The Polls
REPORT_ELECTION_TITLE = The Election
REPORT_INTEL_TITLE = Internal Security
REPORT_CABINET_TITLE = The Cabinet
REPORT_ELECTION_PLAYER_BIGGERPARTY = We have more members.
REPORT_ELECTION_OPP_BIGGERPARTY = They have more members.
REPORT_ELECTION_PARTYS_SIMILAR = The parties are level.
CABINET_REPORT_LOYALTY = The cabinet is <LOYALTY>.
CABINET_REPORT_EFFECTIVE = It works <EFFECTIVE>.
CABINET_REPORT_ANGRY = Someone may walk out.
[report_global_economy]
0 = Markets slump.
1 = Markets drift.
2 = Markets boom.
[REPORT_SUMMARYCREDITRATING]
0 = Lenders rate us <RATING>.
[REPORT_SUMMARY_DEFICIT_SMALL]
0 = A small deficit of <DEFICIT>.
[REPORT_SUMMARY_DEFICIT]
0 = A deficit of <DEFICIT>.
[REPORT_SUMMARY_SURPLUS_SMALL]
0 = A small surplus of <SURPLUS>.
[REPORT_SUMMARY_SURPLUS]
0 = A surplus of <SURPLUS>.
[REPORT_SUMMARY_LOWAPPROVAL]
0 = Only <PERCENT> back us.
[REPORT_SUMMARY_AVERAGEAPPROVAL]
0 = <PERCENT> back us.
[REPORT_SUMMARY_HIGHAPPROVAL]
0 = A full <PERCENT> back us.
[report_election_time]
0 = The vote nears for the <PARTYNAME> and its <PARTYSIZE> members.
1 = The vote is close for the <PARTYNAME> and its <PARTYSIZE> members.
[minister_loyalty]
0 = restless
1 = loyal
[minister_effectiveness]
0 = slowly
1 = well
)";

// Adds parties, budget, election timing and polls to the cabinet game. The report object is the
// shared one, so both SetUp and TearDown empty it.
class ReportTest : public CabinetTest
{
  protected:
    void SetUp() override
    {
        // Before the first lookup, which reads the strings once per program.
        static bool written = false;
        if (!written)
        {
            written = true;
            WriteFile(CabinetGameDir() + "/data/strings.ini", REPORT_STRINGS);
        }
        // Filled in before the parties are initialised below, since the election test expects the
        // name "Harbour Party" in its text.
        SIM_MissionOptions& options = SIM_GetMissionOptions();
        options.PlayerPartyName = "Harbour Party";
        options.OppositionPartyName = "Hill Party";
        CabinetTest::SetUp();
        SIM_GetPartyManager().Initialise();
        Reports.Initialise();
        SIM_FinanceManager& finance = SIM_GetFinanceManager();
        finance.Initialise();
        finance.CreditRating = SIM_FinanceManager::RATING_AA;
        SIM_ElectionManager& elections = SIM_GetElections();
        // With 12 of 16 turns left the term is in its first half, so the election section adds
        // nothing until a test lowers the count to 8 or less.
        elections.TermLength = 16;
        elections.TurnsUntilElection = 12;
        // Lies in the average band, between 0.45 and 0.7.
        SIM_GetPollsManager().PotentialVoteRate = 0.5f;
    }

    void TearDown() override
    {
        Reports.Release();
        // The election manager outlives the test; assigning a fresh one drops the term length and
        // the turn count set here.
        SIM_GetElections() = SIM_ElectionManager();
        CabinetTest::TearDown();
    }

    // The item types in report order, as plain integers, so that a whole report can be compared
    // with one list of numbers.
    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (const auto& item : Reports.Items)
            types.push_back(item->Type);
        return types;
    }

    // The text of the only paragraph of one section; "" when it added none.
    template <typename Section> std::string Only(Section section)
    {
        // Emptying the list first lets a loop call this once per case. The last result stays in
        // Reports.Items, where a test can still check its title and type.
        Reports.Release();
        (Reports.*section)();
        // An EXPECT, because the ASSERT macros of GoogleTest work only in functions that return
        // void.
        EXPECT_LE(Reports.Items.size(), 1u);
        return Reports.Items.empty() ? std::string() : Reports.Items[0]->Text;
    }

    // The report reads nothing but the number of members, so null entries are enough.
    static void Members(SIM_Party* party, size_t count) { party->Members.assign(count, nullptr); }

    // Appends a group, and the order of the calls matters: of two equal threats the report takes
    // the group added first. The texts are numbered from 1, so "Ring threat 3" is ThreatTexts[2].
    SIM_PressureGroupBase* AddGroup(bool extremist, float threat, const std::string& name)
    {
        // The report tells the groups apart by OrganisationType, which is not set here and so has
        // to come from the class that is created.
        SIM_PressureGroupBase* group = extremist
                                           ? static_cast<SIM_PressureGroupBase*>(new SIM_ExtremistGroup())
                                           : new SIM_PressureGroup();
        group->Name = name;
        group->Threat = threat;
        for (int i = 0; i < 3; ++i)
            group->ThreatTexts[i] = name + " threat " + std::to_string(i + 1);
        SIM_GetPressureGroups().Groups.push_back(group);
        return group;
    }

    SIM_ReportManager& Reports = SIM_GetReports();
};
} // namespace

TEST_F(ReportTest, AQuietWorldEconomyIsLeftOut)
{
    // The cases lie inside the skip range, at its edges and far outside it. On the 0 to 1 scale
    // used for the lookup, 0.1 becomes 0.55 (drift), 0.5 becomes 0.75 (boom) and -0.9 becomes 0.05
    // (slump).
    const struct
    {
        float Economy;
        const char* Text;
    } cases[] = {
        {0.05f, ""},
        {-0.05f, ""},
        {0, "Markets drift."}, // exactly 0 is reported
        {0.1f, "Markets drift."},
        {-0.1f, "Markets drift."},
        {0.5f, "Markets boom."},
        {1, "Markets boom."},
        {-0.9f, "Markets slump."},
    };
    for (const auto& c : cases)
    {
        SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_ECONOMY]->Value = c.Economy;
        EXPECT_EQ(Only(&SIM_ReportManager::ReportOnGlobalEconomy), c.Text) << c.Economy;
    }
    // Reads the paragraph left by the last case, so the table has to end with a case that is
    // reported.
    EXPECT_EQ(Reports.Items[0]->Title, "Markets Abroad");
    EXPECT_EQ(Reports.Items[0]->Type, CReportableItem::ITEM_ECONOMY);
}

TEST_F(ReportTest, TheBudgetSpeaksOfTheRatingOrOfTheBalance)
{
    SIM_FinanceManager& finance = SIM_GetFinanceManager();
    // Ratings 0 and 1 lead to the balance, 3 and 8 to the rating, which hides a surplus of 500 as
    // well as a deficit of 5. With spending of 100 the line between small and plain lies at 5: 4.9
    // is still small, -5 no longer is.
    const struct
    {
        int Rating;
        float Balance;
        float Expenditure;
        const char* Text;
    } cases[] = {
        {1, -3, 100, "A small deficit of $3.00 Mn."},
        {1, -5, 100, "A deficit of $5.00 Mn."},
        {1, 0, 100, "A small surplus of $0.00 Mn."},
        {1, 4.9f, 100, "A small surplus of $4.90 Mn."},
        {1, 1500, 100, "A surplus of $1.50 Bn."},
        {0, 0, 0, "A surplus of $0.00 Mn."}, // nothing spent: nothing is small against it
        {3, 500, 100, "Lenders rate us Triple B."},
        {8, -5, 100, "Lenders rate us Single C."},
    };
    for (const auto& c : cases)
    {
        finance.CreditRating = c.Rating;
        finance.Balance = c.Balance;
        finance.Expenditure = c.Expenditure;
        EXPECT_EQ(Only(&SIM_ReportManager::ReportOnBudget), c.Text) << c.Balance << " of " << c.Expenditure;
    }
    EXPECT_EQ(Reports.Items[0]->Type, CReportableItem::ITEM_BUDGET);
}

TEST_F(ReportTest, ThePollsAreLowAverageOrHigh)
{
    // Neighbours on either side of each limit: 0.449 and 0.45 both show 45%, and 0.7 and 0.701
    // both show 70%, yet their texts differ because the band is chosen from the unrounded rate.
    const struct
    {
        float Rate;
        const char* Text;
    } cases[] = {
        {0.449f, "Only 45% back us."}, {0.45f, "45% back us."},         {0.52f, "52% back us."},
        {0.7f, "70% back us."},        {0.701f, "A full 70% back us."}, {0, "Only 0% back us."},
    };
    for (const auto& c : cases)
    {
        SIM_GetPollsManager().PotentialVoteRate = c.Rate;
        EXPECT_EQ(Only(&SIM_ReportManager::ReportOnPopularity), c.Text) << c.Rate;
    }
}

TEST_F(ReportTest, TheElectionIsReportedInTheSecondHalfOfTheTerm)
{
    SIM_PartyManager& parties = SIM_GetPartyManager();
    SIM_ElectionManager& elections = SIM_GetElections();
    // Against 1 member this is a lead of 11, the smallest that counts as bigger. The 12,000 in the
    // expected text is 12 times a mission population of 1000.
    Members(parties.PlayerParty, 12);
    Members(parties.OppositionParty, 1);
    const struct
    {
        // In a term of 16 turns, 8 left is exactly half, and a progress of 0.5 is already
        // reported.
        int TurnsLeft;
        const char* Text;
    } timing[] = {
        {9, ""}, // early in the term
        {8, "The vote is close for the Harbour Party and its 12,000 members. We have more members."},
        {1, "The vote is close for the Harbour Party and its 12,000 members. We have more members."},
        {0, ""}, // the election turn itself
    };
    for (const auto& t : timing)
    {
        elections.TurnsUntilElection = t.TurnsLeft;
        EXPECT_EQ(Only(&SIM_ReportManager::ReportOnElection), t.Text) << t.TurnsLeft;
    }

    // Late enough that the section reports in each case below, where only the sizes change.
    elections.TurnsUntilElection = 4;
    // The difference decides, not the ratio: 13 against 2 and 11 against 0 are both leads of 11,
    // while 10 against 0 is still level.
    const struct
    {
        size_t Player;
        size_t Opposition;
        const char* Comparison;
    } sizes[] = {
        {13, 2, "We have more members."},   {11, 0, "We have more members."},
        {10, 0, "The parties are level."},  {0, 10, "The parties are level."},
        {0, 11, "They have more members."},
    };
    for (const auto& s : sizes)
    {
        Members(parties.PlayerParty, s.Player);
        Members(parties.OppositionParty, s.Opposition);
        const std::string text = Only(&SIM_ReportManager::ReportOnElection);
        // Compares only the end of the text, since the member count in front of it changes. Each
        // case must yield a paragraph: with an empty text the start position would wrap and substr
        // would throw.
        EXPECT_EQ(text.substr(text.size() - std::string(s.Comparison).size()), s.Comparison)
            << s.Player << " against " << s.Opposition;
    }
    EXPECT_EQ(Reports.Items[0]->Title, "The Election");
}

TEST_F(ReportTest, SecurityReportsTheMostThreateningGroup)
{
    SIM_PressureGroupManager& groups = SIM_GetPressureGroups();
    // Exactly at the threshold, which does not count as above it, so the section goes on to the
    // protest groups.
    AddGroup(true, 0.05f, "Cell");
    AddGroup(false, 0.1f, "Pickets");
    AddGroup(false, 0.3f, "Marchers");
    AddGroup(false, 0.3f, "Sitters");
    // Marchers and Sitters tie at 0.3 and the earlier one wins; 0.3 lies in the middle band, hence
    // text 2.
    EXPECT_EQ(Only(&SIM_ReportManager::ReportOnSecurity), "Marchers threat 2");
    EXPECT_EQ(Reports.Items[0]->Title, "Internal Security");
    EXPECT_EQ(Reports.Items[0]->Type, CReportableItem::ITEM_SECURITY);

    // Just over the threshold, and enough to displace the marchers with their threat of 0.3.
    AddGroup(true, 0.06f, "Ring");
    EXPECT_EQ(Only(&SIM_ReportManager::ReportOnSecurity), "Ring threat 1");
    // The last group is the ring added above; 0.4 is the first value of the top band.
    groups.Groups.back()->Threat = 0.4f;
    EXPECT_EQ(Only(&SIM_ReportManager::ReportOnSecurity), "Ring threat 3");

    for (SIM_PressureGroupBase* group : groups.Groups)
        group->Threat = 0.05f;
    EXPECT_EQ(Only(&SIM_ReportManager::ReportOnSecurity), "");
}

TEST_F(ReportTest, TheCabinetIsJudgedByItsMeans)
{
    // Gives a department a new minister with the two numbers the cabinet's means are made of.
    auto serve = [](const std::string& department, float loyalty, float effectiveness)
    {
        auto* minister = new SIM_Minister();
        minister->Loyalty = loyalty;
        minister->Effectiveness = effectiveness;
        Department(department)->SetMinister(minister);
    };
    // Two ministers give a mean loyalty of (0.9 + 0.7) / 2 = 0.8 and a mean effectiveness of (0.9
    // + 0.3) / 2 = 0.6.
    serve("Treasury", 0.9f, 0.9f);
    serve("Welfare", 0.7f, 0.3f);
    // The three texts follow one another without a separator.
    EXPECT_EQ(Only(&SIM_ReportManager::ReportOnCabinet), "The cabinet is loyal.It works well.");
    // The third minister lowers the means to 0.6 and 0.4: the cabinet stays loyal but now works
    // slowly. This loyalty of 0.2 also brings in the sentence about angry ministers.
    serve("Justice", 0.2f, 0); // at the resignation threshold
    EXPECT_EQ(Only(&SIM_ReportManager::ReportOnCabinet),
              "The cabinet is loyal.It works slowly.Someone may walk out.");
    EXPECT_EQ(Reports.Items[0]->Title, "The Cabinet");
}

TEST_F(ReportTest, TheSectionsKeepTheirOrderWithTheOptionalOnesLeftOut)
{
    // This value, the 3 turns left and the protest threat of 0.5 make all three optional sections
    // speak.
    SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_ECONOMY]->Value = 0.5f;
    SIM_GetElections().TurnsUntilElection = 3;
    AddGroup(false, 0.5f, "Marchers");
    Reports.GenerateReport();
    // The type numbers do not follow the report's order: security is 2 but comes fifth, after the
    // election, which is 5.
    EXPECT_EQ(Types(), (std::vector<int>{1, 3, 4, 5, 2, 6}));

    // A second report replaces the first.
    SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_ECONOMY]->Value = 0.01f;
    // With 15 of 16 turns left the election is out again, and closing the pressure groups silences
    // security.
    SIM_GetElections().TurnsUntilElection = 15;
    SIM_GetPressureGroups().Close();
    Reports.GenerateReport();
    EXPECT_EQ(Types(), (std::vector<int>{3, 4, 6}));
    Reports.Release();
    EXPECT_TRUE(Reports.Items.empty());
}
