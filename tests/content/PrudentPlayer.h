#pragma once
// A government that balances the books first: while the quarter runs a deficit, every change of
// the turn brings money in (the one that costs the least goodwill for each unit of money); once
// the budget balances, it pleases its voters as the sensible one does, never spending into a
// deficit again.

#include "SensiblePlayer.h"

class PrudentPlayer : public SensiblePlayer
{
  public:
    std::string Name() const override { return "prudent"; }

  protected:
    float Floor() const override { return 0; }
    bool MendsFirst(int) const override { return true; }
};
