#pragma once
// A state of the country that switches on when pressure builds up and off again when it
// eases: a neuron of kind NEURON_SITUATION whose value (0..1) comes from its inputs. Once a
// turn the value is compared with two thresholds; only while the situation is active do its
// effects act, its money count and its department list it.

#include "SIM_FinanceObject.h"
#include "SIM_Neuron.h"

#include <string>

class SIM_PolicyGroup;

class SIM_Situation : public SIM_Neuron
{
  public:
    SIM_Situation();

    // First reading of one row of "situations.csv". False, with an error report, when the
    // row names an unknown department: the caller then deletes the situation, which
    // registered nothing.
    bool Initialise(const std::string& line);
    // Second reading, once every neuron of the model exists: inputs, then effects.
    void InitialiseConnections();
    // Starts at or above the start threshold, ends below the stop threshold.
    void NextTurn();
    void Activate();
    void Deactivate();
    // A situation saved as active: no notice, no change-log entry.
    void LoadAsActive();

    // Per quarter, whatever the value; never negative.
    float GetIncome();
    float GetCost();

    std::string Note;
    std::string IconFile;
    std::string SecondNote;
    std::string EndMessage;
    bool BGood = false;
    float StartThreshold = 0;
    float StopThreshold = 0;
    SIM_PolicyGroup* PGroup = nullptr;
    std::string DataLine;
    SIM_FinanceObject Finance;
};
