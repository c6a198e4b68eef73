// The perceptions tab, its value bars and the window of a perception's causes with its way back
// over the campaign dialog; the spin dialog's size, cards and selection, and the spin's result.
// Every window is laid out at the three screen sizes with the game's own content, on a saved
// game two turns before an election with the campaign pack, one spin action used and the
// others not.

#include "APP_Game.h"
#include "FixtureSaveSupport.h"
#include "GUI_ButtonText.h"
#include "GUI_Campaigncraft.h"
#include "GUI_CloseButton.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_ElectPerceptionsTab.h"
#include "GUI_NextTurn.h"
#include "GUI_Perception.h"
#include "GUI_PerceptionInputs.h"
#include "GUI_PerceptionValue.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "GUI_SpinDialog.h"
#include "GUI_SpinEvent.h"
#include "GUI_SpinResultsDialog.h"
#include "GUI_WindowManager.h"
#include "MainScreenSupport.h"
#include "SIM_CampaignContent.h"
#include "SIM_ElectionManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_ScreenStateHooks.h"
#include "SIM_Script.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_SpinManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
// The saved game, loaded through the loading screen, with the turn's report closed.
void LoadPerceptionsFixture(UIHarness& ui)
{
    ASSERT_NO_FATAL_FAILURE(LoadFixtureSave(ui, "campaign_pack"));
    ASSERT_EQ(SIM_GetElections().TurnsUntilElection, 2);
    ASSERT_EQ(GUI_NextTurn::PTheWindow, nullptr);
    ui.MoveMouse(5, 5);
}

// The action the saved game used, and the first it left unused.
SIM_SpinEvent* SavedAction(bool used)
{
    for (const auto& action : SIM_GetSpinManager().Events)
        if (action->BUsed == used)
            return action.get();
    return nullptr;
}

int IndexOf(const std::vector<GUI_WindowBase*>& list, const GUI_WindowBase* window)
{
    const auto at = std::find(list.begin(), list.end(), window);
    return at == list.end() ? -1 : int(at - list.begin());
}

void LookAtPerceptions(UIHarness& ui, const std::string& name)
{
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.CheckLayout(name);
    ui.SaveShot("perceptions_" + name);
}

// The campaign dialog on its perceptions tab.
GUI_ElectPerceptionsTab* OpenTab(UIHarness& ui)
{
    {
        RenderLocked lock;
        GUI_Campaigncraft::Create();
        GUI_Campaigncraft::SetTab(GUI_Campaigncraft::TAB_PERCEPTIONS);
    }
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    return GUI_ElectPerceptionsTab::PTheWindow;
}

// Every window of the tab and of spin, looked at and laid out at the harness's size.
void LayOutEveryWindow(UIHarness& ui, const std::string& size)
{
    ui.RecordLayout();
    SIM_GetPoliticalCapital().CurrentPoints = 3; // some cards affordable, some not
    GUI_ElectPerceptionsTab* tab = OpenTab(ui);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Icons.size(), 3u);
    LookAtPerceptions(ui, size + "_tab");
    for (int p = 0; p < SIM_Perceptions::NUM_PERCEPTIONS; ++p)
    {
        {
            RenderLocked lock;
            GUI_SpinDialog::Create(static_cast<SIM_Perceptions::PERCEPTIONS>(p));
        }
        LookAtPerceptions(ui, size + "_spin" + std::to_string(p));
        RenderLocked lock;
        GUI_SpinDialog::Close();
    }
    {
        RenderLocked lock;
        GUI_PerceptionInputs::Create(SIM_GetPerceptions().GetPerception(0));
    }
    LookAtPerceptions(ui, size + "_inputs");
    {
        RenderLocked lock;
        GUI_PerceptionInputs::Close();
        GUI_SpinResultsDialog::Create(SIM_GetSpinManager().Events.front().get(), false, 0.3f);
    }
    LookAtPerceptions(ui, size + "_result");
    RenderLocked lock;
    GUI_SpinResultsDialog::Close();
    GUI_Campaigncraft::Close();
}
} // namespace

