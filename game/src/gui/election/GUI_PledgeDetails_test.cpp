// The pledge confirmation and the pledge box on a new game of the game's own content: the
// dialog's height by the voter groups the target reaches, the bars' two-second growth with
// their texts and fills (probed), the box's fill before and after the election, the rounding
// of the two windows, and what both show for a pledge whose target the game lacks.
#include "GClock.h"
#include "GTranslation.h"
#include "GUI_Elect_PledgeMade.h"
#include "GUI_ManifestoPledge.h"
#include "GUI_PledgeDetails.h"
#include "GUI_PledgeEffect.h"
#include "MainScreenSupport.h"
#include "ManifestoTestSupport.h"
#include "NewGameFixture.h"
#include "SIM_ElectionManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace uitest;
using namespace manifestotest;

namespace
{
Colour Rgb(uint32_t packed)
{
    return Colour{int(packed & 0xff), int(packed >> 8 & 0xff), int(packed >> 16 & 0xff)};
}

// Passes until the bar has animated for at least that many milliseconds.
void RunBarTo(UIHarness& ui, GUI_PledgeEffect* bar, double ms)
{
    ASSERT_TRUE(ui.RunUntil([&] { return bar->Timer.GetTotalTime() >= ms; }, 400));
}
} // namespace

using PledgeConfirmation = NewGameTest;

