/*
 * Checks the minister pool's turn rules and the three cabinet actions against the one global
 * manager, with game data read from a test copy of the country. MinisterPoolTest builds ministers
 * by hand with known loyalty and suitability, so the results don't hang on random draws;
 * CabinetActionsTest adds political capital, grudges and the dismissal count. A test sets up the
 * pool and the counters, calls the manager, and then compares both sides of the link between
 * minister and department, the statuses and the size of the pool. Departed ministers stay in the
 * list, so the number available and the pool size are checked separately.
 */
#include "SIM_MinisterManager.h"

#include "CabinetTestSupport.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_Minister.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_Statistics.h"

#include <gtest/gtest.h>

#include <set>

using testsupport::CabinetTest;
using testsupport::RecordingHooks;
using testsupport::WriteFile;

namespace
{
class MinisterPoolTest : public CabinetTest
{
  protected:
    // The departments file is that of the test's copy of the country (the working folder
    // between SetUp and TearDown), kept to be put back after a test that rewrites it.
    void SetUp() override
    {
        // The base goes first: the relative path read next must resolve inside the test's copy of
        // the country.
        CabinetTest::SetUp();
        GroupsFile = testsupport::ReadFile("data/simulation/policygroups.csv");
    }

    void TearDown() override
    {
        // Written back before the base tears down, since afterwards the same relative path would
        // no longer point into the test's copy.
        WriteFile("data/simulation/policygroups.csv", GroupsFile);
        CabinetTest::TearDown();
    }

    // A candidate made by hand, with every department equally suitable.
    SIM_Minister* Candidate(const std::string& name, int32_t status = SIM_Minister::STATUS_AVAILABLE)
    {
        // The constructor enters the minister in the pool, which owns it from then on. The pointer
        // returned is for looking and changing, not for deleting.
        auto* minister = new SIM_Minister();
        minister->FullName = name;
        minister->Status = status;
        minister->Loyalty = 0.6f;
        minister->Volatility = 1;
        minister->PSympathyGroup1 = Group("Farmers");
        minister->PSympathyGroup2 = Group("Young");
        // Filled in the order of the departments, so an index into Suitabilities is also an index
        // into Groups. Tests use this to change a single score: 0 is Treasury and 1 is Welfare.
        for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
            minister->Suitabilities.push_back({group, 0.5f});
        return minister;
    }

    // Puts a new minister in office without HireMinister, so none of its checks run. The
    // department must be vacant beforehand.
    SIM_Minister* Serving(const std::string& name, const std::string& department)
    {
        SIM_Minister* minister = Candidate(name);
        // The link has two ends, and both must be set: the department's minister and the
        // minister's job. With one alone, the checks that look from the other end would see a
        // vacancy.
        Department(department)->SetMinister(minister);
        minister->SetCurrentJob(Department(department));
        return minister;
    }

    // Departments named "Dept1" .. "DeptN".
    void UseDepartments(int count)
    {
        // The first line is a heading; the department rows begin with "#". The file alone changes
        // nothing in memory until the group manager is initialised again below.
        std::string rows = "Departments written by the test.\n";
        for (int i = 1; i <= count; ++i)
            rows += "#,Dept" + std::to_string(i) + ",0,90,sector.png,64,64\n";
        WriteFile("data/simulation/policygroups.csv", rows);
        SIM_GetPolicyGroupManager().Initialise();
    }

    static int CountStatus(int32_t status)
    {
        // The comparison in the loop adds 1 for a match and 0 otherwise.
        int count = 0;
        for (const SIM_Minister* minister : Pool())
            count += minister->Status == status;
        return count;
    }

    SIM_MinisterManager& Ministers = SIM_GetMinisters();
    std::string GroupsFile;
};
} // namespace

