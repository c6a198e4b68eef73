// Elections: the term's timer and limit, the consequences of a win, and the tally that counts
// every voter exactly once, gives a tie to the opposition and unlocks the election
// achievements.

#include "SIM_ElectionManager.h"

#include "APP_Game.h"
#include "ElectorateTestSupport.h"
#include "RulesTestSupport.h"
#include "SIM_Achievement.h"
#include "SIM_Achievements.h"
#include "SIM_CompassManager.h"
#include "SIM_ElectionResults.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_Party.h"
#include "SIM_Statistics.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"

#include <gtest/gtest.h>

#include <cmath>

using testsupport::ElectorateTest;

namespace
{
// Gives each test a term of 12 turns, a limit of two terms, a named mission and four achievements,
// with the user directory pointing at a temporary folder.
class ElectionTest : public ElectorateTest
{
  protected:
    void SetUp() override
    {
        ElectorateTest::SetUp();
        Saved = GetGame().UserDirectory;
        GetGame().UserDirectory = User.Path;
        Mission.Name = "riverland";
        // OnElectionWin records the current mission's name, so the win test can look for this one.
        SIM_GetMissions().SetCurrent(&Mission);
        // These options must be set before the election manager's Initialise below, which copies
        // them.
        SIM_GetMissionOptions().TermLength = 12;
        SIM_GetMissionOptions().TermLimit = 2;
        // Dropping the list and clearing the loaded flag come before Initialise, so that the tests
        // work with the four entries written here.
        SIM_GetAchievements().Release();
        SIM_GetAchievements().BLoaded = false;
        testsupport::WriteFile(Game / "data/simulation/achievements.csv",
                               // Unlocked only directly: their test never holds here.
                               "#,electoralsuccess,Elected,a.dds,Won,\"*APATHY\"\n"
                               "#,landslide,Landslide,b.dds,Most,\"*APATHY\"\n"
                               "#,legitimateruler,Legitimate,c.dds,Half,\"*APATHY\"\n"
                               "#,divisiveruler,Divisive,d.dds,Barely,\"*LONELY\"\n");
        SIM_GetAchievements().Initialise();
        SIM_GetElections().Initialise();
    }

    void TearDown() override
    {
        SIM_GetAchievements().Release();
        SIM_GetAchievements().BLoaded = false;
        // The flag is static, and a count that stops part way leaves it set, so it is cleared here
        // for the next test.
        SIM_Voter::BCountingVotes = false;
        GetGame().UserDirectory = Saved;
        ElectorateTest::TearDown();
    }

    // Voters who all vote: v for the player, o for the opposition; then a abstainers of
    // approval exactly 0.5 (they lean to the player).
    void Electorate(int v, int o, int a)
    {
        // Tests call this helper several times, so the parties are set up anew before members are
        // added to them.
        SIM_GetPartyManager().Initialise();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Build("", v + o + a));
        SIM_GetMissionOptions().ActiveOptions.clear();
        for (int i = 0; i < v + o + a; ++i)
        {
            SIM_Voter* voter = Voter(static_cast<size_t>(i));
            voter->Engagement = 0;
            // The three kinds of voter stand in blocks. For 70, 50 and 30, voters 0 to 69 are the
            // player's, 70 to 119 the opposition's and 120 to 149 abstain. The values 0.5, -0.5
            // and 0 become approvals of 0.75, 0.25 and 0.5.
            voter->Value = i < v ? 0.5f : (i < v + o ? -0.5f : 0);
            voter->Approval = (voter->Value + 1) / 2;
            // Members of a party always vote; the abstainers belong to none.
            SIM_PartyManager& parties = SIM_GetPartyManager();
            if (i < v + o)
            {
                voter->PParty = i < v ? parties.PlayerParty : parties.OppositionParty;
                voter->PParty->AddVoter(voter);
            }
        }
    }

