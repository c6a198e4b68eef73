/*
 * Each turn the manager counts down the pledges already made, drops the judged ones and, one turn
 * before an election, draws up fresh offers. Candidates come from the policies in force and the
 * visible values. Each is scored by the summed reaction of the voters, and the best are moved into
 * the offers. An offer becomes a current pledge through MoveToCurrent, which the pledge itself
 * calls when it is made. Ownership passes along with the unique_ptr while the pledge stays at the
 * same address, so raw pointers to it hold until its list drops it.
 */
#include "SIM_ManifestoManager.h"

#include "GDebugEngine.h"
#include "SIM_ElectionManager.h"
#include "SIM_IssueManager.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_ScreenStateHooks.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// A policy is cut by half from this value up, a simulated value from CUT_HALF_VALUE up.
constexpr float CUT_HALF_POLICY = 0.5f;
constexpr float CUT_HALF_VALUE = 0.66f;
} // namespace

SIM_ManifestoManager::~SIM_ManifestoManager() = default;

void SIM_ManifestoManager::Initialise()
{
    ClearPotentialPledges();
    ClearCurrentPledges();
}

void SIM_ManifestoManager::NextTurn()
{
    // Done before new offers exist, so a pledge made from this turn's offers first counts down in
    // the next turn.
    UpdateCurrentPledges();
    if (SIM_GetElections().TurnsUntilElection != 1)
        return;
    GeneratePotentialPledges();
    SIM_GetScreenStateHooks().SetManifestoPendingView(true);
    SIM_GetIssueManager().AddIssue(this, ISSUE_MANIFESTO);
}

void SIM_ManifestoManager::UpdateCurrentPledges()
{
    // Every pledge counts down before the judged ones go, in the order made.
    std::vector<bool> judged(CurrentPledges.size(), false);
    for (size_t i = 0; i < CurrentPledges.size(); ++i)
        judged[i] = !CurrentPledges[i]->NextTurn();
    size_t kept = 0;
    // Survivors close the gaps in order. If the second of three is judged, the third moves into
    // its slot, which deletes the judged pledge, and resize drops the empty slot left at the end.
    for (size_t i = 0; i < CurrentPledges.size(); ++i)
    {
        if (!judged[i])
            CurrentPledges[kept++] = std::move(CurrentPledges[i]);
    }
    CurrentPledges.resize(kept);
}

void SIM_ManifestoManager::GeneratePotentialPledges()
{
    // Both lists must be empty first, because the generators and the final choice only append.
    Candidates.clear();
    ClearPotentialPledges();
    GeneratePolicyPledges();
    GenerateSimPledges();
    ChooseTopTenPotentials();
}

void SIM_ManifestoManager::GeneratePolicyPledges()
{
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
    {
        if (policy->BActive)
            AddCandidates(policy, CUT_HALF_POLICY);
    }
}

void SIM_ManifestoManager::GenerateSimPledges()
{
    // A hidden value has no icon and no window: the player could neither see the promise nor
    // follow it.
    for (SIM_SimValue* value : SIM_GetSimValueManager().Values)
        if (!value->BHidden)
            AddCandidates(value, CUT_HALF_VALUE);
}

void SIM_ManifestoManager::AddCandidates(SIM_Neuron* neuron, float cutHalfFrom)
{
    const float v = neuron->Value;
    float raise = 0;
    // The limits keep a raise from passing 1: 0.66 x 1.5 = 0.99 and 0.8 x 1.25 = 1. Above 0.8 no
    // raise is offered, and below 0.25 no cut. At 0.5 a policy gets a raise and a cut of a half
    // each, a value the same raise but a cut of only a quarter.
    if (v <= 0.66f)
        raise = 0.5f;
    else if (v <= 0.8f)
        raise = 0.25f;
    float cut = 0;
    if (v >= cutHalfFrom)
        cut = -0.5f;
    else if (v >= 0.25f)
        cut = -0.25f;
    const struct
    {
        PLEDGETYPE Type;
        float Amount;
    } offers[] = {{PLEDGE_RAISE, raise}, {PLEDGE_CUT, cut}};
    for (const auto& offer : offers)
    {
        if (offer.Amount == 0)
            continue;
        const float impact = CalculateImpact(neuron, offer.Amount);
        // A change that leaves voters indifferent is dropped as well as one they dislike, so every
        // candidate has a positive impact.
        if (!(impact > 0))
            continue;
        auto pledge = std::make_unique<SIM_ManifestoPledge>();
        pledge->Target = neuron->Name;
        pledge->Type = offer.Type;
        pledge->Amount = offer.Amount;
        pledge->Impact = impact;
        Candidates.push_back(std::move(pledge));
    }
}

