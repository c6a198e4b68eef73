#pragma once
// The model's way to reach the screens, carried out by the screens that exist so far; the
// rest keep the headless answers of the base.
//
// The turn driver opens and closes the main screen's windows on the main thread, and also
// from the worker while a load replaces the game (the autosave's reload at the end of each
// turn among them); so each of these takes the render lock, which keeps the frame out while
// windows, icons and their textures come and go.

#include "SIM_ScreenHooks.h"

class GUI_ScreenHooks : public SIM_ScreenHooks
{
  public:
    void RefreshIconConnections() override;
    void OpenIconConnections() override;
    void CloseIconConnections() override;
    void OpenTopStrip() override;
    void CloseTopStrip() override;
    void OpenPolicyGroups() override;
    void ClosePolicyGroups() override;
    bool IsPolicyGroupsOpen() override;
    void ClearPolicyGroupIcons() override;
    void ForgetIconPlaces() override;
    bool IsIconWebEmpty() override;
    void OpenVoterTypeCluster() override;
    void CloseVoterTypeCluster() override;
    bool IsGameOverOpen() override;
    void CreateNextTurnReport() override;
    void RefreshNextTurnReport() override;
    void CloseNextTurnReport() override;
    void CreateDilemmaWindow(SIM_Dilemma* dilemma) override;
    // On the worker during a turn, when a plot succeeds.
    void CreateAttackDialog(SIM_Attack* attack) override;
    void CloseDeveloperWindows() override;
    void DiscardPolicyWindow() override;
    // Runs on the worker after a load: the flag takes the render lock itself.
    void SetFlag(const std::string& picture) override;
    // The new game's briefing, on the main thread once the game is built.
    void CreateStartScreen() override;
    // Also from the worker, when a load replaces the game: without a transition.
    void CloseStartScreen() override;

    // The manifesto's pending flag, from the worker during a turn or a load: an atomic, so no
    // lock.
    void SetManifestoPendingView() override;
    void ClearManifestoPendingView() override;
    // Election night and the end of a game lost to an attack.
    // On the main thread, inside the model's render lock.
    void CreateElectionResults() override;
    // When a game ends, also from the worker while a load replaces the game.
    void CloseElectionResults() override;
    // On the worker during a turn, inside the script's render lock.
    void CreateGameOver(SIM_Attack* attack) override;
    // The campaign dialog: no dialog of an ended game comes back in the next one.
    void ForgetGameWindows() override;

    // Spin: the result of an action, on the main thread from the spin card's button.
    void CreateSpinResults(SIM_SpinEvent* action, bool worked, float valueBefore) override;

    // Achievements: the pop-up of one just unlocked, often on the worker during a turn; the
    // pop-up takes the render lock itself.
    void CreateAchievementUnlocked(SIM_Achievement* achievement) override;
};
