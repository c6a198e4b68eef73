#include "SIM_Party.h"

#include <algorithm>

void SIM_Party::AddVoter(SIM_Voter* voter)
{
    Members.push_back(voter);
}

void SIM_Party::RemoveVoter(SIM_Voter* voter)
{
    Members.erase(std::remove(Members.begin(), Members.end(), voter), Members.end());
}
