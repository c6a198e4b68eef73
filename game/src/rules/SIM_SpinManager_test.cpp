// Spin actions: read from the first campaign pack folder that has any, with unknown targets
// dropped and file names kept only when plain; the chance near an election; what a triggered
// action does, worked or failed; and a new game making every action usable again.

#include "SIM_SpinManager.h"

#include "APP_Options.h"
#include "CampaignTestSupport.h"
#include "SIM_ElectionManager.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_SpinEvent.h"

#include <gtest/gtest.h>

using testsupport::CampaignTest;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
// Adds two helpers to the campaign fixture: one composes the text of an action file, the other
// sets the poll value that GetChance reads.
class SpinTest : public CampaignTest
{
  protected:
    // A test overrides a default through the extra lines: "SuccessChance = nan" placed there wins
    // over the 0.5 that follows it.
    static std::string Action(const std::string& name, const std::string& target,
                              const std::string& extra = "")
    {
        // The first line of a key counts: the extra lines come first.
        return "[config]\n" + extra + "Name = " + name + "\nGUIName = " + name +
               " shown\nSuccessChance = 0.5\nImpact = 0.1\nPoliticalCapitalCost = 3\nTarget = " + target +
               "\n";
    }

    // Writes through the neuron pointer without a check, so the game must have been started first.
    static void SetWinning(float w)
    {
        SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_WINNING]->Value = w;
    }
};
} // namespace

TEST_F(SpinTest, ActionsComeFromTheFirstPackFolderThatHasAny)
{
    // A manager of its own, not the shared instance, so the search runs here with the pack the
    // fixture has enabled.
    SIM_SpinManager spin;
    EXPECT_TRUE(spin.BLoaded);
    ASSERT_EQ(spin.Events.size(), 3u);
    const SIM_SpinEvent& walk = *spin.Events[0];
    EXPECT_EQ(walk.Name, "CanalWalkabout");
    EXPECT_EQ(walk.GUIName, "Canal Walkabout");
    EXPECT_EQ(walk.Description, "The leader strolls the towpaths and chats with the lock keepers.");
    EXPECT_EQ(walk.Sprite, "spin_walkabout.png");
    EXPECT_EQ(walk.Sound, "spin_cheer.ogg");
    EXPECT_FLOAT_EQ(walk.SuccessChance, 0.9f);
    EXPECT_FLOAT_EQ(walk.Impact, 0.1f);
    EXPECT_EQ(walk.CapitalCost, 6);
    EXPECT_EQ(walk.Target, SIM_Perceptions::PERCEPTION_TRUSTWORTHY);
    EXPECT_FALSE(walk.BUsed);
    EXPECT_EQ(spin.Events[1]->Target, SIM_Perceptions::PERCEPTION_STRONG);
    EXPECT_EQ(spin.Events[2]->Target, SIM_Perceptions::PERCEPTION_COMPASSIONATE);
    EXPECT_EQ(spin.Events[2]->Sound, "");
    EXPECT_EQ(spin.GetEvent("StormBarrier"), spin.Events[1].get());
    // Names are matched with their case, so the lower-case spelling finds nothing.
    EXPECT_EQ(spin.GetEvent("stormbarrier"), nullptr);

    // Looked for once: a manager that has looked does not look again.
    EnablePack("");
    spin.Initialise();
    EXPECT_EQ(spin.Events.size(), 3u);
    // With no pack enabled a new manager finds nothing, yet it still counts as loaded, and the
    // empty error log below shows that a missing folder is not an error.
    SIM_SpinManager none;
    EXPECT_TRUE(none.BLoaded);
    EXPECT_TRUE(none.Events.empty());
    EXPECT_EQ(ErrorLog(), "");
}

