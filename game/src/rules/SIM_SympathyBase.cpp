/*
 * Gives a person two sympathy groups by letting weighted candidates compete. PickSympathies
 * collects the candidates, with random weights first and the axis groups last, and hands them to
 * ChooseFrom, which adjusts the weights and stores the two winners in the members that Sympathises
 * reads. The order of the list matters, both for ties and for which adjusters are applied.
 */
#include "SIM_SympathyBase.h"

#include "GDebugEngine.h"
#include "GRandom.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

bool SIM_SympathyBase::Sympathises(const SIM_VoterType* group) const
{
    return group == PSympathyGroup1 || group == PSympathyGroup2;
}

void SIM_SympathyBase::PickSympathies()
{
    std::vector<SIM_Sympathy> candidates;
    for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
    {
        if (!group->BComputedMembership)
            candidates.push_back({group, GRandom::RandUnitFloat()});
    }
    // Drawn into named values because C++ leaves the order of evaluation of function arguments
    // open; drawn inside the call, the same seed could give a, b and c in another order.
    const float a = GRandom::RandUnitFloat();
    const float b = GRandom::RandUnitFloat();
    const float c = GRandom::RandUnitFloat();
    for (const SIM_Sympathy& axis : AxisCandidates(a, b, c))
        candidates.push_back(axis);
    ChooseFrom(std::move(candidates));
}

std::vector<SIM_SympathyBase::SIM_Sympathy> SIM_SympathyBase::AxisCandidates(float a, float b, float c)
{
    SIM_VoterManager& voters = SIM_GetVoterManager();
    std::vector<SIM_Sympathy> candidates;
    auto add = [&](const char* name, float weight)
    {
        if (SIM_VoterType* group = voters.GetVoterTypeByName(name))
            candidates.push_back({group, weight});
    };
    if (a > 0.5f)
        add("Socialist", a);
    else
        add("Capitalist", 1 - a);
    if (b > 0.5f)
        add("Liberal", b);
    else
        add("Conservatives", 1 - b);
    // Above 0.33 the weight restarts at about 0.5 in each band: c = 0.9 gives Wealthy 0.24 / 1.5 +
    // 0.5 = 0.66. Poor instead runs from 0 up to 0.99 at c = 0.33.
    if (c > 0.66f)
        add("Wealthy", (c - 0.66f) / 1.5f + 0.5f);
    else if (c > 0.33f)
        add("MiddleIncome", (c - 0.33f) / 1.5f + 0.5f);
    else
        add("Poor", c * 3);
    return candidates;
}

void SIM_SympathyBase::ChooseFrom(std::vector<SIM_Sympathy> candidates)
{
    // Strong candidates pull in the groups that go with theirs. Index loop: weights change
    // while walking, and an entry raised by an earlier one applies its own adjusters too.
    for (size_t i = 0; i < candidates.size(); ++i)
    {
        // A weight of exactly 0.5 applies nothing. Entries already passed are not visited again,
        // even if a later one raises them above 0.5.
        if (!candidates[i].PVoterType || !(candidates[i].Weight > 0.5f))
            continue;
        for (const SIM_VoterType::VoteGroupMod& adjuster : candidates[i].PVoterType->Adjusters)
        {
            for (SIM_Sympathy& candidate : candidates)
            {
                if (candidate.PVoterType && candidate.PVoterType->Name == adjuster.Name)
                    candidate.Weight += adjuster.Amount;
            }
        }
    }

    PSympathyGroup1 = Heaviest(candidates, nullptr);
    GAssert(PSympathyGroup1 != nullptr, __FILE__, __LINE__, "%s", "PSympathyGroup1");
    PSympathyGroup2 = Heaviest(candidates, PSympathyGroup1);
    GAssert(PSympathyGroup2 != nullptr, __FILE__, __LINE__, "%s", "PSympathyGroup2");
}

SIM_VoterType* SIM_SympathyBase::Heaviest(const std::vector<SIM_Sympathy>& candidates,
                                          const SIM_VoterType* excluded)
{
    SIM_VoterType* best = nullptr;
    float bestWeight = 0;
    for (const SIM_Sympathy& candidate : candidates)
    {
        // Compares groups, not entries, so a second candidate of the excluded group is passed over
        // too.
        if (!candidate.PVoterType || (excluded && candidate.PVoterType == excluded))
            continue;
        if (candidate.Weight > bestWeight)
        {
            best = candidate.PVoterType;
            bestWeight = candidate.Weight;
        }
    }
    return best;
}
