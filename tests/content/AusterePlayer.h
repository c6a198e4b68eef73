#pragma once
// A government that only saves: as its political capital allows, it cancels every policy whose
// end saves money and puts every tax and charge at the top of its slider, bringing in those not
// yet in force, and does nothing else. The hard times this brings (idle hands, crime, failing
// services, people leaving) are what the other players never meet. Each seed starts its walk
// through the policies at its own place, so that forty seeds between them cut everything early
// in some game.

#include "ContentPlayer.h"

class AusterePlayer : public ContentPlayer
{
  public:
    static constexpr int SEEDS_TO_COVER = 40;

    std::string Name() const override { return "austere"; }
    void StartGame(int seed) override;
    void PlayTurn(int turn) override;

  private:
    std::vector<std::string> Order;
};
