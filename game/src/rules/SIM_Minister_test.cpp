/*
 * Checks a minister's life from the random draw of traits through office, turns and loyalty to
 * reshuffle, dismissal or resignation. Most tests place a handmade minister in a department with
 * fixed traits, call one step and compare the result with worked numbers; others draw a complete
 * minister at random and check ranges or repeatability. The effects are read from the shared
 * managers: the pool and its resignation queue, the grudges, the issues of the turn report, the
 * events and the changelog. Because ministers stay in the pool and their influences in the grudge
 * list, the number of ministers made in a test decides several expected counts.
 */
#include "SIM_Minister.h"

#include "CabinetTestSupport.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_Issue.h"
#include "SIM_NeuralEffect.h"
#include "SIM_SimulationConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using testsupport::CabinetTest;
using testsupport::RecordingHooks;

namespace
{
// The pool owns the ministers; releasing the model deletes them.
class MinisterTest : public CabinetTest
{
  protected:
    // A new minister with all its random traits.
    SIM_Minister* NewMinister()
    {
        auto* minister = new SIM_Minister();
        minister->Initialise();
        return minister;
    }

    // A minister made by hand, in office in the department, with the given traits.
    SIM_Minister* InOffice(const std::string& department, float loyalty, float experience = 0.5f)
    {
        auto* minister = new SIM_Minister();
        // The minister is already in the pool when its size is read, so each one made in a test
        // gets a different number and can be told apart by name.
        minister->FullName = "Minister " + std::to_string(Pool().size());
        minister->Loyalty = loyalty;
        minister->Experience = experience;
        // A volatility of 1 leaves loyalty changes unscaled, so the tests can state them as plain
        // rates.
        minister->Volatility = 1;
        // The two groups must be known before the job is set, because taking office creates the
        // influences on them.
        minister->PSympathyGroup1 = Group("Farmers");
        minister->PSympathyGroup2 = Group("Retired");
        for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
            minister->Suitabilities.push_back({group, 0.5f});
        SIM_PolicyGroup* job = Department(department);
        // Both sides of the link are set: the department points to its minister and the minister
        // to the job.
        job->SetMinister(minister);
        minister->SetCurrentJob(job);
        return minister;
    }

    SIM_Event* AddResignationEvent()
    {
        auto* event = new SIM_Event();
        // Resigning finds the event by this name. The title below is a placeholder that the
        // resignation overwrites with its own text.
        event->Name = "_MinisterialResignation";
        event->GUIName = "<dynamic>";
        SIM_GetEventManager().Events.push_back(event);
        return event;
    }

    // A seed whose first draw of the main stream is below 0.5 (a coin toss won) or not.
    static int SeedWinningFirstToss(bool win)
    {
        for (int seed = 1;; ++seed)
        {
            GRandom::Init(40000, seed);
            if ((GRandom::RandUnitFloat() < 0.5f) == win)
            {
                // The check above used up the first draw, so the stream is started again with the
                // same seed; the code under test then meets the very toss that was examined.
                GRandom::Init(40000, seed);
                return seed;
            }
        }
    }

    // The result keeps the manager's order, so the newest grudge comes last; the tests on firing
    // and resigning rely on that when they take index 3.
    static std::vector<SIM_Grudge*> GrudgesOn(const std::string& target)
    {
        std::vector<SIM_Grudge*> found;
        for (SIM_Grudge* grudge : SIM_GetGrudgeManager().Grudges)
        {
            if (grudge->Target == target)
                found.push_back(grudge);
        }
        return found;
    }

    static float Config(const char* key) { return SIM_GetSimConfig().Get(key); }
};
} // namespace