TEST_F(PledgeConfirmation, ItsHeightFollowsTheGroupsItsBarsGrowForTwoSecondsAndTheBoxShowsTheVerdict)
{
    UIHarness& ui = Ui;
    const int term = SIM_GetElections().TermLength;
    SIM_Policy* policy = LongestPolicy();
    ASSERT_NE(policy, nullptr);

    // 217 pixels with no bar, 35 more for each voter group the target reaches.
    SIM_Neuron* bare = nullptr;
    SIM_Neuron* linked = nullptr;
    for (SIM_Neuron* n : SIM_Neuron::All)
    {
        if (n->Type != NEURON_POLICY && n->Type != NEURON_SIMVALUE)
            continue;
        if (GroupLinks(n) == 0 && !bare)
            bare = n;
        if (!linked || GroupLinks(n) > GroupLinks(linked))
            linked = n;
    }
    ASSERT_NE(linked, nullptr);
    ASSERT_GT(GroupLinks(linked), 0);
    for (SIM_Neuron* target : {bare, linked})
    {
        if (!target)
            continue;
        SIM_ManifestoPledge pledge;
        SetUpPledge(pledge, false, target->Name, PLEDGE_RAISE, 0.5f);
        {
            RenderLocked lock;
            GUI_Elect_PledgeMade::Create(&pledge);
        }
        ui.StepFrames(1);
        GUI_Elect_PledgeMade* dialog = GUI_Elect_PledgeMade::PTheWindow;
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Height, 217 + 35 * GroupLinks(target)) << target->Name;
        EXPECT_EQ(int(dialog->Bars.size()), GroupLinks(target));
        EXPECT_TRUE(dialog->BModal);
        EXPECT_EQ(dialog->Title, target->GUIName);
        RenderLocked lock;
        GUI_Elect_PledgeMade::Close();
        EXPECT_EQ(GUI_Elect_PledgeMade::PTheWindow, nullptr);
    }

    // A bar from 0 to 0.3: +15% at one second, +30% from two, then 30% of the right half; one
    // to -0.2 is red and grows to the left.
    HostWindow* host = nullptr;
    GUI_PledgeEffect* gain = nullptr;
    GUI_PledgeEffect* loss = nullptr;
    {
        RenderLocked lock;
        host = new HostWindow(RECT{200, 200, 1000, 400});
        gain = new GUI_PledgeEffect("Gain", 0, 0.3f);
        loss = new GUI_PledgeEffect("Loss", 0, -0.2f);
        host->AddChild(gain);
        host->AddChild(loss);
        gain->SetPosition(240, 250, 960, 285);
        loss->SetPosition(240, 300, 960, 335);
        gain->Resize();
        loss->Resize();
    }
    RunBarTo(ui, gain, 1000);
    EXPECT_EQ(gain->ValueText, "+15%");
    EXPECT_TRUE(gain->BAnimating);
    RunBarTo(ui, gain, 2000);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_FALSE(gain->BAnimating);
    EXPECT_EQ(gain->ValueText, "+30%");
    EXPECT_EQ(loss->ValueText, "-20%");
    EXPECT_EQ(gain->Colour, GUI_PledgeEffect::GAIN);
    EXPECT_EQ(loss->Colour, GUI_PledgeEffect::LOSS);
    const RECT bar = gain->BarArea;
    const int centre = (bar.left + bar.right) / 2;
    const int half = (bar.right - bar.left) / 2;
    EXPECT_EQ(gain->Fill.left, centre);
    EXPECT_EQ(gain->Fill.right, int(0.3f * float(half) + float(centre)));
    EXPECT_EQ(loss->Fill.right, centre);
    EXPECT_EQ(loss->Fill.left, int(-0.2f * float(half) + float(centre)));
    const int gy = (bar.top + bar.bottom) / 2;
    const int ly = (loss->BarArea.top + loss->BarArea.bottom) / 2;
    ui.SaveShot("pledge_bars");
    ui.CheckProbes({
        {gain->Fill.right - 3, gy, Rgb(GUI_PledgeEffect::GAIN), 12},
        {centre + 3, gy, Rgb(GUI_PledgeEffect::GAIN), 12},
        {loss->Fill.left + 3, ly, Rgb(GUI_PledgeEffect::LOSS), 12},
        {centre - 3, ly, Rgb(GUI_PledgeEffect::LOSS), 12},
    });
    // Past the fill's end the track shows, much lighter than the bar.
    EXPECT_GT(Luminance(ui.PixelAt(gain->Fill.right + 4, gy)), Luminance(ui.PixelAt(gain->Fill.right - 3, gy)) + 40);
    EXPECT_GT(Luminance(ui.PixelAt(loss->Fill.left - 4, ly)), Luminance(ui.PixelAt(loss->Fill.left + 3, ly)) + 40);

    // The box: white while the campaign runs; green when met (kinds 0 and 1 always), red when
    // not, once the election has passed.
    SIM_SimValue* value = LongestValue();
    ASSERT_NE(value, nullptr);
    const float now = value->Value;
    struct Case
    {
        int Type, Turns;
        float Promised;
        LibColor Fill;
    } cases[] = {
        {PLEDGE_RAISE, term + 1, now + 0.2f, GUI_PledgeDetails::RUNNING},
        {PLEDGE_RAISE, term, now + 0.2f, GUI_PledgeDetails::MISSED},
        {PLEDGE_RAISE, 1, now - 0.1f, GUI_PledgeDetails::MET},
        {PLEDGE_CUT, 1, now - 0.1f, GUI_PledgeDetails::MISSED},
        {PLEDGE_DONOTLOWER, 1, 0, GUI_PledgeDetails::MET},
        {PLEDGE_DONOTRAISE, 1, 0, GUI_PledgeDetails::MET},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.Type << " with " << c.Turns << " turns");
        SIM_ManifestoPledge pledge;
        SetUpPledge(pledge, true, value->Name, c.Type, 0, c.Turns, c.Promised);
        GUI_PledgeDetails* box = nullptr;
        {
            RenderLocked lock;
            box = new GUI_PledgeDetails(&pledge);
            host->AddChild(box);
            box->SetPosition(820, 210, 990, 390);
            box->Initialise();
        }
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        EXPECT_EQ(LibColor(box->Fill[0], box->Fill[1], box->Fill[2], box->Fill[3]).Packed(), c.Fill.Packed());
        ui.CheckProbes({{box->Rect.left + 3, box->Rect.bottom - 4, Colour{c.Fill.r, c.Fill.g, c.Fill.b}}});
        EXPECT_EQ(box->TurnsValue, std::to_string(c.Turns));
        RenderLocked lock;
        delete box;
    }
    ui.SaveShot("pledge_box");

    // 0.456 is 45% in the confirmation, 46% on the card and in the box.
    {
        RenderLocked lock;
        value->Value = 0.456f;
    }
    SIM_ManifestoPledge pledge;
    SetUpPledge(pledge, true, value->Name, PLEDGE_RAISE, 0.25f, term + 1, 0.57f);
    {
        RenderLocked lock;
        GUI_Elect_PledgeMade::Create(&pledge);
        GUI_ManifestoPledge card(&pledge);
        card.Initialise();
        GUI_PledgeDetails box(&pledge);
        const std::string current = GTranslation::GetString("ELECT_PLEDGE_CURRENT");
        EXPECT_EQ(GUI_Elect_PledgeMade::PTheWindow->CurrentText, current + " 45%");
        EXPECT_EQ(GUI_Elect_PledgeMade::PTheWindow->TargetText,
                  GTranslation::GetString("ELECT_PLEDGE_TARGET") + " 57%");
        EXPECT_EQ(card.CurrentText, current + " 46%");
        EXPECT_EQ(box.CurrentValue, "46%");
        value->Value = now;
    }
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("pledge_confirmation");

    // A target the game lacks: its raw name, no bars, "?" for the values; the box shows "?".
    ui.ExpectReport("ptarg");
    ui.ExpectReport("NoSuchTarget");
    pledge.Target = "NoSuchTarget";
    {
        RenderLocked lock;
        GUI_Elect_PledgeMade::Create(&pledge);
    }
    ui.StepFrames(1);
    GUI_Elect_PledgeMade* dialog = GUI_Elect_PledgeMade::PTheWindow;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title, "NoSuchTarget");
    EXPECT_TRUE(dialog->Bars.empty());
    EXPECT_EQ(dialog->Height, 217);
    EXPECT_EQ(dialog->CurrentText, GTranslation::GetString("ELECT_PLEDGE_CURRENT") + " ?");
    {
        RenderLocked lock;
        GUI_Elect_PledgeMade::Close();
        GUI_PledgeDetails box(&pledge);
        EXPECT_EQ(box.CurrentValue, "?");
        EXPECT_EQ(box.TargetValue, "?");
        delete host;
    }
}
