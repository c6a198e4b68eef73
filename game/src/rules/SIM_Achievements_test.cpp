// Achievements: the file and the user's unlocked names, the ordinary conditions on neurons and
// policies, the order of a check, and each built-in test; every achievement is unlocked once.

#include "SIM_Achievements.h"

#include "APP_Game.h"
#include "ElectorateTestSupport.h"
#include "RulesTestSupport.h"
#include "SIM_Achievement.h"
#include "SIM_Changelog.h"
#include "SIM_FinanceManager.h"
#include "SIM_Gameplay.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Statistics.h"
#include "SIM_VoterType.h"

#include <gtest/gtest.h>

#include <functional>

using testsupport::ElectorateTest;

namespace
{
// Runs each test on the shared singletons with the user folder pointed at a temporary one, so that
// Save writes there. The helpers build the achievements file and the neurons that a test needs.
class AchievementsTest : public ElectorateTest
{
  protected:
    void SetUp() override
    {
        ElectorateTest::SetUp();
        Saved = GetGame().UserDirectory;
        GetGame().UserDirectory = User.Path;
        // The singletons outlive a test, so achievements, changelog, turn and inherited values
        // left by an earlier one are cleared before building.
        Reset();
        SIM_GetChangelog().Clear();
        SIM_GetGameplay().CurrentTurn = 0;
        SIM_GetGameplay().InheritedValues.clear();
        ASSERT_TRUE(Build("", 100));
    }

    void TearDown() override
    {
        // What the tests changed in the singletons is put back, so that other fixtures in the same
        // program do not start with this debt, turn or user folder.
        Reset();
        SIM_GetFinanceManager().Debt = 0;
        SIM_GetGameplay().CurrentTurn = 0;
        SIM_GetGameplay().InheritedValues.clear();
        GetGame().UserDirectory = Saved;
        ElectorateTest::TearDown();
    }

    // Release empties the list but leaves BLoaded set; with the flag cleared, the next Initialise
    // reads the files again.
    static void Reset()
    {
        SIM_GetAchievements().Release();
        SIM_GetAchievements().BLoaded = false;
    }

    // Reads the rows as the achievements file.
    void Load(const std::string& rows)
    {
        Reset();
        testsupport::WriteFile(Game / "data/simulation/achievements.csv",
                               "Name,Title,Icon,Description\n" + rows);
        // Initialise also reads achievements.ini, so a test that wants names unlocked must write
        // that file before calling Load.
        SIM_GetAchievements().Initialise();
    }

    static SIM_Achievement* Get(const std::string& name) { return SIM_GetAchievements().GetByName(name); }

    // A condition of one cell, as the file would give it.
    static SIM_Achievement::SIM_ACHCondition Condition(const std::string& cell)
    {
        // The four x fields fill name, title, icon and description, which makes the quoted cell
        // the first condition. The quotes keep its own commas from splitting the row.
        return SIM_Achievement("#,x,x,x,x,\"" + cell + "\"").Conditions.at(0);
    }

    static bool Met(const std::string& cell)
    {
        return SIM_Achievement("#,x,x,x,x").ConditionMet(Condition(cell));
    }

    // A simulated value owned by the manager.
    static SIM_SimValue* Value(const std::string& name, float value)
    {
        auto* simValue = new SIM_SimValue();
        simValue->Name = name;
        simValue->Value = value;
        // Listed in both places: the built-in tests ask the manager for it, ordinary conditions
        // ask the simulation.
        SIM_GetSimValueManager().Values.push_back(simValue);
        SIM_GetSimulation().AddNeuron(simValue);
        return simValue;
    }

    // A policy owned by the manager, fully in force unless told otherwise.
    static SIM_Policy* Policy(const std::string& name, float value, bool active, float implementation = 1)
    {
        auto* policy = new SIM_Policy();
        policy->Name = name;
        policy->Value = value;
        policy->BActive = active;
        policy->Implementation = implementation;
        SIM_GetPolicyManager().Policies.push_back(policy);
        SIM_GetSimulation().AddNeuron(policy);
        return policy;
    }

    // Entry 0 is the newest. Entries without a flag count as active, and those past the end of
    // values keep what they held. There must be no more values than HISTORY_SIZE.
    static void SetHistory(SIM_Neuron* neuron, std::vector<float> values, std::vector<bool> active = {})
    {
        for (size_t i = 0; i < values.size(); ++i)
        {
            neuron->History[i] = values[i];
            neuron->ActiveHistory[i] = i < active.size() ? active[i] : true;
        }
    }

