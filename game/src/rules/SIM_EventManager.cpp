/*
 * Keeps the list of events and decides once a turn whether one of them fires. Initialise fills the
 * list from the data files, ResolveConnections then links what was read, and NextTurn compares the
 * current values of the eligible events. The turn counter joins loading and firing: both set it to
 * 0, so a fresh load also has to wait out the gap.
 */
#include "SIM_EventManager.h"

#include "APP_ModSupport.h"
#include "GDeleteAll.h"
#include "GFileList.h"
#include "GFindByName.h"
#include "GRandom.h"
#include "SIM_Changelog.h"
#include "SIM_Event.h"
#include "SIM_Gameplay.h"

void SIM_EventManager::Initialise()
{
    // Without this a second call would double the list. Pointers obtained from GetEvent before it
    // must not be used afterwards.
    Release();
    APP_GetModSupport().ForGameThenMods("data/simulation/events/*.txt",
                                        [this](const std::string& pattern, const std::string& root)
                                        { LoadEvents(pattern, root); });
}

void SIM_EventManager::LoadEvents(const std::string& pattern, const std::string& folder)
{
    GFileList files;
    files.BFullPath = true;
    files.AddFiles(pattern);
    for (const std::string& path : files.Files)
    {
        SIM_Event* event = new SIM_Event();
        event->Initialise(path, folder);
        Events.push_back(event);
    }
    TurnsSinceLastEvent = 0;
}

void SIM_EventManager::ResolveConnections()
{
    for (SIM_Event* event : Events)
        event->ResolveConnections();
}

SIM_Event* SIM_EventManager::GetEvent(const std::string& name) const
{
    return GFindByName(Events, name);
}

void SIM_EventManager::Release()
{
    GDeleteAll(Events);
}

void SIM_EventManager::NextTurn()
{
    ++TurnsSinceLastEvent;
    // After a reset the counter reads 1 and 2 on the next two calls, which stop here; the third
    // call may fire.
    if (TurnsSinceLastEvent < TURNS_BETWEEN_EVENTS)
        return;
    const int32_t turn = SIM_GetGameplay().CurrentTurn;
    float best = 0;
    std::vector<SIM_Event*> candidates;
    for (SIM_Event* event : Events)
    {
        if (event->MinimumTurn >= turn || event->Special || !event->EventPreReqsMet())
            continue;
        const float value = event->Value;
        // A higher value restarts the list and an equal one joins it: 0.89, 0.9, 0.9 leaves the
        // last two.
        if (value > best)
        {
            candidates.assign(1, event);
            best = value;
        }
        else if (value == best)
            candidates.push_back(event);
    }
    if (best < FIRING_VALUE || candidates.empty())
        return;
    SIM_Event* chosen =
        candidates[static_cast<size_t>(GRandom::RandomChoice(static_cast<int>(candidates.size())))];
    chosen->Trigger();
    TurnsSinceLastEvent = 0;
    SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_EVENT, chosen->Name, chosen);
}

SIM_EventManager& SIM_GetEventManager()
{
    static SIM_EventManager instance;
    return instance;
}
