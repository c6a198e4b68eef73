// The change markers under a chart's turn column: which changes of the log give markers, how the
// pile fans out under the pointer and folds back, and markers whose object was removed.
#include "APP_Input.h"
#include "GUI_TimelineCollection.h"
#include "GUI_TimelinePopup.h"
#include "GUI_Tooltip.h"
#include "MotionTestMode.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Neuron.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace uitest;
using namespace motiontest;

namespace
{
constexpr int TURN = 3;

// Puts three known events into the global event manager, where the markers look their objects up,
// and lets each test log changes against them by name.
class Timeline : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Install(Mode);
        ASSERT_TRUE(Ui.Start());
        SIM_GetChangelog().Clear();
        // The shown name differs from the key, so a tooltip reveals whether the event was found
        // ("The strike") or the logged name was used instead.
        for (const char* name : {"strike", "flood", "summit"})
        {
            auto* event = new SIM_Event;
            event->Name = name;
            event->GUIName = std::string("The ") + name;
            SIM_GetEventManager().Events.push_back(event);
            Added.push_back(event);
        }
    }
    void TearDown() override
    {
        // The log and the event manager are global and outlive the test, so whatever was added
        // must go again.
        SIM_GetChangelog().Clear();
        auto& events = SIM_GetEventManager().Events;
        for (SIM_Event* event : Added)
        {
            // Taken out of the manager before the delete, so that it never holds a dangling
            // pointer.
            events.erase(std::remove(events.begin(), events.end(), event), events.end());
            delete event;
        }
    }
    // Writes straight into the log. The targets are the node names that Initialise filters by;
    // tests that pass a null node can leave them out.
    static void Log(SIM_ChangeEvent::CHANGETYPE type, const char* name, int turn,
                    std::vector<std::string> targets = {})
    {
        SIM_ChangeEvent entry;
        entry.Type = type;
        entry.Name = name;
        entry.Turn = turn;
        entry.Targets = std::move(targets);
        SIM_GetChangelog().Entries.push_back(entry);
    }
    // One frame with the pointer at (x, y).
    void Frame(GUI_TimelineCollection& stack, float x, float y,
               UIHarness::Frames frames = UIHarness::Frames::NotDrawn)
    {
        InFrame(Ui, Mode, frames,
                [&]
                {
                    // Set before the drawing, because Draw decides from the pointer whether to
                    // open or close.
                    GetInput().MouseX = x;
                    GetInput().MouseY = y;
                    stack.Draw();
                });
    }
    // The tops in marker order, which is log order: the first is the lowest on screen.
    static std::vector<int> Tops(const GUI_TimelineCollection& stack)
    {
        std::vector<int> tops;
        for (GUI_TimelinePopup* marker : stack.Markers)
            tops.push_back(marker->Rect.top);
        return tops;
    }
    FillMode Mode;
    UIHarness Ui{1024, 768};
    std::vector<SIM_Event*> Added;
};

TEST_F(Timeline, OnlyTheTurnsChangesOfTheNodeGiveMarkersAndAttacksNone)
{
    // Without a node, the attack, the flood of the turn before and the unknown kind drop out,
    // leaving the strike and the summit. With the node the summit goes too, as it targets Tourism.
    Log(SIM_ChangeEvent::CHANGE_EVENT, "strike", TURN, {"Unemployment"});
    Log(SIM_ChangeEvent::CHANGE_ATTACK, "strike", TURN, {"Unemployment"});
    Log(SIM_ChangeEvent::CHANGE_EVENT, "flood", TURN - 1, {"Unemployment"});
    Log(SIM_ChangeEvent::CHANGE_EVENT, "summit", TURN, {"Tourism"});
    // A value past the last known kind, to reach the upper range test.
    Log(SIM_ChangeEvent::CHANGETYPE(11), "strike", TURN);

    GUI_TimelineCollection all;
    all.Initialise(TURN, nullptr);
    ASSERT_EQ(all.Markers.size(), 2u);
    ASSERT_NE(all.Markers[0]->PTooltip, nullptr);
    EXPECT_EQ(all.Markers[0]->PTooltip->Lines[0], "The strike");
    EXPECT_EQ(all.Markers[1]->PTooltip->Lines[0], "The summit");
    EXPECT_EQ(all.Markers[0]->PTooltip->Delay, GUI_TimelinePopup::TOOLTIP_DELAY);

    SIM_Neuron node;
    // Only the name matters: the filter compares it with the entry's targets.
    node.Name = "Unemployment";
    GUI_TimelineCollection one;
    one.Initialise(TURN, &node);
    ASSERT_EQ(one.Markers.size(), 1u);
    EXPECT_EQ(one.Markers[0]->PTooltip->Lines[0], "The strike");
    // A second call adds to the first.
    one.Initialise(TURN, &node);
    EXPECT_EQ(one.Markers.size(), 2u);
}

