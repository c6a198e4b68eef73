#pragma once
// How the model opens, refreshes and closes the screens' windows, named by their kind, and
// asks whether one is open: the in-game strips and the icon web around a turn, the report, the
// briefing and the count the turn driver opens. Without a window there are no screens: every
// operation does nothing and no window is open.
//
// A kind takes only the operations listed beside it; the others do nothing for it.
//
// The interface layer installs its own at start-up; the object must live until replaced.

class SIM_WindowHooks
{
  public:
    enum WINDOW
    {
        // The in-game strips: the top strip, the policy-group sectors and the voter-group
        // strips (open, close).
        TOP_STRIP,
        POLICY_GROUPS,
        VOTER_TYPE_CLUSTER,
        // The icon web's connector lines (open, close; refresh rebuilds them from the links).
        ICON_CONNECTIONS,
        // The icon web's icons (close clears the sectors' icons; open while any is left).
        ICONS,
        // The quarterly report (open, close; refresh fills it again when it is open).
        NEXT_TURN_REPORT,
        // The new game's briefing (open; close discards it without a transition, as it goes
        // with the game it shows, before the model does).
        START_SCREEN,
        // Election night (open, close).
        ELECTION_RESULTS,
        // The end of the game (open while shown; SIM_NoticeHooks shows it).
        GAME_OVER,
        // The developer's windows, which read grudges and neurons the model is about to delete
        // (close).
        DEVELOPER_WINDOWS,
        // The policy window (close discards it and commits nothing: it goes with the game it
        // shows, before the model).
        POLICY_DETAILS,
    };

    virtual ~SIM_WindowHooks() = default;

    virtual void Open(WINDOW window) {}
    virtual void Refresh(WINDOW window) {}
    virtual void Close(WINDOW window) {}
    virtual bool IsOpen(WINDOW window) { return false; }
};

SIM_WindowHooks& SIM_GetWindowHooks();
// Installs the screens' own; null puts back the one that does nothing.
void SIM_SetWindowHooks(SIM_WindowHooks* hooks);
