#pragma once
// The pressure groups, read from "data/simulation/pressuregroups.csv" (the game's own data
// only) in the order of its rows, and the attacks of the extremist groups among them.

#include <string>
#include <vector>

class SIM_PressureGroupBase;

class SIM_PressureGroupManager
{
  public:
    static constexpr const char* FileName = "data/simulation/pressuregroups.csv";

    virtual ~SIM_PressureGroupManager();

    // Reads the groups afresh, then the attacks. A row of an unknown type creates no group,
    // and an extremist group whose parent is no protest group is reported; each once.
    void Open();
    // The groups' turns, then, when "OPTIONS_ASSASSINATIONS" is on, the attacks'.
    void NextTurn();
    // Deletes every group and the attacks.
    void Close();
    // The first group of that internal name; null when none.
    SIM_PressureGroupBase* GetGroup(const std::string& name) const;

    std::vector<SIM_PressureGroupBase*> Groups; // owned, in the order of the file's rows
};

SIM_PressureGroupManager& SIM_GetPressureGroups();
