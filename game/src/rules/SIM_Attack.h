#pragma once
// A deed an extremist group can commit. Only its name, by which scripts end the game, is
// here so far.

#include <string>

class SIM_Attack
{
  public:
    virtual ~SIM_Attack() = default;

    std::string Name;
};
