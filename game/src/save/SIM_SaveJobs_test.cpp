// The save and load jobs behind the loading screen, and the autosave at the end of a turn.

#include "SIM_ElectionManager.h"
#include "SIM_ScreenStateHooks.h"
#include "SIM_TransitionHooks.h"
#include "SIM_WindowHooks.h"
#include "SaveTestSupport.h"

#include <atomic>

namespace
{
// What the jobs ask of the screens, one line each.
class JobHooks : public SIM_WindowHooks, public SIM_ScreenStateHooks, public SIM_TransitionHooks
{
  public:
    JobHooks()
    {
        // One object stands in for all three sets of hooks, so their calls land in a single list
        // in the order they were made.
        SIM_SetWindowHooks(this);
        SIM_SetScreenStateHooks(this);
        SIM_SetTransitionHooks(this);
    }
    ~JobHooks() override
    {
        // The hooks are cleared because the object is about to go; a pointer left behind would
        // outlive it.
        SIM_SetWindowHooks(nullptr);
        SIM_SetScreenStateHooks(nullptr);
        SIM_SetTransitionHooks(nullptr);
    }
    void Open(WINDOW window) override { Calls.push_back("Open" + testsupport::WindowName(window)); }
    void SetFlag(const std::string& picture) override { Calls.push_back("SetFlag(" + picture + ")"); }
    void InitiateTransition() override { Calls.push_back("InitiateTransition"); }

    // Tests clear this list just before the step they examine, so that calls made while the game
    // was set up do not count.
    std::vector<std::string> Calls;
};

// A job that holds the worker until it is let go.
std::atomic<bool> Hold{false};
// Atomic, like the flag above, so that it may be touched from the worker's thread and the test's
// without a lock.
std::atomic<int> Clicks{0};

int HoldingJob(void*)
{
    // The worker looks at the flag about once a millisecond, and marks its job done only after the
    // test has cleared it.
    while (Hold)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    APP_GetLoadingScreen().MarkJobDone();
    return 0;
}

void CountClick(unsigned long)
{
    ++Clicks;
}
} // namespace

class SaveJobsTest : public testsupport::SaveTest
{
  protected:
    // As a member it is built after the base fixture and destroyed before it, so the hooks are in
    // place through SetUp, the test and TearDown.
    JobHooks Screens;
};

