// The runner that plays each seed's new game on in copies of the process: a game played on in a
// copy is the game played from the start, to the byte, and a copy that goes wrong in any way
// fails the test that made it.

#include "ContentPlayer.h"
#include "FreshPlayerTest.h"
#include "PlayRunner.h"
#include "SIM_MissionManager.h"
#include "SensiblePlayer.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Long enough for the sensible government to act and for dilemmas and events to come; the
// autosave rebuilds the model after every turn.
constexpr int COPIED_TURNS = 6;

class CopiedGamesTest : public content::FreshPlayerTest
{
  protected:
    void SetUp() override
    {
        FreshPlayerTest::SetUp();
        SIM_GetMissions().LoadMissions();
        Mission = SIM_GetMissions().GetByName("varnholm");
        ASSERT_NE(Mission, nullptr);
    }

    SIM_Mission* Mission = nullptr;
};

// Players that go wrong in the copy, each in its own way, on the first turn.
class FailingCheckStandIn : public ContentPlayer
{
  public:
    std::string Name() const override { return "fails-a-check"; }
    void PlayTurn(int turn) override { ADD_FAILURE() << "the stand-in's check on turn " << turn; }
};

class CrashingStandIn : public ContentPlayer
{
  public:
    std::string Name() const override { return "crashes"; }
    void PlayTurn(int) override { std::abort(); }
};

class QuittingStandIn : public ContentPlayer
{
  public:
    std::string Name() const override { return "quits"; }
    void PlayTurn(int) override { std::_Exit(EXIT_SUCCESS); }
};

class LeakingStandIn : public ContentPlayer
{
  public:
    std::string Name() const override { return "leaks"; }
    void PlayTurn(int) override
    {
        // Each block's only pointer is overwritten by the next.
        char* volatile block = nullptr;
        for (int i = 0; i < 64; ++i)
            block = new char[1024];
        (void)block;
    }
};
} // namespace

// Every field goes through the bytes and comes back; bytes cut short or running on are refused.
TEST(GameRecordBytes, EveryFieldComesBackAndBrokenBytesAreRefused)
{
    GameRecord record;
    record.Mission = "m";
    record.Player = "p";
    record.Seed = 7;
    record.TurnsPlayed = 31;
    record.BSetUp = true;
    record.BElectionHeld = true;
    record.BFirstElectionWon = true;
    record.FirstElectionShare = 0.5123f;
    record.BSecondElectionHeld = true;
    record.BSecondElectionWon = true;
    record.SecondElectionShare = 0.4987f;
    record.MaxDebtRatio = 1.25f;
    record.FirstIncome = 1e9f;
    record.FirstExpenditure = 1.1e9f;
    record.FirstDebtRatio = 0.3f;
    record.InForceAfterFirstTurn = {"A", "B"};
    record.Events = {{"E", 2}, {"F", 1}};
    record.Dilemmas = {{"D", 3}};
    record.Situations = {{"S", 0, 4}, {"T", 2, -1}};
    record.InForceAtStart = {"A"};
    record.FirstSlowdown = 5;
    record.FirstBoom = 9;
    record.Pinned = {"V"};
    record.PoliciesOutOfForce = {"P", "Q"};
    record.Introduced = {"Q"};
    record.Actions = {{"introduced", 1}, {"answered", 4}};
    record.Capital = {40, 47, 52};
    record.FirstTermTurnsAtCeiling = 2;
    record.Errors = "a line\nand another\n";

    const std::string bytes = WriteRecord(record);
    GameRecord read;
    ASSERT_TRUE(ReadRecord(bytes, read));
    EXPECT_TRUE(read == record);
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(ReadRecord(bytes.substr(0, size), read)) << "cut to " << size << " bytes";
    EXPECT_FALSE(ReadRecord(bytes + '\0', read));
    EXPECT_TRUE(read == record) << "a refused read changed the record";
}

