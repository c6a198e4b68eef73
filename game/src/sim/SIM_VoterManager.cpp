/*
 * Builds the electorate and walks it through a game's passes. A new game loads the groups, checks
 * the required ones, makes voters with a weighted link from each group, and then turns weights
 * into memberships; a load rebuilds the groups first and finishes the voters afterwards. The
 * turn's passes run voters before groups, because a group's percentage is counted from its member
 * list. Groups are owned here, while voters are borrowed from the factory.
 */
#include "SIM_VoterManager.h"

#include "CSpreadsheet.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GRandom.h"
#include "SIM_Policy.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Voter.h"
#include "SIM_VoterFactory.h"
#include "SIM_VoterType.h"
#include "TextHelpers.h"

#include <algorithm>
#include <string_view>

namespace
{
// How many voters ahead the turn's pass asks for a voter's fields.
constexpr size_t VOTERS_AHEAD = 4;

// The groups the rules look up by name: every voter's group, the income bands and the two
// axes. Without them the rules have nothing to act on.
const char* const REQUIRED_GROUPS[] = {"_All_",     "Poor",       "MiddleIncome", "Wealthy",
                                       "Socialist", "Capitalist", "Liberal",      "Conservatives"};

// Counts heads, not strength: a voter with a zero effect is left out of both numbers. With 40
// voters, 10 of them at zero and 18 above it, the result is 18 / 30 = 0.6. No voters, or none
// affected, gives a neutral 0.5.
template <typename F> float CountPopularity(const std::vector<SIM_Voter*>& voters, F effect)
{
    if (voters.empty())
        return 0.5f;
    int counted = 0;
    int positive = 0;
    for (SIM_Voter* voter : voters)
    {
        float e = effect(voter);
        if (e != 0)
            ++counted;
        if (e > 0)
            ++positive;
    }
    return counted > 0 ? static_cast<float>(positive) / static_cast<float>(counted) : 0.5f;
}
} // namespace

void SIM_VoterManager::ReadThreshold()
{
    if (BThresholdRead)
        return;
    MembershipThreshold = SIM_GetSimConfig().Get("VOTER_GROUP_MEMBERSHIP_THRESHHOLD");
    BThresholdRead = true;
}

// Deleting a group makes the voters in its tables forget their links from it, unless the whole
// model is going, so those voters must still exist here. The named pointers aim at the deleted
// groups and would dangle if kept.
void SIM_VoterManager::DeleteGroups()
{
    GDeleteAll(Groups);
    Wealthy = MiddleIncome = Poor = nullptr;
    Socialist = Capitalist = Liberal = Conservatives = nullptr;
}

bool SIM_VoterManager::Initialise()
{
    ReadThreshold();
    DeleteGroups();
    Voters.clear();
    LoadTypes();
    if (!CheckRequiredGroups())
        return false;
    CreateVoters();
    AssignVotersToGroups();
    for (SIM_VoterType* group : Groups)
        group->Income.UpdateOutputs();
    SIM_VoterType* young = GetVoterTypeByName("Young");
    GAssert(young != nullptr, __FILE__, __LINE__, "%s", "pyoung");
    SIM_VoterType* retired = GetVoterTypeByName("Retired");
    GAssert(retired != nullptr, __FILE__, __LINE__, "%s", "pretired");
    for (SIM_Voter* voter : Voters)
        voter->SkewMilitancy(young, retired);
    return true;
}

void SIM_VoterManager::LoadTypes()
{
    const auto addGroup = [this](const std::string& row)
    {
        SIM_VoterType* group = new SIM_VoterType();
        group->Initialise(row);
        // The index is the group's place in Groups, taken before the push, so the first row gets
        // 0. Voters drop a group's links by it, so Groups must not be reordered while voters are
        // linked.
        group->Index = static_cast<int32_t>(Groups.size());
        Groups.push_back(group);
    };
    CSpreadsheet::ReadRows(FileName, addGroup);
    Wealthy = GetVoterTypeByName("Wealthy");
    MiddleIncome = GetVoterTypeByName("MiddleIncome");
    Poor = GetVoterTypeByName("Poor");
    Socialist = GetVoterTypeByName("Socialist");
    Capitalist = GetVoterTypeByName("Capitalist");
    Liberal = GetVoterTypeByName("Liberal");
    Conservatives = GetVoterTypeByName("Conservatives");
}

