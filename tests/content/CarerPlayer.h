#pragma once
// A government for those worst off: it reads its voters as the sensible one does, but each turn
// the largest voter groups that are unhappy count three times their size, so it mends their
// grievances before it pleases the content.

#include "SensiblePlayer.h"

#include <set>

class CarerPlayer : public SensiblePlayer
{
  public:
    static constexpr int GROUPS = 3;
    static constexpr float FAVOUR = 3.0f;

    std::string Name() const override { return "carer"; }
    void PlayTurn(int turn) override;

  protected:
    float Weight(const SIM_VoterType* group) const override;

  private:
    std::set<const SIM_VoterType*> Favoured; // this turn's; the model is rebuilt between turns
};
