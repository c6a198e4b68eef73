/*
 * Walks the policies in an order drawn from the seed and cancels, introduces or moves each one to
 * an end of its slider when Money reports a gain. PlayTurn begins at the head of Order on every
 * call, and the turn ends at the first change GovernmentActions turns down.
 */
#include "AusterePlayer.h"

#include "GovernmentActions.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SensiblePlayer.h"

#include <cmath>

void AusterePlayer::StartGame(int seed)
{
    Introduced.clear();
    Order = PolicyWalk(seed, SEEDS_TO_COVER, false);
}

void AusterePlayer::PlayTurn(int)
{
    for (const std::string& name : Order)
    {
        SIM_Policy* policy = SIM_GetPolicyManager().GetPolicy(name);
        if (!policy)
            continue;
        const bool on = policy->BActive;
        const float slider = on ? policy->GetSlider() : 0.0f;
        bool done = true;
        if (!on)
        {
            // Judged at the top of the slider, the same setting Introduce is then given.
            if (SensiblePlayer::Money(policy, false, 0, true, 1.0f) > 0)
            {
                done = GovernmentActions::Introduce(policy, 1.0f);
                if (done)
                    Introduced.push_back(name);
            }
        }
        else if (policy->CanBeCancelled() && SensiblePlayer::Money(policy, true, slider, false, 0) > 0)
            done = GovernmentActions::Cancel(policy);
        else
        {
            // A tax to the top, a spending that must stay to the bottom.
            for (const float end : {1.0f, 0.0f})
                if (std::fabs(GovernmentActions::Snap(policy, end) - slider) > 1e-4f &&
                    SensiblePlayer::Money(policy, true, slider, true, end) > 0)
                {
                    // The top is tried first, so when both ends would gain money the slider goes
                    // up.
                    done = GovernmentActions::Move(policy, end);
                    break;
                }
        }
        // Waits for the capital rather than skip: the order stays the seed's.
        if (!done)
            return;
    }
}
