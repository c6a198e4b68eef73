/*
 * Loads the achievements, restores which are unlocked and evaluates the built-in tests against the
 * current state of the simulation. Initialise fills All first and then marks the names found in
 * the user's file. Check passes over the list; an achievement whose condition names a built-in
 * test comes back through CheckMet, and one that unlocks calls Save, which rewrites the file from
 * All. Release empties the list but leaves BLoaded alone, so Reload clears that flag before
 * reading again.
 */
#include "SIM_Achievements.h"

#include "APP_Game.h"
#include "AtomicWrite.h"
#include "CSpreadsheet.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "IniLoader.h"
#include "SIM_Achievement.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_FinanceManager.h"
#include "SIM_Gameplay.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Statistics.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace
{
constexpr int FINANCE_TURNS = SIM_FinanceManager::HISTORY_SIZE;

float Statistic(const char* name)
{
    return SIM_GetStatistics().GetStatistic(name);
}

int Turn()
{
    return SIM_GetGameplay().CurrentTurn;
}

// The history entries of the budget, newest first.
float BudgetHistory(bool income, int turnsAgo)
{
    // No bounds check here: RelativeMoney turns away a turnsAgo outside the history before it
    // calls.
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    return income ? finance.IncomeHistory[turnsAgo] : finance.ExpenditureHistory[turnsAgo];
}

bool OnePartyState()
{
    const SIM_PartyManager& parties = SIM_GetPartyManager();
    if (!parties.PlayerParty || !parties.OppositionParty)
        return false;
    const size_t player = parties.PlayerParty->Members.size();
    const size_t opposition = parties.OppositionParty->Members.size();
    // The clamp at 0 keeps a negative voter count from becoming a huge size_t. With 100 voters, 52
    // members against 12 pass (52 > 48 and 52 >= 50); against 13 they fail, as 52 is not more than
    // 52.
    const size_t half = static_cast<size_t>(std::max(0, SIM_GetVoterManager().VoterCount / 2));
    return player > 4 * opposition && player >= half;
}

bool EducationalFailure()
{
    const SIM_SimValue* education = SIM_GetSimValueManager().GetSimValue("Education");
    if (!education)
        return false;
    // An inherited value of 0.5 gives a limit of 0.45, and the six newest entries must all be at
    // or below it. A product that is not finite gives a limit of 0.
    float limit = 0.9f * SIM_GetGameplay().GetInheritedValue("Education");
    limit = std::isfinite(limit) ? std::clamp(limit, 0.0f, 1.0f) : 0;
    for (int i = 0; i < 6; ++i)
    {
        if (education->History[i] > limit)
            return false;
    }
    return true;
}

bool Stability()
{
    // The window below covers 16 history entries; before turn 17 the test fails whatever they
    // hold.
    if (Turn() < 17)
        return false;
    const SIM_SimValue* gdp = SIM_GetSimValueManager().GetSimValue("GDP");
    GAssert(gdp != nullptr, __FILE__, __LINE__, "%s", "psim");
    if (!gdp)
        return false;
    // For values between 0 and 1 the first entry replaces both starting figures. Entries from 0.5
    // to 0.64 pass with a spread of 0.14; 0.66 would make it 0.16 and fail.
    float smallest = 1;
    float largest = 0;
    for (int i = 0; i < 16; ++i)
    {
        smallest = std::min(smallest, gdp->History[i]);
        largest = std::max(largest, gdp->History[i]);
    }
    return largest - smallest <= 0.15f;
}

bool Military()
{
    const SIM_Policy* police = SIM_GetPolicyManager().GetPolicy("ArmedPolice");
    if (!police)
        return false;
    for (int i = 0; i < 8; ++i)
    {
        // The cost is the policy's present one in each round; only the budget entry it is divided
        // by goes back i turns. The negated comparison also makes a NaN share fail.
        if (!(SIM_GetAchievements().RelativeMoney("MilitarySpending", false, i) > 0.25f))
            return false;
        if (!police->ActiveHistory[i] || !(police->History[i] > 0.8f))
            return false;
    }
    return true;
}

bool SovereignWealth()
{
    const float debt = SIM_GetFinanceManager().Debt;
    const SIM_SimValue* gdp = SIM_GetSimValueManager().GetSimValue("GDP");
    // Savings measured against an economy of no size say nothing.
    if (!gdp || !(debt < 0) || !(gdp->Value > 0))
        return false;
    // Debt below 0 means savings: savings of 0.6 with a GDP of 0.5 give 1.2 and pass, while a
    // ratio of exactly 1 does not.
    return -debt / gdp->Value > 1;
}

bool WorldStage()
{
    const auto& missions = SIM_GetMissions().Missions;
    // An empty list would run through the loop below untested and pass, so it is refused here.
    if (missions.empty())
        return false;
    for (const auto& mission : missions)
    {
        if (!SIM_GetStatistics().IsMissionBeaten(mission->Name))
            return false;
    }
    return true;
}

bool PopularLeader()
{
    const std::vector<SIM_VoterType*>& groups = SIM_GetVoterManager().Groups;
    if (groups.empty())
        return false;
    size_t happy = 0;
    // Each comparison adds 0 or 1. With 8 groups the bar is 6.4, so 7 must stand at 0.7 or higher.
    for (const SIM_VoterType* group : groups)
        happy += group->Value >= 0.7f;
    return static_cast<float>(happy) >= 0.8f * static_cast<float>(groups.size());
}

bool CabinetGovernment()
{
    SIM_Changelog& log = SIM_GetChangelog();
    const SIM_ChangeEvent* resigned = log.GetLastEvent(SIM_ChangeEvent::CHANGE_MINISTER_RESIGNED);
    const int resignedTurn = resigned ? resigned->Turn : -1;
    const SIM_ChangeEvent* fired = log.GetLastEvent(SIM_ChangeEvent::CHANGE_MINISTER_FIRED);
    const int firedTurn = fired ? fired->Turn : -1;
    // Without either event on record there is no turn to count from, and the test fails.
    if (!resigned && !fired)
        return false;
    // Counts from the later of the two: with a firing in turn 5 and a resignation in turn 10, the
    // test first holds in turn 34.
    return Turn() - std::max(resignedTurn, firedTurn) >= 24;
}

const std::map<std::string, std::function<bool()>>& BuiltInTests()
{
    // Built on the first call and kept. The functions read the simulation when they are called, so
    // no result is cached.
    static const std::map<std::string, std::function<bool()>> tests = {
        {"*ONEPARTYSTATE", OnePartyState},
        {"*LONELY", [] { return Statistic("MINISTERS_FIRED_PER_TERM") >= 6; }},
        {"*EDUCATIONALFAILURE", EducationalFailure},
        {"*STABILITY", Stability},
        {"*APATHY", [] { return Statistic("ELECTIONS_APATHY") > 1; }},
        {"*NARCOTIC",
         [] { return SIM_GetAchievements().RelativeMoney("RecreationalDrugsTax", true, 0) > 0.1f; }},
        {"*MILITARY", Military},
        {"*SURVIVOR", [] { return Statistic("ASSASSINATIONS_SURVIVED") > 4; }},
        {"*SOVEREIGNWEALTH", SovereignWealth},
        {"*ELDERSTATESMAN", [] { return Statistic("ELECTION_WINS") > 4; }},
        {"*FILLIBUSTER", [] { return SIM_GetStatistics().GetAppTimeInSeconds() > 7200; }},
        {"*WORLDSTAGE", WorldStage},
        {"*POPULARLEADER", PopularLeader},
        {"*CABINETGOVERNMENT", CabinetGovernment},
        {"*BALANCEDBUDGET",
         [] { return Turn() >= 20 && SIM_GetFinanceManager().HasMaintainedBalancedBudget(); }},
    };
    return tests;
}
} // namespace

