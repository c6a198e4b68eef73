// The turn driver on the fixture country: a new game and each turn run as jobs on the worker
// thread in their fixed order (read back from the progress lines of the debug log), the
// completion opens the report, the election count or nothing, a second job is never started,
// and the autobalance feeds "_winning_" from the polls and the debt.

#include "SIM_Gameplay.h"

#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "GRandom.h"
#include "JobTestSupport.h"
#include "ModelTestSupport.h"
#include "RulesTestSupport.h"
#include "SIM_Changelog.h"
#include "SIM_CompassProgress.h"
#include "SIM_ElectionManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_IssueManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_PollsManager.h"
#include "SIM_ReportManager.h"
#include "SIM_ScreenStateHooks.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_SoundHooks.h"
#include "SIM_SpeechManager.h"
#include "SIM_ThreadManager.h"
#include "SIM_TransitionHooks.h"
#include "SIM_TutorialHooks.h"
#include "SIM_WindowHooks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

namespace
{
// Records what the driver asks of the screens, the music, the transition and the tutorial.
// The music is asked for on the worker thread at the end of each job; a test may hold the job
// there.
class DriverHooks : public SIM_WindowHooks,
                    public SIM_ScreenStateHooks,
                    public SIM_SoundHooks,
                    public SIM_TransitionHooks,
                    public SIM_TutorialHooks
{
  public:
    // One object takes all five hook roles, so calls made through different interfaces land in a
    // single list and a test can check their order across windows, flag, transition and tutorial.
    DriverHooks()
    {
        SIM_SetWindowHooks(this);
        SIM_SetScreenStateHooks(this);
        SIM_SetSoundHooks(this);
        SIM_SetTransitionHooks(this);
        SIM_SetTutorialHooks(this);
    }
    // The hook pointers belong to the process and outlive a test, so each is cleared before this
    // object goes; a later call would otherwise reach a destroyed recorder.
    ~DriverHooks() override
    {
        SIM_SetWindowHooks(nullptr);
        SIM_SetScreenStateHooks(nullptr);
        SIM_SetSoundHooks(nullptr);
        SIM_SetTransitionHooks(nullptr);
        SIM_SetTutorialHooks(nullptr);
    }

    void Open(WINDOW window) override { Calls.push_back("Open" + testsupport::WindowName(window)); }
    void Close(WINDOW window) override
    {
        Calls.push_back("Close" + testsupport::WindowName(window));
        // Samples the model at the moment the icons are told to close. Release closes them before
        // it releases the simulation, so the sample is true; with the two steps swapped it would
        // be false.
        if (window == ICONS)
            BModelAtClear = SIM_GetSimulation().BInitialised;
    }
    // Answers from the two flags alone: opening or closing a window through this recorder doesn't
    // change what it reports. Every window other than the game over and the icons reads as closed.
    bool IsOpen(WINDOW window) override
    {
        return (window == GAME_OVER && BGameOver) || (window == ICONS && !BIconWebEmpty);
    }
    void SetFlag(const std::string& picture) override { Calls.push_back("SetFlag(" + picture + ")"); }
    void InitiateTransition() override { Calls.push_back("InitiateTransition"); }
    void StartTutorial(const std::string& name) override { Calls.push_back("StartTutorial(" + name + ")"); }
    void UpdateMood() override
    {
        // Counted before the wait, so a test that sees the count rise knows the worker has reached
        // this point and is held here.
        ++Moods;
        while (BHoldJob)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::vector<std::string> Calls; // main thread only
    bool BGameOver = false;
    // Set to false, it makes the icons still read as open after Release has closed them, which
    // trips the assertion there.
    bool BIconWebEmpty = true;
    bool BModelAtClear = false; // the model still stood when the icons were cleared
    // Atomic, as is the counter below: the main thread writes the flag while the worker polls it.
    std::atomic<bool> BHoldJob{false};
    std::atomic<int> Moods{0};
};

// Plays whole jobs against the real rule managers, with only the screens, music, transition and
// tutorial replaced by the recorder. The managers are shared by the process, so whatever a test
// changes in them or in the game's directories has to be put back.
class GameplayTest : public testsupport::ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Previous = std::filesystem::current_path();
        // The country's data is found from the working directory; the test of a game that cannot
        // be set up relies on this by moving elsewhere.
        std::filesystem::current_path(testsupport::SourceDir() + "/tests/fixtures/rules/country");
        Saved = GetGame().UserDirectory;
        GetGame().UserDirectory = Home.Path;
        APP_GetModSupport().EnabledFolders.clear();
        APP_GetModSupport().EnabledMods.clear();
        APP_Options& options = APP_GetOptions();
        // Off by default, so that a turn neither writes a file nor goes on from one; the test of
        // the turn's steps switches it on for itself.
        options.Set("OPTIONS_AUTOSAVE", 0);
        options.Set("OPTIONS_ASSASSINATIONS", 1);
        options.Set("OPTIONS_DILEMMAS", 1);
        GRandom::Init(40000, 1);
        // Asserted rather than expected, since without a current mission no test here means
        // anything. The 16 is the length of the term in turns, which the election checks below
        // count down from.
        ASSERT_NE(testsupport::ChooseCountryMission("marshland", 16), nullptr);
    }