TEST_F(MinisterPoolTest, ANewGameHasTwentyMinistersAndAFullCabinet)
{
    // Values other than zero, so that the zeros expected at the end show a reset by Initialise and
    // not just untouched counters.
    Ministers.TurnsSinceResignation = 9;
    Ministers.ChurnCounter = 5;
    Ministers.Initialise();
    ASSERT_EQ(Pool().size(), 20u);
    // A set drops duplicates, so twenty entries at the end mean that no two ministers share a name
    // or a portrait file.
    std::set<std::string> names;
    std::set<std::string> faces;
    for (const SIM_Minister* minister : Pool())
    {
        names.insert(minister->FullName);
        faces.insert(minister->Portrait.CachedFilename);
    }
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(faces.size(), 20u);
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
    {
        // An assertion that stops the test, because the next lines read through this pointer.
        ASSERT_NE(group->PMinister, nullptr) << group->Name;
        EXPECT_EQ(group->PMinister->GetCurrentJob(), group);
        EXPECT_EQ(group->PMinister->Status, SIM_Minister::STATUS_IN_CABINET);
    }
    // Twenty ministers less the four who took a department.
    EXPECT_EQ(Ministers.GetAvailableMinisters(), 16);
    EXPECT_EQ(Ministers.TurnsSinceResignation, 0);
    EXPECT_EQ(Ministers.ChurnCounter, 0);
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(MinisterPoolTest, EachDepartmentInTurnTakesTheBestSuitedCandidate)
{
    SIM_Minister* first = Candidate("First");
    SIM_Minister* second = Candidate("Second");
    SIM_Minister* third = Candidate("Third");
    // The best score of all for Treasury, on a minister who has departed: if status were ignored,
    // this one would be chosen.
    Candidate("Gone", SIM_Minister::STATUS_DEPARTED)->Suitabilities[0].Suitability = 1;
    first->Suitabilities[0].Suitability = 0.9f; // Treasury
    second->Suitabilities[0].Suitability = 0.95f;
    second->Suitabilities[1].Suitability = 0.99f; // Welfare: taken already by then
    third->Suitabilities[1].Suitability = 0.2f;
    // Treasury compares 0.9, 0.95 and 0.5 and takes Second. Welfare then has First at 0.5 and
    // Third at 0.2, Second's 0.99 no longer counting. Transport gets Third, the last one left. The
    // outcome depends on the order of the departments, not on the best score overall.
    Ministers.AssignInitialCabinet();
    EXPECT_EQ(Department("Treasury")->PMinister, second);
    EXPECT_EQ(Department("Welfare")->PMinister, first); // 0.5, first of the equal ones
    EXPECT_EQ(Department("Transport")->PMinister, third);
    EXPECT_EQ(Department("Justice")->PMinister, nullptr); // nobody left
}

TEST_F(MinisterPoolTest, MoreDepartmentsThanMinistersLeaveTheLastPostsVacant)
{
    // Two departments more than the pool has ministers. As posts are filled in list order, indexes
    // 0 to 19 get a minister and 20 and 21 stay vacant.
    UseDepartments(22);
    Ministers.Initialise();
    const auto& groups = SIM_GetPolicyGroupManager().Groups;
    ASSERT_EQ(groups.size(), 22u);
    for (size_t i = 0; i < groups.size(); ++i)
        EXPECT_EQ(groups[i]->PMinister != nullptr, i < 20) << groups[i]->Name;
    EXPECT_EQ(Ministers.GetAvailableMinisters(), 0);
    EXPECT_TRUE(SIM_GetPolicyGroupManager().IsMinisterJobAvailable());

    // Departments with fewer than three of them still give every minister its desired posts.
    UseDepartments(2);
    // A second start in the same test must replace the pool, not add to it: 20 ministers less 2 in
    // office gives 18.
    Ministers.Initialise();
    EXPECT_EQ(Ministers.GetAvailableMinisters(), 18);
    EXPECT_EQ(Pool()[0]->PDesiredJob3, nullptr);
    EXPECT_NE(Pool()[0]->PDesiredJob2, nullptr);
}

TEST_F(MinisterPoolTest, OnlyOneOfTheTurnsRequestsResignsAndNotAgainNextTurn)
{
    // All four posts are filled and three candidates wait, so the post that falls vacant is
    // already covered and no newcomer is needed for it.
    SIM_Minister* a = Serving("A", "Treasury");
    SIM_Minister* b = Serving("B", "Welfare");
    Serving("C", "Transport");
    Serving("D", "Justice");
    for (int i = 0; i < 3; ++i)
        Candidate("Spare " + std::to_string(i));
    // The smallest count at which a request is accepted; further down, 1 is refused and 2 accepted
    // again.
    Ministers.TurnsSinceResignation = 2;
    Ministers.PotentiallyResign(a);
    Ministers.PotentiallyResign(b);
    Ministers.HandleResignations();
    // Which of the two goes is drawn at random, so the test checks that one has departed and, by
    // comparing the two conditions for inequality, that it was A or B but not both.
    EXPECT_EQ(CountStatus(SIM_Minister::STATUS_DEPARTED), 1);
    EXPECT_NE(a->Status == SIM_Minister::STATUS_DEPARTED, b->Status == SIM_Minister::STATUS_DEPARTED);
    EXPECT_TRUE(Ministers.ResignationQueue.empty());
    EXPECT_EQ(Ministers.TurnsSinceResignation, 0);

    // The turn after: counted to 1, too soon for another request.
    ++Ministers.TurnsSinceResignation;
    // The one who stayed and can still ask. The counter is stepped by hand in place of NextTurn,
    // so that nothing else of a turn interferes.
    SIM_Minister* other = a->Status == SIM_Minister::STATUS_DEPARTED ? b : a;
    Ministers.PotentiallyResign(other);
    EXPECT_TRUE(Ministers.ResignationQueue.empty());
    ++Ministers.TurnsSinceResignation;
    Ministers.PotentiallyResign(other);
    EXPECT_EQ(Ministers.ResignationQueue.size(), 1u);
}

TEST_F(MinisterPoolTest, FewCandidatesBringNewOnes)
{
    struct Case
    {
        int Available;
        std::vector<int> NewPerTurn; // over five turns
    };
    const Case cases[] = {
        {4, {1, 1, 1, 1, 1}}, // a new one each turn, and still four (the new one makes five)
        {8, {0, 0, 0, 0, 0}},
        {6, {0, 0, 0, 0, 1}}, // every fifth turn
    };
    for (const Case& c : cases)
    {
        // Release deletes the candidates of the previous case but leaves the counters, so
        // SpawnCounter is cleared separately. It isn't cleared between turns, because the case
        // with six candidates needs it to run on to the fifth.
        Ministers.Release();
        Ministers.SpawnCounter = 0;
        for (int i = 0; i < c.Available; ++i)
            Candidate("Candidate " + std::to_string(i));
        // A surplus is at most the one newcomer of the turn before, and newcomers are added at the
        // end, so marking the last minister departed restores the count. With a larger surplus the
        // loop would keep marking the same minister and not end.
        for (size_t turn = 0; turn < c.NewPerTurn.size(); ++turn)
        {
            // Keep the number of candidates as it was, so that each turn sees the same.
            while (Ministers.GetAvailableMinisters() > c.Available)
                Pool().back()->Status = SIM_Minister::STATUS_DEPARTED;
            // Taken after the trimming. Departed ministers remain in the list, so the growth in
            // size is the number of newcomers.
            const size_t before = Pool().size();
            // Keeps the eighth-turn renewal out of the count. Left running over the cases, it
            // would come due on the third turn of the second case (5 + 3 = 8) and add a minister
            // there.
            Ministers.ChurnCounter = 0;
            Ministers.NextTurn();
            EXPECT_EQ(Pool().size() - before, static_cast<size_t>(c.NewPerTurn[turn]))
                << c.Available << " candidates, turn " << turn;
        }
    }
}

TEST_F(MinisterPoolTest, EveryEighthTurnACandidateLeavesAndANewOneComes)
{
    // Ten candidates are more than the eight that bring no newcomer in the test above, so here any
    // change comes from the renewal.
    for (int i = 0; i < 10; ++i)
        Candidate("Candidate " + std::to_string(i));
    for (int turn = 1; turn <= 16; ++turn)
    {
        Ministers.NextTurn();
        // On turns 8 and 16 one candidate departs and one arrives: the number available stays 10,
        // while the list grows to 11 and then 12. The counter runs from 1 to 7 and is back at 0 on
        // the eighth turn.
        const bool churned = turn % 8 == 0;
        EXPECT_EQ(CountStatus(SIM_Minister::STATUS_DEPARTED), turn / 8) << "turn " << turn;
        EXPECT_EQ(Ministers.GetAvailableMinisters(), 10) << "turn " << turn;
        EXPECT_EQ(Ministers.ChurnCounter, churned ? 0 : turn % 8);
    }
    EXPECT_EQ(Pool().size(), 12u);
}

TEST_F(MinisterPoolTest, FiringWithNoCandidateLeftMakesOneAtOnce)
{
    SIM_Minister* fired = Serving("A", "Treasury");
    Serving("B", "Welfare");
    Serving("C", "Transport");
    Serving("D", "Justice");
    // Called on the minister directly, so no capital is checked or paid. One post is now vacant
    // and the fired minister doesn't count as available, so one newcomer is made: four ministers
    // become five.
    fired->Fire();
    EXPECT_EQ(Ministers.GetAvailableMinisters(), 1);
    EXPECT_EQ(Department("Treasury")->PMinister, nullptr);
    EXPECT_EQ(Pool().size(), 5u);
}

TEST_F(MinisterPoolTest, MinistersAreFoundByTheirExactName)
{
    SIM_Minister* minister = Candidate("Greta Quill");
    EXPECT_EQ(Ministers.GetMinisterByFullName("Greta Quill"), minister);
    EXPECT_EQ(Ministers.GetMinisterByFullName("greta quill"), nullptr);
    EXPECT_EQ(Ministers.GetMinisterByFullName("Greta"), nullptr);
}

TEST_F(MinisterPoolTest, AnElectionWinHeartensTheCabinetOnly)
{
    SIM_Minister* serving = Serving("A", "Treasury");
    SIM_Minister* waiting = Candidate("B");
    // Close to the top, so that the win must bring loyalty to exactly 1.0, while the waiting
    // minister keeps the 0.6 given by Candidate.
    serving->Loyalty = 0.95f;
    Ministers.ElectionWin();
    EXPECT_EQ(serving->Loyalty, 1.0f);
    EXPECT_EQ(waiting->Loyalty, 0.6f);
}

TEST_F(MinisterPoolTest, ARebuiltDeviceComposesEveryPortraitAgain)
{
    RecordingHooks hooks;
    SIM_Minister* a = Candidate("A");
    // A fired minister, to show that portraits are restored whatever the status.
    SIM_Minister* b = Candidate("B", SIM_Minister::STATUS_FIRED);
    a->Portrait.CachedFilename = "000001.dds";
    b->Portrait.CachedFilename = "000002.dds";
    a->Portrait.BCached = true;
    b->Portrait.BCached = true;
    hooks.Textures = {"000001.dds", "000002.dds"};
    Ministers.RestorePortraits();
    EXPECT_FALSE(a->Portrait.BCached);
    EXPECT_FALSE(b->Portrait.BCached);
    EXPECT_TRUE(hooks.Textures.empty());
    // The order matters: both textures are released in pool order inside a single begin and end
    // pair, not one pair for each portrait.
    EXPECT_EQ(hooks.Calls,
              (std::vector<std::string>{"BeginPortraitComposition()", "ReleaseTexture(000001.dds)",
                                        "ReleaseTexture(000002.dds)", "EndPortraitComposition()"}));
}

TEST_F(MinisterPoolTest, ReleasingThePoolDeletesEveryMinisterButKeepsTheCounters)
{
    Candidate("A");
    // B stands in both the pool and the queue, but the pool alone owns it. It must be deleted
    // once, and the queue emptied, or it would keep a pointer to a deleted minister.
    Ministers.ResignationQueue.push_back(Candidate("B"));
    Ministers.SpawnCounter = 3;
    Ministers.ChurnCounter = 4;
    Ministers.PreLoad();
    EXPECT_TRUE(Pool().empty());
    EXPECT_TRUE(Ministers.ResignationQueue.empty());
    EXPECT_EQ(Ministers.SpawnCounter, 3);
    EXPECT_EQ(Ministers.ChurnCounter, 4);
}

namespace
{
class CabinetActionsTest : public MinisterPoolTest
{
  protected:
    void SetUp() override
    {
        MinisterPoolTest::SetUp();
        // The count of dismissals and the grudges are held by global managers, so both are cleared
        // to give the test a known start.
        SIM_GetStatistics().SetStatistic("MINISTERS_FIRED_PER_TERM", 0);
        SIM_GetGrudgeManager().ClearGrudges();
    }
    void TearDown() override
    {
        // The option is global too; it is switched off again so that later tests don't have to pay
        // for their actions.
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 0);
        MinisterPoolTest::TearDown();
    }
    static void Capital(bool on, int points)
    {
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", on ? 1.0f : 0.0f);
        SIM_GetPoliticalCapital().CurrentPoints = points;
    }
    // Tells whether the reshuffle script ran, by the name of the grudge it leaves behind.
    static bool HasGrudge(const std::string& name)
    {
        for (const SIM_Grudge* grudge : SIM_GetGrudgeManager().Grudges)
            if (grudge->GUIName == name)
                return true;
        return false;
    }
};
} // namespace

