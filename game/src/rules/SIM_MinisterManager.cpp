/*
 * Owns the pool of ministers and decides who joins it, who holds which department and who leaves.
 * Ministers enter and leave the list through their own constructor and destructor, so the code
 * here creates and deletes them without touching the list directly. Each turn it first runs every
 * minister, then settles at most one of the resignations they asked for, and finally tops up and
 * renews the candidates. Retired, fired and resigned ministers stay in the pool with a status that
 * bars them from being chosen. Hiring, firing and reshuffling check their conditions before
 * changing anything.
 */
#include "SIM_MinisterManager.h"

#include "GDebugEngine.h"
#include "GRandom.h"
#include "SIM_IssueManager.h"
#include "SIM_Minister.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_RenderHooks.h"
#include "SIM_Script.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Statistics.h"

#include <algorithm>
#include <cmath>

void SIM_MinisterManager::Initialise()
{
    Release();
    // One after the other, so that each name and portrait is unique against those made before.
    for (int i = 0; i < INITIAL_MINISTERS; ++i)
    {
        SIM_Minister* minister = new SIM_Minister(); // joins the pool
        minister->Initialise();
    }
    AssignInitialCabinet();
    TurnsSinceResignation = 0;
    ChurnCounter = 0;
}

// Departments choose in list order, each taking the best candidate left. A minister rated 0.9 for
// the first department and 0.95 for the second goes to the first if nobody there beats 0.9.
void SIM_MinisterManager::AssignInitialCabinet()
{
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
    {
        SIM_Minister* chosen = GetMostSuitableAvailable(group);
        if (!chosen)
            continue;
        group->SetMinister(chosen);
        // This also marks the minister as in the cabinet, which keeps the next department from
        // picking the same one.
        chosen->SetCurrentJob(group);
    }
}

SIM_Minister* SIM_MinisterManager::GetMostSuitableAvailable(const SIM_PolicyGroup* group) const
{
    SIM_Minister* chosen = nullptr;
    // Starts below the range of suitabilities so that a candidate rated 0 can still be chosen. On
    // a tie the one earlier in the pool wins.
    float best = -1;
    for (SIM_Minister* minister : Ministers)
    {
        if (minister->Status != SIM_Minister::STATUS_AVAILABLE)
            continue;
        const float suitability = minister->GetSuitability(group);
        if (suitability > best)
        {
            best = suitability;
            chosen = minister;
        }
    }
    return chosen;
}

void SIM_MinisterManager::NextTurn()
{
    // Index loop: a minister's turn never adds to the pool, but stay safe.
    for (size_t i = 0; i < Ministers.size(); ++i)
        Ministers[i]->NextTurn();
    // Runs after the loop because a resignation may add ministers to the pool.
    HandleResignations();
    ++TurnsSinceResignation;

    const int available = GetAvailableMinisters();
    if (available <= 7)
    {
        const int32_t old = SpawnCounter;
        SpawnCounter = old + 1;
        // With four candidates or fewer a new one arrives every turn. With five to seven the count
        // must first reach 4, so one arrives on the fifth such turn; GenerateNewMinister then
        // resets the count.
        if (old > 3 || available <= 4)
            GenerateNewMinister();
    }

    const int32_t churn = ChurnCounter;
    ChurnCounter = churn + 1;
    // The count runs from 0 to 7, so the exchange happens on every eighth turn. A newcomer arrives
    // even if no candidate was there to retire.
    if (churn >= 7)
    {
        DestroyRandomMinister();
        GenerateNewMinister();
        ChurnCounter = 0;
    }
}

// Only queues the request, as it is called while the pool is being walked. After a resignation the
// counter goes to 0 and then 1 in the same turn, so requests on the following turn are ignored and
// those on the turn after are accepted. An ignored request is not kept.
void SIM_MinisterManager::PotentiallyResign(SIM_Minister* minister)
{
    if (TurnsSinceResignation < 2)
        return;
    ResignationQueue.push_back(minister);
}

