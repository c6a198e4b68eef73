#pragma once
// The electorate: the voter groups read from "data/simulation/votertypes.csv" (owned), the
// voters of the current game (taken from the voter factory), the membership threshold and the
// voter count. Builds a new game's electorate, drives voters and groups through the passes,
// prepares and finishes loading, and answers the popularity questions of the policies.

#include <cstdint>
#include <string>
#include <vector>

class SIM_Neuron;
class SIM_Policy;
class SIM_Voter;
class SIM_VoterType;

class SIM_VoterManager
{
  public:
    static constexpr const char* FileName = "data/simulation/votertypes.csv";
    static constexpr int32_t DEFAULT_VOTER_COUNT = 2000;

    SIM_VoterManager() = default;
    // Frees the lists, not the groups (the model's release deletes them).
    virtual ~SIM_VoterManager() = default;
    SIM_VoterManager(const SIM_VoterManager&) = delete;
    SIM_VoterManager& operator=(const SIM_VoterManager&) = delete;

    // A new game's electorate. False, with one error naming every missing group, when the
    // data lacks a group the rules rely on: no voter is made then and no game may start.
    bool Initialise();
    void LoadTypes();
    // The groups the rules rely on that the data lacks, in the order of the rules' list.
    std::vector<std::string> GetMissingGroups() const;
    // Reports the missing groups in one error; true when none is missing.
    bool CheckRequiredGroups() const;
    void CreateVoters();
    void AddDummyConnections(SIM_Voter* voter);
    void AssignVotersToGroups();
    // The first group of that name; null when none.
    SIM_VoterType* GetVoterTypeByName(const std::string& name) const;

    void PreCalculateIncome();
    void PreJoinParties();
    void BackprojectHistory();
    void InitialisePercentages();
    void PreSimulatedNextTurn();
    void NextTurn();
    void CalculateElectionData();

    // Share of the voters a policy in force pleases, among those it affects; 0.5 when none.
    float GetPopularity(SIM_Neuron* neuron);
    // The same for a policy not in force, estimated at half its setting.
    float GetEstimatedPopularity(SIM_Policy* policy);

    void AddVoter(SIM_Voter* voter);
    void DeleteVoters();
    // Rebuilds the groups for the loader; false, as Initialise, when a required group is
    // missing.
    bool PreLoad();
    void PostLoad();
    void Release();

    std::vector<SIM_VoterType*> Groups; // owned, in file order
    std::vector<SIM_Voter*> Voters;     // not owned (the factory's)
    // "VOTER_GROUP_MEMBERSHIP_THRESHHOLD", read once, when the first electorate is built: the
    // manager itself is made by the model's first release, which may come before the data
    // folder is known.
    float MembershipThreshold = 0;
    SIM_VoterType* Wealthy = nullptr;
    SIM_VoterType* MiddleIncome = nullptr;
    SIM_VoterType* Poor = nullptr;
    SIM_VoterType* Socialist = nullptr;
    SIM_VoterType* Capitalist = nullptr;
    SIM_VoterType* Liberal = nullptr;
    SIM_VoterType* Conservatives = nullptr;
    int32_t VoterCount = DEFAULT_VOTER_COUNT;

  private:
    void DeleteGroups();
    void ReadThreshold();
    // Every voter takes a seat in every group's tables: room for that many at once.
    void ReserveSeats(size_t seats);

    bool BThresholdRead = false;
};

SIM_VoterManager& SIM_GetVoterManager();
