/*
 * Decides when a policy change costs the government the goodwill of voter groups, and records that
 * cost as grudges. Two paths lead to ApplyEffect(), which creates the grudge. The policy checks
 * search the change log for a recent opposite entry and, on a match, ApplyFlipFlop() charges the
 * groups the policy links into. ApplyCynicism() instead takes a single link and, close to an
 * election, weighs its coming effect against its present one. Windows, thresholds and amounts are
 * read from the simulation config on each call.
 */
#include "SIM_Cynicism.h"

#include "GDebugEngine.h"
#include "SIM_CampaignContent.h"
#include "SIM_Changelog.h"
#include "SIM_ElectionManager.h"
#include "SIM_Gameplay.h"
#include "SIM_Grudge.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Perceptions.h"
#include "SIM_Policy.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Statistics.h"
#include "SIM_VoterType.h"

#include <string>

namespace
{
// The slider of a policy: the value of its player-input neuron.
float PlayerInput(const SIM_Neuron* host)
{
    const SIM_Policy* policy = static_cast<const SIM_Policy*>(host);
    return policy->PPlayerInputNeuron ? policy->PPlayerInputNeuron->Value : 0;
}

// Walks the change log from the oldest entry: an entry of the policy's name and the opposite
// type no older than the window makes a flip-flop, once.
void TestFlipFlop(SIM_Cynicism& cynicism, SIM_Policy* policy, SIM_ChangeEvent::CHANGETYPE opposite)
{
    int window = static_cast<int>(SIM_GetSimConfig().Get("CYNICISM_FLIPFLOP_HISTORY"));
    int turn = SIM_GetGameplay().CurrentTurn;
    for (const SIM_ChangeEvent& entry : SIM_GetChangelog().Entries)
    {
        // The window is inclusive: with a window of 4, an entry of turn 10 still counts at turn 14
        // (14 - 10 = 4) but not at turn 15.
        if (entry.Name == policy->Name && entry.Type == opposite && turn - entry.Turn <= window)
        {
            cynicism.ApplyFlipFlop(policy);
            return;
        }
    }
}
} // namespace

// The present change may already be in the log: its type is the other one, so it cannot match
// itself.
void SIM_Cynicism::CheckPolicyChange(SIM_Policy* policy, bool raised)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppol");
    if (!policy)
        return;
    TestFlipFlop(*this, policy,
                 raised ? SIM_ChangeEvent::CHANGE_POLICY_LOWERED : SIM_ChangeEvent::CHANGE_POLICY_RAISED);
}

// BActive must already show the new state, because it selects the entry type to search for.
void SIM_Cynicism::CheckPolicyActivation(SIM_Policy* policy)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppol");
    if (!policy)
        return;
    TestFlipFlop(*this, policy,
                 policy->BActive ? SIM_ChangeEvent::CHANGE_POLICY_CANCELLED
                                 : SIM_ChangeEvent::CHANGE_POLICY_INTRODUCED);
}

void SIM_Cynicism::ApplyFlipFlop(SIM_Policy* policy)
{
    float effect = SIM_GetSimConfig().Get("CYNICISM_FLIPFLOP_EFFECT");
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppol");
    if (!policy)
        return;
    // Index loop: a grudge adds links, never outputs of the policy, but stay safe.
    for (size_t i = 0; i < policy->Outputs.size(); ++i)
    {
        SIM_Neuron* target = policy->Outputs[i]->PTarget;
        if (target && target->Type == NEURON_VOTERTYPE)
            ApplyEffect(static_cast<SIM_VoterType*>(target), effect);
    }
    SIM_GetStatistics().ChangeStatistic("FLIPFLOPS", 1);

    if (SIM_IsCampaignEnabled())
        SIM_RunCampaignScript("data/simulation/scripts/flipflop.txt", SIM_Perceptions::PERCEPTION_TRUSTWORTHY);
}

void SIM_Cynicism::ApplyEffect(SIM_VoterType* group, float amount)
{
    if (!group)
        return;
    // The grudge manager owns it from here.
    SIM_Grudge* grudge = new SIM_Grudge();
    grudge->Initialise(SIM_GetSimConfig().Get("CYNICISM_GRUDGE_DECAY"), amount, group->Cynicism.Name);
}

// Works while the link still stands at its old input: GetEffect() is then the effect before the
// change, EffectForInput(x) the one it is heading for.
void SIM_Cynicism::ApplyCynicism(SIM_NeuralEffect* link)
{
    if (!link || !link->PTarget || link->PTarget->Type != NEURON_VOTERTYPE)
        return;
    SIM_VoterType* group = static_cast<SIM_VoterType*>(link->PTarget);
    float current = link->GetEffect();
    float x = link->PHost && link->PHost->Type == NEURON_POLICY ? PlayerInput(link->PHost)
                                                                : link->DesiredOutputThrottle;
    // The before test comes first, so in a term short enough for both windows to overlap the after
    // test is skipped.
    if (JustBeforeAnElection())
    {
        float h = SIM_GetSimConfig().Get("CYNICISM_HAPPINESS_THRESHHOLD");
        if (link->EffectForInput(x) - current > h)
            ApplyEffect(group, h);
    }
    else if (JustAfterAnElection())
    {
        // This threshold is a negative number, so its sign is turned to give a positive grudge:
        // with -0.05, a change of -0.4 lies below it and leaves a grudge of 0.05.
        float s = SIM_GetSimConfig().Get("CYNICISM_SADNESS_THRESHHOLD");
        if (s > link->EffectForInput(x) - current)
            ApplyEffect(group, -s);
    }
}

bool SIM_Cynicism::JustBeforeAnElection() const
{
    return static_cast<float>(SIM_GetElections().TurnsUntilElection) <=
           SIM_GetSimConfig().Get("ELECTION_BEFORE_CYNICAL");
}

bool SIM_Cynicism::JustAfterAnElection() const
{
    return static_cast<float>(SIM_GetElections().GetTurnsSinceElection()) <=
           SIM_GetSimConfig().Get("ELECTION_AFTER_CYNICAL");
}

SIM_Cynicism& SIM_GetCynicism()
{
    static SIM_Cynicism instance;
    return instance;
}
