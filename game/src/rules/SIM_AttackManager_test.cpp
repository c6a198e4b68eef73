// Attacks: reading the files, which attacks are viable, which one fires, and what a plot, an
// assassination and an action do.

#include "SIM_AttackManager.h"

#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "ElectorateTestSupport.h"
#include "RulesTestSupport.h"
#include "SIM_Attack.h"
#include "SIM_Changelog.h"
#include "SIM_ExtremistGroup.h"
#include "SIM_Gameplay.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_Statistics.h"
#include "SIM_VoterType.h"

#include <gtest/gtest.h>

#include <map>

using testsupport::ElectorateTest;

namespace
{
// Gives each test a small electorate and an extremist group, Saboteurs, that answers for the voter
// group Poor. A test writes its attack files first and calls Open afterwards, because the files
// are read there. What happened is then read from the group's strength, the change log, the
// statistics and the recorded hook calls.
class AttackTest : public ElectorateTest
{
  protected:
    std::string ExtraConfig() const override
    {
        return "PRESSURE_GROUP_STRENGTH_MULTIPLIER = 0.1\n"
               "PRESSURE_GROUP_STRENGTH_CAP = 100\n"
               "EXTREMIST_GROUP_THREAT_STRENGTH_LIMIT = 50\n"
               "ATTACK_BLOCKED_ABOVE = 0.5\n";
    }

    void SetUp() override
    {
        ElectorateTest::SetUp();
        ASSERT_TRUE(Build("", 100));
        APP_GetOptions().Set("OPTIONS_ASSASSINATIONS", 1);
        APP_GetModSupport().EnabledFolders.clear();
        APP_GetModSupport().EnabledMods.clear();
        SIM_GetChangelog().Clear();
        // Opening the attacks sets the last attempt to turn 0, so turn 10 is well past the
        // four-turn interval and assassinations start out viable.
        SIM_GetGameplay().CurrentTurn = 10;
        // The row must be on disk before Open. Saboteurs has the type EXTREMIST, which the cast in
        // Open relies on.
        testsupport::WriteFile(
            Game / "data/simulation/pressuregroups.csv",
            "#,Strikers,PROTEST,S,0,0.4,0.5,0.8,l,m,h,Poor,0.1,0.05,\"Poor,0.5\"\n"
            "#,Saboteurs,EXTREMIST,The Saboteurs,,,0.75,0.6,l,m,h,Poor,0.7,0.3,Strikers\n");
        // The tests compare against this starting figure, so counts left by earlier tests do not
        // matter.
        Survived = SIM_GetStatistics().GetStatistic("ASSASSINATIONS_SURVIVED");
    }

    void TearDown() override
    {
        // The groups hold voters of the electorate, so they are closed before the base class takes
        // it down.
        SIM_GetPressureGroups().Close();
        APP_GetModSupport().EnabledFolders.clear();
        APP_GetModSupport().EnabledMods.clear();
        SIM_GetGameplay().CurrentTurn = 0;
        ElectorateTest::TearDown();
    }

    // An attack file: its config lines (Name = the file's name) and prerequisites.
    void WriteAttack(const std::string& name, const std::string& config, const std::string& prereqs = "")
    {
        // The caller's settings come last but still inside the config section. The two sounds
        // carry the attack's name, so a recorded call tells which attack ran and how it ended.
        std::string text = "[config]\nName = " + name + "\nGUIName = The " + name + "\nUsedBy = Saboteurs\n" +
                           "OnSuccess = PlaySound(" + name + "_done.ogg)\nOnFailure = PlaySound(" + name +
                           "_foiled.ogg)\n" + config;
        // The section header ends the config section, so prerequisites have to follow all
        // settings.
        if (!prereqs.empty())
            text += "[prereqs]\n" + prereqs;
        testsupport::WriteFile(Game / ("data/simulation/attacks/" + name + ".txt"), text);
    }

    // Opens the groups and attacks, and gives the extremists members and strength.
    SIM_ExtremistGroup* Open(int members = 20, float strength = 100)
    {
        // This also loads the attacks; the tests look them up right after it.
        SIM_GetPressureGroups().Open();
        auto* group = static_cast<SIM_ExtremistGroup*>(SIM_GetPressureGroups().GetGroup("Saboteurs"));
        for (int i = 0; i < members; ++i)
            group->Join(Voter(static_cast<size_t>(i)));
        // Set after the members have joined, so a test starts from exactly the strength it asked
        // for.
        group->Strength = strength;
        return group;
    }