// One request, drawn at random, is granted per turn. The others are dropped, and those ministers
// must ask again.
void SIM_MinisterManager::HandleResignations()
{
    if (!ResignationQueue.empty())
    {
        const int n = GRandom::RandomChoice(static_cast<int>(ResignationQueue.size()));
        ResignationQueue[static_cast<size_t>(n)]->Resign();
        TurnsSinceResignation = 0;
    }
    ResignationQueue.clear();
}

// Restarts the spawn count whoever calls it, so a replacement made after a departure also delays
// the next regular newcomer.
void SIM_MinisterManager::GenerateNewMinister()
{
    SpawnCounter = 0;
    SIM_Minister* minister = new SIM_Minister(); // joins the pool
    minister->Initialise();
}

// Creates just the shortfall: five vacant posts and three candidates give two new ministers. It
// must run after the department has been vacated, or that post would not be counted.
void SIM_MinisterManager::EnsureSufficientMinisters()
{
    int vacant = 0;
    for (const SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
    {
        if (!group->PMinister)
            ++vacant;
    }
    for (int available = GetAvailableMinisters(); available < vacant; ++available)
        GenerateNewMinister();
}

// Nothing is deleted: one candidate is marked as departed and stays in the pool, so pointers to
// that minister remain valid. Ministers in office are never picked.
void SIM_MinisterManager::DestroyRandomMinister()
{
    std::vector<SIM_Minister*> available;
    for (SIM_Minister* minister : Ministers)
    {
        if (minister->Status == SIM_Minister::STATUS_AVAILABLE)
            available.push_back(minister);
    }
    if (available.empty())
        return;
    available[static_cast<size_t>(GRandom::RandomChoice(static_cast<int>(available.size())))]->Status =
        SIM_Minister::STATUS_DEPARTED;
}

int SIM_MinisterManager::GetAvailableMinisters() const
{
    return static_cast<int>(std::count_if(Ministers.begin(), Ministers.end(),
                                          [](const SIM_Minister* minister)
                                          { return minister->Status == SIM_Minister::STATUS_AVAILABLE; }));
}

void SIM_MinisterManager::ElectionWin()
{
    const float boost = SIM_GetSimConfig().Get("MINISTER_ELECTIONWIN_BOOST");
    for (SIM_Minister* minister : Ministers)
    {
        if (minister->PCurrentJob)
            minister->AdjustLoyalty(boost);
    }
}

// Called from the minister's constructor, so the entry has no name or traits yet at this point.
void SIM_MinisterManager::AddMinister(SIM_Minister* minister)
{
    Ministers.push_back(minister);
}

// Called from the minister's destructor; it only forgets the pointer and must not delete it.
void SIM_MinisterManager::RemoveMinister(SIM_Minister* minister)
{
    Ministers.erase(std::remove(Ministers.begin(), Ministers.end(), minister), Ministers.end());
    // A queued request of a minister who no longer exists is dropped.
    ResignationQueue.erase(std::remove(ResignationQueue.begin(), ResignationQueue.end(), minister),
                           ResignationQueue.end());
}

// At most one minister should match, since ChooseName keeps full names unique within the pool.
// Null when there is none.
SIM_Minister* SIM_MinisterManager::GetMinisterByFullName(const std::string& name) const
{
    for (SIM_Minister* minister : Ministers)
    {
        if (minister->FullName == name)
            return minister;
    }
    return nullptr;
}

bool SIM_MinisterManager::IsMinisterialGrudge(const SIM_Grudge* grudge) const
{
    return std::any_of(Ministers.begin(), Ministers.end(),
                       [grudge](const SIM_Minister* minister)
                       { return minister->IsMinisterialGrudge(grudge); });
}

void SIM_MinisterManager::PreLoad()
{
    Release();
}

// Deleting shortens the list through RemoveMinister, so the loop takes the front entry each time;
// an iterator over the list would be invalidated.
void SIM_MinisterManager::Release()
{
    // Each destructor takes the minister out of the pool.
    while (!Ministers.empty())
        delete Ministers.front();
    ResignationQueue.clear();
}

void SIM_MinisterManager::PostLoad()
{
    // Every minister of the pool has its links from its two groups, in office or not, as a new
    // game gives them.
    for (SIM_Minister* minister : Ministers)
        minister->PostLoad();
}

// Clears the cached mark and releases the texture of every portrait, all within a single
// composition.
void SIM_MinisterManager::RestorePortraits()
{
    SIM_RenderHooks& renderer = SIM_GetRenderHooks();
    renderer.BeginPortraitComposition();
    for (SIM_Minister* minister : Ministers)
    {
        minister->Portrait.BCached = false;
        renderer.ReleaseTexture(minister->Portrait.CachedFilename);
    }
    renderer.EndPortraitComposition();
}

// Sets both sides of the link, minister and department, or neither. The conditions are tested
// again after the asserts, and departed or fired ministers are refused as well.
bool SIM_MinisterManager::HireMinister(SIM_Minister* minister, SIM_PolicyGroup* group)
{
    if (!minister || !group)
        return false;
    // Taking a filled post, or a minister who serves elsewhere, would leave a minister whose
    // department no longer points back at them: refused rather than carried through.
    GAssert(!group->GetMinister(), __FILE__, __LINE__, "%s", "!PHiringGroup->GetMinister()");
    GAssert(!minister->GetCurrentJob(), __FILE__, __LINE__, "%s", "!pmin->GetCurrentJob()");
    if (group->GetMinister() || minister->GetCurrentJob() || minister->Status != SIM_Minister::STATUS_AVAILABLE)
        return false;
    minister->SetCurrentJob(group);
    group->SetMinister(minister);
    return true;
}

// The cost is read once, so the amount checked is the amount spent. False, with nothing changed,
// when the minister has no post or the capital is too low.
bool SIM_MinisterManager::FireMinister(SIM_Minister* minister)
{
    if (!minister || !minister->GetCurrentJob())
        return false;
    const int cost = minister->GetFireCost();
    if (!SIM_GetPoliticalCapital().CanAfford(cost))
        return false;
    SIM_GetPoliticalCapital().SpendPoints(cost);
    minister->Fire();
    SIM_GetStatistics().ChangeStatistic("MINISTERS_FIRED_PER_TERM", 1.0f);
    return true;
}

// Empties every department but fills none; the former ministers become candidates again, so no new
// ones have to be created.
bool SIM_MinisterManager::ReshuffleCabinet()
{
    if (!CanReshuffle())
        return false;
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
        if (SIM_Minister* minister = group->GetMinister())
            minister->Reshuffle();
    SIM_GetIssueManager().PruneInvalidWarnings();
    SIM_GetScript().RunScript("data/simulation/scripts/reshuffle.txt");
    SIM_GetPoliticalCapital().SpendPoints(ReshuffleCost());
    return true;
}

// With no minister in office there is nothing to reshuffle, so the answer is false even if the
// cost is affordable.
bool SIM_MinisterManager::CanReshuffle()
{
    const std::vector<SIM_PolicyGroup*>& groups = SIM_GetPolicyGroupManager().Groups;
    const bool anyInOffice =
        std::any_of(groups.begin(), groups.end(), [](const SIM_PolicyGroup* g) { return g->GetMinister(); });
    return anyInOffice && SIM_GetPoliticalCapital().CanAfford(ReshuffleCost());
}

int SIM_MinisterManager::ReshuffleCost()
{
    const float cost = SIM_GetSimConfig().Get("CABINET_RESHUFFLE_COST");
    // Data may hold anything; a cost that is no number, or out of range, counts as free.
    if (!std::isfinite(cost) || std::fabs(cost) > 1e9f)
        return 0;
    return static_cast<int>(cost);
}

// The one instance is created on the first call, so it does not depend on the order in which other
// globals are set up.
SIM_MinisterManager& SIM_GetMinisters()
{
    static SIM_MinisterManager instance;
    return instance;
}
