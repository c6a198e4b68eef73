#pragma once
// The fixed pool of voters, made once per program run, from which every game's voters are
// taken slot by slot. The model's release gives every slot back at once.

#include <cstdint>
#include <memory>
#include <vector>

class SIM_Voter;

class SIM_VoterFactory
{
  public:
    static constexpr int32_t POOL_SIZE = 2000;

    SIM_VoterFactory();
    virtual ~SIM_VoterFactory();
    SIM_VoterFactory(const SIM_VoterFactory&) = delete;
    SIM_VoterFactory& operator=(const SIM_VoterFactory&) = delete;

    // The next slot, made a fresh voter; null, with an error, once every slot is handed out.
    SIM_Voter* CreateVoter();
    // Releases every slot; called after the link pool has been emptied.
    void Clear();

    int32_t GetNumHandedOut() const { return NumHandedOut; }
    SIM_Voter* GetSlot(int32_t slot) const;

  private:
    std::vector<bool> InUse;
    int32_t NumHandedOut = 0;
    std::unique_ptr<SIM_Voter[]> Pool;
};

SIM_VoterFactory& SIM_GetVoterFactory();
