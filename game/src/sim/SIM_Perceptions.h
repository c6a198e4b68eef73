#pragma once
// The voters' perceptions of the government, kept as neurons of kind NEURON_PERCEPTION.
// Only the steps the simulation passes call are here so far.

class SIM_Perceptions
{
  public:
    void Initialise();
    void Release();
};

SIM_Perceptions& SIM_GetPerceptions();
