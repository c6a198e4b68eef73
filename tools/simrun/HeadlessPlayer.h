#pragma once
// The player's part in a game played without a window, shared by simrun and the benchmarks:
// the customise screen's choices, the decisions between turns, the campaign pledge and the
// election count, each made the same way every time, so that the same seed plays the same game.

#include "SIM_MissionOptions.h"

#include <string>
#include <vector>

class SIM_Mission;

class HeadlessPlayer
{
  public:
    // What precedes the new-game job: the random stream seeded as the program's start-up does
    // (the loading screen draws before the game seeds), the mission made current and customised,
    // and the seed the game will use.
    static void PrepareNewGame(SIM_Mission* mission, int seed);
    // The mods of the game: exactly these folders, in this order, each named by its folder as the
    // game's folder mods are; none for an empty list.
    static void UseModFolders(const std::vector<std::string>& folders);

    // The customise screen's party names: the first two of "data/partynames.txt".
    static void ChooseParties(SIM_MissionOptions::Choices& choices);
    // The customise screen's choices for the mission, stored as play stores them
    // (SIM_MissionOptions::Store): 3, 4 or 5 years a term, the mission's term limit when it is
    // one of the choices (none otherwise), neutral sliders.
    static void CustomiseMission(SIM_Mission* mission);

    // Between turns: each pending dilemma gets its first option, each vacant post the most
    // suitable available minister. Adds what was decided to the two lists.
    static void PlayBetweenTurns(std::vector<std::string>& choices, std::vector<std::string>& appointed);

    // In a campaign: one turn before an election, the best pledge on offer, once per campaign.
    // Adds what was pledged to the list.
    static void PlayCampaign(std::vector<std::string>& pledges);

    // The results screen without a screen: the model's count and its end (SIM_ElectionResults),
    // and the player's button: continue while the model lets the game go on, else the menu.
    // The outcome as "won:" or "lost:" with the player's, the opposition's and the abstaining
    // votes. True when the game goes on.
    static bool CountElection(std::string& outcome);

    // The player's record as the game has left it, in one line: "statistics=" each statistic
    // as name:value (by name), "missions=" the missions beaten, "achievements=" those unlocked
    // (each list sorted, "-" when empty). What a game with or without a window must leave alike.
    static std::string Record();
};