// Five files lie in the accepted pack folder. Two fall out for their targets, "BRAVE" and the
// lower-case "strong", which leaves three actions in file order.
TEST_F(SpinTest, UnknownTargetsAreDroppedAndOnlyPlainFileNamesKept)
{
    TempFolder mods;
    // A pack folder without actions comes first; a folder not named as the pack is not one.
    const std::string empty = mods / "a_campaigncraft";
    // This folder holds a valid action. If its name were accepted, it would be the first folder
    // with actions and the only one read, giving one event instead of three.
    const std::string other = mods / "b_other";
    const std::string pack = mods / "c_campaigncraft";
    WriteFile(empty + "/data/opposites.ini", "[opposites]\n");
    WriteFile(other + "/data/spin/x.txt", Action("Elsewhere", "STRONG"));
    WriteFile(pack + "/data/spin/1.txt", Action("Brave", "BRAVE"));
    WriteFile(pack + "/data/spin/2.txt", Action("Lower", "strong"));
    WriteFile(pack + "/data/spin/3.txt",
              Action("Paths", "STRONG", "Sprite = ../../bitmaps/x.png\nSound = /tmp/boom.ogg\n"));
    WriteFile(pack + "/data/spin/4.txt", Action("Plain", "COMPASSIONATE", "Sprite = a.png\nSound = b.ogg\n"));
    WriteFile(pack + "/data/spin/5.txt", Action("Broken", "TRUSTWORTHY", "SuccessChance = nan\n"));
    // The order is part of the test: the search has to pass over the empty folder and the wrongly
    // named one before it reaches the pack.
    APP_GetModSupport().EnabledFolders = {empty, other, pack};

    SIM_SpinManager spin;
    ASSERT_EQ(spin.Events.size(), 3u);
    EXPECT_EQ(spin.Events[0]->Name, "Paths");
    // Both paths contain folders, so each is emptied and logged, which makes the two "not a plain
    // file name" errors counted below. The action itself is kept.
    EXPECT_EQ(spin.Events[0]->Sprite, "");
    EXPECT_EQ(spin.Events[0]->Sound, "");
    EXPECT_EQ(spin.Events[1]->Name, "Plain");
    EXPECT_EQ(spin.Events[1]->Sprite, "a.png");
    EXPECT_EQ(spin.Events[1]->Sound, "b.ogg");
    EXPECT_EQ(spin.Events[2]->SuccessChance, 0); // never a number that is not finite
    EXPECT_EQ(ErrorCount("Unknown spin event target"), 2u);
    EXPECT_EQ(ErrorCount("not a plain file name"), 2u);
}

TEST_F(SpinTest, NearAnElectionThePollsMoveTheChance)
{
    ASSERT_TRUE(NewGame());
    SIM_SpinEvent action;
    action.SuccessChance = 0.9f;
    struct Case
    {
        int Turns;
        float Winning;
        float Chance;
    };
    // The first case gives 0.9 * 1.25 = 1.125, clamped to 1, and the third 0.9 * 0.75 = 0.675.
    // Five turns still count as near and six do not. Winning values of exactly 0.2 and 0.8 sit on
    // the strict bounds and leave 0.9 as it is.
    const Case cases[] = {
        {3, 0.1f, 1.0f}, {6, 0.1f, 0.9f}, {5, 0.9f, 0.675f}, {1, 0.2f, 0.9f},
        {1, 0.8f, 0.9f}, {0, 0.5f, 0.9f}, {12, 0.95f, 0.9f},
    };
    for (const Case& c : cases)
    {
        SIM_GetElections().TurnsUntilElection = c.Turns;
        SetWinning(c.Winning);
        EXPECT_FLOAT_EQ(action.GetChance(), c.Chance) << c.Turns << " " << c.Winning;
    }
    // The last case left the election 12 turns away, so no poll factor applies and the clamp alone
    // lifts -0.5 to 0.
    action.SuccessChance = -0.5f;
    EXPECT_EQ(action.GetChance(), 0);
}

// Success is left to the draw here: a worked and a failed action each add one grudge and cost the
// same, so the counts hold either way.
TEST_F(SpinTest, AnActionIsRefusedWithoutItsCapitalOrOnceUsed)
{
    ASSERT_TRUE(NewGame());
    SIM_GetElections().TurnsUntilElection = 10;
    const struct
    {
        // With capital switched off, an action costing 6 goes through on 0 points and leaves them
        // at 0. The used flag refuses the action whatever the capital or the option says.
        const char* Name;
        bool Used;
        int Capital;
        bool CapitalOn;
        bool Triggered;
    } cases[] = {
        {"exactly the cost", false, 6, true, true},
        {"one short", false, 5, true, false},
        {"capital switched off", false, 0, false, true},
        {"used already in this game", true, 100, true, false},
        {"used already, capital switched off", true, 100, false, false},
    };
    for (const auto& c : cases)
    {
        // The shared manager keeps its flags from case to case, so they are cleared before the
        // case sets its own.
        SIM_GetSpinManager().Reset();
        SIM_SpinEvent& walk = *SIM_GetSpinManager().GetEvent("CanalWalkabout");
        ASSERT_EQ(walk.CapitalCost, 6);
        walk.BUsed = c.Used;
        APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", c.CapitalOn ? 1 : 0);
        SIM_GetPoliticalCapital().CurrentPoints = c.Capital;
        // Grudges of earlier cases remain in the game, so the test compares with the count before
        // the trigger instead of expecting one.
        const size_t grudges = Grudges("CanalWalkabout").size();

        EXPECT_EQ(walk.Trigger(), c.Triggered) << c.Name;
        EXPECT_EQ(Grudges("CanalWalkabout").size(), grudges + (c.Triggered ? 1 : 0)) << c.Name;
        EXPECT_EQ(Capital(), c.Capital - (c.Triggered && c.CapitalOn ? walk.CapitalCost : 0)) << c.Name;
        EXPECT_EQ(walk.BUsed, c.Used || c.Triggered) << c.Name;
    }
    // The options are shared beyond this test, so the setting is switched back on for whatever
    // runs next.
    APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 1);
}

