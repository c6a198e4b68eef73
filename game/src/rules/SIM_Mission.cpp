#include "SIM_Mission.h"

void SIM_Mission::ApplyPolicies() {}
