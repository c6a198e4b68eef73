/*
 * Runs override files from disk through the global manager and checks what they do to the links
 * between neurons and to the scripts of dilemma options. A test writes .ini files into a temporary
 * folder, ApplyFolder loads and applies them, and the test then reads the link, the simulation's
 * lists or the log. Several tests apply more than once on purpose, so their later steps rely on
 * the state the earlier ones left. The last test needs no model and calls the static equation
 * check directly.
 */
#include "SIM_Override.h"

#include "ModelTestSupport.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaManager.h"
#include "SIM_DilemmaOption.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_OverrideManager.h"
#include "SIM_Simulation.h"

#include <gtest/gtest.h>

using testsupport::ModelTest;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
// Gives each test two named neurons, A and B, with no link between them, and a folder of its own,
// as gtest builds a new fixture object for each test.
class OverrideTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        A = MakeNeuron("A", NEURON_SIMVALUE, true, true);
        B = MakeNeuron("B", NEURON_SIMVALUE, true, true);
    }

    // Writes one override file into the folder.
    static void WriteOverride(const std::string& path, const std::string& host, const std::string& target,
                              const std::string& equation, const char* inertia = nullptr)
    {
        std::string text =
            "[override]\nHostName = " + host + "\nTargetName = " + target + "\nEquation = " + equation + "\n";
        // Null leaves the key out altogether, which lets a test see what a missing inertia is read
        // as.
        if (inertia)
            text += std::string("Inertia = ") + inertia + "\n";
        WriteFile(path, text);
    }

    // Load drops what the manager held, so only this folder's .ini files run. Calling it again
    // reads the files anew and applies them a second time to the model as it now stands.
    void ApplyFolder(const TempFolder& folder)
    {
        SIM_GetOverrides().Load(folder.Path + "/*.ini");
        SIM_GetOverrides().Apply();
    }

    SIM_Neuron* A = nullptr;
    SIM_Neuron* B = nullptr;
    TempFolder Folder;
};
} // namespace

TEST_F(OverrideTest, ChangesAnExistingLinkKeepingItsScaleInputAndHistory)
{
    SIM_NeuralEffect* link = Link(A, B, "0+(1*x)", 2, 0.4f);
    link->SetInertialDrag(5);
    link->History[3] = 0.7f;
    WriteOverride(Folder / "change.ini", "A", "B", "0+(0.5*x)", "2");
    ApplyFolder(Folder);
    // The stored formula has lost its brackets: 0+(0.5*x) reads back as 0+0.5*x.
    EXPECT_EQ(link->Function, "0+0.5*x");
    EXPECT_EQ(link->InertialDrag, 2);
    // Apply calls only SetFunction and SetInertialDrag on a link it finds, so the scale, throttle
    // and history set above must survive.
    EXPECT_EQ(link->Scale, 2.0f);
    EXPECT_EQ(link->OutputThrottle, 0.4f);
    EXPECT_EQ(link->History[3], 0.7f);
    EXPECT_EQ(SIM_GetSimulation().AllEffects.size(), 1u);

    // Without "Inertia" the inertia goes back to 0.
    WriteOverride(Folder / "change.ini", "A", "B", "0+(0.25*x)");
    ApplyFolder(Folder);
    // Apply sets the inertia whether or not the file names it, so leaving it out does not keep the
    // earlier 2.
    EXPECT_EQ(link->InertialDrag, 0);
    EXPECT_EQ(link->Function, "0+0.25*x");
}

// Two links may join the same pair of neurons. Apply asks for one by host and target name and gets
// the first, so reaching the second takes another run after the first is deleted.
TEST_F(OverrideTest, OnlyTheFirstOfSeveralLinksIsChangedOrDeleted)
{
    SIM_NeuralEffect* first = Link(A, B, "0+(1*x)");
    SIM_NeuralEffect* second = Link(A, B, "0+(1*x)");
    WriteOverride(Folder / "change.ini", "A", "B", "0+(0.5*x)");
    ApplyFolder(Folder);
    EXPECT_EQ(first->Function, "0+0.5*x");
    EXPECT_EQ(second->Function, "0+1*x");

    WriteOverride(Folder / "change.ini", "A", "B", "DELETE");
    ApplyFolder(Folder);
    SIM_Simulation& simulation = SIM_GetSimulation();
    // A deleted link has to leave three lists: the simulation's, its host's outputs and its
    // target's inputs.
    EXPECT_EQ(simulation.AllEffects, std::vector<SIM_NeuralEffect*>{second});
    EXPECT_EQ(A->Outputs, std::vector<SIM_NeuralEffect*>{second});
    EXPECT_EQ(B->GetInputs(), std::vector<SIM_NeuralEffect*>{second});

    // Deleting a link that no longer exists changes nothing.
    ApplyFolder(Folder);
    // The call before this one deleted the second link. This one finds no link but knows both
    // neurons, so Apply returns at "DELETE" before it reaches the log line.
    ApplyFolder(Folder);
    EXPECT_TRUE(simulation.AllEffects.empty());
    EXPECT_TRUE(A->Outputs.empty());
    EXPECT_EQ(DebugCount("Override not found"), 0u);
}

