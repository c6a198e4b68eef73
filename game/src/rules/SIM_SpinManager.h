#pragma once
// The spin actions of the campaign content, one per file of "data/spin/*.txt" in the first
// enabled pack folder that holds such files, in the order listed. They are looked for once,
// when the manager is first used, and stay for the program's run; a new game or a load makes
// every action usable again.

#include "SIM_SpinEvent.h"

#include <memory>
#include <string>
#include <vector>

class SIM_SpinManager
{
  public:
    // Looks for the actions.
    SIM_SpinManager();
    virtual ~SIM_SpinManager() = default;
    SIM_SpinManager(const SIM_SpinManager&) = delete;
    SIM_SpinManager& operator=(const SIM_SpinManager&) = delete;

    // Reads the action files unless they have been looked for already (found or not).
    void Initialise();
    // The first action of that name, or null.
    SIM_SpinEvent* GetEvent(const std::string& name) const;
    // Every action becomes usable again.
    void Reset();

    std::vector<std::unique_ptr<SIM_SpinEvent>> Events;
    bool BLoaded = false;
};

SIM_SpinManager& SIM_GetSpinManager();