TEST_F(MinisterTest, ANewMinisterDrawsEveryTraitWithinItsRange)
{
    std::set<std::string> names;
    std::set<std::string> portraits;
    for (int i = 0; i < 12; ++i)
    {
        SIM_Minister* minister = NewMinister();
        EXPECT_EQ(minister->Type, NEURON_MINISTER);
        // The insertion fails for a name that is already in the set, so this also proves that all
        // twelve names differ. The cached portrait names are checked in the same way.
        EXPECT_TRUE(names.insert(minister->FullName).second) << minister->FullName;
        EXPECT_TRUE(portraits.insert(minister->Portrait.CachedFilename).second);
        EXPECT_TRUE(SIM_MinisterPortrait::IsGeneratedFilename(minister->Portrait.CachedFilename));
        EXPECT_GE(minister->Experience, 0.1f);
        EXPECT_LE(minister->Experience, 0.5f);
        EXPECT_GE(minister->Loyalty, 0.5f);
        EXPECT_LE(minister->Loyalty, 0.9f);
        EXPECT_GE(minister->Volatility, 0.8f);
        EXPECT_LE(minister->Volatility, 1.2f);
        EXPECT_GE(minister->CampaignRating, -0.5f);
        EXPECT_LE(minister->CampaignRating, 1.0f);
        EXPECT_EQ(minister->Status, SIM_Minister::STATUS_AVAILABLE);

        // One suitability per department, best first, the best three desired.
        ASSERT_EQ(minister->Suitabilities.size(), 4u);
        // Sorted by the class's own comparison, so the check holds for ties as well.
        EXPECT_TRUE(std::is_sorted(minister->Suitabilities.begin(), minister->Suitabilities.end(),
                                   SIM_Minister::SortSuitability));
        EXPECT_EQ(minister->PDesiredJob1, minister->Suitabilities[0].PGroup);
        EXPECT_EQ(minister->PDesiredJob2, minister->Suitabilities[1].PGroup);
        EXPECT_EQ(minister->PDesiredJob3, minister->Suitabilities[2].PGroup);

        // Two different groups feed the value through "0+(x*0.26)", input 1 to start with.
        ASSERT_NE(minister->PSympathyGroup1, nullptr);
        ASSERT_NE(minister->PSympathyGroup2, nullptr);
        EXPECT_NE(minister->PSympathyGroup1, minister->PSympathyGroup2);
        ASSERT_EQ(minister->GetInputs().size(), 2u);
        EXPECT_EQ(minister->GetInputs()[0]->PHost, minister->PSympathyGroup1);
        EXPECT_EQ(minister->GetInputs()[1]->PHost, minister->PSympathyGroup2);
        EXPECT_EQ(minister->GetInputs()[0]->Function, "0+x*0.26"); // stored without parentheses
        EXPECT_EQ(minister->GetInputs()[0]->OutputThrottle, 1.0f);
    }
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(MinisterTest, TheSameSeedMakesTheSameMinister)
{
    GRandom::Init(40000, 7);
    SIM_Minister* first = NewMinister();
    // The traits are copied because releasing the pool deletes the first minister. The release is
    // needed too: while that minister exists, the name and the cached portrait name are taken and
    // the second could not receive them.
    const std::string name = first->FullName;
    const std::string portrait = first->Portrait.GetSaveData();
    const float loyalty = first->Loyalty;
    SIM_GetMinisters().Release();
    GRandom::Init(40000, 7);
    SIM_Minister* second = NewMinister();
    EXPECT_EQ(second->FullName, name);
    EXPECT_EQ(second->Portrait.GetSaveData(), portrait);
    EXPECT_EQ(second->Loyalty, loyalty);
}

TEST_F(MinisterTest, ANamesFileTooShortForThePoolNumbersTheNamesAndNeverHangs)
{
    SIM_GetNames().LoadNames("data/missions/cabinet/onename.txt");
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i)
    {
        auto* minister = new SIM_Minister();
        // Set by hand because the full initialisation is not run here.
        minister->Gender = 0;
        minister->ChooseName();
        names.push_back(minister->FullName);
    }
    // The first minister takes the bare name and the numbering starts at 2, so the names stay
    // unique although the list has run out.
    EXPECT_EQ(names, (std::vector<std::string>{"Aldo Marsh", "Aldo Marsh (2)", "Aldo Marsh (3)"}));
}