// Apply looks for the link before it looks for neurons, and unhooks it through the link's own
// pointers, so the host need not be known to the simulation by name.
TEST_F(OverrideTest, DeleteWorksForALinkWhoseNeuronsAreNotCalculated)
{
    SIM_Neuron* loose = MakeNeuron("Loose"); // never added to the model's neurons
    SIM_NeuralEffect* link = Link(loose, B, "0+(1*x)");
    // Read now, because the link must not be touched once the factory has taken it back.
    int slot = link->PoolIndex;
    WriteOverride(Folder / "delete.ini", "Loose", "B", "DELETE");
    ApplyFolder(Folder);
    EXPECT_TRUE(loose->Outputs.empty());
    EXPECT_TRUE(B->GetInputs().empty());
    EXPECT_TRUE(SIM_GetSimulation().AllEffects.empty());
    EXPECT_FALSE(SIM_GetNeuralFactory().IsInUse(slot));
}

TEST_F(OverrideTest, CreatesAMissingLinkOnceAndChangesItAfterwards)
{
    WriteOverride(Folder / "create.ini", "A", "B", "0+(0.5*x)", "3");
    ApplyFolder(Folder);
    SIM_Simulation& simulation = SIM_GetSimulation();
    // An assertion that stops the test, since the next line reads element 0.
    ASSERT_EQ(simulation.AllEffects.size(), 1u);
    SIM_NeuralEffect* link = simulation.AllEffects[0];
    EXPECT_EQ(link->PHost, A);
    EXPECT_EQ(link->PTarget, B);
    // Scale 1 and throttle 0 are what Apply passes to Initialise for a link it creates.
    EXPECT_EQ(link->Scale, 1.0f);
    EXPECT_EQ(link->OutputThrottle, 0.0f);
    EXPECT_EQ(link->InertialDrag, 3);

    // A second folder stands for a later load. The link now exists, so Apply changes it and the
    // count stays at 1.
    TempFolder later;
    WriteOverride(later / "create.ini", "A", "B", "0+(0.75*x)");
    ApplyFolder(later);
    ASSERT_EQ(simulation.AllEffects.size(), 1u);
    EXPECT_EQ(link->Function, "0+0.75*x");

    // "DELETE" between two unlinked neurons creates nothing.
    TempFolder none;
    // The reverse direction: a link from A to B does not count as one from B to A, so it is
    // neither found nor deleted.
    WriteOverride(none / "delete.ini", "B", "A", "DELETE");
    ApplyFolder(none);
    EXPECT_EQ(simulation.AllEffects.size(), 1u);
}

TEST_F(OverrideTest, FilesOfOneFolderApplyInNameOrderAndTheLastWins)
{
    SIM_NeuralEffect* link = Link(A, B, "0+(1*x)");
    // Written first but sorted second. The link gets 0.1 from a_first and then 0.2 from b_second;
    // in order of writing it would end at 0.1.
    WriteOverride(Folder / "b_second.ini", "A", "B", "0+(0.2*x)");
    WriteOverride(Folder / "a_first.ini", "A", "B", "0+(0.1*x)");
    // Does not match *.ini. Were it loaded, the link would be deleted and the count below would be
    // 3.
    WriteFile(Folder / "notes.txt", "[override]\nHostName = A\nTargetName = B\nEquation = DELETE\n");
    ApplyFolder(Folder);
    EXPECT_EQ(SIM_GetOverrides().GetOverrides().size(), 2u);
    EXPECT_EQ(link->Function, "0+0.2*x");

    // Each load forgets the folder loaded before.
    TempFolder empty;
    SIM_GetOverrides().Load(empty.Path + "/*.ini");
    EXPECT_TRUE(SIM_GetOverrides().GetOverrides().empty());
}

// An empty equation is not "DELETE", so the link stays and SetFunction gets the empty text, which
// it stores while logging one error.
TEST_F(OverrideTest, EmptyEquationStoresAnEmptyFormulaThatGivesZero)
{
    SIM_NeuralEffect* link = Link(A, B, "0+(1*x)", 1, 0.5f);
    WriteOverride(Folder / "empty.ini", "A", "B", "");
    ApplyFolder(Folder);
    EXPECT_EQ(link->Function, "");
    EXPECT_EQ(ErrorCount("Invalid neural Function"), 1u);
    A->Value = 0.5f;
    A->CalculateValue();
    EXPECT_EQ(link->GetEffect(), 0.0f);
}

// Expects two messages: one for the name that was not found, and Apply's own at its end, reached
// because the host has no dilemma form either.
TEST_F(OverrideTest, UnknownNeuronsChangeNothingAndAreLogged)
{
    WriteOverride(Folder / "unknown.ini", "Nobody", "B", "0+(1*x)");
    ApplyFolder(Folder);
    EXPECT_TRUE(SIM_GetSimulation().AllEffects.empty());
    EXPECT_EQ(DebugCount("Failed to find neuron: [Nobody]"), 1u);
    EXPECT_EQ(DebugCount("Override not found from Nobody to B"), 1u);
}

