#pragma once
// The departments (policy groups) and their ministers' posts.
// Only the steps the simulation passes call are here so far.

class SIM_PolicyGroupManager
{
  public:
    void Initialise();
    void Release();
};

SIM_PolicyGroupManager& SIM_GetPolicyGroupManager();
