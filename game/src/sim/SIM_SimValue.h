#pragma once
// A quantity of the country that the policies act on and the voters react to (GDP, crime,
// health...): a neuron of kind NEURON_SIMVALUE, its default plus the effects of its inputs,
// recalculated in the neural pass of every turn. Visible values belong to a department;
// "HIDDEN" ones take part in the model only. Always active.

#include "SIM_Neuron.h"

#include <cstdint>
#include <string>

class SIM_ManifestoPledge;
class SIM_PolicyGroup;

class SIM_SimValue : public SIM_Neuron
{
  public:
    // Whether a higher value is good news.
    enum DIRECTION : int32_t
    {
        HIGH_GOOD = 0,
        HIGH_BAD = 1,
        NEUTRAL = 2,
    };

    SIM_SimValue();

    // First reading of one row of "simulation.csv". False, with an error report, when the row
    // names an unknown department: the caller then deletes the value, which registered nothing.
    bool Initialise(const std::string& line);
    // Second reading, once every neuron of the model exists: inputs, then effects.
    void InitialiseConnections();
    void PostLoad() {}

    std::string Note;
    std::string IconFile;
    SIM_PolicyGroup* PGroup = nullptr; // null for a hidden value
    std::string DataLine;
    int32_t Direction = NEUTRAL;
    SIM_ManifestoPledge* PPledge = nullptr; // not owned
};
