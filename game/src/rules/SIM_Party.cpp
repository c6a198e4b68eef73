/*
 * Keeps a party's list of voters and derives its yearless, per-turn figures from it: share of the
 * electorate, activists, their strength and the histories. NextTurn ties these together and
 * records the results last. The voters are borrowed pointers that the activist count reads, so one
 * must leave the list before it is deleted.
 */
#include "SIM_Party.h"

#include "GRandom.h"
#include "SIM_MembershipTrend.h"
#include "SIM_Neuron.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// The configured electorate; 0 only in a half-built game, where no share can be taken.
float VoterCount()
{
    return static_cast<float>(SIM_GetVoterManager().VoterCount);
}
} // namespace

SIM_Party::SIM_Party() : MembershipNeuron(std::make_unique<SIM_Neuron>()) {}

// Defined here because the header only forward-declares SIM_Neuron, and unique_ptr needs the
// complete type to delete it.
SIM_Party::~SIM_Party() = default;

void SIM_Party::AddVoter(SIM_Voter* voter)
{
    Members.push_back(voter);
}

void SIM_Party::RemoveVoter(SIM_Voter* voter)
{
    Members.erase(std::remove(Members.begin(), Members.end(), voter), Members.end());
}

void SIM_Party::CalculateActivists()
{
    SIM_SimulationConfig& config = SIM_GetSimConfig();
    const float threshold = config.Get("VOTER_ACTIVIST_HAPPINESS_THRESHHOLD");
    const float innateMinimum = config.Get("VOTER_ACTIVIST_INNATE_MIN");
    int32_t activists = 0;
    for (const SIM_Voter* voter : Members)
    {
        if (voter->Engagement <= innateMinimum)
            continue;
        // The test is mirrored for the opposition: with a threshold of 0.75 the player's members
        // need approval of at least 0.75, the opposition's at most 0.25.
        const bool keen = Opposition ? voter->Approval <= 1 - threshold : voter->Approval >= threshold;
        if (keen)
            ++activists;
    }
    SetActivists(activists);
}

void SIM_Party::SetActivists(int32_t count)
{
    const float multiplier = SIM_GetSimConfig().Get("PARTY_ACTIVIST_MULTIPLIER_EFFECT");
    Activists = count;
    const float voters = VoterCount();
    const float strength = voters > 0 ? multiplier * static_cast<float>(Activists) / voters : 0;
    // NaN would pass through clamp unchanged, so a non-finite strength becomes 0 first.
    ActivistStrength = std::isfinite(strength) ? std::clamp(strength, 0.0f, 1.0f) : 0;
}

void SIM_Party::NextTurn()
{
    const uint32_t count = static_cast<uint32_t>(Members.size());
    const float voters = VoterCount();
    MembershipNeuron->Base = voters > 0 ? static_cast<float>(count) / voters : 0;
    SIM_FollowMembership(*this, count);
    CalculateActivists();
    // Runs from the oldest entry down so that each value is copied before it is overwritten; the
    // oldest drops out.
    for (int i = HISTORY_SIZE - 1; i > 0; --i)
    {
        MemberHistory[i] = MemberHistory[i - 1];
        ActivistHistory[i] = ActivistHistory[i - 1];
    }
    MemberHistory[0] = static_cast<int32_t>(count);
    ActivistHistory[0] = Activists;
}

void SIM_Party::BackprojectHistory()
{
    const float members = static_cast<float>(Members.size());
    const float activists = static_cast<float>(Activists);
    MemberHistory[0] = static_cast<int32_t>(Members.size());
    ActivistHistory[0] = Activists;
    for (int i = 1; i < HISTORY_SIZE; ++i)
    {
        // Two draws per entry, members first.
        MemberHistory[i] = static_cast<int32_t>(members * GRandom::RandReal(0.9f, 1.1f));
        ActivistHistory[i] = static_cast<int32_t>(activists * GRandom::RandReal(0.9f, 1.1f));
    }
}
