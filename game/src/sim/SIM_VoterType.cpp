#include "SIM_VoterType.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "GRand.h"
#include "GTranslation.h"
#include "SIM_Format.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_PlainFileName.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"
#include "TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

namespace
{
SIM_NeuralEffect* MakeLink(SIM_Neuron* host, SIM_Neuron* target, float scale, float input,
                           const std::string& formula)
{
    SIM_NeuralEffect* link = SIM_GetNeuralFactory().CreateEffect();
    link->Initialise(host, target, scale, input);
    link->SetFunction(formula);
    return link;
}

int ColourComponent(CSV& csv)
{
    return std::clamp(csv.GetNextInt(), 0, 255);
}
} // namespace

float GetSineMembership(float low, float high, float v)
{
    if (v < low || v > high)
        return 0;
    float width = high - low;
    if (!(width > 0))
        return 0;
    float ratio = (v - low) / width;
    return static_cast<float>(std::sin(static_cast<double>(ratio) * 3.141592654));
}

SIM_VoterType::SIM_VoterType() : Income(this)
{
    Type = NEURON_VOTERTYPE;
    BActive = true;
    Mode = 0;

    Cynicism.Name = "initial_voter_cynic";
    Cynicism.GUIName = GTranslation::GetString("VOTERGROUP_CYNICISM");
    Cynicism.Type = NEURON_GROUP_CYNICISM;
    Cynicism.BActive = true;
    Cynicism.CalculateValue();
    Percentage.Type = NEURON_PLAIN;
    Percentage.BActive = true;
    Frequency.Name = "initial_voter_freq";
    Frequency.Type = NEURON_GROUP_FREQUENCY;
    Frequency.BActive = true;
    Frequency.CalculateValue();
    Income.Name = "initial_voter_income";
    Income.Type = NEURON_GROUP_INCOME;
    Income.BActive = true;
    Income.BHidden = false;
    Income.CalculateValue();

    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.AddNeuron(&Frequency);
    simulation.AddNeuron(&Income);
    simulation.AddNeuron(&Cynicism);
    simulation.AddNeuron(this);

    // The constant enters the formula with two decimals.
    MakeLink(
        &Cynicism, this, 1, 0,
        SIM_Format("0-(%0.2f * x)", static_cast<double>(SIM_GetSimConfig().Get("MAXIMUM_CYNICISM_EFFECT"))));
    Complacency.Initialise(this);
}

SIM_VoterType::~SIM_VoterType()
{
    // Its tables go with it: its voters have no links from it any more. When the whole model
    // goes, the pool's clear that follows gives every voter back without links at once.
    if (Index >= 0 && !BIgnoreAll)
    {
        for (SIM_Voter* voter : LinkedVoters)
            voter->ForgetGroupLinks(static_cast<size_t>(Index));
    }
    // When the whole model goes, its lists are emptied at once afterwards.
    if (BIgnoreAll)
        return;
    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.RemoveNeuron(&Frequency);
    simulation.RemoveNeuron(&Income);
    simulation.RemoveNeuron(&Cynicism);
    simulation.RemoveNeuron(this);
}

