// The security report on a new game of the game's own content: the pressure-group rows and
// their membership, trend and threat; the security policies as gauges that open the policy or
// the new-policies window; the sound that goes with the window; the panel that stops growing
// with many groups while the list scrolls; and the texts of the report and of a plot's report
// kept in place at three screen sizes.
#include "APP_ModSupport.h"
#include "GTranslation.h"
#include "GUI_AttackDialog.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_Intel.h"
#include "GUI_IntelInput.h"
#include "GUI_IntelInputs.h"
#include "GUI_NewPolicies.h"
#include "GUI_NewPolicyDetails.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PressureGroup.h"
#include "GUI_PressureGroupList.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "GUI_TopStrip.h"
#include "GUI_Transition.h"
#include "MainScreenSupport.h"
#include "PolicyWindowSupport.h"
#include "SIM_Attack.h"
#include "SIM_AttackManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Policy.h"
#include "SIM_PolicyManager.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_PressureGroupManager.h"
#include "SIM_Simulation.h"
#include "SoundSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

using namespace uitest;

namespace
{
// Three policies of the game's own content made to feed the security value (the content has
// none that does): one in force at a quarter, one not in force that its department's list does
// not choose by itself, and one not in force that the mission does not allow.
struct SecurityFixture
{
    SIM_Policy* InForce = nullptr;
    SIM_Policy* NotInForce = nullptr;
    SIM_Policy* NotAllowed = nullptr;
    std::vector<SIM_Neuron*> Own; // the game's own security policies

    void Build()
    {
        Own = GUI_IntelInputs::SecurityPolicies(SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_SECURITY]);
        auto own = [&](SIM_Policy* policy) { return std::find(Own.begin(), Own.end(), static_cast<SIM_Neuron*>(policy)) != Own.end(); };
        std::vector<SIM_Policy*> policies;
        for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
            if (!own(policy))
                policies.push_back(policy);
        for (SIM_Policy* policy : policies)
            if (policy->BActive && !InForce)
                InForce = policy;
        ASSERT_NE(InForce, nullptr);
        RenderLocked lock;
        for (SIM_Policy* policy : policies)
        {
            if (policy->BActive || !policy->IsAllowed() || NotInForce)
                continue;
            // The list on the department chooses its first strip by itself.
            GUI_NewPolicies::Create();
            GUI_NewPolicies::PTheWindow->SetCurrentGroup(policy->PGroup);
            const SIM_Policy* first = GUI_NewPolicies::PTheWindow->PDetails->PPolicy;
            GUI_NewPolicies::Close(0);
            if (first != policy)
                NotInForce = policy;
        }
        ASSERT_NE(NotInForce, nullptr);
        for (SIM_Policy* policy : policies)
            if (!policy->BActive && policy->IsAllowed() && policy->PGroup != NotInForce->PGroup &&
                !NotAllowed)
                NotAllowed = policy;
        ASSERT_NE(NotAllowed, nullptr);
        InForce->Value = 0.25f;
        NotAllowed->RestrictedMissions = {"a mission that is not this one"};
        for (SIM_Policy* policy : {InForce, NotInForce, NotAllowed})
            policy->AddEffectFromString("_security_,0+(0.5*x)");
        GUI_GetTransition().BInTransition = false;
    }
};

GUI_Intel* OpenIntel(UIHarness& ui)
{
    {
        RenderLocked lock;
        GUI_Intel::Create();
    }
    ui.StepFrames(40); // past the wipe
    return GUI_Intel::PTheWindow;
}

void CloseWindows(UIHarness& ui)
{
    {
        RenderLocked lock;
        GUI_PolicyDetails::Discard();
        GUI_NewPolicies::Close(0);
        GUI_Intel::Close(0);
        GUI_AttackDialog::Close(0);
    }
    ui.StepFrames(40);
}

bool IntelReddish(Colour c)
{
    return c.R > 150 && c.G < 110;
}

bool IntelGreenish(Colour c)
{
    return c.G > 150 && c.R < 110;
}

