/*
 * Appends entries to one program-wide log and answers questions about it by scanning from the
 * newest end. An entry copies names rather than keeping pointers, so it does not depend on the
 * object it was made from. Targets are worked out once, when the entry is added: neuron entries
 * read them from the outputs, event and dilemma entries from a script.
 */
#include "SIM_Changelog.h"

#include "GDebugEngine.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaOption.h"
#include "SIM_Event.h"
#include "SIM_Gameplay.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"
#include "SIM_Script.h"

void SIM_Changelog::AddEvent(SIM_ChangeEvent::CHANGETYPE type, const std::string& name, void* object)
{
    SIM_ChangeEvent event;
    event.Name = name;
    event.Type = type;
    event.Turn = SIM_GetGameplay().CurrentTurn;
    if (object)
    {
        // The type alone decides how the untyped pointer is cast, so a caller must pass exactly
        // the class that belongs to the type.
        switch (type)
        {
        case SIM_ChangeEvent::CHANGE_POLICY_INTRODUCED:
        case SIM_ChangeEvent::CHANGE_POLICY_CANCELLED:
        case SIM_ChangeEvent::CHANGE_POLICY_RAISED:
        case SIM_ChangeEvent::CHANGE_POLICY_LOWERED:
        case SIM_ChangeEvent::CHANGE_SITUATION_STARTED:
        case SIM_ChangeEvent::CHANGE_SITUATION_ENDED:
            // Two links to the same neuron list its name twice; links with no target are left out.
            for (SIM_NeuralEffect* link : static_cast<SIM_Neuron*>(object)->Outputs)
            {
                if (link->PTarget)
                    event.Targets.push_back(link->PTarget->Name);
            }
            break;
        case SIM_ChangeEvent::CHANGE_EVENT:
            AddTargetsFromScript(static_cast<SIM_Event*>(object)->OnImplement, &event,
                                 static_cast<SIM_Event*>(object)->Folder);
            break;
        case SIM_ChangeEvent::CHANGE_DILEMMA_CHOICE:
        {
            const SIM_DilemmaOption* option = static_cast<SIM_DilemmaOption*>(object);
            // An option without a parent dilemma has no mod folder to offer, so an empty one is
            // passed.
            AddTargetsFromScript(option->OnImplement, &event,
                                 option->PParent ? option->PParent->Folder : std::string());
            break;
        }
        default:
            break;
        }
    }
    Entries.push_back(std::move(event));
}

void SIM_Changelog::AddTargetsFromScript(const std::string& script, SIM_ChangeEvent* event,
                                         const std::string& folder)
{
    GAssert(event != nullptr, __FILE__, __LINE__, "%s", "pevent");
    if (!event)
        return;
    SIM_GetScript().StoreTargets(script, event, folder);
}

bool SIM_Changelog::HasEvent(SIM_ChangeEvent::CHANGETYPE type, const std::string& name, int turns) const
{
    // The 64-bit value makes the subtraction below 64-bit too, so it cannot overflow.
    const int64_t now = SIM_GetGameplay().CurrentTurn;
    for (auto entry = Entries.rbegin(); entry != Entries.rend(); ++entry)
    {
        if (entry->Type != type || entry->Name != name)
            continue;
        // The limit is inclusive: an entry from turn 3 seen on turn 7 is 4 turns old, so it
        // matches for 4 but not for 3. With 0 an entry from the current turn matches.
        if (turns == -1 || now - entry->Turn <= turns)
            return true;
    }
    return false;
}

SIM_ChangeEvent* SIM_Changelog::GetLastEvent(SIM_ChangeEvent::CHANGETYPE type)
{
    for (auto entry = Entries.rbegin(); entry != Entries.rend(); ++entry)
    {
        if (entry->Type == type)
            return &*entry;
    }
    return nullptr;
}

void SIM_Changelog::Clear()
{
    Entries.clear();
}

SIM_Changelog& SIM_GetChangelog()
{
    static SIM_Changelog instance;
    return instance;
}