void SIM_VoterType::Initialise(const std::string& row)
{
    CSV csv;
    csv.Initialise(row, ',');
    csv.SkipNextToken();
    Name = csv.GetNextString();
    GUIName = csv.GetNextString();
    FirstText = csv.GetNextString();
    Picture = SIM_PlainFileNameOrNone(csv.GetNextString(), Name);
    BComputedMembership = csv.GetNextInt() != 0;
    Base = csv.GetNextFloat();
    float share = csv.GetNextFloat();
    SecondText = csv.GetNextString();

    CSV colour;
    colour.Initialise(csv.GetNextToken(), ',');
    Colour.r = ColourComponent(colour);
    Colour.g = ColourComponent(colour);
    Colour.b = ColourComponent(colour);
    Colour.a = ColourComponent(colour);

    std::string marker = csv.GetNextToken();
    if (marker.empty() || marker[0] != '#')
        GError("VoterType data corrupted", __FILE__, __LINE__);
    // The adjusters are read on after a bad marker all the same.
    while (!csv.Finished())
    {
        std::string cell = csv.GetNextToken();
        size_t comma = cell.find(',');
        if (comma == std::string::npos)
            continue;
        std::string name = cell.substr(0, comma);
        std::string amount = TrimEnd(cell.substr(comma + 1));
        if (name.empty() || amount.empty())
        {
            GetDebug().Error("Voter group %s: the adjuster \"%s\" lacks a name or an amount; it is skipped",
                             Name.c_str(), cell.c_str());
            continue;
        }
        AddAdjuster(name, TextToFloat(amount, "voter group adjuster"));
    }

    Frequency.Name = Name + "_freq";
    Percentage.Name = Name + "_perc";
    Income.Name = Name + "_income";
    Cynicism.Name = Name + "_cynicism";
    Frequency.GUIName = GUIName + GTranslation::GetString("VOTER_GROUP_MEMBERSHIP_EXP");
    Percentage.GUIName = GUIName + GTranslation::GetString("VOTER_GROUP_PERC_EXP");
    Income.GUIName = GUIName + GTranslation::GetString("VOTER_GROUP_INCOME_EXP");

    Percentage.Base = share;
    Percentage.CalculateValue();
    Percentage.BActive = true;
}

void SIM_VoterType::AddAdjuster(const std::string& name, float amount)
{
    Adjusters.push_back({name, amount});
}

float SIM_VoterType::GetAdjuster(const SIM_VoterType* group) const
{
    if (!group || group == this)
        return 0;
    for (const VoteGroupMod& adjuster : Adjusters)
    {
        if (adjuster.Name == group->Name)
            return adjuster.Amount;
    }
    return 0;
}

float SIM_VoterType::CalculateValue()
{
    return SIM_Neuron::CalculateValue();
}

void SIM_VoterType::NextTurn()
{
    CalculatePercentage();
    Complacency.NextTurn();
}

float SIM_VoterType::GetPercentage() const
{
    int count = SIM_GetVoterManager().VoterCount;
    if (count <= 0)
        return 0;
    return static_cast<float>(Members.size()) / static_cast<float>(count);
}

void SIM_VoterType::CalculatePercentage()
{
    Percentage.Base = GetPercentage();
    Percentage.CalculateValue();
    Percentage.UpdateHistory();
}

void SIM_VoterType::PostLoad()
{
    Percentage.Base = GetPercentage();
    Percentage.CalculateValue();
}

void SIM_VoterType::CreateDummyLink(SIM_Voter* voter, float weight)
{
    if (!voter)
        return;
    // Kept in the voter's tables; a group outside the voter manager's list, or a second pair
    // for the same voter, is made of ordinary links.
    if (voter->AddGroupLinks(this, weight))
        return;
    MakeLink(this, voter, weight, 1, "0+(x*1.0)");
    if (voter->PIncomeNeuron)
        MakeLink(&Income, voter->PIncomeNeuron, weight, 1, "0+(x*1.0)");
}

void SIM_VoterType::UpdateOutputs()
{
    SIM_Neuron::UpdateOutputs();
    PushVoterLinks(false);
}