TEST_F(SpinTest, ATriggeredActionMovesItsPerceptionEitherWay)
{
    ASSERT_TRUE(NewGame());
    // Ten turns away, the polls have no say, so the chances of 1 and 0 set below reach the draw
    // unchanged and fix the outcome.
    SIM_GetElections().TurnsUntilElection = 10;
    SIM_SpinManager& spin = SIM_GetSpinManager();
    ASSERT_EQ(spin.Events.size(), 3u);
    SIM_Perception* trust = SIM_GetPerceptions().GetPerception(SIM_Perceptions::PERCEPTION_TRUSTWORTHY);
    SIM_Perception* compassion =
        SIM_GetPerceptions().GetPerception(SIM_Perceptions::PERCEPTION_COMPASSIONATE);

    SIM_SpinEvent& walk = *spin.GetEvent("CanalWalkabout");
    walk.SuccessChance = 1;
    const float before = trust->Value;
    const int capital = Capital();
    EXPECT_TRUE(walk.Trigger());
    // Once per game: a second trigger is refused and charges nothing.
    EXPECT_FALSE(walk.Trigger());
    std::vector<SIM_Grudge*> grudges = Grudges("CanalWalkabout");
    ASSERT_EQ(grudges.size(), 1u);
    EXPECT_EQ(grudges[0]->GUIName, "Canal Walkabout");
    EXPECT_EQ(grudges[0]->Target, trust->Name);
    EXPECT_FLOAT_EQ(grudges[0]->Value, 0.1f);
    EXPECT_FLOAT_EQ(grudges[0]->Decay, 0.9f);
    EXPECT_GT(trust->Value, before); // at once, not next turn
    // The dialog must receive the value from before the grudge, not the recalculated one.
    EXPECT_EQ(Hooks.Before, before);
    // Exactly two calls, the dialog first and then the sound; the refused second trigger adds
    // none.
    EXPECT_EQ(Hooks.Calls, (std::vector<std::string>{"ShowSpinResults(CanalWalkabout,worked)",
                                                     "Play2DSound(spin_cheer.ogg,1.000000)"}));
    EXPECT_TRUE(walk.BUsed);
    EXPECT_EQ(Capital(), capital - 6);

    // A failure, without a sound.
    Hooks.Calls.clear();
    SIM_SpinEvent& gala = *spin.GetEvent("LifeboatGala");
    gala.SuccessChance = 0;
    const float galaBefore = compassion->Value;
    gala.Trigger();
    grudges = Grudges("LifeboatGala");
    ASSERT_EQ(grudges.size(), 1u);
    EXPECT_FLOAT_EQ(grudges[0]->Value, -0.15f);
    // The two outcomes fade by separate settings: 0.9 after the success above, 0.6 after this
    // failure.
    EXPECT_FLOAT_EQ(grudges[0]->Decay, 0.6f);
    EXPECT_LT(compassion->Value, galaBefore);
    EXPECT_EQ(Hooks.Calls, std::vector<std::string>{"ShowSpinResults(LifeboatGala,failed)"});
    // The failed gala is charged too: 6 for the walk and 8 for the gala make 14.
    EXPECT_EQ(Capital(), capital - 14);

    // A new game makes every action usable again.
    ASSERT_TRUE(NewGame());
    EXPECT_FALSE(walk.BUsed);
    EXPECT_FALSE(gala.BUsed);
    // The shared manager outlives the test, and a new game resets only the used flags, so the
    // chances changed above are put back by hand.
    walk.SuccessChance = 0.9f;
    gala.SuccessChance = 0.7f;
    EXPECT_EQ(ErrorLog(), "");
}