    static SIM_Attack* Attack(const std::string& name) { return SIM_GetAttackManager().GetByName(name); }

    static void SetSecurity(float value)
    {
        SIM_Neuron* security = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_SECURITY];
        // Trigger reads the neuron's Value, so changing Base alone is not enough: the value is
        // calculated again from it.
        security->Base = value;
        security->CalculateValue();
    }

    float Survived = 0;
    testsupport::RecordingHooks Hooks;
};
} // namespace

TEST_F(AttackTest, FilesAreReadInListingOrderWithTheirPrerequisites)
{
    // The prerequisite "rally" has a value and names no attack here. The test expects the key to
    // be kept and the value dropped.
    WriteAttack("bomb",
                "Type = ASSASSINATION\nSuccessChance = 0.3\nCost = 12\nMinStrength = 40\nMinSize = 5\n"
                "protaginist_texture = bomber.dds\nGUISound = bang.ogg\nSuccessText = Boom\n"
                "FailureText = Fizzle\n",
                "leaflets\nrally = ignored\n");
    WriteAttack("leaflets", "Type = PLOT\n");
    WriteAttack("march", "Type = ACTION\n");
    // An unknown type is not an error; it is read as a plot.
    WriteAttack("odd", "Type = Riot\n");
    // The listing takes "*.txt", so this file must not become a fifth attack.
    testsupport::WriteFile(Game / "data/simulation/attacks/notes.ini", "[config]\nName = notes\n");
    Open();
    SIM_AttackManager& attacks = SIM_GetAttackManager();
    ASSERT_EQ(attacks.Attacks.size(), 4u);
    EXPECT_EQ(attacks.Attacks[0]->Name, "bomb");
    EXPECT_EQ(attacks.Attacks[3]->Name, "odd");
    const SIM_Attack* bomb = Attack("bomb");
    EXPECT_EQ(bomb->AttackType, SIM_Attack::ATTACK_ASSASSINATION);
    EXPECT_FLOAT_EQ(bomb->SuccessChance, 0.3f);
    EXPECT_FLOAT_EQ(bomb->Cost, 12);
    EXPECT_FLOAT_EQ(bomb->MinStrength, 40);
    EXPECT_EQ(bomb->MinSize, 5);
    EXPECT_EQ(bomb->ProtagonistTexture, "bomber.dds");
    EXPECT_EQ(bomb->GUISound, "bang.ogg");
    EXPECT_EQ(bomb->SuccessText, "Boom");
    EXPECT_EQ(bomb->FailureText, "Fizzle");
    EXPECT_EQ(bomb->PGroup, SIM_GetPressureGroups().GetGroup("Saboteurs"));
    EXPECT_EQ(bomb->Prerequisites, (std::vector<std::string>{"leaflets", "rally"}));
    EXPECT_EQ(Attack("march")->AttackType, SIM_Attack::ATTACK_ACTION);
    EXPECT_EQ(Attack("odd")->AttackType, SIM_Attack::ATTACK_PLOT);
    EXPECT_EQ(Attack("leaflets")->Prerequisites.size(), 0u);
    EXPECT_EQ(attacks.LastAttackTurn, 0);
    EXPECT_EQ(Attack("nothing"), nullptr);
}

