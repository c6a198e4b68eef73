/*
 * Simulates one politician: rolls the traits of a new minister, moves experience and loyalty each
 * turn in office, and handles taking up and leaving a post. The value produced by the two sympathy
 * groups drives loyalty, and loyalty in turn drives political capital, the cost of firing,
 * warnings and requests to resign. A request is only queued with the minister manager, which later
 * calls back to carry out the resignation. Taking office creates two grudges on the sympathy
 * groups, and every departure goes through LeaveOffice, which removes them before any script,
 * cabinet reaction or replacement follows. The department holds its own pointer to its minister,
 * so both sides have to be kept in step.
 */
#include "SIM_Minister.h"

#include "APP_Options.h"
#include "GDebugEngine.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "SIM_CampaignContent.h"
#include "SIM_Changelog.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Format.h"
#include "SIM_Gameplay.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_IssueManager.h"
#include "SIM_MinisterManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_Names.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_Perceptions.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_Script.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"
#include "SIM_VoterType.h"

#include <algorithm>

namespace
{
const char* const RESIGNATION_EVENT = "_MinisterialResignation";

// Searches by address and never reads through the pointer, so it may be asked about a grudge that
// has already been deleted.
bool IsGrudgeAlive(const SIM_Grudge* grudge)
{
    const std::vector<SIM_Grudge*>& grudges = SIM_GetGrudgeManager().Grudges;
    return std::find(grudges.begin(), grudges.end(), grudge) != grudges.end();
}
} // namespace

// The comparison has to stay strict: stable_sort needs two equal entries to compare false in both
// directions.
bool SIM_Minister::SortSuitability(const SIM_PolicyGroupSuitability& a, const SIM_PolicyGroupSuitability& b)
{
    return a.Suitability > b.Suitability;
}

// Registers with the pool and the simulation at once, so a plain new is enough to join both. The
// traits, the name included, are still unset until Initialise runs or a load fills them.
SIM_Minister::SIM_Minister()
{
    Type = NEURON_MINISTER;
    Min = 0;
    Max = 1;
    Base = 0.5f;
    Mode = 0;
    SIM_GetMinisters().AddMinister(this);
    SIM_GetSimulation().AddNeuron(this);
}

// Leaving the pool also drops a pending resignation request, so the manager's queue never holds a
// deleted minister.
SIM_Minister::~SIM_Minister()
{
    SIM_GetMinisters().RemoveMinister(this);
}

// The order matters: the name depends on the gender, the desired posts on the suitabilities, and
// the input links on the sympathy groups. The portrait comes last, when the other traits are set.
void SIM_Minister::Initialise()
{
    Gender = GRandom::IsChance(0.5f) ? 0 : 1;
    BDefaultSkinTone = GRandom::IsChance(0.3f) ? 0 : 1;
    ChooseName();
    Experience =
        GRandom::RandReal(SIM_ConfigValue("MINISTER_START_EXPERIENCE_MIN"), SIM_ConfigValue("MINISTER_START_EXPERIENCE_MAX"));
    Loyalty =
        GRandom::RandReal(SIM_ConfigValue("MINISTER_DEFAULT_LOYALTY_MIN"), SIM_ConfigValue("MINISTER_DEFAULT_LOYALTY_MAX"));
    Volatility = GRandom::RandReal(SIM_ConfigValue("MINISTER_VOLATILITY_MIN"), SIM_ConfigValue("MINISTER_VOLATILITY_MAX"));
    const float u = GRandom::RandUnitFloat();
    // This works out as 2u - 0.5, capped at 1: a draw of 0.25 gives 0, and every draw from 0.75
    // upwards gives 1, so about a quarter of ministers have the top rating. The lower limit of -1
    // is not reached, as the lowest result is -0.5.
    CampaignRating = std::clamp((u - 0.5f) * 2 + 0.5f, -1.0f, 1.0f);
    RandomiseSuitabilities();
    ChooseTopSuitabilities();
    PickSympathies();
    AddVoterInputs();
    Portrait.Initialise(this);
}