    testsupport::TempFolder User;
    std::string Saved;
    // Records the render and notice calls in order, so a test can see whether an unlock was
    // announced.
    testsupport::RecordingHooks Hooks;
};
} // namespace

TEST_F(AchievementsTest, TheFileIsReadOnceWithTheUsersUnlockedNames)
{
    // Written before Load. Only second matches: nobody is unknown, and FIRST differs from first in
    // case.
    testsupport::WriteFile(User / "achievements.ini", "[achievements]\nsecond\nnobody\nFIRST\n");
    const size_t before = ErrorCount("Wrong condition");
    Load("#,first,First Steps,first.dds,Begin,\"Crime,>,0.5,2\",,\"*LONELY\"\n"
         "#,second,Second,second.dds,Again,\"Crime,=,0.5,2\"\n"
         "#,third,Third,third.dds,Last,\"*STABILITY\",\"Crime,<,0.1\"\n");
    SIM_Achievements& achievements = SIM_GetAchievements();
    ASSERT_EQ(achievements.All.size(), 3u);
    const SIM_Achievement* first = Get("first");
    EXPECT_EQ(first->Title, "First Steps");
    EXPECT_EQ(first->Icon, "first.dds");
    EXPECT_EQ(first->Description, "Begin");
    ASSERT_EQ(first->Conditions.size(), 2u); // the empty cell is skipped
    EXPECT_EQ(first->Conditions[0].Name, "Crime");
    EXPECT_EQ(first->Conditions[0].Operator, SIM_Achievement::SIM_ACHCondition::OPERATOR_ABOVE);
    EXPECT_FLOAT_EQ(first->Conditions[0].Threshold, 0.5f);
    EXPECT_EQ(first->Conditions[0].Turns, 2);
    EXPECT_EQ(first->Conditions[1].Name, "*LONELY");
    // This cell ends after its threshold; the missing turn count reads as 0, which tests the
    // present value alone.
    EXPECT_EQ(Get("third")->Conditions[0].Turns, 0);
    // An unknown operator without a built-in test is reported and never met.
    EXPECT_EQ(ErrorCount("Wrong condition [Crime,=,0.5,2] of achievement [second]"), 1u);
    // Just the one report: the starred cells have no operator either, but are exempt from it.
    EXPECT_EQ(ErrorCount("Wrong condition") - before, 1u);

    // Names are compared exactly; unknown names are ignored.
    EXPECT_FALSE(first->Unlocked);
    // Taken from the file, although its only condition can never be met.
    EXPECT_TRUE(Get("second")->Unlocked);
    EXPECT_FLOAT_EQ(achievements.GetTotalProgress(), 1.0f / 3);

    // Read once per run: a changed file is not read again.
    testsupport::WriteFile(Game / "data/simulation/achievements.csv", "#,other,O,o.dds,O\n");
    achievements.Initialise();
    EXPECT_EQ(achievements.All.size(), 3u);

    // An unlock writes every unlocked name, earlier ones included, in list order.
    Get("third")->Trigger();
    // Save writes from the list, so nobody and FIRST, which matched nothing, are gone from the
    // file.
    EXPECT_EQ(testsupport::ReadFile(User / "achievements.ini"), "[achievements]\nsecond\nthird\n");
    // One announcement only, inside the render lock: second was restored silently by Initialise.
    EXPECT_EQ(Hooks.Calls, (testsupport::RecordingHooks::Calls_t{
                               "LockRenderer()", "ShowAchievementUnlocked()", "UnlockRenderer()"}));
    Reset();
    EXPECT_FLOAT_EQ(SIM_GetAchievements().GetTotalProgress(), 0);
}