// For "_dilemma_Strike_1" Apply drops the first nine characters and splits "Strike_1" at the
// underscore into the name and option 1.
TEST_F(OverrideTest, DilemmaFormAppendsAGrudgeToTheOption)
{
    SIM_Dilemma* strike = new SIM_Dilemma();
    strike->Name = "Strike";
    strike->GUIName = "General Strike";
    for (int i = 0; i < 3; ++i)
        strike->Options.push_back(new SIM_DilemmaOption(strike));
    // One script lacks the closing semicolon and the other has it: the first must gain one before
    // the grudge is appended, the second must not get two.
    strike->Options[1]->OnImplement = "Spend(5)";
    strike->Options[2]->OnImplement = "Spend(5);";
    SIM_GetDilemmaManager().Dilemmas.push_back(strike);

    WriteOverride(Folder / "a.ini", "_dilemma_Strike_1", "B", "0.1,0.9");
    WriteOverride(Folder / "b.ini", "_dilemma_Strike_2", "B", "-0.2");
    // Has no comma, so it is checked as a single number and fails at the bracket after 0.1. The
    // next file has a good number but fails on its target name.
    WriteOverride(Folder / "c.ini", "_dilemma_Strike_0", "B", "0.1);EndGame(1");
    WriteOverride(Folder / "d.ini", "_dilemma_Strike_0", "B);EndGame(1", "0.1");
    // The dilemma has options 0 to 2, so 7 is dropped without a message. The unknown dilemma in
    // the next file does reach the log.
    WriteOverride(Folder / "e.ini", "_dilemma_Strike_7", "B", "0.1");
    WriteOverride(Folder / "f.ini", "_dilemma_Nobody_0", "B", "0.1");
    ApplyFolder(Folder);

    EXPECT_EQ(strike->Options[1]->OnImplement, "Spend(5);CreateGrudge(Strike,General Strike,B,0.1,0.9);");
    EXPECT_EQ(strike->Options[2]->OnImplement, "Spend(5);CreateGrudge(Strike,General Strike,B,-0.2);");
    // Script text in either value is refused rather than run.
    EXPECT_EQ(strike->Options[0]->OnImplement, "");
    EXPECT_EQ(DebugCount("refused: a dilemma grudge takes"), 2u);
    EXPECT_EQ(DebugCount("Override not found from _dilemma_Nobody_0 to B"), 1u);
    EXPECT_EQ(DebugCount("Override not found from _dilemma_Strike_7"), 0u); // no such option: nothing
}

TEST_F(OverrideTest, DilemmaNamesThatWouldBreakTheGrudgeCommandAreRefused)
{
    // The names come from the dilemma's file: a comma in the display name would shift the
    // arguments, a ';' would add a command of its own.
    struct Case
    {
        const char* Name;
        const char* GUIName;
        bool Accepted;
    };
    const Case cases[] = {
        {"Ferry", "Ferry Strike", true},
        {"Dock", "Dock, Strike", false},
        {"Mill", "Strike);GameOver(Mill", false},
        {"Pit,Mine", "Pit Strike", false},
        {"Yard", "The \"Strike\"", false},
    };
    for (const Case& c : cases)
    {
        SIM_Dilemma* ferry = new SIM_Dilemma();
        ferry->Name = c.Name;
        ferry->GUIName = c.GUIName;
        ferry->Options.push_back(new SIM_DilemmaOption(ferry));
        SIM_GetDilemmaManager().Dilemmas.push_back(ferry);
        // The same file name each round, so the folder holds only the current case.
        WriteOverride(Folder / "a.ini", std::string("_dilemma_") + c.Name + "_0", "B", "0.1");
        // The log keeps growing through the loop, so each round compares with the count before it.
        const size_t refusals = DebugCount("cannot be part of a grudge command");
        ApplyFolder(Folder);
        // A new option's script starts empty, so text in it means the grudge was accepted.
        EXPECT_EQ(ferry->Options[0]->OnImplement.empty(), !c.Accepted) << c.GUIName;
        EXPECT_EQ(DebugCount("cannot be part of a grudge command"), refusals + (c.Accepted ? 0 : 1)) << c.GUIName;
    }
}

TEST(OverrideEquation, OnlyOneOrTwoPlainNumbersMakeAGrudge)
{
    struct Case
    {
        const char* Equation;
        bool Accepted;
    };
    // The text is split at the first comma only: "0.1,0.9,3" leaves "0.9,3", which fails at its
    // own comma. "1e5" stops at the e, "-" has no digit, and ",0.9" has an empty first half.
    const Case cases[] = {
        {"0.1", true},        {"-0.2", true},        {"+3", true},       {".5", true},
        {"0.1,0.9", true},    {" 0.1 , 0.9 ", true}, {"", false},        {"DELETE", false},
        {"0.1,0.9,3", false}, {"0.1;", false},       {"1e5", false},     {"nan", false},
        {"0.1)", false},      {",0.9", false},       {"0+(1*x)", false}, {"-", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SIM_Override::IsGrudgeEquation(c.Equation), c.Accepted) << c.Equation;
}