// Compares against the whole pool, including ministers who have departed or been fired, because
// they stay in it. The minister is already in the pool itself and so has to be skipped.
void SIM_Minister::ChooseName()
{
    const std::vector<SIM_Minister*>& pool = SIM_GetMinisters().Ministers;
    auto taken = [&](const std::string& name)
    {
        return std::any_of(pool.begin(), pool.end(),
                           [&](const SIM_Minister* other)
                           { return other != this && other->FullName == name; });
    };
    std::string name;
    for (int draw = 0; draw < MAX_NAME_DRAWS; ++draw)
    {
        name = SIM_GetNames().GetRandomFullName(Gender == 1);
        if (!taken(name))
        {
            FullName = name;
            return;
        }
    }
    // A names file too short for the pool: the last name drawn is told apart by a number. Each
    // number tried is taken by a different minister, so this ends within the pool's size.
    for (size_t n = 2;; ++n)
    {
        // Numbering starts at 2, so the first clash yields a name ending in " (2)", the next one "
        // (3)".
        std::string numbered = name + " (" + std::to_string(n) + ")";
        if (!taken(numbered))
        {
            FullName = numbered;
            return;
        }
    }
}

// Appends without clearing, so it must run once per minister; a second run would leave two entries
// for each department.
void SIM_Minister::RandomiseSuitabilities()
{
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
        Suitabilities.push_back({group, GRandom::TrueRandomUnitFloat()});
}

void SIM_Minister::ChooseTopSuitabilities()
{
    // Stable, so that equal suitabilities keep the same order on every machine.
    std::stable_sort(Suitabilities.begin(), Suitabilities.end(), SortSuitability);
    // With fewer than three departments the remaining wishes are set to null, so readers of the
    // desired posts must allow for that.
    SIM_PolicyGroup** desired[3] = {&PDesiredJob1, &PDesiredJob2, &PDesiredJob3};
    for (size_t i = 0; i < 3; ++i)
        *desired[i] = i < Suitabilities.size() ? Suitabilities[i].PGroup : nullptr;
}

// A linear search by department pointer. The fallback of 0 still gives usable results:
// CalculateEffectiveness then yields 0.2 and 0.8, its lowest figures.
float SIM_Minister::GetSuitability(const SIM_PolicyGroup* group) const
{
    for (const SIM_PolicyGroupSuitability& entry : Suitabilities)
    {
        if (entry.PGroup == group)
            return entry.Suitability;
    }
    GError("Suitability not found", __FILE__, __LINE__);
    return 0;
}

// Creates new links on each call without looking for existing ones, so calling it twice on the
// same minister would count each group twice.
void SIM_Minister::AddVoterInputs()
{
    // The weight is written into the formula with two decimals, so a configured 0.256 acts as 0.26
    // and anything below 0.005 vanishes.
    const std::string formula = SIM_Format("0+(x*%.2f)", SIM_ConfigValue("MINISTER_SYMPATHY_INPUT"));
    for (SIM_VoterType* group : {PSympathyGroup1, PSympathyGroup2})
    {
        if (!group)
            continue;
        SIM_NeuralEffect* link = SIM_GetNeuralFactory().CreateEffect();
        link->Initialise(group, this, 1, 1);
        link->SetFunction(formula);
    }
}

// Both figures grow with experience times suitability. With 0.5 for each the product is 0.25,
// giving an effectiveness of 0.4 and a ministerial effect of 0.9. The effect is neutral, 1.0, at a
// product of 0.5. Out of office the last figures are left as they were.
void SIM_Minister::CalculateEffectiveness()
{
    if (!PCurrentJob)
        return;
    const float s = GetSuitability(PCurrentJob);
    Effectiveness = std::clamp(Experience * s * 0.8f + 0.2f, 0.0f, 1.0f);
    MinisterialEffect = Experience * s * 0.4f + 0.8f;
}

