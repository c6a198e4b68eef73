// The forces on the voters of the game's own data: what a player changes pulls only while it
// is in force, and every pull has a cause the player can see.

#include "FreshPlayerTest.h"
#include "GovernmentActions.h"
#include "HeadlessPlayer.h"
#include "JobTestSupport.h"
#include "SIM_Grudge.h"
#include "SIM_MissionManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{
// A force a player cannot see moves a group by at most this much, however far its source moves.
constexpr float UNSEEN_PULL = 0.005f;

class ContentForcesTest : public content::FreshPlayerTest, public ::testing::WithParamInterface<std::string>
{
  protected:
    void SetUp() override
    {
        FreshPlayerTest::SetUp();
        SIM_GetMissions().LoadMissions();
        SIM_Mission* mission = SIM_GetMissions().GetByName(GetParam());
        ASSERT_NE(mission, nullptr);
        Screens.Install();
        HeadlessPlayer::PrepareNewGame(mission, 1);
        testsupport::PlayNewGameJob();
    }

    void PlayTurn()
    {
        Screens.ClearTurn();
        SIM_GetGameplay().NextTurn();
        testsupport::WaitForJobEnd();
    }
};
} // namespace

// Every policy the country may introduce, introduced at the top of its slider, given a turn and
// cancelled: a turn later, everything that reads its slider (the policy itself and any value
// built on the sliders) pulls as it did before the introduction. The autosave rebuilds the model
// every turn, so policies and links are found again by name.
TEST_P(ContentForcesTest, ACancelledPolicyPullsAsBeforeItsIntroduction)
{
    struct Pull
    {
        float Final, Now;
    };
    // What reads each policy's slider, by the policy's name and then the target's.
    auto pulls = [](const SIM_Policy* policy)
    {
        std::multimap<std::string, Pull> found;
        for (const SIM_NeuralEffect* link : policy->PPlayerInputNeuron->Outputs)
            found.insert({link->PTarget ? link->PTarget->Name : "?", {link->PredictFinalEffect(), link->GetEffect()}});
        return found;
    };
    auto policy = [](const std::string& name)
    {
        for (SIM_Policy* candidate : SIM_GetPolicyManager().Policies)
            if (candidate->Name == name)
                return candidate;
        return static_cast<SIM_Policy*>(nullptr);
    };
    std::map<std::string, std::multimap<std::string, Pull>> before;
    for (SIM_Policy* candidate : SIM_GetPolicyManager().Policies)
        if (!candidate->BActive && candidate->IsAllowed() && candidate->CanBeCancelled() &&
            candidate->PPlayerInputNeuron)
            before[candidate->Name] = pulls(candidate);
    ASSERT_FALSE(before.empty());

    for (const auto& [name, was] : before)
    {
        SIM_GetPoliticalCapital().CurrentPoints = 1000;
        ASSERT_TRUE(GovernmentActions::Introduce(policy(name), 1.0f)) << name;
    }
    PlayTurn();
    for (const auto& [name, was] : before)
    {
        SIM_GetPoliticalCapital().CurrentPoints = 1000;
        ASSERT_TRUE(GovernmentActions::Cancel(policy(name))) << name;
    }
    PlayTurn();

    for (const auto& [name, was] : before)
    {
        SIM_Policy* cancelled = policy(name);
        ASSERT_NE(cancelled, nullptr) << name;
        EXPECT_EQ(cancelled->GetSlider(), 0.0f) << name;
        const std::multimap<std::string, Pull> now = pulls(cancelled);
        ASSERT_EQ(now.size(), was.size()) << name;
        for (auto a = was.begin(), b = now.begin(); a != was.end(); ++a, ++b)
        {
            const std::string what = name + " -> " + a->first;
            ASSERT_EQ(b->first, a->first) << what;
            EXPECT_NEAR(b->second.Final, a->second.Final, 1e-6f) << what;
            // The policy's own link eases back over its delay; the policy is out of force meanwhile.
            if (a->first != name)
                EXPECT_NEAR(b->second.Now, a->second.Now, 1e-6f) << what;
        }
    }
    EXPECT_EQ(ErrorLog(), "");
}

// Every pull on a voter group's happiness has a cause the player can follow: a source the voter
// details and the effect lists show, or one the screens show through its own window (an event's
// news, a dilemma, a grudge's mood), or a hidden value whose effect stays below UNSEEN_PULL over
// all it can be, or a hidden grudge that fades by less than UNSEEN_PULL a turn. No hidden value
// reads a policy's slider, where it could pull against a change.
TEST_P(ContentForcesTest, EveryPullOnAVoterGroupHasAShownCause)
{
    std::vector<std::string> unseen;
    for (const SIM_VoterType* group : SIM_GetVoterManager().Groups)
        for (const SIM_NeuralEffect* link : group->GetInputs())
        {
            const SIM_Neuron* host = link->PHost;
            if (host && host->BHidden && host->Type == NEURON_GRUDGE)
            {
                // A country's hidden trait pulls for good or fades; as it fades it moves the
                // group no faster than UNSEEN_PULL a turn, or the player would see the polls
                // drift with no cause listed.
                const float decay = static_cast<const SIM_Grudge*>(host)->Decay;
                const float perTurn = std::fabs(host->Value * (1 - decay));
                if (perTurn > UNSEEN_PULL)
                    unseen.push_back(host->GUIName + " -> " + group->Name + " (" + std::to_string(perTurn) +
                                     " a turn)");
                continue;
            }
            if (!host || !host->BHidden || host->Type == NEURON_EVENT || host->Type == NEURON_DILEMMA)
                continue;
            float low = 0, high = 0;
            constexpr int STEPS = 20;
            for (int step = 0; step <= STEPS; ++step)
            {
                const float x = host->Min + (host->Max - host->Min) * static_cast<float>(step) / STEPS;
                const float effect = link->EffectForInput(x);
                low = step ? std::min(low, effect) : effect;
                high = step ? std::max(high, effect) : effect;
            }
            if (high - low > UNSEEN_PULL)
                unseen.push_back(host->Name + " -> " + group->Name + " (" + std::to_string(high - low) + ")");
        }
    // What reads a policy's slider is the policy itself or a value the player sees.
    for (const SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        for (const SIM_NeuralEffect* link : policy->PPlayerInputNeuron->Outputs)
            if (link->PTarget && link->PTarget != policy && link->PTarget->BHidden)
                unseen.push_back(policy->Name + "'s slider -> " + link->PTarget->Name);
    std::string list;
    for (const std::string& pull : unseen)
        list += "\n  " + pull;
    EXPECT_TRUE(unseen.empty()) << GetParam() << ": hidden pulls on voter groups:" << list;
}

INSTANTIATE_TEST_SUITE_P(Missions, ContentForcesTest, ::testing::ValuesIn(content::Missions()),
                         [](const auto& info) { return info.param; });