    // Names come in the order of the achievement list, and vectors are compared in order, so
    // expected lists must follow that order too.
    static std::vector<std::string> Unlocked()
    {
        std::vector<std::string> names;
        for (const SIM_Achievement* achievement : SIM_GetAchievements().All)
            if (achievement->Unlocked)
                names.push_back(achievement->Name);
        return names;
    }

    testsupport::TempFolder User;
    // The user directory from before the test, put back by TearDown.
    std::string Saved;
    SIM_Mission Mission;
    // Records hook calls by name, which lets tests check their order or that there were none.
    testsupport::RecordingHooks Hooks;
};
} // namespace

TEST_F(ElectionTest, TheTimerCountsTheTermAndRestartsAfterTheElection)
{
    SIM_ElectionManager& elections = SIM_GetElections();
    // The apathy statistic and the term number start with leftover values, so the zeros below
    // prove that Initialise clears them.
    SIM_GetStatistics().SetStatistic("ELECTIONS_APATHY", 3);
    elections.CurrentTerm = 4;
    elections.Initialise();
    EXPECT_EQ(elections.TermLength, 12);
    EXPECT_EQ(elections.TermLimit, 2);
    EXPECT_EQ(elections.TurnsUntilElection, 12);
    EXPECT_EQ(elections.CurrentTerm, 0);
    EXPECT_EQ(SIM_GetStatistics().GetStatistic("ELECTIONS_APATHY"), 0);
    EXPECT_FLOAT_EQ(elections.GetProgress(), 0);

    // The turn that starts with one turn or less left is the election turn: the 12th.
    std::vector<int> electionTurns;
    // The counter reads 12 at the start of turn 1 and 1 at the start of turn 12, so the test
    // inside the loop holds for turn 12 alone.
    for (int turn = 1; turn <= 12; ++turn)
    {
        if (elections.TurnsUntilElection <= 1)
            electionTurns.push_back(turn);
        elections.NextTurn();
        EXPECT_EQ(elections.GetTurnsSinceElection(), turn);
    }
    EXPECT_EQ(electionTurns, std::vector<int>{12});
    // The counter is now 0, so progress is 1 - 0 / 12.
    EXPECT_FLOAT_EQ(elections.GetProgress(), 1);
    elections.ProcessElection();
    EXPECT_EQ(elections.TurnsUntilElection, 12);
    EXPECT_EQ(SIM_GetElectionResults().CountState, SIM_ElectionResults::COUNT_IDLE);
    // The window must be opened between the lock and the unlock, so the whole sequence is
    // compared.
    EXPECT_EQ(Hooks.Calls, (testsupport::RecordingHooks::Calls_t{"LockRenderer()", "OpenElectionResults()",
                                                                 "UnlockRenderer()"}));

    // A term of no length must give 0 and not divide by zero.
    SIM_GetMissionOptions().TermLength = 0;
    elections.Initialise();
    EXPECT_FLOAT_EQ(elections.GetProgress(), 0);
}

TEST_F(ElectionTest, AWinStartsTheNextTermUntilTheLimit)
{
    SIM_ElectionManager& elections = SIM_GetElections();
    // With a limit of 2, the first win leaves 1 < 2 and the game goes on, while the second leaves
    // 2 < 2, which is false. A limit of -1 skips that comparison.
    const struct
    {
        int limit;
        std::vector<bool> continues; // after each of four wins
    } cases[] = {
        {2, {true, false, false, false}}, {3, {true, true, false, false}}, {-1, {true, true, true, true}}};
    for (const auto& c : cases)
    {
        SIM_GetMissionOptions().TermLimit = c.limit;
        elections.Initialise();
        for (size_t win = 0; win < c.continues.size(); ++win)
        {
            // An overdue counter shows that the win itself refills it to 12.
            elections.TurnsUntilElection = -3;
            // Initialise does not reset the number of wins, so it grows over the cases and is
            // compared with its value just before each win.
            const float wins = SIM_GetStatistics().GetStatistic("ELECTION_WINS");
            elections.OnElectionWin();
            EXPECT_EQ(elections.CurrentTerm, static_cast<int>(win) + 1);
            EXPECT_EQ(elections.TurnsUntilElection, 12);
            EXPECT_EQ(SIM_GetStatistics().GetStatistic("ELECTION_WINS"), wins + 1);
            EXPECT_EQ(elections.CanContinue(), c.continues[win]) << c.limit << " " << win;
        }
    }
    EXPECT_TRUE(SIM_GetStatistics().IsMissionBeaten("riverland"));
    EXPECT_EQ(SIM_GetCompass().Entries.back()->Mission, "riverland");
    EXPECT_EQ(SIM_GetStatistics().GetStatistic("MINISTERS_FIRED_PER_TERM"), 0);
}

