#pragma once
// What protest groups and extremist groups share: a named list of member voters, the voter
// group they draw on, the militancy a voter needs to join, and the strength they build up
// from their members and the threat that follows it.

#include <cstdint>
#include <string>
#include <vector>

class CSV;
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

    enum TREND : int32_t
    {
        TREND_ROSE = 0,
        TREND_FELL = 1,
        TREND_UNCHANGED = 2,
    };

    virtual ~SIM_PressureGroupBase() = default;
    // Reads the group's row of "data/simulation/pressuregroups.csv"; nothing in the base.
    virtual void Initialise(const std::string& row);
    // Strength, threat and trend.
    virtual void NextTurn();
    virtual float GetBaseThreatLevel() const { return BaseThreatLevel; }
    // Threat from the strength's share of the maximum strength.
    virtual void RecalculateThreat();

    void Join(SIM_Voter* voter);
    // Removes every occurrence.
    void Leave(SIM_Voter* voter);
    int GetMembership() const { return static_cast<int>(Members.size()); }
    // Spent by an attack; never below 0.
    void SpendStrength(float amount);

    SIM_VoterType* BaseGroup = nullptr; // not owned
    int32_t Trend = TREND_UNCHANGED;
    std::string Name;
    std::string GUIName;
    std::vector<SIM_Voter*> Members; // not owned, in order of joining
    uint32_t MembersLastTurn = 0;
    float BaseThreatLevel = 0;
    float Threat = 0;
    std::string ThreatTexts[3]; // low, medium, high
    float MilitancyThreshold = 0;
    int32_t OrganisationType = ORGANISATION_PROTEST;
    float MaximumStrength = 0;
    float Strength = 0;

  protected:
    // Cells 1 to 11 of a row, which both kinds share except for cells 4 and 5; the reader is
    // left at cell 12. Returns the value of cell 5.
    float ReadCommonCells(CSV& csv);
    // The voter manager's voter count x (1 - militancy threshold).
    void SetMaximumStrength();
};