void SIM_ManifestoManager::ChooseTopTenPotentials()
{
    // Stable, so equal impacts keep the order of generation, with policies ahead of values.
    std::stable_sort(
        Candidates.begin(), Candidates.end(),
        [](const std::unique_ptr<SIM_ManifestoPledge>& a, const std::unique_ptr<SIM_ManifestoPledge>& b)
        { return SortByImpact(a.get(), b.get()); });
    for (size_t i = 0; i < Candidates.size() && i < MAX_OFFERS; ++i)
        PotentialPledges.push_back(std::move(Candidates[i]));
    // Deletes the candidates that missed the cut; the slots of the chosen ones are already empty.
    Candidates.clear();
}

float SIM_ManifestoManager::CalculateImpact(SIM_Neuron* neuron, float amount) const
{
    GAssert(neuron != nullptr, __FILE__, __LINE__, "%s", "pn");
    if (!neuron)
        return 0;
    const float x = std::clamp(neuron->Value * (1 + amount), 0.0f, 1.0f);
    float sum = 0;
    for (SIM_Voter* voter : SIM_GetVoterManager().Voters)
        sum += voter->CalcPotentialChangeEffect(neuron, x);
    // A sum that is not finite counts as no impact. AddCandidates then drops the change, and the
    // sort never compares a NaN.
    return std::isfinite(sum) ? sum : 0;
}

int SIM_ManifestoManager::PledgeCost()
{
    return static_cast<int>(SIM_ConfigValue("ELECT_CAPITAL_PER_PLEDGE"));
}

bool SIM_ManifestoManager::CanMakePledge() const
{
    return CountPledgesThisTurn() < MAX_PLEDGES_PER_CAMPAIGN &&
           SIM_GetPoliticalCapital().CanAfford(PledgeCost());
}

int SIM_ManifestoManager::CountPledgesThisTurn() const
{
    const int32_t term = SIM_GetElections().TermLength;
    int count = 0;
    for (const auto& pledge : CurrentPledges)
    {
        // With a term of 16, a pledge made one turn before the election starts at 17. It counts at
        // 17 and 16 and no longer at 15, so last campaign's pledges take no room in the next one.
        if (pledge->Turns >= term)
            ++count;
    }
    return count;
}

void SIM_ManifestoManager::ClearPotentialPledges()
{
    PotentialPledges.clear();
}

void SIM_ManifestoManager::ClearCurrentPledges()
{
    CurrentPledges.clear();
}

bool SIM_ManifestoManager::SortByImpact(const SIM_ManifestoPledge* a, const SIM_ManifestoPledge* b)
{
    return a->Impact > b->Impact;
}

bool SIM_ManifestoManager::IsPotential(const SIM_ManifestoPledge* pledge) const
{
    // Compares addresses only. A pledge that has moved to the current list is no longer found,
    // which is how MakePledge refuses to make it twice.
    return std::any_of(PotentialPledges.begin(), PotentialPledges.end(),
                       [pledge](const std::unique_ptr<SIM_ManifestoPledge>& p) { return p.get() == pledge; });
}

bool SIM_ManifestoManager::MoveToCurrent(SIM_ManifestoPledge* pledge)
{
    auto at =
        std::find_if(PotentialPledges.begin(), PotentialPledges.end(),
                     [pledge](const std::unique_ptr<SIM_ManifestoPledge>& p) { return p.get() == pledge; });
    if (at == PotentialPledges.end())
        return false;
    CurrentPledges.push_back(std::move(*at));
    PotentialPledges.erase(at);
    return true;
}

SIM_ManifestoManager& SIM_GetManifesto()
{
    // The pledges' destructors walk the policies and values: those managers must outlive this
    // one, so they are made first (statics are destroyed in the reverse order).
    SIM_GetPolicyManager();
    SIM_GetSimValueManager();
    static SIM_ManifestoManager instance;
    return instance;
}

bool SIM_ManifestoManager::IsViewDue() const
{
    // Making a single pledge turns this false, even while other offers remain.
    return SIM_GetElections().TurnsUntilElection == 1 && !PotentialPledges.empty() && CountPledgesThisTurn() == 0;
}