TEST_F(ElectionTest, ATieIsALoss)
{
    // Three votes each and no abstainers: the player needs strictly more votes to win, so equal
    // numbers lose.
    Electorate(3, 3, 0);
    SIM_ElectionResults& results = SIM_GetElectionResults();
    results.Reset();
    results.CountToProgress(1);
    EXPECT_EQ(results.PlayerVotes, 3);
    EXPECT_EQ(results.OppositionVotes, 3);
    EXPECT_EQ(results.Result, SIM_ElectionResults::RESULT_LOST);
    EXPECT_EQ(results.CountState, SIM_ElectionResults::COUNT_DONE);
    // A term number still at 0 shows that the consequences of a win were not applied.
    EXPECT_EQ(SIM_GetElections().CurrentTerm, 0);
    EXPECT_FALSE(SIM_Voter::BCountingVotes);
}

TEST_F(ElectionTest, EveryVoterIsCountedOnceWhateverTheFrames)
{
    Electorate(70, 50, 30);
    SIM_ElectionResults& results = SIM_GetElectionResults();
    // Frames that stand still, go back, jump, overshoot or bring nonsense.
    const std::vector<std::vector<float>> timings = {
        {1},
        {0, 0, 0.001f, 0.3f, 0.3f, 0.2f, 0.9999f, 1},
        {0.5f, NAN, 2, 1, 1},
        {0.1f, 0.2f, 0.30000001f, 0.7f, 0.99f, INFINITY},
    };
    for (const auto& frames : timings)
    {
        // Puts the term number back to 0, so the single win of each series must bring it to 1.
        SIM_GetElections().Initialise();
        results.Reset();
        EXPECT_EQ(results.CountState, SIM_ElectionResults::COUNT_COUNTING);
        for (float x : frames)
        {
            const int before = results.Counted();
            results.CountToProgress(x);
            if (std::isfinite(x) && x < 1)
            {
                // A frame may not run ahead of its share: 0.5 allows 75 of 150 voters. The number
                // from before the frame is the bound when the share has gone back.
                EXPECT_LE(results.Counted(), std::max(before, static_cast<int>(150 * x)));
            }
        }
        // The last series ends in INFINITY, which counts as a share of 0. Its count stands at 148
        // after 0.99 and still needs this final step.
        if (results.CountState != SIM_ElectionResults::COUNT_DONE)
            results.CountToProgress(1);
        EXPECT_EQ(results.Counted(), 150);
        EXPECT_EQ(results.PlayerVotes, 70);
        EXPECT_EQ(results.OppositionVotes, 50);
        EXPECT_EQ(results.Abstentions, 30);
        // Abstainers only feed the turnout.
        EXPECT_EQ(results.AbstainersForPlayer, 30);
        EXPECT_EQ(results.AbstainersForOpposition, 0);
        // The 30 abstainers lean to the player, so 70 of 100 leaning voters voted; the opposition
        // has no abstainers and gets 1.
        EXPECT_FLOAT_EQ(results.GetPlayerTurnout(), 70.0f / 100);
        EXPECT_FLOAT_EQ(results.GetOppositionTurnout(), 1);
        EXPECT_EQ(results.Result, SIM_ElectionResults::RESULT_WON);
        EXPECT_EQ(SIM_GetElections().CurrentTerm, 1);
        // A later frame adds nobody.
        results.CountToProgress(1);
        EXPECT_EQ(results.Counted(), 150);
        // Applying the win a second time would make this 2.
        EXPECT_EQ(SIM_GetElections().CurrentTerm, 1);
    }
}