TEST_F(AchievementsTest, OrdinaryConditionsTestTheValueAndItsHistory)
{
    SIM_Neuron* crime = MakeNeuron("Crime", NEURON_SIMVALUE, true, true);
    crime->Value = 0.5f;
    SetHistory(crime, {0.6f, 0.5f, 0.7f, 0.1f});
    // The value and the entries 0.6, 0.5 and 0.7 are all at or above 0.5; equality passes. A
    // fourth turn brings in 0.1 and fails.
    EXPECT_TRUE(Met("Crime,>,0.5,3"));
    EXPECT_FALSE(Met("Crime,>,0.5,4"));
    EXPECT_TRUE(Met("Crime,<,0.5,0"));
    EXPECT_FALSE(Met("Crime,<,0.5,1"));
    crime->History[1] = 0.49f;
    EXPECT_FALSE(Met("Crime,>,0.5,3"));
    // A history longer than the neuron keeps is read as far as it goes.
    EXPECT_FALSE(Met("Crime,>,0.05,500"));
    // "!" is for policies alone; unknown names and operators are never met.
    EXPECT_FALSE(Met("Crime,!,0,0"));
    // A threshold of 0 would be met by a neuron standing at 0, so the failure comes from the
    // lookup of the name.
    EXPECT_FALSE(Met("Nothing,>,0,0"));
    EXPECT_FALSE(Met("Crime,=,0,0"));

    // A situation's entries while it was not in force count as 0.
    SIM_Neuron* riots = MakeNeuron("Riots", NEURON_SITUATION, true, true);
    riots->Value = 0.8f;
    SetHistory(riots, {0.8f, 0.9f}, {true, false});
    EXPECT_TRUE(Met("Riots,>,0.5,1"));
    // Entry 1 holds 0.9 but was inactive, so it is tested as 0.
    EXPECT_FALSE(Met("Riots,>,0.5,2"));
    EXPECT_TRUE(Met("Riots,<,0,0") == false);

    // A voter group's share.
    Group("Poor")->Percentage.Value = 0.3f;
    EXPECT_TRUE(Met("Poor_perc,>,0.25,0"));
    EXPECT_FALSE(Met("Poor_perc,<,0.25,0"));
    const size_t before = ErrorCount("ptype (Nobody_perc)");
    EXPECT_FALSE(Met("Nobody_perc,>,0,0"));
    // The failed lookup is reported and then counts as not met.
    EXPECT_EQ(ErrorCount("ptype (Nobody_perc)") - before, 1u);
}

TEST_F(AchievementsTest, PolicyConditionsNeedThePolicyFullyInForce)
{
    SIM_Policy* tax = Policy("FlatTax", 0.9f, true, 0.99f);
    SetHistory(tax, {0.9f, 0.9f});
    EXPECT_FALSE(Met("FlatTax,>,0.5,2")); // still being implemented
    // The value 0.9 is below 1, so only the unfinished implementation makes this fail.
    EXPECT_FALSE(Met("FlatTax,<,1,0"));
    tax->Implementation = 1;
    EXPECT_TRUE(Met("FlatTax,>,0.5,2"));
    tax->ActiveHistory[1] = false;
    EXPECT_FALSE(Met("FlatTax,>,0.5,2"));
    tax->BActive = false; // its value counts as 0
    EXPECT_FALSE(Met("FlatTax,>,0.5,0"));
    EXPECT_TRUE(Met("FlatTax,<,0,0"));

    // "!": out of force now and in each of the last turns.
    SIM_Policy* ban = Policy("Curfew", 0, false);
    SetHistory(ban, std::vector<float>(9, 0), std::vector<bool>(9, false));
    EXPECT_TRUE(Met("Curfew,!,0,8"));
    // Index 7 is the eighth entry: eight turns include it, seven turns stop at index 6.
    ban->ActiveHistory[7] = true;
    EXPECT_FALSE(Met("Curfew,!,0,8"));
    EXPECT_TRUE(Met("Curfew,!,0,7"));
    // With no turns to look back on, being active now is enough to fail.
    ban->BActive = true;
    EXPECT_FALSE(Met("Curfew,!,0,0"));
}

