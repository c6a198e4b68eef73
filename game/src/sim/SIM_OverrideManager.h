#pragma once
// Loads the override files of one folder and applies them. Each Load first forgets the
// overrides loaded before, so each Apply applies one folder's files.

#include <string>
#include <vector>

class SIM_Override;

class SIM_OverrideManager
{
  public:
    SIM_OverrideManager() = default;
    virtual ~SIM_OverrideManager();
    SIM_OverrideManager(const SIM_OverrideManager&) = delete;
    SIM_OverrideManager& operator=(const SIM_OverrideManager&) = delete;

    // One override per file matching the pattern, in the (sorted) order listed.
    void Load(const std::string& pattern);
    void Apply();
    void Clear();

    const std::vector<SIM_Override*>& GetOverrides() const { return Overrides; }

  private:
    std::vector<SIM_Override*> Overrides; // owned, in load order
};

SIM_OverrideManager& SIM_GetOverrides();
