#pragma once
// A voter group (socialists, the retired, motorists, the poor...): a neuron of kind
// NEURON_VOTERTYPE whose value is the group's happiness with the government. Other neurons link
// into it; the group adds its base happiness and loses its cynicism and its complacency.
// Voters belong to groups with a weight each, and a group's size is the share of all voters
// that are its members.
//
// Besides its own neuron a group owns four auxiliary neurons (cynicism, percentage, frequency,
// income) and its complacency. Groups are read from "data/simulation/votertypes.csv" by the
// voter manager, which owns them.

#include "LibColor.h"
#include "SIM_Complacency.h"
#include "SIM_GroupIncome.h"
#include "SIM_Neuron.h"
#include "SIM_VoterLink.h"

#include <cstdint>
#include <string>
#include <vector>

class SIM_Voter;

// A sine window: 0 outside low..high, rising to 1 in the middle of the window. Voters are
// sorted into income bands with it.
float GetSineMembership(float low, float high, float v);

class SIM_VoterType : public SIM_Neuron
{
  public:
    // An adjuster: a voter that enters this group with a full weight gets the amount added to
    // its weight in the named group.
    struct VoteGroupMod
    {
        std::string Name;
        float Amount = 0;
    };

    // Builds the auxiliary neurons and the links of the cynicism and the complacency.
    SIM_VoterType();
    ~SIM_VoterType() override;

    // Reads one row of the file.
    void Initialise(const std::string& row);
    void AddAdjuster(const std::string& name, float amount);
    // The amount of the first adjuster naming the group; 0 for none and for this group itself.
    float GetAdjuster(const SIM_VoterType* group) const;

    float CalculateValue() override;
    virtual void NextTurn();
    // Its own links, then the links from the group in its voters' tables.
    void UpdateOutputs() override;
    // The value of the group (or, with income, of its income neuron) pushed into the links in
    // the tables, as UpdateOutputs pushes it into each of its own links.
    void PushVoterLinks(bool income);
    // A step of SIM_Simulation's on every link, on the links in the tables. With inactiveOnly,
    // the links from an active host (the group, or its income neuron) are left out: the turn's
    // pass, which the group's push overwrites (see SIM_Simulation::NextTurn).
    void StepVoterLinks(SIM_VoterLink::STEP step, bool inactiveOnly = false);
    // The calculate or next-turn step on one table (the income links' with income), without a
    // report: false when a number was not finite, or for the other step, which it leaves undone.
    bool StepVoterLinksUnchecked(SIM_VoterLink::STEP step, bool income);

    // Members / the voter manager's voter count; 0 without voters to count.
    float GetPercentage() const;
    void CalculatePercentage();
    void PostLoad();

    // A voter's membership link from the group (its weight) and the link from the group's
    // income neuron to the voter's income neuron.
    void CreateDummyLink(SIM_Voter* voter, float weight);
    // Sets the voter's weight; joins above the threshold, leaves at or below it.
    void ForceVoter(SIM_Voter* voter, float weight);
    // The same with the manager's membership threshold given, for a pass over every voter.
    void ForceVoter(SIM_Voter* voter, float weight, float threshold);
    // The initial members of a new game: every voter whose weight is at least the threshold.
    void AddMostSuitable();
    void AddMember(SIM_Voter* voter);
    void RemoveMember(SIM_Voter* voter);
    // Null when there are no members.
    SIM_Voter* GetRandomMember() const;
    void CalculateElectionData();

    std::vector<VoteGroupMod> Adjusters;
    std::string FirstText;
    std::string Picture; // a plain file name
    bool BComputedMembership = false;
    std::string SecondText;
    SIM_Neuron Cynicism;
    SIM_Neuron Percentage;
    SIM_Neuron Frequency;
    SIM_GroupIncome Income;
    SIM_Complacency Complacency;
    std::vector<SIM_Voter*> Members; // not owned, in order of joining
    // The voters' links from the group (SIM_Voter::GetGroupLink), kept here by the voter's seat:
    // the voters in the order their links were made, the link from the group into each, and the
    // link from the group's income neuron into each one's income neuron (only where
    // BHasIncomeLink is set: a voter without an income neuron has none).
    std::vector<SIM_Voter*> LinkedVoters;
    std::vector<SIM_VoterLink> VoterLinks;
    std::vector<SIM_VoterLink> VoterIncomeLinks;
    std::vector<uint8_t> BHasIncomeLink;
    LibColor Colour{255, 255, 255, 255};
    float ElectionPlayerShare = 0;
    float ElectionTurnout = 0;
    // The group's place in the voter manager's list, by which voters keep their memberships and
    // links; -1 for a group outside the list.
    int32_t Index = -1;
};
