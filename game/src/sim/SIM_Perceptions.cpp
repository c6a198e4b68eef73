/*
 * Builds the three perception neurons from a fixed table, enters them in the simulation and turns
 * their values into one clamped impact. Initialise fills the slots without freeing what they hold,
 * so Release must come between two calls. Release leaves null slots, which CalculateImpact skips,
 * and does not reset TotalImpact.
 */
#include "SIM_Perceptions.h"

#include "GTranslation.h"
#include "SIM_Perception.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"

#include <algorithm>
#include <cmath>

namespace
{
struct PerceptionDefinition
{
    const char* Name;
    const char* GUIName;
    const char* Description;
    const char* Icon;
};

// Row i describes the perception with enum value i, so rows and enum must keep the same order.
const PerceptionDefinition DEFINITIONS[SIM_Perceptions::NUM_PERCEPTIONS] = {
    {"_percept_trust", "PERCEPT_TRUSTWORTHINESS", "PERCEPT_TRUST_DESC", "perception_trustworthy.dds"},
    {"_percept_strength", "PERCEPT_STRENGTH", "PERCEPT_STRONG_DESC", "perception_strong.dds"},
    {"_percept_compassion", "PERCEPT_COMPASSION", "PERCEPT_COMPAS_DESC", "perception_compassion.dds"},
};
} // namespace

void SIM_Perceptions::Initialise()
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    for (int i = 0; i < NUM_PERCEPTIONS; ++i)
    {
        Perceptions[i] = new SIM_Perception();
        simulation.AddNeuron(Perceptions[i]);
        Perceptions[i]->Index = i;
    }
    for (int i = 0; i < NUM_PERCEPTIONS; ++i)
    {
        SIM_Perception* perception = Perceptions[i];
        perception->Name = DEFINITIONS[i].Name;
        perception->CalculateValue();
        perception->GUIName = GTranslation::GetString(DEFINITIONS[i].GUIName);
        perception->Description = GTranslation::GetString(DEFINITIONS[i].Description);
        perception->Icon = DEFINITIONS[i].Icon;
    }
}

void SIM_Perceptions::Release()
{
    // By reference, so that the null below lands in the array itself.
    for (SIM_Perception*& perception : Perceptions)
    {
        if (!perception)
            continue;
        // Taken off before the delete, so the simulation keeps no pointer to a dead neuron.
        SIM_GetSimulation().RemoveNeuron(perception);
        delete perception;
        perception = nullptr;
    }
}

void SIM_Perceptions::CalculateImpact()
{
    float sum = 0;
    for (SIM_Perception* perception : Perceptions)
    {
        if (perception)
            sum += perception->Value;
    }
    float impact = sum * SIM_GetSimConfig().Get("ELECT_PERCEPTION_TOTAL_IMPACT");
    // Clamp alone would let NaN through, so a product that is not finite becomes 0.
    TotalImpact = std::isfinite(impact) ? std::clamp(impact, -1.0f, 1.0f) : 0.0f;
}

SIM_Perception* SIM_Perceptions::GetPerception(int index) const
{
    if (index < 0 || index >= NUM_PERCEPTIONS)
        return nullptr;
    return Perceptions[index];
}

SIM_Perceptions& SIM_GetPerceptions()
{
    static SIM_Perceptions instance;
    return instance;
}
