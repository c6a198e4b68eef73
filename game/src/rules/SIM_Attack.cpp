/*
 * Fills an attack from its file, judges whether its group may commit it now, and carries it out.
 * Load resolves the group and checks scripts and file names up front, so the later steps use the
 * stored values as they are. IsViable is a pure query; Trigger does not repeat it, so the caller
 * asks first. Trigger charges the group, then leads to Success or Failure, which run the stored
 * scripts. Plots feed the change log that PreReqsMet reads back.
 */
#include "SIM_Attack.h"

#include "GDebugEngine.h"
#include "GRandom.h"
#include "IniLoader.h"
#include "SIM_AttackManager.h"
#include "SIM_CampaignContent.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_DataScripts.h"
#include "SIM_Gameplay.h"
#include "SIM_Neuron.h"
#include "SIM_NoticeHooks.h"
#include "SIM_Perceptions.h"
#include "SIM_PlainFileName.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_RenderHooks.h"
#include "SIM_Script.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Statistics.h"
#include "SIM_VoterType.h"

#include <algorithm>

void SIM_Attack::Load(const std::string& path)
{
    IniLoader config;
    config.LoadSection("config", path);
    Name = config.GetValue("Name");
    const std::string owner = SIM_Format("Attack [%s] (%s)", Name.c_str(), path.c_str());
    // The picture and the sound reach the game-over window as file names: plain ones only.
    ProtagonistTexture = SIM_PlainFileNameOrNone(config.GetValue("protaginist_texture"), Name);
    GUIName = config.GetValue("GUIName");
    GUISound = SIM_PlainSoundOrNone(config.GetValue("GUISound"), owner);
    SuccessText = config.GetValue("SuccessText");
    FailureText = config.GetValue("FailureText");
    // Checked once here, as those of events and dilemmas are, not each time they would run.
    OnSuccess = SIM_CheckedDataScript(config.GetValue("OnSuccess"), owner + " on success");
    OnFailure = SIM_CheckedDataScript(config.GetValue("OnFailure"), owner + " on failure");
    SuccessChance = config.GetValueF("SuccessChance", 0);
    Cost = config.GetValueF("Cost", 0);
    MinStrength = config.GetValueF("MinStrength", 0);
    MinSize = config.GetValueI("MinSize");
    const std::string group = config.GetValue("UsedBy");
    PGroup = SIM_GetPressureGroups().GetGroup(group);
    // The load goes on after this report with PGroup null, which IsViable and Trigger both test
    // for.
    GAssert(PGroup != nullptr, __FILE__, __LINE__, "Could not find Pressure Group: %s", group.c_str());
    const std::string type = config.GetValue("Type");
    if (type == "ASSASSINATION")
        AttackType = ATTACK_ASSASSINATION;
    else if (type == "ACTION")
        AttackType = ATTACK_ACTION;
    else
        AttackType = ATTACK_PLOT;

    // Only the keys count: a line "rally = ignored" yields the prerequisite "rally".
    Prerequisites = SIM_ReadSectionKeys(path, "prereqs");
}

bool SIM_Attack::PreReqsMet() const
{
    for (const std::string& name : Prerequisites)
    {
        // An empty list passes, since no name is left to fail.
        if (!SIM_GetChangelog().HasEvent(SIM_ChangeEvent::CHANGE_ATTACK, name, PREREQUISITE_TURNS))
            return false;
    }
    return true;
}

bool SIM_Attack::IsViable() const
{
    if (!PGroup)
        return false;
    // With the last attempt on turn 10, turn 13 gives 3 < 4 and is blocked; turn 14 gives 4 and
    // passes.
    if (AttackType == ATTACK_ASSASSINATION &&
        SIM_GetGameplay().CurrentTurn - SIM_GetAttackManager().LastAttackTurn < ASSASSINATION_INTERVAL)
        return false;
    if (PGroup->GetMembership() < MinSize)
        return false;
    if (PGroup->Strength < MinStrength)
        return false;
    // The voter group the attack would answer for; without one there is nothing to consult.
    if (!PGroup->BaseGroup || !(PGroup->BaseGroup->Value < SIM_GetSimConfig().Get("ATTACK_BLOCKED_ABOVE")))
        return false;
    return PreReqsMet();
}

void SIM_Attack::Trigger()
{
    if (PGroup)
        PGroup->SpendStrength(Cost);
    if (AttackType == ATTACK_PLOT)
    {
        // The script runs before the log entry is added, so it does not yet find this attack
        // there.
        Success();
        SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_ATTACK, Name, this);
    }
    else if (AttackType == ATTACK_ASSASSINATION)
    {
        // Noted before the rolls, so a foiled attempt restarts the interval just as a successful
        // one does.
        SIM_GetAttackManager().LastAttackTurn = SIM_GetGameplay().CurrentTurn;
        float security = 0;
        if (SIM_Neuron* neuron = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_SECURITY])
            security = neuron->Value;
        // The security roll is drawn only for an attempt that would succeed.
        if (GRandom::IsChance(SuccessChance) && !GRandom::IsChance(std::min(MAXIMUM_SECURITY, security)))
            Success();
        else
            Failure();
    }
}

void SIM_Attack::Success()
{
    SIM_GetScript().RunScript(OnSuccess);
    if (AttackType == ATTACK_PLOT)
    {
        // May run on the worker thread while the main thread draws.
        SIM_GetRenderHooks().LockRenderer(__FILE__, __LINE__);
        // Shown between lock and unlock, after the script has run outside the lock.
        SIM_GetNoticeHooks().ShowAttack(this);
        SIM_GetRenderHooks().UnlockRenderer();
    }
}

void SIM_Attack::Failure()
{
    SIM_GetScript().RunScript(OnFailure);
    if (AttackType != ATTACK_ASSASSINATION)
        return;
    SIM_GetStatistics().ChangeStatistic("ASSASSINATIONS_SURVIVED", 1);
    if (SIM_IsCampaignEnabled())
        SIM_RunCampaignScript("data/simulation/scripts/survived_attack.txt", SIM_Perceptions::PERCEPTION_STRONG);
}