TEST_F(MinisterTest, EffectivenessAndTheMinisterialEffectFollowExperienceAndSuitability)
{
    SIM_Minister* minister = InOffice("Treasury", 0.6f);
    const struct
    {
        float Experience;
        float Suitability;
        float Effectiveness;
        float Effect;
    } cases[] = {
        {0, 0.9f, 0.2f, 0.8f},    // no experience counts like a vacant post
        {1, 1, 1, 1.2f},          // the best there is
        {0.5f, 0.5f, 0.4f, 0.9f}, //
        {1, 0.25f, 0.4f, 0.9f},   //
    };
    for (const auto& c : cases)
    {
        minister->Experience = c.Experience;
        minister->Suitabilities[0].Suitability = c.Suitability; // the Treasury's entry
        // Effectiveness is 0.2 + 0.8 x experience x suitability, and the effect rises with it from
        // 0.8 to 1.2. For 0.5 and 0.5 that is 0.2 + 0.8 x 0.25 = 0.4 and an effect of 0.9; 1 and
        // 0.25 have the same product and give the same result.
        minister->CalculateEffectiveness();
        EXPECT_FLOAT_EQ(minister->Effectiveness, c.Effectiveness) << c.Experience << " x " << c.Suitability;
        EXPECT_FLOAT_EQ(minister->MinisterialEffect, c.Effect);
    }

    // A department without an entry is reported and counts 0.
    minister->Suitabilities.erase(minister->Suitabilities.begin());
    // With full experience, the missing suitability alone brings the result down to the base of
    // 0.2.
    minister->Experience = 1;
    minister->CalculateEffectiveness();
    EXPECT_FLOAT_EQ(minister->Effectiveness, 0.2f);
    EXPECT_EQ(ErrorCount("Suitability not found"), 1u);
}

TEST_F(MinisterTest, LoyaltyRisesAndFallsAtThresholdsSetByExperience)
{
    // Gain above 0.6 + 0.2e; drop below 0.3 + 0.2e; at difficulty 0.5 every turn costs 0.01.
    const float gain = 0.02f;
    const float drift = 0.01f;
    const float drop = 0.04f;
    const struct
    {
        float Experience;
        float Value;
        // The net change of one call at volatility 1: a value of 0.61 takes loyalty from 0.5 to
        // 0.52, and one of 0.29 takes it to 0.45.
        float Change;
    } cases[] = {
        {0, 0.61f, gain},             // above the MIN gain threshold
        {0, 0.6f, -drift},            // exactly at it: the drop branch, above the drop threshold
        {1, 0.79f, -drift},           // with full experience the MAX thresholds hold
        {1, 0.81f, gain},             //
        {0, 0.3f, -drift},            // exactly at the drop threshold: no drop rate
        {0, 0.29f, -drift - drop},    //
        {1, 0.49f, -drift - drop},    //
        {0.5f, 0.39f, -drift - drop}, // halfway: 0.4
        {0.5f, 0.41f, -drift},        //
    };
    SIM_Minister* minister = InOffice("Welfare", 0.5f);
    for (const auto& c : cases)
    {
        // Loyalty is changed in place, so each case starts again from 0.5, far enough from 0 and 1
        // for the limits not to interfere.
        minister->Loyalty = 0.5f;
        minister->Experience = c.Experience;
        minister->Value = c.Value;
        minister->ProcessLoyalty();
        EXPECT_NEAR(minister->Loyalty, 0.5f + c.Change, 1e-6) << c.Experience << ", value " << c.Value;
    }

    // Volatility scales every change; the difficulty the inevitable drift.
    minister->Volatility = 2;
    SIM_GetMissionOptions().Difficulty = 1;
    minister->Loyalty = 0.5f;
    minister->Experience = 0;
    minister->Value = 0.1f;
    minister->ProcessLoyalty();
    // Difficulty 1 raises the drift by a quarter but leaves the drop rate alone, while volatility
    // doubles both: 0.5 - 0.025 - 0.08 = 0.395.
    EXPECT_NEAR(minister->Loyalty, 0.5f - 2 * 1.25f * drift - 2 * drop, 1e-6);

    // Loyalty stays within 0..1.
    minister->Loyalty = 0.01f;
    // The same loss of 0.105 would lead to -0.095, so the result must be cut to exactly 0.
    minister->ProcessLoyalty();
    EXPECT_EQ(minister->Loyalty, 0.0f);
    minister->Loyalty = 0.995f;
    minister->Value = 1;
    // A gain of 2 x 0.02 would lead to 1.035, so the upper limit applies.
    minister->ProcessLoyalty();
    EXPECT_EQ(minister->Loyalty, 1.0f);
}

