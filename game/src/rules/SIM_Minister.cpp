#include "SIM_Minister.h"

#include "APP_Options.h"
#include "SIM_Gameplay.h"
#include "SIM_MinisterManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"

#include <algorithm>

SIM_Minister::SIM_Minister()
{
    Type = NEURON_MINISTER;
    Min = 0;
    Max = 1;
    Base = 0.5f;
    SIM_GetMinisters().AddMinister(this);
    SIM_GetSimulation().AddNeuron(this);
}

SIM_Minister::~SIM_Minister()
{
    SIM_GetMinisters().RemoveMinister(this);
}

float SIM_Minister::GetPoliticalCapital() const
{
    SIM_SimulationConfig& config = SIM_GetSimConfig();
    const float base =
        (Loyalty - config.Get("MINISTER_RESIGN_THRESHHOLD")) * config.Get("POLITICAL_CAPITAL_PER_MINISTER");
    if (APP_GetOptions().Get("OPTIONS_HONEYMOON") == 0)
        return std::max(1.0f, base);
    // The honeymoon bonus falls from +10% to -10% over two terms; a mission without a term
    // length keeps the bonus rather than dividing by zero.
    float h = 0;
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    const float span = mission ? 4.0f * static_cast<float>(mission->TermLength) : 0.0f;
    if (span > 0)
        h = std::max(0.0f, static_cast<float>(SIM_GetGameplay().CurrentTurn) / span * 0.5f);
    const float factor = h > 1 ? 0.9f : (1 - h) * 0.2f + 0.9f;
    return std::max(1.0f, base * factor);
}
