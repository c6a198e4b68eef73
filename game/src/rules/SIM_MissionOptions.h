#pragma once
// The choices made before a new game. Only the difficulty, which scales the money of the
// policies and situations, is here so far.

class SIM_MissionOptions
{
  public:
    float Difficulty = 0; // 0..1; 0.5 is neutral
};

SIM_MissionOptions& SIM_GetMissionOptions();