TEST(Perceptions, ValueBarAndInputsHeightTables)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    ASSERT_NO_FATAL_FAILURE(LoadPerceptionsFixture(ui));

    // A bar 600 wide: area 420 (from 90 to 510 in), centre at 300 in, half width 210.
    struct Case
    {
        float Value;
        const char* Text;
        uint32_t Colour;
        int Left, Right; // of the bar, from the bar window's left
    } cases[] = {{0.5f, "+0%", GUI_PerceptionValue::GREEN, 300, 300},
                 {0.49f, "-1%", GUI_PerceptionValue::RED, 297, 300},
                 {1.0f, "+50%", GUI_PerceptionValue::GREEN, 300, 405},
                 {0.0f, "-50%", GUI_PerceptionValue::RED, 195, 300}};
    for (const Case& c : cases)
    {
        RenderLocked lock;
        GUI_PerceptionValue bar(nullptr);
        bar.SetPosition(100, 100, 700, 145);
        bar.Initialise(c.Value);
        EXPECT_EQ(bar.Text, c.Text) << c.Value;
        EXPECT_EQ(bar.BarColour, c.Colour) << c.Value;
        EXPECT_EQ(bar.Bar.left - 100, c.Left) << c.Value;
        EXPECT_EQ(bar.Bar.right - 100, c.Right) << c.Value;
    }

    struct Height
    {
        int Inputs, Screen, Expected;
    } heights[] = {{10, 1080, 824}, {10, 700, 664}, {3, 1080, 600},
                   {0, 1080, 600},  {10, 600, 600}, {4, 1080, 632}};
    for (const Height& h : heights)
        EXPECT_EQ(GUI_PerceptionInputs::HeightFor(h.Inputs, h.Screen), h.Expected)
            << h.Inputs << " " << h.Screen;

    // The glide takes two seconds from ShowChange and ends on the target.
    GUI_PerceptionValue* moving = nullptr;
    {
        RenderLocked lock;
        GUI_SpinResultsDialog::Create(SIM_GetSpinManager().Events.front().get(), true, 0.2f);
        moving = GUI_SpinResultsDialog::PTheWindow->PValue;
        moving->ShowChange(0.2f, 0.8f);
    }
    ui.StepFrames(30);
    EXPECT_TRUE(moving->BAnimating);
    EXPECT_GT(moving->Offset, -0.3f);
    EXPECT_LT(moving->Offset, 0.3f);
    ASSERT_TRUE(ui.RunUntil([&] { return !moving->BAnimating; }, 400, UIHarness::Frames::Drawn));
    EXPECT_FLOAT_EQ(moving->Offset, 0.3f);
    RenderLocked lock;
    GUI_SpinResultsDialog::Close();
}

TEST(Perceptions, SmallScreenSpinDialogScrollsCardsAndEveryWindowFits)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    ASSERT_NO_FATAL_FAILURE(LoadPerceptionsFixture(ui));
    SIM_SpinManager& spin = SIM_GetSpinManager();
    ASSERT_FALSE(spin.Events.empty());

    // Three actions aimed at strength: two cards fit, 162 + 2 x 230 high, the wheel moves one.
    const auto aimed =
        std::count_if(spin.Events.begin(), spin.Events.end(),
                      [](const auto& e) { return e->Target == SIM_Perceptions::PERCEPTION_STRONG; });
    ASSERT_EQ(aimed, 3);
    {
        RenderLocked lock;
        GUI_SpinDialog::Create(SIM_Perceptions::PERCEPTION_STRONG);
    }
    ui.StepFrames(2);
    GUI_SpinDialog* dialog = GUI_SpinDialog::PTheWindow;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Height, 622);
    EXPECT_EQ(dialog->Width, 1000);
    EXPECT_EQ(dialog->Cards.size(), 3u);
    EXPECT_EQ(dialog->PScrollBar->GetMaxScrollPos(), 1);
    auto shown = [&]
    {
        return std::count_if(dialog->Cards.begin(), dialog->Cards.end(),
                             [](GUI_SpinEvent* c) { return c->PParent != nullptr; });
    };
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(dialog->Cards[0]->PParent, dialog);
    ui.MoveMouse((dialog->Rect.left + dialog->Rect.right) / 2, (dialog->Rect.top + dialog->Rect.bottom) / 2);
    ui.Wheel(-1);
    ui.StepFrames(2);
    EXPECT_EQ(dialog->PScrollBar->GetScrollPos(), 1);
    EXPECT_EQ(dialog->Cards[0]->PParent, nullptr);
    EXPECT_EQ(dialog->Cards[2]->PParent, dialog);
    EXPECT_EQ(shown(), 2);

    // No action aimed at it: one card high, nothing listed.
    {
        RenderLocked lock;
        std::vector<std::unique_ptr<SIM_SpinEvent>> none;
        none.swap(spin.Events);
        GUI_SpinDialog::Create(SIM_Perceptions::PERCEPTION_TRUSTWORTHY);
        none.swap(spin.Events);
    }
    EXPECT_EQ(GUI_SpinDialog::PTheWindow->Height, 392);
    EXPECT_TRUE(GUI_SpinDialog::PTheWindow->Cards.empty());
    {
        RenderLocked lock;
        GUI_SpinDialog::Close();
    }

    // Card states: the capital equal to the cost affords an unused action, one point less does
    // not; the action the saved game used is disabled with the already-done label even when
    // affordable.
    SIM_SpinEvent* unused = SavedAction(false);
    SIM_SpinEvent* used = SavedAction(true);
    ASSERT_NE(unused, nullptr);
    ASSERT_NE(used, nullptr);
    struct State
    {
        SIM_SpinEvent* Action;
        int Capital;
        bool Enabled, Affordable;
        const char* Label;
    } states[] = {{unused, unused->CapitalCost, true, true, "SPIN_EVENT_SELECT"},
                  {unused, unused->CapitalCost - 1, false, false, "SPIN_EVENT_SELECT"},
                  {used, used->CapitalCost + 5, false, true, "SPIN_EVENT_SELECT_ALREADYDONE"}};
    for (const State& s : states)
    {
        SIM_GetPoliticalCapital().CurrentPoints = s.Capital;
        RenderLocked lock;
        GUI_SpinDialog::Create(s.Action->Target);
        GUI_SpinEvent* card = nullptr;
        for (GUI_SpinEvent* c : GUI_SpinDialog::PTheWindow->Cards)
            if (c->PAction == s.Action)
                card = c;
        ASSERT_NE(card, nullptr) << s.Action->Name;
        EXPECT_EQ(card->PSelect->BEnabled, s.Enabled) << s.Capital << s.Action->BUsed;
        EXPECT_EQ(card->BAffordable, s.Affordable) << s.Capital << s.Action->BUsed;
        EXPECT_EQ(card->PSelect->LabelKey, s.Label) << s.Capital << s.Action->BUsed;
        EXPECT_EQ(card->IconTint, s.Enabled ? 0xff3d3d3du : GUI_SpinEvent::DISABLED_TINT);
        GUI_SpinDialog::Close();
    }

    ASSERT_NO_FATAL_FAILURE(LayOutEveryWindow(ui, "1024x768"));
}

