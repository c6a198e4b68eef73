#pragma once
// One of the two parties: a named list of the voters who are its members. Only membership and
// the figures the voters read are here so far.

#include <cstdint>
#include <string>
#include <vector>

class SIM_Voter;

class SIM_Party
{
  public:
    virtual ~SIM_Party() = default;

    // No test for duplicates.
    void AddVoter(SIM_Voter* voter);
    // Removes every occurrence.
    void RemoveVoter(SIM_Voter* voter);

    std::string Name;
    std::vector<SIM_Voter*> Members; // not owned, in order of joining
    int32_t Trend = 2;               // 0 rose, 1 fell, 2 unchanged
    uint32_t MembersLastTurn = 0;
    float ActivistStrength = 0; // 0..1
    int32_t Opposition = 1;     // 1 the opposition, 0 the player's party
    int32_t Activists = 0;
};
