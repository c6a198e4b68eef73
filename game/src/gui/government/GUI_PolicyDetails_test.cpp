// The policy window on a new game of the game's own content: what closing it asks, keeps,
// charges and records, as a table of the capital, the costs and what the player did; the
// window of a policy introduced a moment ago; the clicks that delete the window from inside its
// own actions; the layouts on either side of 1280 pixels; the program closed over an open
// window.

#include "APP_Options.h"
#include "GClock.h"
#include "GTranslation.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_EffectStrip.h"
#include "GUI_Game.h"
#include "GUI_IconTextButton.h"
#include "GUI_Message.h"
#include "GUI_Minister.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyEffects.h"
#include "GUI_PolicyGroupManager.h"
#include "GUI_PolicyMinister.h"
#include "GUI_PolicyPower.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SituationDetails.h"
#include "GUI_VoterDetails.h"
#include "MainScreenSupport.h"
#include "PolicyWindowSupport.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_Gameplay.h"
#include "SIM_PolicyActions.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_Statistics.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <optional>

using namespace uitest;

namespace
{
constexpr const char* CAPITAL_OPTION_KEY = "OPTIONS_POLITICAL_CAPITAL";

enum class Action
{
    Untouched,
    GrabRaise,
    GrabLower,
    GrabAndPutBack,
    KeysRaise,
    Cancel,
};
enum class Dialog
{
    None,
    Confirmation,
    Message,
};
enum class Setting
{
    Initial,
    Raised,
    Lowered,
};
enum class Cost
{
    None,
    Raise,
    Lower,
    Cancel,
};

int CostOf(const SIM_Policy* policy, Cost cost)
{
    switch (cost)
    {
    case Cost::Raise:
        return policy->RaiseCost;
    case Cost::Lower:
        return policy->LowerCost;
    case Cost::Cancel:
        return policy->CancelCost;
    default:
        return 0;
    }
}

class PolicyWindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ui.Start());
        ASSERT_TRUE(Ui.StartNewGame());
        APP_GetOptions().Set("OPTIONS_TRANSITIONS", 0);
    }

    static int32_t& Points() { return SIM_GetPoliticalCapital().CurrentPoints; }
    static std::vector<SIM_ChangeEvent>& Log() { return SIM_GetChangelog().Entries; }

    UIHarness Ui{1280, 800};
};
} // namespace