// Experience moves first because the loyalty thresholds and the effectiveness both use it;
// resignation comes last so that it is judged on this turn's loyalty.
void SIM_Minister::NextTurn()
{
    if (!PCurrentJob)
        return;
    ProcessExperience();
    ProcessLoyalty();
    CalculateEffectiveness();
    ConsiderResignation();
}

void SIM_Minister::ProcessExperience()
{
    Experience = std::clamp(Experience + SIM_ConfigValue("MINISTER_EXPERIENCE_RATE"), 0.0f, 1.0f);
}

// Compares the minister's value with two thresholds that slide from their configured minimum to
// their maximum as experience goes from 0 to 1. Above the gain threshold loyalty rises; otherwise
// it always wears away a little, and below the drop threshold it falls further. A value between
// the two therefore still costs loyalty.
void SIM_Minister::ProcessLoyalty()
{
    const float v = Value;
    const float e = Experience;
    const float gainMin = SIM_ConfigValue("MINISTER_LOYALTY_GAIN_THRESHHOLD_MIN");
    // For example, limits of 0.4 and 0.6 with an experience of 0.5 put the threshold at 0.5.
    const float gain = gainMin + (SIM_ConfigValue("MINISTER_LOYALTY_GAIN_THRESHHOLD_MAX") - gainMin) * e;
    if (v > gain)
        Loyalty += Volatility * SIM_ConfigValue("MINISTER_LOYALTY_GAINRATE");
    else
    {
        const float dropMin = SIM_ConfigValue("MINISTER_LOYALTY_DROP_THRESHHOLD_MIN");
        const float drop = dropMin + (SIM_ConfigValue("MINISTER_LOYALTY_DROP_THRESHHOLD_MAX") - dropMin) * e;
        const float difficulty = SIM_GetMissionOptions().Difficulty;
        // The difficulty scales only this steady loss: a difficulty of 0 multiplies it by 0.75,
        // 0.5 by 1 and 1 by 1.25.
        Loyalty -=
            SIM_ConfigValue("MINISTER_INEVITABLE_DISLOYALTY_OVER_TIME") * (difficulty * 0.5f + 0.75f) * Volatility;
        if (v < drop)
            Loyalty -= Volatility * SIM_ConfigValue("MINISTER_LOYALTY_DROP_RATE");
    }
    Loyalty = std::clamp(Loyalty, 0.0f, 1.0f);
}

void SIM_Minister::ConsiderResignation()
{
    // The chance is drawn only once loyalty is below the threshold. A minister who asks to resign
    // returns here without a warning, even if the manager then ignores the request.
    if (Loyalty < SIM_ConfigValue("MINISTER_RESIGN_THRESHHOLD") && GRandom::IsChance(SIM_ConfigValue("MINISTER_RESIGN_CHANCE")))
    {
        SIM_GetMinisters().PotentiallyResign(this);
        return;
    }
    const int32_t turn = SIM_GetGameplay().CurrentTurn;
    // At least four turns lie between warnings: one given on turn 5 can be repeated on turn 9. As
    // LastWarningTurn starts at 0, none appears before turn 4. The subtraction is done in 64 bits
    // so that it cannot overflow.
    if (Loyalty < SIM_ConfigValue("MINISTER_LOW_LOYALTY") && static_cast<int64_t>(turn) - LastWarningTurn >= 4)
    {
        SIM_GetIssueManager().AddIssue(this, ISSUE_MINISTER);
        LastWarningTurn = turn;
    }
}

// For one-off changes such as a colleague's dismissal or an election win. Unlike the changes of a
// normal turn, the amount is not scaled by Volatility.
void SIM_Minister::AdjustLoyalty(float x)
{
    Loyalty = std::clamp(Loyalty + x, 0.0f, 1.0f);
}

