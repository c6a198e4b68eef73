/*
 * Checks events from reading their files to firing, both at random and by name. The tests either
 * load the fixture's data files through the manager or add events made in code, then drive
 * NextTurn, Trigger or a script and look at what changed in the notices, the changelog, the debt,
 * the grudges, the error log and the recorded sound calls. They work on the game's single manager
 * instances, so state such as the turn counter and the current turn is set explicitly wherever a
 * result depends on it.
 */
#include "SIM_Event.h"

#include "CabinetTestSupport.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaManager.h"
#include "SIM_DilemmaOption.h"
#include "SIM_EventManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Script.h"

#include <gtest/gtest.h>

#include <set>

using testsupport::CabinetTest;
using testsupport::RecordingHooks;

namespace
{
class EventTest : public CabinetTest
{
  protected:
    void SetUp() override
    {
        CabinetTest::SetUp();
        // Sets the debt to 0, which the test of the flood's spending relies on when it expects
        // exactly 40.
        SIM_GetFinanceManager().Initialise();
    }

    // An event made in code, owned by the manager.
    SIM_Event* AddEvent(const std::string& name, float value, int minimumTurn = 0, bool special = false,
                        const std::string& prereq = std::string())
    {
        // Initialise is skipped, so no file is read and the event has no influences from data: its
        // value is the one the test assigns.
        auto* event = new SIM_Event();
        event->Name = name;
        event->Value = value;
        event->MinimumTurn = minimumTurn;
        event->Special = special ? 1 : 0;
        // The sound carries the event's name, so a recorded call tells which event's script ran.
        event->OnImplement = "PlaySound(" + name + ".ogg);";
        if (!prereq.empty())
            event->PreReqs.push_back(prereq);
        Events.Events.push_back(event);
        return event;
    }

    // The manager's turn as the simulation runs it: the notices are cleared first.
    void Turn()
    {
        // Without clearing, the notices of earlier turns would still be in the list when the next
        // event fires. The current turn rises only after NextTurn, so the first call sees the
        // starting turn.
        SIM_GetIssueManager().Initialise();
        Events.NextTurn();
        ++SIM_GetGameplay().CurrentTurn;
    }

    // Comparing names rather than pointers checks the content and the order of the list in one
    // expectation.
    static std::vector<std::string> Names(const std::vector<SIM_Event*>& events)
    {
        std::vector<std::string> names;
        for (const SIM_Event* event : events)
            names.push_back(event->Name);
        return names;
    }

    // The same instance that scripts reach, so an event added here can also be fired with
    // TriggerEvent.
    SIM_EventManager& Events = SIM_GetEventManager();
};
} // namespace

// Loads the whole event folder and follows one event, the flood, through every field, then picks
// single fields of others for the cases the flood does not cover: a prerequisite, a default
// minimum turn and the special flag.
TEST_F(EventTest, EveryKeyOfAnEventFileIsRead)
{
    // A value other than 0, so that the later check proves that loading resets the counter.
    Events.TurnsSinceLastEvent = 9;
    Events.Initialise();
    EXPECT_EQ(Names(Events.Events), (std::vector<std::string>{"Flood", "Festival", "_MinisterialResignation",
                                                              "CreditRatingDowngraded",
                                                              "CreditRatingUpgraded", "Broken", "Grudging"}));
    EXPECT_EQ(Events.TurnsSinceLastEvent, 0);

    SIM_Event* flood = Events.GetEvent("Flood");
    ASSERT_NE(flood, nullptr);
    EXPECT_EQ(flood->GUIName, "Rivers Burst Their Banks");
    EXPECT_EQ(flood->Description, "Heavy rain floods the lowlands. Lenders now rate us <CREDITRATING>.");
    EXPECT_EQ(flood->Texture, "event_flood.jpg");
    EXPECT_EQ(flood->GUISound, "thunder.ogg");
    EXPECT_EQ(flood->OnImplement,
              "SpendAdjusted(40);CreateGrudge(Flood damage,flood_damage,Farmers,-0.1,0.5);");
    EXPECT_EQ(flood->MinimumTurn, 5);
    EXPECT_EQ(flood->Special, 0);
    EXPECT_EQ(flood->Influences, std::vector<std::string>{"Weather,0+(0.5*x)"});
    EXPECT_TRUE(flood->PreReqs.empty());
    EXPECT_EQ(flood->Type, NEURON_EVENT);
    EXPECT_EQ(flood->Min, 0.0f);
    EXPECT_FALSE(flood->BActive);
    EXPECT_TRUE(flood->BHidden);
    // Reading the file must also have registered the event with the simulation.
    const auto& all = SIM_GetSimulation().AllNeurons;
    EXPECT_NE(std::find(all.begin(), all.end(), flood), all.end());

    EXPECT_EQ(Events.GetEvent("Festival")->PreReqs, std::vector<std::string>{"harvest_fair"});
    EXPECT_EQ(Events.GetEvent("Festival")->MinimumTurn, 0);
    EXPECT_EQ(Events.GetEvent("CreditRatingUpgraded")->Special, 1);
    EXPECT_EQ(Events.GetEvent("Grudging")->Special, 0); // "special" is not "SPECIAL"
    // The lookup distinguishes upper and lower case.
    EXPECT_EQ(Events.GetEvent("flood"), nullptr);

    // The influences become input links once every neuron exists.
    SIM_Neuron* weather = MakeNeuron("Weather", NEURON_PLAIN, true, true);
    // The weather neuron has to exist before this call, because the influence names it and the
    // link is made here. The flood's single influence must yield exactly one input.
    Events.ResolveConnections();
    ASSERT_EQ(flood->GetInputs().size(), 1u);
    EXPECT_EQ(flood->GetInputs()[0]->PHost, weather);
}

