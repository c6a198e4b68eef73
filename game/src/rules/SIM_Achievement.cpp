#include "SIM_Achievement.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "SIM_Achievements.h"
#include "SIM_Format.h"
#include "SIM_Neuron.h"
#include "SIM_NoticeHooks.h"
#include "SIM_Policy.h"
#include "SIM_RenderHooks.h"
#include "SIM_Simulation.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <algorithm>

namespace
{
const std::string PERCENTAGE_SUFFIX = "_perc";

// History entry i for the test: an entry in which a situation or policy was not in force
// counts as 0.
float HistoryValue(const SIM_Neuron* neuron, int i)
{
    if ((neuron->Type == NEURON_SITUATION || neuron->Type == NEURON_POLICY) && !neuron->ActiveHistory[i])
        return 0;
    return neuron->History[i];
}
} // namespace

SIM_Achievement::SIM_Achievement(const std::string& row)
{
    CSV csv;
    csv.Initialise(row, ',');
    csv.SkipNextToken(); // the row marker
    Name = csv.GetNextString();
    Title = csv.GetNextString();
    Icon = csv.GetNextString();
    Description = csv.GetNextString();
    while (!csv.Finished())
    {
        const std::string cell = csv.GetNextString();
        if (cell.empty())
            continue;
        CSV parts;
        parts.Initialise(cell, ',');
        SIM_ACHCondition condition;
        condition.Name = parts.GetNextString();
        const std::string op = parts.GetNextString();
        condition.Threshold = parts.GetNextFloat();
        condition.Turns = parts.GetNextInt();
        if (op == ">")
            condition.Operator = SIM_ACHCondition::OPERATOR_ABOVE;
        else if (op == "<")
            condition.Operator = SIM_ACHCondition::OPERATOR_BELOW;
        else if (op == "!")
            condition.Operator = SIM_ACHCondition::OPERATOR_OUT;
        else if (condition.Name.find('*') == std::string::npos)
            GError(SIM_Format("Wrong condition [%s] of achievement [%s]", cell.c_str(), Name.c_str()).c_str(),
                   __FILE__, __LINE__);
        Conditions.push_back(condition);
    }
}

void SIM_Achievement::Check()
{
    if (Unlocked)
        return;
    for (const SIM_ACHCondition& condition : Conditions)
    {
        // A built-in test decides alone; the conditions after it are never looked at.
        if (!condition.Name.empty() && condition.Name[0] == '*')
        {
            if (SIM_GetAchievements().CheckMet(condition.Name))
                Trigger();
            return;
        }
        if (!ConditionMet(condition))
            return;
    }
    Trigger();
}

bool SIM_Achievement::ConditionMet(const SIM_ACHCondition& condition) const
{
    const SIM_Neuron* neuron = nullptr;
    const size_t suffix = condition.Name.find(PERCENTAGE_SUFFIX);
    if (suffix != std::string::npos)
    {
        const std::string groupName = condition.Name.substr(
            0, condition.Name.size() - std::min(condition.Name.size(), PERCENTAGE_SUFFIX.size()));
        SIM_VoterType* group = SIM_GetVoterManager().GetVoterTypeByName(groupName);
        GAssert(group != nullptr, __FILE__, __LINE__, "ptype (%s)", condition.Name.c_str());
        if (!group)
            return false;
        neuron = &group->Percentage;
    }
    else
        neuron = SIM_GetSimulation().GetNeuronByName(condition.Name);
    if (!neuron)
        return false;

    // Only the history there is can be consulted.
    const int turns = std::clamp(condition.Turns, 0, SIM_Neuron::HISTORY_SIZE);
    const bool isPolicy = neuron->Type == NEURON_POLICY;
    float v = neuron->Value;
    switch (condition.Operator)
    {
    case SIM_ACHCondition::OPERATOR_ABOVE:
    case SIM_ACHCondition::OPERATOR_BELOW:
    {
        if (isPolicy)
        {
            // A policy counts only once it is fully in force, and only while it is active.
            if (static_cast<const SIM_Policy*>(neuron)->Implementation < 1)
                return false;
            if (!neuron->BActive)
                v = 0;
        }
        const bool above = condition.Operator == SIM_ACHCondition::OPERATOR_ABOVE;
        auto passes = [&](float x) { return above ? x >= condition.Threshold : x <= condition.Threshold; };
        if (!passes(v))
            return false;
        for (int i = 0; i < turns; ++i)
        {
            if (!passes(HistoryValue(neuron, i)))
                return false;
        }
        return true;
    }
    case SIM_ACHCondition::OPERATOR_OUT:
        if (!isPolicy || neuron->BActive)
            return false;
        for (int i = 0; i < turns; ++i)
        {
            if (neuron->ActiveHistory[i])
                return false;
        }
        return true;
    default:
        return false;
    }
}

void SIM_Achievement::Trigger()
{
    // Unlocked once and for all: a direct unlock of an unlocked achievement (every election
    // won) announces nothing again.
    if (Unlocked)
        return;
    // May run on the worker thread while the main thread draws, where an open pop-up counts the
    // unlocked ones: the flag changes under the render lock too.
    SIM_GetRenderHooks().LockRenderer(__FILE__, __LINE__);
    Unlocked = true;
    SIM_GetNoticeHooks().ShowAchievementUnlocked(this);
    SIM_GetRenderHooks().UnlockRenderer();
    SIM_GetAchievements().Save();
}
