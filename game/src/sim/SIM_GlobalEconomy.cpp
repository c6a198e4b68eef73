/*
 * Drives the global economy neuron with a sine wave over Position. Initialise() has to run first,
 * since it loads the length and intensity the other steps use; after that NextTurn() moves the
 * position and Calculate() writes the neuron's base and updates its outputs. BackProjectHistory()
 * follows the same wave backwards to fill in a past.
 */
#include "SIM_GlobalEconomy.h"

#include "GDebugEngine.h"
#include "GRandom.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Neuron.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"

#include <cmath>

namespace
{
float CycleValue(float intensity, float position)
{
    float angle = static_cast<float>(static_cast<double>(position) * SIM_GlobalEconomy::TAU);
    // The random factor is drawn on each call, so one position gives varying values: intensity 0.5
    // at position 0.25 yields about 0.45 to 0.55.
    return intensity * std::sin(angle) * GRandom::RandReal(0.9f, 1.1f);
}
} // namespace

void SIM_GlobalEconomy::Initialise()
{
    SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    Position = mission ? mission->EconomicCycleStart : 0;
    CycleLength = SIM_GetSimConfig().Get("GLOBAL_ECONOMY_CYCLE_LENGTH_YEARS");
    Intensity = SIM_GetSimConfig().Get("GLOBAL_ECONOMY_INTENSITY");
    if (Step() == 0)
        GWarning("GLOBAL_ECONOMY_CYCLE_LENGTH_YEARS is 0: the global economy does not cycle", __FILE__,
                 __LINE__);
    Calculate();
}

float SIM_GlobalEconomy::Step() const
{
    // One turn is a quarter of a year. A length of 0 would make the step infinite: no cycle.
    float step = 1.0f / (CycleLength * 4.0f);
    return std::isfinite(step) ? step : 0.0f;
}

void SIM_GlobalEconomy::Calculate()
{
    SIM_Neuron* neuron = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_ECONOMY];
    if (!neuron)
        return;
    neuron->Base = CycleValue(Intensity, Position);
    neuron->CalculateValue();
    neuron->UpdateOutputs();
}

void SIM_GlobalEconomy::NextTurn()
{
    Position += Step();
    if (Position > 1)
        Position -= 1;
    Calculate();
}

void SIM_GlobalEconomy::BackProjectHistory()
{
    SIM_Neuron* neuron = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_ECONOMY];
    GAssert(neuron != nullptr, __FILE__, __LINE__, "%s", "pneuron");
    if (!neuron)
        return;
    // Works on a copy so that the running cycle keeps its place; history index 0 is one quarter
    // ago.
    float p = Position;
    float step = Step();
    for (int i = 0; i < SIM_Neuron::HISTORY_SIZE; ++i)
    {
        p -= step;
        if (p < 0)
            p += 1;
        neuron->SetHistory(i, CycleValue(Intensity, p));
    }
}

SIM_GlobalEconomy& SIM_GetGlobalEconomy()
{
    static SIM_GlobalEconomy economy;
    return economy;
}
