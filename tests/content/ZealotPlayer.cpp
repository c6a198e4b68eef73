/*
 * Picks one situation by seed, works out which way each simulated value feeding it should go, then
 * spends each turn on the policy changes that push those values hardest. StartGame fills Wanted,
 * Push scores a change against it, and PlayTurn ranks the scored changes and carries out the best.
 */
#include "ZealotPlayer.h"

#include "GovernmentActions.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace
{
struct ZealotCandidate
{
    SIM_Policy* Policy = nullptr;
    // False means cancel; true covers both introducing and moving, told apart later by BActive.
    bool On = false; // the state the change leads to
    float Slider = 0;
    int Cost = 0;
    float Push = 0;
};
} // namespace

void ZealotPlayer::StartGame(int seed)
{
    // Cleared before the early return, so with no situations Wanted stays empty and PlayTurn does
    // nothing.
    Introduced.clear();
    Wanted.clear();
    Cause.clear();
    const std::vector<SIM_Situation*>& situations = SIM_GetSituationsManager().Situations;
    if (situations.empty())
        return;
    // Seeds 0 and 1 both give index 0; seeds past the end wrap round, so with 40 situations seed
    // 41 gives index 0 again.
    const SIM_Situation* cause = situations[static_cast<size_t>(std::max(seed - 1, 0)) % situations.size()];
    Cause = cause->Name;
    // The way each input value must go for the situation's own value to rise.
    for (SIM_NeuralEffect* link : cause->GetInputs())
        if (link->PHost && link->PHost->Type == NEURON_SIMVALUE)
        {
            // Only the two ends are compared, so a link with equal effects at 0 and 1 is left out
            // whatever it does between.
            const float slope = link->EffectForInput(1) - link->EffectForInput(0);
            if (std::fabs(slope) > 1e-6f)
                Wanted[link->PHost->Name] = slope > 0 ? 1.0f : -1.0f;
        }
}

float ZealotPlayer::Push(SIM_Policy* policy, bool fromOn, float from, bool toOn, float to) const
{
    float push = 0;
    for (SIM_NeuralEffect* link : policy->Outputs)
    {
        SIM_Neuron* target = link->PTarget;
        if (!target || target->Type != NEURON_SIMVALUE)
            continue;
        const float change = GovernmentActions::EffectAt(link, policy, toOn, to) -
                             GovernmentActions::EffectAt(link, policy, fromOn, from);
        // A wanted fall counts as gain: -1 times a change of -0.2 adds 0.2.
        if (const auto wanted = Wanted.find(target->Name); wanted != Wanted.end())
            push += wanted->second * change;
        // One step on, through the value it moves.
        const float before = target->Value;
        // Clamped so that onward links count only movement the value has room for: from 0.9 with a
        // maximum of 1, a change of 0.3 gives 1, not 1.2.
        const float after = std::clamp(before + change, target->Min, target->Max);
        for (SIM_NeuralEffect* onward : target->Outputs)
            if (onward->PTarget)
                if (const auto wanted = Wanted.find(onward->PTarget->Name); wanted != Wanted.end())
                    push += wanted->second * (onward->EffectForInput(after) - onward->EffectForInput(before));
    }
    return push;
}

void ZealotPlayer::PlayTurn(int)
{
    if (Wanted.empty())
        return;
    std::vector<ZealotCandidate> candidates;
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
    {
        if (!policy->IsAllowed())
            continue;
        const bool on = policy->BActive;
        const float slider = on ? policy->GetSlider() : 0.0f;
        for (const float end : {0.0f, 1.0f})
        {
            // Compared after snapping, so a policy already at that end yields no move.
            const float to = GovernmentActions::Snap(policy, end);
            if (!on)
                candidates.push_back(
                    {policy, true, to, policy->IntroduceCost, Push(policy, false, 0, true, to)});
            else if (std::fabs(to - slider) > 1e-4f)
                candidates.push_back({policy, true, to, to > slider ? policy->RaiseCost : policy->LowerCost,
                                      Push(policy, true, slider, true, to)});
        }
        if (on && policy->CanBeCancelled())
            candidates.push_back(
                {policy, false, 0, policy->CancelCost, Push(policy, true, slider, false, 0)});
    }
    // Strongest push first, which lets the loop below stop at the first candidate under MIN_PUSH.
    std::sort(candidates.begin(), candidates.end(),
              [](const ZealotCandidate& a, const ZealotCandidate& b) { return a.Push > b.Push; });

    std::set<std::string> changedNow;
    int moves = 0;
    for (const ZealotCandidate& c : candidates)
    {
        if (moves == MOVES_PER_TURN || c.Push < MIN_PUSH)
            return;
        // A policy can have several candidates, all scored from its state at the start of the
        // turn; once one is applied the others no longer hold.
        if (changedNow.count(c.Policy->Name))
            continue;
        // Saves for the best change rather than spend on lesser ones.
        if (!SIM_GetPoliticalCapital().CanAfford(c.Cost))
            return;
        bool done;
        if (!c.On)
            done = GovernmentActions::Cancel(c.Policy);
        else if (!c.Policy->BActive)
        {
            done = GovernmentActions::Introduce(c.Policy, c.Slider);
            if (done)
                Introduced.push_back(c.Policy->Name);
        }
        else
            done = GovernmentActions::Move(c.Policy, c.Slider);
        // A refused change ends the turn, and weaker candidates are not tried in its place.
        if (!done)
            return;
        changedNow.insert(c.Policy->Name);
        ++moves;
    }
}
