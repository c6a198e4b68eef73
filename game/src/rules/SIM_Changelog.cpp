#include "SIM_Changelog.h"

#include "SIM_Gameplay.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"

void SIM_Changelog::AddEvent(SIM_ChangeEvent::CHANGETYPE type, const std::string& name, void* object)
{
    SIM_ChangeEvent entry;
    entry.Name = name;
    entry.Type = type;
    entry.Turn = SIM_GetGameplay().CurrentTurn;
    switch (type)
    {
    case SIM_ChangeEvent::CHANGE_POLICY_INTRODUCED:
    case SIM_ChangeEvent::CHANGE_POLICY_CANCELLED:
    case SIM_ChangeEvent::CHANGE_POLICY_RAISED:
    case SIM_ChangeEvent::CHANGE_POLICY_LOWERED:
    case SIM_ChangeEvent::CHANGE_SITUATION_STARTED:
    case SIM_ChangeEvent::CHANGE_SITUATION_ENDED:
        if (object)
        {
            for (SIM_NeuralEffect* link : static_cast<SIM_Neuron*>(object)->Outputs)
            {
                if (link->PTarget)
                    entry.Targets.push_back(link->PTarget->Name);
            }
        }
        break;
    default:
        break;
    }
    Entries.push_back(entry);
}

SIM_Changelog& SIM_GetChangelog()
{
    static SIM_Changelog instance;
    return instance;
}