// The fire cost is the minister's capital cut toward zero: loyalty 0.59 yields (0.59 - 0.2) x 10
// = 3.9 a turn, so firing costs 3.
TEST_F(CabinetActionsTest, FiringPaysTheCutCostFirstAndCountsTheDismissal)
{
    struct Case
    {
        const char* What;
        bool CapitalOn;
        int Points;
        bool Fired;
        int PointsAfter;
    };
    // The cost is 3 in all three cases. With 2 points the dismissal is refused and the 2 remain;
    // with 3 it goes through and leaves 0; with capital off, 1 point is enough and isn't spent.
    for (const Case& c : {Case{"one point short", true, 2, false, 2}, Case{"exactly the cost", true, 3, true, 0},
                          Case{"capital switched off", false, 1, true, 1}})
    {
        SCOPED_TRACE(c.What);
        SIM_Minister* minister = Serving(std::string("Minister ") + c.What, "Treasury");
        minister->Loyalty = 0.59f;
        ASSERT_EQ(minister->GetFireCost(), 3);
        Capital(c.CapitalOn, c.Points);
        // Read anew for each case, because the count runs on from one case to the next.
        const float before = SIM_GetStatistics().GetStatistic("MINISTERS_FIRED_PER_TERM");
        EXPECT_EQ(Ministers.FireMinister(minister), c.Fired);
        EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, c.PointsAfter);
        EXPECT_EQ(SIM_GetStatistics().GetStatistic("MINISTERS_FIRED_PER_TERM"), before + (c.Fired ? 1 : 0));
        EXPECT_EQ(minister->Status, c.Fired ? SIM_Minister::STATUS_FIRED : SIM_Minister::STATUS_IN_CABINET);
        EXPECT_EQ(Department("Treasury")->GetMinister(), c.Fired ? nullptr : minister);
        // A refused minister still holds Treasury, and the next case places its own minister
        // there, so the post is vacated first.
        if (!c.Fired)
            minister->Reshuffle();
    }
    EXPECT_FALSE(Ministers.FireMinister(Candidate("Out of office")));
    // Shows that the cost was compared before it was paid: the points never went below zero, not
    // even for a moment.
    EXPECT_EQ(ErrorCount("CurrentPoints >= 0"), 0u);
}