std::vector<std::string> SIM_VoterManager::GetMissingGroups() const
{
    std::vector<std::string> missing;
    for (const char* name : REQUIRED_GROUPS)
    {
        if (!GetVoterTypeByName(name))
            missing.push_back(name);
    }
    return missing;
}

bool SIM_VoterManager::CheckRequiredGroups() const
{
    std::vector<std::string> missing = GetMissingGroups();
    if (missing.empty())
        return true;
    std::string names;
    for (const std::string& name : missing)
        names += (names.empty() ? "" : ", ") + name;
    GError((std::string("Missing voter groups in ") + FileName + ": " + names).c_str(), __FILE__, __LINE__);
    return false;
}

void SIM_VoterManager::CreateVoters()
{
    Voters.clear();
    ReserveSeats(static_cast<size_t>(std::clamp(VoterCount, 0, SIM_VoterFactory::POOL_SIZE)));
    SIM_VoterFactory& factory = SIM_GetVoterFactory();
    for (int32_t i = 0; i < VoterCount; ++i)
    {
        // The factory has reported running out; the electorate is what it could supply.
        SIM_Voter* voter = factory.CreateVoter();
        if (!voter)
            break;
        Voters.push_back(voter);
        voter->Initialise();
        AddDummyConnections(voter);
    }
}

void SIM_VoterManager::ReserveSeats(size_t seats)
{
    for (SIM_VoterType* group : Groups)
    {
        // Room is added on top of the seats already taken, as a second electorate may follow the
        // first in the same tables. The four lists run in parallel: one seat number means the same
        // voter in each.
        group->LinkedVoters.reserve(group->LinkedVoters.size() + seats);
        group->VoterLinks.reserve(group->VoterLinks.size() + seats);
        group->VoterIncomeLinks.reserve(group->VoterIncomeLinks.size() + seats);
        group->BHasIncomeLink.reserve(group->BHasIncomeLink.size() + seats);
    }
}

void SIM_VoterManager::AddDummyConnections(SIM_Voter* voter)
{
    if (!voter)
        return;
    float threshold = MembershipThreshold;
    voter->ReserveGroupLinks(Groups.size());
    for (SIM_VoterType* group : Groups)
    {
        float weight = 0;
        if (!group->BComputedMembership)
        {
            // A member's weight is drawn from the threshold up to 1, another's from 0 up to the
            // threshold. At a threshold of 0.6 and a share of 0.3, about three voters in ten start
            // between 0.6 and 1.
            if (GRandom::IsChance(group->Percentage.Value))
                weight = GRandom::RandReal(threshold, 1);
            else
                weight = GRandom::RandReal(0, threshold);
        }
        // Compared as a view: its length first, for every group of every new voter.
        if (std::string_view(group->Name) == "_All_")
            weight = 1;
        group->CreateDummyLink(voter, weight);
    }
    voter->RationaliseInputs();
}

// Each group takes the current voters whose link weight reaches the threshold; groups with
// computed membership are skipped, _All_ excepted. Nothing tests for an existing membership, so a
// second call for the same voters would enter them twice.
void SIM_VoterManager::AssignVotersToGroups()
{
    for (SIM_VoterType* group : Groups)
        group->AddMostSuitable();
}

SIM_VoterType* SIM_VoterManager::GetVoterTypeByName(const std::string& name) const
{
    for (SIM_VoterType* group : Groups)
    {
        if (group->Name == name)
            return group;
    }
    return nullptr;
}

void SIM_VoterManager::PreCalculateIncome()
{
    // The income bands follow the settled incomes at once, as at the end of every turn:
    // nothing is left pending.
    for (SIM_Voter* voter : Voters)
    {
        voter->UpdateIncome();
        voter->ResolvePending();
    }
    for (SIM_VoterType* group : Groups)
    {
        for (int i = 0; i < SIM_Neuron::HISTORY_SIZE; ++i)
            group->Income.SetHistory(i, group->Income.Value);
        group->Income.UpdateOutputs();
    }
}