TEST(Perceptions, SpinFromTheTabThenACauseFollowedAndTheWayBack)
{
    UIHarness ui(1280, 800);
    // Some of its shots are taken while a wipe runs.
    ui.BDrawWipeStarts = true;
    ASSERT_TRUE(ui.Start());
    ASSERT_NO_FATAL_FAILURE(LoadPerceptionsFixture(ui));
    ui.MoveMouse(5, 5);
    SIM_GetPoliticalCapital().CurrentPoints = 50;

    GUI_ElectPerceptionsTab* tab = OpenTab(ui);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Icons.size(), 3u);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(tab->Icons[k]->PPerception, SIM_GetPerceptions().GetPerception(int(k)));
    ui.SaveShot("perceptions_flow_01_tab");

    // The Spin button of the first row lists the actions aimed at trust; the first is chosen.
    GUI_Perception* row = tab->Icons[0];
    ClickCentre(ui, row->PSpinButton->Rect, UIHarness::Frames::Drawn);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    GUI_SpinDialog* dialog = GUI_SpinDialog::PTheWindow;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Perception, SIM_Perceptions::PERCEPTION_TRUSTWORTHY);
    ASSERT_FALSE(dialog->Cards.empty());
    ui.SaveShot("perceptions_flow_02_spin");
    GUI_SpinEvent* card = dialog->Cards.front();
    SIM_SpinEvent* action = card->PAction;
    SIM_Perception* trust = SIM_GetPerceptions().GetPerception(0);
    const float before = trust->Value;
    GUI_GetSounds().ForgetStarted();
    ClickCentre(ui, card->PSelect->Rect, UIHarness::Frames::Drawn); // deletes the dialog and the card in the click
    EXPECT_EQ(GUI_SpinDialog::PTheWindow, nullptr);
    EXPECT_TRUE(action->BUsed);
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, 50 - action->CapitalCost);
    GUI_SpinResultsDialog* result = GUI_SpinResultsDialog::PTheWindow;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->PAction, action);
    EXPECT_NE(trust->Value, before);
    EXPECT_EQ(result->BSuccess, trust->Value > before);
    // The tab shows the new value at once; the result's bar glides there from the old one.
    EXPECT_FLOAT_EQ(row->PValue->Offset, trust->Value - 0.5f);
    EXPECT_TRUE(result->PValue->BAnimating);
    EXPECT_FLOAT_EQ(result->PValue->From, before);
    EXPECT_FLOAT_EQ(result->PValue->To, trust->Value);
    const std::vector<std::string> started = GUI_GetSounds().Started();
    const std::string crowd = result->BSuccess ? "qz_crowd_applause.ogg" : "qz_boo.ogg";
    EXPECT_NE(std::find(started.begin(), started.end(), crowd), started.end()) << crowd;
    ui.StepFrames(60, UIHarness::Frames::Drawn);
    ui.SaveShot("perceptions_flow_03_result");
    ClickCentre(ui, result->PCloseButton->Rect, UIHarness::Frames::Drawn);
    ui.StepFrames(2);
    EXPECT_EQ(GUI_SpinResultsDialog::PTheWindow, nullptr);

    // The used action's card is disabled at the next opening.
    ClickCentre(ui, row->PSpinButton->Rect, UIHarness::Frames::Drawn);
    ui.StepFrames(2);
    ASSERT_NE(GUI_SpinDialog::PTheWindow, nullptr);
    EXPECT_FALSE(GUI_SpinDialog::PTheWindow->Cards.front()->PSelect->BEnabled);
    ClickCentre(ui, GUI_SpinDialog::PTheWindow->PCloseButton->Rect, UIHarness::Frames::Drawn);
    ui.StepFrames(2);
    ASSERT_EQ(GUI_SpinDialog::PTheWindow, nullptr);

    // A value that pushes trust up, so that the causes hold one that can be followed.
    SIM_SimValue* cause = nullptr;
    for (SIM_SimValue* value : SIM_GetSimValueManager().Values)
        if (value->BActive && !value->BHidden && !cause)
            cause = value;
    ASSERT_NE(cause, nullptr);
    {
        RenderLocked lock;
        cause->AddEffectFromString("_percept_trust,0.1+(0.5*x)");
        for (SIM_NeuralEffect* link : trust->GetInputs())
            if (link->PHost == cause)
                link->CalculateCurrentEffect();
    }

    // A bar clicked opens the causes of its perception; another replaces it.
    ClickCentre(ui, row->PValue->Rect, UIHarness::Frames::Drawn);
    ui.StepFrames(2);
    ASSERT_NE(GUI_PerceptionInputs::PTheWindow, nullptr);
    EXPECT_EQ(GUI_PerceptionInputs::PTheWindow->PPerception, trust);
    EXPECT_EQ(GUI_PerceptionInputs::PTheWindow->CountInputs(), 2); // the spin's grudge and the value
    {
        RenderLocked lock;
        GUI_PerceptionInputs::Create(SIM_GetPerceptions().GetPerception(1));
        GUI_PerceptionInputs::Create(trust);
    }
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    EXPECT_EQ(GUI_PerceptionInputs::PTheWindow->PPerception, trust);
    EXPECT_EQ(std::count_if(GUI_GetWindowManager().Windows.begin(), GUI_GetWindowManager().Windows.end(),
                            [](GUI_WindowBase* w)
                            { return dynamic_cast<GUI_PerceptionInputs*>(w) != nullptr; }),
              1);
    ui.SaveShot("perceptions_flow_04_inputs");

    // The spin's cause clicked: the inputs and the campaign dialog go for its details, and come
    // back, the inputs on top, for the same perception, once the details close.
    GUI_EffectsList* causes = GUI_PerceptionInputs::PTheWindow->PCauses;
    GUI_EffectStrip* followed = nullptr;
    for (GUI_EffectStrip* strip : causes->VisibleStrips)
        if (strip->PEffect->PHost == cause)
            followed = strip;
    ASSERT_NE(followed, nullptr);
    // Marks on the windows that go, since their successors may take the same addresses.
    GUI_PerceptionInputs::PTheWindow->Title = "hidden";
    GUI_Campaigncraft::PTheWindow->Title = "closed";
    ClickCentre(ui, followed->Rect, UIHarness::Frames::Drawn);
    ui.SaveShot("perceptions_flow_05_details");
    // Whatever details the cause opened are closed.
    for (int guard = 0; guard < 5 && GUI_PerceptionInputs::PTheWindow == nullptr &&
                        GUI_Campaigncraft::PTheWindow == nullptr && !GUI_GetWindowManager().Modals.empty();
         ++guard)
    {
        RenderLocked lock;
        delete GUI_GetWindowManager().Modals.back();
    }
    ASSERT_TRUE(ui.RunUntil([] { return GUI_PerceptionInputs::PTheWindow != nullptr; }, 300,
                            UIHarness::Frames::Drawn));
    ASSERT_NE(GUI_Campaigncraft::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Campaigncraft::CurrentTab, GUI_Campaigncraft::TAB_PERCEPTIONS);
    EXPECT_EQ(GUI_PerceptionInputs::PTheWindow->PPerception, trust);
    EXPECT_NE(GUI_PerceptionInputs::PTheWindow->Title, "hidden");
    EXPECT_NE(GUI_Campaigncraft::PTheWindow->Title, "closed");
    const std::vector<GUI_WindowBase*>& modals = GUI_GetWindowManager().Modals;
    EXPECT_LT(IndexOf(modals, GUI_Campaigncraft::PTheWindow),
              IndexOf(modals, GUI_PerceptionInputs::PTheWindow));
    EXPECT_FALSE(GUI_PerceptionInputs::BRecover);
    ui.SaveShot("perceptions_flow_06_back");

    // Hide without a window, and a hidden window of a released game, bring nothing back.
    {
        RenderLocked lock;
        GUI_PerceptionInputs::Close();
        GUI_PerceptionInputs::Hide();
        EXPECT_FALSE(GUI_PerceptionInputs::BRecover);
        GUI_PerceptionInputs::Recover();
        EXPECT_EQ(GUI_PerceptionInputs::PTheWindow, nullptr);
        GUI_PerceptionInputs::Create(trust);
        GUI_PerceptionInputs::Hide();
        EXPECT_TRUE(GUI_PerceptionInputs::BRecover);
        SIM_GetScreenStateHooks().ForgetGameWindows();
        GUI_PerceptionInputs::Recover();
        EXPECT_EQ(GUI_PerceptionInputs::PTheWindow, nullptr);
    }

    // What the campaign's own rules do to the perceptions (an attack survived, a reversal, a
    // pledge kept or broken, a minister gone) is listed among the causes of each perception.
    const struct
    {
        const char* Script;
        std::vector<std::pair<int, const char*>> Causes; // perception, cause's display name
    } scripts[] = {{"survived_attack", {{1, "Survived an attack"}, {2, "Survived an attack"}}},
                   {"flipflop", {{0, "Policy reversal"}, {1, "Policy reversal"}}},
                   {"pledgemet", {{0, "Pledge kept"}}},
                   {"pledgebroken", {{0, "Pledge broken"}}},
                   {"elect_minister_resign", {{1, "Minister walked out"}}},
                   {"elect_fire_minister", {{1, "Minister sacked"}}}};
    for (const auto& run : scripts)
    {
        const std::string script = std::string("data/simulation/scripts/") + run.Script + ".txt";
        const std::string folder = SIM_FindCampaignFolder(script);
        ASSERT_FALSE(folder.empty()) << script;
        RenderLocked lock;
        SIM_GetScript().RunScript(script, folder);
    }
    for (const auto& run : scripts)
        for (const auto& [index, name] : run.Causes)
        {
            RenderLocked lock;
            GUI_PerceptionInputs::Create(SIM_GetPerceptions().GetPerception(index));
            const std::vector<GUI_EffectStrip*>& strips = GUI_PerceptionInputs::PTheWindow->PCauses->Strips;
            EXPECT_TRUE(std::any_of(strips.begin(), strips.end(), [&](GUI_EffectStrip* strip)
                                    { return strip->PEffect->PHost->GUIName == name; }))
                << run.Script << " on perception " << index;
        }
    {
        RenderLocked lock;
        GUI_PerceptionInputs::Close();
    }

    ASSERT_NO_FATAL_FAILURE(LayOutEveryWindow(ui, "1280x800"));
}

TEST(Perceptions, LargeScreenShowsThreeCardsWithoutScrollingAndEveryWindowFits)
{
    UIHarness ui(1920, 1080);
    ASSERT_TRUE(ui.Start());
    ASSERT_NO_FATAL_FAILURE(LoadPerceptionsFixture(ui));
    {
        RenderLocked lock;
        GUI_SpinDialog::Create(SIM_Perceptions::PERCEPTION_COMPASSIONATE);
    }
    ui.StepFrames(2);
    ASSERT_NE(GUI_SpinDialog::PTheWindow, nullptr);
    EXPECT_EQ(GUI_SpinDialog::PTheWindow->Height, 852);
    EXPECT_EQ(GUI_SpinDialog::PTheWindow->PScrollBar->GetMaxScrollPos(), 0);
    {
        RenderLocked lock;
        GUI_SpinDialog::Close();
    }
    ASSERT_NO_FATAL_FAILURE(LayOutEveryWindow(ui, "1920x1080"));
}
