#pragma once
// The model's ways to the screens, carried out by the screens that exist so far; the rest keep
// the headless answers of the bases. This is the one place that knows every screen the model
// reaches.
//
// The turn driver opens and closes the main screen's windows on the main thread, and also
// from the worker while a load replaces the game (the autosave's reload at the end of each
// turn among them); so each of these takes the render lock, which keeps the frame out while
// windows, icons and their textures come and go.

#include "SIM_NoticeHooks.h"
#include "SIM_ScreenStateHooks.h"
#include "SIM_WindowHooks.h"

class GUI_ScreenHooks : public SIM_WindowHooks, public SIM_NoticeHooks, public SIM_ScreenStateHooks
{
  public:
    // Makes this object the model's way to the windows, the notices and the screens' state.
    void Install();

    // Windows of a kind. The briefing opens on the main thread once the game is built, and
    // closes also from the worker when a load replaces the game; the count opens on the main
    // thread inside the model's render lock and closes also from the worker.
    void Open(WINDOW window) override;
    void Refresh(WINDOW window) override;
    void Close(WINDOW window) override;
    bool IsOpen(WINDOW window) override;

    // An attack, on the worker during a turn when a plot succeeds.
    void ShowAttack(SIM_Attack* attack) override;
    // On the worker during a turn, inside the script's render lock.
    void ShowGameOver(SIM_Attack* attack) override;
    // On the main thread from the spin card's button.
    void ShowSpinResults(SIM_SpinEvent* action, bool worked, float valueBefore) override;
    // Often on the worker during a turn; the pop-up takes the render lock itself.
    void ShowAchievementUnlocked(SIM_Achievement* achievement) override;

    // Runs on the worker after a load: the flag takes the render lock itself.
    void SetFlag(const std::string& picture) override;
    // From the worker during a turn or a load: an atomic, so no lock.
    void SetManifestoPendingView(bool pending) override;
    void ForgetIconPlaces() override;
    // No campaign dialog of an ended game comes back in the next one.
    void ForgetGameWindows() override;
};
