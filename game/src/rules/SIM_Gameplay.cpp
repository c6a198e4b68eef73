#include "SIM_Gameplay.h"

#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "APP_Options.h"
#include "GDebugEngine.h"
#include "GRand.h"
#include "GUI_DonorPortraits.h"
#include "PlatformUtils.h"
#include "SIM_Achievements.h"
#include "SIM_CampaignContent.h"
#include "SIM_Changelog.h"
#include "SIM_CompassProgress.h"
#include "SIM_Donor.h"
#include "SIM_ElectionManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_Fundraising.h"
#include "SIM_IssueManager.h"
#include "SIM_LoadGame.h"
#include "SIM_ManifestoManager.h"
#include "SIM_MinisterManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Neuron.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Perceptions.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_PollsManager.h"
#include "SIM_PortraitManager.h"
#include "SIM_ReportManager.h"
#include "SIM_SaveGame.h"
#include "SIM_ScreenStateHooks.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_SoundHooks.h"
#include "SIM_SpeechManager.h"
#include "SIM_ThreadManager.h"
#include "SIM_TransitionHooks.h"
#include "SIM_TutorialHooks.h"
#include "SIM_WindowHooks.h"

#include <algorithm>
#include <cmath>

namespace
{
// The ratio of debt to GDP at which "_winning_" starts to fall, and the largest fall.
constexpr double DEBT_PENALTY_START = 0.4;
constexpr double DEBT_PENALTY_MAX = 0.2;
} // namespace

void SIM_Gameplay::NewGame()
{
    GetGame().SetGameMode(APP_Game::MODE_LOADINGSCREEN);
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    screen.Initialise(nullptr, NewGameFunc);
    SIM_ThreadManager& threads = SIM_GetThreadManager();
    if (threads.IsThreadRunning())
        return;
    // The last game's icons point at its neurons, which the new game's set-up frees: they go
    // first.
    ReleaseGUI();
    screen.BThreadDone = false;
    threads.StartNewThread(NewGameThread, "New Game", StaticPrepareNewGameGUI);
}

bool SIM_Gameplay::NewGame(SIM_Mission* mission, const SIM_MissionOptions::Choices& choices)
{
    if (!mission || !SIM_PartyManager::NamesCanBeSaved(choices.PlayerPartyName, choices.OppositionPartyName))
        return false;
    SIM_GetMissions().SetCurrent(mission);
    SIM_GetMissionOptions().Store(choices);
    NewGame();
    return true;
}

int NewGameThread(void*)
{
    SIM_GetGameplay().MultithreadNewGame();
    APP_GetLoadingScreen().MarkJobDone();
    return 0;
}

void SIM_Gameplay::MultithreadNewGame()
{
    GetDebug().DebugOut("Starting new game...");
    ForgetLastGame();
    SIM_GetScreenStateHooks().SetManifestoPendingView(false);
    // The game's own streams are seeded by the simulation's set-up.
    GSrand(PlatformUtils::GetTicks());
    SIM_GetFinanceManager().Initialise();
    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.Initialise();
    if (!simulation.BInitialised)
    {
        // The managers have reported what the data lacks; there is no game to set up.
        GetDebug().DebugOut("New game abandoned: the data lacks what every game needs");
        return;
    }
    SIM_GetPartyManager().CalculateActivists();
    SIM_GetPartyManager().BackProject();
    SIM_GetPoliticalCapital().Initialise();
    SIM_GetReports().Initialise();
    SIM_GetElections().Initialise();
    SIM_GetFundraising().Initialise();
    SIM_GetAchievements().Initialise();
    SIM_GetChangelog().Clear();
    PopulateInheritedValues();
    // Nothing raised while the game was set up survives into the first turn.
    SIM_GetIssueManager().Release();
    SIM_GetPortraitManager().PreCacheMinisters();
    if (SIM_IsCampaignEnabled())
        SIM_GetManifesto().Initialise();
    SIM_GetSoundHooks().UpdateMood();
    SIM_GetCompassProgress().Clear();
    CurrentTurn = 0;
    SIM_GetCompassProgress().NextTurn();
}

void SIM_Gameplay::StaticPrepareNewGameGUI()
{
    SIM_GetGameplay().PrepareNewGameGUI();
    if (SIM_GetSimulation().BInitialised && !SIM_GetWindowHooks().IsOpen(SIM_WindowHooks::GAME_OVER))
        SIM_GetTutorialHooks().StartTutorial("Welcome");
}

void SIM_Gameplay::PrepareNewGameGUI()
{
    if (!SIM_GetSimulation().BInitialised)
    {
        // The set-up was abandoned and reported: back to the menu rather than into no game.
        GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
        return;
    }
    SIM_ScreenStateHooks& state = SIM_GetScreenStateHooks();
    SIM_WindowHooks& windows = SIM_GetWindowHooks();
    state.ForgetIconPlaces();
    RebuildGUI();
    if (const SIM_Mission* mission = SIM_GetMissions().GetCurrent())
        state.SetFlag(mission->Flag);
    windows.Open(SIM_WindowHooks::ICON_CONNECTIONS);
    // A mission's start script ended the game while it was set up: the game over stands alone
    // over the game, as it does after a turn, with no briefing above it.
    if (windows.IsOpen(SIM_WindowHooks::GAME_OVER))
        return;
    windows.Open(SIM_WindowHooks::START_SCREEN);
}

