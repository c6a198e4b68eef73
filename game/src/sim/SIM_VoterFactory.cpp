#include "SIM_VoterFactory.h"

#include "GDebugEngine.h"
#include "SIM_Voter.h"

#include <algorithm>
#include <unordered_set>

SIM_VoterFactory::SIM_VoterFactory() : InUse(POOL_SIZE, false), Pool(new SIM_Voter[POOL_SIZE]) {}

SIM_VoterFactory::~SIM_VoterFactory()
{
    // At program exit the model and the link pool may be gone already: the voters are freed
    // without the model's bookkeeping, and taken off the registry of neurons here.
    std::unordered_set<const SIM_Neuron*> leaving;
    for (int32_t slot = 0; slot < POOL_SIZE; ++slot)
    {
        SIM_Voter& voter = Pool[static_cast<size_t>(slot)];
        voter.ClearInputs();
        voter.Outputs.clear();
        leaving.insert(&voter);
        if (voter.PIncomeNeuron)
        {
            voter.PIncomeNeuron->ClearInputs();
            voter.PIncomeNeuron->Outputs.clear();
            leaving.insert(voter.PIncomeNeuron);
        }
    }
    std::vector<SIM_Neuron*>& all = SIM_Neuron::All;
    all.erase(std::remove_if(all.begin(), all.end(), [&](SIM_Neuron* n) { return leaving.count(n) != 0; }),
              all.end());
    SIM_Neuron::ClearNameCache();
    bool previous = SIM_Neuron::BIgnoreAll;
    SIM_Neuron::BIgnoreAll = true;
    Pool.reset();
    SIM_Neuron::BIgnoreAll = previous;
}

SIM_Voter* SIM_VoterFactory::CreateVoter()
{
    if (NumHandedOut >= POOL_SIZE)
    {
        GError("Factory ran out of voetrs", __FILE__, __LINE__);
        return nullptr;
    }
    int32_t slot = NumHandedOut++;
    InUse[static_cast<size_t>(slot)] = true;
    SIM_Voter* voter = &Pool[static_cast<size_t>(slot)];
    voter->OnConstruction();
    return voter;
}

void SIM_VoterFactory::Clear()
{
    // The slots past those handed out are as the last clear (or the pool's making) left them:
    // every model's release clears the pool, a load's several times over.
    for (int32_t slot = 0; slot < NumHandedOut; ++slot)
    {
        Pool[static_cast<size_t>(slot)].OnDestruction();
        InUse[static_cast<size_t>(slot)] = false;
    }
    NumHandedOut = 0;
}

SIM_Voter* SIM_VoterFactory::GetSlot(int32_t slot) const
{
    if (slot < 0 || slot >= POOL_SIZE)
        return nullptr;
    return &Pool[static_cast<size_t>(slot)];
}

SIM_VoterFactory& SIM_GetVoterFactory()
{
    static SIM_VoterFactory instance;
    return instance;
}
