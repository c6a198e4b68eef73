#pragma once
// Something that happens to the country and is announced in the next report: a neuron of kind
// NEURON_EVENT whose value, computed from the links of its data file, makes it likely to fire.
// Read from one "*.txt" file: section "[config]" with its texts and script, "[influences]" with
// its input links and "[prereqs]" with the mission options it needs to fire at random.

#include "SIM_Neuron.h"

#include <cstdint>
#include <string>
#include <vector>

class SIM_Issue;

class SIM_Event : public SIM_Neuron
{
  public:
    // Inactive and hidden, with its value in 0..1.
    SIM_Event();

    // Joins the simulation's neurons, then reads the file. A picture or sound that is not a
    // plain file name, and a script file that cannot be found, are reported here once and not
    // used.
    // folder: the mod that supplied the file, inside which its script file resolves; empty
    // for the game's own data.
    void Initialise(const std::string& path, const std::string& folder = std::string());
    // The influences become input links (a missing neuron is reported there). A grudge target
    // or event named by the script that does not exist is reported once here.
    void ResolveConnections();
    // Every prerequisite is an active mission option; true without any.
    bool EventPreReqsMet() const;
    // Fires the event: runs its script and raises its notice for the report, which it returns.
    SIM_Issue* Trigger();

    std::string GUISound; // played when the event window opens; empty for none
    std::vector<std::string> Influences;
    std::vector<std::string> PreReqs;
    std::string Description;
    std::string Texture;
    std::string OnImplement; // script run when the event fires
    std::string Folder;      // the supplying mod's folder; "" for the game's data
    int32_t Triggered = 0;   // 1 once fired
    int32_t MinimumTurn = 0; // fires at random only in later turns
    int32_t Special = 0;     // 1: never fired at random, only by name
    // Its display name in the data is "<dynamic>": the rules give it a name and a text when it
    // fires, which a saved game keeps.
    bool BDynamic = false;
};
