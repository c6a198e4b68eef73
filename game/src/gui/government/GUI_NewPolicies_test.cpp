// The new-policies window: what each department's list holds and in what order, the strips'
// colours, the details of the policy picked with its money range and capital, the button that
// introduces it (end to end, and refused for a policy already in force), Escape, and the panel's
// layout on screens of several heights.
#include "APP_Options.h"
#include "FrontEndSupport.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_IconBase.h"
#include "GUI_IconButton.h"
#include "GUI_NewPolicies.h"
#include "GUI_NewPolicyDetails.h"
#include "GUI_PolicyPopularity.h"
#include "GUI_RoundedValueBar.h"
#include "GUI_NewPolicyStrip.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyList.h"
#include "GUI_PolicyListTab.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_WindowManager.h"
#include "MainScreenSupport.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_MoneyText.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PolicyManager.h"
#include "SIM_PoliticalCapital.h"
#include "SoundSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace uitest;

namespace
{
const char* const CAPITAL_OPTION = "OPTIONS_POLITICAL_CAPITAL";
// The panels' face: the window background's centre.
constexpr Colour PANEL_FACE{247, 245, 240};

GUI_NewPolicies* Window()
{
    return GUI_NewPolicies::PTheWindow;
}

std::vector<SIM_Policy*> Listed()
{
    std::vector<SIM_Policy*> policies;
    for (const GUI_NewPolicyStrip* strip : Window()->PPolicyList->Strips)
        policies.push_back(strip->PPolicy);
    return policies;
}

size_t ManagerIndex(const SIM_Policy* policy)
{
    const std::vector<SIM_Policy*>& all = SIM_GetPolicyManager().Policies;
    return size_t(std::find(all.begin(), all.end(), policy) - all.begin());
}

// A point of a strip's frame away from its icon and name.
POINT FramePoint(const GUI_NewPolicyStrip* strip)
{
    return POINT{strip->Rect.right - 24, strip->Rect.top + 7};
}

bool Whitish(Colour c)
{
    return c.R > 225 && c.G > 225 && c.B > 220;
}

bool PolicyReddish(Colour c)
{
    return c.R > c.G + 80 && c.R > c.B + 80;
}

bool SelectedGrey(Colour c)
{
    return c.R > 170 && c.R < 215 && std::abs(c.R - c.G) < 10 && std::abs(c.R - c.B) < 12;
}

bool PolicyGreenish(Colour c)
{
    return c.G > c.R + 15 && c.G > c.B + 15;
}

// The names of the list's strips in view, in the last frame: one on two lines keeps as much room
// above and below it, within its strip, as the closest one on one line; returns how many took two.
int ExpectNamesKeepTheirMargins(const UIHarness& ui, const std::string& where)
{
    const GUI_PolicyList* list = Window()->PPolicyList;
    int oneLine = -1, twoLines = 0;
    std::vector<std::pair<std::string, int>> tall;
    for (const GUI_NewPolicyStrip* strip : list->VisibleStrips)
    {
        if (strip->Rect.bottom > list->ClipRect.bottom)
            continue; // cut off by the list
        RECT ink{0, 0, 0, 0};
        for (const UIHarness::DrawnText& text : ui.LastStrings())
            if (text.OwnerNote.Name == GUI_NewPolicyStrip::ELEMENT_NAME && EqualRect(&text.OwnerNote.Rect, &strip->Rect))
                ink = ink.right > ink.left ? RECT{std::min(ink.left, text.Ink.left), std::min(ink.top, text.Ink.top),
                                                  std::max(ink.right, text.Ink.right),
                                                  std::max(ink.bottom, text.Ink.bottom)}
                                           : text.Ink;
        EXPECT_LT(ink.top, ink.bottom) << where << ": " << strip->PPolicy->GUIName << " drew no name";
        const int margin = std::min(ink.top - strip->Rect.top, strip->Rect.bottom - ink.bottom);
        if (strip->NameLines.size() == 1)
            oneLine = oneLine < 0 ? margin : std::min(oneLine, margin);
        else
            tall.emplace_back(strip->PPolicy->GUIName, margin);
    }
    for (const auto& [name, margin] : tall)
    {
        ++twoLines;
        EXPECT_GE(margin, oneLine - 1) << where << ": \"" << name << "\" on two lines keeps " << margin
                                       << " px to its strip's edge, one line " << oneLine;
    }
    return twoLines;
}

// Right-clicks the middle of the department's sector on the main screen.
void OpenOn(UIHarness& ui, const std::string& groupName)
{
    for (GUI_PolicyGroup* sector : GUI_PolicyGroupManager::PTheWindow->Groups)
        if (sector->PGroup->Name == groupName)
        {
            const POINT p = ScreenPointAt((sector->StartAngle + sector->EndAngle) / 2, 300);
            ui.Click(p.x, p.y, SDL_BUTTON_RIGHT);
        }
    WaitForTransition(ui, 120);
}
} // namespace

