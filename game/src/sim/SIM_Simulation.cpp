#include "SIM_Simulation.h"

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GFileList.h"
#include "GRandom.h"
#include "GTimer.h"
#include "GTranslation.h"
#include "SIM_DilemmaManager.h"
#include "SIM_EventManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_Gameplay.h"
#include "SIM_GlobalEconomy.h"
#include "SIM_GrudgeManager.h"
#include "SIM_IssueManager.h"
#include "SIM_MinisterManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Names.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_Neuron.h"
#include "SIM_OverrideManager.h"
#include "SIM_PartyManager.h"
#include "SIM_Perceptions.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PolicyManager.h"
#include "SIM_PollsManager.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_RandomNeuron.h"
#include "SIM_Script.h"
#include "SIM_SimValueManager.h"
#include "SIM_SituationManager.h"
#include "SIM_SpeechManager.h"
#include "SIM_SpinManager.h"
#include "SIM_VoterFactory.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <algorithm>
#include <iterator>

namespace
{
const int PRECALC_PASSES = 33;

// The order of AllNeurons by kind, and the two halves used by the pre-calculation.
const int ALL_ORDER[] = {0, 1, 2, 11, 10, 8, 9, 5, 18, 4, 12, 6, 15, 16, 7, 13, 14, 17, 3};
const int CORE_ORDER[] = {0, 1, 2, 11, 10, 8, 9, 5, 4, 12, 6, 15};
const int VOTER_ORDER[] = {16, 7, 13, 14, 17, 3, 18};

bool IsVoterSideTarget(int kind)
{
    return kind == NEURON_VOTER || kind == NEURON_VOTERTYPE || kind == NEURON_GROUP_FREQUENCY ||
           kind == NEURON_GROUP_INCOME || kind == NEURON_VOTER_INCOME || kind == NEURON_GROUP_CYNICISM;
}

// A link from a voter group, or from a group's income neuron, into a voter or a voter's income
// neuron, without delay or inertia and with its group active: its turn step (the input moved to
// the desired input, the effect recalculated) is overwritten unread when the group pushes its
// new value into its links later in the neural pass. The groups are calculated before the
// voters, and before every neuron that reads a voter or a voter's income; a voter's income
// neuron is not calculated by the pass at all. (Links from a group into other neurons are read
// by their targets, some of which come earlier in the pass, and step as usual.)
bool IsRecalculatedByItsHost(const SIM_NeuralEffect* link)
{
    const SIM_Neuron* host = link->PHost;
    if (!host || !host->BActive || (host->Type != NEURON_VOTERTYPE && host->Type != NEURON_GROUP_INCOME))
        return false;
    if (link->Delay != 0 || link->InertialDrag != 0 || !link->PTarget)
        return false;
    return link->PTarget->Type == NEURON_VOTER || link->PTarget->Type == NEURON_VOTER_INCOME;
}

struct GlobalDefinition
{
    const char* Name;
    const char* GUIName;
    bool BTranslate;
    float Base;
    bool BActive;
    bool BHidden;
};

const GlobalDefinition GLOBALS[SIM_Simulation::NUM_GLOBALS] = {
    {"_global_socialism", "GLOBALSOCIALISM", true, 0.5f, true, false},
    {"_global_liberalism", "GLOBALLIBERALISM", true, 0.5f, true, false},
    {"_security_", "_security_", false, 0, false, true},
    {"_winning_", "_winning_", false, 0, true, true},
    {"", "", false, 0, false, true},
    {"_effectivedebt_", "_effectivedebt_", false, 0, true, true},
    {"_globaleconomy_", "GLOBALECONOMY", true, 0, true, false},
    {"_global_interest_rates_", "Global Interest Rates", false, 0.5f, true, true},
    {"_year", "Year", false, 0, true, false},
};
} // namespace

