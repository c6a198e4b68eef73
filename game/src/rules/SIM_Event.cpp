/*
 * Loads an event from its file, links it to the simulation and fires it. Initialise copies the
 * file's text into the event, checking file names and the script on the way, and stores influences
 * as plain strings. ResolveConnections later turns those strings into inputs, so it must run after
 * Initialise. Trigger runs the stored script and raises an issue.
 */
#include "SIM_Event.h"

#include "GDebugEngine.h"
#include "IniLoader.h"
#include "SIM_DataScripts.h"
#include "SIM_Format.h"
#include "SIM_IssueManager.h"
#include "SIM_KeptFileText.h"
#include "SIM_MissionOptions.h"
#include "SIM_PlainFileName.h"
#include "SIM_Script.h"
#include "SIM_Simulation.h"
#include "TextHelpers.h"

#include <memory>

namespace
{
// What an event's file says, before it is checked against the game.
struct EventText
{
    // The reader in ReadEvent fills the other members and leaves this one alone.
    uint64_t Version = 0; // of the file's kept text it was read from; 0 when not kept
    std::string Name;
    std::string GUIName;
    std::string Description;
    std::string Texture;
    std::string GUISound;
    std::string OnImplement;
    // Still text here; Initialise turns it into a number.
    std::string MinimumTurn;
    std::string Type;
    std::vector<std::string> Influences;
    std::vector<std::string> PreReqs;
};

// What the file says, kept while its text is the same (see SIM_ReadKeptFileText); the checks
// and their reports still come at every reading.
std::shared_ptr<const EventText> ReadEvent(const std::string& path)
{
    return SIM_ReadKeptFileText<EventText>(path,
                                           [&](EventText& text)
                                           {
                                               IniLoader config;
                                               // This loads the config section alone; influences
                                               // and prereqs are read from the same path by
                                               // separate calls.
                                               config.LoadSection("config", path);
                                               text.Name = config.GetValue("Name");
                                               text.GUIName = config.GetValue("GUIName");
                                               text.Description = config.GetValue("Description");
                                               text.Texture = config.GetValue("Texture");
                                               text.GUISound = config.GetValue("GUISound");
                                               text.OnImplement = config.GetValue("OnImplement");
                                               text.MinimumTurn = config.GetValue("MinimumTurn");
                                               text.Type = config.GetValue("Type");
                                               text.Influences = SIM_ReadSectionValues(path, "influences");
                                               // Prerequisites are the keys of their section,
                                               // whereas influences are the values of theirs.
                                               text.PreReqs = SIM_ReadSectionKeys(path, "prereqs");
                                           });
}
} // namespace

SIM_Event::SIM_Event()
{
    Type = NEURON_EVENT;
    Min = 0;
    BActive = false;
    BHidden = true;
}

void SIM_Event::Initialise(const std::string& path, const std::string& folder)
{
    // Set first because the script checks here and in ResolveConnections, and the script run in
    // Trigger, are given this folder.
    Folder = folder;
    SIM_GetSimulation().AddNeuron(this);
    // The text is shared and const, so the event copies what it needs from it.
    const std::shared_ptr<const EventText> text = ReadEvent(path);
    Name = text->Name;
    GUIName = text->GUIName;
    BDynamic = GUIName == "<dynamic>";
    Description = text->Description;
    // Builds the label for reports when called, so Name must be set by then.
    const auto owner = [this, &path] { return SIM_Format("Event [%s] (%s)", Name.c_str(), path.c_str()); };
    Texture = SIM_PlainFileNameOrNone(text->Texture, Name);
    // A plain file name is taken as it is, which saves building the label.
    GUISound = SIM_IsPlainFileName(text->GUISound) ? text->GUISound : SIM_PlainSoundOrNone(text->GUISound, owner());
    OnImplement = SIM_CheckedDataScript(text->OnImplement, owner, Folder);
    MinimumTurn = TextToInt(text->MinimumTurn);
    Special = text->Type == "SPECIAL" ? 1 : 0;

    // Both lists are appended to, so entries already there are kept.
    Influences.insert(Influences.end(), text->Influences.begin(), text->Influences.end());
    PreReqs.insert(PreReqs.end(), text->PreReqs.begin(), text->PreReqs.end());
}

void SIM_Event::ResolveConnections()
{
    for (const std::string& influence : Influences)
        AddInputFromString(influence);
    // Grudge targets are looked up just for scripts that may create a grudge.
    if (SIM_ScriptMayCreateGrudge(OnImplement))
        SIM_ReportMissingGrudgeTargets(OnImplement, [this] { return SIM_Format("Event [%s]", Name.c_str()); },
                                       Folder);
}

bool SIM_Event::EventPreReqsMet() const
{
    return SIM_GetMissionOptions().AreAllActive(PreReqs);
}

SIM_Issue* SIM_Event::Trigger()
{
    // The script runs before the issue is added and before Triggered becomes 1, so it works with
    // the state from before this event.
    SIM_GetScript().RunScript(OnImplement, Folder);
    SIM_Issue* issue = SIM_GetIssueManager().AddIssue(this, ISSUE_EVENT);
    Triggered = 1;
    return issue;
}
