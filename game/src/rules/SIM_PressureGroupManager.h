#pragma once
// The pressure groups, their members, anger and radicalisation.
// Only the steps the simulation passes call are here so far.

class SIM_PressureGroupManager
{
  public:
    void Open();
    void NextTurn();
    void Close();
};

SIM_PressureGroupManager& SIM_GetPressureGroups();
