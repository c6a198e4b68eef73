#include "SIM_Changelog.h"

#include "SIM_Gameplay.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"

void SIM_Changelog::AddEvent(SIM_ChangeEvent::CHANGETYPE type, const std::string& name, void* object)
{
    SIM_ChangeEvent event;
    event.Name = name;
    event.Type = type;
    event.Turn = SIM_GetGameplay().CurrentTurn;
    bool neuronKind = type <= SIM_ChangeEvent::CHANGE_POLICY_LOWERED ||
                      type == SIM_ChangeEvent::CHANGE_SITUATION_STARTED ||
                      type == SIM_ChangeEvent::CHANGE_SITUATION_ENDED;
    if (object && neuronKind)
    {
        // Callers of these kinds pass the neuron itself.
        const SIM_Neuron* neuron = static_cast<const SIM_Neuron*>(object);
        for (const SIM_NeuralEffect* link : neuron->Outputs)
        {
            if (link->PTarget)
                event.Targets.push_back(link->PTarget->Name);
        }
    }
    Entries.push_back(std::move(event));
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
