#pragma once
// A government that spends and never asks for the money: as its political capital allows, it
// brings in every policy that costs money, at the top of its slider, raises every one in force
// to the top, and lowers every tax and charge to the bottom; it never cuts a spending nor
// cancels anything. The debt this runs up (its crisis, the lenders, the rating agencies) is what
// the sensible government, which keeps its budget, does not meet. Each seed starts its walk
// through the policies at its own place; a change it cannot pay for yet is passed over for one
// it can.

#include "ContentPlayer.h"

class SpendthriftPlayer : public ContentPlayer
{
  public:
    static constexpr int SEEDS_TO_COVER = 40;

    std::string Name() const override { return "spendthrift"; }
    void StartGame(int seed) override;
    void PlayTurn(int turn) override;

  private:
    std::vector<std::string> Order;
};
