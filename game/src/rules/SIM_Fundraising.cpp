/*
 * Keeps two running totals, one per party, and boils them down to one signed figure, the relative
 * spend. Each turn adds the members' fees, then the donations, and records the totals in the
 * histories; only then may donors come or go, and the comparison comes last. The relative spend is
 * derived from the totals, so it is worked out again after a load. Sums that overflow fall back to
 * 0, which keeps infinities out of the totals.
 */
#include "SIM_Fundraising.h"

#include "GDebugEngine.h"
#include "GRandom.h"
#include "SIM_ElectionManager.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Voter.h"

#include <algorithm>
#include <cmath>

namespace
{
// The opposition receives as if it had this many donors of this generosity.
constexpr float OPPONENT_DONORS = 4;
constexpr float OPPONENT_GENEROSITY = 0.75f;

// A sum that overflowed is no amount of money: it becomes 0.
float Finite(float value)
{
    return std::isfinite(value) ? value : 0;
}

// The event of that name, when the data has it, shows the donor's portrait and fires.
void AnnounceDonor(const char* eventName, const std::string& portrait)
{
    if (SIM_Event* event = SIM_GetEventManager().GetEvent(eventName))
    {
        event->Texture = portrait;
        event->Trigger();
    }
}
} // namespace

void SIM_Fundraising::Initialise()
{
    Clear();
    ReadFees();
    // Each donor is stored before the next is made, so the portrait picker, which passes over
    // portraits in use, sees the earlier ones.
    for (auto& donor : Donors)
        donor = CreateDonor();
}

void SIM_Fundraising::ReadFees()
{
    MemberFeeMin = SIM_ConfigValue("FUNDRAISE_MEMBER_MIN");
    MemberFeeMax = SIM_ConfigValue("FUNDRAISE_MEMBER_MAX");
}

void SIM_Fundraising::Clear()
{
    ClearFunds();
    std::fill(std::begin(PlayerHistory), std::end(PlayerHistory), 0.0f);
    std::fill(std::begin(OpponentHistory), std::end(OpponentHistory), 0.0f);
    for (auto& donor : Donors)
        donor.reset();
    std::fill(std::begin(VacancyTimers), std::end(VacancyTimers), 0);
    RelativeSpend = 0;
}

// The relative spend is left alone and keeps its last value until it is next calculated.
void SIM_Fundraising::ClearFunds()
{
    PlayerFunds = 0;
    OpponentFunds = 0;
    PlayerDonations = 0;
    OpponentDonations = 0;
}

void SIM_Fundraising::NextTurn()
{
    const SIM_PartyManager& parties = SIM_GetPartyManager();
    // A missing party is reported but does not stop the turn: its fees count as 0 and the
    // donations still come in.
    GAssert(parties.PlayerParty != nullptr, __FILE__, __LINE__, "%s", "pplayer");
    GAssert(parties.OppositionParty != nullptr, __FILE__, __LINE__, "%s", "popponent");
    PlayerFunds = Finite(PlayerFunds + RaiseFromMembers(parties.PlayerParty));
    OpponentFunds = Finite(OpponentFunds + RaiseFromMembers(parties.OppositionParty));
    RaiseFromDonors();
    // The ranges overlap, so the copy runs from the back; the oldest entry drops out and slot 0 is
    // free for this turn.
    std::copy_backward(PlayerHistory, PlayerHistory + HISTORY_SIZE - 1, PlayerHistory + HISTORY_SIZE);
    std::copy_backward(OpponentHistory, OpponentHistory + HISTORY_SIZE - 1, OpponentHistory + HISTORY_SIZE);
    PlayerHistory[0] = PlayerFunds;
    OpponentHistory[0] = OpponentFunds;
    // Coming after the gifts, this lets a leaving donor give one last time, while a new one first
    // gives next turn.
    UpdateDonors();
    CalculateRelativeSpend();
}

void SIM_Fundraising::PostLoad()
{
    ReadFees();
    CalculateRelativeSpend();
}