TEST_F(MinisterTest, AMinisterOutOfOfficeHasNoTurn)
{
    auto* minister = new SIM_Minister();
    // Such low loyalty, together with the late turn set below, would call for a request or a
    // notice in office; without a job, nothing may happen.
    minister->Loyalty = 0.05f;
    minister->Experience = 0.3f;
    minister->Value = 0;
    SIM_GetMinisters().TurnsSinceResignation = 5;
    SIM_GetGameplay().CurrentTurn = 10;
    minister->NextTurn();
    // Compared exactly, since the values must not have been touched at all.
    EXPECT_EQ(minister->Loyalty, 0.05f);
    EXPECT_EQ(minister->Experience, 0.3f);
    EXPECT_TRUE(SIM_GetMinisters().ResignationQueue.empty());
    EXPECT_TRUE(SIM_GetIssueManager().Issues.empty());
}

TEST_F(MinisterTest, AMinisterInOfficeGainsExperienceUpToOne)
{
    SIM_Minister* minister = InOffice("Justice", 0.7f, 0.97f);
    minister->Value = 0.5f;
    minister->NextTurn();
    // Only 0.03 is left to gain, so one turn reaches the limit and must stop there.
    EXPECT_FLOAT_EQ(minister->Experience, 1.0f);
    // The gain has to come before effectiveness is worked out in the same turn: the new experience
    // gives 0.6, the old 0.97 would have given 0.588.
    EXPECT_FLOAT_EQ(minister->Effectiveness, 1 * 0.5f * 0.8f + 0.2f);
}

TEST_F(MinisterTest, LowLoyaltyAsksToResignOrWarnsTheReport)
{
    SIM_MinisterManager& ministers = SIM_GetMinisters();
    ministers.TurnsSinceResignation = 5;
    SIM_GetGameplay().CurrentTurn = 4;

    // Below the resignation threshold with the chance won: a request, and no notice.
    SIM_Minister* minister = InOffice("Transport", 0.1f);
    // The seed is set after the minister has been made, directly before the call, so that nothing
    // in the setup can use up the toss.
    SeedWinningFirstToss(true);
    minister->ConsiderResignation();
    EXPECT_EQ(ministers.ResignationQueue, std::vector<SIM_Minister*>{minister});
    EXPECT_TRUE(SIM_GetIssueManager().Issues.empty());
    // The queue is emptied by hand; otherwise the request from the won toss would still be there
    // when the lost one is checked.
    ministers.ResignationQueue.clear();

    // With the chance lost, still below the low-loyalty line: the notice, once in four turns.
    SeedWinningFirstToss(false);
    minister->ConsiderResignation();
    EXPECT_TRUE(ministers.ResignationQueue.empty());
    ASSERT_EQ(SIM_GetIssueManager().Issues.size(), 1u);
    EXPECT_EQ(SIM_GetIssueManager().Issues[0]->Type, ISSUE_MINISTER);
    EXPECT_EQ(SIM_GetIssueManager().Issues[0]->PObject, minister);
    // The turn of the notice is remembered on the minister and starts the wait: after turn 4 the
    // next one may come in turn 4 + 4 = 8.
    EXPECT_EQ(minister->LastWarningTurn, 4);

    // This empties the report but leaves the minister's last warning turn in place, so the wait
    // goes on.
    SIM_GetIssueManager().Initialise();
    minister->Loyalty = 0.25f; // above the resignation threshold: no draw at all
    for (int turn = 5; turn <= 8; ++turn)
    {
        SIM_GetGameplay().CurrentTurn = turn;
        minister->ConsiderResignation();
        EXPECT_EQ(SIM_GetIssueManager().Issues.size(), turn == 8 ? 1u : 0u) << "turn " << turn;
    }

    // No notice before turn 4 of a game, and none at loyalty 0.3.
    SIM_GetIssueManager().Initialise();
    // A second minister who has had no warning yet, so that the early turn alone holds the notice
    // back.
    SIM_Minister* fresh = InOffice("Justice", 0.25f);
    SIM_GetGameplay().CurrentTurn = 3;
    fresh->ConsiderResignation();
    EXPECT_TRUE(SIM_GetIssueManager().Issues.empty());
    // The limit itself does not count as low. Turn 9 is late enough for a notice, so loyalty is
    // what decides here.
    fresh->Loyalty = 0.3f;
    SIM_GetGameplay().CurrentTurn = 9;
    fresh->ConsiderResignation();
    EXPECT_TRUE(SIM_GetIssueManager().Issues.empty());
}

