// The policy slider in a policy window of a new game: what a press, a drag and a held arrow key
// do to the setting and to the window, the tutorial's gate, where the two knobs stand while the
// level lags behind the setting, and the marker of a manifesto pledge.

#include "APP_Options.h"
#include "GClock.h"
#include "GUI_FeatureManager.h"
#include "GUI_IconTextButton.h"
#include "GUI_PledgeDetails.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicySlider.h"
#include "MainScreenSupport.h"
#include "PlatformUtils.h"
#include "PolicyWindowSupport.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_NeuralEffect.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

using namespace uitest;

TEST(PolicySlider, PressesDragsKeysAndTheGateMoveTheSettingAsThePlayerMeansIt)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    APP_GetOptions().Set("OPTIONS_TRANSITIONS", 0);
    SIM_Policy* notched = NotchedPolicy();
    ASSERT_NE(notched, nullptr);
    const float initial = notched->GetSlider();
    GUI_PolicyDetails* window = OpenPolicyWindow(ui, notched);
    GUI_PolicySlider* slider = window->PSlider;
    // The travel of a 93-px knob: half of it in from the left, 41.5 truncated from the right.
    EXPECT_EQ(slider->SliderRect.left, slider->BarRect.left + 46);
    EXPECT_EQ(slider->SliderRect.right, slider->BarRect.right - 42);
    const int knobX = int(slider->Knob.GetCenterX()), y = int(slider->Knob.GetCenterY());

    // A press on the knob and its release without a move: the window counts it as a change.
    ui.MoveMouse(knobX, y);
    LeftButton(ui, true, knobX, y);
    EXPECT_TRUE(slider->BDragging);
    LeftButton(ui, false, knobX, y);
    EXPECT_FALSE(slider->BDragging);
    EXPECT_FLOAT_EQ(notched->GetSlider(), initial);
    EXPECT_TRUE(window->BChangesMade && window->PApplyButton->BEnabled && window->PRevertButton->BEnabled);
    ui.ClickTextButton("POLICY_REVERT_BUTTON");
    EXPECT_FALSE(window->BChangesMade || window->PApplyButton->BEnabled || window->PRevertButton->BEnabled);

    // A press on the bar away from the knob does nothing; with the button still held, moving
    // onto the knob grabs it, and past either end of the bar sets 0 or 1.
    const int barX = slider->SliderRect.right - 2;
    ui.MoveMouse(barX, y);
    LeftButton(ui, true, barX, y);
    EXPECT_FALSE(slider->BDragging);
    EXPECT_FALSE(window->BChangesMade);
    EXPECT_FLOAT_EQ(notched->GetSlider(), initial);
    ui.MoveMouse(knobX, y);
    EXPECT_TRUE(slider->BDragging);
    EXPECT_TRUE(window->BChangesMade);
    ui.MoveMouse(slider->Rect.right - 5, y, UIHarness::Frames::Drawn);
    EXPECT_FLOAT_EQ(notched->GetSlider(), 1.0f);
    ui.SaveShot("dragged_to_the_top");
    // While an adopted policy is dragged its level stays: the solid knob keeps its place and
    // the ghost shows where the setting leads.
    EXPECT_NEAR(slider->Knob.GetCenterX(), slider->SettingX(initial), 1.0f);
    EXPECT_NEAR(slider->GhostKnob.GetCenterX(), slider->SettingX(1.0f), 1.0f);
    {
        const Colour solid = ui.PixelAt(int(slider->SettingX(initial)), y - 20);
        const Colour ghost = ui.PixelAt(int(slider->SettingX(1.0f)), y - 20);
        EXPECT_GT(solid.B, solid.R + 80) << "the solid knob is blue";
        EXPECT_LT(std::abs(ghost.R - ghost.B), 30) << "the ghost is grey";
    }
    ui.MoveMouse(slider->Rect.left + 2, y);
    EXPECT_FLOAT_EQ(notched->GetSlider(), 0.0f);
    LeftButton(ui, false, slider->Rect.left + 2, y);
    EXPECT_FALSE(slider->BDragging);
    ui.ClickTextButton("POLICY_REVERT_BUTTON");
    EXPECT_FLOAT_EQ(notched->GetSlider(), initial);
    // Where the level equals the setting, both knobs stand together.
    ui.StepFrames(1);
    EXPECT_FLOAT_EQ(slider->GhostKnob.GetCenterX(), slider->Knob.GetCenterX());

    // At a frame's pace a held key moves a notched slider less than half a notch: it stays.
    HoldKey(SDL_SCANCODE_RIGHT, true);
    ui.StepFrames(20);
    HoldKey(SDL_SCANCODE_RIGHT, false);
    EXPECT_FLOAT_EQ(notched->GetSlider(), initial);
    EXPECT_FALSE(window->BChangesMade);

    // While the tutorial allows other buttons only, neither a grab nor the keys move it.
    GUI_GetFeatureManager().AddAllowedButton("NEXTTURNBUTTON");
    DragKnobTo(ui, 1.0f);
    HoldKey(SDL_SCANCODE_RIGHT, true);
    GClock::Advance(1000);
    ui.StepFrames(1);
    HoldKey(SDL_SCANCODE_RIGHT, false);
    EXPECT_FLOAT_EQ(notched->GetSlider(), initial);
    EXPECT_FALSE(window->BChangesMade);
    GUI_GetFeatureManager().ClearAllowedButtons();
    DiscardPolicyWindow(ui);

    // A percentage slider: a held key moves it 0.01 for every 12 ms, from where it stands,
    // also after the window has put it back.
    SIM_Policy* percentage = FindPolicy(
        [](SIM_Policy* p) { return p->BActive && p->PSliderConfig && p->PSliderConfig->NotchCount == 0; });
    ASSERT_NE(percentage, nullptr);
    percentage->SetSlider(0.5f);
    window = OpenPolicyWindow(ui, percentage);
    percentage->SetSlider(0.7f); // as a drag leaves it
    auto holdRight = [&](int frames)
    {
        const unsigned start = PlatformUtils::GetTicks();
        HoldKey(SDL_SCANCODE_RIGHT, true);
        ui.StepFrames(frames);
        HoldKey(SDL_SCANCODE_RIGHT, false);
        return 0.01f * float(PlatformUtils::GetTicks() - start) / 12.0f;
    };
    float moved = holdRight(10);
    EXPECT_NEAR(percentage->GetSlider(), 0.7f + moved, 1e-4f);
    EXPECT_TRUE(window->BChangesMade) << "a change with the keys is a change";
    ui.ClickTextButton("POLICY_REVERT_BUTTON");
    EXPECT_FLOAT_EQ(percentage->GetSlider(), 0.5f);
    moved = holdRight(3);
    EXPECT_NEAR(percentage->GetSlider(), 0.5f + moved, 1e-4f);
    DiscardPolicyWindow(ui);

    // A pledge to bring the policy to at least 0.6: its marker is red below, green at it; the
    // pledge box is made once, however often the slider is laid out.
    SIM_ManifestoPledge pledge;
    pledge.Type = PLEDGE_RAISE;
    pledge.TargVal = 0.6f;
    percentage->PPledge = &pledge;
    percentage->SetSlider(0.5f);
    window = OpenPolicyWindow(ui, percentage);
    slider = window->PSlider;
    ASSERT_TRUE(slider->BPledge);
    ui.StepFrames(1);
    EXPECT_EQ(slider->PledgeMarker.vertices[0].diffuse, GUI_PolicySlider::PLEDGE_MISSED.Packed());
    percentage->SetSlider(0.6f);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_EQ(slider->PledgeMarker.vertices[0].diffuse, GUI_PolicySlider::PLEDGE_MET.Packed());
    ui.SaveShot("pledge_met");
    {
        RenderLocked lock;
        window->Resize();
        window->Resize();
    }
    int boxes = 0;
    for (GUI_WindowBase* child : slider->Children)
        boxes += dynamic_cast<GUI_PledgeDetails*>(child) != nullptr;
    EXPECT_EQ(boxes, 1);
    DiscardPolicyWindow(ui);
    percentage->PPledge = nullptr;

    // A policy whose configuration is not there gets a percentage slider of 0 to 100 %.
    const std::string name = notched->SliderName;
    notched->SliderName = "NoSuchSlider";
    slider = OpenPolicyWindow(ui, notched)->PSlider;
    notched->SliderName = name;
    EXPECT_EQ(slider->PSliderConfig, slider->FallbackConfig.get());
    EXPECT_EQ(slider->PSliderConfig->NotchCount, 0);
    EXPECT_EQ(slider->PSliderConfig->GetString(0.5f), "50%");
    DiscardPolicyWindow(ui);
}
