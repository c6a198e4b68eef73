#include "SIM_MissionOptions.h"

#include "MissionTestSupport.h"
#include "SIM_FinanceObject.h"
#include "SIM_Gameplay.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"

#include <gtest/gtest.h>

using testsupport::MissionTest;
using Options = std::vector<std::string>;

TEST_F(MissionTest, ChoosingAMissionTakesItsOptionsAndResetsThreeSliders)
{
    SIM_Mission lakeland;
    ASSERT_TRUE(lakeland.Load("data/missions/lakeland/lakeland.txt"));
    SIM_Mission moorland;
    ASSERT_TRUE(moorland.Load("data/missions/moorland/Moorland.TXT"));

    // What the last game was played with.
    SIM_MissionOptions options;
    options.PlayerPartyName = "Reed Party";
    options.OppositionPartyName = "Sedge League";
    options.TermLimit = 2;
    options.TermLength = 20;
    options.Difficulty = 0.9f;
    options.Apathy = 0.3f;
    options.Socialism = 0.1f;
    options.Liberalism = 0.8f;
    options.AddOption("EARTHQUAKES");

    options.Initialise(&lakeland);
    // "MONARCHY" is listed twice and held once, in file order.
    EXPECT_EQ(options.ActiveOptions, (Options{"HURRICANES", "MONARCHY"}));
    EXPECT_TRUE(options.IsOptionActive("MONARCHY"));
    EXPECT_FALSE(options.IsOptionActive("monarchy"));
    EXPECT_FALSE(options.IsOptionActive("EARTHQUAKES"));
    EXPECT_EQ(options.Difficulty, 0.5f);
    EXPECT_EQ(options.Socialism, 0.5f);
    EXPECT_EQ(options.Liberalism, 0.5f);
    // Apathy, the parties and the term wait for play to store the player's choices.
    EXPECT_EQ(options.Apathy, 0.3f);
    EXPECT_EQ(options.PlayerPartyName, "Reed Party");
    EXPECT_EQ(options.OppositionPartyName, "Sedge League");
    EXPECT_EQ(options.TermLimit, 2);
    EXPECT_EQ(options.TermLength, 20);

    // The screen ticks the boxes and presets the term from the mission: 16 turns are 4 years
    // and no limit; 14 turns are 3 years (whole years) and three terms.
    EXPECT_EQ(lakeland.TermLength / 4, 4);
    EXPECT_EQ(lakeland.TermLimit, -1);
    EXPECT_EQ(moorland.TermLength / 4, 3);
    EXPECT_EQ(moorland.TermLimit, 3);

    // Play stores the choices: the ticked boxes added to the mission's own, the term in years
    // as turns, every slider and name as chosen.
    SIM_MissionOptions::Choices choices;
    choices.Options = {"COMPULSORY_VOTING", "HURRICANES"};
    choices.PlayerPartyName = "Alder Party";
    choices.OppositionPartyName = "Willow League";
    choices.TermLimit = 3;
    choices.TermYears = 5;
    choices.Difficulty = 0.2f;
    choices.Apathy = 0.7f;
    choices.Socialism = 0.4f;
    choices.Liberalism = 0.6f;
    options.Store(choices);
    EXPECT_EQ(options.ActiveOptions, (Options{"HURRICANES", "MONARCHY", "COMPULSORY_VOTING"}));
    EXPECT_EQ(options.PlayerPartyName, "Alder Party");
    EXPECT_EQ(options.OppositionPartyName, "Willow League");
    EXPECT_EQ(options.TermLimit, 3);
    EXPECT_EQ(options.TermLength, 20);
    EXPECT_EQ(options.Difficulty, 0.2f);
    EXPECT_EQ(options.Apathy, 0.7f);
    EXPECT_EQ(options.Socialism, 0.4f);
    EXPECT_EQ(options.Liberalism, 0.6f);

    // Two parties of one name cannot be saved: the new game is refused before anything of it
    // is chosen or stored.
    SIM_MissionOptions& current = SIM_GetMissionOptions();
    const SIM_MissionOptions before = current;
    SIM_Mission* const previous = SIM_GetMissions().GetCurrent();
    choices.OppositionPartyName = choices.PlayerPartyName;
    EXPECT_FALSE(SIM_GetGameplay().NewGame(&lakeland, choices));
    EXPECT_EQ(SIM_GetMissions().GetCurrent(), previous);
    EXPECT_EQ(current.PlayerPartyName, before.PlayerPartyName);
    EXPECT_EQ(current.ActiveOptions, before.ActiveOptions);
    EXPECT_EQ(current.TermLength, before.TermLength);

    options.Initialise(&moorland);
    EXPECT_TRUE(options.ActiveOptions.empty());
    options.Initialise(nullptr);
    EXPECT_TRUE(options.ActiveOptions.empty());
    EXPECT_EQ(options.Difficulty, 0.5f);
}

TEST_F(MissionTest, DifficultyAndTheMissionsWealthScaleMoney)
{
    SIM_Mission lakeland;
    ASSERT_TRUE(lakeland.Load("data/missions/lakeland/lakeland.txt"));
    SIM_GetMissions().SetCurrent(&lakeland);
    SIM_FinanceObject money;
    money.CostAtZero = money.CostAtOne = 100;
    money.IncomeAtZero = money.IncomeAtOne = 100;

    struct Case
    {
        float Difficulty;
        float Income; // 100 x (1.2 - 0.4 d) x 0.75
        float Cost;   // 100 x (0.8 + 0.4 d) x 0.75
    };
    const Case cases[] = {{0, 90, 60}, {0.25f, 82.5f, 67.5f}, {0.5f, 75, 75}, {1, 60, 90}};
    for (const Case& c : cases)
    {
        SIM_GetMissionOptions().Difficulty = c.Difficulty;
        EXPECT_NEAR(money.GetQuarterlyIncome(0.5f), c.Income, 1e-4) << c.Difficulty;
        EXPECT_NEAR(money.GetQuarterlyCost(0.5f), c.Cost, 1e-4) << c.Difficulty;
    }
    SIM_GetMissionOptions().Difficulty = 0.5f;
}