TEST_F(MinisterTest, TakingOfficeSwaysTheTwoGroupsUntilTheMinisterLeaves)
{
    SIM_Minister* minister = InOffice("Treasury", 0.6f);
    EXPECT_EQ(minister->Status, SIM_Minister::STATUS_IN_CABINET);
    EXPECT_EQ(Department("Treasury")->PMinister, minister);
    ASSERT_NE(minister->PSympathyGrudge1, nullptr);
    ASSERT_NE(minister->PSympathyGrudge2, nullptr);
    EXPECT_EQ(minister->PSympathyGrudge1->GUIName, minister->FullName);
    EXPECT_EQ(minister->PSympathyGrudge1->Target, "Farmers");
    EXPECT_EQ(minister->PSympathyGrudge2->Target, "Retired");
    EXPECT_FLOAT_EQ(minister->PSympathyGrudge1->Value, 0.05f);
    EXPECT_EQ(minister->PSympathyGrudge1->Decay, 1.0f);
    EXPECT_TRUE(minister->IsMinisterialGrudge(minister->PSympathyGrudge2));
    EXPECT_TRUE(SIM_GetMinisters().IsMinisterialGrudge(minister->PSympathyGrudge1));

    // Taking office again keeps the influences instead of doubling them.
    SIM_Grudge* first = minister->PSympathyGrudge1;
    minister->SetCurrentJob(Department("Treasury"));
    EXPECT_EQ(minister->PSympathyGrudge1, first);
    EXPECT_EQ(GrudgesOn("Farmers").size(), 1u);

    // Leaving by reshuffle undoes both sides of the link and takes both influences away, with no
    // grudge left behind as there would be after a dismissal.
    minister->Reshuffle();
    EXPECT_EQ(minister->Status, SIM_Minister::STATUS_AVAILABLE);
    EXPECT_EQ(minister->GetCurrentJob(), nullptr);
    EXPECT_EQ(Department("Treasury")->PMinister, nullptr);
    EXPECT_EQ(minister->PSympathyGrudge1, nullptr);
    EXPECT_TRUE(SIM_GetGrudgeManager().Grudges.empty());
}

TEST_F(MinisterTest, AnInfluenceTheGrudgesHaveAlreadyRemovedIsNotDeletedTwice)
{
    SIM_Minister* minister = InOffice("Treasury", 0.6f);
    // A boost too small to last: the grudge manager removes it on its own.
    minister->PSympathyGrudge1->Value = 0.005f;
    SIM_GetGrudgeManager().NextTurn();
    // The influence on the second group is still there. Reshuffling must remove that one and leave
    // the first alone, since deleting it again would free the same memory twice.
    ASSERT_EQ(SIM_GetGrudgeManager().Grudges.size(), 1u);
    minister->Reshuffle();
    EXPECT_TRUE(SIM_GetGrudgeManager().Grudges.empty());
}

