/*
 * Tests the parser and the runner through the shared script object, with hooks that record calls
 * to sound, renderer, notices and tutorial. Run empties the record, runs a script and returns what
 * reached the hooks, so a script can be compared with an ordered list of call texts; effects on
 * money, grudges and events are read from their managers. The fixture moves the working folder to
 * the rules game folder, because script names such as "data/..." are relative to it, and moves it
 * back afterwards.
 */
#include "SIM_Script.h"

#include "RulesTestSupport.h"
#include "SIM_Attack.h"
#include "SIM_AttackManager.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_IssueManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Simulation.h"

#include <gtest/gtest.h>

#include <filesystem>

using testsupport::ModelTest;
using testsupport::RecordingHooks;
using testsupport::RulesGameDir;
using Calls = std::vector<std::string>;

namespace
{
// The mission manager keeps a pointer to the current mission for the rest of the run.
SIM_Mission& ScriptMission()
{
    // Being static, it outlives every test, so that pointer stays valid between them.
    static SIM_Mission mission;
    return mission;
}

// At namespace scope because a registered action is a plain function pointer and cannot capture a
// place to write to.
std::vector<std::string> Recorded;
void RecordRegistered(unsigned long)
{
    Recorded.push_back("registered");
}

class ScriptTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Kept so that TearDown can return to it; the working folder belongs to the whole process
        // and would otherwise stay changed for later tests.
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(RulesGameDir());
        // Resets the contents but keeps the address.
        ScriptMission() = SIM_Mission();
        ScriptMission().Name = "harbourtown";
        // With a factor of 1, SpendAdjusted spends the amount as written unless a test changes it.
        ScriptMission().WealthMod = 1;
        SIM_GetMissions().SetCurrent(&ScriptMission());
        SIM_GetFinanceManager().Debt = 0;
        // Registrations live in the shared object and win over the built-ins, so one left behind
        // would change later tests.
        SIM_GetScript().Functions.clear();
        Recorded.clear();
    }

    void TearDown() override
    {
        SIM_GetAttackManager().Close();
        SIM_GetScript().Functions.clear();
        ModelTest::TearDown();
        std::filesystem::current_path(Previous);
    }

    SIM_Event* AddEvent(const std::string& name, const std::string& script)
    {
        auto* event = new SIM_Event(); // the event manager deletes it when the model is released
        event->Name = name;
        // The script that runs when the event is triggered.
        event->OnImplement = script;
        SIM_GetEventManager().Events.push_back(event);
        return event;
    }

    Calls Run(const std::string& script, const std::string& folder = std::string())
    {
        // Drops the calls of earlier runs, so the result belongs to this script alone.
        Hooks.Calls.clear();
        SIM_GetScript().RunScript(script, folder);
        // Returned as a copy, which a later Run does not change.
        return Hooks.Calls;
    }

    RecordingHooks Hooks;
    std::filesystem::path Previous;
};

// One instruction with the name and the leading arguments it must give; arguments that are not
// listed must come out empty.
struct ParseCase
{
    const char* Instruction;
    const char* Function;
    std::vector<std::string> Arguments;
};
} // namespace

TEST_F(ScriptTest, ParsesNameAndArgumentsOfOneInstruction)
{
    const ParseCase cases[] = {
        {"Highlight(a,b)", "Highlight", {"a", "b"}},
        // The last ")" ends the arguments.
        {"Highlight(a,b))", "Highlight", {"a", "b)"}},
        {"PlaySound(bell.ogg", "PlaySound", {"bell.ogg"}},
        // Without "(" the whole piece is both the name and the argument text.
        {"QuitTutorial", "QuitTutorial", {"QuitTutorial"}},
        {"ClearAllowedButtons()", "ClearAllowedButtons", {}},
        // Leading blanks stay, trailing ones go.
        {" Highlight(a)", " Highlight", {"a"}},
        {"CreateGrudge(Tax anger,  b  ,c)", "CreateGrudge", {"Tax anger", "  b", "c"}},
        // A "," between double quotes does not split; the quotes go.
        {"CreateGrudge(\"Angry, very\",x)", "CreateGrudge", {"Angry, very", "x"}},
        // Only six arguments are kept.
        {"F(1,2,3,4,5,6,7,8)", "F", {"1", "2", "3", "4", "5", "6"}},
        {"", "", {}},
    };
    // One object parses all the cases, so an argument left over from a longer case would show up
    // in a shorter one.
    SIM_Script& script = SIM_GetScript();
    for (const ParseCase& c : cases)
    {
        script.ParseInstruction(c.Instruction);
        EXPECT_EQ(script.Function, c.Function) << c.Instruction;
        // Goes through all six slots, not just the listed ones, to catch leftovers too.
        for (int i = 0; i < SIM_Script::MAX_ARGUMENTS; ++i)
        {
            const std::string expected = i < static_cast<int>(c.Arguments.size()) ? c.Arguments[i] : "";
            EXPECT_EQ(script.Arguments[i], expected) << c.Instruction << " argument " << i;
        }
    }
}