// Sets only the minister's side; the caller must also call SetMinister on the department. With
// null, Status stays as it is and the department is not told, so leaving a post goes through
// LeaveOffice instead.
void SIM_Minister::SetCurrentJob(SIM_PolicyGroup* group)
{
    PCurrentJob = group;
    if (!group)
    {
        RemoveVoterInfluences();
        return;
    }
    Status = STATUS_IN_CABINET;
    AddVoterInfluences();
    // Needs PCurrentJob to be set already, since the suitability is looked up for that department.
    CalculateEffectiveness();
}

// Creates one grudge per sympathy group, using the configured boost and a decay of 1. The pointers
// are kept so that RemoveVoterInfluences can end exactly these two when the minister leaves.
void SIM_Minister::AddVoterInfluences()
{
    GAssert(PSympathyGroup1 != nullptr, __FILE__, __LINE__, "%s", "PSympathyGroup1");
    GAssert(PSympathyGroup2 != nullptr, __FILE__, __LINE__, "%s", "PSympathyGroup2");
    GAssert(!PSympathyGrudge1, __FILE__, __LINE__, "%s", "!PSympathyGrudge1");
    GAssert(!PSympathyGrudge2, __FILE__, __LINE__, "%s", "!PSympathyGrudge2");
    // An influence already held is kept rather than doubled.
    const float boost = SIM_ConfigValue("MINISTER_VOTER_BOOST");
    SIM_GrudgeManager& grudges = SIM_GetGrudgeManager();
    if (PSympathyGroup1 && !PSympathyGrudge1)
        PSympathyGrudge1 = grudges.SCR_CreateGrudge(FullName, Name, PSympathyGroup1->Name, boost, 1);
    if (PSympathyGroup2 && !PSympathyGrudge2)
        PSympathyGrudge2 = grudges.SCR_CreateGrudge(FullName, Name, PSympathyGroup2->Name, boost, 1);
}

void SIM_Minister::RemoveVoterInfluences()
{
    // A boost too small to last is removed by the grudge manager itself; only a live grudge
    // may be deleted here.
    for (SIM_Grudge** grudge : {&PSympathyGrudge1, &PSympathyGrudge2})
    {
        if (*grudge && IsGrudgeAlive(*grudge))
            delete *grudge;
        *grudge = nullptr;
    }
}

// Shared by reshuffling, firing and resigning; the status passed in decides whether the minister
// can be chosen again.
void SIM_Minister::LeaveOffice(int32_t status)
{
    // The department is vacated only if it still points at this minister, so a successor already
    // in the post is not removed.
    if (PCurrentJob && PCurrentJob->PMinister == this)
        PCurrentJob->SetMinister(nullptr);
    PCurrentJob = nullptr;
    RemoveVoterInfluences();
    Status = status;
}

// Returns the minister to the candidates without a departure grudge or any effect on colleagues'
// loyalty. The manager prunes the warnings once for the whole cabinet.
void SIM_Minister::Reshuffle()
{
    LeaveOffice(STATUS_AVAILABLE);
}

// Carries out the dismissal only; the check and the spending of capital are in
// SIM_MinisterManager::FireMinister.
void SIM_Minister::Fire()
{
    // Must come first: the loyalty change below reaches only ministers with a post, which now
    // excludes this one, and the replacement check has to count the department as vacant.
    LeaveOffice(STATUS_FIRED);
    SIM_GetIssueManager().PruneInvalidWarnings();
    SIM_GetScript().RunScript("data/simulation/scripts/fire_minister.txt");
    if (SIM_IsCampaignEnabled())
        RunCampaignScript("data/simulation/scripts/elect_fire_minister.txt");
    CreateDepartureGrudge("MINISTER_FIRED_GRUDGE_NAME", "MINISTER_FIRED_GRUDGE_VALUE",
                          "MINISTER_FIRED_GRUDGE_DECAY");
    AdjustCabinetLoyalty("MINISTER_FIRED_LOYALTY_CHANGE");
    SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_MINISTER_FIRED, FullName, nullptr);
    SIM_GetMinisters().EnsureSufficientMinisters();
}

