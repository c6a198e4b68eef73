/*
 * Loads one spin action from its text file and carries it out at most once until its used flag is
 * cleared. Loading fills the fields and refuses an action whose target is unknown. Triggering
 * checks the flag, the capital and the perception before it spends anything, then draws against
 * the current chance and turns the outcome into a signed grudge on the perception. That perception
 * is recalculated before the result is shown, so the dialog can set the old value against the new
 * one.
 */
#include "SIM_SpinEvent.h"

#include "GDebugEngine.h"
#include "GRandom.h"
#include "IniLoader.h"
#include "SIM_ElectionManager.h"
#include "SIM_Format.h"
#include "SIM_GrudgeManager.h"
#include "SIM_NoticeHooks.h"
#include "SIM_Perception.h"
#include "SIM_PlainFileName.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"
#include "SIM_SoundHooks.h"

#include <algorithm>

namespace
{
// Within this many turns of an election the chance depends on the polls.
constexpr int32_t CLOSE_TO_ELECTION = 5;

// A file name from the pack, kept only when it is plain.
std::string PlainName(const std::string& name, const char* key, const std::string& path)
{
    if (SIM_IsPlainFileName(name))
        return name;
    GetDebug().Error("%s",
                     SIM_Format("%s [%s] of the spin action %s is not a plain file name; it is not used", key,
                                name.c_str(), path.c_str())
                         .c_str());
    // An empty name stands for none, so a bad sprite or sound loses only itself and the action
    // still loads.
    return std::string();
}
} // namespace

bool SIM_SpinEvent::Initialise(const std::string& path)
{
    IniLoader file;
    file.LoadSection("config", path);
    Name = file.GetValue("Name");
    GUIName = file.GetValue("GUIName");
    Description = file.GetValue("Description");
    Sprite = PlainName(file.GetValue("Sprite"), "Sprite", path);
    Sound = PlainName(file.GetValue("Sound"), "Sound", path);
    SuccessChance = file.GetValueF("SuccessChance", 0);
    Impact = file.GetValueF("Impact", 0);
    CapitalCost = file.GetValueI("PoliticalCapitalCost");
    const std::string target = file.GetValue("Target");
    for (int i = 0; i < SIM_Perceptions::NUM_PERCEPTIONS; ++i)
    {
        // The match is exact, so "strong" finds nothing. The index becomes the enum value, so
        // TARGET_NAMES must keep the order of the perceptions.
        if (target == TARGET_NAMES[i])
        {
            Target = static_cast<SIM_Perceptions::PERCEPTIONS>(i);
            return true;
        }
    }
    GetDebug().Error("%s", SIM_Format("Unknown spin event target [%s] in %s; the action is dropped",
                                      target.c_str(), path.c_str())
                               .c_str());
    return false;
}

float SIM_SpinEvent::GetChance() const
{
    float chance = SuccessChance;
    if (SIM_GetElections().TurnsUntilElection <= CLOSE_TO_ELECTION)
    {
        const SIM_Neuron* winning = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_WINNING];
        // Without the neuron 0.5 is taken, which lies between both bounds and leaves the chance
        // alone. The bounds are strict: exactly 0.2 or 0.8 changes nothing.
        const float w = winning ? winning->Value : 0.5f;
        if (w < 0.2f)
            chance *= 1.25f;
        else if (w > 0.8f)
            chance *= 0.75f;
    }
    // The bonus can pass 1: 0.9 * 1.25 = 1.125 becomes 1.
    return std::clamp(chance, 0.0f, 1.0f);
}

bool SIM_SpinEvent::Trigger()
{
    if (BUsed)
    {
        GetDebug().Debug("Spin action %s was used already in this game", Name.c_str());
        return false;
    }
    if (!SIM_GetPoliticalCapital().CanAfford(CapitalCost))
    {
        GetDebug().Debug("Spin action %s refused: too little capital", Name.c_str());
        return false;
    }
    SIM_Perception* perception = SIM_GetPerceptions().GetPerception(Target);
    GAssert(perception != nullptr, __FILE__, __LINE__, "%s", "pperc");
    if (!perception)
        return false;
    SIM_GetPoliticalCapital().SpendPoints(CapitalCost);
    const bool worked = GRandom::IsChance(GetChance());
    SIM_SimulationConfig& config = SIM_GetSimConfig();
    // A failure hits as hard as a success helps: an Impact of 0.15 gives -0.15.
    const float value = worked ? Impact : -Impact;
    const float decay = config.Get(worked ? "SPIN_GRUDGE_WORKED_DECAY" : "SPIN_GRUDGE_FAILED_DECAY");
    // Taken before the grudge exists, because the recalculation below overwrites it.
    const float before = perception->Value;
    SIM_GetGrudgeManager().SCR_CreateGrudge(GUIName, Name, perception->Name, value, decay);
    perception->CalculateValue();
    SIM_GetNoticeHooks().ShowSpinResults(this, worked, before);
    BUsed = true;
    if (!Sound.empty())
        SIM_GetSoundHooks().Play2DSound(Sound, 1.0f);
    return true;
}