void SIM_Simulation::Initialise()
{
    Release();
    if (ChosenSeed)
        GRandom::Init(RANDOM_STREAM_SIZE, *ChosenSeed);
    else
        SeedStreamsAsAtStart();
    SIM_NeuralEffect::FirstCalc = true;
    InitialiseGlobals();
    SIM_GetGlobalEconomy().Initialise();
    SIM_GetNames().Initialise();
    SIM_GetPartyManager().Initialise();
    // Data that lacks what every game needs is reported by each manager concerned, all of it
    // at once, before the set-up is abandoned.
    bool electorate = SIM_GetVoterManager().Initialise();
    SIM_GetPressureGroups().Open();
    SIM_GetDilemmaManager().Initialise();
    SIM_GetPolicyGroupManager().Initialise();
    SIM_GetEventManager().Initialise();
    SIM_GetPolicyManager().Initialise();
    bool values = SIM_GetSimValueManager().Initialise();
    if (!electorate || !values)
    {
        // Reported by the managers; no half-built game is left behind.
        Release();
        return;
    }
    SIM_GetSituationsManager().Initialise();
    SIM_GetGrudgeManager().Initialise();
    SIM_GetMinisters().Initialise();

    // Every neuron a link cell can name exists by now.
    SIM_GetDilemmaManager().ResolveConnections();
    SIM_GetPolicyManager().ResolveConnections();
    SIM_GetEventManager().ResolveConnections();
    SIM_GetSimValueManager().ResolveConnections();
    SIM_GetSituationsManager().ResolveConnections();

    SIM_GetPolicyManager().ImplementUncancellablePolicies();
    if (SIM_Mission* mission = SIM_GetMissions().GetCurrent())
        mission->ApplyPolicies();
    ApplyMissionSpecificData(true);
    ResortNeurons();
    PreCalcCoreSimulation();

    SIM_FinanceManager& finance = SIM_GetFinanceManager();
    finance.InitialiseDebt();
    finance.ProcessCreditRating(true);
    finance.ApplyInterestRateCalculations();
    finance.CalculateIncomeAndExpenditure();
    finance.UpdateHistory();
    SIM_GetGlobalEconomy().BackProjectHistory();
    finance.NextTurn();
    finance.CalculateIncomeAndExpenditure();
    SIM_GetVoterManager().BackprojectHistory();
    finance.BackprojectData();
    SIM_GetVoterManager().PreCalculateIncome();
    SIM_GetVoterManager().PreJoinParties();
    SIM_GetSpinManager().Reset();
    SIM_GetPolicyManager().InitialiseFinanceHistories();
    // Last, once the incomes and parties have settled the voters and their opinions are worked
    // out afresh, so that the polls' history is the electorate the first turn finds. The steps
    // it now follows draw nothing from the game's stream: every later draw is the one it was.
    SIM_GetPollsManager().Initialise();
    BInitialised = true;
}

void SIM_Simulation::SeedStreamsAsAtStart()
{
    GRandom::Init(RANDOM_STREAM_SIZE, APP_GetOptions().GetBool("OPTIONS_RANDOMSTART") ? -1 : 1);
}

void SIM_Simulation::PreCalcCoreSimulation()
{
    GetDebug().DebugOut("Starting PreCalcCoreSimulation...");
    GTimer timer;
    timer.StartTimer();
    for (int pass = 0; pass < PRECALC_PASSES; ++pass)
    {
        for (size_t i = 0; i < CoreNeurons.size(); ++i)
        {
            CoreNeurons[i]->CalculateValue();
            CoreNeurons[i]->UpdateHistory();
        }
        for (size_t i = 0; i < CoreEffects.size(); ++i)
            CoreEffects[i]->NextTurn();
        SIM_GetVoterManager().PreSimulatedNextTurn();
        SIM_GetSituationsManager().NextTurn();
    }
    timer.Update();
    GetDebug().Debug("\n\nPreCalcCoreSimulation time: %.2f seconds\n\n", timer.TotalTime / 1000.0);
    for (size_t i = 0; i < VoterNeurons.size(); ++i)
    {
        VoterNeurons[i]->CalculateValue();
        VoterNeurons[i]->UpdateHistory();
    }
    SIM_NeuralEffect::FirstCalc = true;
    for (size_t i = 0; i < VoterEffects.size(); ++i)
        VoterEffects[i]->NextTurn();
    for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
        group->StepVoterLinks(SIM_VoterLink::STEP_NEXT_TURN);
    SIM_GetVoterManager().NextTurn();
    SIM_NeuralEffect::FirstCalc = false;
}

