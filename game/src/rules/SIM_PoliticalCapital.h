#pragma once
// Political capital, the currency of government action. Every turn the ministers in office
// yield points; unspent points carry over up to a ceiling, a multiple of the turn's income.
// With the option "OPTIONS_POLITICAL_CAPITAL" off nothing costs anything: the points stay at
// UNLIMITED_POINTS and no ceiling cuts them.

#include <cstdint>

class SIM_PoliticalCapital
{
  public:
    static constexpr int32_t UNLIMITED_POINTS = 9999;

    virtual ~SIM_PoliticalCapital() = default;

    // The income of one turn: the capital of every minister holding a post, cut to a whole
    // number.
    int CalcNewPoints() const;
    // A new game: the first income (or UNLIMITED_POINTS with the option off).
    void Initialise();
    // Adds the turn's income and caps the points at the new maximum; returns the maximum.
    int NextTurn();
    // Whether the points held pay the cost: the one test of every action and every screen that
    // shows a price. Always with the option off.
    bool CanAfford(int cost) const;
    // Pays a cost; does nothing with the option off. Whether the action is affordable is the
    // caller's business (CanAfford): a negative result is reported and kept.
    void SpendPoints(int cost);

    int32_t CurrentPoints = 0;
    int32_t Maximum = 0;
};

SIM_PoliticalCapital& SIM_GetPoliticalCapital();
