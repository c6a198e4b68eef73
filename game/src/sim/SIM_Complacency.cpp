/*
 * Moves a voter group's complacency by at most one step a turn and feeds it back to the group as a
 * negative effect. Initialise must run first, as it sets the group whose value NextTurn reads and
 * creates the link. Each turn starts from the Value left by the last one.
 */
#include "SIM_Complacency.h"

#include "GDebugEngine.h"
#include "GTranslation.h"
#include "SIM_ElectionManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_NeuralFactory.h"
#include "SIM_SimulationConfig.h"
#include "SIM_VoterType.h"

#include <algorithm>

void SIM_Complacency::Initialise(SIM_VoterType* group)
{
    PType = group;
    GAssert(PType != nullptr, __FILE__, __LINE__, "%s", "PType");
    BActive = true;
    Name = "_complacency_";
    GUIName = GTranslation::GetString("COMPLACENCY");
    Base = 0;
    if (!PType)
        return;
    SIM_NeuralEffect* link = SIM_GetNeuralFactory().CreateEffect();
    link->Initialise(this, PType, 1, 1);
    // Negates the value: a complacency of 0.2 contributes -0.2.
    link->SetFunction("0-(1.0*x)");
}

float SIM_Complacency::GetMaxComplacency()
{
    SIM_SimulationConfig& config = SIM_GetSimConfig();
    float maximum = config.Get("COMPLACENCY_MAX");
    int won = SIM_GetElections().CurrentTerm;
    // With a maximum of 0.3, a step of 0.05 and an absolute maximum of 0.2, the ceiling is 0.3
    // before a win and min(0.2, 0.35) = 0.2 after one.
    if (won > 0)
        maximum = std::min(config.Get("COMPLACENCY_ABSOLUTE_MAX"),
                           maximum + static_cast<float>(won) * config.Get("COMPLACENCY_TERM_ACCUMULATOR"));
    return maximum;
}

void SIM_Complacency::NextTurn()
{
    SIM_SimulationConfig& config = SIM_GetSimConfig();
    float c = Value;
    float happiness = PType ? PType->Value : 0;
    // Between the reduction and increase levels neither branch runs and complacency holds still.
    if (happiness >= config.Get("COMPLACENCY_INCREASE_LEVEL"))
    {
        // A complacency above a lowered ceiling is kept, not cut.
        float ceiling = GetMaxComplacency();
        if (ceiling > c)
            c = std::min(ceiling, c + config.Get("COMPLACENCY_ACCUMULATOR"));
    }
    else if (c > 0 && happiness <= config.Get("COMPLACENCY_REDUCTION_LEVEL"))
        c = std::max(0.0f, c - config.Get("COMPLACENCY_REDUCER"));
    // Set before CalculateValue, so that the calculation works from the new level.
    Base = c;
    CalculateValue();
}
