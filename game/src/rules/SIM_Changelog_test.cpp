/*
 * Checks the change log through its shared instance: the look-back window, the newest entry of a
 * type, and the targets drawn from neurons, events and dilemma options. Every test starts with an
 * empty log at turn 0. Tests either set the turn and add entries through the fixture's helper, or
 * call the log directly when only the targets matter.
 */
#include "SIM_Changelog.h"

#include "ModelTestSupport.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaOption.h"
#include "SIM_Event.h"
#include "SIM_Gameplay.h"
#include "SIM_GrudgeManager.h"

#include <gtest/gtest.h>

using testsupport::ModelTest;
using Names = std::vector<std::string>;
using CT = SIM_ChangeEvent;

namespace
{
class ChangelogTest : public ModelTest
{
  protected:
    // The log and the turn counter are program-wide, so both are reset after the base set-up and
    // again in the tear-down; otherwise entries would carry over from one test to the next.
    void SetUp() override
    {
        ModelTest::SetUp();
        SIM_GetChangelog().Clear();
        SIM_GetGameplay().CurrentTurn = 0;
    }
    void TearDown() override
    {
        SIM_GetChangelog().Clear();
        SIM_GetGameplay().CurrentTurn = 0;
        ModelTest::TearDown();
    }

    // Sets the turn first, because the log stamps an entry with the turn at the moment it is
    // added. The turn stays changed afterwards.
    static void AddAt(int turn, CT::CHANGETYPE type, const std::string& name, void* object = nullptr)
    {
        SIM_GetGameplay().CurrentTurn = turn;
        SIM_GetChangelog().AddEvent(type, name, object);
    }
};
} // namespace

TEST_F(ChangelogTest, HasEventLooksBackAsManyTurnsAsAsked)
{
    SIM_Changelog& log = SIM_GetChangelog();
    EXPECT_FALSE(log.HasEvent(CT::CHANGE_ATTACK, "car_bomb", -1));
    EXPECT_EQ(log.GetLastEvent(CT::CHANGE_ATTACK), nullptr);

    AddAt(3, CT::CHANGE_ATTACK, "car_bomb");
    // Zero turns back still covers the current turn.
    EXPECT_TRUE(log.HasEvent(CT::CHANGE_ATTACK, "car_bomb", 0));
    EXPECT_EQ(log.Entries[0].Turn, 3);

    // The entry is now 7 - 3 = 4 turns old, so a window of 4 just includes it and a window of 3
    // just misses it.
    SIM_GetGameplay().CurrentTurn = 7;
    EXPECT_TRUE(log.HasEvent(CT::CHANGE_ATTACK, "car_bomb", 4));
    EXPECT_FALSE(log.HasEvent(CT::CHANGE_ATTACK, "car_bomb", 3));
    EXPECT_FALSE(log.HasEvent(CT::CHANGE_ATTACK, "car_bomb", 0));
    EXPECT_TRUE(log.HasEvent(CT::CHANGE_ATTACK, "car_bomb", -1));
    // Type and name must both match, exactly.
    EXPECT_FALSE(log.HasEvent(CT::CHANGE_EVENT, "car_bomb", -1));
    EXPECT_FALSE(log.HasEvent(CT::CHANGE_ATTACK, "Car_Bomb", -1));
}

TEST_F(ChangelogTest, GetLastEventGivesTheNewestOfItsType)
{
    AddAt(1, CT::CHANGE_MINISTER_FIRED, "Ada Brook");
    // A different type between the two firings shows that the search filters by type and does not
    // simply take the last entry.
    AddAt(2, CT::CHANGE_MINISTER_RESIGNED, "Cy Dale");
    AddAt(5, CT::CHANGE_MINISTER_FIRED, "Eve Frost");
    SIM_ChangeEvent* last = SIM_GetChangelog().GetLastEvent(CT::CHANGE_MINISTER_FIRED);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Name, "Eve Frost");
    EXPECT_EQ(last->Turn, 5);
    EXPECT_EQ(SIM_GetChangelog().GetLastEvent(CT::CHANGE_ATTACK), nullptr);

    SIM_GetChangelog().Clear();
    EXPECT_TRUE(SIM_GetChangelog().Entries.empty());
}

