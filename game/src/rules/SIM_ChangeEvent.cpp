/*
 * Searches an entry's targets by exact, case-sensitive name; an empty list never matches.
 */
#include "SIM_ChangeEvent.h"

#include <algorithm>

bool SIM_ChangeEvent::HasTarget(const std::string& name) const
{
    return std::find(Targets.begin(), Targets.end(), name) != Targets.end();
}