    void TearDown() override
    {
        // Comes first, while the recorder is still registered and before the base fixture takes
        // down its own part.
        SIM_GetGameplay().Release();
        SIM_GetSimulation().ChosenSeed.reset();
        GetGame().UserDirectory = Saved;
        // One test moves the process into its temporary home; the next test must not start from
        // there.
        std::filesystem::current_path(Previous);
        ModelTest::TearDown();
    }

    // Lets the loading screen notice the end of the job, as its drawing step does each frame.
    static void FinishJob() { testsupport::WaitForJobEnd(); }

    void NewGame() { testsupport::PlayNewGameJob(); }

    void Turn()
    {
        // The job runs on the worker, its completion opens the windows on the main thread during
        // the wait, and the click then enters the game. An ordinary turn thus records the four
        // strips, then the report or the count, then the transition.
        SIM_GetGameplay().NextTurn();
        FinishJob();
        APP_GetLoadingScreen().Click();
    }

    // The texts of the debug log's lines, without their time stamps, in order.
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        std::istringstream stream(DebugLog());
        std::string line;
        while (std::getline(stream, line))
        {
            // The text starts three characters after the marker is found, which skips the marker
            // itself. A line without it is kept whole.
            const size_t text = line.find("]- ");
            lines.push_back(text == std::string::npos ? line : line.substr(text + 3));
        }
        return lines;
    }

    // The lines appear in the log in this order, each after the one before.
    ::testing::AssertionResult InOrder(const std::vector<std::string>& expected) const
    {
        // Other lines may stand between the expected ones. For A then B, a log of A, x, B passes:
        // the cursor stops at A, steps past it, skips x and stops at B. A log of B, A fails,
        // because the cursor never goes back.
        const std::vector<std::string> lines = LogLines();
        size_t at = 0;
        for (const std::string& text : expected)
        {
            while (at < lines.size() && lines[at] != text)
                ++at;
            if (at == lines.size())
                return ::testing::AssertionFailure() << "missing or out of order: " << text;
            // Steps past the match, so a text expected twice needs two lines in the log.
            ++at;
        }
        return ::testing::AssertionSuccess();
    }

    std::filesystem::path Previous;
    std::string Saved;
    // As a member it is built before SetUp and destroyed after TearDown, so it also receives the
    // closes made when TearDown releases the game.
    DriverHooks Hooks;
};
} // namespace