void SIM_Gameplay::NewGameFunc(unsigned long)
{
    SIM_GetTransitionHooks().InitiateTransition();
    GetGame().SetGameMode(APP_Game::MODE_GAME);
}

void SIM_Gameplay::NextTurn()
{
    GetGame().SetGameMode(APP_Game::MODE_LOADINGSCREEN);
    SIM_ThreadManager& threads = SIM_GetThreadManager();
    if (threads.IsThreadRunning())
        return;
    // Armed here, before the job exists, so that only the main thread touches the screen and
    // no click of the last job's ready screen can land while the turn runs.
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    screen.Initialise(nullptr, NextTurnFunc);
    GetDebug().DebugOut("Debug::Loading Screen Initialised");
    screen.BThreadDone = false;
    threads.StartNewThread(NextTurnThread, "Next Turn", StaticPrepareNextTurnGUI);
}

int NextTurnThread(void*)
{
    SIM_GetGameplay().MultithreadNextTurn();
    APP_GetLoadingScreen().MarkJobDone();
    return 0;
}

void SIM_Gameplay::MultithreadNextTurn()
{
    GetDebug().DebugOut("Debug::MultithreadNextTurn Start");
    // Read before the election timer counts this turn down: the turn that starts with one turn
    // left is the one the election follows.
    BElectionTurn = SIM_GetElections().TurnsUntilElection <= 1;

    SIM_GetSimulation().NextTurn();
    GetDebug().DebugOut("Debug::simulation processed");
    SIM_GetPoliticalCapital().NextTurn();
    GetDebug().DebugOut("Debug::Political capital processed");
    SIM_GetElections().NextTurn();
    GetDebug().DebugOut("Debug::Elections processed");
    ProcessAutobalance();
    GetDebug().DebugOut("Debug::Autobal processed");
    SIM_GetAchievements().Check();
    GetDebug().DebugOut("Debug::Achievements checked");
    ++CurrentTurn;
    SIM_GetCompassProgress().NextTurn();
    if (SIM_IsCampaignEnabled())
    {
        SIM_GetManifesto().NextTurn();
        SIM_GetSpeechManager().NextTurn();
        SIM_GetFundraising().NextTurn();
        SIM_GetPerceptions().NextTurn();
    }
    GetDebug().DebugOut("Debug::Compass progress checked");

    if (APP_GetOptions().GetBool("OPTIONS_AUTOSAVE"))
    {
        // The game goes on from the file only when the file was written.
        if (SIM_SaveGame::AutoSave())
        {
            GetDebug().DebugOut("Debug::Autosave complete");
            SIM_LoadGame::AutoLoad();
            GetDebug().DebugOut("Debug::Autoload complete");
        }
        else
            GetDebug().DebugOut("Debug::Autosave failed; the game goes on without reloading");
    }
    SIM_GetSoundHooks().UpdateMood();
    GetDebug().DebugOut("Debug::MultithreadNextTurn complete");
}

void SIM_Gameplay::StaticPrepareNextTurnGUI()
{
    SIM_GetGameplay().PrepareNextTurnGUI();
}

void SIM_Gameplay::PrepareNextTurnGUI()
{
    RebuildGUI();
    SIM_GetReports().GenerateReport();
    SIM_WindowHooks& windows = SIM_GetWindowHooks();
    // A script ended the game during the turn.
    if (windows.IsOpen(SIM_WindowHooks::GAME_OVER))
        return;
    if (!BElectionTurn)
        windows.Open(SIM_WindowHooks::NEXT_TURN_REPORT);
    else
        SIM_GetElections().ProcessElection();
}

void SIM_Gameplay::NextTurnFunc(unsigned long)
{
    SIM_GetTransitionHooks().InitiateTransition();
    GetGame().SetGameMode(APP_Game::MODE_GAME);
}

void SIM_Gameplay::ProcessAutobalance()
{
    const double v = SIM_GetPollsManager().PotentialVoteRate;
    const double r = SIM_GetFinanceManager().DebtRatio;
    const double d = std::max(0.0, r - DEBT_PENALTY_START);
    const double penalty = d > 1 ? DEBT_PENALTY_MAX : DEBT_PENALTY_MAX * d;
    float w = static_cast<float>(v - penalty);
    w = std::isfinite(w) ? std::clamp(w, 0.0f, 1.0f) : 0;
    SIM_Neuron* winning = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_WINNING];
    if (!winning)
        return;
    winning->Base = w;
    winning->CalculateValue();
    winning->UpdateOutputs();
}

void SIM_Gameplay::PopulateInheritedValues()
{
    InheritedValues.clear();
    for (const SIM_SimValue* value : SIM_GetSimValueManager().Values)
    {
        if (value->BActive && value->PGroup)
            InheritedValues.push_back({value->Name, value->Value});
    }
}

