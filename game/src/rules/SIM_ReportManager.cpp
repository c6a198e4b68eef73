/*
 * Turns the current state of the model into a list of short titled paragraphs. GenerateReport
 * empties the list and then runs one section method after another; each reads its own manager,
 * picks a text by comparing numbers with limits, fills in tokens and hands the result to AddItem.
 * The sections share nothing but that list, so the order of the calls is the order of the
 * paragraphs. Economy, election and security may add nothing, while budget, polls and cabinet add
 * one paragraph per call.
 */
#include "SIM_ReportManager.h"

#include "GTranslation.h"
#include "SIM_ElectionManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MoneyText.h"
#include "SIM_Neuron.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PollsManager.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"

#include <cmath>
#include <limits>

namespace
{
// Threats at or below this are not worth a paragraph.
const float SECURITY_REPORT_THRESHOLD = 0.05f;

// The group of the kind with the highest threat above 0; the first of equal threats.
const SIM_PressureGroupBase* MostThreatening(int32_t kind)
{
    // Stays null when no group of the kind has a threat above 0, so the caller must check the
    // result before reading it.
    const SIM_PressureGroupBase* found = nullptr;
    float best = 0;
    for (const SIM_PressureGroupBase* group : SIM_GetPressureGroups().Groups)
    {
        if (group->OrganisationType == kind && group->Threat > best)
        {
            found = group;
            best = group->Threat;
        }
    }
    return found;
}

// A missing party counts as one without members.
size_t Members(const SIM_Party* party)
{
    return party ? party->Members.size() : 0;
}

// The whole-number part, within the range of a long; 0 for a number that is not finite.
long WholePart(double x)
{
    if (!std::isfinite(x))
        return 0;
    // Where long has 64 bits its maximum has no exact double and rounds up to 2^63, so the test
    // below has to be >=: a value equal to the limit would already be outside the range of the
    // cast.
    const double limit = static_cast<double>(std::numeric_limits<long>::max());
    if (x >= limit)
        return std::numeric_limits<long>::max();
    // The negative side is cut to minus the maximum, which keeps the range symmetric.
    if (x <= -limit)
        return -std::numeric_limits<long>::max();
    return static_cast<long>(x);
}
} // namespace

void SIM_ReportManager::GenerateReport()
{
    // Without this each report would be appended to the one before it.
    Release();
    ReportOnGlobalEconomy();
    ReportOnBudget();
    ReportOnPopularity();
    ReportOnElection();
    ReportOnSecurity();
    ReportOnCabinet();
}

void SIM_ReportManager::AddItem(const std::string& title, const std::string& text,
                                CReportableItem::ITEM_TYPE type)
{
    Items.push_back(std::make_unique<CReportableItem>(title, text, type));
}

void SIM_ReportManager::Initialise()
{
    Release();
}

void SIM_ReportManager::Release()
{
    // The list owns its items, so pointers taken from it earlier are dangling after this.
    Items.clear();
}

void SIM_ReportManager::ReportOnGlobalEconomy()
{
    const SIM_Neuron* economy = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_ECONOMY];
    // A missing neuron reads as 0, which is outside both quiet ranges below and is therefore
    // reported.
    const float g = economy ? economy->Value : 0;
    // The comparisons with this range are strict, so a value exactly this far from 0 is reported.
    const float r = SIM_GetSimConfig().Get("GLOBAL_ECONOMY_REPORT_SKIP_RANGE");
    // A quiet world economy is not reported; exactly 0 is.
    if ((g > 0 && g < r) || (g > -r && g < 0))
        return;
    // Moves the value from the scale -1 to 1 onto 0 to 1: -0.9 becomes 0.05, 0 becomes 0.5 and 0.5
    // becomes 0.75.
    AddItem(GTranslation::GetString("REPORT_ECONOMY_TITLE"),
            GTranslation::GetValueName((g + 1) * 0.5f, "report_global_economy"),
            CReportableItem::ITEM_ECONOMY);
}

void SIM_ReportManager::ReportOnBudget()
{
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    const float b = finance.Balance;
    const float e = finance.Expenditure;
    std::string text;
    // From this rating number upward the paragraph speaks of the rating alone and leaves out the
    // balance, even a surplus.
    if (finance.CreditRating >= SIM_FinanceManager::RATING_BBB)
    {
        text = GTranslation::GetRandomString("REPORT_SUMMARYCREDITRATING");
        GTranslation::ReplaceToken(text, "<RATING>", finance.GetCreditRatingName());
    }
    else
    {
        // Without spending no balance is small against it.
        const bool small = e > 0 && std::fabs(b) / e < 0.05f;
        // A balance of exactly 0 takes the surplus branch.
        if (b < 0)
        {
            text = GTranslation::GetRandomString(small ? "REPORT_SUMMARY_DEFICIT_SMALL"
                                                       : "REPORT_SUMMARY_DEFICIT");
            // The text already says deficit, so the amount is shown without its sign: -5 appears
            // as 5.
            GTranslation::ReplaceToken(text, "<DEFICIT>", SIM_MoneyText(-b));
        }
        else
        {
            text = GTranslation::GetRandomString(small ? "REPORT_SUMMARY_SURPLUS_SMALL"
                                                       : "REPORT_SUMMARY_SURPLUS");
            GTranslation::ReplaceToken(text, "<SURPLUS>", SIM_MoneyText(b));
        }
    }
    AddItem(GTranslation::GetString("REPORT_BUDGET_TITLE"), text, CReportableItem::ITEM_BUDGET);
}