TEST_F(GameplayTest, ANewGameStartsAtTurnZeroWithNothingLeftOver)
{
    SIM_Gameplay& gameplay = SIM_GetGameplay();
    // Leftovers of a supposed earlier game: a late turn, a logged change and three compass
    // entries, all of which the set-up has to clear.
    gameplay.CurrentTurn = 9;
    SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_ATTACK, "old", nullptr);
    SIM_GetCompassProgress().Entries.resize(3);
    // Calls the driver itself instead of the fixture's helper, so that the state between the end
    // of the job and the click can be checked.
    gameplay.NewGame();
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    FinishJob();
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    EXPECT_TRUE(APP_GetLoadingScreen().BReady);
    // The five closes come from the main thread before the job starts. The icon connections open
    // twice: once with the strips and once more after the flag is set.
    EXPECT_EQ(Hooks.Calls,
              (std::vector<std::string>{"CloseStartScreen", "CloseTopStrip", "ClosePolicyGroups",
                                        "CloseVoterTypeCluster", "CloseIconConnections", "OpenTopStrip",
                                        "OpenVoterTypeCluster", "OpenPolicyGroups", "OpenIconConnections",
                                        "SetFlag(flag_marshland.dds)", "OpenIconConnections",
                                        "OpenStartScreen", "StartTutorial(Welcome)"}));
    Hooks.Calls.clear();
    APP_GetLoadingScreen().Click();
    EXPECT_EQ(Hooks.Calls, std::vector<std::string>{"InitiateTransition"});
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);

    EXPECT_EQ(gameplay.CurrentTurn, 0);
    EXPECT_TRUE(SIM_GetChangelog().Entries.empty());
    EXPECT_TRUE(SIM_GetIssueManager().Issues.empty());
    EXPECT_TRUE(SIM_GetReports().Items.empty());
    // The set-up clears the entries, sets the turn to 0 and only then records one, so a new game
    // holds a single entry for turn 0.
    ASSERT_EQ(SIM_GetCompassProgress().Entries.size(), 1u);
    EXPECT_EQ(SIM_GetCompassProgress().Entries[0].Turn, 0);
    EXPECT_EQ(SIM_GetElections().TurnsUntilElection, 16);
    EXPECT_EQ(Hooks.Moods, 1);
    // The worker may write its first line before the main thread logs the thread's start.
    EXPECT_TRUE(InOrder({"Starting new game...", "Thread finish detected by loading screen",
                         "New Game thread Ended OK", "Setting loading screen ready"}));
    EXPECT_EQ(testsupport::CountOccurrences(DebugLog(), "New Game thread created OK"), 1u);

    // The values of turn 0 of the departments' active values, and nothing for the others.
    const SIM_SimValue* gdp = SIM_GetSimValueManager().GetSimValue("GDP");
    EXPECT_FLOAT_EQ(gameplay.GetInheritedValue("GDP"), gdp->Value);
    EXPECT_FLOAT_EQ(gameplay.GetInheritedValue("_LowIncome"), 0); // hidden: no department
    // Names are compared exactly, so a different case finds nothing and gives 0.
    EXPECT_FLOAT_EQ(gameplay.GetInheritedValue("gdp"), 0);
    EXPECT_FLOAT_EQ(gameplay.GetInheritedValue("Nothing"), 0);
    // A value not in force when the game starts is inherited as nothing.
    SIM_SimValue* unemployment = SIM_GetSimValueManager().GetSimValue("Unemployment");
    ASSERT_NE(unemployment, nullptr);
    ASSERT_NE(unemployment->PGroup, nullptr);
    EXPECT_NE(gameplay.GetInheritedValue("Unemployment"), 0);
    // Recording again starts from an empty list and skips inactive values, so the figure recorded
    // a moment ago is gone as well.
    unemployment->BActive = false;
    gameplay.PopulateInheritedValues();
    EXPECT_FLOAT_EQ(gameplay.GetInheritedValue("Unemployment"), 0);
    EXPECT_FLOAT_EQ(gameplay.GetInheritedValue("GDP"), gdp->Value);
    unemployment->BActive = true;
    gameplay.PopulateInheritedValues();
    Turn();
    EXPECT_FLOAT_EQ(gameplay.GetInheritedValue("GDP"), gameplay.InheritedValues.front().Value);
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(GameplayTest, ATurnRunsItsStepsInOrder)
{
    NewGame();
    APP_GetOptions().Set("OPTIONS_AUTOSAVE", 1);
    // Keeps the autosave inside the test's temporary home. TearDown doesn't restore this
    // directory, so the test clears it at its end.
    GetGame().SaveDirectory = Home / "savegames";
    std::filesystem::create_directories(GetGame().SaveDirectory);
    Turn();
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, 1);
    std::vector<std::string> steps = {"Debug::Loading Screen Initialised",
                                      "Debug::MultithreadNextTurn Start"};
    // The simulation logs its own steps between the start of the turn and the line that reports it
    // processed, so they are inserted at that place.
    const std::vector<std::string>& simulation = testsupport::SimulationStepLines();
    steps.insert(steps.end(), simulation.begin(), simulation.end());
    const std::vector<std::string> rest = {
        "Debug::simulation processed",
        "Debug::Political capital processed",
        "Debug::Elections processed",
        "Debug::Autobal processed",
        "Debug::Achievements checked",
        "Debug::Compass progress checked",
        "Debug::Autosave complete",
        "Debug::ProcessGameLoad",
        "Debug::LoadingGameData",
        "Finishing Load",
        "Debug::Autoload complete",
        "Debug::MultithreadNextTurn complete",
        "Thread finish detected by loading screen",
        "Next Turn thread Ended OK",
        "Setting loading screen ready",
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    EXPECT_TRUE(InOrder(steps));
    // The game goes on from the file just written.
    EXPECT_TRUE(std::filesystem::exists(GetGame().SaveDirectory + "/autosave.xml"));
    // A load begins by setting the turn back to 0, so the 1 found here was read from the file.
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, 1);
    // One entry from the new game and one from this turn, both carried through the save and the
    // load.
    EXPECT_EQ(SIM_GetCompassProgress().Entries.size(), 2u);
    EXPECT_FALSE(SIM_GetReports().Items.empty());

    APP_GetOptions().Set("OPTIONS_AUTOSAVE", 0);
    Turn();
    // Both the success and the failure message contain this word, so a count still at one shows
    // that the second turn didn't try to save at all.
    EXPECT_EQ(testsupport::CountOccurrences(DebugLog(), "Autosave"), 1u);
    EXPECT_EQ(ErrorLog(), "");
    GetGame().SaveDirectory.clear();
}