TEST_F(ScriptTest, RunsEachInstructionInTurn)
{
    // The final ";" only ends the second instruction. It adds no empty piece, which would be
    // logged as an unknown function and break the count checked below.
    EXPECT_EQ(Run("Highlight(a);WaitFor(b);"), (Calls{"Highlight(a)", "WaitForAction(b)"}));
    // A ";" between double quotes stays inside the instruction.
    EXPECT_EQ(Run("Highlight(\"a;b\")"), (Calls{"Highlight(a;b)"}));
    // An empty script gives no pieces at all, unlike the empty piece between two separators.
    EXPECT_EQ(Run(""), Calls{});
    EXPECT_EQ(ErrorCount("Unknown scripted function"), 0u);
}

TEST_F(ScriptTest, UnknownFunctionsAreReportedAndSkipped)
{
    // A blank after ";" becomes part of the next name, an empty piece has no name, and names
    // are case-sensitive.
    EXPECT_EQ(Run("Highlight(a); WaitFor(b);;highlight(c);ClearHighlights()"),
              (Calls{"Highlight(a)", "ClearHighlight()"}));
    // The three are " WaitFor" with its blank, the empty name and "highlight". None of them stops
    // the script, so the last instruction still runs.
    EXPECT_EQ(ErrorCount("Unknown scripted function"), 3u);
}