TEST_F(CabinetActionsTest, HiringFillsOnlyAVacantPostWithAnAvailableMinister)
{
    SIM_Minister* serving = Serving("Serving", "Treasury");
    SIM_Minister* candidate = Candidate("Candidate");
    SIM_Minister* fired = Candidate("Fired", SIM_Minister::STATUS_FIRED);
    // This refusal raises neither of the two assertions counted below, so each of those counts is
    // exactly 1.
    EXPECT_FALSE(Ministers.HireMinister(fired, Department("Welfare")));
    EXPECT_FALSE(Ministers.HireMinister(candidate, Department("Treasury"))) << "a filled post";
    EXPECT_FALSE(Ministers.HireMinister(serving, Department("Welfare"))) << "a minister serving elsewhere";
    EXPECT_EQ(ErrorCount("!PHiringGroup->GetMinister()"), 1u);
    EXPECT_EQ(ErrorCount("!pmin->GetCurrentJob()"), 1u);
    // After three refusals both posts are as they were: Treasury keeps its minister and Welfare is
    // still vacant.
    EXPECT_EQ(Department("Treasury")->GetMinister(), serving);
    EXPECT_EQ(Department("Welfare")->GetMinister(), nullptr);

    ASSERT_TRUE(Ministers.HireMinister(candidate, Department("Welfare")));
    EXPECT_EQ(Department("Welfare")->GetMinister(), candidate);
    EXPECT_EQ(candidate->GetCurrentJob(), Department("Welfare"));
    EXPECT_EQ(candidate->Status, SIM_Minister::STATUS_IN_CABINET);
    EXPECT_NE(candidate->PSympathyGrudge1, nullptr) << "the minister sways the groups from now on";
}