TEST_F(GameplayTest, TheCampaignStepsOfATurnRunOnlyWithTheCampaignPack)
{
    // Two turns before the election a speech falls due, but only in a campaign.
    for (bool pack : {false, true})
    {
        SCOPED_TRACE(pack ? "with the pack" : "without the pack");
        APP_ModSupport& mods = APP_GetModSupport();
        mods.EnabledFolders.clear();
        mods.EnabledMods.clear();
        if (pack)
        {
            mods.EnabledFolders = {testsupport::SourceDir() + "/tests/fixtures/rules/campaign/campaigncraft"};
            mods.EnabledMods = {"campaigncraft"};
        }
        NewGame();
        // The turn counts this down to 2, the point at which a speech falls due.
        SIM_GetElections().TurnsUntilElection = 3;
        Turn();
        EXPECT_EQ(SIM_GetElections().TurnsUntilElection, 2);
        EXPECT_EQ(SIM_GetSpeechManager().BSpeechAvailable, pack);
        EXPECT_EQ(SIM_GetIssueManager().HasIssueOfType(ISSUE_SPEECH), pack);
    }
    APP_GetModSupport().EnabledFolders.clear();
    APP_GetModSupport().EnabledMods.clear();
}

TEST_F(GameplayTest, TheTurnThatEndsTheTermOpensTheCount)
{
    NewGame();
    // One turn beyond the 16 of the term, to see the next term begin to count down.
    for (int turn = 1; turn <= 17; ++turn)
    {
        Hooks.Calls.clear();
        Turn();
        // The flag is read before the timer counts down. Turn 16 starts with one turn left and is
        // the election turn; turn 15 starts with two and is not.
        const bool election = turn == 16;
        EXPECT_EQ(SIM_GetGameplay().BElectionTurn, election) << turn;
        // The four strips take places 0 to 3, so place 4 holds the window chosen for the end of
        // the turn.
        const std::string opened = Hooks.Calls.at(4);
        EXPECT_EQ(opened, election ? "OpenElectionResults" : "OpenNextTurnReport") << turn;
        // Turn 5 leaves 11, turn 16 shows a fresh term of 16, and turn 17 leaves 15.
        EXPECT_EQ(SIM_GetElections().TurnsUntilElection, election ? 16 : (turn < 16 ? 16 - turn : 15))
            << turn;
    }
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(GameplayTest, AGameEndedDuringTheTurnOpensNeitherReportNorCount)
{
    NewGame();
    // Set only after the new game is ready, so it stands for a script that ends the game during
    // the turn.
    Hooks.BGameOver = true;
    // Makes this an election turn, so that the count would open if the game over didn't take
    // precedence.
    SIM_GetElections().TurnsUntilElection = 1;
    Hooks.Calls.clear();
    Turn();
    EXPECT_TRUE(SIM_GetGameplay().BElectionTurn);
    EXPECT_EQ(Hooks.Calls,
              (std::vector<std::string>{"OpenTopStrip", "OpenVoterTypeCluster", "OpenPolicyGroups",
                                        "OpenIconConnections", "InitiateTransition"}));
}

// A mission's start script may end the game on the new game's worker: the game over then stands
// alone, with neither the briefing nor the first tutorial above it.
TEST_F(GameplayTest, AGameEndedWhileItIsSetUpOpensNeitherBriefingNorTutorial)
{
    Hooks.BGameOver = true;
    SIM_GetGameplay().NewGame();
    FinishJob();
    // The model was built in full, so the missing briefing is due to the game over and not to an
    // abandoned set-up.
    EXPECT_TRUE(SIM_GetSimulation().BInitialised);
    EXPECT_EQ(Hooks.Calls,
              (std::vector<std::string>{"CloseStartScreen", "CloseTopStrip", "ClosePolicyGroups",
                                        "CloseVoterTypeCluster", "CloseIconConnections", "OpenTopStrip",
                                        "OpenVoterTypeCluster", "OpenPolicyGroups", "OpenIconConnections",
                                        "SetFlag(flag_marshland.dds)", "OpenIconConnections"}));
    Hooks.Calls.clear();
    APP_GetLoadingScreen().Click();
    EXPECT_EQ(Hooks.Calls, std::vector<std::string>{"InitiateTransition"});
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
}

TEST_F(GameplayTest, NoSecondJobStartsWhileOneRuns)
{
    NewGame();
    Hooks.BHoldJob = true;
    SIM_GetGameplay().NextTurn();
    // The new game asked for the music once, so a count of 2 means the turn's job has reached its
    // last steps and is held there.
    while (Hooks.Moods < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The job waits in its last steps: another turn or a new game only shows the loading screen.
    GetGame().SetGameMode(APP_Game::MODE_GAME);
    // The loading screen is shown before the check for a running job, which is why the mode
    // changes although nothing starts.
    SIM_GetGameplay().NextTurn();
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    SIM_GetGameplay().NewGame();
    EXPECT_TRUE(SIM_GetThreadManager().IsThreadRunning());
    // Must come before the wait below, as a held job would never end.
    Hooks.BHoldJob = false;
    FinishJob();
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, 1);
    EXPECT_EQ(testsupport::CountOccurrences(DebugLog(), "Next Turn thread created OK"), 1u);
    EXPECT_EQ(testsupport::CountOccurrences(DebugLog(), "New Game thread created OK"), 1u);
    // The line is logged after the check for a running job, so the refused turn didn't arm the
    // screen a second time.
    EXPECT_EQ(testsupport::CountOccurrences(DebugLog(), "Debug::Loading Screen Initialised"), 1u);
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(GameplayTest, TheAutobalanceLowersTheStandingByAHeavyDebt)
{
    NewGame();
    SIM_Neuron* winning = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_WINNING];
    // The penalty is 0.2 times the debt ratio above 0.4, and at most 0.2. A ratio of 0.9 gives 0.2
    // * 0.5 = 0.1, so 0.6 falls to 0.5; a ratio of 3.0 is capped, giving 0.4. A vote of 0.1 less
    // 0.2 would be negative and is held at 0.
    const struct
    {
        float vote, ratio, winning;
    } cases[] = {{0.6f, 0.0f, 0.6f}, {0.6f, 0.4f, 0.6f}, {0.6f, 0.9f, 0.5f}, {0.6f, 1.4f, 0.4f},
                 {0.6f, 3.0f, 0.4f}, {0.1f, 2.0f, 0.0f}, {1.0f, 0.0f, 1.0f}};
    for (const auto& c : cases)
    {
        // The two inputs are written directly and the rule is called alone; a full turn would work
        // them out anew.
        SIM_GetPollsManager().PotentialVoteRate = c.vote;
        SIM_GetFinanceManager().DebtRatio = c.ratio;
        SIM_GetGameplay().ProcessAutobalance();
        EXPECT_NEAR(winning->Base, c.winning, 1e-6) << c.vote << " " << c.ratio;
        // The neuron is recalculated at once, so its value follows the new base without waiting
        // for the next turn.
        EXPECT_NEAR(winning->Value, c.winning, 1e-6);
    }
}

TEST_F(GameplayTest, AGameThatCannotBeSetUpGoesBackToTheMenu)
{
    // A country without its data: the managers report what is missing.
    std::filesystem::current_path(Home.Path);
    SIM_GetGameplay().NewGame();
    FinishJob();
    EXPECT_FALSE(SIM_GetSimulation().BInitialised);
    // The completion step changes the mode itself, without waiting for a click on the loading
    // screen.
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    // The last game's strips closed; none opened, no start window, no tutorial.
    EXPECT_EQ(Hooks.Calls, (std::vector<std::string>{"CloseStartScreen", "CloseTopStrip", "ClosePolicyGroups",
                                                     "CloseVoterTypeCluster", "CloseIconConnections"}));
    EXPECT_EQ(testsupport::CountOccurrences(DebugLog(), "New game abandoned"), 1u);
    EXPECT_NE(ErrorLog(), "");
}

TEST_F(GameplayTest, ReleasingTheGameClosesTheStripsAndChecksTheIconWeb)
{
    NewGame();
    Hooks.Calls.clear();
    // Pretends that icons are left over, so that the assertion in Release fires; the calls
    // expected below show that the tear-down carries on after it.
    Hooks.BIconWebEmpty = false;
    SIM_GetGameplay().Release();
    EXPECT_FALSE(SIM_GetSimulation().BInitialised);
    // The icon connections and the top strip close last, after the check on the icons.
    EXPECT_EQ(Hooks.Calls,
              (std::vector<std::string>{"CloseStartScreen", "CloseDeveloperWindows", "ClosePolicyDetails",
                                        "CloseIcons", "CloseElectionResults", "CloseNextTurnReport",
                                        "ClosePolicyGroups", "CloseVoterTypeCluster", "CloseIconConnections",
                                        "CloseTopStrip"}));
    // The icons read their neurons as they go.
    EXPECT_TRUE(Hooks.BModelAtClear);
    EXPECT_EQ(ErrorCount("GUI_GetIconManager()->All.empty()"), 1u);
    EXPECT_TRUE(SIM_GetReports().Items.empty());
}
