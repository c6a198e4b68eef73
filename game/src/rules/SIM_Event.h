#pragma once
// Something that happens to the country, announced in the next report: a neuron of kind
// NEURON_EVENT whose value makes it likely to fire. Only what firing an event by name needs
// is here so far.

#include "SIM_Neuron.h"

#include <cstdint>
#include <string>

class SIM_Event : public SIM_Neuron
{
  public:
    // Inactive and hidden, with its value in 0..1.
    SIM_Event();

    // Fires the event: runs its script and raises its notice for the report.
    void Trigger();

    std::string Description;
    std::string OnImplement; // script run when the event fires
    int32_t Triggered = 0;   // 1 once fired
};