SIM_Achievements::~SIM_Achievements()
{
    Release();
}

std::string SIM_Achievements::FilePath()
{
    const std::string& user = GetGame().UserDirectory;
    return user.empty() ? std::string() : user + "/achievements.ini";
}

void SIM_Achievements::Initialise()
{
    if (BLoaded)
        return;
    const auto addAchievement = [this](const std::string& row)
    {
        auto* achievement = new SIM_Achievement(row);
        All.push_back(achievement);
        // Reported but still kept in the list: such an achievement can unlock, and Save leaves its
        // name out.
        if (!SIM_Mission::IsSafeName(achievement->Name))
            GetDebug().Error("Achievement name [%s] cannot be kept in achievements.ini; once unlocked it "
                             "stays so for this run only",
                             achievement->Name.c_str());
    };
    CSpreadsheet::ReadRows(FileName, addAchievement);
    const std::string path = FilePath();
    if (!path.empty())
    {
        IniLoader unlocked;
        unlocked.LoadSection("achievements", path);
        for (const IniLoader::KeyValue& entry : unlocked.GetEntries())
        {
            // Names that match no loaded achievement are ignored. Setting the flag directly, not
            // through Trigger, avoids a pop-up and a rewrite of the file for each restored name.
            if (SIM_Achievement* achievement = GetByName(entry.Key))
                achievement->Unlocked = true;
        }
    }
    BLoaded = true;
}

