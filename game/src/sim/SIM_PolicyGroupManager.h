#pragma once
// The departments (policy groups) of "data/simulation/policygroups.csv" (the game's data
// only; mods do not supply it), in file order, and questions about the cabinet as a whole.

#include <string>
#include <vector>

class SIM_PolicyGroup;

class SIM_PolicyGroupManager
{
  public:
    SIM_PolicyGroupManager() = default;
    virtual ~SIM_PolicyGroupManager();
    SIM_PolicyGroupManager(const SIM_PolicyGroupManager&) = delete;
    SIM_PolicyGroupManager& operator=(const SIM_PolicyGroupManager&) = delete;

    // Deletes the departments, then reads the file. Before the policies, simulated values and
    // situations are read, since they look their departments up.
    void Initialise();
    void Release();

    // The first department of that name (exact, case-sensitive); null, with a debug-log line,
    // when there is none.
    SIM_PolicyGroup* GetGroupByName(const std::string& name) const;
    // The department a data row names, for a row of that kind ("policy", "simvalue",
    // "situation") and name; null, with an error report naming the row, when there is none.
    SIM_PolicyGroup* GetGroupOfRow(const std::string& department, const char* kind,
                                   const std::string& name) const;
    // Some minister's loyalty is at or below "MINISTER_RESIGN_THRESHHOLD".
    bool HasAngryMinisters() const;
    // Means over the departments that have a minister; 0 when none has.
    float GetCabinetEffectiveness() const;
    float GetCabinetLoyalty() const;
    // Some post is vacant.
    bool IsMinisterJobAvailable() const;

    std::vector<SIM_PolicyGroup*> Groups; // owned, in file order
};

SIM_PolicyGroupManager& SIM_GetPolicyGroupManager();