TEST_F(PolicyWindowTest, ClosingConfirmsChargesAndRecordsWhatThePlayerDid)
{
    SIM_Policy* policy = NotchedPolicy();
    ASSERT_NE(policy, nullptr);
    const float initial = policy->GetSlider();
    const float notch = Notch(policy);
    struct Row
    {
        const char* What;
        bool Capital;
        Cost Priced; // the cost the capital is set against
        int Margin;  // the capital less that cost
        Action Did;
        Dialog Shown;
        Setting After;
        Cost Spent;
        std::optional<SIM_ChangeEvent::CHANGETYPE> Logged;
        bool FlipFlop; // the flip-flop test ran
    };
    using K = SIM_ChangeEvent;
    const Row rows[] = {
        {"untouched",
         true,
         Cost::None,
         0,
         Action::Untouched,
         Dialog::None,
         Setting::Initial,
         Cost::None,
         {},
         false},
        {"a raise the capital misses by one",
         true,
         Cost::Raise,
         -1,
         Action::GrabRaise,
         Dialog::Message,
         Setting::Initial,
         Cost::None,
         {},
         false},
        {"a raise the capital just pays", true, Cost::Raise, 0, Action::GrabRaise, Dialog::Confirmation,
         Setting::Raised, Cost::Raise, K::CHANGE_POLICY_RAISED, true},
        {"a lower with capital to spare", true, Cost::Lower, 5, Action::GrabLower, Dialog::Confirmation,
         Setting::Lowered, Cost::Lower, K::CHANGE_POLICY_LOWERED, true},
        {"a lower the capital misses by one",
         true,
         Cost::Lower,
         -1,
         Action::GrabLower,
         Dialog::Message,
         Setting::Initial,
         Cost::None,
         {},
         false},
        {"grabbed and put back",
         true,
         Cost::None,
         0,
         Action::GrabAndPutBack,
         Dialog::Confirmation,
         Setting::Initial,
         Cost::None,
         {},
         false},
        {"a raise with the keys alone", true, Cost::Raise, 0, Action::KeysRaise, Dialog::Confirmation,
         Setting::Raised, Cost::Raise, K::CHANGE_POLICY_RAISED, true},
        {"a raise without the capital option", false, Cost::Raise, -50, Action::GrabRaise,
         Dialog::Confirmation, Setting::Raised, Cost::None, K::CHANGE_POLICY_RAISED, true},
        {"a raise with the keys, without the option", false, Cost::None, 0, Action::KeysRaise,
         Dialog::Confirmation, Setting::Raised, Cost::None, K::CHANGE_POLICY_RAISED, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.What);
        APP_GetOptions().Set(CAPITAL_OPTION_KEY, row.Capital ? 1.0f : 0.0f);
        policy->SetSlider(initial);
        Points() = std::max(0, CostOf(policy, row.Priced) + row.Margin);
        const int before = Points();
        // Opposite changes in this turn make any flip-flop test that runs find one.
        for (K::CHANGETYPE kind : {K::CHANGE_POLICY_RAISED, K::CHANGE_POLICY_LOWERED})
            SIM_GetChangelog().AddEvent(kind, policy->Name, policy);
        const size_t logged = Log().size();
        const float flipFlops = SIM_GetStatistics().GetStatistic("FLIPFLOPS");

        GUI_PolicyDetails* window = OpenPolicyWindow(Ui, policy);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->PApplyButton->BEnabled);
        GUI_PolicySlider* slider = window->PSlider;
        switch (row.Did)
        {
        case Action::GrabRaise:
            DragKnobTo(Ui, initial + notch);
            break;
        case Action::GrabLower:
            DragKnobTo(Ui, initial - notch);
            break;
        case Action::GrabAndPutBack:
        {
            const int x = int(slider->Knob.GetCenterX()), y = int(slider->Knob.GetCenterY());
            Ui.MoveMouse(x, y);
            LeftButton(Ui, true, x, y);
            Ui.MoveMouse(int(slider->SettingX(initial + notch)), y);
            EXPECT_FLOAT_EQ(policy->GetSlider(), initial + notch);
            Ui.MoveMouse(x, y);
            LeftButton(Ui, false, x, y);
            break;
        }
        case Action::KeysRaise:
            // A notch's worth of time in one frame: a held key moves 0.01 every 12 ms.
            HoldKey(SDL_SCANCODE_RIGHT, true);
            GClock::Advance(double(notch) * 1200);
            Ui.StepFrames(1);
            HoldKey(SDL_SCANCODE_RIGHT, false);
            break;
        default:
            break;
        }
        if (row.Did != Action::Untouched)
        {
            EXPECT_TRUE(window->BChangesMade && window->PApplyButton->BEnabled &&
                        window->PRevertButton->BEnabled);
        }
        Ui.ClickByName(GUI_PolicyDetails::CLOSE_NAME);
        EXPECT_EQ(GUI_ConfirmDialog::PTheWindow != nullptr, row.Shown == Dialog::Confirmation);
        EXPECT_EQ(GUI_Message::PTheWindow != nullptr, row.Shown == Dialog::Message);
        if (row.Shown == Dialog::Confirmation)
            Ui.ClickTextButton("CONFIRM_OK");
        if (row.Shown == Dialog::Message)
        {
            // Put back, and the window stays, unchanged, under the message.
            EXPECT_EQ(GUI_PolicyDetails::PTheWindow, window);
            EXPECT_FALSE(window->BChangesMade || window->PApplyButton->BEnabled ||
                         window->PRevertButton->BEnabled);
            {
                RenderLocked lock;
                delete GUI_Message::PTheWindow;
            }
            Ui.ClickByName(GUI_PolicyDetails::CLOSE_NAME);
        }
        EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
        const float setting = policy->GetSlider();
        switch (row.After)
        {
        case Setting::Initial:
            EXPECT_FLOAT_EQ(setting, initial);
            break;
        case Setting::Raised:
            EXPECT_FLOAT_EQ(setting, initial + notch);
            break;
        case Setting::Lowered:
            EXPECT_FLOAT_EQ(setting, initial - notch);
            break;
        }
        EXPECT_EQ(before - Points(), row.Capital ? CostOf(policy, row.Spent) : 0);
        ASSERT_EQ(Log().size(), logged + (row.Logged ? 1 : 0));
        if (row.Logged)
        {
            EXPECT_EQ(Log().back().Type, *row.Logged);
            EXPECT_EQ(Log().back().Name, policy->Name);
        }
        EXPECT_EQ(SIM_GetStatistics().GetStatistic("FLIPFLOPS") > flipFlops, row.FlipFlop);
    }

    // A cancellation the capital does not pay is not offered; one it just pays removes the
    // policy from the model and the icon web, and the cost is spent once.
    APP_GetOptions().Set(CAPITAL_OPTION_KEY, 1.0f);
    policy->SetSlider(initial);
    Points() = policy->CancelCost - 1;
    EXPECT_FALSE(OpenPolicyWindow(Ui, policy)->PCancelButton->BEnabled);
    DiscardPolicyWindow(Ui);
    Points() = policy->CancelCost;
    SIM_GetChangelog().AddEvent(K::CHANGE_POLICY_INTRODUCED, policy->Name, policy);
    const size_t logged = Log().size();
    const float flipFlops = SIM_GetStatistics().GetStatistic("FLIPFLOPS");
    GUI_PolicyDetails* window = OpenPolicyWindow(Ui, policy);
    ASSERT_TRUE(window->PCancelButton->BEnabled);
    ASSERT_NE(UIHarness::IconOf(policy->Name), nullptr);
    DragKnobTo(Ui, initial + notch);
    Ui.ClickTextButton("POLICY_CANCEL_BUTTON");
    ASSERT_NE(GUI_ConfirmDialog::PTheWindow, nullptr);
    Ui.ClickTextButton("CONFIRM_OK", UIHarness::Frames::Drawn);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_FALSE(policy->BActive);
    EXPECT_FLOAT_EQ(policy->GetSlider(), 0.0f) << "out of force, the slider stands where it did before the introduction";
    EXPECT_EQ(Points(), 0);
    ASSERT_EQ(Log().size(), logged + 1);
    EXPECT_EQ(Log().back().Type, K::CHANGE_POLICY_CANCELLED);
    EXPECT_GT(SIM_GetStatistics().GetStatistic("FLIPFLOPS"), flipFlops);
    EXPECT_EQ(UIHarness::IconOf(policy->Name), nullptr) << "the icon web was rebuilt without it";
    Ui.SaveShot("cancelled");
}