void SIM_VoterType::PushVoterLinks(bool income)
{
    // SIM_VoterLink::CalculateCurrentEffect after the desired input is set, for every link at
    // once: with an active host every input becomes the value, whose formula is then the same
    // for all of them; only the scales differ.
    const float value = income ? Income.Value : Value;
    const bool active = income ? Income.BActive : BActive;
    std::vector<SIM_VoterLink>& links = income ? VoterIncomeLinks : VoterLinks;
    SIM_VoterLink probe;
    probe.OutputThrottle = value;
    bool finite = true;
    const float formula = active ? probe.CalcEffectFunction(finite) : 0.0f;
    const size_t count = links.size();
    SIM_VoterLink* const first = links.data();
    const uint8_t* present = BHasIncomeLink.data();
    // One loop for each case, so that the loop itself tests only what differs from link to
    // link: whether an income link is there, and whether its effect is a number.
    const auto each = [&](auto body)
    {
        if (!income)
        {
            for (size_t seat = 0; seat < count; ++seat)
                body(seat, first[seat]);
            return;
        }
        for (size_t seat = 0; seat < count; ++seat)
        {
            if (present[seat])
                body(seat, first[seat]);
        }
    };
    if (!active)
    {
        each([&](size_t, SIM_VoterLink& link) {
            link.DesiredOutputThrottle = value;
            link.Effect = 0;
        });
        return;
    }
    // The loop over the links makes no call and takes no branch, so the compiler keeps it
    // tight; the rare link whose effect is not a number is reported by a second walk, in the
    // same order, from the same product.
    bool numbers = finite;
    const auto push = [&](size_t, SIM_VoterLink& link) {
        link.DesiredOutputThrottle = value;
        link.OutputThrottle = value;
        const float effect = formula * link.Scale;
        const bool number = std::isfinite(effect);
        // std::clamp's result for a number, without its branches.
        link.Effect = number ? std::min(std::max(effect, -1.0f), 1.0f) : 0.0f;
        numbers &= number;
    };
#if defined(__SSE2__)
    // Four links at a time, each a row of four floats (scale, input, desired input, effect):
    // the same product, clamp and test as above, lane by lane, so every bit is as it would be.
    static_assert(sizeof(SIM_VoterLink) == 4 * sizeof(float) && offsetof(SIM_VoterLink, Scale) == 0 &&
                  offsetof(SIM_VoterLink, OutputThrottle) == sizeof(float) &&
                  offsetof(SIM_VoterLink, DesiredOutputThrottle) == 2 * sizeof(float) &&
                  offsetof(SIM_VoterLink, Effect) == 3 * sizeof(float));
    const __m128 inputs = _mm_set1_ps(value);
    const __m128 factor = _mm_set1_ps(formula);
    const __m128 low = _mm_set1_ps(-1.0f);
    const __m128 high = _mm_set1_ps(1.0f);
    const __m128 largest = _mm_set1_ps(std::numeric_limits<float>::max());
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    __m128 allNumbers = _mm_castsi128_ps(_mm_set1_epi32(-1));
    size_t seat = 0;
    for (; seat + 4 <= count; seat += 4)
    {
        // An income table's block with a voter lacking its link is left to the plain loop.
        if (income)
        {
            uint32_t four;
            std::memcpy(&four, present + seat, sizeof(four));
            if (four != 0x01010101u)
            {
                for (size_t i = seat; i < seat + 4; ++i)
                {
                    if (present[i])
                        push(i, first[i]);
                }
                continue;
            }
        }
        float* const block = reinterpret_cast<float*>(first + seat);
        const __m128 a = _mm_loadu_ps(block);
        const __m128 b = _mm_loadu_ps(block + 4);
        const __m128 c = _mm_loadu_ps(block + 8);
        const __m128 d = _mm_loadu_ps(block + 12);
        // The four scales, the first float of each row.
        const __m128 scales = _mm_movelh_ps(_mm_unpacklo_ps(a, b), _mm_unpacklo_ps(c, d));
        const __m128 effect = _mm_mul_ps(factor, scales);
        // A number is finite when its magnitude is at most the largest float (false for NaN).
        const __m128 number = _mm_cmple_ps(_mm_and_ps(effect, magnitude), largest);
        allNumbers = _mm_and_ps(allNumbers, number);
        // max then min as std::max and std::min choose for numbers, -0 and the bounds alike.
        const __m128 effects = _mm_and_ps(_mm_min_ps(_mm_max_ps(effect, low), high), number);
        // Each row again: its scale, the input twice, its effect.
        const __m128 scaleInput01 = _mm_unpacklo_ps(scales, inputs);  // s0 v s1 v
        const __m128 scaleInput23 = _mm_unpackhi_ps(scales, inputs);  // s2 v s3 v
        const __m128 inputEffect01 = _mm_unpacklo_ps(inputs, effects); // v e0 v e1
        const __m128 inputEffect23 = _mm_unpackhi_ps(inputs, effects); // v e2 v e3
        _mm_storeu_ps(block, _mm_movelh_ps(scaleInput01, inputEffect01));
        _mm_storeu_ps(block + 4, _mm_movehl_ps(inputEffect01, scaleInput01));
        _mm_storeu_ps(block + 8, _mm_movelh_ps(scaleInput23, inputEffect23));
        _mm_storeu_ps(block + 12, _mm_movehl_ps(inputEffect23, scaleInput23));
    }
    numbers &= _mm_movemask_ps(allNumbers) == 0xf;
    for (; seat < count; ++seat)
    {
        if (!income || present[seat])
            push(seat, first[seat]);
    }
#else
    each(push);
#endif
    if (numbers)
        return;
    each([&](size_t seat, SIM_VoterLink& link) {
        if (!finite || !std::isfinite(formula * link.Scale))
            LinkedVoters[seat]->ReportLink(finite ? "the effect" : "the formula's value", this, income);
    });
}

