/*
 * PlayTurn tries the settings of each allowed policy and carries out the one change with the best
 * score. The lambda consider does the scoring, by one of two measures chosen by whether the
 * balance is below the floor, and the captured best variables hold the leader between its calls.
 * Only a change that was carried out is remembered.
 */
#include "BoldPlayer.h"

#include "GUI_PolicySliderConfig.h"
#include "GovernmentActions.h"
#include "SIM_FinanceManager.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_PoliticalCapital.h"

#include <cmath>
#include <vector>

namespace
{
// A slider without notches is judged at every fifth of its range.
constexpr int FREE_SETTINGS = 6;

// Every setting the policy's slider can be left at, lowest first.
std::vector<float> Settings(const SIM_Policy* policy)
{
    const int notches = policy->PSliderConfig ? policy->PSliderConfig->NotchCount : 0;
    // One notch would divide by zero in count - 1, so fewer than two fall back to six steps: 0,
    // 0.2, 0.4, 0.6, 0.8 and 1 before snapping.
    const int count = notches >= 2 ? notches : FREE_SETTINGS;
    std::vector<float> settings;
    for (int i = 0; i < count; ++i)
        settings.push_back(
            GovernmentActions::Snap(policy, static_cast<float>(i) / static_cast<float>(count - 1)));
    return settings;
}
} // namespace

void BoldPlayer::PlayTurn(int turn)
{
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    const float balance = finance.Income - finance.Expenditure;
    const float floor = Floor();
    const bool tight = balance < floor;

    SIM_Policy* best = nullptr;
    bool bestOn = false;
    float bestSlider = 0, bestScore = 0;
    int bestDirection = 0;
    // Below the floor the change must bring money in, for the least goodwill given up for each
    // unit; otherwise it is the one that pleases the voters most without going below the floor.
    auto consider = [&](SIM_Policy* policy, bool toOn, float to, int cost, int direction)
    {
        if (!SIM_GetPoliticalCapital().CanAfford(cost))
            return;
        const bool on = policy->BActive;
        const float from = on ? policy->GetSlider() : 0.0f;
        const float popularity = Popularity(policy, on, from, toOn, to);
        const float money = Money(policy, on, from, toOn, to);
        float score;
        if (tight)
        {
            if (money <= 0)
                return;
            // Money is above zero here. Losing 0.2 popularity for 4 units scores -0.05 and beats
            // losing 0.2 for 2 units, at -0.1.
            score = popularity / money;
        }
        else
        {
            // With a balance of 5 and a floor of 0, a change of -6 is refused; one that costs no
            // money needs only the popularity.
            if (popularity < MIN_GAIN || (money < 0 && balance + money < floor))
                return;
            score = popularity;
        }
        // The comparison is strict, so the first of two equal scores stays.
        if (!best || score > bestScore)
        {
            best = policy;
            bestOn = toOn;
            bestSlider = to;
            bestScore = score;
            bestDirection = direction;
        }
    };

    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
    {
        if (!policy->IsAllowed())
            continue;
        const int lastDirection = LastDirection(policy, turn);
        if (!policy->BActive)
        {
            // Bringing a policy in counts as a rise, so a recent cut or cancellation rules it out.
            if (lastDirection >= 0)
                for (float to : Settings(policy))
                    consider(policy, true, to, policy->IntroduceCost, +1);
            continue;
        }
        const float slider = policy->GetSlider();
        for (float to : Settings(policy))
        {
            if (std::fabs(to - slider) < 1e-4f)
                continue;
            const int direction = to > slider ? +1 : -1;
            if (lastDirection != -direction)
                consider(policy, true, to, direction > 0 ? policy->RaiseCost : policy->LowerCost, direction);
        }
        // Cancelling counts as a cut, so a policy raised or brought in lately stays.
        if (policy->CanBeCancelled() && lastDirection <= 0)
            consider(policy, false, 0, policy->CancelCost, -1);
    }
    if (!best)
        return;

    bool done;
    if (!best->BActive)
    {
        done = GovernmentActions::Introduce(best, bestSlider);
        if (done)
            Introduced.push_back(best->Name);
    }
    else if (!bestOn)
        done = GovernmentActions::Cancel(best);
    else
        done = GovernmentActions::Move(best, bestSlider);
    if (done)
        Remember(best, turn, bestDirection);
}
