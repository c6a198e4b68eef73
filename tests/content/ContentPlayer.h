#pragma once
// One who plays the content tests' games: between two turns, after the dilemmas are answered
// and the cabinet filled as the headless player does, it may act on the policies. The model is
// rebuilt whenever the autosave reloads the game, so a player keeps names, never pointers.

#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

class ContentPlayer
{
  public:
    virtual ~ContentPlayer() = default;
    virtual std::string Name() const = 0;
    // Once the new game is set up, before its first turn.
    virtual void StartGame(int seed) { (void)seed; }
    // Before the turn of that number is played.
    virtual void PlayTurn(int turn) = 0;

    // The policies this player introduced in the game, in order.
    std::vector<std::string> Introduced;
};

// Starts a walk through the list at the seed's own place: the first seeds (as many as the
// player covers) between them start at every part of the list.
inline void RotateForSeed(std::vector<std::string>& order, int seed, int seedsToCover)
{
    if (order.empty() || seedsToCover <= 0)
        return;
    const size_t slot = static_cast<size_t>(std::max(seed - 1, 0) % seedsToCover);
    std::rotate(order.begin(),
                order.begin() +
                    static_cast<std::ptrdiff_t>(slot * order.size() / static_cast<size_t>(seedsToCover)),
                order.end());
}

// The policies the mission allows (with notInForce, those of them the game did not start with),
// in reading order, the walk through them started at the seed's own place.
inline std::vector<std::string> PolicyWalk(int seed, int seedsToCover, bool notInForce)
{
    std::vector<std::string> order;
    for (const SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (policy->IsAllowed() && !(notInForce && policy->BActive))
            order.push_back(policy->Name);
    RotateForSeed(order, seed, seedsToCover);
    return order;
}

// Does nothing of its own: the game simrun plays.
class PassivePlayer : public ContentPlayer
{
  public:
    std::string Name() const override { return "passive"; }
    void PlayTurn(int) override {}
};
