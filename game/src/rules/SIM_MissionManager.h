#pragma once
// The missions and the current one. Only choosing the current mission is here so far.

class SIM_Mission;

class SIM_MissionManager
{
  public:
    // The mission is not owned.
    void SetCurrent(SIM_Mission* mission);
    // Reports when no mission is current, and then gives null.
    SIM_Mission* GetCurrent() const;

  private:
    SIM_Mission* PCurrent = nullptr;
};

SIM_MissionManager& SIM_GetMissions();
