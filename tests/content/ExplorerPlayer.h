#pragma once
// A government that tries everything: it introduces, at the top of their sliders, the policies
// the game did not start with, one after the other as its political capital allows, and does
// nothing else. Its list is every such policy in reading order; each seed starts the walk at
// its own place, spread so that the first forty seeds between them start at every part of the
// list and every policy is introduced early in some game.

#include "ContentPlayer.h"

class ExplorerPlayer : public ContentPlayer
{
  public:
    static constexpr int SEEDS_TO_COVER = 40;

    std::string Name() const override { return "explorer"; }
    void StartGame(int seed) override;
    void PlayTurn(int turn) override;

  private:
    std::vector<std::string> Order;
    size_t Next = 0;
};