TEST(NewPolicies, EachDepartmentListsItsPoliciesNotInForceAffordableFirstAndTheDetailsShowThePickedOne)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    OpenOn(ui, "Health");
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->PCurrentGroup->Name, "Health");
    ui.SaveShot("opened_on_health");

    // A policy restricted to another mission never appears.
    SIM_Policy* restricted = nullptr;
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (!policy->BActive && policy->RestrictedMissions.empty() && !restricted)
            restricted = policy;
    ASSERT_NE(restricted, nullptr);
    restricted->RestrictedMissions.push_back("elsewhere");

    // The capital splits the departments' policies; the order does not follow the option, the
    // colours do.
    const int capital = 16;
    SIM_GetPoliticalCapital().CurrentPoints = capital;
    bool split = false;
    for (bool option : {true, false})
    {
        APP_GetOptions().Set(CAPITAL_OPTION, option ? 1.0f : 0.0f);
        for (GUI_PolicyListTab* tab : Window()->Tabs)
        {
            const POINT p = Centre(tab->Rect);
            ui.Click(p.x, p.y);
            ASSERT_EQ(Window()->PCurrentGroup, tab->PGroup);
            const std::vector<SIM_Policy*> listed = Listed();
            size_t expected = 0;
            for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
                expected += !policy->BActive && policy != restricted && policy->PGroup == tab->PGroup;
            EXPECT_EQ(listed.size(), expected) << tab->PGroup->Name;
            for (size_t i = 0; i < listed.size(); ++i)
            {
                SIM_Policy* policy = listed[i];
                const bool affordable = capital >= policy->IntroduceCost;
                EXPECT_FALSE(policy->BActive || policy == restricted || policy->PGroup != tab->PGroup)
                    << policy->Name;
                if (i > 0)
                {
                    const bool before = capital >= listed[i - 1]->IntroduceCost;
                    EXPECT_TRUE(before > affordable ||
                                (before == affordable && ManagerIndex(listed[i - 1]) < ManagerIndex(policy)))
                        << tab->PGroup->Name << " " << policy->Name;
                    split = split || before != affordable;
                }
                const GUI_NewPolicyStrip* strip = Window()->PPolicyList->Strips[i];
                if (strip->PParent)
                {
                    EXPECT_EQ(strip->BAffordable, !option || affordable) << policy->Name;
                }
            }
            if (!listed.empty())
            {
                EXPECT_EQ(Window()->PDetails->PPolicy, listed.front()) << tab->PGroup->Name;
            }
        }
    }
    EXPECT_TRUE(split) << "no department had policies on both sides of the capital held";
    restricted->RestrictedMissions.clear();
    APP_GetOptions().Set(CAPITAL_OPTION, 1.0f);

    // Drawn: the picked strip grey, the others white, green under the pointer; with no capital
    // every strip is red and none is drawn picked, though the first is in the details.
    const POINT lastTab = Centre(Window()->Tabs.back()->Rect);
    ui.Click(lastTab.x, lastTab.y);
    GUI_PolicyList* list = Window()->PPolicyList;
    ASSERT_GE(list->VisibleStrips.size(), 3u);
    GUI_NewPolicyStrip* first = list->VisibleStrips[0];
    GUI_NewPolicyStrip* second = list->VisibleStrips[1];
    const POINT hover = Centre(list->VisibleStrips[2]->Rect);
    ui.MoveMouse(hover.x, hover.y);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("picked_and_hovered");
    EXPECT_TRUE(SelectedGrey(ui.PixelAt(FramePoint(first).x, FramePoint(first).y)));
    EXPECT_TRUE(Whitish(ui.PixelAt(FramePoint(second).x, FramePoint(second).y)));
    EXPECT_TRUE(
        PolicyGreenish(ui.PixelAt(FramePoint(list->VisibleStrips[2]).x, FramePoint(list->VisibleStrips[2]).y)));
    SIM_GetPoliticalCapital().CurrentPoints = 0;
    {
        RenderLocked lock;
        Window()->SetCurrentGroup(Window()->PCurrentGroup);
    }
    ui.MoveMouse(Window()->WindowRect.left + 100, Window()->WindowRect.top + 20);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("none_affordable");
    first = list->VisibleStrips[0];
    EXPECT_EQ(Window()->PDetails->PPolicy, first->PPolicy);
    EXPECT_FALSE(Window()->PDetails->PImplementButton->BEnabled);
    for (const GUI_NewPolicyStrip* strip : list->VisibleStrips)
        if (strip->Rect.bottom < list->ClipRect.bottom)
        {
            EXPECT_TRUE(PolicyReddish(ui.PixelAt(FramePoint(strip).x, FramePoint(strip).y)))
                << strip->PPolicy->Name;
        }

    // The mouse-over sound plays on entering a strip, not on coming back to the last one.
    ForgetSounds();
    const POINT a = Centre(list->VisibleStrips[0]->Rect), b = Centre(list->VisibleStrips[1]->Rect);
    const POINT away = Centre(Window()->PDetails->Rect);
    for (POINT p : {a, away, a, b, a})
    {
        ui.MoveMouse(p.x, p.y);
        ui.StepFrames(1);
    }
    EXPECT_EQ(StartedCount(SOUND_MOUSEOVER), 3) << "a, b, then a again after b";

    // Picking another strip shows its policy and its texts, with the click.
    ForgetSounds();
    ui.Click(b.x, b.y);
    const SIM_Policy* picked = list->VisibleStrips[1]->PPolicy;
    EXPECT_EQ(Window()->PDetails->PPolicy, picked);
    EXPECT_EQ(Window()->PDetails->ImplementationValue, std::to_string(picked->ImplementationDelay) + " " +
                                                           GTranslation::GetString("NEWPOLICY_QUARTERS"));
    EXPECT_EQ(Window()->PDetails->CapitalValue, std::to_string(picked->IntroduceCost) + " / 0");
    EXPECT_EQ(StartedCount(SOUND_CLICK), 1);

    // The capital row and the button: capital equal to the cost introduces, one less does not;
    // with the option off there is no capital row and the costs row moves up.
    GUI_NewPolicyDetails* details = Window()->PDetails;
    SIM_Policy* shown = details->PPolicy;
    struct Case
    {
        const char* What;
        bool Option;
        int Capital; // against the cost
        bool Enabled;
        int CostsBelow; // the costs row's distance below the implementation row
    };
    for (const Case& c :
         {Case{"capital equal to the cost", true, 0, true, 60}, Case{"one point less", true, -1, false, 60},
          Case{"the option off, no capital", false, -shown->IntroduceCost, true, 30}})
    {
        APP_GetOptions().Set(CAPITAL_OPTION, c.Option ? 1.0f : 0.0f);
        SIM_GetPoliticalCapital().CurrentPoints = shown->IntroduceCost + c.Capital;
        {
            RenderLocked lock;
            details->SetPolicy(shown);
        }
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        EXPECT_EQ(details->PImplementButton->BEnabled, c.Enabled) << c.What;
        EXPECT_EQ(details->PImplementButton->LabelKey,
                  c.Enabled ? "NEWPOLICY_BUTTON_IMPLEMENT" : "NEWPOLICY_BUTTON_CANTIMPLEMENT")
            << c.What;
        EXPECT_EQ(details->CostsRowY - details->ImplementationRowY, c.CostsBelow) << c.What;
        if (c.Option)
        {
            EXPECT_EQ(details->CapitalValue, std::to_string(shown->IntroduceCost) + " / " +
                                                 std::to_string(shown->IntroduceCost + c.Capital))
                << c.What;
        }
    }
    ui.SaveShot("without_capital");
    // A click on the disabled button does nothing.
    APP_GetOptions().Set(CAPITAL_OPTION, 1.0f);
    {
        RenderLocked lock;
        details->SetPolicy(shown);
    }
    ui.ClickByName("IMPLEMENTPOLICY");
    EXPECT_NE(Window(), nullptr);
    EXPECT_FALSE(shown->BActive);

    // The money ranges in whole amounts: nothing at either end reads "none".
    const std::string none = GTranslation::GetString("NEWPOLICY_NONE");
    EXPECT_EQ(GUI_NewPolicyDetails::MoneyRange(0, 0), none);
    EXPECT_EQ(GUI_NewPolicyDetails::MoneyRange(0.9f, 0.4f), none);
    EXPECT_EQ(GUI_NewPolicyDetails::MoneyRange(3.7f, 12.2f), SIM_MoneyText(3) + " - " + SIM_MoneyText(12));
    EXPECT_EQ(GUI_NewPolicyDetails::MoneyRange(0, 5.5f), SIM_MoneyText(0) + " - " + SIM_MoneyText(5));
    const SIM_FinanceObject money = shown->Finance;
    shown->Finance.CostAtZero = shown->Finance.CostAtOne = 0;
    shown->Finance.IncomeAtZero = shown->Finance.IncomeAtOne = 0;
    {
        RenderLocked lock;
        details->SetPolicy(shown);
    }
    EXPECT_EQ(details->CostsValue, none);
    EXPECT_EQ(details->IncomeValue, none);
    shown->Finance = money;

    // Escape closes the window and the main screen shows again.
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(GUI_GetWindowManager().HasFullscreen());
    EXPECT_FALSE(GUI_GetWindowManager().HasModal());
}

