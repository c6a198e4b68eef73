#pragma once
// A government with one cause, whatever it costs: each seed gives it one situation of the data
// (the first forty seeds one each, in reading order), and every turn it spends its political
// capital on the policy changes (introduce at either end of the slider, move to either end,
// cancel) that push the situation's input values furthest its way, judged from each policy's
// links into those values and one step further through the values it moves. Money and voters
// do not count. It shows that every situation of the data can be brought about by a player.

#include "ContentPlayer.h"

#include <map>

class SIM_Policy;

class ZealotPlayer : public ContentPlayer
{
  public:
    static constexpr int MOVES_PER_TURN = 3;
    static constexpr float MIN_PUSH = 0.001f; // a change must move the cause at least this much

    std::string Name() const override { return "zealot"; }
    void StartGame(int seed) override;
    void PlayTurn(int turn) override;

    // The situation the game's seed gave it.
    std::string Cause;

  private:
    // How far moving the policy from one state to the other pushes the cause's values.
    float Push(SIM_Policy* policy, bool fromOn, float from, bool toOn, float to) const;

    std::map<std::string, float> Wanted; // simulated value -> +1 up or -1 down
};