// Two seeds, two players, one with the autosave and one with the national mood moved: the records
// of the games played on in copies equal those PlayGame plays from the start.
TEST_F(CopiedGamesTest, AGamePlayedOnInACopyIsTheGamePlayedFromTheStart)
{
    PassivePlayer passive;
    SensiblePlayer sensible;
    const std::vector<GamePlan> plans = {{&passive, COPIED_TURNS, true, 0},
                                         {&sensible, COPIED_TURNS, false, 0.01f}};
    const std::vector<int> seeds = {1, 2};
    const std::vector<std::vector<GameRecord>> copied = PlayGames(Mission, seeds, plans);
    ASSERT_EQ(copied.size(), plans.size());
    for (size_t plan = 0; plan < plans.size(); ++plan)
    {
        ASSERT_EQ(copied[plan].size(), seeds.size());
        for (size_t seed = 0; seed < seeds.size(); ++seed)
        {
            const GamePlan& how = plans[plan];
            const GameRecord straight =
                PlayGame(Mission, seeds[seed], *how.Player, how.Turns, how.BAutosave, how.MoodShift);
            const GameRecord& game = copied[plan][seed];
            const std::string which = how.Player->Name() + " seed " + std::to_string(seeds[seed]);
            ASSERT_TRUE(straight.BSetUp) << which;
            EXPECT_EQ(game.TurnsPlayed, COPIED_TURNS) << which;
            EXPECT_FALSE(game.Dilemmas.empty() && game.Events.empty()) << which << ": nothing came";
            EXPECT_TRUE(game == straight) << which << ": the copy's game went otherwise";
        }
    }
    EXPECT_GT(copied[1][0].Actions.count("raised") + copied[1][0].Actions.count("lowered") +
                  copied[1][0].Actions.count("introduced") + copied[1][0].Actions.count("cancelled"),
              0u)
        << "the sensible player changed no policy";
}

// A copy whose check fails, that crashes, that ends without sending its record, or (where the
// build checks for leaks) that leaks fails the test, naming its seed and plan; the plans beside
// it play on.
TEST_F(CopiedGamesTest, ACopyThatGoesWrongFailsTheTest)
{
    PassivePlayer passive;
    FailingCheckStandIn failing;
    CrashingStandIn crashing;
    QuittingStandIn quitting;
    LeakingStandIn leaking;
    struct Expected
    {
        ContentPlayer* Player;
        std::vector<std::string> Says; // one of these
        bool BRecord;                  // whether its record came back
    };
    std::vector<Expected> wrong = {{&failing, {"the stand-in's check on turn 1"}, true},
                                   {&crashing, {"died of signal 6"}, false},
                                   {&quitting, {"ended without sending its result"}, false}};
#if defined(__SANITIZE_ADDRESS__)
    // The leak check's failing status (which the sanitizer options set), or its abort where the
    // options ask it to abort on an error.
    wrong.push_back({&leaking, {"exited with status", "died of signal 6"}, true});
#endif
    std::vector<GamePlan> plans = {{&passive, 1, false, 0}};
    for (const Expected& player : wrong)
        plans.push_back({player.Player, 1, false, 0});

    ::testing::TestPartResultArray failures;
    std::vector<std::vector<GameRecord>> games;
    {
        ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        games = PlayGames(Mission, {3}, plans);
    }
    ASSERT_EQ(games.size(), plans.size());
    EXPECT_TRUE(games[0][0].BSetUp);
    EXPECT_EQ(games[0][0].TurnsPlayed, 1);
    ASSERT_EQ(failures.size(), static_cast<int>(wrong.size()));
    for (size_t i = 0; i < wrong.size(); ++i)
    {
        const std::string message = failures.GetTestPartResult(static_cast<int>(i)).message();
        const std::string name = wrong[i].Player->Name();
        EXPECT_NE(message.find("seed 3, " + name + ", 1 turns"), std::string::npos) << message;
        EXPECT_TRUE(std::any_of(wrong[i].Says.begin(), wrong[i].Says.end(),
                                [&](const std::string& says)
                                { return message.find(says) != std::string::npos; }))
            << name << ": " << message;
        EXPECT_EQ(games[i + 1][0].BSetUp, wrong[i].BRecord) << name;
    }
}