TEST(NewPolicies, IntroducingAPolicyClosesTheListShowsItsIconAndOpensItsWindowButNotForOneInForce)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    OpenOn(ui, "Health");
    ASSERT_NE(Window(), nullptr);
    SIM_Policy* policy = Window()->PDetails->PPolicy;
    ASSERT_NE(policy, nullptr);
    ASSERT_TRUE(Window()->PDetails->PImplementButton->BEnabled);
    const int capital = SIM_GetPoliticalCapital().CurrentPoints;
    const size_t logged = SIM_GetChangelog().Entries.size();

    // The click deletes the panel that holds the button, inside its own action.
    ui.ClickByName("IMPLEMENTPOLICY");
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(policy->BActive);
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, capital - policy->IntroduceCost);
    ASSERT_EQ(SIM_GetChangelog().Entries.size(), logged + 1);
    EXPECT_EQ(SIM_GetChangelog().Entries.back().Type, SIM_ChangeEvent::CHANGE_POLICY_INTRODUCED);
    EXPECT_EQ(SIM_GetChangelog().Entries.back().Name, policy->Name);
    // Its own window opens on it as a policy just introduced.
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow->PPolicy, policy);
    EXPECT_TRUE(GUI_PolicyDetails::PTheWindow->BNewPolicy);
    const GUI_IconBase* icon = UIHarness::IconOf(policy->Name);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(SectorOf(icon), nullptr);
    EXPECT_EQ(SectorOf(icon)->PGroup, policy->PGroup);
    ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 120);
    ui.MoveMouse(2, 2);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("introduced");
    ui.ClickByName(GUI_PolicyDetails::CLOSE_NAME);
    ui.RunUntil([] { return GUI_PolicyDetails::PTheWindow == nullptr; }, 120);
    ASSERT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);

    // The same policy again: the button asks the model, which would not introduce it, and a
    // click on it charges, logs and lays out nothing.
    OpenOn(ui, "Health");
    ASSERT_NE(Window(), nullptr);
    {
        RenderLocked lock;
        Window()->PDetails->SetPolicy(policy);
    }
    EXPECT_FALSE(Window()->PDetails->PImplementButton->BEnabled);
    GUI_PolicyGroup* sector = GUI_PolicyGroupManager::PTheWindow->GetGroup(policy->PGroup);
    const std::vector<GUI_IconBase*> icons = sector->Icons;
    const int held = SIM_GetPoliticalCapital().CurrentPoints;
    ui.ClickByName("IMPLEMENTPOLICY");
    EXPECT_NE(Window(), nullptr);
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, held);
    EXPECT_EQ(SIM_GetChangelog().Entries.size(), logged + 1);
    EXPECT_EQ(sector->Icons, icons);
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(Window(), nullptr);
}