void SIM_Simulation::NextTurn()
{
    GetDebug().DebugOut("Debug::IssueManager initialising");
    SIM_GetIssueManager().Initialise();
    GetDebug().DebugOut("Debug::Ministers next turn...");
    SIM_GetMinisters().NextTurn();
    GetDebug().DebugOut("Debug::eventmanager next turn...");
    SIM_GetEventManager().NextTurn();
    GetDebug().DebugOut("Debug::Pressure Groups next turn...");
    SIM_GetPressureGroups().NextTurn();
    GetDebug().DebugOut("Debug::policy manager next turn...");
    SIM_GetPolicyManager().NextTurn();
    GetDebug().DebugOut("Debug::global economy next turn...");
    SIM_GetGlobalEconomy().NextTurn();
    GetDebug().DebugOut("Debug::situations manager next turn...");
    SIM_GetSituationsManager().NextTurn();
    GetDebug().DebugOut("Debug::finance manager next turn...");
    SIM_GetFinanceManager().NextTurn();

    GetDebug().DebugOut("Debug::neural processing begins...");
    if (SIM_Neuron* year = Globals[GLOBAL_YEAR])
    {
        year->Base = static_cast<float>(SIM_GetGameplay().CurrentTurn) * 0.25f;
        year->CalculateValue();
    }
    // Index loops: a step may append to the lists (a neuron or link made during the turn).
    for (size_t i = 0; i < AllEffects.size(); ++i)
    {
        if (i + SIM_Neuron::PREFETCH_DISTANCE < AllEffects.size())
            __builtin_prefetch(AllEffects[i + SIM_Neuron::PREFETCH_DISTANCE]);
        SIM_NeuralEffect* link = AllEffects[i];
        if (!IsRecalculatedByItsHost(link))
            link->NextTurn();
    }
    // The voters' links from the groups, kept in the voters' tables: only those from an
    // inactive host step here, for the reason above.
    for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
        group->StepVoterLinks(SIM_VoterLink::STEP_NEXT_TURN, true);
    for (size_t i = 0; i < AllNeurons.size(); ++i)
    {
        if (i + SIM_Neuron::PREFETCH_DISTANCE < AllNeurons.size())
            AllNeurons[i + SIM_Neuron::PREFETCH_DISTANCE]->PrefetchForPass();
        AllNeurons[i]->CalculateValue();
        AllNeurons[i]->UpdateHistory();
    }
    GetDebug().DebugOut("Debug::neural processing complete");

    GetDebug().DebugOut("Debug::dilemma next turn...");
    SIM_GetDilemmaManager().NextTurn();
    GetDebug().DebugOut("Debug::party manager next turn...");
    SIM_GetPartyManager().NextTurn();
    GetDebug().DebugOut("Debug::voter manager next turn...");
    SIM_GetVoterManager().NextTurn();
    GetDebug().DebugOut("Debug::polls manager next turn...");
    SIM_GetPollsManager().NextTurn();
    GetDebug().DebugOut("Debug::grudge manager next turn...");
    SIM_GetGrudgeManager().NextTurn();
    GetDebug().DebugOut("Debug::finance manager next turn...");
    SIM_GetFinanceManager().CalculateIncomeAndExpenditure();
    SIM_GetFinanceManager().UpdateHistory();
}