float SIM_Fundraising::RaiseFromMembers(const SIM_Party* party) const
{
    if (!party)
        return 0;
    // With fees of 0.001 to 0.004, a progress of 0.5 gives a rate of 0.0025, so incomes of 10000
    // raise 25.
    const float rate = MemberFeeMin + (MemberFeeMax - MemberFeeMin) * SIM_GetElections().GetProgress();
    float incomes = 0;
    for (const SIM_Voter* voter : party->Members)
        incomes += voter->Income;
    return Finite(rate * incomes);
}

void SIM_Fundraising::RaiseFromDonors()
{
    const float base = SIM_ConfigValue("DONOR_BASE_DONATION");
    for (const auto& donor : Donors)
    {
        if (!donor)
            continue;
        const float gift = donor->Generosity * base;
        PlayerFunds = Finite(PlayerFunds + gift);
        PlayerDonations = Finite(PlayerDonations + gift);
    }
    // A base of 40 gives 40 x 4 x 0.75 = 120 a turn, however many donors the player has.
    const float gift = base * OPPONENT_DONORS * OPPONENT_GENEROSITY;
    OpponentFunds = Finite(OpponentFunds + gift);
    OpponentDonations = Finite(OpponentDonations + gift);
}

void SIM_Fundraising::UpdateDonors()
{
    const float quitLimit = SIM_ConfigValue("DONOR_QUIT_LIMIT");
    const float minVacancy = SIM_ConfigValue("DONOR_MIN_VACANCY");
    const float newChance = SIM_ConfigValue("DONOR_NEW_CHANCE");
    const float quitChance = SIM_ConfigValue("DONOR_QUIT_CHANCE");
    bool oneLeft = false;
    for (int i = 0; i < NUM_DONORS; ++i)
    {
        std::unique_ptr<SIM_Donor>& place = Donors[i];
        if (!place)
        {
            ++VacancyTimers[i];
            // The count must exceed the minimum: with 2, the third vacant turn is the first that
            // can fill the place.
            if (static_cast<float>(VacancyTimers[i]) > minVacancy && GRandom::IsChance(newChance))
            {
                place = CreateDonor();
                AnnounceDonor("GainNewDonor", place->Portrait);
            }
            continue;
        }
        place->NextTurn();
        if (!oneLeft && place->Happiness < quitLimit && GRandom::IsChance(quitChance))
        {
            // Copied first, because the reset frees the donor and its portrait string.
            const std::string portrait = place->Portrait;
            place.reset();
            // Restarted on departure only; an arrival leaves the old count standing.
            VacancyTimers[i] = 0;
            oneLeft = true;
            AnnounceDonor("LoseDonor", portrait);
        }
    }
}

void SIM_Fundraising::CalculateRelativeSpend()
{
    const float p = PlayerFunds;
    const float o = OpponentFunds;
    // The ratio is undefined against no funds: more than nothing is the most, nothing against
    // something the least, nothing against nothing even.
    float r = 0;
    // Dividing by the smaller sum makes the result symmetric: 150 against 100 gives 0.5, 100
    // against 150 gives -0.5. Double the other's funds already reaches the limit.
    if (p > o)
        r = o > 0 ? (p - o) / o : 1;
    else if (o > p)
        r = p > 0 ? -((o - p) / p) : -1;
    // A ratio too large for a float counts as even, not as the most.
    r = std::isfinite(r) ? std::clamp(r, -1.0f, 1.0f) : 0;
    RelativeSpend = Finite(r * SIM_ConfigValue("CAMPAIGN_FUNDS_TOTAL_IMPACT"));
}

std::unique_ptr<SIM_Donor> SIM_Fundraising::CreateDonor() const
{
    std::unique_ptr<SIM_Donor> best;
    for (int i = 0; i < 4; ++i)
    {
        auto candidate = std::make_unique<SIM_Donor>();
        candidate->Initialise();
        // The first candidate is always taken, so the result is never null; a tie keeps the
        // earlier one.
        if (!best || candidate->Happiness > best->Happiness)
            best = std::move(candidate);
    }
    return best;
}

int SIM_Fundraising::CountSympatheticMinisters(const SIM_VoterType* group) const
{
    int count = 0;
    for (const auto& donor : Donors)
    {
        if (donor && donor->Sympathises(group))
            ++count;
    }
    return count;
}

SIM_Fundraising& SIM_GetFundraising()
{
    static SIM_Fundraising instance;
    return instance;
}
