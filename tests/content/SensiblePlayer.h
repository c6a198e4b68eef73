#pragma once
// A government that reads its voters: each turn it spends its political capital on the policy
// changes (introduce, raise or lower a notch, cancel) that please the most voters, judged from
// each policy's links into the voter groups, and one step further through the simulated values
// it moves into theirs, weighted by the groups' sizes. It keeps the budget from running away:
// a change may not take the quarter's balance below the floor of what the game started with
// less a small share of the income, and while the balance is below that floor the turn's first
// change brings money in, the one that costs the least goodwill for each unit of money. It
// never turns back a change it made within the last few turns, which voters would punish as a
// flip-flop.
// The plans beside it judge the same changes with their own weights and budget rules.

#include "ContentPlayer.h"

#include <map>

class SIM_Policy;
class SIM_VoterType;

class SensiblePlayer : public ContentPlayer
{
  public:
    static constexpr int MOVES_PER_TURN = 3;
    static constexpr float DEFICIT_MARGIN = 0.05f; // of the quarter's income
    static constexpr float MIN_GAIN = 0.0005f;     // popularity a change must at least bring
    static constexpr int FLIPFLOP_TURNS = 8;

    std::string Name() const override { return "sensible"; }
    void StartGame(int seed) override;
    void PlayTurn(int turn) override;

    // The change in the voters' feeling that moving the policy from one state to another would
    // bring, each voter group's weighted by Weight. Off is the policy out of force.
    float Popularity(SIM_Policy* policy, bool fromOn, float from, bool toOn, float to) const;
    // The change of the quarter's balance (income less cost) between the two states.
    static float Money(SIM_Policy* policy, bool fromOn, float from, bool toOn, float to);

  protected:
    // How much a change of the group's feeling counts: its share of the voters.
    virtual float Weight(const SIM_VoterType* group) const;
    // The quarter's balance the changes may not go below: what the game started with, or balance
    // if that was a surplus, less a small share of the income.
    virtual float Floor() const;
    // Whether the turn's change of that number must bring money in while the balance is below
    // the floor: the first only.
    virtual bool MendsFirst(int move) const { return move == 0; }
    // The way the policy was last changed (+1 up or in, -1 down or out) if that was within
    // FLIPFLOP_TURNS of this turn, else 0: a change is not turned back so soon.
    int LastDirection(const SIM_Policy* policy, int turn) const;
    void Remember(const SIM_Policy* policy, int turn, int direction);

  private:
    struct Change
    {
        int Turn = 0;
        int Direction = 0; // +1 introduced or raised, -1 lowered or cancelled
    };
    std::map<std::string, Change> Changes;
    float StartBalance = 0;
};