TEST_F(PolicyWindowTest, APolicyIntroducedAMomentAgoTakesItsChosenSettingAtOnceAndFree)
{
    SIM_Policy* policy = FindPolicy(
        [](SIM_Policy* p)
        {
            return !p->BActive && p->IsAllowed() && p->IntroduceCost > 0 && p->RaiseCost > 0 &&
                   p->PSliderConfig && p->PSliderConfig->NotchCount >= 3;
        });
    ASSERT_NE(policy, nullptr);
    Points() = policy->IntroduceCost;
    // The new-policies window's step, then its opening of the window as new.
    ASSERT_TRUE(SIM_PolicyActions::Introduce(policy));
    EXPECT_EQ(Points(), 0);
    const size_t logged = Log().size();
    GUI_PolicyDetails* window = OpenPolicyWindow(Ui, policy, true, UIHarness::Frames::Drawn);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->PApplyButton->BEnabled);
    GUI_PolicyPower* power = window->PSlider->PPolicyPower;
    ASSERT_NE(power, nullptr);
    const std::string free = GTranslation::GetString("RESTRICTPOWER_FREE");
    EXPECT_EQ(power->RaiseValue, free);
    EXPECT_EQ(power->LowerValue, free);
    EXPECT_EQ(power->CancelValue, free);
    // The colours still follow the costs: none is paid by the capital left.
    EXPECT_EQ(power->RaiseColour.r, GUI_PolicyPower::UNAFFORDABLE.r);
    Ui.SaveShot("new_policy");

    DragKnobTo(Ui, 1.0f);
    EXPECT_FLOAT_EQ(policy->GetSlider(), 1.0f);
    EXPECT_LT(policy->Value, 1.0f) << "the level follows the setting only once the window closes";
    Ui.ClickTextButton("POLICY_APPLY_BUTTON");
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Message::PTheWindow, nullptr);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_FLOAT_EQ(policy->Value, 1.0f);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(Log().size(), logged);
    EXPECT_EQ(Log().back().Type, SIM_ChangeEvent::CHANGE_POLICY_INTRODUCED);

    // Introduced and scrapped in the same window: out of force, with no setting taken and no
    // money recorded for a quarter it was never in force.
    SIM_Policy* scrapped = FindPolicy(
        [](SIM_Policy* p)
        { return !p->BActive && p->IsAllowed() && p->CanBeCancelled() && p->GetCostAtVal(1) > 0; });
    ASSERT_NE(scrapped, nullptr);
    Points() = scrapped->IntroduceCost + scrapped->CancelCost;
    ASSERT_TRUE(SIM_PolicyActions::Introduce(scrapped));
    const float recorded = scrapped->CostHistory[0];
    OpenPolicyWindow(Ui, scrapped, true);
    DragKnobTo(Ui, 1.0f);
    Ui.ClickTextButton("POLICY_CANCEL_BUTTON");
    Ui.ClickTextButton("CONFIRM_OK");
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_FALSE(scrapped->BActive);
    EXPECT_EQ(scrapped->CostHistory[0], recorded);
    EXPECT_EQ(Points(), 0);

    // A second window while one is open is refused: callers close first.
    SIM_Policy* other = FindPolicy([policy](SIM_Policy* p) { return p->BActive && p != policy; });
    GUI_PolicyDetails* first = OpenPolicyWindow(Ui, policy);
    Ui.ExpectReport("!PTheWindow");
    OpenPolicyWindow(Ui, other);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, first);
    EXPECT_EQ(first->PPolicy, policy);
    DiscardPolicyWindow(Ui);
}