void SIM_Simulation::PreLoad()
{
    Release();
    InitialiseGlobals();
    SIM_GetFinanceManager().Initialise();
    SIM_GetPartyManager().Initialise();
    bool electorate = SIM_GetVoterManager().PreLoad();
    SIM_GetPressureGroups().Open();

    GetDebug().DebugOut("Debug:Policy Group Initialise...");
    SIM_GetPolicyGroupManager().Initialise();
    GetDebug().DebugOut("Debug:Event Manager Initialise...");
    SIM_GetEventManager().Initialise();
    GetDebug().DebugOut("Debug:Policy Manager Initialise...");
    SIM_GetPolicyManager().Initialise();
    GetDebug().DebugOut("Debug:Sim Value Initialise...");
    bool values = SIM_GetSimValueManager().Initialise();
    if (!electorate || !values)
    {
        Release();
        return;
    }
    GetDebug().DebugOut("Debug:Situation Manager Initialise...");
    SIM_GetSituationsManager().Initialise();
    GetDebug().DebugOut("Debug:Ministers PreLoad...");
    SIM_GetMinisters().PreLoad();
    GetDebug().DebugOut("Debug:GrudgeManager Initialise..");
    SIM_GetGrudgeManager().Initialise();

    GetDebug().DebugOut("Debug:Dilemma Manager ResolveConnections...");
    SIM_GetDilemmaManager().ResolveConnections();
    GetDebug().DebugOut("Debug:Policy Manager ResolveConnections...");
    SIM_GetPolicyManager().ResolveConnections();
    GetDebug().DebugOut("Debug:Event Manager ResolveConnections...");
    SIM_GetEventManager().ResolveConnections();
    GetDebug().DebugOut("Debug:Sim Value ResolveConnections...");
    SIM_GetSimValueManager().ResolveConnections();
    GetDebug().DebugOut("Debug:Situations ResolveConnections...");
    SIM_GetSituationsManager().ResolveConnections();

    GetDebug().DebugOut("Debug:Simulation pre-load completed");
    BInitialised = true;
}

void SIM_Simulation::PostLoad()
{
    // The links that average count only the turns on which their source was active. The saved
    // game holds those flags for policies and situations alone; every other neuron whose flag
    // the game does not change keeps it for the whole game, so its past turns are as it is now.
    // (A link recorded nothing on a turn its source was not yet active, so a turn counted here
    // that was not adds nothing.)
    for (SIM_Neuron* neuron : AllNeurons)
    {
        switch (neuron->Type)
        {
        case NEURON_POLICY:
        case NEURON_SITUATION:
        case NEURON_POLICY_MONEY:
        case NEURON_VOTER:
        case NEURON_VOTER_INCOME:
            continue;
        default:
            std::fill(std::begin(neuron->ActiveHistory), std::end(neuron->ActiveHistory), neuron->BActive);
        }
    }
    // A random value's last draw is not saved: until it draws again it stands at the middle of
    // its range, and its links carry that rather than the data's starting input.
    for (SIM_RandomNeuron* random : RandomNeurons)
    {
        random->Value = (random->Low + random->High) * 0.5f;
        random->UpdateOutputs();
    }
    ResortNeurons();
    for (size_t i = 0; i < AllEffects.size(); ++i)
        AllEffects[i]->CalculateCurrentEffect();
    for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
        group->StepVoterLinks(SIM_VoterLink::STEP_CALCULATE);
    if (SIM_Neuron* winning = Globals[GLOBAL_WINNING])
        winning->Base = winning->Value;
    SIM_GetVoterManager().PostLoad();
}

std::string SIM_Simulation::MissionFolder() const
{
    SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    if (!mission)
        return std::string();
    size_t separator = mission->File.find_last_of("/\\");
    // A mission file named without a folder lies in the working folder.
    return separator == std::string::npos ? std::string(".") : mission->File.substr(0, separator);
}

void SIM_Simulation::ApplyMissionSpecificData(bool runScripts)
{
    SIM_OverrideManager& overrides = SIM_GetOverrides();
    std::string folder = MissionFolder();
    if (!folder.empty())
    {
        overrides.Load(folder + "/overrides/*.ini");
        overrides.Apply();
        if (runScripts)
        {
            // Named relative to the mission's folder, so that they resolve inside it.
            GFileList scripts;
            scripts.AddFiles(folder + "/scripts/*.txt");
            for (const std::string& script : scripts.Files)
                SIM_GetScript().RunScript("scripts/" + script, folder);
        }
    }
    // Without a user folder (a headless run that never set one) there is nothing to read;
    // an empty path would otherwise name the root folder.
    const std::string& user = GetGame().OverridesDirectory;
    if (!user.empty())
    {
        overrides.Load(user + "/*.ini");
        overrides.Apply();
    }
    // The mods come last, so theirs win.
    for (const std::string& mod : APP_GetModSupport().EnabledFolders)
    {
        overrides.Load(mod + "/data/overrides/*.ini");
        overrides.Apply();
    }
}

