/*
 * Reads a protest group's row, moves its members' radicalisation each turn and scores voters who
 * might join. Initialise fills the weights that IsSuitableForJoining sums and the two rates that
 * NextTurn applies. The mood of BaseGroup decides which rate is used, if any.
 */
#include "SIM_PressureGroup.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "SIM_MissionOptions.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

void SIM_PressureGroup::Initialise(const std::string& row)
{
    CSV csv;
    csv.Initialise(row, ',');
    // Must come first: it leaves the reader at cell 12, where the two rates start, and sets the
    // Name used in the report below.
    ApprovalThreshold = ReadCommonCells(csv);
    RadicalisationRise = csv.GetNextFloat();
    RadicalisationDecline = csv.GetNextFloat();
    Influences.clear();
    while (!csv.Finished())
    {
        // A quoted cell such as "Poor,0.5" arrives whole and is split by a second reader into
        // group and weight. A trailing comma leaves an empty cell, which is skipped.
        const std::string cell = csv.GetNextString();
        if (cell.empty())
            continue;
        CSV pair;
        pair.Initialise(cell, ',');
        const std::string group = pair.GetNextString();
        Influence influence;
        influence.PType = SIM_GetVoterManager().GetVoterTypeByName(group);
        influence.Weight = pair.GetNextFloat();
        GAssert(influence.PType != nullptr, __FILE__, __LINE__,
                "influence.PType (pressure group %s, voter group %s)", Name.c_str(), group.c_str());
        // A missing group can never count towards the score.
        if (influence.PType)
            Influences.push_back(influence);
    }
    // Needs the militancy threshold that ReadCommonCells has read.
    SetMaximumStrength();
}

void SIM_PressureGroup::NextTurn()
{
    SIM_PressureGroupBase::NextTurn();
    // Without a base group, strength and threat still move, but there is no mood to radicalise by.
    if (!BaseGroup)
        return;
    SIM_SimulationConfig& config = SIM_GetSimConfig();
    const float v = BaseGroup->Value;
    float change = 0;
    // Both limits must be passed for a rise. With limits of -0.2 and -0.3, a value of -0.25
    // changes nothing, while -0.5 at difficulty 1 gives the rise times 1.25.
    if (v < config.Get("PROTEST_RADICAL_RISES"))
    {
        if (v < config.Get("PROTEST_RADICAL_BELOW_BASEGROUP"))
            change = RadicalisationRise * (SIM_GetMissionOptions().Difficulty * 0.5f + 0.75f);
    }
    else if (v > config.Get("PROTEST_RADICAL_DECLINES"))
        change = -RadicalisationDecline;
    if (change == 0)
        return;
    for (SIM_Voter* voter : Members)
        voter->ChangeRadicalisation(change);
}

bool SIM_PressureGroup::IsSuitableForJoining(SIM_Voter* voter) const
{
    if (!voter)
        return false;
    float score = 0;
    for (const Influence& influence : Influences)
    {
        if (influence.PType && voter->IsInGroup(influence.PType))
            score += voter->GetMembership(influence.PType) * influence.Weight;
    }
    return score > SIM_GetSimConfig().Get("PRESSUREGROUP_JOIN_THRESHHOLD");
}