TEST(NewPolicies, ThePanelGrowsWithTheScreenInStepsAndTheListCountsOnlyTheStripsThatFit)
{
    UIHarness ui(1280, 1300);
    ui.WritePrefs(1280, 895, 0, true);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    SDL_SetWindowPosition(GEngine::GetEngine()->GetWindow(), 0, 0);
    {
        RenderLocked lock;
        GUI_NewPolicies::Create();
    }
    ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 120);
    ASSERT_NE(Window(), nullptr);
    // Every policy not in force joins the first department, more than the tallest list holds.
    SIM_PolicyGroup* group = Window()->PCurrentGroup;
    std::map<SIM_Policy*, SIM_PolicyGroup*> homes;
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (!policy->BActive)
        {
            homes[policy] = policy->PGroup;
            policy->PGroup = group;
        }

    struct Case
    {
        int ScreenHeight;
        int PanelHeight;
        size_t Placed; // strips placed, the last one partly hidden
        int Shown;     // strips counted as shown
    };
    for (const Case& c :
         {Case{895, 740, 11, 10}, Case{900, 795, 12, 11}, Case{1080, 960, 15, 14}, Case{1300, 1070, 17, 16}})
    {
        SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), 1280, c.ScreenHeight);
        ASSERT_TRUE(
            ui.RunUntil([&] { return GEngine::GetEngine()->CurrentMode.Height == c.ScreenHeight; }, 60));
        {
            RenderLocked lock;
            Window()->SetCurrentGroup(group);
        }
        ui.MoveMouse(2, 2);
        ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 120);
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        ui.SaveShot("height_" + std::to_string(c.ScreenHeight));
        EXPECT_EQ(GUI_NewPolicies::PanelHeight(c.ScreenHeight), c.PanelHeight);
        const RECT w = Window()->WindowRect;
        // The halves of the screen are whole, those of the panel are not.
        const int L = 640 - 512, T = int(float(c.ScreenHeight / 2) - float(c.PanelHeight) / 2),
                  B = int(float(c.ScreenHeight / 2) + float(c.PanelHeight) / 2);
        EXPECT_EQ(w.left, L);
        EXPECT_EQ(w.top, T);
        EXPECT_EQ(w.right, L + 1024);
        EXPECT_EQ(w.bottom, B);

        // The departments' names need two rows of tabs, four and three, the second 32 lower;
        // the list and the details start below them.
        const int tabRow = 32;
        const RECT list = Window()->PPolicyList->Rect;
        EXPECT_EQ(list.left, L + 20);
        EXPECT_EQ(list.top, T + 85 + tabRow);
        EXPECT_EQ(list.right, L + 400);
        EXPECT_EQ(list.bottom, B - 20);
        const RECT details = Window()->PDetails->Rect;
        EXPECT_EQ(details.left, L + 410);
        EXPECT_EQ(details.right, L + 1004);
        EXPECT_EQ(details.bottom, std::min(T + 740, B - 20));
        EXPECT_EQ(details.top, T + 85 + tabRow);
        EXPECT_EQ(Window()->PDetails->PImplementButton->Rect.bottom, details.bottom - 20);
        EXPECT_EQ(Window()->PCloseButton->Rect.left, L + 1024 - 74);
        EXPECT_EQ(Window()->PCloseButton->Rect.top, T + 10);
        ASSERT_EQ(Window()->Tabs.size(), 7u);
        EXPECT_EQ(Window()->TabRows(), 2);
        EXPECT_EQ(Window()->Tabs.front()->Rect.left, L + 22);
        EXPECT_EQ(Window()->Tabs[3]->Rect.right, L + 938);
        EXPECT_EQ(Window()->Tabs.front()->Rect.top, T + 50);
        EXPECT_EQ(Window()->Tabs[4]->Rect.left, L + 22);
        EXPECT_EQ(Window()->Tabs[4]->Rect.top, T + 50 + tabRow);
        for (const GUI_PolicyListTab* tab : Window()->Tabs)
            EXPECT_EQ(tab->Caption, tab->PGroup->GUIName) << "whole on its tab";

        GUI_PolicyList* strips = Window()->PPolicyList;
        const int total = int(strips->Strips.size());
        ASSERT_GT(total, 18);
        EXPECT_EQ(strips->VisibleStrips.size(), c.Placed) << c.ScreenHeight;
        EXPECT_TRUE(strips->PScrollBar->BVisible);
        // Scrolled to its end the list shows its last strip whole, and one row less would not:
        // names on two lines make their strips a line taller.
        const int end = strips->PScrollBar->GetMaxScrollPos();
        EXPECT_GE(end, total - c.Shown) << c.ScreenHeight;
        for (const int at : {end, end - 1})
        {
            {
                RenderLocked lock;
                strips->PScrollBar->SetScrollPos(at);
                strips->ArrangeIcons();
            }
            const GUI_NewPolicyStrip* final = strips->Strips.back();
            const bool placed = strips->VisibleStrips.back() == final;
            if (at == end)
                EXPECT_TRUE(placed && final->Rect.bottom <= strips->ClipRect.bottom) << c.ScreenHeight;
            else // within the room a row keeps under it
                EXPECT_TRUE(!placed || final->Rect.bottom > strips->ClipRect.bottom -
                                                               (GUI_PolicyList::SHOWN_ROOM - GUI_PolicyList::PITCH))
                    << c.ScreenHeight;
        }
        {
            RenderLocked lock;
            strips->PScrollBar->SetScrollPos(0);
            strips->ArrangeIcons();
        }
        // The last strip reaches past the clip; its hidden part takes no pointer.
        const GUI_NewPolicyStrip* last = strips->VisibleStrips.back();
        EXPECT_GT(last->Rect.bottom, strips->ClipRect.bottom);
        EXPECT_FALSE(const_cast<GUI_NewPolicyStrip*>(last)->PtInside(float(last->Rect.left + 50),
                                                                     float(strips->ClipRect.bottom + 1)));
        // The panel's face inside, the backdrop above it.
        const Colour face = ui.PixelAt(L + 405, (T + B) / 2), above = ui.PixelAt(640, T - 20);
        EXPECT_TRUE(Near(face, PANEL_FACE, 6)) << face.R << "," << face.G << "," << face.B;
        EXPECT_FALSE(Near(above, PANEL_FACE, 4)) << above.R << "," << above.G << "," << above.B;
    }

    // The wheel over the window scrolls the list by whole strips.
    GUI_PolicyList* strips = Window()->PPolicyList;
    GUI_NewPolicyStrip* second = strips->Strips[1];
    const int firstTop = strips->VisibleStrips.front()->Rect.top;
    ui.MoveMouse(Window()->WindowRect.left + 700, Window()->WindowRect.top + 300);
    ui.Wheel(-1);
    ui.StepFrames(1);
    EXPECT_EQ(strips->PScrollBar->GetScrollPos(), 1);
    EXPECT_EQ(strips->VisibleStrips.front(), second);
    EXPECT_EQ(second->Rect.top, firstTop);
    ui.Wheel(1);
    ui.StepFrames(1);
    EXPECT_EQ(strips->PScrollBar->GetScrollPos(), 0);

    for (const auto& [policy, home] : homes)
        policy->PGroup = home;
    RenderLocked lock;
    GUI_NewPolicies::Close(0);
}