// The data holds one event whose picture, sound, script and influence are all unusable, and one
// with a grudge on a missing target. Each fault must give exactly one error during reading or
// resolving, and the unusable fields must end up empty.
TEST_F(EventTest, BrokenReferencesAreReportedOnceWhenReadAndNeverLater)
{
    RecordingHooks hooks;
    Events.Initialise();
    MakeNeuron("Weather", NEURON_PLAIN, true, true);
    Events.ResolveConnections();
    SIM_Event* broken = Events.GetEvent("Broken");
    EXPECT_EQ(broken->Texture, "");
    EXPECT_EQ(broken->GUISound, "");
    EXPECT_EQ(broken->OnImplement, "");
    EXPECT_EQ(ErrorCount("Picture [../outside.jpg] of [Broken] is not a plain file name"), 1u);
    EXPECT_EQ(ErrorCount("sound [sounds/storm.ogg] is not a plain file name"), 1u);
    EXPECT_EQ(ErrorCount("names the script [data/simulation/scripts/missing.txt], which cannot be found"),
              1u);
    EXPECT_EQ(ErrorCount("Failed to find Nowhere for Broken"), 1u);
    EXPECT_EQ(ErrorCount("Event [Grudging] creates a grudge on [Nobody], which does not exist"), 1u);
    // The whole log is kept, so that any further message from firing shows up as a difference,
    // whatever its wording.
    const std::string before = ErrorLog();

    // Fired, the broken event runs nothing and reports nothing more.
    broken->Trigger();
    EXPECT_EQ(broken->Triggered, 1);
    EXPECT_TRUE(hooks.Calls.empty());
    EXPECT_EQ(ErrorLog(), before);
}

// The game's seven events plus one from the mod make eight. The mod's comes last because the
// game's folder is read first, and for the same reason the lookup by name still finds the game's
// flood.
TEST_F(EventTest, AModsEventsComeBesideTheGamesOwn)
{
    APP_GetModSupport().EnabledFolders = {"data/mods/extramod"};
    Events.Initialise();
    ASSERT_EQ(Events.Events.size(), 8u);
    EXPECT_EQ(Events.Events.back()->GUIName, "The Mod's Own Flood");
    EXPECT_EQ(Events.GetEvent("Flood")->GUIName, "Rivers Burst Their Banks");
}

