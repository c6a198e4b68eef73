#include "SensiblePlayer.h"

#include "GovernmentActions.h"
#include "SIM_FinanceManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
enum class Kind
{
    Introduce,
    Raise,
    Lower,
    Cancel,
};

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

// The link's full effect with its host's slider at x; 0 for a policy out of force. A policy
// out of force is put in force for the prediction alone and its links recalculated after, as
// the voters' own estimate of a policy does.
float EffectAt(SIM_NeuralEffect* link, SIM_Policy* policy, bool on, float x)
{
    if (!on)
        return 0;
    if (policy->BActive)
        return link->PredictEffectFromInput(x);
    policy->BActive = true;
    const float effect = link->PredictEffectFromInput(x);
    policy->BActive = false;
    link->CalculateCurrentEffect();
    return effect;
}

float Balance(SIM_Policy* policy, bool on, float x)
{
    if (!on)
        return 0;
    return policy->PredictQuarterlyIncome(x) - policy->PredictQuarterlyCost(x);
}
} // namespace

float SensiblePlayer::Popularity(SIM_Policy* policy, bool fromOn, float from, bool toOn, float to)
{
    float change = 0;
    for (SIM_NeuralEffect* link : policy->Outputs)
    {
        if (!link->PTarget || link->PTarget->Type != NEURON_VOTERTYPE)
            continue;
        const float share = static_cast<SIM_VoterType*>(link->PTarget)->GetPercentage();
        change += share * (EffectAt(link, policy, toOn, to) - EffectAt(link, policy, fromOn, from));
    }
    return change;
}

float SensiblePlayer::Money(SIM_Policy* policy, bool fromOn, float from, bool toOn, float to)
{
    return Balance(policy, toOn, to) - Balance(policy, fromOn, from);
}

void SensiblePlayer::StartGame(int)
{
    Introduced.clear();
    Changes.clear();
}

void SensiblePlayer::PlayTurn(int turn)
{
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    const float limit = DEFICIT_LIMIT * std::max(finance.Income, 1.0f);
    float balance = finance.Income - finance.Expenditure;
    std::set<std::string> changedNow;

    for (int move = 0; move < MOVES_PER_TURN; ++move)
    {
        const bool tight = balance < -limit;
        Candidate best;
        float bestScore = 0;
        auto consider = [&](Candidate c)
        {
            if (!GovernmentActions::Affordable(c.Cost))
                return;
            float score;
            if (tight)
            {
                // Money in, at the least goodwill lost for each unit of it.
                if (c.Money <= 0)
                    return;
                score = c.Popularity / c.Money;
            }
            else
            {
                if (c.Popularity < MIN_GAIN || (c.Money < 0 && balance + c.Money < -limit))
                    return;
                score = c.Popularity;
            }
            if (!best.Policy || score > bestScore)
            {
                best = c;
                bestScore = score;
            }
        };

        for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        {
            if (!policy->IsAllowed() || changedNow.count(policy->Name))
                continue;
            auto recent = Changes.find(policy->Name);
            const int lastDirection = recent != Changes.end() && turn - recent->second.Turn <= FLIPFLOP_TURNS
                                          ? recent->second.Direction
                                          : 0;
            const float slider = policy->GetSlider();
            if (!policy->BActive)
            {
                if (lastDirection < 0)
                    continue;
                const float start = GovernmentActions::Snap(policy, 0.5f);
                consider({policy, Kind::Introduce, start, Popularity(policy, false, 0, true, start),
                          Money(policy, false, 0, true, start), policy->IntroduceCost, +1});
                continue;
            }
            for (int direction : {+1, -1})
            {
                const float to = GovernmentActions::Step(policy, direction);
                if (lastDirection == -direction || std::fabs(to - slider) < 1e-4f)
                    continue;
                consider({policy, direction > 0 ? Kind::Raise : Kind::Lower, to,
                          Popularity(policy, true, slider, true, to), Money(policy, true, slider, true, to),
                          direction > 0 ? policy->RaiseCost : policy->LowerCost, direction});
            }
            if (policy->CanBeCancelled() && lastDirection <= 0)
                consider({policy, Kind::Cancel, 0, Popularity(policy, true, slider, false, 0),
                          Money(policy, true, slider, false, 0), policy->CancelCost, -1});
        }
        if (!best.Policy)
            return;

        bool done = false;
        switch (best.What)
        {
        case Kind::Introduce:
            done = GovernmentActions::Introduce(best.Policy, best.Slider);
            if (done)
                Introduced.push_back(best.Policy->Name);
            break;
        case Kind::Raise:
        case Kind::Lower:
            done = GovernmentActions::Move(best.Policy, best.Slider);
            break;
        case Kind::Cancel:
            done = GovernmentActions::Cancel(best.Policy);
            break;
        }
        if (!done)
            return;
        changedNow.insert(best.Policy->Name);
        Changes[best.Policy->Name] = {turn, best.Direction};
        balance += best.Money;
    }
}
