#pragma once
// The ordered record of the government's changes, oldest first.
// Only adding entries (with the targets of a neuron's links) and emptying the log are here so
// far.

#include "SIM_ChangeEvent.h"

#include <string>
#include <vector>

class SIM_Changelog
{
  public:
    virtual ~SIM_Changelog() = default;

    // Appends an entry stamped with the current turn. For the policy and situation types the
    // object is the neuron whose output links name the targets.
    void AddEvent(SIM_ChangeEvent::CHANGETYPE type, const std::string& name, void* object);
    void Clear() { Entries.clear(); }

    std::vector<SIM_ChangeEvent> Entries;
};

SIM_Changelog& SIM_GetChangelog();