TEST_F(MinisterTest, FiringRunsTheScriptsLeavesAGrudgeAndUnsettlesTheCabinet)
{
    RecordingHooks hooks;
    SIM_Minister* fired = InOffice("Treasury", 0.6f);
    // The other three departments are filled as well, so the Treasury is the one vacant post after
    // the dismissal.
    SIM_Minister* colleague = InOffice("Welfare", 0.5f);
    InOffice("Transport", 0.5f);
    InOffice("Justice", 0.5f);
    // A pending warning about the minister, which the dismissal has to take out of the report.
    SIM_GetIssueManager().AddIssue(fired, ISSUE_MINISTER);
    APP_GetModSupport().EnabledMods = {"campaigncraft"};
    // The campaign's script needs both settings here: the name of the enabled mod and the folder
    // it is read from.
    APP_GetModSupport().EnabledFolders = {"data/mods/campaigncraft"};

    fired->Fire();

    EXPECT_EQ(fired->Status, SIM_Minister::STATUS_FIRED);
    EXPECT_EQ(Department("Treasury")->PMinister, nullptr);
    EXPECT_TRUE(SIM_GetIssueManager().Issues.empty()); // the warning went with the post
    // The open report drops the warning at once; then the game's script and the campaign's.
    EXPECT_EQ(hooks.Calls,
              (std::vector<std::string>{"RefreshNextTurnReport()", "Play2DSound(dismissed.ogg,1.000000)",
                                        "Play2DSound(campaign_fired.ogg,1.000000)"}));
    std::vector<SIM_Grudge*> grudges = GrudgesOn("Farmers");
    // All four ministers favour the Farmers. The dismissed one's influence is gone, three remain,
    // and the dismissal itself is added last, at index 3.
    ASSERT_EQ(grudges.size(), 4u); // the colleagues' influences and the dismissal
    SIM_Grudge* dismissal = grudges[3];
    EXPECT_EQ(dismissal->GUIName, fired->FullName + " was sacked");
    EXPECT_EQ(dismissal->Name, dismissal->GUIName);
    EXPECT_FLOAT_EQ(dismissal->Value, -0.2f);
    EXPECT_FLOAT_EQ(dismissal->Decay, 0.8f);
    // A dismissal costs the colleagues 0.05: 0.5 becomes 0.45. The one dismissed has left the
    // cabinet by then and keeps 0.6.
    EXPECT_FLOAT_EQ(colleague->Loyalty, 0.45f);
    EXPECT_FLOAT_EQ(fired->Loyalty, 0.6f); // no longer in office
    ASSERT_EQ(SIM_GetChangelog().Entries.size(), 1u);
    EXPECT_EQ(SIM_GetChangelog().Entries[0].Type, SIM_ChangeEvent::CHANGE_MINISTER_FIRED);
    EXPECT_EQ(SIM_GetChangelog().Entries[0].Name, fired->FullName);
    // No candidate was available for the vacant post: one was made at once.
    EXPECT_EQ(SIM_GetMinisters().GetAvailableMinisters(), 1);
}

TEST_F(MinisterTest, FiringWithoutTheCampaignRunsOnlyTheGamesScript)
{
    RecordingHooks hooks;
    InOffice("Treasury", 0.6f)->Fire();
    // There was no warning in the report, so it is not refreshed either, and the sound is the one
    // call recorded.
    EXPECT_EQ(hooks.Calls, std::vector<std::string>{"Play2DSound(dismissed.ogg,1.000000)"});
}

TEST_F(MinisterTest, ResigningAnnouncesItselfThroughTheResignationEvent)
{
    SIM_Event* event = AddResignationEvent();
    SIM_Minister* leaving = InOffice("Justice", 0.1f);
    SIM_Minister* colleague = InOffice("Welfare", 0.5f);
    InOffice("Transport", 0.5f);
    InOffice("Treasury", 0.5f);
    // Just below the limit of -0.4, and set on the second of the two groups, so one unhappy group
    // is enough wherever it stands.
    Group("Retired")->Value = -0.41f; // the supporters are unhappy

    leaving->Resign();

    // The texts use the title of the post, not the department's name "Justice".
    EXPECT_EQ(event->GUIName, "The Warden of the Courts resigns");
    EXPECT_EQ(event->Description,
              leaving->FullName + " walks out as Warden of the Courts, and their supporters are furious.");
    ASSERT_EQ(SIM_GetIssueManager().Issues.size(), 1u);
    const SIM_Issue& notice = *SIM_GetIssueManager().Issues[0];
    EXPECT_EQ(notice.Type, ISSUE_EVENT);
    // The event's texts must be filled in before it is triggered, because the notice in the report
    // has to show the finished ones.
    EXPECT_EQ(notice.Title, event->GUIName);
    EXPECT_EQ(notice.Text, event->Description);
    EXPECT_EQ(event->Triggered, 1);

    EXPECT_EQ(leaving->Status, SIM_Minister::STATUS_DEPARTED);
    EXPECT_EQ(Department("Justice")->PMinister, nullptr);
    std::vector<SIM_Grudge*> grudges = GrudgesOn("Farmers");
    ASSERT_EQ(grudges.size(), 4u);
    EXPECT_EQ(grudges[3]->GUIName, leaving->FullName + " walked out");
    // Walking out is milder than a dismissal: the grudge is -0.1 instead of -0.2, and the
    // colleagues lose 0.03 instead of 0.05.
    EXPECT_FLOAT_EQ(grudges[3]->Value, -0.1f);
    EXPECT_FLOAT_EQ(colleague->Loyalty, 0.47f);
    EXPECT_EQ(SIM_GetChangelog().Entries.back().Type, SIM_ChangeEvent::CHANGE_MINISTER_RESIGNED);
    EXPECT_EQ(SIM_GetMinisters().GetAvailableMinisters(), 1);
}