namespace
{
// std::isfinite, written as a comparison so that a loop over thousands of links needs no branch:
// false for an infinity and for NaN, whose magnitude compares false.
inline bool IsVoterLinkNumber(float x)
{
    return std::fabs(x) <= std::numeric_limits<float>::max();
}

// SIM_VoterLink::CalculateCurrentEffect for an active host on every link of a table (with
// Present, only where present is set), operation for operation, with whether every number was
// finite gathered rather than tested link by link. A link left out is written back as it was.
template <bool Present> bool CalculateActiveVoterLinks(SIM_VoterLink* first, const uint8_t* present, size_t count)
{
    bool numbers = true;
    for (size_t seat = 0; seat < count; ++seat)
    {
        SIM_VoterLink& link = first[seat];
        const bool here = !Present || present[seat] != 0;
        const float input = link.DesiredOutputThrottle;
        // CalcEffectFunction: 0 + (x * 1.0), 0 when x is not finite (then neither is x * 1.0).
        const float product = input * 1.0f;
        const bool finite = IsVoterLinkNumber(product);
        const float value = finite ? 0.0f + product : 0.0f;
        const float effect = value * link.Scale;
        const bool number = IsVoterLinkNumber(effect);
        // std::clamp's result for a number, without its branches.
        const float clamped = number ? std::min(std::max(effect, -1.0f), 1.0f) : 0.0f;
        link.OutputThrottle = here ? input : link.OutputThrottle;
        link.Effect = here ? clamped : link.Effect;
        numbers &= (!here) | (finite & number);
    }
    return numbers;
}
} // namespace

bool SIM_VoterType::StepVoterLinksUnchecked(SIM_VoterLink::STEP step, bool income)
{
    if (step == SIM_VoterLink::STEP_INPUT_TO_DESIRED)
        return false;
    const bool active = income ? Income.BActive : BActive;
    std::vector<SIM_VoterLink>& links = income ? VoterIncomeLinks : VoterLinks;
    const size_t count = links.size();
    SIM_VoterLink* const first = links.data();
    const uint8_t* const present = BHasIncomeLink.data();
    if (active)
        return income ? CalculateActiveVoterLinks<true>(first, present, count)
                      : CalculateActiveVoterLinks<false>(first, present, count);
    // An inactive host's links carry nothing; the turn's step still moves their inputs.
    const bool turn = step == SIM_VoterLink::STEP_NEXT_TURN;
    for (size_t seat = 0; seat < count; ++seat)
    {
        if (income && !present[seat])
            continue;
        if (turn)
            first[seat].OutputThrottle = first[seat].DesiredOutputThrottle;
        first[seat].Effect = 0;
    }
    return true;
}