// Down the gauge's column left of its icon: the row where red gives way to green, -1 when
// it does not; and whether any strong red or green shows at all.
int RedToGreen(const UIHarness& ui, const GUI_IntelInput* input, bool& coloured)
{
    const int x = input->Rect.left + input->Width * 15 / 100;
    int lastRed = -1;
    coloured = false;
    for (int y = input->Rect.top; y < input->Rect.bottom; ++y)
    {
        const Colour c = ui.PixelAt(x, y);
        coloured = coloured || IntelReddish(c) || IntelGreenish(c);
        if (IntelReddish(c))
            lastRed = y;
        else if (IntelGreenish(c) && lastRed >= 0)
            return y;
    }
    return -1;
}

// The game's own groups, copied until the list holds that many: the many-groups fixture. The
// manager owns the copies.
void GrowGroups(size_t count)
{
    std::vector<SIM_PressureGroupBase*>& groups = SIM_GetPressureGroups().Groups;
    const size_t own = groups.size();
    for (size_t i = 0; groups.size() < count; ++i)
    {
        const SIM_PressureGroupBase* model = groups[i % own];
        auto* copy = new SIM_PressureGroupBase;
        copy->Name = model->Name + "Copy" + std::to_string(i);
        copy->GUIName = model->GUIName;
        copy->OrganisationType = model->OrganisationType;
        copy->Threat = float(i % 5) * 0.3f;
        copy->Trend = int32_t(i % 3);
        copy->Members.assign(i * 400, nullptr);
        groups.push_back(copy);
    }
}

GUI_IntelInput* InputOf(const GUI_Intel* intel, const SIM_Policy* policy)
{
    for (GUI_IntelInput* input : intel->PInputs->Inputs)
        if (input->PPolicy == policy)
            return input;
    return nullptr;
}
} // namespace

TEST(PressureGroups, TheMembershipReadsThePeopleAGroupStandsFor)
{
    struct Case
    {
        const char* What;
        int Members;
        int32_t Kind;
        float Population, Scalar;
        std::string Expected;
    };
    const std::string minimal = GTranslation::GetString("INTEL_MEMBERSHIP_MINIMAL");
    const Case cases[] = {
        {"protest", 12, SIM_PressureGroupBase::ORGANISATION_PROTEST, 15000, 0.5f, "180,000"},
        {"extremist, scaled", 12, SIM_PressureGroupBase::ORGANISATION_EXTREMIST, 15000, 0.5f, "90,000"},
        {"truncated twice", 3, SIM_PressureGroupBase::ORGANISATION_EXTREMIST, 1000.7f, 0.333f, "999"},
        {"no members", 0, SIM_PressureGroupBase::ORGANISATION_PROTEST, 15000, 0.5f, minimal},
        {"no members, no population", 0, SIM_PressureGroupBase::ORGANISATION_EXTREMIST, 0, 0, minimal},
        {"millions", 400, SIM_PressureGroupBase::ORGANISATION_PROTEST, 15000, 0.5f, "6,000,000"},
    };
    for (const Case& c : cases)
    {
        SIM_PressureGroupBase group;
        group.OrganisationType = c.Kind;
        group.Members.assign(size_t(c.Members), nullptr);
        EXPECT_EQ(GUI_PressureGroup::MembershipText(&group, c.Population, c.Scalar), c.Expected) << c.What;
    }
}

