#pragma once
// The ordered record of the government's changes. Only adding an entry and emptying the log
// are here so far.

#include "SIM_ChangeEvent.h"

#include <string>
#include <vector>

class SIM_Changelog
{
  public:
    virtual ~SIM_Changelog() = default;

    // Appends an entry of the current turn. For the policy and situation kinds the object is
    // the neuron, whose output links' targets become the entry's targets.
    void AddEvent(SIM_ChangeEvent::CHANGETYPE type, const std::string& name, void* object);
    void Clear();

    std::vector<SIM_ChangeEvent> Entries; // oldest first
};

SIM_Changelog& SIM_GetChangelog();
