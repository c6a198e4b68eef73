#include "ExplorerPlayer.h"

#include "GovernmentActions.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"

void ExplorerPlayer::StartGame(int seed)
{
    Introduced.clear();
    Order = PolicyWalk(seed, SEEDS_TO_COVER, true);
    Next = 0;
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