TEST(Intel, TheGaugesShowTheSecurityPoliciesAndOpenThemAndTheSoundEndsWithTheWindow)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    SecurityFixture fixture;
    ASSERT_NO_FATAL_FAILURE(fixture.Build());
    ForgetSounds();
    // As the player opens it: the control panel's first button.
    const RECT button = GUI_TopStrip::PTheWindow->PControlPanel->Buttons[0]->Rect;
    ui.Click((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    ui.StepFrames(40); // past the wipe
    GUI_Intel* intel = GUI_Intel::PTheWindow;
    ASSERT_NE(intel, nullptr);
    ui.MoveMouse(2, 2);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("intel_gauges");

    // The game's own groups, one row each, all in view: the scroll bar shows with nothing to
    // scroll.
    const size_t groups = SIM_GetPressureGroups().Groups.size();
    GUI_PressureGroupList* list = intel->PPressureGroups;
    EXPECT_EQ(list->Rows.size(), groups);
    EXPECT_EQ(size_t(list->ShownRows), groups);
    EXPECT_EQ(list->PScrollBar->GetMaxScrollPos(), 0);
    EXPECT_TRUE(list->PScrollBar->BVisible);
    EXPECT_EQ(intel->Panel.bottom - intel->Panel.top, int(groups) * 25 + 195);
    EXPECT_EQ(list->Rect.bottom - list->Rect.top, int(groups) * 25);

    // Only the policies among the security value's sources, in the links' order.
    ASSERT_EQ(intel->PInputs->Inputs.size(), fixture.Own.size() + 3);
    GUI_IntelInput* quarter = InputOf(intel, fixture.InForce);
    GUI_IntelInput* faint = InputOf(intel, fixture.NotInForce);
    GUI_IntelInput* barred = InputOf(intel, fixture.NotAllowed);
    ASSERT_TRUE(quarter && faint && barred);
    // Touching squares, centred in the band, as tall as it unless too many share its width.
    const RECT band = intel->PInputs->Rect;
    const std::vector<GUI_IntelInput*>& row = intel->PInputs->Inputs;
    const int count = int(row.size());
    EXPECT_EQ(quarter->Width, std::min((band.right - band.left) / count, int(band.bottom - band.top)));
    EXPECT_EQ(faint->Rect.left, quarter->Rect.right);
    for (int i = 1; i < count; ++i)
        EXPECT_EQ(row[i]->Rect.left, row[i - 1]->Rect.right) << i;
    EXPECT_NEAR((row.front()->Rect.left + row.back()->Rect.right) / 2.0, (band.left + band.right) / 2.0, 2);

    // A quarter green from the bottom, red above; the policy not in force shows neither.
    bool coloured = false;
    const int edge = RedToGreen(ui, quarter, coloured);
    EXPECT_NEAR(edge, quarter->Rect.top + quarter->Height * 3 / 4, 2);
    RedToGreen(ui, faint, coloured);
    EXPECT_FALSE(coloured);
    EXPECT_EQ(quarter->PTooltip->Lines, (std::vector<std::string>{fixture.InForce->GUIName, "25%"}));
    EXPECT_EQ(faint->PTooltip->Lines,
              (std::vector<std::string>{fixture.NotInForce->GUIName,
                                        GTranslation::GetString("MOD_STATUS_DISABLED")}));
    // Hovered, its tooltip fades in at once.
    const POINT q = Centre(quarter->Rect);
    ui.MoveMouse(q.x, q.y);
    ui.StepFrames(3);
    EXPECT_GT(quarter->PTooltip->Opacity, 0);

    // The sound plays from the first frame.
    const int sound = intel->SoundId;
    ASSERT_NE(sound, -1);
    EXPECT_TRUE(GUI_GetSounds().IsPlaying(sound));

    // Clicks: the policy in force opens its window; one not in force the new policies on its
    // department with it chosen; one the mission does not allow its department only.
    ui.Click(q.x, q.y);
    ui.StepFrames(40);
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow->PPolicy, fixture.InForce);
    EXPECT_EQ(GUI_Intel::PTheWindow, intel) << "the report stays under the policy";
    DiscardPolicyWindow(ui);
    ui.StepFrames(40);
    struct Case
    {
        GUI_IntelInput* Input;
        SIM_Policy* Policy;
        bool Chosen;
    };
    for (const Case& c : {Case{faint, fixture.NotInForce, true}, Case{barred, fixture.NotAllowed, false}})
    {
        SCOPED_TRACE(c.Policy->Name);
        ForgetSounds();
        const POINT p = Centre(c.Input->Rect);
        ui.Click(p.x, p.y);
        ui.StepFrames(40, UIHarness::Frames::Drawn);
        EXPECT_EQ(StartedCount(SOUND_CLICK), 1);
        GUI_NewPolicies* chooser = GUI_NewPolicies::PTheWindow;
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->PCurrentGroup, c.Policy->PGroup);
        ASSERT_NE(chooser->PDetails, nullptr);
        EXPECT_EQ(chooser->PDetails->PPolicy == c.Policy, c.Chosen);
        ui.SaveShot(std::string("intel_chooser_") + (c.Chosen ? "chosen" : "barred"));
        {
            RenderLocked lock;
            GUI_NewPolicies::Close(0);
        }
        ui.StepFrames(40);
    }

    // The close button ends the window and its sound, with the wipe.
    GUI_GetTransition().BInTransition = false;
    ui.ClickByName(GUI_Intel::CLOSE_NAME);
    EXPECT_EQ(GUI_Intel::PTheWindow, nullptr);
    EXPECT_TRUE(GUI_GetTransition().BInTransition);
    ui.StepFrames(1);
    EXPECT_FALSE(GUI_GetSounds().IsPlaying(sound));
}