// The count's clock, however a screen or a headless player steps it: nothing before the start,
// the electorate spread evenly over the duration, and the step of the last ballot finishing
// the count, once.
TEST_F(ElectionTest, TheCountFollowsItsClockAndFinishesInTheStepOfTheLastBallot)
{
    Electorate(70, 50, 30);
    // With 150 voters over 8000 milliseconds, 4000 gives 75 and 7999 gives 149.98, cut to 149; the
    // last millisecond brings in the final voter. A step of 100 gives 1.875, cut to 1.
    const struct
    {
        const char* Name;
        bool Started;
        float Duration;
        std::vector<double> Steps;
        std::vector<int> Counted; // after each step
        int FinishedAt;           // the step that finished the count, -1 for none
    } cases[] = {
        {"not started, however long", false, 8000, {0, 60000}, {0, 0}, -1},
        {"half at half the time", true, 8000, {0, 4000, 3999, 1}, {0, 75, 149, 150}, 3},
        {"steps that are no time", true, 8000, {NAN, -100, INFINITY, 8000}, {0, 0, 0, 150}, 3},
        {"a stall longer than the count", true, 8000, {100, 20000}, {1, 150}, 1},
        {"a count of no duration", true, 0, {0}, {150}, 0},
    };
    SIM_ElectionResults& results = SIM_GetElectionResults();
    for (const auto& c : cases)
    {
        SIM_GetElections().Initialise();
        results.Reset();
        // Reset leaves the duration alone, so each case sets its own.
        results.CountDuration = c.Duration;
        if (c.Started)
            results.StartCount();
        EXPECT_EQ(results.IsCounting(), c.Started) << c.Name;
        for (size_t k = 0; k < c.Steps.size(); ++k)
        {
            // Only the finishing step may return true; a FinishedAt of -1 matches no step.
            EXPECT_EQ(results.AdvanceCount(c.Steps[k]), static_cast<int>(k) == c.FinishedAt)
                << c.Name << " " << k;
            EXPECT_EQ(results.Counted(), c.Counted[k]) << c.Name << " " << k;
        }
        EXPECT_EQ(results.BFinished, c.FinishedAt >= 0) << c.Name;
        EXPECT_EQ(results.IsCounting(), c.Started && c.FinishedAt < 0) << c.Name;
        // Nothing more once finished.
        EXPECT_FALSE(results.AdvanceCount(1000)) << c.Name;
        EXPECT_EQ(results.Counted(), c.Counted.back()) << c.Name;
    }
    // The tally is one object shared by the tests and Reset keeps its duration, so the usual one
    // is put back here.
    results.CountDuration = SIM_ElectionResults::COUNT_DURATION;
}

