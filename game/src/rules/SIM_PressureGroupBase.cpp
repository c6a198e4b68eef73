#include "SIM_PressureGroupBase.h"

#include <algorithm>

void SIM_PressureGroupBase::Initialise(const std::string&) {}

void SIM_PressureGroupBase::NextTurn() {}

void SIM_PressureGroupBase::Join(SIM_Voter* voter)
{
    Members.push_back(voter);
}

void SIM_PressureGroupBase::Leave(SIM_Voter* voter)
{
    Members.erase(std::remove(Members.begin(), Members.end(), voter), Members.end());
}