TEST_F(EventTest, AModsEventAndDilemmaRunScriptFilesFromTheModsOwnFolder)
{
    // Its script files resolve inside the mod, never in the game's data, and a name that
    // leaves the mod is refused like every other.
    testsupport::TempFolder mods;
    const std::string mod = mods / "tidemod";
    testsupport::WriteFile(mod + "/data/simulation/scripts/tide.txt", "PlaySound(tide.ogg)\n");
    testsupport::WriteFile(mod + "/data/simulation/scripts/ferry.txt", "PlaySound(ferry.ogg)\n");
    testsupport::WriteFile(mod + "/data/simulation/events/tide.txt",
                           "[config]\nName = Tide\nGUIName = High Tide\n"
                           "OnImplement = data/simulation/scripts/tide.txt\n");
    // The path climbs out of the mod and comes back into it, so it leads to a script that does
    // exist. The refusal therefore has to come from the form of the path, not from a missing file.
    testsupport::WriteFile(mod + "/data/simulation/events/escape.txt",
                           "[config]\nName = Escape\nGUIName = Escape\n"
                           "OnImplement = data/../../tidemod/data/simulation/scripts/tide.txt\n");
    testsupport::WriteFile(mod + "/data/simulation/dilemmas/ferry.txt",
                           "[dilemma]\nname = Ferry\nguiname = The Ferry\n"
                           "[option0]\nName = Run it\nOnImplement = data/simulation/scripts/ferry.txt\n");
    APP_GetModSupport().EnabledFolders = {mod};
    RecordingHooks hooks;
    Events.Initialise();
    SIM_DilemmaManager& dilemmas = SIM_GetDilemmaManager();
    dilemmas.Initialise();
    // Script names are settled while reading and references while resolving, so both managers go
    // through both steps before the errors are counted.
    Events.ResolveConnections();
    dilemmas.ResolveConnections();

    EXPECT_EQ(ErrorCount("tide.txt], which cannot be found"), 0u);
    EXPECT_EQ(ErrorCount("ferry.txt], which cannot be found"), 0u);
    EXPECT_EQ(ErrorCount("Event [Escape] (" + mod + "/data/simulation/events/escape.txt) names the script"), 1u);
    Events.GetEvent("Tide")->Trigger();
    Events.GetEvent("Escape")->Trigger();
    SIM_Dilemma* ferry = dilemmas.GetDilemma("Ferry");
    ASSERT_NE(ferry, nullptr);
    ASSERT_EQ(ferry->Options.size(), 1u);
    ferry->Options[0]->Implement();
    // Three scripts were asked for but two sounds are expected: Escape lost its script on reading,
    // so firing it adds nothing between the other two calls.
    EXPECT_EQ(hooks.Calls, (std::vector<std::string>{"Play2DSound(tide.ogg,1.000000)",
                                                     "Play2DSound(ferry.ogg,1.000000)"}));
    EXPECT_EQ(ErrorCount("Failed to find data/"), 0u);
    EXPECT_EQ(ErrorCount("Failed to find " + mod), 0u);
    APP_GetModSupport().EnabledFolders.clear();
}

// Follows a single random firing through all its effects: the script's spending and grudge, the
// notice that points back to the event, and the changelog entry, whose target is the group named
// in the script's grudge.
TEST_F(EventTest, FiringRunsTheScriptRaisesTheNoticeAndIsLogged)
{
    RecordingHooks hooks;
    Events.Initialise();
    SIM_Event* flood = Events.GetEvent("Flood");
    flood->Value = 0.9f;
    // Turn 6 is the first that passes the flood's minimum turn of 5. The counter below goes from 2
    // to 3 inside NextTurn, which just reaches the required gap.
    SIM_GetGameplay().CurrentTurn = 6;
    Events.TurnsSinceLastEvent = 2;
    Events.NextTurn();

    EXPECT_EQ(flood->Triggered, 1);
    EXPECT_EQ(Events.TurnsSinceLastEvent, 0);
    EXPECT_FLOAT_EQ(SIM_GetFinanceManager().Debt, 40); // its script spent
    ASSERT_EQ(SIM_GetIssueManager().Issues.size(), 1u);
    EXPECT_EQ(SIM_GetIssueManager().Issues[0]->Type, ISSUE_EVENT);
    EXPECT_EQ(SIM_GetIssueManager().Issues[0]->PObject, flood);
    ASSERT_EQ(SIM_GetChangelog().Entries.size(), 1u);
    const SIM_ChangeEvent& entry = SIM_GetChangelog().Entries[0];
    EXPECT_EQ(entry.Type, SIM_ChangeEvent::CHANGE_EVENT);
    EXPECT_EQ(entry.Name, "Flood");
    EXPECT_EQ(entry.Targets, std::vector<std::string>{"Farmers"});
    ASSERT_EQ(SIM_GetGrudgeManager().Grudges.size(), 1u);
    EXPECT_EQ(SIM_GetGrudgeManager().Grudges[0]->Target, "Farmers");
}