TEST_F(AttackTest, ScriptsAndFileNamesAreCheckedWhenTheFileIsRead)
{
    testsupport::WriteFile(Game / "data/simulation/scripts/raid.txt", "PlaySound(raid.ogg)\n");
    // One script that exists and one that does not, with a sound and a picture that both carry a
    // folder and so are not plain names.
    testsupport::WriteFile(Game / "data/simulation/attacks/raid.txt",
                           "[config]\nName = raid\nType = PLOT\nUsedBy = Saboteurs\n"
                           "OnSuccess = data/simulation/scripts/raid.txt\n"
                           "OnFailure = data/simulation/scripts/missing.txt\n"
                           "GUISound = ../../bang.ogg\nprotaginist_texture = pictures/raider.dds\n");
    // The opposite mix: both script paths lead outside the game's data, while the sound and the
    // picture are plain names and must survive.
    testsupport::WriteFile(Game / "data/simulation/attacks/siege.txt",
                           "[config]\nName = siege\nType = PLOT\nUsedBy = Saboteurs\n"
                           "OnSuccess = ../outside/siege.txt\nOnFailure = /etc/siege.txt\n"
                           "GUISound = siege.ogg\nprotaginist_texture = sieger.dds\n");
    Open();
    const SIM_Attack* raid = Attack("raid");
    EXPECT_EQ(raid->OnSuccess, "data/simulation/scripts/raid.txt");
    EXPECT_EQ(raid->OnFailure, "");
    EXPECT_EQ(raid->GUISound, "");
    EXPECT_EQ(raid->ProtagonistTexture, "");
    const SIM_Attack* siege = Attack("siege");
    EXPECT_EQ(siege->OnSuccess, "");
    EXPECT_EQ(siege->OnFailure, "");
    EXPECT_EQ(siege->GUISound, "siege.ogg");
    EXPECT_EQ(siege->ProtagonistTexture, "sieger.dds");
    // The counts add up from the two files: one missing script from raid, two refused scripts from
    // siege, and raid's sound and picture as the two names that are not plain.
    EXPECT_EQ(ErrorCount("which cannot be found"), 1u);
    EXPECT_EQ(ErrorCount("which is refused"), 2u);
    EXPECT_EQ(ErrorCount("is not a plain file name"), 2u);
}

TEST_F(AttackTest, AnAttackOfAMissingGroupIsReportedOnceAndNeverFires)
{
    testsupport::WriteFile(Game / "data/simulation/attacks/orphan.txt",
                           "[config]\nName = orphan\nType = PLOT\nUsedBy = Nobody\n");
    // Counted beforehand, so the checks measure just what this test adds.
    const size_t before = ErrorCount("Could not find Pressure Group: Nobody");
    Open();
    EXPECT_EQ(ErrorCount("Could not find Pressure Group: Nobody") - before, 1u);
    EXPECT_FALSE(Attack("orphan")->IsViable());
    // The group is looked up while loading and not again, so three more turns must add no report.
    // Assassinations are allowed in SetUp, so the option is not what holds the attack back.
    for (int turn = 0; turn < 3; ++turn)
        SIM_GetPressureGroups().NextTurn();
    EXPECT_TRUE(SIM_GetChangelog().Entries.empty());
    EXPECT_EQ(ErrorCount("Could not find Pressure Group: Nobody") - before, 1u);
}

TEST_F(AttackTest, ViabilityNeedsMembersStrengthAnUnhappyGroupAndPrerequisites)
{
    WriteAttack("leaflets", "Type = PLOT\nMinStrength = 30\nMinSize = 10\n");
    WriteAttack("follow", "Type = PLOT\n", "leaflets\n");
    WriteAttack("bomb", "Type = ASSASSINATION\n");
    WriteAttack("after_bomb", "Type = PLOT\n", "bomb\n");
    // Ten members and a strength of 30 are exactly the minimums of "leaflets"; both comparisons
    // must let equality pass.
    SIM_ExtremistGroup* group = Open(10, 30);
    SIM_Attack* leaflets = Attack("leaflets");
    EXPECT_TRUE(leaflets->IsViable()); // exactly the minimum size and strength
    group->Strength = 29.9f;
    EXPECT_FALSE(leaflets->IsViable());
    group->Strength = 30;
    // Nine members are one short of the ten needed; the voter joins again before the next
    // condition is tried.
    group->Leave(Voter(0));
    EXPECT_FALSE(leaflets->IsViable());
    group->Join(Voter(0));
    Group("Poor")->Value = 0.5f; // at "ATTACK_BLOCKED_ABOVE": blocked
    EXPECT_FALSE(leaflets->IsViable());
    Group("Poor")->Value = 0.49f;
    EXPECT_TRUE(leaflets->IsViable());

    // A prerequisite is an attack logged within the last 12 turns.
    EXPECT_FALSE(Attack("follow")->IsViable());
    SIM_GetGameplay().CurrentTurn = 20;
    // Logged on turn 20. On turn 32 the entry is 12 turns old and still counts; on turn 33 it is
    // 13 turns old and does not.
    leaflets->Trigger();
    for (int turn : {20, 32})
    {
        SIM_GetGameplay().CurrentTurn = turn;
        EXPECT_TRUE(Attack("follow")->IsViable()) << turn;
    }
    SIM_GetGameplay().CurrentTurn = 33;
    EXPECT_FALSE(Attack("follow")->IsViable());

    // An assassination leaves no entry, so naming one blocks the attack for good.
    SIM_GetGameplay().CurrentTurn = 40;
    Attack("bomb")->Trigger();
    EXPECT_FALSE(Attack("after_bomb")->IsViable());
}

