#pragma once
// The windowed program's side of the game object: switching the screen modes and stopping
// the main loop. Start-up installs it; tests may put their own mode objects in its table.

#include "APP_GameShell.h"

#include <array>

class GUI_GameModeBase;

class APP_WindowShell : public APP_GameShell
{
  public:
    APP_WindowShell();
    // Selects the mode object for the number (the game object has stored the number).
    void SetGameMode(int mode) override;
    // Clears BActive and posts SDL_QUIT: the loop ends after its current pass.
    void ReleaseResources() override;
    void MarkForRelaunch() override;

    // The object selected for a mode number 0 to 10: the screens' singletons, unless a test
    // has put its own in place. Null for other numbers.
    GUI_GameModeBase* ModeObject(int mode);
    void SetModeObject(int mode, GUI_GameModeBase* object);

  private:
    std::array<GUI_GameModeBase*, 11> Overrides{};
};

APP_WindowShell& APP_GetWindowShell();
