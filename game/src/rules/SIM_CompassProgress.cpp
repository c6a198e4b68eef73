/*
 * Takes a snapshot of the two global compass neurons for the current turn and appends it to one
 * history shared by the whole program.
 */
#include "SIM_CompassProgress.h"

#include "GDebugEngine.h"
#include "SIM_Gameplay.h"
#include "SIM_Neuron.h"
#include "SIM_Simulation.h"

void SIM_CompassProgress::NextTurn()
{
    SIM_Simulation& simulation = SIM_GetSimulation();
    SIM_Neuron* socialism = simulation.GetNeuronByName("_global_socialism");
    GAssert(socialism != nullptr, __FILE__, __LINE__, "%s", "psocialism");
    SIM_Neuron* liberalism = simulation.GetNeuronByName("_global_liberalism");
    GAssert(liberalism != nullptr, __FILE__, __LINE__, "%s", "pliberalism");
    Entry entry;
    entry.Turn = SIM_GetGameplay().CurrentTurn;
    // A neuron that was not found counts as 0, so the turn still gets its entry if the assertion
    // returns.
    entry.Socialism = socialism ? socialism->Value : 0;
    entry.Liberalism = liberalism ? liberalism->Value : 0;
    Entries.push_back(entry);
}

void SIM_CompassProgress::Clear()
{
    Entries.clear();
}

SIM_CompassProgress& SIM_GetCompassProgress()
{
    static SIM_CompassProgress instance;
    return instance;
}
