#include "ExplorerPlayer.h"

#include "GovernmentActions.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"

void ExplorerPlayer::StartGame(int seed)
{
    Introduced.clear();
    Order.clear();
    Next = 0;
    for (const SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (!policy->BActive && policy->IsAllowed())
            Order.push_back(policy->Name);
    RotateForSeed(Order, seed, SEEDS_TO_COVER);
}

void ExplorerPlayer::PlayTurn(int)
{
    for (; Next < Order.size(); ++Next)
    {
        SIM_Policy* policy = SIM_GetPolicyManager().GetPolicy(Order[Next]);
        if (!policy || policy->BActive)
            continue;
        // Waits for the capital rather than skip: the order stays the seed's.
        if (!GovernmentActions::Introduce(policy, 1.0f))
            return;
        Introduced.push_back(policy->Name);
    }
}
