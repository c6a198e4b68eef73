#pragma once
// The first names and surnames of the current mission, for ministers and others.
// Only the step the simulation passes call is here so far.

class SIM_Names
{
  public:
    void Initialise();
};

SIM_Names& SIM_GetNames();