TEST_F(EventTest, AnEventFiresAtRandomOnlyWhenItsTurnValueAndOptionsAllow)
{
    struct Case
    {
        const char* What;
        float Value;
        int MinimumTurn;
        bool Special;
        const char* Prereq;
        int Turn;
        bool Fires;
    };
    SIM_GetMissionOptions().ActiveOptions = {"harvest_fair"};
    const Case cases[] = {
        {"value 0.7 fires", 0.7f, 0, false, "", 1, true},
        {"value 0.69 does not", 0.69f, 0, false, "", 1, false},
        {"minimum turn 5 not at turn 5", 1, 5, false, "", 5, false},
        {"minimum turn 5 from turn 6", 1, 5, false, "", 6, true},
        {"special never at random", 1, 0, true, "", 9, false},
        {"an inactive option", 1, 0, false, "snow_fair", 9, false},
        {"an active option", 1, 0, false, "harvest_fair", 9, true},
    };
    for (const Case& c : cases)
    {
        // Removes the event of the previous case, which would otherwise compete with the new one.
        Events.Release();
        SIM_GetIssueManager().Initialise();
        SIM_Event* event = AddEvent("only", c.Value, c.MinimumTurn, c.Special, c.Prereq);
        SIM_GetGameplay().CurrentTurn = c.Turn;
        // Well past the gap between events, so the counter cannot be what stops a case from
        // firing.
        Events.TurnsSinceLastEvent = 5;
        Events.NextTurn();
        EXPECT_EQ(event->Triggered == 1, c.Fires) << c.What;
    }
}

// The lower event, at 0.89, would be high enough to fire if it were alone, so only the comparison
// with 0.9 can keep it out. The two at 0.9 must each be drawn at least once.
TEST_F(EventTest, OnlyEventsOfTheHighestValueAreCandidatesAndTiesAreDrawn)
{
    SIM_Event* lower = AddEvent("lower", 0.89f);
    SIM_Event* first = AddEvent("first", 0.9f);
    SIM_Event* second = AddEvent("second", 0.9f);
    std::set<std::string> fired;
    // Events with minimum turn 0 need a turn above 0 to be eligible.
    SIM_GetGameplay().CurrentTurn = 1;
    for (int seed = 1; seed <= 20; ++seed)
    {
        // Twenty fixed seeds vary the draw between the tied events while keeping the test
        // repeatable.
        GRandom::Init(40000, seed);
        for (SIM_Event* event : {lower, first, second})
            event->Triggered = 0;
        Events.TurnsSinceLastEvent = 5;
        Events.NextTurn();
        for (SIM_Event* event : {lower, first, second})
        {
            if (event->Triggered)
                fired.insert(event->Name);
        }
    }
    EXPECT_EQ(fired, (std::set<std::string>{"first", "second"}));
}

// An event of value 1 is ready at every turn, so the turns at which it fires show the spacing
// alone. Nothing stops an event that has fired from firing again.
TEST_F(EventTest, TwoTurnsWithoutARandomEventFollowEveryRandomEvent)
{
    SIM_Event* event = AddEvent("often", 1);
    std::vector<int> firedTurns;
    for (int turn = 0; turn < 9; ++turn)
    {
        // NextTurn does not clear the flag, so it is reset here for a 1 to mean that the event
        // fired in this very turn.
        event->Triggered = 0;
        Turn();
        if (event->Triggered)
            firedTurns.push_back(turn);
    }
    // The counter starts at 0 when the events are read: turns 0 and 1 are quiet too.
    EXPECT_EQ(firedTurns, (std::vector<int>{2, 5, 8}));
}

// The special flag bars an event from the random choice only; a script that names it still fires
// it and its own script runs.
TEST_F(EventTest, ASpecialEventFiresByName)
{
    RecordingHooks hooks;
    SIM_Event* special = AddEvent("secret", 1, 0, true);
    SIM_GetScript().RunScript("TriggerEvent(secret);");
    EXPECT_EQ(special->Triggered, 1);
    EXPECT_EQ(hooks.Calls, std::vector<std::string>{"Play2DSound(secret.ogg,1.000000)"});
    EXPECT_EQ(Events.TurnsSinceLastEvent, 0); // fired by name: the random counter is untouched
}

// No prerequisites count as met, one of two does not, and both do, even when the active options
// are listed in another order than the prerequisites.
TEST_F(EventTest, PrerequisitesMustAllBeActive)
{
    SIM_Event* event = AddEvent("fair", 1);
    EXPECT_TRUE(event->EventPreReqsMet());
    event->PreReqs = {"harvest_fair", "late_licence"};
    SIM_GetMissionOptions().ActiveOptions = {"harvest_fair"};
    EXPECT_FALSE(event->EventPreReqsMet());
    SIM_GetMissionOptions().ActiveOptions = {"late_licence", "harvest_fair"};
    EXPECT_TRUE(event->EventPreReqsMet());
}