TEST_F(AchievementsTest, ACheckGoesThroughTheConditionsInOrderAndUnlocksOnce)
{
    SIM_Neuron* crime = MakeNeuron("Crime", NEURON_SIMVALUE, true, true);
    crime->Value = 0.2f;
    // Keeps *LONELY unmet, so notyet stays locked although its second condition holds.
    SIM_GetStatistics().SetStatistic("MINISTERS_FIRED_PER_TERM", 0);
    Load("#,empty,Empty,e.dds,None\n"
         "#,lowcrime,Low,l.dds,Low,\"Crime,<,0.3\",\"Crime,>,0.1\"\n"
         "#,mixed,Mixed,m.dds,Mixed,\"Crime,>,0.9\",\"*LONELY\"\n"
         "#,builtin,Builtin,b.dds,First,\"*ELDERSTATESMAN\",\"Crime,>,0.9\"\n"
         "#,notyet,Not yet,n.dds,Never,\"*LONELY\",\"Crime,<,0.3\"\n");
    // *ELDERSTATESMAN needs more than 4, so builtin unlocks although its second condition, Crime
    // above 0.9, fails.
    SIM_GetStatistics().SetStatistic("ELECTION_WINS", 5);
    SIM_GetAchievements().Check();
    // No conditions: unlocked at the first check; a built-in test first decides alone, in
    // both directions; an ordinary condition that fails stops the check.
    for (const auto& [name, unlocked] : std::vector<std::pair<std::string, bool>>{
             {"empty", true}, {"lowcrime", true}, {"mixed", false}, {"builtin", true}, {"notyet", false}})
        EXPECT_EQ(Get(name)->Unlocked, unlocked) << name;
    // The section heading and three names: empty, lowcrime and builtin.
    EXPECT_EQ(testsupport::CountOccurrences(testsupport::ReadFile(User / "achievements.ini"), "\n"), 4u);

    // Unlocked once and for all: no second pop-up, however often it is checked or triggered.
    Hooks.Calls.clear();
    // Check and Trigger each have their own guard on Unlocked, so both are tried.
    SIM_GetAchievements().Check();
    Get("empty")->Trigger();
    EXPECT_TRUE(Hooks.Calls.empty());
    SIM_GetStatistics().SetStatistic("ELECTION_WINS", 0);
}

