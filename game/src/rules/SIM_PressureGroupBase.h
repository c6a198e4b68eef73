#pragma once
// What protest groups and extremist groups share: a named list of member voters, the voter
// group they draw on, the militancy a voter needs to join, and their strength and threat.
// Only membership and the fields the voters read are here so far.

#include <cstdint>
#include <string>
#include <vector>

class SIM_Voter;
class SIM_VoterType;

class SIM_PressureGroupBase
{
  public:
    enum ORGANISATION_TYPE : int32_t
    {
        ORGANISATION_PROTEST = 0,
        ORGANISATION_EXTREMIST = 1,
    };

    virtual ~SIM_PressureGroupBase() = default;
    virtual void Initialise(const std::string& row);
    virtual void NextTurn();

    void Join(SIM_Voter* voter);
    // Removes every occurrence.
    void Leave(SIM_Voter* voter);
    int GetMembership() const { return static_cast<int>(Members.size()); }

    SIM_VoterType* BaseGroup = nullptr; // not owned
    int32_t Trend = 2;
    std::string Name;
    std::string GUIName;
    std::vector<SIM_Voter*> Members; // not owned, in order of joining
    uint32_t MembersLastTurn = 0;
    float BaseThreatLevel = 0;
    float Threat = 0;
    std::string ThreatTexts[3];
    float MilitancyThreshold = 0;
    int32_t OrganisationType = ORGANISATION_PROTEST;
    float MaximumStrength = 0;
    float Strength = 0;
};
