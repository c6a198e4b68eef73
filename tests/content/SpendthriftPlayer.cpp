/*
 * Walks the policies in one fixed order each turn and makes whichever change Money reports as
 * negative. StartGame must run first, since it builds the order PlayTurn follows.
 */
#include "SpendthriftPlayer.h"

#include "GovernmentActions.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SensiblePlayer.h"

#include <cmath>

void SpendthriftPlayer::StartGame(int seed)
{
    Introduced.clear();
    Order = PolicyWalk(seed, SEEDS_TO_COVER, false);
}

void SpendthriftPlayer::PlayTurn(int)
{
    for (const std::string& name : Order)
    {
        SIM_Policy* policy = SIM_GetPolicyManager().GetPolicy(name);
        if (!policy)
            continue;
        if (!policy->BActive)
        {
            // Introduce is tried only when Money is below zero, and the name is recorded only if
            // it succeeds.
            if (SensiblePlayer::Money(policy, false, 0, true, 1.0f) < 0 && GovernmentActions::Introduce(policy, 1.0f))
                Introduced.push_back(name);
            continue;
        }
        const float slider = policy->GetSlider();
        // A spending to the top, a tax to the bottom: whichever end costs the treasury money.
        for (const float end : {1.0f, 0.0f})
            if (std::fabs(GovernmentActions::Snap(policy, end) - slider) > 1e-4f &&
                SensiblePlayer::Money(policy, true, slider, true, end) < 0)
            {
                GovernmentActions::Move(policy, end);
                // Stops after one move, because slider still holds the position read before it.
                break;
            }
    }
}