// The game's own groups and the many-groups fixture in the security report, then a plot's
// report of the game's longest text, at each size: screenshots, and every text inside its box
// and apart from the others.
class IntelLayout : public ::testing::TestWithParam<std::pair<int, int>>
{
  protected:
    UIHarness Ui{GetParam().first, GetParam().second};
};

TEST_P(IntelLayout, TheReportsKeepTheirTextsInPlace)
{
    ASSERT_TRUE(Ui.Start());
    ASSERT_TRUE(Ui.StartNewGame());
    Ui.RecordLayout();
    const std::string size = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);

    // The game's own content, in which no policy feeds security: the band stays empty.
    GUI_Intel* own = OpenIntel(Ui);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->PInputs->Inputs.size(),
              GUI_IntelInputs::SecurityPolicies(SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_SECURITY])
                  .size());
    Ui.MoveMouse(2, 2);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("intel_" + size);
    Ui.CheckLayout("intel");
    CloseWindows(Ui);

    SecurityFixture fixture;
    ASSERT_NO_FATAL_FAILURE(fixture.Build());

    // More groups than the panel holds: it stops at 760 pixels, the list is cut at 565 and
    // scrolls, the security band keeps its place below it.
    GrowGroups(30);
    GUI_Intel* intel = OpenIntel(Ui);
    ASSERT_NE(intel, nullptr);
    Ui.MoveMouse(2, 2);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("intel_many_" + size);
    Ui.CheckLayout("intel, many groups");
    GUI_PressureGroupList* list = intel->PPressureGroups;
    EXPECT_EQ(intel->Panel.bottom - intel->Panel.top, 760);
    EXPECT_EQ(list->Rect.bottom - list->Rect.top, 565);
    EXPECT_EQ(list->ShownRows, 22);
    EXPECT_EQ(list->PScrollBar->GetMaxScrollPos(), 8);
    EXPECT_EQ(intel->PInputs->Rect.top, list->Rect.bottom + 10);
    EXPECT_LE(intel->Panel.bottom, Ui.ScreenHeight);
    // The wheel over the bar moves the rows by one.
    const POINT bar = Centre(list->PScrollBar->Rect);
    Ui.MoveMouse(bar.x, bar.y);
    Ui.Wheel(-1);
    Ui.StepFrames(1);
    EXPECT_EQ(list->PScrollBar->GetScrollPos(), 1);
    ASSERT_FALSE(list->Children.empty());
    const auto* top = dynamic_cast<GUI_PressureGroup*>(list->Children[1]);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top, list->Rows[1]);
    EXPECT_EQ(top->Rect.top, list->Rect.top + 2);
    Ui.CheckLayout("intel, many groups, scrolled");
    // The threat bars of the rows laid out: the fixture's 0, 0.3 ... 1.2 fill their share,
    // never beyond the bar.
    for (GUI_WindowBase* child : list->Children)
    {
        const auto* row = dynamic_cast<GUI_PressureGroup*>(child);
        if (!row)
            continue;
        const float bar = float(row->Width - GUI_PressureGroup::BAR_ROOM);
        EXPECT_NEAR(row->ThreatFill.width, std::clamp(row->PGroup->Threat, 0.0f, 1.0f) * bar, 0.01f)
            << row->PGroup->Name;
    }
    CloseWindows(Ui);

    // The plot with the longest text of the game's own attacks.
    SIM_Attack* longest = nullptr;
    for (SIM_Attack* attack : SIM_GetAttackManager().Attacks)
        if (!longest || attack->SuccessText.size() > longest->SuccessText.size())
            longest = attack;
    ASSERT_NE(longest, nullptr);
    {
        RenderLocked lock;
        GUI_AttackDialog::Create(longest);
    }
    Ui.StepFrames(2);
    Ui.MoveMouse(2, 2);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("attack_" + size);
    Ui.CheckLayout("attack report");
    CloseWindows(Ui);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IntelLayout,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1920, 1080}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });
