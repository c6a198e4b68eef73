/*
 * Exercises dilemmas from reading their files to firing and being answered. Some tests load the
 * data files through the manager; others build dilemmas in code with a fixed value, so that the
 * choice of the manager can be checked without links. The manager, the issue list, the finances
 * and the changelog are objects shared by the whole program, and the tests look at them directly
 * for results. Where names are drawn, the random stream is seeded first so that the expected
 * people are known.
 */
#include "SIM_Dilemma.h"

#include "CabinetTestSupport.h"
#include "GBufferedFile.h"
#include "GRand.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_DilemmaManager.h"
#include "SIM_DilemmaOption.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_NeuralEffect.h"

#include <gtest/gtest.h>

#include <fstream>

using testsupport::CabinetTest;
using testsupport::RecordingHooks;

namespace
{
class DilemmaTest : public CabinetTest
{
  protected:
    void SetUp() override
    {
        CabinetTest::SetUp();
        // Runs after the base fixture's set-up; the tests below read the debt and count budget
        // calculations.
        SIM_GetFinanceManager().Initialise();
    }

    // A dilemma made in code, owned by the manager.
    SIM_Dilemma* AddDilemma(const std::string& name, float value)
    {
        // The constructor already adds it to the simulation's neurons. Putting it in the manager's
        // list as well lets NextTurn consider it and Release delete it.
        auto* dilemma = new SIM_Dilemma();
        dilemma->Name = name;
        dilemma->Value = value;
        Dilemmas.Dilemmas.push_back(dilemma);
        return dilemma;
    }

    // The manager's turn as the simulation runs it: the notices are cleared first.
    void Turn()
    {
        // Without this, a notice left from the turn before would make Fired true again, and a
        // waiting event would stop the manager's turn.
        SIM_GetIssueManager().Initialise();
        Dilemmas.NextTurn();
    }

    // Compares the object and not the name, so dilemmas with equal or empty names are told apart.
    static bool Fired(const SIM_Dilemma* dilemma)
    {
        for (const auto& issue : SIM_GetIssueManager().Issues)
        {
            if (issue->Type == ISSUE_DILEMMA && issue->PObject == dilemma)
                return true;
        }
        return false;
    }

    SIM_DilemmaManager& Dilemmas = SIM_GetDilemmaManager();
};
} // namespace

TEST_F(DilemmaTest, EveryKeyOfADilemmaFileIsReadAndEachOptionNamesItsOwnPeople)
{
    // The names each option draws, male first: the expected ones come from the same seed.
    GRandom::Init(40000, 4);
    std::vector<std::string> people;
    // Odd draws are female, which matches AddOption: people 0 and 1 belong to the first option
    // read, 2 and 3 to the second.
    for (int i = 0; i < 4; ++i)
        people.push_back(SIM_GetNames().GetRandomFullName(i % 2 == 1));
    // Goes back to the start of the stream, so that loading draws the same four names again.
    GRandom::Init(40000, 4);
    Dilemmas.Initialise();

    ASSERT_EQ(Dilemmas.Dilemmas.size(), 3u);
    SIM_Dilemma* strike = Dilemmas.GetDilemma("DockStrike");
    ASSERT_EQ(strike, Dilemmas.Dilemmas[0]);
    EXPECT_EQ(strike->GUIName, "The Dockers Walk Out");
    // One blank comes from the token replacement and the other from the file's own text.
    EXPECT_EQ(strike->Description, "Settling would cost $50.00 Mn  now.");
    EXPECT_EQ(strike->Influences, std::vector<std::string>{"Unrest,0+(1.0*x)"});
    EXPECT_EQ(strike->BlockedTurns, 0);
    EXPECT_EQ(strike->Type, NEURON_DILEMMA);
    EXPECT_FALSE(strike->BActive);
    EXPECT_TRUE(strike->BHidden);
    ASSERT_EQ(strike->Options.size(), 2u);
    const SIM_DilemmaOption& pay = *strike->Options[0];
    EXPECT_EQ(pay.Name, "Pay " + people[0] + "'s crew");
    EXPECT_EQ(pay.Description, people[0] + " and " + people[1] + " shake hands on a deal.");
    EXPECT_EQ(pay.OnImplement, "SpendAdjusted(50);");
    EXPECT_EQ(pay.DilemmaName, "DockStrike");
    EXPECT_EQ(pay.DilemmaGUIName, "The Dockers Walk Out");
    EXPECT_EQ(pay.PParent, strike);
    // This is the second option's female name, which shows that the options do not share one pair.
    EXPECT_EQ(strike->Options[1]->Description, people[3] + " tells the docks to wait.");
    // A script file that exists keeps its name here; its content is not copied into the option.
    EXPECT_EQ(strike->Options[1]->OnImplement, "data/simulation/scripts/stand_firm.txt");

    SIM_Dilemma* fair = Dilemmas.GetDilemma("FairLicence");
    EXPECT_EQ(fair->PreReqs, std::vector<std::string>{"harvest_fair"});
    ASSERT_EQ(fair->Options.size(), 2u); // "[option_grant]" and "[option_refuse]"
    EXPECT_EQ(fair->Options[1]->Name, "Refuse it");

    // "Name" is not "name": the internal name stays empty. Its option's script is missing.
    SIM_Dilemma* misnamed = Dilemmas.Dilemmas[2];
    EXPECT_EQ(misnamed->Name, "");
    EXPECT_EQ(misnamed->GUIName, "A Dilemma With Its Name Under The Wrong Key");
    // The option itself survives, only without a script.
    EXPECT_EQ(misnamed->Options[0]->OnImplement, "");
    EXPECT_EQ(
        ErrorCount("names the script [data/simulation/scripts/missing_option.txt], which cannot be found"),
        1u);

    // Made before the links are resolved, because the influence of the strike refers to it by
    // name.
    SIM_Neuron* unrest = MakeNeuron("Unrest", NEURON_PLAIN, true, true);
    Dilemmas.ResolveConnections();
    ASSERT_EQ(strike->GetInputs().size(), 1u);
    EXPECT_EQ(strike->GetInputs()[0]->PHost, unrest);
    EXPECT_EQ(ErrorCount("creates a grudge on"), 0u); // "Young" exists
}

TEST_F(DilemmaTest, AFileReadAgainGivesWhatItSaysNowWithItsPeopleDrawnAtEveryReading)
{
    // Kept the moment it is read, as a data file installed long ago would be; read three times
    // (from the file, kept, then from what was kept), changed, and read three times again.
    GBufferedFile::SetKeptFileMinimumAge(0);
    TempFolder data;
    const std::string path = data.Path + "/changing.txt";
    const auto write = [&path](const std::string& name, int options)
    {
        // Truncating matters for the second write, which must replace the earlier content and not
        // add to it.
        std::ofstream file(path, std::ios::trunc);
        file << "[dilemma]\nname = " << name << "\nguiname = " << name << " Rises\n[influences]\nv = "
             << name << "Source,0+(1.0*x)\n";
        for (int i = 0; i < options; ++i)
            file << "[option_" << i << "]\nName = " << name << " " << i << "\nDescription = <MaleName> and "
                 << "<FemaleName>\nOnImplement = Spend(" << i << ");\n";
    };
    const auto read = [this, &path](const std::string& name, size_t options)
    {
        SCOPED_TRACE(name);
        // The same seed, the same people, and the stream left at the same place, however the
        // file's text was come by.
        GRandom::Init(40000, 4);
        // Starts with an empty name and a value of 0, so the name checked below can only come from
        // the file.
        SIM_Dilemma& dilemma = *AddDilemma("", 0);
        dilemma.Initialise(path);
        EXPECT_EQ(dilemma.Name, name);
        EXPECT_EQ(dilemma.GUIName, name + " Rises");
        EXPECT_EQ(dilemma.Influences, std::vector<std::string>{name + "Source,0+(1.0*x)"});
        EXPECT_EQ(dilemma.Options.size(), options);
        std::vector<std::string> told;
        for (const SIM_DilemmaOption* option : dilemma.Options)
            told.push_back(option->Name + ": " + option->Description + ": " + option->OnImplement);
        // The next random number is part of the result, so a reading that drew more or fewer names
        // would differ even if its texts were equal.
        told.push_back(std::to_string(GRand()));
        return told;
    };
    write("First", 1);
    const std::vector<std::string> first = read("First", 1);
    // Equal results here mean that kept text still has its name tokens filled in from fresh draws.
    EXPECT_EQ(read("First", 1), first);
    EXPECT_EQ(read("First", 1), first);
    write("Second", 2);
    // Both the name and the number of options changed, so an outdated copy would fail the checks
    // inside the reading as well.
    const std::vector<std::string> second = read("Second", 2);
    EXPECT_EQ(read("Second", 2), second);
    EXPECT_EQ(read("Second", 2), second);
    // The minimum age is a static setting that outlives this test, so it is put back for the
    // others.
    GBufferedFile::SetKeptFileMinimumAge(GBufferedFile::KEPT_FILE_MINIMUM_AGE);
}

TEST_F(DilemmaTest, AModsDilemmasComeBesideTheGamesOwn)
{
    APP_GetModSupport().EnabledFolders = {"data/mods/extramod"};
    Dilemmas.Initialise();
    // Three dilemmas come from the game and one from the mod, which is read last and so stands at
    // the back.
    ASSERT_EQ(Dilemmas.Dilemmas.size(), 4u);
    EXPECT_EQ(Dilemmas.Dilemmas.back()->GUIName, "The Mod's Own Strike");
    EXPECT_EQ(Dilemmas.GetDilemma("DockStrike")->GUIName, "The Dockers Walk Out");
}

TEST_F(DilemmaTest, NoDilemmaFilesAreReported)
{
    // The pattern matches nothing and the list is still empty, which is the case the assertion in
    // LoadDilemmas reports.
    Dilemmas.LoadDilemmas("data/simulation/nowhere/*.txt");
    EXPECT_EQ(ErrorCount("!All.empty()"), 1u);
}

TEST_F(DilemmaTest, TheFirstMoneyTokenBecomesTheMissionsMoneyText)
{
    // The amounts are in millions, so 2500 becomes 2.50 Bn. The character after the token's name
    // may be a colon or an underscore, as it is skipped unread. In "Cut short <SPENDADJUST:" the
    // number would start at 23, which is the length of the text, so the text is returned
    // unchanged.
    const struct
    {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {"Costs <SPENDADJUST:50> now", "Costs $50.00 Mn  now"},
        {"<SPENDADJUST_2500>", "$2.50 Bn "},
        {"Refund <SPENDADJUST:-30>.", "Refund $-30.00 Mn ."},
        {"<SPENDADJUST:1> and <SPENDADJUST:2>", "$1.00 Mn  and <SPENDADJUST:2>"},
        {"No money here", "No money here"},
        {"Unclosed <SPENDADJUST:50", "Unclosed <SPENDADJUST:50"},
        {"Cut short <SPENDADJUST", "Cut short <SPENDADJUST"},
        {"Cut short <SPENDADJUST:", "Cut short <SPENDADJUST:"},
        {"<SPENDADJUST:abc>!", "$0.00 Mn !"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SIM_Dilemma::TokenReplace(c.Text), c.Expected) << c.Text;
}

TEST_F(DilemmaTest, ChoosingAnOptionRunsItsScriptAndReleasesTheTurn)
{
    // Catches the calls that scripts make to the outside, here the sound played by the chosen
    // option.
    RecordingHooks hooks;
    Dilemmas.Initialise();
    SIM_Dilemma* strike = Dilemmas.GetDilemma("DockStrike");
    // Fires the dilemma directly, so neither its value nor the manager's threshold plays a part.
    strike->Trigger();
    EXPECT_EQ(strike->BlockedTurns, 32);
    EXPECT_TRUE(SIM_GetIssueManager().DilemmasPending());

    ASSERT_TRUE(strike->Options[1]->Choose());
    EXPECT_FALSE(SIM_GetIssueManager().DilemmasPending());
    EXPECT_EQ(hooks.Calls, std::vector<std::string>{"Play2DSound(stand_firm.ogg,1.000000)"});
    ASSERT_EQ(SIM_GetGrudgeManager().Grudges.size(), 1u);
    // The script file was resolved and run, since this grudge comes from its content.
    EXPECT_EQ(SIM_GetGrudgeManager().Grudges[0]->Target, "Young");
    EXPECT_EQ(DebugCount("**CALCULATING SIM FINANCE"), 1u); // the budget at once
    ASSERT_EQ(SIM_GetChangelog().Entries.size(), 1u);
    EXPECT_EQ(SIM_GetChangelog().Entries[0].Type, SIM_ChangeEvent::CHANGE_DILEMMA_CHOICE);
    EXPECT_EQ(SIM_GetChangelog().Entries[0].Name, "DockStrike");

    // An answer given twice (a second click, or a player replaying it) is refused: the script
    // does not run again and nothing more is logged.
    EXPECT_FALSE(strike->Options[0]->Choose());
    // The refused option would have spent 50, so a debt of 0 proves that its script did not run.
    EXPECT_FLOAT_EQ(SIM_GetFinanceManager().Debt, 0);
    EXPECT_EQ(SIM_GetChangelog().Entries.size(), 1u);

    // Trigger does not look at the rest period, so it can post a new notice while the dilemma is
    // still blocked. With that notice the same option is accepted.
    strike->Trigger();
    ASSERT_TRUE(strike->Options[0]->Choose());
    EXPECT_FLOAT_EQ(SIM_GetFinanceManager().Debt, 50);
}

TEST_F(DilemmaTest, TheMostPressingViableDilemmaFiresAboveOneHalf)
{
    const struct
    {
        float Value;
        // A value of exactly 0.5 must not fire, because the manager asks for more than
        // FIRING_VALUE.
        bool Fires;
    } cases[] = {{0.5f, false}, {0.51f, true}, {1, true}, {0, false}};
    for (const auto& c : cases)
    {
        // Removes the dilemma of the previous case so that each value is judged alone.
        Dilemmas.Release();
        SIM_Dilemma* dilemma = AddDilemma("only", c.Value);
        Turn();
        EXPECT_EQ(Fired(dilemma), c.Fires) << c.Value;
    }

    // Equal values: the first in the list.
    Dilemmas.Release();
    SIM_Dilemma* first = AddDilemma("first", 0.8f);
    SIM_Dilemma* second = AddDilemma("second", 0.8f);
    SIM_Dilemma* lower = AddDilemma("lower", 0.79f);
    Turn();
    EXPECT_TRUE(Fired(first));
    EXPECT_FALSE(Fired(second));
    EXPECT_FALSE(Fired(lower));
    // Resting, it leaves the next turn to the next one.
    Turn();
    // The first dilemma has only come down from 32 to 31 and is passed over, so 0.8 wins against
    // 0.79.
    EXPECT_TRUE(Fired(second));
}

TEST_F(DilemmaTest, AFiredDilemmaRestsForThirtyTwoCountdowns)
{
    SIM_Dilemma* dilemma = AddDilemma("strike", 0.9f);
    SIM_Event* event = new SIM_Event(); // an event of the turn pauses the countdown
    event->Name = "storm";
    SIM_GetEventManager().Events.push_back(event);

    Turn();
    ASSERT_TRUE(Fired(dilemma));
    int countdowns = 0;
    // The notice of the first firing is still in the list when the loop starts, so the count of 0
    // is what lets the first pass run.
    for (int turn = 1; !Fired(dilemma) || countdowns == 0; ++turn)
    {
        // Stops the test if the dilemma never fires again. Leaving out the multiples of 5 and 7,
        // the 32nd countdown falls on turn 46.
        ASSERT_LT(turn, 100);
        SIM_GetIssueManager().Initialise();
        if (turn % 5 == 0)
        {
            // An event was announced this turn.
            SIM_GetIssueManager().AddIssue(event, ISSUE_EVENT);
            Dilemmas.NextTurn();
            continue;
        }
        // The option is switched back on at once, so only this turn is skipped. Turn 35 is a
        // multiple of both and takes the event branch above.
        if (turn % 7 == 0)
        {
            APP_GetOptions().Set("OPTIONS_DILEMMAS", 0);
            Dilemmas.NextTurn();
            APP_GetOptions().Set("OPTIONS_DILEMMAS", 1);
            continue;
        }
        Dilemmas.NextTurn();
        // Counts only the turns on which the manager reached its loop, which are the ones that
        // shorten the rest.
        ++countdowns;
    }
    EXPECT_EQ(countdowns, 32);
}

TEST_F(DilemmaTest, ADilemmaWhoseOptionIsInactiveKeepsItsValue)
{
    SIM_Dilemma* dilemma = AddDilemma("fair", 0);
    SIM_Neuron* unrest = MakeNeuron("Unrest", NEURON_PLAIN, true, true);
    dilemma->AddInputFromString("Unrest,0+(1.0*x)");
    // This option is not active yet, so the 0.9 arriving through the link must not reach the
    // dilemma's value.
    dilemma->PreReqs = {"harvest_fair"};
    unrest->Value = 0.9f;
    unrest->UpdateOutputs();
    EXPECT_EQ(dilemma->CalculateValue(), 0.0f);
    // Checks the stored value apart from the returned one, as it is the stored one that the
    // manager compares.
    EXPECT_EQ(dilemma->Value, 0.0f);
    Turn();
    EXPECT_FALSE(Fired(dilemma));

    SIM_GetMissionOptions().ActiveOptions = {"harvest_fair"};
    // With the prerequisite met the base calculation runs and stores 0.9, which is above the
    // threshold on the turn that follows.
    EXPECT_FLOAT_EQ(dilemma->CalculateValue(), 0.9f);
    Turn();
    EXPECT_TRUE(Fired(dilemma));
}
