#pragma once
// The manifesto of the campaign content: one turn before each election it offers the player
// the (at most ten) pledges that would please the electorate most, and it keeps the pledges
// made until each is judged at the end of the following term.
//
// Every pledge belongs to exactly one list: the offers or the current pledges (or, while the
// offers are drawn up, the candidates). The manager deletes the pledges of both lists.

#include <memory>
#include <vector>

class SIM_ManifestoPledge;
class SIM_Neuron;

class SIM_ManifestoManager
{
  public:
    // The most pledges offered before one election.
    static constexpr size_t MAX_OFFERS = 10;
    // The most pledges made in one campaign.
    static constexpr int MAX_PLEDGES_PER_CAMPAIGN = 4;

    SIM_ManifestoManager() = default;
    virtual ~SIM_ManifestoManager();
    SIM_ManifestoManager(const SIM_ManifestoManager&) = delete;
    SIM_ManifestoManager& operator=(const SIM_ManifestoManager&) = delete;

    // Deletes every offered and current pledge: a new game, or before a saved game's pledges
    // are read.
    void Initialise();
    // The turn's step (campaign content only): current pledges count down and are judged;
    // one turn before an election the offers are drawn up and announced.
    void NextTurn();
    void UpdateCurrentPledges();
    // Replaces the offers with the best candidates of the policies in force and the values.
    void GeneratePotentialPledges();
    void GeneratePolicyPledges();
    void GenerateSimPledges();
    void ChooseTopTenPotentials();
    // The summed change of opinion of every voter if the neuron's value changed by the share
    // amount (the new value kept within 0..1).
    float CalculateImpact(SIM_Neuron* neuron, float amount) const;
    // The pledges made in the campaign now running: those with at least a term to go.
    int CountPledgesThisTurn() const;
    // The capital one pledge costs: "ELECT_CAPITAL_PER_PLEDGE", cut toward zero.
    static int PledgeCost();
    // Whether one more pledge may be made now: fewer than four made in this campaign and the
    // capital for it in hand. The campaign screen enables its buttons by it; MakePledge refuses
    // without it.
    bool CanMakePledge() const;
    void ClearPotentialPledges();
    void ClearCurrentPledges();

    // Strictly greater impact first.
    static bool SortByImpact(const SIM_ManifestoPledge* a, const SIM_ManifestoPledge* b);

    // Whether the pledge is one of the offers.
    bool IsPotential(const SIM_ManifestoPledge* pledge) const;
    // Moves an offer to the end of the current pledges; false when it is not an offer.
    bool MoveToCurrent(SIM_ManifestoPledge* pledge);

    std::vector<std::unique_ptr<SIM_ManifestoPledge>> PotentialPledges; // best first
    std::vector<std::unique_ptr<SIM_ManifestoPledge>> CurrentPledges;   // in the order made
    std::vector<std::unique_ptr<SIM_ManifestoPledge>> Candidates;       // empty between generations

    // One turn before the election, pledges on offer and none made in this campaign: the
    // manifesto still waits to be seen (a loaded game asks for it again).
    bool IsViewDue() const;

  private:
    // The raise and cut candidates of one neuron, with the cut thresholds of its kind.
    void AddCandidates(SIM_Neuron* neuron, float cutHalfFrom);
};

SIM_ManifestoManager& SIM_GetManifesto();