TEST_F(MinisterTest, ContentSupportersGiveTheHappyText)
{
    SIM_Event* event = AddResignationEvent();
    SIM_Minister* leaving = InOffice("Treasury", 0.1f);
    // Exactly at the limit, which still counts as content and so selects the friendly description.
    Group("Farmers")->Value = -0.4f; // not below -0.4
    EXPECT_FALSE(leaving->AreSupportersUnhappy());
    leaving->Resign();
    EXPECT_EQ(event->Description, leaving->FullName + " steps down as Keeper of the Purse on good terms.");
}

TEST_F(MinisterTest, AResignationWithoutItsEventIsReportedAndStillHappens)
{
    SIM_Minister* leaving = InOffice("Treasury", 0.1f);
    // No event has been added in this test, so the announcement has nothing to trigger; the
    // departure and its changelog entry must follow nevertheless.
    leaving->Resign();
    EXPECT_EQ(ErrorCount("The event [_MinisterialResignation] is missing"), 1u);
    EXPECT_EQ(leaving->Status, SIM_Minister::STATUS_DEPARTED);
    EXPECT_EQ(Department("Treasury")->PMinister, nullptr);
    EXPECT_TRUE(SIM_GetIssueManager().Issues.empty());
    EXPECT_EQ(SIM_GetChangelog().Entries.back().Type, SIM_ChangeEvent::CHANGE_MINISTER_RESIGNED);
}

TEST_F(MinisterTest, CapitalAndTheCostOfFiring)
{
    SIM_Minister* minister = InOffice("Treasury", 0);
    // The formula alone would give (0 - 0.2) x 10 = -2, so the lower limit of 1 applies.
    EXPECT_EQ(minister->GetPoliticalCapital(), 1.0f); // never below 1
    minister->Loyalty = 0.99f;                        // (0.99 - 0.2) x 10 = 7.9
    EXPECT_NEAR(minister->GetPoliticalCapital(), 7.9f, 1e-5);
    // The cost is the capital cut down to a whole number: 7.9 gives 7, not 8.
    EXPECT_EQ(minister->GetFireCost(), 7);
}

TEST_F(MinisterTest, AfterALoadTheInputLinksStartAtTheGroupsValues)
{
    auto* minister = new SIM_Minister();
    // Stands for the state after reading a saved game: the groups are known, but the links from
    // them do not exist until PostLoad makes them.
    minister->PSympathyGroup1 = Group("Young");
    minister->PSympathyGroup2 = Group("Parents");
    Group("Young")->Value = 0.3f;
    Group("Parents")->Value = -0.2f;
    minister->PostLoad();
    ASSERT_EQ(minister->GetInputs().size(), 2u);
    // The links take over the groups' present values, unlike those of a new minister, which start
    // with an input of 1.
    EXPECT_EQ(minister->GetInputFromHost(Group("Young"))->DesiredOutputThrottle, 0.3f);
    EXPECT_EQ(minister->GetInputFromHost(Group("Parents"))->DesiredOutputThrottle, -0.2f);
    EXPECT_EQ(ErrorLog(), "");
}
