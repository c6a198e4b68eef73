#pragma once
// What the screens keep about the game in play besides their windows: the flag picture, where
// the icons stood, whether the manifesto waits to be seen, and the windows to bring back in
// the game. Without a window there is nothing to keep and every operation does nothing.
//
// The interface layer installs its own at start-up; the object must live until replaced.

#include <string>

class SIM_ScreenStateHooks
{
  public:
    virtual ~SIM_ScreenStateHooks() = default;

    // The in-game flag picture.
    virtual void SetFlag(const std::string& picture) {}
    // Whether the manifesto tab waits to be seen: the campaign dialog then opens on it first.
    virtual void SetManifestoPendingView(bool pending) {}
    // A new game: its icon web lays out afresh instead of putting icons back where the last
    // game's stood.
    virtual void ForgetIconPlaces() {}
    // The game is released (before a new game, a load, or the way back to the menu): the
    // screens forget what they were to bring back in it, such as a campaign dialog left for a
    // details window.
    virtual void ForgetGameWindows() {}
};

SIM_ScreenStateHooks& SIM_GetScreenStateHooks();
// Installs the screens' own; null puts back the one that does nothing.
void SIM_SetScreenStateHooks(SIM_ScreenStateHooks* hooks);