void SIM_ReportManager::ReportOnPopularity()
{
    const float v = SIM_GetPollsManager().PotentialVoteRate;
    // Average is the default, and both limits, 0.45 and 0.7, belong to it.
    const char* section = "REPORT_SUMMARY_AVERAGEAPPROVAL";
    if (v < 0.45f)
        section = "REPORT_SUMMARY_LOWAPPROVAL";
    else if (v > 0.7f)
        section = "REPORT_SUMMARY_HIGHAPPROVAL";
    std::string text = GTranslation::GetRandomString(section);
    // Rounding happens after the text is chosen, so 0.449 gets the low text and still shows 45%.
    GTranslation::ReplaceToken(text, "<PERCENT>", SIM_Format("%.0f%%", static_cast<double>(v) * 100));
    AddItem(GTranslation::GetString("REPORT_POLLS_TITLE"), text, CReportableItem::ITEM_POLLS);
}

void SIM_ReportManager::ReportOnElection()
{
    const SIM_ElectionManager& elections = SIM_GetElections();
    const float progress = elections.GetProgress();
    if (elections.TurnsUntilElection <= 0 || progress < 0.5f)
        return;
    const SIM_PartyManager& parties = SIM_GetPartyManager();
    const size_t player = Members(parties.PlayerParty);
    const size_t opposition = Members(parties.OppositionParty);
    // Stays 0 without a current mission, and the party size is then shown as 0.
    float population = 0;
    if (const SIM_Mission* mission = SIM_GetMissions().GetCurrent())
        population = mission->Population;

    std::string time = GTranslation::GetValueName(progress, "report_election_time");
    GTranslation::ReplaceToken(time, "<PARTYNAME>",
                               parties.PlayerParty ? parties.PlayerParty->Name : std::string());
    GTranslation::ReplaceToken(time, "<PARTYSIZE>",
                               WholePart(static_cast<double>(player) * static_cast<double>(population)));

    // The sizes are unsigned, so they are converted before subtracting; 0 - 10 would otherwise
    // wrap to a huge number. A lead of 10 still counts as similar, 11 does not.
    const long d = static_cast<long>(player) - static_cast<long>(opposition);
    const char* comparison = "REPORT_ELECTION_PARTYS_SIMILAR";
    if (d >= 11)
        comparison = "REPORT_ELECTION_PLAYER_BIGGERPARTY";
    else if (d <= -11)
        comparison = "REPORT_ELECTION_OPP_BIGGERPARTY";
    AddItem(GTranslation::GetString("REPORT_ELECTION_TITLE"),
            time + " " + GTranslation::GetString(comparison), CReportableItem::ITEM_ELECTION);
}

void SIM_ReportManager::ReportOnSecurity()
{
    // Extremists come first whatever the protest groups do: an extremist threat of 0.06 is
    // reported before a protest threat of 0.3.
    const SIM_PressureGroupBase* group = MostThreatening(SIM_PressureGroupBase::ORGANISATION_EXTREMIST);
    if (!group || group->Threat <= SECURITY_REPORT_THRESHOLD)
        group = MostThreatening(SIM_PressureGroupBase::ORGANISATION_PROTEST);
    if (!group || group->Threat <= SECURITY_REPORT_THRESHOLD)
        return;
    const float threat = group->Threat;
    // Index of one of three texts: below 0.2 the first, from 0.2 the second, from 0.4 the third.
    const int text = threat < 0.2f ? 0 : (threat < 0.4f ? 1 : 2);
    AddItem(GTranslation::GetString("REPORT_INTEL_TITLE"), group->ThreatTexts[text],
            CReportableItem::ITEM_SECURITY);
}

void SIM_ReportManager::ReportOnCabinet()
{
    const SIM_PolicyGroupManager& cabinet = SIM_GetPolicyGroupManager();
    std::string text = GTranslation::GetString("CABINET_REPORT_LOYALTY");
    GTranslation::ReplaceToken(text, "<LOYALTY>",
                               GTranslation::GetValueName(cabinet.GetCabinetLoyalty(), "minister_loyalty"));
    std::string effective = GTranslation::GetString("CABINET_REPORT_EFFECTIVE");
    GTranslation::ReplaceToken(
        effective, "<EFFECTIVE>",
        GTranslation::GetValueName(cabinet.GetCabinetEffectiveness(), "minister_effectiveness"));
    // Nothing is put between the sentences, so a blank there would have to come from the strings.
    text += effective;
    if (cabinet.HasAngryMinisters())
        text += GTranslation::GetString("CABINET_REPORT_ANGRY");
    AddItem(GTranslation::GetString("REPORT_CABINET_TITLE"), text, CReportableItem::ITEM_CABINET);
}

SIM_ReportManager& SIM_GetReports()
{
    static SIM_ReportManager instance;
    return instance;
}