// Reached through the manager's HandleResignations rather than from the minister's own turn,
// because it can add new ministers to the pool.
void SIM_Minister::Resign()
{
    if (SIM_Event* event = SIM_GetEventManager().GetEvent(RESIGNATION_EVENT))
    {
        // The notice is filled in while the minister still holds the post, since its text names
        // the job title, which LeaveOffice would take away.
        PopulateResignationEvent(event);
        if (SIM_Issue* issue = event->Trigger())
        {
            // The issue receives the texts directly as well. Trigger may return null, in which
            // case there is no issue to fill.
            issue->Text = event->Description;
            issue->Title = event->GUIName;
        }
    }
    else
    {
        // The data always defines it; without it the resignation happens unannounced.
        GetDebug().Error("The event [%s] is missing from the events data; %s resigns without its notice",
                         RESIGNATION_EVENT, FullName.c_str());
    }
    GAssert(PCurrentJob != nullptr, __FILE__, __LINE__, "%s", "PCurrentJob");
    LeaveOffice(STATUS_DEPARTED);
    CreateDepartureGrudge("MINISTER_RESIGNS_GRUDGE_NAME", "MINISTER_RESIGNS_GRUDGE_VALUE",
                          "MINISTER_RESIGNS_GRUDGE_DECAY");
    AdjustCabinetLoyalty("MINISTER_RESIGNS_LOYALTY_CHANGE");
    SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_MINISTER_RESIGNED, FullName, nullptr);
    SIM_GetMinisters().EnsureSufficientMinisters();
    if (SIM_IsCampaignEnabled())
        RunCampaignScript("data/simulation/scripts/elect_minister_resign.txt");
}

// Overwrites the texts of the shared event, so they describe the latest resignation. Without a
// post the job title is replaced by an empty string.
void SIM_Minister::PopulateResignationEvent(SIM_Event* event) const
{
    GAssert(PSympathyGroup1 != nullptr, __FILE__, __LINE__, "%s", "PSympathyGroup1");
    GAssert(PSympathyGroup2 != nullptr, __FILE__, __LINE__, "%s", "PSympathyGroup2");
    if (!event)
        return;
    const std::string jobTitle = PCurrentJob ? PCurrentJob->CabinetTitle : std::string();
    std::string title = GTranslation::GetString("MINISTER_RESIGNS_GUINAME");
    GTranslation::ReplaceToken(title, "<JOBTITLE>", jobTitle);
    std::string text = GTranslation::GetString(AreSupportersUnhappy() ? "MINISTER_RESIGNS_DESCRIPTION"
                                                                      : "MINISTER_RESIGNS_HAPPY");
    GTranslation::ReplaceToken(text, "<FULLNAME>", FullName);
    GTranslation::ReplaceToken(text, "<JOBTITLE>", jobTitle);
    event->GUIName = title;
    event->Description = text;
}

// One unhappy group is enough: values of -0.5 and 0.9 count as unhappy.
bool SIM_Minister::AreSupportersUnhappy() const
{
    GAssert(PSympathyGroup1 != nullptr, __FILE__, __LINE__, "%s", "PSympathyGroup1");
    GAssert(PSympathyGroup2 != nullptr, __FILE__, __LINE__, "%s", "PSympathyGroup2");
    return (PSympathyGroup1 && PSympathyGroup1->Value < -0.4f) ||
           (PSympathyGroup2 && PSympathyGroup2->Value < -0.4f);
}

// Unlike the influences held in office, this grudge is not remembered by the minister, so it
// outlasts the departure and takes its strength and decay from the configuration.
void SIM_Minister::CreateDepartureGrudge(const char* nameKey, const char* valueKey,
                                         const char* decayKey) const
{
    if (!PSympathyGroup1)
        return;
    std::string name = GTranslation::GetString(nameKey);
    GTranslation::ReplaceToken(name, "<NAME>", FullName);
    SIM_GetGrudgeManager().SCR_CreateGrudge(name, name, PSympathyGroup1->Name, SIM_ConfigValue(valueKey),
                                            SIM_ConfigValue(decayKey));
}

