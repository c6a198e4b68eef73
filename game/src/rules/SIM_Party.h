#pragma once
// One of the two parties: a named list of the voters who are its members. Each turn it counts
// its members and its activists (members keen enough to campaign) and keeps ten turns of
// history of both. The voters decide membership themselves; the party only keeps the list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SIM_Neuron;
class SIM_Voter;

class SIM_Party
{
  public:
    static constexpr int HISTORY_SIZE = 10;

    enum TREND : int32_t
    {
        TREND_ROSE = 0,
        TREND_FELL = 1,
        TREND_UNCHANGED = 2,
    };

    SIM_Party();
    // Deletes the membership neuron and the list, not the voters.
    virtual ~SIM_Party();
    SIM_Party(const SIM_Party&) = delete;
    SIM_Party& operator=(const SIM_Party&) = delete;

    // No test for duplicates.
    void AddVoter(SIM_Voter* voter);
    // Removes every occurrence.
    void RemoveVoter(SIM_Voter* voter);
    // Recounts the activists and the activist strength.
    void CalculateActivists();
    // The count and the strength that follows from it.
    void SetActivists(int32_t count);
    // The party's turn: share of the electorate, trend, activists, history.
    void NextTurn();
    // Fills the histories at the start of a game around today's counts.
    void BackprojectHistory();

    std::string Name;
    std::vector<SIM_Voter*> Members; // not owned, in order of joining
    // Unnamed; its base is the party's share of the electorate.
    std::unique_ptr<SIM_Neuron> MembershipNeuron;
    int32_t Trend = TREND_UNCHANGED;
    uint32_t MembersLastTurn = 0;
    float ActivistStrength = 0; // 0..1
    int32_t Opposition = 1;     // 1 the opposition, 0 the player's party
    int32_t Activists = 0;
    int32_t MemberHistory[HISTORY_SIZE] = {};   // newest first
    int32_t ActivistHistory[HISTORY_SIZE] = {}; // newest first
};