void SIM_Achievements::Reload()
{
    Release();
    BLoaded = false;
    Initialise();
}

void SIM_Achievements::Check()
{
    // An unlock calls Save in the middle of this loop; Save only reads All, so the iteration stays
    // valid.
    for (SIM_Achievement* achievement : All)
        achievement->Check();
}

bool SIM_Achievements::Save()
{
    const std::string path = FilePath();
    if (path.empty())
    {
        GetDebug().DebugOut("No user folder: the unlocked achievements are not written");
        return false;
    }
    const bool written =
        WriteFileAtomically(path,
                            [this](FILE* file)
                            {
                                if (fputs("[achievements]\n", file) < 0)
                                    return false;
                                for (const SIM_Achievement* achievement : All)
                                {
                                    // A name that would not read back as itself is left out (reported when
                                    // read).
                                    if (achievement->Unlocked && SIM_Mission::IsSafeName(achievement->Name) &&
                                        fprintf(file, "%s\n", achievement->Name.c_str()) < 0)
                                        return false;
                                }
                                return true;
                            });
    GAssert(written, __FILE__, __LINE__, "%s", "pfile");
    return written;
}

SIM_Achievement* SIM_Achievements::GetByName(const std::string& name) const
{
    for (SIM_Achievement* achievement : All)
    {
        // The match is exact and case-sensitive; of two equal names the first in file order wins.
        if (achievement->Name == name)
            return achievement;
    }
    return nullptr;
}

float SIM_Achievements::GetTotalProgress() const
{
    if (All.empty())
        return 0;
    size_t unlocked = 0;
    for (const SIM_Achievement* achievement : All)
        unlocked += achievement->Unlocked;
    return static_cast<float>(unlocked) / static_cast<float>(All.size());
}

float SIM_Achievements::RelativeMoney(const std::string& name, bool income, int turnsAgo) const
{
    SIM_Policy* policy = SIM_GetPolicyManager().GetPolicy(name);
    if (!policy || !policy->BActive || turnsAgo < 0 || turnsAgo >= FINANCE_TURNS)
        return 0;
    const float money = income ? policy->GetIncome() : policy->GetCost();
    const float budget = BudgetHistory(income, turnsAgo);
    if (!(budget > 0))
        return 1;
    return money / budget;
}

bool SIM_Achievements::CheckMet(const std::string& test) const
{
    const auto& tests = BuiltInTests();
    auto found = tests.find(test);
    // The key includes the asterisk, so the bare word LONELY finds nothing.
    return found != tests.end() && found->second();
}

void SIM_Achievements::Release()
{
    // Pointers obtained earlier from GetByName dangle after this.
    GDeleteAll(All);
}

SIM_Achievements& SIM_GetAchievements()
{
    static SIM_Achievements instance;
    return instance;
}
