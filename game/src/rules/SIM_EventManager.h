#pragma once
// The events: the game's "data/simulation/events/*.txt" first, then each enabled mod's (a
// mod's event is always a new one, even with a name already read). Fires at most one of them
// at random per turn and finds them by name for the rules that fire them by name.

#include <cstdint>
#include <string>
#include <vector>

class SIM_Event;

class SIM_EventManager
{
  public:
    // Random events come at least this many turns apart.
    static constexpr int TURNS_BETWEEN_EVENTS = 3;
    // An event fires at random only from this value on.
    static constexpr float FIRING_VALUE = 0.7f;

    // Frees the list, not the events (Release deletes them).
    virtual ~SIM_EventManager() = default;

    // Deletes the events, then reads the game's and each enabled mod's.
    void Initialise();
    // Reads every file of the pattern, in listing order, and restarts the turn counter. folder:
    // the mod the files come from, where their script files resolve.
    void LoadEvents(const std::string& pattern, const std::string& folder = std::string());
    void ResolveConnections();
    // The first event of that internal name; null when none.
    SIM_Event* GetEvent(const std::string& name) const;
    // Deletes the events.
    void Release();
    // Fires one of the eligible events of the highest value, when that value is high enough
    // and enough turns have passed since the last random event.
    void NextTurn();

    std::vector<SIM_Event*> Events;  // owned
    int32_t TurnsSinceLastEvent = 0; // saved as "turnssincelastevent"
};

SIM_EventManager& SIM_GetEventManager();