TEST_F(Timeline, AnEmptyTurnDrawsNothingAndIgnoresThePointer)
{
    // The log is not empty, so it is the turn filter that leaves the stack without markers.
    Log(SIM_ChangeEvent::CHANGE_EVENT, "strike", TURN);
    GUI_TimelineCollection stack;
    stack.SetPosition(100, 400, 140, 440);
    stack.Initialise(TURN + 1, nullptr);
    stack.Resize();
    // The pointer is within the cell given to SetPosition, yet the state must stay closed, since
    // Draw returns before its mouse test when there are no markers. The frame is drawn so that its
    // pixels can be probed.
    Frame(stack, 120, 420, UIHarness::Frames::Drawn);
    EXPECT_EQ(stack.State, GUI_TimelineCollection::STATE_CLOSED);
    EXPECT_TRUE(stack.Children.empty());
    Ui.CheckProbes({{120, 420, Rgb(BLACK)}, {100, 400, Rgb(BLACK)}});
}

TEST_F(Timeline, ThePileFansOutUnderThePointerAndFoldsBackAfterIt)
{
    for (const char* name : {"strike", "flood", "summit"})
        Log(SIM_ChangeEvent::CHANGE_EVENT, name, TURN);
    GUI_TimelineCollection stack;
    // A cell 40 wide and 40 high, so the open gap is 32 and the closed gap 4.
    stack.SetPosition(100, 400, 140, 440);
    stack.Initialise(TURN, nullptr);
    stack.Resize();
    // The third marker is two gaps up: 400 - 2 * 4 = 392.
    EXPECT_EQ(Tops(stack), (std::vector<int>{400, 396, 392}));
    EXPECT_EQ(stack.Rect.top, 392) << "the collection covers the whole pile";
    EXPECT_EQ(stack.Children.size(), 3u);

    Frame(stack, 120, 420);
    EXPECT_EQ(stack.State, GUI_TimelineCollection::STATE_OPENING);
    // Leaving during the opening lets it finish first.
    Frame(stack, 500, 100);
    EXPECT_EQ(stack.State, GUI_TimelineCollection::STATE_OPENING);
    // Moves the timer to the end instead of waiting; the next layout then finds p at 1 and settles
    // the state.
    stack.AnimationTimer.TotalTime = GUI_TimelineCollection::ANIMATION_MS;
    Frame(stack, 120, 420);
    EXPECT_EQ(stack.State, GUI_TimelineCollection::STATE_OPEN);
    // The gap is 28 + 4 = 32, so the tops are 400, 400 - 32 and 400 - 64.
    EXPECT_EQ(Tops(stack), (std::vector<int>{400, 368, 336})) << "40 * 0.7 + 4 apart";
    EXPECT_EQ(stack.Rect.top, 336);
    EXPECT_EQ(stack.Rect.bottom, 440);

    // Still inside at the top of the fanned pile: it stays open.
    Frame(stack, 120, 340);
    // A y of 340 is above the closed pile's top of 392 and counts as inside only because the
    // layout stretched Rect up to 336.
    EXPECT_EQ(stack.State, GUI_TimelineCollection::STATE_OPEN);
    Frame(stack, 500, 100);
    EXPECT_EQ(stack.State, GUI_TimelineCollection::STATE_CLOSING);
    stack.AnimationTimer.TotalTime = GUI_TimelineCollection::ANIMATION_MS;
    Frame(stack, 500, 100);
    EXPECT_EQ(stack.State, GUI_TimelineCollection::STATE_CLOSED);
    // The frame that ends the closing already lays out at the closed gap, so the tops are back
    // together with the state.
    EXPECT_EQ(Tops(stack), (std::vector<int>{400, 396, 392}));
}

TEST_F(Timeline, AMarkerWhoseObjectIsGoneShowsTheEventIconAndTheLoggedName)
{
    // The texts that the marker's constructor reports for a missing event and a missing policy.
    Ui.ExpectReport("pev");
    Ui.ExpectReport("ppol");
    Log(SIM_ChangeEvent::CHANGE_EVENT, "vanished", TURN);
    // With an empty name the fallback has no text either, which gives the marker without a
    // tooltip.
    Log(SIM_ChangeEvent::CHANGE_POLICY_RAISED, "", TURN);
    GUI_TimelineCollection stack;
    stack.SetPosition(100, 400, 140, 440);
    stack.Initialise(TURN, nullptr);
    ASSERT_EQ(stack.Markers.size(), 2u);
    GUI_TimelinePopup* gone = stack.Markers[0];
    ASSERT_NE(gone->PTooltip, nullptr);
    EXPECT_EQ(gone->PTooltip->Lines[0], "vanished");
    EXPECT_EQ(gone->IconSprite.Texture.GetTextureName(), "ui_popup_event.dds");
    // The fallback sets the black tint too, so the marker looks like that of an ordinary event.
    EXPECT_EQ(gone->IconSprite.vertices[0].diffuse, 0xFF000000u);
    EXPECT_EQ(stack.Markers[1]->PTooltip, nullptr) << "no text, no tooltip";
    stack.Resize();
    // Also draws the marker that has no tooltip, which must pass the null check in Draw.
    Frame(stack, 120, 420);
    EXPECT_EQ(stack.State, GUI_TimelineCollection::STATE_OPENING);
}
} // namespace