TEST_F(AchievementsTest, EachBuiltInTestHoldsOnlyWhenItsStateIsReached)
{
    SIM_Statistics& statistics = SIM_GetStatistics();
    SIM_Gameplay& gameplay = SIM_GetGameplay();
    SIM_PartyManager& parties = SIM_GetPartyManager();
    SIM_SimValue* education = Value("Education", 0.4f);
    // Against this 0.5, a debt of -0.5 is a ratio of exactly 1 and fails *SOVEREIGNWEALTH; -0.6
    // gives 1.2 and passes.
    SIM_SimValue* gdp = Value("GDP", 0.5f);
    gameplay.InheritedValues.push_back({"Education", 0.5f}); // limit 0.45
    auto join = [&](SIM_Party* party, size_t from, size_t count)
    {
        for (size_t i = from; i < from + count; ++i)
            party->AddVoter(Voter(i));
    };
    SIM_FinanceManager& finance = SIM_GetFinanceManager();
    // Policies whose money is a fixed amount a quarter.
    auto moneyPolicy = [&](const std::string& name, float income, float cost)
    {
        SIM_Policy* policy = Policy(name, 0.5f, true);
        // The same amount at both ends makes the money independent of the policy's value.
        policy->Finance.IncomeAtZero = policy->Finance.IncomeAtOne = income;
        policy->Finance.CostAtZero = policy->Finance.CostAtOne = cost;
        policy->IncomeNeuron.Value = policy->CostNeuron.Value = 1;
        return policy;
    };
    SIM_Policy* drugs = moneyPolicy("RecreationalDrugsTax", 40, 0);
    SIM_Policy* military = moneyPolicy("MilitarySpending", 0, 70);
    SIM_Policy* police = Policy("ArmedPolice", 0.9f, true);
    // The cases scale the budget from these amounts, and a budget of 0 would make RelativeMoney
    // answer 1. For *NARCOTIC, a budget income of 20 times the tax gives 0.05 and fails the 0.1
    // limit; 5 times gives 0.2.
    ASSERT_GT(drugs->GetIncome(), 0);
    ASSERT_GT(military->GetCost(), 0);
    for (const char* name : {"achievement_first", "achievement_second"})
    {
        // Two missions, so that beating just the first leaves *WORLDSTAGE unmet.
        auto mission = std::make_unique<SIM_Mission>();
        mission->Name = name;
        SIM_GetMissions().Missions.push_back(std::move(mission));
    }
    auto groupsHappy = [&](size_t count)
    {
        // With 8 groups the bar is 6.4: 6 at 0.7 fail and 7 pass, the rest standing at 0.69, just
        // short.
        std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
        for (size_t i = 0; i < groups.size(); ++i)
            groups[i]->Value = i < count ? 0.7f : 0.69f;
    };

    // A built-in test with one step that leaves its state short of the limit and one that reaches
    // it. notMet runs twice, once for all cases before the first check and again just before met,
    // so it must be repeatable.
    struct Case
    {
        const char* test;
        std::function<void()> notMet;
        std::function<void()> met;
    };
    // The two cases that set the turn come first, in this order, so that neither holds early.
    const Case cases[] = {
        {"*STABILITY",
         [&]
         {
             // The 16th entry makes the spread 0.16, over the 0.15 allowed; 0.64 later brings it
             // down to 0.14.
             std::vector<float> history(16, 0.5f);
             history[15] = 0.66f;
             SetHistory(gdp, history);
         },
         [&]
         {
             gameplay.CurrentTurn = 17;
             gdp->History[15] = 0.64f;
         }},
        {"*CABINETGOVERNMENT", [&] { SIM_GetChangelog().Clear(); },
         [&]
         {
             // Events carry the turn in which they are added. The later one, in turn 10, counts,
             // and turn 34 is 24 turns after it.
             gameplay.CurrentTurn = 5;
             SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_MINISTER_FIRED, "Ann", nullptr);
             gameplay.CurrentTurn = 10;
             SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_MINISTER_RESIGNED, "Bob", nullptr);
             gameplay.CurrentTurn = 34;
         }},
        {"*ONEPARTYSTATE",
         [&]
         {
             parties.PlayerParty->Members.clear();
             parties.OppositionParty->Members.clear();
             // Voters 0 to 51 and 60 to 72 do not overlap, so nobody joins both parties. Dropping
             // one opponent leaves 12, and 52 is more than 48.
             join(parties.PlayerParty, 0, 52);
             join(parties.OppositionParty, 60, 13); // 52 is not more than 4 x 13
         },
         [&] { parties.OppositionParty->Members.pop_back(); }},
        {"*LONELY", [&] { statistics.SetStatistic("MINISTERS_FIRED_PER_TERM", 5.5f); },
         [&] { statistics.SetStatistic("MINISTERS_FIRED_PER_TERM", 6); }},
        {"*EDUCATIONALFAILURE",
         [&] {
             SetHistory(education, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.46f});
         },
         [&] {
             // The sixth entry, 0.45, is exactly at the limit and passes, where 0.46 did not; 0.9
             // is the seventh, outside the six tested.
             SetHistory(education, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.45f, 0.9f});
         }},
        {"*APATHY", [&] { statistics.SetStatistic("ELECTIONS_APATHY", 1); },
         [&] { statistics.SetStatistic("ELECTIONS_APATHY", 2); }},
        {"*SURVIVOR", [&] { statistics.SetStatistic("ASSASSINATIONS_SURVIVED", 4); },
         [&] { statistics.SetStatistic("ASSASSINATIONS_SURVIVED", 5); }},
        {"*SOVEREIGNWEALTH", [&] { SIM_GetFinanceManager().Debt = -0.5f; },
         [&] { SIM_GetFinanceManager().Debt = -0.6f; }},
        {"*ELDERSTATESMAN", [&] { statistics.SetStatistic("ELECTION_WINS", 4); },
         [&] { statistics.SetStatistic("ELECTION_WINS", 5); }},
        // Two hours of the program's time, the timer paused so that it stands still.
        {"*FILLIBUSTER",
         [&]
         {
             statistics.PauseAppTimer(true);
             // TotalTime is in milliseconds: exactly 7200 seconds is not more than 7200, but one
             // second longer is.
             statistics.AppTimer.TotalTime = 7200 * 1000.0;
         },
         [&] { statistics.AppTimer.TotalTime = 7200 * 1000.0 + 1000; }},
        {"*POPULARLEADER", [&] { groupsHappy(6); }, [&] { groupsHappy(7); }}, // 0.8 x 8 groups
        {"*NARCOTIC", [&] { finance.IncomeHistory[0] = drugs->GetIncome() * 20; },
         [&] { finance.IncomeHistory[0] = drugs->GetIncome() * 5; }},
        {"*MILITARY",
         [&]
         {
             // Spending is half of each budget entry, over the 0.25 needed, so the police history
             // alone decides. The 0.8 in its eighth entry is not above 0.8.
             for (int i = 0; i < 8; ++i)
                 finance.ExpenditureHistory[i] = military->GetCost() * 2;
             SetHistory(police, std::vector<float>(8, 0.9f));
             police->History[7] = 0.8f;
         },
         [&] { police->History[7] = 0.81f; }},
        {"*BALANCEDBUDGET",
         [&]
         {
             // Entry 0 and the first eight of the expenditure are the two cases above.
             for (int i = 1; i < SIM_FinanceManager::HISTORY_SIZE; ++i)
                 finance.IncomeHistory[i] = 1000;
             for (int i = 8; i < SIM_FinanceManager::HISTORY_SIZE; ++i)
                 finance.ExpenditureHistory[i] = 1000;
             finance.ExpenditureHistory[19] = 1000.5f;
         },
         [&]
         {
             finance.ExpenditureHistory[19] = 1000;
             gameplay.CurrentTurn = 20;
         }},
        {"*WORLDSTAGE", [&] { statistics.SetMissionBeaten("achievement_first"); },
         [&] { statistics.SetMissionBeaten("achievement_second"); }},
    };
    std::string rows;
    for (const Case& c : cases)
        rows += std::string("#,") + (c.test + 1) + ",T,t.dds,D,\"" + c.test + "\"\n";
    // Nothing holds to begin with.
    for (const Case& c : cases)
        c.notMet();
    // All states are short of their limits before the file is loaded, so the first check must
    // unlock nothing.
    Load(rows);
    SIM_GetAchievements().Check();
    EXPECT_FLOAT_EQ(SIM_GetAchievements().GetTotalProgress(), 0);
    // State set by one case stays for those after it: *BALANCEDBUDGET, for example, relies on
    // budget entries that *NARCOTIC and *MILITARY left behind. The order of the cases therefore
    // matters.
    for (const Case& c : cases)
    {
        SIM_Achievement* achievement = Get(c.test + 1);
        c.notMet();
        EXPECT_FALSE(SIM_GetAchievements().CheckMet(c.test)) << c.test;
        SIM_GetAchievements().Check();
        EXPECT_FALSE(achievement->Unlocked) << c.test;
        c.met();
        EXPECT_TRUE(SIM_GetAchievements().CheckMet(c.test)) << c.test;
        SIM_GetAchievements().Check();
        EXPECT_TRUE(achievement->Unlocked) << c.test;
    }
    // Those that need a later turn, and words that are no test.
    gameplay.CurrentTurn = 33;
    // Turn 33 is 23 turns after the resignation in turn 10, one too few.
    EXPECT_FALSE(SIM_GetAchievements().CheckMet("*CABINETGOVERNMENT"));
    gameplay.CurrentTurn = 19;
    EXPECT_FALSE(SIM_GetAchievements().CheckMet("*BALANCEDBUDGET"));
    gameplay.CurrentTurn = 16;
    EXPECT_FALSE(SIM_GetAchievements().CheckMet("*STABILITY"));
    // Money relative to a budget of nothing counts as all of it.
    finance.IncomeHistory[0] = 0;
    EXPECT_FLOAT_EQ(SIM_GetAchievements().RelativeMoney("RecreationalDrugsTax", true, 0), 1);
    // Indices run from 0 to 19, so 20 is turned away before the budget is read.
    EXPECT_FLOAT_EQ(SIM_GetAchievements().RelativeMoney("RecreationalDrugsTax", true, 20), 0);
    drugs->BActive = false;
    // The budget income is still 0, but the check for an active policy comes first, so the answer
    // is 0 and not 1.
    EXPECT_FLOAT_EQ(SIM_GetAchievements().RelativeMoney("RecreationalDrugsTax", true, 0), 0);
    SIM_GetMissions().Missions.clear();
    // Both names are still marked as beaten; the empty list alone makes this fail.
    EXPECT_FALSE(SIM_GetAchievements().CheckMet("*WORLDSTAGE"));
    statistics.MissionsBeaten.clear();
    EXPECT_FALSE(SIM_GetAchievements().CheckMet("*NOSUCHTEST"));
    EXPECT_FALSE(SIM_GetAchievements().CheckMet("LONELY"));
    // Savings against an economy of no size.
    gdp->Value = 0;
    // The debt is still -0.6, so only the check on GDP stops this.
    EXPECT_FALSE(SIM_GetAchievements().CheckMet("*SOVEREIGNWEALTH"));
    for (const char* name :
         {"MINISTERS_FIRED_PER_TERM", "ELECTIONS_APATHY", "ASSASSINATIONS_SURVIVED", "ELECTION_WINS"})
        statistics.SetStatistic(name, 0);
}