TEST_F(ElectionTest, TheEndOfACountAddsApathyOnlyAfterAWinAndSaysWhetherTheGameGoesOn)
{
    // Ten abstainers of 20 are exactly the threshold of 0.5 and count as apathy, while 9 of 20 are
    // 0.45 and do not. The third case has 0.8 but is lost, so it adds nothing.
    const struct
    {
        const char* Name;
        int For, Against, Abstaining;
        int TermsWonBefore; // the term limit is 2
        float Apathy;       // added to "ELECTIONS_APATHY"
        bool GoesOn;
    } cases[] = {
        {"won, half abstaining", 6, 4, 10, 0, 1, true},
        {"won, just under half abstaining", 7, 4, 9, 0, 0, true},
        {"lost, most abstaining", 1, 3, 16, 0, 0, false},
        {"won in the last term allowed", 6, 4, 10, 1, 1, false},
    };
    SIM_ElectionResults& results = SIM_GetElectionResults();
    for (const auto& c : cases)
    {
        Electorate(c.For, c.Against, c.Abstaining);
        // Stops the test if building the electorate failed, because the ASSERT inside the helper
        // cannot do so.
        ASSERT_EQ(SIM_GetVoterManager().VoterCount, c.For + c.Against + c.Abstaining) << c.Name;
        SIM_GetElections().Initialise();
        // Set after Initialise, which zeroes it. In the last case the win raises it from 1 to 2,
        // which reaches the limit.
        SIM_GetElections().CurrentTerm = c.TermsWonBefore;
        const float apathy = SIM_GetStatistics().GetStatistic("ELECTIONS_APATHY");
        results.Reset();
        results.CountToProgress(0.5f);
        // Half the voters are in, so the count is not done and the call must change nothing;
        // otherwise the later call could not return true.
        EXPECT_FALSE(results.FinishCount()) << c.Name << ": the count is still going";
        results.CountToProgress(1);

        ASSERT_TRUE(results.FinishCount()) << c.Name;
        EXPECT_FALSE(results.FinishCount()) << c.Name << ": finished once";
        EXPECT_FLOAT_EQ(SIM_GetStatistics().GetStatistic("ELECTIONS_APATHY") - apathy, c.Apathy) << c.Name;
        EXPECT_EQ(results.GameContinues(), c.GoesOn) << c.Name;
    }
}

TEST_F(ElectionTest, AnEmptyElectorateEndsTheCountAsALoss)
{
    // With no voters, none are left to count at any progress, so half is enough to end it. The
    // result is lost because 0 is not more than 0, and the turnouts avoid dividing by zero.
    Electorate(0, 0, 0);
    SIM_ElectionResults& results = SIM_GetElectionResults();
    results.Reset();
    results.CountToProgress(0.5f);
    EXPECT_EQ(results.Result, SIM_ElectionResults::RESULT_LOST);
    EXPECT_FLOAT_EQ(results.GetPlayerTurnout(), 0);
    EXPECT_FLOAT_EQ(results.GetOppositionTurnout(), 0);
}

TEST_F(ElectionTest, AWonCountUnlocksTheElectionAchievementsOnce)
{
    // 11 to 9 is a share of 0.55, which still counts as divisive, but 11 of the 100 voters is no
    // majority of the electorate. 56 to 44 is just above 0.55 and is a majority of all 100.
    const struct
    {
        int player, opposition, abstainers;
        std::vector<std::string> unlocked;
    } cases[] = {
        {0, 0, 0, {}},                                                    // lost: nothing
        {91, 9, 0, {"electoralsuccess", "landslide", "legitimateruler"}}, // 91 of 100
        {11, 9, 80, {"electoralsuccess", "divisiveruler"}},               // 55 % of the votes cast
        {56, 44, 0, {"electoralsuccess", "legitimateruler"}},
    };
    for (const auto& c : cases)
    {
        SIM_GetElections().Initialise();
        // Locks everything again, so each case shows its own unlocks alone.
        for (SIM_Achievement* achievement : SIM_GetAchievements().All)
            achievement->Unlocked = false;
        Electorate(c.player, c.opposition, c.abstainers);
        SIM_ElectionResults& results = SIM_GetElectionResults();
        results.Reset();
        results.CountToProgress(1);
        results.CheckElectionAchievements();
        EXPECT_EQ(Unlocked(), c.unlocked) << c.player;
    }
    // Unlocked achievements announce nothing again.
    Hooks.Calls.clear();
    // The tally still holds the 56 to 44 win, so the same two achievements are triggered again
    // while already unlocked.
    SIM_GetElectionResults().CheckElectionAchievements();
    EXPECT_TRUE(Hooks.Calls.empty());
    // The file names the last case's two achievements and not those of earlier cases, which were
    // locked again in between.
    EXPECT_EQ(testsupport::ReadFile(User / "achievements.ini"),
              "[achievements]\nelectoralsuccess\nlegitimateruler\n");
}
