#pragma once
// The world economy: a slow sine cycle, starting where the mission says, which sets the base
// of the global neuron "_globaleconomy_" once per turn.

class SIM_GlobalEconomy
{
  public:
    static constexpr double TAU = 6.283185308;

    // A new game's cycle: the mission's starting point and the configured length and intensity.
    void Initialise();
    // Sets "_globaleconomy_" from the cycle, with a fresh +-10 % factor.
    void Calculate();
    // Advances one quarter, then Calculate().
    void NextTurn();
    // Fills the history of "_globaleconomy_" with the cycle's past 33 quarters.
    void BackProjectHistory();

    // The position's step per turn; 0 when the cycle length gives no cycle.
    float Step() const;

    float Position = 0;    // 0..1, where the cycle stands
    float CycleLength = 0; // years per cycle
    float Intensity = 0;   // amplitude
};

SIM_GlobalEconomy& SIM_GetGlobalEconomy();