// Every click that deletes the window comes from inside the window, its confirmation or one of
// its strips; under the sanitizers nothing may be touched after.
TEST_F(PolicyWindowTest, ClicksThatDeleteTheWindowFromInsideItsOwnActions)
{
    SIM_Policy* policy = NotchedPolicy();
    ASSERT_NE(policy, nullptr);
    Points() = 500;
    const float initial = policy->GetSlider();
    const float notch = Notch(policy);

    // Apply, then OK: the window deletes itself inside the confirmation's click and commits.
    GUI_PolicyDetails* window = OpenPolicyWindow(Ui, policy);
    EXPECT_TRUE(window->BWide);
    EXPECT_EQ(window->WindowRect.right - window->WindowRect.left, 1240);
    EXPECT_EQ(window->DescRect.left, window->UpperRect.left + GUI_PolicyDetails::DESC_LEFT_WIDE);
    Ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    Ui.SaveShot("wide");
    // The icon's light base where the narrow layout has its text.
    EXPECT_GT(Luminance(Ui.PixelAt(window->WindowRect.left + GUI_PolicyDetails::ICON_X - 50,
                                   window->WindowRect.top + GUI_PolicyDetails::ICON_Y)),
              190);
    DragKnobTo(Ui, initial + notch);
    Ui.ClickTextButton("POLICY_APPLY_BUTTON");
    Ui.ClickTextButton("CONFIRM_OK");
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_EQ(Log().back().Type, SIM_ChangeEvent::CHANGE_POLICY_RAISED);
    policy->SetSlider(initial);

    // Escape: an untouched window closes; over a confirmation, Escape closes the confirmation
    // and the window stays; the confirmation's Cancel puts the setting back.
    OpenPolicyWindow(Ui, policy);
    Ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    window = OpenPolicyWindow(Ui, policy);
    DragKnobTo(Ui, initial);
    Ui.PressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(GUI_ConfirmDialog::PTheWindow, nullptr);
    // Under the confirmation the slider waits.
    HoldKey(SDL_SCANCODE_RIGHT, true);
    GClock::Advance(1000);
    Ui.StepFrames(1);
    HoldKey(SDL_SCANCODE_RIGHT, false);
    EXPECT_FLOAT_EQ(policy->GetSlider(), initial);
    Ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, window);
    DragKnobTo(Ui, initial - notch);
    Ui.ClickByName(GUI_PolicyDetails::CLOSE_NAME);
    Ui.ClickTextButton("CONFIRM_CANCEL");
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, window);
    EXPECT_FLOAT_EQ(policy->GetSlider(), initial);
    EXPECT_FALSE(window->PApplyButton->BEnabled || window->PRevertButton->BEnabled);

    // A strip of the effects: the window closes before the details of the strip's neuron open.
    GUI_EffectStrip* strip = nullptr;
    for (GUI_EffectStrip* shown : window->PEffects->ShownStrips)
        if (shown->BClickable)
        {
            strip = shown;
            break;
        }
    ASSERT_NE(strip, nullptr);
    Ui.Click((strip->Rect.left + strip->Rect.right) / 2, (strip->Rect.top + strip->Rect.bottom) / 2);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_TRUE(GUI_SimValueDetails::PTheWindow || GUI_SituationDetails::PTheWindow ||
                GUI_VoterDetails::PTheWindow);
    {
        RenderLocked lock;
        GUI_SimValueDetails::Close(0);
        GUI_SituationDetails::Close(0);
        GUI_VoterDetails::Close(0);
    }

    // Cancel, then OK: the main screen is rebuilt inside the click.
    window = OpenPolicyWindow(Ui, policy);
    Ui.ClickTextButton("POLICY_CANCEL_BUTTON");
    Ui.ClickTextButton("CONFIRM_OK");
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    ASSERT_NE(GUI_PolicyGroupManager::PTheWindow, nullptr);
    EXPECT_EQ(UIHarness::IconOf(policy->Name), nullptr);
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    Ui.SaveShot("main_screen_after_cancel");

    // The program closed over a window with a change: nothing leaks, and the shut-down (which
    // leaves the game mode first) finds no window to commit.
    SIM_Policy* other = FindPolicy([](SIM_Policy* p) { return p->BActive && p->CanBeCancelled(); });
    OpenPolicyWindow(Ui, other);
    DragKnobTo(Ui, 1.0f);
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_EQ(Ui.Close(), 0);
}