TEST_F(AttackTest, AnAssassinationAttemptBlocksTheNextForThreeTurns)
{
    // With no chance of success each attempt fails, so the interval is shown to follow a failure
    // too.
    WriteAttack("bomb", "Type = ASSASSINATION\nSuccessChance = 0\n");
    WriteAttack("leaflets", "Type = PLOT\n");
    Open();
    SIM_Attack* bomb = Attack("bomb");
    // No assassination before turn 4 of a game.
    for (int turn = 0; turn <= 4; ++turn)
    {
        SIM_GetGameplay().CurrentTurn = turn;
        // Turns 0 to 3 are less than four turns after the starting value of 0, so the first viable
        // turn is 4.
        EXPECT_EQ(bomb->IsViable(), turn == 4) << turn;
    }
    SIM_GetGameplay().CurrentTurn = 10;
    bomb->Trigger();
    EXPECT_EQ(SIM_GetAttackManager().LastAttackTurn, 10);
    for (int turn = 11; turn <= 14; ++turn)
    {
        SIM_GetGameplay().CurrentTurn = turn;
        EXPECT_EQ(bomb->IsViable(), turn == 14) << turn;
        // The interval holds back assassinations alone; a plot stays viable on the same turns.
        EXPECT_TRUE(Attack("leaflets")->IsViable()) << turn;
    }
}

TEST_F(AttackTest, OnlyTheMostDemandingViableAttacksAreCandidates)
{
    // Different costs let the loss of strength tell which attack fired, as an action leaves no log
    // entry or hook call.
    WriteAttack("a_small", "Type = ACTION\nMinStrength = 40\nCost = 3\n");
    WriteAttack("b_large", "Type = ACTION\nMinStrength = 60\nCost = 1\n");
    WriteAttack("c_large", "Type = ACTION\nMinStrength = 60\nCost = 2\n");
    // Its demand of 500 is beyond the strength of 100, so it must not push the others out by being
    // the most demanding.
    WriteAttack("d_huge", "Type = ACTION\nMinStrength = 500\n");
    SIM_ExtremistGroup* group = Open();
    // Each fired attack costs its own amount: 1 for b, 2 for c, never a's 3 or d's.
    std::map<float, int> spent;
    for (int trial = 0; trial < 200; ++trial)
    {
        // Restored each time; otherwise the costs would add up and bring the group below 60, where
        // the two large attacks drop out.
        group->Strength = 100;
        SIM_GetAttackManager().NextTurn();
        // Small whole numbers are exact in float, so the keys are exactly 1 and 2.
        ++spent[100 - group->Strength];
    }
    EXPECT_EQ(spent.size(), 2u);
    // An even draw gives about 100 each in 200 trials, and the spread is about 7, so 50 leaves a
    // wide margin.
    EXPECT_GT(spent[1], 50);
    EXPECT_GT(spent[2], 50);

    // With only 40 to spend, the smaller one fires, and nothing is logged for an action.
    group->Strength = 59;
    SIM_GetAttackManager().NextTurn();
    // 59 is short of the 60 that the large ones demand, so "a_small" fires at a cost of 3, and 59
    // - 3 = 56.
    EXPECT_FLOAT_EQ(group->Strength, 56);
    EXPECT_TRUE(SIM_GetChangelog().Entries.empty());
    EXPECT_TRUE(Hooks.Calls.empty());
}

TEST_F(AttackTest, APlotSucceedsIsLoggedAndReported)
{
    WriteAttack("leaflets", "Type = PLOT\nCost = 25\n");
    SIM_ExtremistGroup* group = Open();
    SIM_GetAttackManager().NextTurn();
    EXPECT_FLOAT_EQ(group->Strength, 75);
    EXPECT_FLOAT_EQ(group->Threat, 0.6f);
    // The order matters: the script's sound comes first, outside the lock, and the notice is shown
    // while the renderer is locked.
    EXPECT_EQ(Hooks.Calls,
              (testsupport::RecordingHooks::Calls_t{"Play2DSound(leaflets_done.ogg,1.000000)",
                                                    "LockRenderer()", "ShowAttack()", "UnlockRenderer()"}));
    ASSERT_EQ(SIM_GetChangelog().Entries.size(), 1u);
    EXPECT_EQ(SIM_GetChangelog().Entries[0].Type, SIM_ChangeEvent::CHANGE_ATTACK);
    EXPECT_EQ(SIM_GetChangelog().Entries[0].Name, "leaflets");
}

