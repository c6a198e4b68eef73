/*
 * Plays the turn of a government that picks policy changes by estimate. It lists the changes open
 * to it, predicts for each the shift in voter feeling and in the quarter's balance, then greedily
 * makes up to MOVES_PER_TURN of them. StartGame has to run before the first PlayTurn, since it
 * sets the starting balance that Floor measures against and empties the memory of past changes.
 * Weight, Floor and MendsFirst are the points where a derived player alters the choice without
 * touching the loop.
 */
#include "SensiblePlayer.h"

#include "GovernmentActions.h"
#include "SIM_FinanceManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace
{
enum class Kind
{
    Introduce,
    Raise,
    Lower,
    Cancel,
};

// Popularity and Money are signed differences from the policy's present state, a positive Money
// improving the balance. Cost is in political capital, not money.
struct Candidate
{
    SIM_Policy* Policy = nullptr;
    Kind What = Kind::Introduce;
    float Slider = 0;
    float Popularity = 0;
    float Money = 0;
    int Cost = 0;
    int Direction = 0;
};

// What a change of a link's effect does to the voters, each group's counted by the weight: at
// once when it leads into a voter group, through the value's own links into the groups when it
// leads into a simulated value.
template <typename WeightOf> float VoterChange(const SIM_NeuralEffect* link, float before, float after, WeightOf weight)
{
    SIM_Neuron* target = link->PTarget;
    if (!target)
        return 0;
    if (target->Type == NEURON_VOTERTYPE)
        return weight(target) * (after - before);
    if (target->Type != NEURON_SIMVALUE)
        return 0;
    const float from = target->Value;
    // Only the movement left before the bound counts: a value at 0.95 with a maximum of 1 pushed
    // up by 0.1 moves 0.05, and one already at its maximum gains nothing.
    const float to = std::clamp(from + after - before, target->Min, target->Max);
    float change = 0;
    for (SIM_NeuralEffect* onward : target->Outputs)
        if (onward->PTarget && onward->PTarget->Type == NEURON_VOTERTYPE)
            change += weight(onward->PTarget) * (onward->EffectForInput(to) - onward->EffectForInput(from));
    return change;
}

float Balance(SIM_Policy* policy, bool on, float x)
{
    if (!on)
        return 0;
    return policy->PredictQuarterlyIncome(x) - policy->PredictQuarterlyCost(x);
}

float QuarterBalance()
{
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    return finance.Income - finance.Expenditure;
}
} // namespace

float SensiblePlayer::Popularity(SIM_Policy* policy, bool fromOn, float from, bool toOn, float to) const
{
    // The cast holds because VoterChange passes only neurons of type NEURON_VOTERTYPE to the
    // weight.
    auto weight = [this](const SIM_Neuron* group) { return Weight(static_cast<const SIM_VoterType*>(group)); };
    float change = 0;
    for (SIM_NeuralEffect* link : policy->Outputs)
        change += VoterChange(link, GovernmentActions::EffectAt(link, policy, fromOn, from),
                              GovernmentActions::EffectAt(link, policy, toOn, to), weight);
    return change;
}

float SensiblePlayer::Weight(const SIM_VoterType* group) const
{
    return group->GetPercentage();
}

float SensiblePlayer::Floor() const
{
    // With a starting balance of -200 and an income of 1000 the floor is -250; a start in surplus
    // counts as 0, giving -50. The income is read anew on each call, so the floor moves with it.
    return std::min(StartBalance, 0.0f) - DEFICIT_MARGIN * std::max(SIM_GetFinanceManager().Income, 1.0f);
}

float SensiblePlayer::Money(SIM_Policy* policy, bool fromOn, float from, bool toOn, float to)
{
    return Balance(policy, toOn, to) - Balance(policy, fromOn, from);
}

void SensiblePlayer::StartGame(int)
{
    // The same player object can play several games, so nothing may carry over from the last one.
    Introduced.clear();
    Changes.clear();
    StartBalance = QuarterBalance();
}

int SensiblePlayer::LastDirection(const SIM_Policy* policy, int turn) const
{
    auto recent = Changes.find(policy->Name);
    // A change made on turn 3 still counts on turn 11 and is forgotten on turn 12.
    return recent != Changes.end() && turn - recent->second.Turn <= FLIPFLOP_TURNS ? recent->second.Direction : 0;
}