TEST_F(ScriptTest, EveryBuiltInReachesItsService)
{
    auto* attack = new SIM_Attack();
    // GameOver looks its attack up by this name.
    attack->Name = "plot";
    SIM_GetAttackManager().Attacks.push_back(attack);

    // Each script has one instruction and lists its hook calls in order. For GameOver the notice
    // must come between locking and unlocking the renderer.
    const std::pair<const char*, Calls> cases[] = {
        {"PlaySound(bell.ogg)", {"Play2DSound(bell.ogg,1.000000)"}},
        {"GameOver(plot)", {"LockRenderer()", "ShowGameOver()", "UnlockRenderer()"}},
        {"ClearHighlights()", {"ClearHighlight()"}},
        {"Highlight(budget)", {"Highlight(budget)"}},
        {"WaitFor(open_budget)", {"WaitForAction(open_budget)"}},
        {"WaitForButton(next_turn)", {"WaitForButton(next_turn)"}},
        {"DisableFeature(cabinet)", {"SetFeatureEnabled(cabinet,false)"}},
        {"EnableFeature(cabinet)", {"SetFeatureEnabled(cabinet,true)"}},
        {"AddAllowedButton(ok)", {"AddAllowedButton(ok)"}},
        {"ClearAllowedButtons()", {"ClearAllowedButtons()"}},
        {"QuitTutorial()", {"QuitTutorial()"}},
    };
    for (const auto& [script, expected] : cases)
        EXPECT_EQ(Run(script), expected) << script;
    // The whole log must be empty, so a call that arrives but also logs an error fails here.
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(ScriptTest, GameOverForAnUnknownAttackOpensNothing)
{
    // With no attack found the renderer is not even locked, so the record stays empty.
    EXPECT_EQ(Run("GameOver(nobody)"), Calls{});
    EXPECT_EQ(ErrorCount("pattack"), 1u);
}

TEST_F(ScriptTest, SpendAdjustedScalesByTheMissionWealthAndCutsToAWholeNumber)
{
    struct Case
    {
        const char* Script;
        float Wealth;
        float Spent;
    };
    // Cutting goes toward zero on both sides: 33.3 becomes 33 and -3.5 becomes -3, not -4. "12.9"
    // is read as 12 before any scaling, and an empty argument as 0.
    const Case cases[] = {
        {"SpendAdjusted(100)", 1.5f, 150}, {"SpendAdjusted(100)", 0.333f, 33}, {"SpendAdjusted(-50)", 1, -50},
        {"SpendAdjusted(-7)", 0.5f, -3},   {"SpendAdjusted()", 1, 0},          {"SpendAdjusted(12.9)", 1, 12},
    };
    for (const Case& c : cases)
    {
        ScriptMission().WealthMod = c.Wealth;
        // Spending raises the debt. Starting from 1000 makes a negative amount visible too: -50
        // leaves 950.
        SIM_GetFinanceManager().Debt = 1000;
        Run(c.Script);
        EXPECT_EQ(SIM_GetFinanceManager().Debt, 1000 + c.Spent) << c.Script << " at " << c.Wealth;
    }
}

TEST_F(ScriptTest, CreateGrudgeMakesAGrudgeOnItsTarget)
{
    // The grudge acts on a neuron found by name, so its target has to exist before the script
    // runs.
    SIM_Neuron* farmers = MakeNeuron("farmers", NEURON_PLAIN, true, true);
    Run("CreateGrudge(Angry farmers,farm_anger,farmers,-0.25,0.9)");
    // An ASSERT, because the next line reads the first element and must not run on an empty list.
    ASSERT_EQ(SIM_GetGrudgeManager().Grudges.size(), 1u);
    SIM_Grudge* grudge = SIM_GetGrudgeManager().Grudges[0];
    EXPECT_EQ(grudge->GUIName, "Angry farmers");
    EXPECT_EQ(grudge->Name, "farm_anger");
    EXPECT_EQ(grudge->Target, "farmers");
    EXPECT_FLOAT_EQ(grudge->Value, -0.25f);
    EXPECT_FLOAT_EQ(grudge->Decay, 0.9f);
    ASSERT_EQ(farmers->GetInputs().size(), 1u);
    // The link runs from the grudge to its target: the farmers' only input has the grudge as its
    // host.
    EXPECT_EQ(farmers->GetInputs()[0]->PHost, grudge);
}

TEST_F(ScriptTest, TriggeredEventsRunTheirScriptsBeforeTheOuterScriptGoesOn)
{
    // The second event is fired between two highlights, so its own call has to appear between
    // them.
    SIM_Event* flood = AddEvent("flood", "Highlight(flood);TriggerEvent(evacuation);Highlight(flood_after)");
    SIM_Event* evacuation = AddEvent("evacuation", "Highlight(evacuation)");

    EXPECT_EQ(
        Run("TriggerEvent(flood);Highlight(outer)"),
        (Calls{"Highlight(flood)", "Highlight(evacuation)", "Highlight(flood_after)", "Highlight(outer)"}));
    EXPECT_EQ(flood->Triggered, 1);
    EXPECT_EQ(evacuation->Triggered, 1);
    // Each event raises its notice once its own script has run.
    const auto& issues = SIM_GetIssueManager().Issues;
    ASSERT_EQ(issues.size(), 2u);
    // The inner script ends first, so its event's notice comes before that of the event that fired
    // it.
    EXPECT_EQ(issues[0]->PObject, evacuation);
    EXPECT_EQ(issues[1]->PObject, flood);
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(ScriptTest, TriggerEventOfAnUnknownEventIsReported)
{
    // A failed lookup does not end the script; the next instruction still runs.
    EXPECT_EQ(Run("TriggerEvent(meteor);Highlight(after)"), (Calls{"Highlight(after)"}));
    EXPECT_EQ(ErrorCount("pevent"), 1u);
    EXPECT_TRUE(SIM_GetIssueManager().Issues.empty());
}

TEST_F(ScriptTest, EventsThatTriggerEachOtherStopAtTheNestingLimit)
{
    // The two events fire each other, a cycle that only the nesting limit ends.
    AddEvent("strike", "TriggerEvent(lockout)");
    AddEvent("lockout", "TriggerEvent(strike)");

    // Only the innermost script is refused. The levels above it finish normally, so the outer
    // script still reaches its second instruction.
    EXPECT_EQ(Run("TriggerEvent(strike);Highlight(after)"), (Calls{"Highlight(after)"}));
    // The outer script takes level 1, the first event's script level 2 and the fifteenth event's
    // script level 16; the next one is refused, and that happens once.
    EXPECT_EQ(ErrorCount("nested deeper than 16 levels"), 1u);
    // Back at 0, so each level that was entered has also been left.
    EXPECT_EQ(SIM_GetScript().GetNestingDepth(), 0);
    // The outer script is one level and each event's script another: the 16th event fired
    // still raises its notice, but its script is refused.
    EXPECT_EQ(SIM_GetIssueManager().Issues.size(), static_cast<size_t>(SIM_Script::MAX_NESTING));
}

TEST_F(ScriptTest, RegisteredFunctionsComeBeforeTheBuiltIns)
{
    // Takes the name of a built-in: the sound hook must stay silent while the registered action
    // leaves its mark.
    SIM_GetScript().AddScriptableFunction(&RecordRegistered, "PlaySound");
    EXPECT_EQ(Run("PlaySound(bell.ogg)"), Calls{});
    EXPECT_EQ(Recorded, Calls{"registered"});
}

TEST_F(ScriptTest, ScriptFilesAreReadFromTheDataFolder)
{
    EXPECT_EQ(Run("data/simulation/scripts/two_calls.txt"),
              (Calls{"Play2DSound(chime.ogg,1.000000)", "QuitTutorial()"}));
    // Backslashes in a name lead to the same file as slashes.
    EXPECT_EQ(Run("data\\simulation\\scripts\\two_calls.txt"),
              (Calls{"Play2DSound(chime.ogg,1.000000)", "QuitTutorial()"}));
    // Lines are joined with nothing between them: without ";" the two calls are one piece,
    // whose arguments run to its last ")".
    EXPECT_EQ(Run("data/simulation/scripts/no_separators.txt"),
              (Calls{"Play2DSound(chime.ogg)QuitTutorial(,1.000000)"}));

    // A file that cannot be read gives an empty text, so nothing runs, and the error names the
    // path.
    EXPECT_EQ(Run("data/simulation/scripts/missing.txt"), Calls{});
    EXPECT_EQ(ErrorCount("Failed to find data/simulation/scripts/missing.txt"), 1u);
}

TEST_F(ScriptTest, ScriptFileNamesOutsideTheirFolderAreRefused)
{
    const std::string mission = RulesGameDir() + "/data/missions/harbourtown";
    // Pairs of file name and folder. Without a folder the data folder is the limit, with one that
    // folder is. Both mission names with ".." climb to the same place beside the data folder:
    // three steps up from the mission folder, four from its "scripts" folder.
    const std::pair<std::string, std::string> refused[] = {
        {"outside.txt", ""},           // beside the data folder, not in it
        {"data/../outside.txt", ""},   // climbs out of it
        {"data\\..\\outside.txt", ""}, // the same with the other separator
        {RulesGameDir() + "/outside.txt", ""},
        {"../../../outside.txt", mission},
        {"scripts/../../../../outside.txt", mission},
        {RulesGameDir() + "/outside.txt", mission},
        // An inline script that mentions ".txt" is taken for a file name.
        {"PlaySound(rain.txt)", ""},
    };
    for (const auto& [name, folder] : refused)
    {
        EXPECT_EQ(Run(name, folder), Calls{}) << name;
        EXPECT_EQ(SIM_Script::ResolveScriptFile(name, folder), "") << name;
    }
    // One error for each Run. The direct calls of ResolveScriptFile return "" without logging this
    // text, or the count would be twice as high.
    EXPECT_EQ(ErrorCount("Refused script file name"), std::size(refused));
}

TEST_F(ScriptTest, ScriptFilesOfAMissionResolveInsideItsFolder)
{
    const std::string mission = RulesGameDir() + "/data/missions/harbourtown";
    // The name is relative to the mission's folder, not to the working folder.
    EXPECT_EQ(Run("scripts/start.txt", mission), (Calls{"Highlight(mission_start)"}));
    // The same script also spends 10; SetUp had put the debt at 0.
    EXPECT_EQ(SIM_GetFinanceManager().Debt, 10);

    // A new game of the mission runs every script of its "scripts" folder.
    ScriptMission().File = "data/missions/harbourtown/harbourtown.txt";
    // Drops the call recorded by the Run above, so that the one expected below can only come from
    // the new game.
    Hooks.Calls.clear();
    SIM_GetSimulation().ApplyMissionSpecificData(true);
    EXPECT_EQ(Hooks.Calls, (Calls{"Highlight(mission_start)"}));
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(ScriptTest, StoreTargetsListsGrudgeTargetsWithoutRunningAnything)
{
    // A local event is enough, since StoreTargets only appends names to its list.
    SIM_ChangeEvent event;
    Hooks.Calls.clear();
    SIM_GetScript().StoreTargets("data/simulation/scripts/farm_grudges.txt", &event);
    // A target named by two grudges is listed twice.
    EXPECT_EQ(event.Targets, (Calls{"farmers", "farmers"}));
    // A second call adds to the list instead of replacing it, and the Highlight beside the grudge
    // must leave no trace in the hooks.
    SIM_GetScript().StoreTargets("CreateGrudge(a,b,workers,1,1);Highlight(x)", &event);
    EXPECT_EQ(event.Targets, (Calls{"farmers", "farmers", "workers"}));
    EXPECT_TRUE(Hooks.Calls.empty());
    EXPECT_TRUE(SIM_GetGrudgeManager().Grudges.empty());
}