void SIM_Simulation::Release()
{
    SIM_Neuron::BIgnoreAll = true;
    SIM_GetPressureGroups().Close();
    SIM_GetPartyManager().Release();
    SIM_GetIssueManager().Release();
    SIM_GetDilemmaManager().Release();
    SIM_GetEventManager().Release();
    SIM_GetPolicyManager().Release();
    SIM_GetSituationsManager().Release();
    SIM_GetSimValueManager().Release();
    SIM_GetVoterManager().Release();
    SIM_GetPolicyGroupManager().Release();
    SIM_GetMinisters().Release();
    SIM_GetGrudgeManager().ClearGrudges();
    SIM_GetSpeechManager().Release();

    ReleaseGlobals();
    // Deleted; their places in AllNeurons go with the list, emptied just below.
    GDeleteAll(RandomNeurons);

    CoreNeurons.clear();
    VoterNeurons.clear();
    AllNeurons.clear();
    ForgetNames();
    SIM_Neuron::All.clear();
    SIM_Neuron::ClearNameCache();
    SIM_Neuron::BIgnoreAll = false;

    AllEffects.clear();
    CoreEffects.clear();
    VoterEffects.clear();
    BInitialised = false;
    // Also after a set-up abandoned half-way: a later load must not move delayed links at once.
    SIM_NeuralEffect::FirstCalc = false;
    SIM_GetNeuralFactory().Clear();
    SIM_GetVoterFactory().Clear();
}

void SIM_Simulation::InitialiseGlobals()
{
    for (int slot = 0; slot < NUM_GLOBALS; ++slot)
    {
        const GlobalDefinition& definition = GLOBALS[slot];
        SIM_Neuron* neuron = new SIM_Neuron();
        neuron->Type = NEURON_SIMVALUE;
        neuron->Name = definition.Name;
        neuron->GUIName =
            definition.BTranslate ? GTranslation::GetString(definition.GUIName) : definition.GUIName;
        neuron->Base = definition.Base;
        neuron->BActive = definition.BActive;
        neuron->BHidden = definition.BHidden;
        neuron->CalculateValue();
        AddNeuron(neuron);
        Globals[slot] = neuron;
    }
    // The year runs past the usual range; it was calculated (to 0) before the range changed.
    Globals[GLOBAL_YEAR]->Min = 0;
    Globals[GLOBAL_YEAR]->Max = 50;
    SIM_GetPerceptions().Initialise();
}

void SIM_Simulation::ReleaseGlobals()
{
    for (int slot = 0; slot < NUM_GLOBALS; ++slot)
    {
        if (!Globals[slot])
            continue;
        std::erase(AllNeurons, Globals[slot]);
        ForgetNames();
        delete Globals[slot];
        Globals[slot] = nullptr;
    }
    SIM_GetPerceptions().Release();
}

void SIM_Simulation::ResortNeurons()
{
    std::vector<SIM_Neuron*> buckets[NUM_NEURON_TYPES];
    for (SIM_Neuron* neuron : AllNeurons)
    {
        int kind = neuron->Type;
        if (kind < 0 || kind >= NUM_NEURON_TYPES)
        {
            // Kept, and calculated with the core, rather than lost from the passes.
            GetDebug().Error("Neuron [%s] has the unknown kind %d", neuron->Name.c_str(), kind);
            kind = NEURON_UNUSED;
        }
        buckets[kind].push_back(neuron);
    }
    AllNeurons.clear();
    ForgetNames();
    CoreNeurons.clear();
    VoterNeurons.clear();
    CoreEffects.clear();
    VoterEffects.clear();
    for (int kind : ALL_ORDER)
        AllNeurons.insert(AllNeurons.end(), buckets[kind].begin(), buckets[kind].end());
    for (int kind : CORE_ORDER)
        CoreNeurons.insert(CoreNeurons.end(), buckets[kind].begin(), buckets[kind].end());
    for (int kind : VOTER_ORDER)
        VoterNeurons.insert(VoterNeurons.end(), buckets[kind].begin(), buckets[kind].end());
    for (SIM_NeuralEffect* link : AllEffects)
    {
        if (link->PTarget && IsVoterSideTarget(link->PTarget->Type))
            VoterEffects.push_back(link);
        else
            CoreEffects.push_back(link);
    }
}

