#pragma once
// One who plays the content tests' games: between two turns, after the dilemmas are answered
// and the cabinet filled as the headless player does, it may act on the policies. The model is
// rebuilt whenever the autosave reloads the game, so a player keeps names, never pointers.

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

// Does nothing of its own: the game simrun plays.
class PassivePlayer : public ContentPlayer
{
  public:
    std::string Name() const override { return "passive"; }
    void PlayTurn(int) override {}
};
