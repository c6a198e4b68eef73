#pragma once
// Reading the files of events, dilemmas and attacks: their lists, and checks of the scripts
// they carry, made once when the data is read so that a broken reference is reported there,
// once, and not each time the script would run.

#include "GDebugEngine.h"
#include "GFile.h"
#include "IniLoader.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Format.h"
#include "SIM_Neuron.h"
#include "SIM_Script.h"
#include "SIM_Simulation.h"

#include <concepts>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// The keys of a section of the file, in file order ("prereqs" lists names as keys).
inline std::vector<std::string> SIM_ReadSectionKeys(const std::string& path, const std::string& section)
{
    IniLoader loader;
    loader.LoadSection(section, path);
    std::vector<std::string> keys;
    for (const IniLoader::KeyValue& entry : loader.GetEntries())
        keys.push_back(entry.Key);
    return keys;
}

// The values of a section of the file, in file order ("influences" lists link cells as values).
inline std::vector<std::string> SIM_ReadSectionValues(const std::string& path, const std::string& section)
{
    IniLoader loader;
    loader.LoadSection(section, path);
    std::vector<std::string> values;
    for (const IniLoader::KeyValue& entry : loader.GetEntries())
        values.push_back(entry.Value);
    return values;
}

// The script itself, or "" (reported) when it names a script file that is refused or missing.
// A file name resolves inside folder (the mod that supplied the script) or, without one, in
// the game's data folder.
// The owner's name may be given as a function that makes it: every load reads every event's and
// dilemma's script, and the name is needed only for a report.
template <std::invocable OWNER>
std::string SIM_CheckedDataScript(const std::string& script, const OWNER& owner, const std::string& folder = std::string())
{
    if (script.find(".txt") == std::string::npos)
        return script;
    const std::string path = SIM_Script::ResolveScriptFile(script, folder);
    if (!path.empty() && GFile::FileExists(path))
        return script;
    GetDebug().Error("%s", SIM_Format("%s names the script [%s], which %s; it runs no script",
                                      std::string(owner()).c_str(), script.c_str(),
                                      path.empty() ? "is refused" : "cannot be found")
                               .c_str());
    return std::string();
}

inline std::string SIM_CheckedDataScript(const std::string& script, const std::string& owner,
                                         const std::string& folder = std::string())
{
    return SIM_CheckedDataScript(script, [&owner] { return owner; }, folder);
}

// Reports every grudge the script would create on a neuron the model lacks. Runs nothing.
// False for a script written out in the data (not a file's name) that never names the grudge
// function: it makes no grudge, so there is nothing to look up and no owner's name to put
// together (every load goes over all the events' and dilemmas' scripts).
inline bool SIM_ScriptMayCreateGrudge(const std::string& script)
{
    return !script.empty() &&
           (script.find(".txt") != std::string::npos || script.find("CreateGrudge") != std::string::npos);
}

// The names of the neurons the script would create grudges on.
inline std::vector<std::string> SIM_GrudgeTargetsOf(const std::string& script, const std::string& folder)
{
    SIM_ChangeEvent targets;
    if (script.find(".txt") == std::string::npos)
    {
        // A script written out in the data names the same targets whenever it is read, and
        // every load reads them all again: they are kept by the script's text for the whole
        // program (each turn's job runs on a thread of its own). A script file is read afresh,
        // as it may change.
        static constexpr size_t KEPT_LIMIT = 4096;
        static std::mutex lock;
        static std::unordered_map<std::string, std::vector<std::string>> kept;
        const std::lock_guard<std::mutex> guard(lock);
        auto found = kept.find(script);
        if (found == kept.end())
        {
            if (kept.size() >= KEPT_LIMIT)
                kept.clear();
            SIM_GetScript().StoreTargets(script, &targets, folder);
            found = kept.emplace(script, targets.Targets).first;
        }
        return found->second;
    }
    SIM_GetScript().StoreTargets(script, &targets, folder);
    return targets.Targets;
}

// Reports each of those names that is no neuron of the model, with the owner's name.
template <std::invocable OWNER>
void SIM_ReportMissingGrudgeTargets(const std::string& script, const OWNER& owner, const std::string& folder = std::string())
{
    if (!SIM_ScriptMayCreateGrudge(script))
        return;
    const std::vector<std::string> targets = SIM_GrudgeTargetsOf(script, folder);
    for (const std::string& target : targets)
    {
        bool found = false;
        for (const SIM_Neuron* neuron : SIM_GetSimulation().AllNeurons)
        {
            if (neuron->Name == target)
            {
                found = true;
                break;
            }
        }
        if (!found)
            GetDebug().Error("%s", SIM_Format("%s creates a grudge on [%s], which does not exist",
                                              std::string(owner()).c_str(), target.c_str())
                                       .c_str());
    }
}

inline void SIM_ReportMissingGrudgeTargets(const std::string& script, const std::string& owner,
                                           const std::string& folder = std::string())
{
    SIM_ReportMissingGrudgeTargets(script, [&owner] { return owner; }, folder);
}