void SIM_Minister::AdjustCabinetLoyalty(const char* key)
{
    const float change = SIM_ConfigValue(key);
    for (SIM_Minister* minister : SIM_GetMinisters().Ministers)
    {
        if (minister->PCurrentJob)
            minister->AdjustLoyalty(change);
    }
}

void SIM_Minister::RunCampaignScript(const std::string& script)
{
    SIM_RunCampaignScript(script, SIM_Perceptions::PERCEPTION_STRONG);
}

// Capital grows with the loyalty above the resignation threshold. At or below that threshold the
// base is zero or negative, and the minimum of 1 applies.
float SIM_Minister::GetPoliticalCapital() const
{
    const float base =
        (Loyalty - SIM_ConfigValue("MINISTER_RESIGN_THRESHHOLD")) * SIM_ConfigValue("POLITICAL_CAPITAL_PER_MINISTER");
    if (APP_GetOptions().Get("OPTIONS_HONEYMOON") == 0)
        return std::max(1.0f, base);
    // The honeymoon bonus falls from +10% to -10% over two terms; a mission without a term
    // length keeps the bonus rather than dividing by zero.
    float h = 0;
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    const float span = mission ? 4.0f * static_cast<float>(mission->TermLength) : 0.0f;
    if (span > 0)
        h = std::max(0.0f, static_cast<float>(SIM_GetGameplay().CurrentTurn) / span * 0.5f);
    // With a TermLength of 5 the span is 20 turns: turn 0 gives 1.1, turn 20 gives h = 0.5 and a
    // factor of 1.0, and turn 40 gives 0.9, where it stays.
    const float factor = h > 1 ? 0.9f : (1 - h) * 0.2f + 0.9f;
    return std::max(1.0f, base * factor);
}

// Follows the capital yielded, so a loyal minister costs more to fire. A capital of 10 with a
// multiplier of 1.25 costs 12.
int SIM_Minister::GetFireCost() const
{
    return static_cast<int>(GetPoliticalCapital() * SIM_ConfigValue("COST_FIRE_MINISTER_MULTIPLIER"));
}

bool SIM_Minister::IsMinisterialGrudge(const SIM_Grudge* grudge) const
{
    // The null test is needed because both pointers are null out of office, and a null grudge
    // would otherwise match.
    return grudge && (grudge == PSympathyGrudge1 || grudge == PSympathyGrudge2);
}

// Relies on the sympathy groups being restored already, because the links are built from them.
void SIM_Minister::PostLoad()
{
    AddVoterInputs();
    // The links are made after the model's effects were brought up to date: each takes its
    // group's value as its input and effect now, as the group's last turn gave them.
    if (PSympathyGroup1)
    {
        SIM_NeuralEffect* p1 = GetInputFromHost(PSympathyGroup1);
        GAssert(p1 != nullptr, __FILE__, __LINE__, "%s", "p1");
        if (p1)
        {
            // Desired and current throttle get the same value before the effect is calculated, so
            // that the effect rests on the group's present value rather than on a new link's
            // defaults.
            p1->SetDesiredOutputThrottle(PSympathyGroup1->Value);
            p1->SetOutputThrottle(PSympathyGroup1->Value);
            p1->CalculateCurrentEffect();
        }
    }
    if (PSympathyGroup2)
    {
        SIM_NeuralEffect* p2 = GetInputFromHost(PSympathyGroup2);
        GAssert(p2 != nullptr, __FILE__, __LINE__, "%s", "p2");
        if (p2)
        {
            p2->SetDesiredOutputThrottle(PSympathyGroup2->Value);
            p2->SetOutputThrottle(PSympathyGroup2->Value);
            p2->CalculateCurrentEffect();
        }
    }
}