TEST_F(SaveJobsTest, ThePlayersSaveRunsAsAJobAndAClickReturnsToTheGame)
{
    NewGame();
    Screens.Calls.clear();
    SIM_GetSaveGame().MultithreadSaveGame("mine");
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    // The save runs on another thread, so the file and the screen may be examined only once the
    // job has finished.
    FinishJob();
    EXPECT_TRUE(std::filesystem::exists(SavePath("mine")));
    EXPECT_TRUE(APP_GetLoadingScreen().BReady);
    // The new game's completion is not run a second time.
    EXPECT_EQ(Screens.Calls, std::vector<std::string>{});
    EXPECT_TRUE(APP_GetLoadingScreen().Click());
    EXPECT_EQ(Screens.Calls, std::vector<std::string>{"InitiateTransition"});
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(SaveJobsTest, ASaveOrALoadAskedForWhileAJobRunsStartsNothingAndLeavesTheScreenToThatJob)
{
    NewGame();
    ASSERT_TRUE(SIM_GetSaveGame().SaveGame("there"));
    // The flag is raised before the thread starts; otherwise the job could end before the two
    // requests are made.
    Hold = true;
    Clicks = 0;
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    screen.Initialise(nullptr, CountClick);
    screen.BThreadDone = false;
    ASSERT_TRUE(SIM_GetThreadManager().StartNewThread(HoldingJob, "Holding", nullptr));
    SIM_GetSaveGame().MultithreadSaveGame("mine");
    SIM_GetLoadGame().LoadGame("there");
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    // The worker has to be let go before FinishJob, which would otherwise wait for a job that
    // cannot end.
    Hold = false;
    FinishJob();
    EXPECT_TRUE(screen.Click());
    // The click still reaches the handler given at the start, so neither request put its own in
    // its place.
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(std::filesystem::exists(SavePath("mine")));
    EXPECT_EQ(SIM_GetLoadGame().SaveName, "");
}

TEST_F(SaveJobsTest, ALoadFromTheListShowsTheReportOrTheElection)
{
    NewGame();
    Turns(1);
    ASSERT_TRUE(SIM_GetSaveGame().SaveGame("quarter"));
    SIM_GetElections().TurnsUntilElection = 0; // saved in the turn that ends the term
    ASSERT_TRUE(SIM_GetSaveGame().SaveGame("election"));
    for (const auto& [name, opened] : {std::pair<std::string, std::string>{"quarter", "OpenNextTurnReport"},
                                       {"election", "OpenElectionResults"}})
    {
        Screens.Calls.clear();
        SIM_GetLoadGame().LoadGame(name);
        FinishJob();
        // The order counts too: the flag first, then the report or the election results, then the
        // panels of the main screen.
        EXPECT_EQ(Screens.Calls, (std::vector<std::string>{"SetFlag(flag_marshland.dds)", opened,
                                                           "OpenTopStrip", "OpenVoterTypeCluster",
                                                           "OpenPolicyGroups", "OpenIconConnections"}));
        // Both saves were made in turn 1, and loading does not move the game on.
        EXPECT_EQ(SIM_GetGameplay().CurrentTurn, 1);
        APP_GetLoadingScreen().Click();
        EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    }
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(SaveJobsTest, AMissingSaveLeavesTheGameOrGoesBackToTheList)
{
    NewGame();
    Turns(1);
    const std::string before = testsupport::WithoutDate(SIM_GetSaveGame().SaveToText());
    Screens.Calls.clear();
    SIM_GetLoadGame().LoadGame("deleted");
    FinishJob();
    EXPECT_EQ(Screens.Calls, std::vector<std::string>{});
    APP_GetLoadingScreen().Click();
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    // The failed load must not have touched the running game, so a new save equals the one made
    // before.
    EXPECT_EQ(testsupport::WithoutDate(SIM_GetSaveGame().SaveToText()), before);

    // Without a game to return to, back to the saves.
    SIM_GetGameplay().Release();
    SIM_GetLoadGame().LoadGame("deleted");
    FinishJob();
    APP_GetLoadingScreen().Click();
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADGAME);
    EXPECT_EQ(ErrorCount("Failed to open save game"), 2u);
}

TEST_F(SaveJobsTest, TheAutosaveIsReloadedOnlyWhenItWasWritten)
{
    NewGame();
    APP_GetOptions().Set("OPTIONS_AUTOSAVE", 1);
    Turns(2);
    EXPECT_TRUE(std::filesystem::exists(SavePath("autosave")));
    // Each of the two turns saves the game and loads it straight back, and the turn number
    // survives both reloads.
    EXPECT_EQ(testsupport::CountOccurrences(DebugLog(), "Debug::Autoload complete"), 2u);
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, 2);
    EXPECT_EQ(ErrorLog(), "");

    // A save folder that cannot take the file: the game goes on as it is.
    const std::string folder = GetGame().SaveDirectory;
    // A plain file in place of the folder makes the autosave of the third turn fail.
    testsupport::WriteFile(Home / "file", "x");
    GetGame().SaveDirectory = Home / "file";
    Turns(1);
    GetGame().SaveDirectory = folder;
    APP_GetOptions().Set("OPTIONS_AUTOSAVE", 0);
    // The count is still 2: after a failed autosave nothing is reloaded, so an older autosave
    // cannot replace the turn just played.
    EXPECT_EQ(testsupport::CountOccurrences(DebugLog(), "Debug::Autoload complete"), 2u);
    EXPECT_EQ(testsupport::CountOccurrences(DebugLog(), "Debug::Autosave failed"), 1u);
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, 3);
}
