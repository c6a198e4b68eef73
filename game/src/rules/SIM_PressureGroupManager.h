#pragma once
// The pressure groups, their members, anger and radicalisation.
// Only the list of groups, the lookup by name and the steps the simulation passes call are
// here so far.

#include <string>
#include <vector>

class SIM_PressureGroupBase;

class SIM_PressureGroupManager
{
  public:
    virtual ~SIM_PressureGroupManager();

    void Open();
    void NextTurn();
    // Deletes every group.
    void Close();
    // The first group of that internal name; null when none.
    SIM_PressureGroupBase* GetGroup(const std::string& name) const;

    std::vector<SIM_PressureGroupBase*> Groups; // owned, in the order of the file's rows
};

SIM_PressureGroupManager& SIM_GetPressureGroups();