float SIM_Gameplay::GetInheritedValue(const std::string& name) const
{
    for (const InheritedValue& value : InheritedValues)
    {
        if (value.Name == name)
            return value.Value;
    }
    return 0;
}

void SIM_Gameplay::RebuildGUI()
{
    SIM_WindowHooks& windows = SIM_GetWindowHooks();
    for (SIM_WindowHooks::WINDOW window : {SIM_WindowHooks::TOP_STRIP, SIM_WindowHooks::VOTER_TYPE_CLUSTER,
                                           SIM_WindowHooks::POLICY_GROUPS, SIM_WindowHooks::ICON_CONNECTIONS})
        windows.Open(window);
}

void SIM_Gameplay::ReleaseGUI()
{
    SIM_WindowHooks& windows = SIM_GetWindowHooks();
    for (SIM_WindowHooks::WINDOW window :
         {SIM_WindowHooks::START_SCREEN, SIM_WindowHooks::TOP_STRIP, SIM_WindowHooks::POLICY_GROUPS,
          SIM_WindowHooks::VOTER_TYPE_CLUSTER, SIM_WindowHooks::ICON_CONNECTIONS})
        windows.Close(window);
    SIM_GetScreenStateHooks().ForgetGameWindows();
}

void SIM_Gameplay::PreLoadGame()
{
    ReleaseGUI();
    ForgetLastGame();
    SIM_GetSimulation().PreLoad();
    SIM_GetIssueManager().Release();
    SIM_GetAchievements().Initialise();
}

void SIM_Gameplay::ForgetLastGame()
{
    // First, as the services below may point into the model.
    SIM_GetSimulation().Release();
    // The set-up reads the turn (the ministers' honeymoon, the year) before it sets it.
    // (Whether this turn ends the term is the turn's own: the turn's reload of its autosave
    // keeps it.)
    CurrentTurn = 0;
    InheritedValues.clear();
    SIM_GetPoliticalCapital() = SIM_PoliticalCapital();
    // The campaign's terms of every voter's approval, which the set-up works out before the
    // campaign's own set-up comes.
    SIM_GetPerceptions().TotalImpact = 0;
    SIM_GetFundraising().RelativeSpend = 0;
    // The donors' pictures are those of the packs enabled now, which need not be the packs of
    // the first game: how many there are decides the draws a new donor takes.
    GUI_GetDonorPortraits().CountPortraits();
}

void SIM_Gameplay::PostLoadGame()
{
    if (SIM_IsCampaignEnabled())
    {
        SIM_GetPerceptions().PostLoad();
        SIM_GetFundraising().PostLoad();
    }
    SIM_GetSimulation().PostLoad();
    // The saved game holds each party's activists as its last turn counted them, in the newest
    // slot of their history; counted again now, they would follow approvals the turn changed
    // after.
    for (const auto& party : SIM_GetPartyManager().Parties)
        party->SetActivists(party->ActivistHistory[0]);
    SIM_GetReports().Initialise();
    SIM_GetMinisters().PostLoad();
    // The flag is not saved: a game loaded one turn before its election asks for its manifesto
    // again unless a pledge was made, and no other game's flag survives the load.
    SIM_GetScreenStateHooks().SetManifestoPendingView(false);
    if (SIM_IsCampaignEnabled() && SIM_GetManifesto().IsViewDue())
        SIM_GetScreenStateHooks().SetManifestoPendingView(true);
}

void SIM_Gameplay::Release()
{
    // The donors outlive the model (a saved game without the campaign sections keeps them) but
    // their groups go with it.
    for (auto& donor : SIM_GetFundraising().Donors)
    {
        if (donor)
            donor->PSympathyGroup1 = donor->PSympathyGroup2 = nullptr;
    }
    // The screens go before the model: each icon, as it is deleted, clears the icon pointer of
    // its neuron, which must still be there.
    SIM_WindowHooks& windows = SIM_GetWindowHooks();
    // The report is still open when the program closes at a turn's ready screen; leaving the
    // game screen closes it otherwise.
    for (SIM_WindowHooks::WINDOW window :
         {SIM_WindowHooks::START_SCREEN, SIM_WindowHooks::DEVELOPER_WINDOWS, SIM_WindowHooks::POLICY_DETAILS,
          SIM_WindowHooks::ICONS, SIM_WindowHooks::ELECTION_RESULTS, SIM_WindowHooks::NEXT_TURN_REPORT,
          SIM_WindowHooks::POLICY_GROUPS, SIM_WindowHooks::VOTER_TYPE_CLUSTER})
        windows.Close(window);
    GAssert(!windows.IsOpen(SIM_WindowHooks::ICONS), __FILE__, __LINE__, "%s",
            "GUI_GetIconManager()->All.empty()");
    windows.Close(SIM_WindowHooks::ICON_CONNECTIONS);
    windows.Close(SIM_WindowHooks::TOP_STRIP);
    SIM_GetScreenStateHooks().ForgetGameWindows();
    SIM_GetSimulation().Release();
    SIM_GetReports().Release();
}

SIM_Gameplay& SIM_GetGameplay()
{
    static SIM_Gameplay instance;
    return instance;
}