void SensiblePlayer::Remember(const SIM_Policy* policy, int turn, int direction)
{
    Changes[policy->Name] = {turn, direction};
}

void SensiblePlayer::PlayTurn(int turn)
{
    float balance = QuarterBalance();
    const float floor = Floor();

    // Every change the policies offer, judged once for the turn.
    std::vector<Candidate> candidates;
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
    {
        if (!policy->IsAllowed())
            continue;
        const int lastDirection = LastDirection(policy, turn);
        const float slider = policy->GetSlider();
        if (!policy->BActive)
        {
            const float start = GovernmentActions::Snap(policy, 0.5f);
            // A policy cancelled lately has direction -1 and is not brought back yet.
            if (lastDirection >= 0)
                candidates.push_back({policy, Kind::Introduce, start,
                                      Popularity(policy, false, 0, true, start),
                                      Money(policy, false, 0, true, start), policy->IntroduceCost, +1});
            continue;
        }
        for (int direction : {+1, -1})
        {
            const float to = GovernmentActions::Step(policy, direction);
            // A step that leaves the slider where it stands is no change, so it is not offered.
            if (lastDirection != -direction && std::fabs(to - slider) >= 1e-4f)
                candidates.push_back({policy, direction > 0 ? Kind::Raise : Kind::Lower, to,
                                      Popularity(policy, true, slider, true, to),
                                      Money(policy, true, slider, true, to),
                                      direction > 0 ? policy->RaiseCost : policy->LowerCost, direction});
        }
        if (policy->CanBeCancelled() && lastDirection <= 0)
            candidates.push_back({policy, Kind::Cancel, 0, Popularity(policy, true, slider, false, 0),
                                  Money(policy, true, slider, false, 0), policy->CancelCost, -1});
    }

    // The estimates start from each policy's state before the turn's moves, so a second change to
    // the same policy would be judged on stale figures.
    std::set<std::string> changedNow;
    for (int move = 0; move < MOVES_PER_TURN; ++move)
    {
        // Below the floor the turn's first change (or each, as the plan has it) brings money in;
        // the others please the voters without taking the balance below it.
        const bool tight = MendsFirst(move) && balance < floor;
        const Candidate* best = nullptr;
        float bestScore = 0;
        for (const Candidate& c : candidates)
        {
            if (changedNow.count(c.Policy->Name) || !SIM_GetPoliticalCapital().CanAfford(c.Cost))
                continue;
            float score;
            if (tight)
            {
                if (c.Money <= 0)
                    continue;
                // Popularity is usually lost here, so the score nearest zero wins: losing 0.02 for
                // 10 of money (-0.002) beats losing 0.01 for 2 (-0.005).
                score = c.Popularity / c.Money;
            }
            else
            {
                // A change that brings money in passes even while the balance is under the floor.
                if (c.Popularity < MIN_GAIN || (c.Money < 0 && balance + c.Money < floor))
                    continue;
                score = c.Popularity;
            }
            // Scores can be negative, so the first candidate is taken whatever its score; on a tie
            // the earlier one stays.
            if (!best || score > bestScore)
            {
                best = &c;
                bestScore = score;
            }
        }
        if (!best)
        {
            // Nothing affordable brings money in, but a later move may be free to please voters
            // instead.
            if (tight)
                continue;
            return;
        }

        bool done = false;
        switch (best->What)
        {
        case Kind::Introduce:
            done = GovernmentActions::Introduce(best->Policy, best->Slider);
            if (done)
                Introduced.push_back(best->Policy->Name);
            break;
        case Kind::Raise:
        case Kind::Lower:
            done = GovernmentActions::Move(best->Policy, best->Slider);
            break;
        case Kind::Cancel:
            done = GovernmentActions::Cancel(best->Policy);
            break;
        }
        if (!done)
            return;
        changedNow.insert(best->Policy->Name);
        Remember(best->Policy, turn, best->Direction);
        // The candidates are not judged again, so the running balance takes on the predicted money
        // for the next move's floor check.
        balance += best->Money;
    }
}