TEST_F(CabinetActionsTest, AReshuffleEmptiesEveryPostPrunesTheNoticesRunsItsScriptAndPays)
{
    SIM_Minister* a = Serving("A", "Treasury");
    SIM_Minister* b = Serving("B", "Justice");
    // A notice about a minister in office. It may go only once A has lost the post, so the empty
    // list further down also shows that pruning comes after the posts are emptied.
    SIM_GetIssueManager().AddIssue(a, ISSUE_MINISTER);
    ASSERT_EQ(SIM_MinisterManager::ReshuffleCost(), 12);

    // One point less than the cost of 12. Later exactly 12 is enough and leaves 0.
    Capital(true, 11);
    EXPECT_FALSE(SIM_MinisterManager::CanReshuffle()) << "the button's question";
    EXPECT_FALSE(Ministers.ReshuffleCabinet()) << "one point short";
    EXPECT_EQ(Department("Treasury")->GetMinister(), a);

    Capital(true, 12);
    EXPECT_TRUE(SIM_MinisterManager::CanReshuffle());
    ASSERT_TRUE(Ministers.ReshuffleCabinet());
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
        EXPECT_EQ(group->GetMinister(), nullptr) << group->Name;
    for (SIM_Minister* m : {a, b})
    {
        // Reshuffled ministers return to the candidates and can be hired again, unlike dismissed
        // ones, who end as STATUS_FIRED.
        EXPECT_EQ(m->Status, SIM_Minister::STATUS_AVAILABLE);
        EXPECT_EQ(m->GetCurrentJob(), nullptr);
        EXPECT_EQ(m->PSympathyGrudge1, nullptr);
    }
    EXPECT_TRUE(SIM_GetIssueManager().Issues.empty());
    EXPECT_TRUE(HasGrudge("Cabinet shake-up"));
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, 0);

    // Nothing left to reshuffle: no script, no price.
    SIM_GetGrudgeManager().ClearGrudges();
    // Plenty for the cost of 12, so the refusal can come only from the empty cabinet.
    Capital(true, 40);
    EXPECT_FALSE(SIM_MinisterManager::CanReshuffle());
    EXPECT_FALSE(Ministers.ReshuffleCabinet());
    EXPECT_FALSE(HasGrudge("Cabinet shake-up"));
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, 40);

    // With capital switched off a reshuffle is always allowed and costs nothing.
    Serving("C", "Welfare");
    // Five points would not cover the cost of 12 if capital were switched on.
    Capital(false, 5);
    EXPECT_TRUE(SIM_MinisterManager::CanReshuffle());
    EXPECT_TRUE(Ministers.ReshuffleCabinet());
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, 5);
    EXPECT_EQ(ErrorLog(), "");
}