void SIM_Simulation::AddNeuron(SIM_Neuron* neuron)
{
    AllNeurons.push_back(neuron);
}

void SIM_Simulation::RemoveNeuron(SIM_Neuron* neuron)
{
    // Most neurons that go (grudges, voters' income neurons) were never in the list.
    if (std::erase(AllNeurons, neuron) != 0)
        std::erase_if(NameCache, [neuron](const auto& entry) { return entry.second == neuron; });
    // The calculation orders hold no neuron that no longer exists either.
    std::erase(CoreNeurons, neuron);
    std::erase(VoterNeurons, neuron);
}

void SIM_Simulation::AddRandomNeuron(SIM_RandomNeuron* neuron)
{
    AllNeurons.push_back(neuron);
    RandomNeurons.push_back(neuron);
}

void SIM_Simulation::AddNeuralEffect(SIM_NeuralEffect* link)
{
    AllEffects.push_back(link);
}

void SIM_Simulation::RemoveNeuralEffects(const std::vector<SIM_NeuralEffect*>& links)
{
    if (links.empty())
        return;
    // One pass over each list for all of them, each list keeping its order.
    // A neuron that goes during a turn (a grudge) has a link or two: those are compared
    // directly, which is cheaper for each of the thousands of links passed over than a search.
    if (links.size() <= 2)
    {
        const SIM_NeuralEffect* first = links.front();
        const SIM_NeuralEffect* second = links.back();
        const auto leaving = [first, second](const SIM_NeuralEffect* link)
        { return (link == first) | (link == second); };
        for (std::vector<SIM_NeuralEffect*>* list : {&AllEffects, &CoreEffects, &VoterEffects})
            list->erase(std::remove_if(list->begin(), list->end(), leaving), list->end());
        return;
    }
    std::vector<const SIM_NeuralEffect*> sorted(links.begin(), links.end());
    std::sort(sorted.begin(), sorted.end());
    const auto leaving = [&sorted](const SIM_NeuralEffect* link)
    { return std::binary_search(sorted.begin(), sorted.end(), link); };
    for (std::vector<SIM_NeuralEffect*>* list : {&AllEffects, &CoreEffects, &VoterEffects})
        list->erase(std::remove_if(list->begin(), list->end(), leaving), list->end());
}

void SIM_Simulation::RemoveNeuralEffect(SIM_NeuralEffect* link)
{
    std::erase(AllEffects, link);
    // A link given back to the pool may be handed out again: no list keeps its old address.
    std::erase(CoreEffects, link);
    std::erase(VoterEffects, link);
}

SIM_Neuron* SIM_Simulation::GetNeuronByName(const std::string& name) const
{
    // Asked by name many times a turn (the achievements' conditions): a name found once is
    // answered without reading every neuron's name again.
    const auto cached = NameCache.find(name);
    if (cached != NameCache.end() && cached->second->Name == name)
        return cached->second;
    for (SIM_Neuron* neuron : AllNeurons)
    {
        if (neuron->Name == name)
        {
            NameCache.insert_or_assign(name, neuron);
            return neuron;
        }
    }
    if (cached != NameCache.end())
        NameCache.erase(cached);
    GWarning(("Failed to find neuron: [" + name + "]").c_str(), __FILE__, __LINE__);
    return nullptr;
}

SIM_NeuralEffect* SIM_Simulation::GetEffect(const std::string& hostName, const std::string& targetName) const
{
    for (SIM_NeuralEffect* link : AllEffects)
    {
        if (link->PHost && link->PTarget && link->PHost->Name == hostName &&
            link->PTarget->Name == targetName)
            return link;
    }
    return nullptr;
}

SIM_Simulation& SIM_GetSimulation()
{
    static SIM_Simulation simulation;
    return simulation;
}
