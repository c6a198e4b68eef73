/*
 * Chooses the largest unhappy voter groups, holds them in Favoured for one SensiblePlayer turn and
 * empties it afterwards. Weight reads Favoured, so the extra weight applies only while that turn
 * runs.
 */
#include "CarerPlayer.h"

#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <vector>

void CarerPlayer::PlayTurn(int turn)
{
    // The unhappy groups, largest first; the group of everyone is no group to favour.
    std::vector<const SIM_VoterType*> unhappy;
    for (const SIM_VoterType* group : SIM_GetVoterManager().Groups)
        if (group->Value < 0 && group->Name != "_All_")
            unhappy.push_back(group);
    std::stable_sort(unhappy.begin(), unhappy.end(), [](const SIM_VoterType* a, const SIM_VoterType* b)
                     { return a->GetPercentage() > b->GetPercentage(); });
    // With fewer unhappy groups than GROUPS, min keeps resize from padding the list with null
    // pointers.
    unhappy.resize(std::min<size_t>(unhappy.size(), GROUPS));
    Favoured = {unhappy.begin(), unhappy.end()};
    SensiblePlayer::PlayTurn(turn);
    Favoured.clear();
}

float CarerPlayer::Weight(const SIM_VoterType* group) const
{
    return SensiblePlayer::Weight(group) * (Favoured.count(group) ? FAVOUR : 1.0f);
}