// Every department's list and every policy's details keep their texts inside their panels and
// apart, on the smallest screen, a common one and a large one.
class NewPoliciesLayout : public ::testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(NewPoliciesLayout, EveryListAndEveryPolicysDetailsKeepTheirTextsInsideAndApart)
{
    UIHarness ui(GetParam().first, GetParam().second);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    APP_GetOptions().Set(CAPITAL_OPTION, 1.0f);
    ui.RecordLayout();
    OpenOn(ui, "Health");
    ASSERT_NE(Window(), nullptr);
    size_t shown = 0;
    int twoLineNames = 0;
    for (size_t t = 0; t < Window()->Tabs.size(); ++t)
    {
        const POINT p = Centre(Window()->Tabs[t]->Rect);
        ui.Click(p.x, p.y);
        const std::string department = Window()->PCurrentGroup->Name;
        ui.CheckLayout(department);
        twoLineNames += ExpectNamesKeepTheirMargins(ui, department);
        for (SIM_Policy* policy : Listed())
        {
            {
                RenderLocked lock;
                Window()->PDetails->SetPolicy(policy);
            }
            ui.StepFrames(1, UIHarness::Frames::Drawn);
            ui.CheckLayout(department + " / " + policy->Name);
            // The popularity's label stands clear of its bar, descenders included.
            if (const GUI_PolicyPopularity* popularity = Window()->PDetails->PPopularity)
            {
                for (const UIHarness::DrawnText& text : ui.LastStrings())
                {
                    if (text.Text != popularity->ShownLabel)
                        continue;
                    EXPECT_LE(text.Ink.bottom, popularity->PBar->Rect.top) << policy->Name;
                }
            }
            ++shown;
        }
    }
    EXPECT_GT(shown, 30u);
    EXPECT_GT(twoLineNames, 0) << "a name on two lines was seen";
    EXPECT_GT(ui.LastStrings().size(), 10u) << "the texts are recorded";
    ui.SaveShot("last_department");
}

INSTANTIATE_TEST_SUITE_P(Screens, NewPoliciesLayout,
                         ::testing::Values(std::make_pair(1024, 768), std::make_pair(1280, 800),
                                           std::make_pair(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.first); });
