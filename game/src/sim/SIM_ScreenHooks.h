#pragma once
// How the model reaches the screens: the in-game strips and the icon web opened and closed
// around a turn, and the windows the rules open. Without a window there are no screens: every
// operation does nothing and every question answers that nothing is open.
//
// The interface layer installs its own at start-up; the object must live until replaced.

#include <string>

class SIM_Dilemma;
class SIM_Attack;
class SIM_SpinEvent;
class SIM_Achievement;

class SIM_ScreenHooks
{
  public:
    virtual ~SIM_ScreenHooks() = default;

    // The icon web's connector lines: rebuilt from the current links, created, closed.
    virtual void RefreshIconConnections() {}
    virtual void OpenIconConnections() {}
    virtual void CloseIconConnections() {}
    // The in-game strips: the top strip, the policy-group sectors (and their icons) and the
    // voter-group strips.
    virtual void OpenTopStrip() {}
    virtual void CloseTopStrip() {}
    virtual void OpenPolicyGroups() {}
    virtual void ClosePolicyGroups() {}
    virtual bool IsPolicyGroupsOpen() { return false; }
    virtual void ClearPolicyGroupIcons() {}
    // A new game: its icon web lays out afresh instead of putting icons back where the last
    // game's stood.
    virtual void ForgetIconPlaces() {}
    // No icon of the icon web is left (once the sectors have cleared theirs).
    virtual bool IsIconWebEmpty() { return true; }
    virtual void OpenVoterTypeCluster() {}
    virtual void CloseVoterTypeCluster() {}
    // The quarterly report window: opened, filled again when open, and closed with the report
    // it shows.
    virtual void CreateNextTurnReport() {}
    virtual void RefreshNextTurnReport() {}
    virtual void CloseNextTurnReport() {}
    virtual void CreateDilemmaWindow(SIM_Dilemma* dilemma) {}
    virtual void CreateStartScreen() {}
    // The briefing goes with the game it shows, before the model does.
    virtual void CloseStartScreen() {}
    // The in-game flag picture.
    virtual void SetFlag(const std::string& picture) {}
    virtual void CreateAttackDialog(SIM_Attack* attack) {}
    virtual void CreateElectionResults() {}
    virtual void CloseElectionResults() {}
    virtual void CreateGameOver(SIM_Attack* attack) {}
    virtual bool IsGameOverOpen() { return false; }
    virtual void CreateSpinResults(SIM_SpinEvent* action, bool worked, float valueBefore) {}
    // Marks the manifesto tab as not yet seen: the campaign dialog opens on it first.
    virtual void SetManifestoPendingView() {}
    virtual void CreateAchievementUnlocked(SIM_Achievement* achievement) {}
    // The developer's windows, which read grudges and neurons the model is about to delete.
    virtual void CloseDeveloperWindows() {}
    // The policy window goes with the game it shows, before the model, and commits nothing.
    virtual void DiscardPolicyWindow() {}

    // The manifesto's pending flag: a game starts or is loaded, so no manifesto waits yet (a
    // load that leaves one due sets it again through SetManifestoPendingView).
    virtual void ClearManifestoPendingView() {}
    // The game is released (before a new game, a load, or the way back to the menu): the
    // screens forget what they were to bring back in it, such as a campaign dialog left for a
    // details window.
    virtual void ForgetGameWindows() {}
};

SIM_ScreenHooks& SIM_GetScreenHooks();
// Installs the screens' own; null puts back the one that does nothing.
void SIM_SetScreenHooks(SIM_ScreenHooks* hooks);
