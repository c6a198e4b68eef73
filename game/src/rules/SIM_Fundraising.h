#pragma once
// The campaign funds of both parties (campaign content). Each turn party members pay fees that
// grow over the term, and up to four donors give to the player's party; the opposition always
// receives as if it had four fairly generous donors. Unhappy donors may leave and vacant places
// fill again after a while. Nothing here spends the funds: what counts is how the two parties'
// funds compare, the relative spend, a term of every voter's campaign approval.
//
// The donors are owned here: a donor who leaves, or is cleared, is freed at once.

#include "SIM_Donor.h"

#include <cstdint>
#include <memory>

class SIM_Party;
class SIM_VoterType;

class SIM_Fundraising
{
  public:
    static constexpr int HISTORY_SIZE = 33;
    static constexpr int NUM_DONORS = 4;

    SIM_Fundraising() = default;
    virtual ~SIM_Fundraising() = default;
    SIM_Fundraising(const SIM_Fundraising&) = delete;
    SIM_Fundraising& operator=(const SIM_Fundraising&) = delete;

    // A new game: everything cleared, then four new donors.
    void Initialise();
    // Funds, donations, histories, timers and the relative spend to 0; every donor freed.
    void Clear();
    // A won election: the funds and donations start again from 0.
    void ClearFunds();
    // One turn of fundraising (campaign content only).
    void NextTurn();
    // After a saved game was read.
    void PostLoad();
    // The membership fees of one party this turn; 0 for no party.
    float RaiseFromMembers(const SIM_Party* party) const;
    void RaiseFromDonors();
    void UpdateDonors();
    void CalculateRelativeSpend();
    // The happiest of four random candidates.
    std::unique_ptr<SIM_Donor> CreateDonor() const;
    // The number of donors in office who sympathise with the group.
    int CountSympatheticMinisters(const SIM_VoterType* group) const;

    float PlayerFunds = 0;
    float OpponentFunds = 0;
    float PlayerDonations = 0;                     // the donors' share of the player's funds
    float OpponentDonations = 0;                   // the same for the opposition
    float MemberFeeMin = 0;                        // "FUNDRAISE_MEMBER_MIN"
    float MemberFeeMax = 0;                        // "FUNDRAISE_MEMBER_MAX"
    float PlayerHistory[HISTORY_SIZE] = {};        // newest first
    float OpponentHistory[HISTORY_SIZE] = {};      // newest first
    std::unique_ptr<SIM_Donor> Donors[NUM_DONORS]; // null when vacant
    int32_t VacancyTimers[NUM_DONORS] = {};        // turns each place has been vacant
    float RelativeSpend = 0;                       // -1..1 times "CAMPAIGN_FUNDS_TOTAL_IMPACT"

  private:
    // The fee rates from the configuration, read when a game starts or is loaded (not when
    // the manager is made, which may be before the data folder is known).
    void ReadFees();
};

SIM_Fundraising& SIM_GetFundraising();