TEST_F(ChangelogTest, PolicyAndSituationEntriesListTheirOutputTargets)
{
    SIM_Neuron* policy = MakeNeuron("fuel_tax");
    SIM_Neuron* motorists = MakeNeuron("motorists");
    SIM_Neuron* pollution = MakeNeuron("pollution");
    Link(policy, motorists, "0-(0.2*x)");
    Link(policy, pollution, "0-(0.1*x)");
    // A second link to the same neuron: the expected list below names motorists twice, in link
    // order, so duplicates are kept.
    Link(policy, motorists, "0-(0.05*x)");
    SIM_Neuron* lonely = MakeNeuron("lonely_policy");

    // These six types share one branch in the log, and each must give the same targets from the
    // same neuron.
    for (CT::CHANGETYPE type :
         {CT::CHANGE_POLICY_INTRODUCED, CT::CHANGE_POLICY_CANCELLED, CT::CHANGE_POLICY_RAISED,
          CT::CHANGE_POLICY_LOWERED, CT::CHANGE_SITUATION_STARTED, CT::CHANGE_SITUATION_ENDED})
    {
        SIM_GetChangelog().AddEvent(type, "fuel_tax", policy);
        EXPECT_EQ(SIM_GetChangelog().Entries.back().Targets, (Names{"motorists", "pollution", "motorists"}));
    }
    // A neuron without outputs still makes an entry, only with no targets.
    SIM_GetChangelog().AddEvent(CT::CHANGE_POLICY_INTRODUCED, "lonely_policy", lonely);
    EXPECT_TRUE(SIM_GetChangelog().Entries.back().Targets.empty());
    EXPECT_TRUE(SIM_GetChangelog().Entries[0].HasTarget("pollution"));
    EXPECT_FALSE(SIM_GetChangelog().Entries[0].HasTarget("Pollution"));
}

TEST_F(ChangelogTest, EventAndDilemmaEntriesListTheGrudgeTargetsOfTheirScripts)
{
    SIM_Event event;
    // The sound instruction sits between two grudges to show that other instructions add nothing
    // and do not stop the scan. Both grudges name farmers, so the name is expected twice.
    event.OnImplement = "CreateGrudge(Angry,anger,farmers,-0.2,0.9);PlaySound(x.ogg);"
                        "CreateGrudge(Angrier,anger2,farmers,-0.1,0.9)";
    SIM_GetChangelog().AddEvent(CT::CHANGE_EVENT, "drought", &event);
    EXPECT_EQ(SIM_GetChangelog().Entries.back().Targets, (Names{"farmers", "farmers"}));

    SIM_Dilemma dilemma;
    SIM_DilemmaOption option(&dilemma);
    option.OnImplement = "CreateGrudge(Grateful,thanks,teachers,0.1,0.8)";
    SIM_GetChangelog().AddEvent(CT::CHANGE_DILEMMA_CHOICE, "pay_rise", &option);
    EXPECT_EQ(SIM_GetChangelog().Entries.back().Targets, (Names{"teachers"}));

    // The same option with a script that creates no grudge: the entry is made with an empty list.
    option.OnImplement = "PlaySound(x.ogg)";
    SIM_GetChangelog().AddEvent(CT::CHANGE_DILEMMA_CHOICE, "pay_freeze", &option);
    EXPECT_TRUE(SIM_GetChangelog().Entries.back().Targets.empty());

    // Listing the targets runs nothing.
    EXPECT_TRUE(SIM_GetGrudgeManager().Grudges.empty());
    // An empty error log shows that the scripts were read without complaint.
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(ChangelogTest, OtherTypesTakeNoTargets)
{
    SIM_Neuron* policy = MakeNeuron("fuel_tax");
    // The policy has a real output, so an empty target list below can only come from the entry's
    // type.
    Link(policy, MakeNeuron("motorists"), "0+(1.0*x)");
    SIM_GetChangelog().AddEvent(CT::CHANGE_MINISTER_FIRED, "Ada Brook", policy);
    // 11 is one past the last named type; it falls to the default branch, which records the entry
    // without touching the object.
    SIM_GetChangelog().AddEvent(static_cast<CT::CHANGETYPE>(11), "future", policy);
    for (const SIM_ChangeEvent& entry : SIM_GetChangelog().Entries)
        EXPECT_TRUE(entry.Targets.empty()) << entry.Name;

    // A null event is reported once and the call returns before the script is looked at.
    SIM_GetChangelog().AddTargetsFromScript("CreateGrudge(a,b,c,1,1)", nullptr);
    EXPECT_EQ(ErrorCount("pevent"), 1u);
}