void SIM_VoterType::StepVoterLinks(SIM_VoterLink::STEP step, bool inactiveOnly)
{
    // The steps read only each link's desired input and scale, so a table stepped a second
    // time, link by link with its reports, ends as one checked step leaves it: only the rare
    // table with a number that was not finite is.
    if (!(inactiveOnly && BActive) && !StepVoterLinksUnchecked(step, false))
    {
        // The voter is reached only for a problem: the links are stepped by the thousand.
        for (size_t seat = 0; seat < VoterLinks.size(); ++seat)
        {
            if (const char* problem = VoterLinks[seat].Step(step, BActive))
                LinkedVoters[seat]->ReportLink(problem, this, false);
        }
    }
    if (!(inactiveOnly && Income.BActive) && !StepVoterLinksUnchecked(step, true))
    {
        for (size_t seat = 0; seat < VoterIncomeLinks.size(); ++seat)
        {
            if (!BHasIncomeLink[seat])
                continue;
            if (const char* problem = VoterIncomeLinks[seat].Step(step, Income.BActive))
                LinkedVoters[seat]->ReportLink(problem, this, true);
        }
    }
}

void SIM_VoterType::ForceVoter(SIM_Voter* voter, float weight)
{
    ForceVoter(voter, weight, SIM_GetVoterManager().MembershipThreshold);
}

void SIM_VoterType::ForceVoter(SIM_Voter* voter, float weight, float threshold)
{
    // Asked only when it fails: every voter of every turn passes here.
    if (!voter)
    {
        GAssert(false, __FILE__, __LINE__, "%s", "pvoter");
        return;
    }
    bool member = false;
    if (!voter->SetTableWeight(this, weight, member))
    {
        voter->SetRawWeight(this, weight);
        member = voter->IsInGroup(this);
    }
    // A change only where the side of the threshold and the membership disagree: one branch,
    // seldom taken, on the axes every voter is forced along every turn.
    const bool above = weight > threshold;
    if (above == member)
        return;
    if (above)
    {
        AddMember(voter);
        voter->JoinGroup(this);
    }
    else
    {
        RemoveMember(voter);
        voter->LeaveGroup(this);
    }
}

void SIM_VoterType::AddMostSuitable()
{
    if (BComputedMembership && Name != "_All_")
        return;
    float threshold = SIM_GetVoterManager().MembershipThreshold;
    for (SIM_Voter* voter : SIM_GetVoterManager().Voters)
    {
        float weight = 0;
        const bool existing = voter->GetRawWeight(this, weight);
        GAssert(existing, __FILE__, __LINE__, "%s", "pexisting");
        if (!existing)
            continue;
        // Runs once, right after the voters were made: no test for an existing membership.
        if (threshold <= weight)
        {
            AddMember(voter);
            voter->JoinGroup(this);
        }
    }
}

void SIM_VoterType::AddMember(SIM_Voter* voter)
{
    Members.push_back(voter);
}

void SIM_VoterType::RemoveMember(SIM_Voter* voter)
{
    if (!voter)
    {
        GAssert(false, __FILE__, __LINE__, "%s", "pvoter");
        return;
    }
    // Usually the voter's only place among a thousand: the rest moves up in one block rather
    // than member by member.
    const auto first = std::find(Members.begin(), Members.end(), voter);
    if (first == Members.end())
        return;
    if (std::find(first + 1, Members.end(), voter) == Members.end())
        Members.erase(first);
    else
        Members.erase(std::remove(first, Members.end(), voter), Members.end());
}

SIM_Voter* SIM_VoterType::GetRandomMember() const
{
    if (Members.empty())
        return nullptr;
    return Members[static_cast<size_t>(GRand()) % Members.size()];
}

void SIM_VoterType::CalculateElectionData()
{
    ElectionPlayerShare = 0;
    ElectionTurnout = 0;
    if (Members.empty())
        return;
    int voted = 0;
    int player = 0;
    for (SIM_Voter* voter : Members)
    {
        if (voter->LastVote != SIM_Voter::VOTE_ABSTAINED)
            ++voted;
        if (voter->LastVote == SIM_Voter::VOTE_PLAYER)
            ++player;
    }
    // Members who all abstained give the player no share rather than 0 / 0.
    ElectionPlayerShare = voted > 0 ? static_cast<float>(player) / static_cast<float>(voted) : 0;
    ElectionTurnout = static_cast<float>(voted) / static_cast<float>(Members.size());
}