// Below 1280 pixels the window is 1024 wide without the icon.
TEST(PolicyWindowLayout, ANarrowScreenGivesTheNarrowWindowWithoutTheIcon)
{
    UIHarness ui(1279, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    APP_GetOptions().Set("OPTIONS_TRANSITIONS", 0);
    SIM_Policy* policy = FindPolicy([](SIM_Policy* p) { return p->BActive; });
    GUI_PolicyDetails* window = OpenPolicyWindow(ui, policy);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->BWide);
    EXPECT_EQ(window->WindowRect.right - window->WindowRect.left, 1024);
    EXPECT_EQ(window->DescRect.left, window->UpperRect.left + GUI_PolicyDetails::DESC_LEFT);
    ui.RecordLayout();
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ui.SaveShot("narrow");
    ui.CheckLayout("narrow");
    // The minister's heading and name stand beside the portrait and short of the close button,
    // at the size of the panel's rows.
    const GUI_PolicyMinister* minister = window->PMinister;
    const RECT& card = minister->PCard->Rect;
    const RECT& close = window->PCloseButton->Rect;
    const UIHarness::DrawnText* row = FindDrawn(ui, minister->EffectivenessLabel);
    ASSERT_NE(row, nullptr);
    int besideTheCard = 0;
    for (const UIHarness::DrawnText& drawn : ui.LastStrings())
    {
        const RECT& ink = drawn.Ink;
        if (ink.left < minister->Rect.left || ink.right > minister->Rect.right || ink.top >= card.bottom)
            continue;
        SCOPED_TRACE(drawn.Text);
        ++besideTheCard;
        EXPECT_GE(ink.left, card.right);
        EXPECT_LE(ink.right, close.left);
        EXPECT_EQ(drawn.Pixels, row->Pixels);
    }
    EXPECT_GE(besideTheCard, 2) << "the heading and the name";
    // The description begins near the panel's left edge, where the wide layout has its icon.
    const RECT& d = window->DescRect;
    EXPECT_LT(DarkestIn(ui, RECT{d.left, d.top, d.left + 40, d.top + 30}), 160);
    // The game ended under a window with a change: the window goes first, committing nothing.
    DragKnobTo(ui, policy->GetSlider() > 0.5f ? 0.0f : 1.0f);
    ASSERT_TRUE(window->BChangesMade);
    const size_t logged = SIM_GetChangelog().Entries.size();
    {
        RenderLocked lock;
        SIM_GetGameplay().Release();
    }
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_EQ(SIM_GetChangelog().Entries.size(), logged);
    EXPECT_EQ(ui.Close(), 0);
}
