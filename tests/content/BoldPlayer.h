#pragma once
// A government of one strong change a turn: it judges every change the policies offer as the
// sensible one does (each voter group's feeling weighted by its size), but a change may take a
// slider to any of its settings or bring a policy in at any, and it makes only the single
// strongest it can pay for. It keeps the books as the sensible one does: no change may take the
// quarter's balance below its floor, and while the balance is below it, the turn's change is the
// one that brings money in for the least goodwill. It never turns back a change within the last
// few turns.

#include "SensiblePlayer.h"

#include <string>

class BoldPlayer : public SensiblePlayer
{
  public:
    std::string Name() const override { return "bold"; }
    void PlayTurn(int turn) override;
};
