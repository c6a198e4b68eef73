#include "SIM_Event.h"

#include "GDebugEngine.h"
#include "IniLoader.h"
#include "SIM_DataScripts.h"
#include "SIM_Format.h"
#include "SIM_IssueManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_PlainFileName.h"
#include "SIM_Script.h"
#include "SIM_Simulation.h"

SIM_Event::SIM_Event()
{
    Type = NEURON_EVENT;
    Min = 0;
    BActive = false;
    BHidden = true;
}

void SIM_Event::Initialise(const std::string& path, const std::string& folder)
{
    Folder = folder;
    SIM_GetSimulation().AddNeuron(this);
    IniLoader config;
    config.LoadSection("config", path);
    Name = config.GetValue("Name");
    GUIName = config.GetValue("GUIName");
    BDynamic = GUIName == "<dynamic>";
    Description = config.GetValue("Description");
    const std::string owner = SIM_Format("Event [%s] (%s)", Name.c_str(), path.c_str());
    Texture = SIM_PlainFileNameOrNone(config.GetValue("Texture"), Name);
    GUISound = SIM_PlainSoundOrNone(config.GetValue("GUISound"), owner);
    OnImplement = SIM_CheckedDataScript(config.GetValue("OnImplement"), owner, Folder);
    MinimumTurn = config.GetValueI("MinimumTurn");
    Special = config.GetValue("Type") == "SPECIAL" ? 1 : 0;

    const std::vector<std::string> influences = SIM_ReadSectionValues(path, "influences");
    Influences.insert(Influences.end(), influences.begin(), influences.end());
    const std::vector<std::string> prereqs = SIM_ReadSectionKeys(path, "prereqs");
    PreReqs.insert(PreReqs.end(), prereqs.begin(), prereqs.end());
}

void SIM_Event::ResolveConnections()
{
    for (const std::string& influence : Influences)
        AddInputFromString(influence);
    if (SIM_ScriptMayCreateGrudge(OnImplement))
        SIM_ReportMissingGrudgeTargets(OnImplement, SIM_Format("Event [%s]", Name.c_str()), Folder);
}

bool SIM_Event::EventPreReqsMet() const
{
    return SIM_GetMissionOptions().AreAllActive(PreReqs);
}

SIM_Issue* SIM_Event::Trigger()
{
    SIM_GetScript().RunScript(OnImplement, Folder);
    SIM_Issue* issue = SIM_GetIssueManager().AddIssue(this, ISSUE_EVENT);
    Triggered = 1;
    return issue;
}