void SIM_VoterManager::PreJoinParties()
{
    for (SIM_Voter* voter : Voters)
    {
        voter->CalculateValue();
        voter->ConsiderPartyMembership(10);
    }
}

void SIM_VoterManager::BackprojectHistory()
{
    for (SIM_VoterType* group : Groups)
        group->BackProjectHistory(0.05f);
    InitialisePercentages();
}

// Replaces the share from the data with the real one: 600 members at a VoterCount of 2000 give
// 0.3. The member lists must be filled before this.
void SIM_VoterManager::InitialisePercentages()
{
    for (SIM_VoterType* group : Groups)
    {
        group->CalculatePercentage();
        group->Percentage.BackProjectHistory(0);
    }
}

void SIM_VoterManager::PreSimulatedNextTurn()
{
    const SIM_Voter::TurnInputs inputs = SIM_Voter::TurnInputs::Read();
    for (SIM_Voter* voter : Voters)
        voter->PreSimulatedNextTurn(inputs);
    for (SIM_VoterType* group : Groups)
        group->NextTurn();
}

void SIM_VoterManager::NextTurn()
{
    const SIM_Voter::TurnInputs inputs = SIM_Voter::TurnInputs::Read();
    // The size is taken once, so the list must not change during the pass. With 10 voters the last
    // look ahead happens at i = 5, for voter 9.
    const size_t count = Voters.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (i + VOTERS_AHEAD < count)
            Voters[i + VOTERS_AHEAD]->PrefetchFields();
        Voters[i]->NextTurn(inputs);
    }
    for (SIM_VoterType* group : Groups)
        group->NextTurn();
}

void SIM_VoterManager::CalculateElectionData()
{
    for (SIM_VoterType* group : Groups)
        group->CalculateElectionData();
}

float SIM_VoterManager::GetPopularity(SIM_Neuron* neuron)
{
    return CountPopularity(Voters, [neuron](SIM_Voter* voter) { return voter->CalcEffectOfNeuron(neuron); });
}

float SIM_VoterManager::GetEstimatedPopularity(SIM_Policy* policy)
{
    if (!policy)
        return 0.5f;
    // Active for the estimate only: the caller asks about policies not in force.
    policy->BActive = true;
    float popularity = CountPopularity(Voters, [policy](SIM_Voter* voter)
                                       { return voter->CalcPotentialPolicyEffect(policy); });
    // The flag ends up false whatever it was before, so a policy in force would come back switched
    // off.
    policy->BActive = false;
    return popularity;
}

// Makes no links and no memberships. The passes call each entry without a null test, so null must
// not be added.
void SIM_VoterManager::AddVoter(SIM_Voter* voter)
{
    Voters.push_back(voter);
}

void SIM_VoterManager::DeleteVoters()
{
    Voters.clear();
}

bool SIM_VoterManager::PreLoad()
{
    ReadThreshold();
    DeleteGroups();
    Voters.clear();
    LoadTypes();
    // A saved game holds at most the pool's voters.
    ReserveSeats(SIM_VoterFactory::POOL_SIZE);
    return CheckRequiredGroups();
}

void SIM_VoterManager::PostLoad()
{
    const SIM_Voter::GroupTables tables = SIM_Voter::GroupTables::Read(*this);
    const SIM_Voter::ApprovalInputs approval = SIM_Voter::ApprovalInputs::Read();
    for (SIM_Voter* voter : Voters)
        voter->PostLoad(*this, tables, approval);
    // Last, because the percentage is members over VoterCount. Unlike the turn's pass, this adds
    // no history entry.
    for (SIM_VoterType* group : Groups)
        group->PostLoad();
}

void SIM_VoterManager::Release()
{
    DeleteGroups();
    Voters.clear();
}

SIM_VoterManager& SIM_GetVoterManager()
{
    static SIM_VoterManager instance;
    return instance;
}