TEST_F(AttackTest, StateSecurityFoilsAtMostNineInTenAssassinations)
{
    WriteAttack("bomb", "Type = ASSASSINATION\nSuccessChance = 1\n");
    Open();
    SIM_Attack* bomb = Attack("bomb");
    SetSecurity(1);
    int succeeded = 0;
    const int trials = 2000;
    for (int trial = 0; trial < trials; ++trial)
    {
        Hooks.Calls.clear();
        // Trigger is called directly, so the interval that IsViable enforces does not stop 2000
        // attempts on one turn.
        bomb->Trigger();
        // Both outcomes run a script that plays a sound, so the first recorded call always exists
        // and names the outcome.
        succeeded += Hooks.Calls.at(0) == "Play2DSound(bomb_done.ogg,1.000000)";
    }
    // Security 1 is capped at 0.9, leaving 0.1. Over 2000 trials the standard deviation is about
    // 0.007, so 0.025 allows more than three of them.
    EXPECT_NEAR(static_cast<float>(succeeded) / trials, 0.1f, 0.025f);
    // A failure is survived: counted, and no window opens.
    EXPECT_FLOAT_EQ(SIM_GetStatistics().GetStatistic("ASSASSINATIONS_SURVIVED") - Survived,
                    static_cast<float>(trials - succeeded));

    SetSecurity(0);
    Hooks.Calls.clear();
    bomb->Trigger();
    // The script's sound is the whole record: unlike a plot, a successful assassination shows no
    // notice.
    EXPECT_EQ(Hooks.Calls, testsupport::RecordingHooks::Calls_t{"Play2DSound(bomb_done.ogg,1.000000)"});
}

TEST_F(AttackTest, ASurvivedAttemptRunsTheCampaignScriptOnlyWithTheCampaignContent)
{
    WriteAttack("bomb", "Type = ASSASSINATION\nSuccessChance = 0\n");
    Open();
    const std::string campaign = Game / "mods/campaigncraft";
    testsupport::WriteFile(campaign + "/data/simulation/scripts/survived_attack.txt",
                           "PlaySound(relief.ogg)\n");
    // The folder holding the script is enabled, but the mod is not listed as enabled, so the
    // script must stay silent.
    APP_GetModSupport().EnabledFolders = {campaign};
    Attack("bomb")->Trigger();
    EXPECT_EQ(Hooks.Calls, testsupport::RecordingHooks::Calls_t{"Play2DSound(bomb_foiled.ogg,1.000000)"});

    APP_GetModSupport().EnabledMods = {"campaigncraft"};
    Hooks.Calls.clear();
    Attack("bomb")->Trigger();
    EXPECT_EQ(Hooks.Calls, (testsupport::RecordingHooks::Calls_t{"Play2DSound(bomb_foiled.ogg,1.000000)",
                                                                 "Play2DSound(relief.ogg,1.000000)"}));
    // Both attempts count as survived, with or without the campaign content.
    EXPECT_FLOAT_EQ(SIM_GetStatistics().GetStatistic("ASSASSINATIONS_SURVIVED") - Survived, 2);
}

TEST_F(AttackTest, WithoutAssassinationsNoAttackFiresButGroupsStillGrow)
{
    WriteAttack("leaflets", "Type = PLOT\n");
    // Starting from no strength makes the growth over the following turns easy to read off.
    SIM_ExtremistGroup* group = Open(20, 0);
    APP_GetOptions().Set("OPTIONS_ASSASSINATIONS", 0);
    for (int turn = 0; turn < 5; ++turn)
        SIM_GetPressureGroups().NextTurn();
    // Twenty members at the multiplier 0.1 make 2 a turn, and five turns make 10.
    EXPECT_FLOAT_EQ(group->Strength, 10);
    EXPECT_TRUE(SIM_GetChangelog().Entries.empty());
    APP_GetOptions().Set("OPTIONS_ASSASSINATIONS", 1);
    // The attack was viable all along, so the first turn with the option back on fires it and logs
    // one entry.
    SIM_GetPressureGroups().NextTurn();
    EXPECT_EQ(SIM_GetChangelog().Entries.size(), 1u);
}
