#pragma once
// Helpers for the tests of the main screen: where its icons and sectors are, what the last
// frame shows there, the rest on an icon that fades the others, and the way back from a turn's
// loading screen.

#include "APP_Game.h"
#include "APP_Input.h"
#include "APP_LoadingScreen.h"
#include "FrontEndSupport.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_ControlPanel.h"
#include "GUI_Dilemma.h"
#include "GUI_DilemmaOption.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_IconBase.h"
#include "GUI_IconConnector.h"
#include "GUI_IconManager.h"
#include "GUI_Issue.h"
#include "GUI_NeuralEffect.h"
#include "GUI_NextTurn.h"
#include "GUI_NextTurnItem.h"
#include "GUI_PolicyGroup.h"
#include "GUI_PolicyGroupManager.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_SimValueDetails.h"
#include "GUI_Tooltip.h"
#include "GUI_TopStrip.h"
#include "GUI_Transition.h"
#include "GUI_VoterTypeCluster.h"
#include "GUI_WindowManager.h"
#include "SIM_Issue.h"
#include "SIM_IssueManager.h"
#include "SIM_SimValue.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace uitest
{
// The main screen's own background, 0xffe0e0e0.
constexpr Colour SCREEN_BACKGROUND{224, 224, 224};

// The first card of the quarterly report, fully in view, of that kind, for which the test holds;
// the report is scrolled to its top, then down row by row to find it. Null when there is none.
template <typename Test>
GUI_Issue* FindCard(UIHarness& ui, ISSUETYPE type, Test test)
{
    GUI_NextTurn* report = GUI_NextTurn::PTheWindow;
    ui.MoveMouse(report->Panel.left + 300, report->Panel.top + 40);
    while (report->PScrollBar->GetScrollPos() > 0)
    {
        const int before = report->PScrollBar->GetScrollPos();
        ui.Wheel(1);
        if (report->PScrollBar->GetScrollPos() == before)
            break;
    }
    for (int row = 0; row <= report->RowCount; ++row)
    {
        for (GUI_NextTurnItem* item : report->Cards)
        {
            auto* card = dynamic_cast<GUI_Issue*>(item);
            if (card && card->PIssue->Type == type && card->Rect.top >= report->CardClip.top &&
                card->Rect.bottom <= report->CardClip.bottom && test(card->PIssue))
                return card;
        }
        const int before = report->PScrollBar->GetScrollPos();
        ui.Wheel(-1);
        if (report->PScrollBar->GetScrollPos() == before)
            break;
    }
    return nullptr;
}

// The open dilemma window answered with its first option: the window closes, the report stays,
// and the answered dilemma's card has left it.
inline void ChooseTheFirstOption(UIHarness& ui, const GUI_NextTurn* report, const SIM_Issue* issue)
{
    ClickCentre(ui, GUI_Dilemma::PTheWindow->Options.front()->PSelect->Rect);
    EXPECT_EQ(GUI_Dilemma::PTheWindow, nullptr);
    ASSERT_EQ(GUI_NextTurn::PTheWindow, report);
    for (GUI_NextTurnItem* item : report->Cards)
    {
        auto* left = dynamic_cast<GUI_Issue*>(item);
        EXPECT_FALSE(left && left->PIssue == issue) << "the answered dilemma's card is still there";
    }
}

// Each dilemma of the open report answered in its window with its first option, as simrun
// answers them, through its card.
inline void AnswerDilemmasWithFirstOption(UIHarness& ui)
{
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
    for (int answered = 0; answered < 10 && SIM_GetIssueManager().DilemmasPending(); ++answered)
    {
        GUI_Issue* card = FindCard(ui, ISSUE_DILEMMA, [](const SIM_Issue*) { return true; });
        ASSERT_NE(card, nullptr);
        ClickCentre(ui, card->Rect);
        ASSERT_NE(GUI_Dilemma::PTheWindow, nullptr);
        ASSERT_FALSE(GUI_Dilemma::PTheWindow->Options.empty());
        ClickCentre(ui, GUI_Dilemma::PTheWindow->Options.front()->PSelect->Rect);
        ASSERT_EQ(GUI_Dilemma::PTheWindow, nullptr);
    }
}

inline GUI_ControlPanelButton* NextTurnButton()
{
    return GUI_TopStrip::PTheWindow->PControlPanel->Buttons[GUI_ControlPanel::NEXT_TURN];
}

inline int Luminance(Colour c)
{
    return (c.R * 30 + c.G * 59 + c.B * 11) / 100;
}

// The window manager's top-level windows: its window list, then its full-screen list.
inline std::vector<GUI_WindowBase*> TopLevelWindows()
{
    const GUI_WindowManager& manager = GUI_GetWindowManager();
    std::vector<GUI_WindowBase*> windows = manager.Windows;
    windows.insert(windows.end(), manager.Fullscreens.begin(), manager.Fullscreens.end());
    return windows;
}

// The top-level windows that the action adds: what a click or a call opens, and nothing else.
inline std::vector<GUI_WindowBase*> WindowsOpenedBy(const std::function<void()>& action)
{
    const std::vector<GUI_WindowBase*> before = TopLevelWindows();
    action();
    std::vector<GUI_WindowBase*> added;
    for (GUI_WindowBase* window : TopLevelWindows())
        if (std::find(before.begin(), before.end(), window) == before.end())
            added.push_back(window);
    return added;
}

// The top-level window that holds the window (itself when it is one).
inline GUI_WindowBase* TopLevelOf(GUI_WindowBase* window)
{
    while (window && window->PParent)
        window = window->PParent;
    return window;
}

// The darkest pixel of the last frame within the rectangle.
inline int DarkestIn(const UIHarness& ui, RECT r)
{
    int darkest = 255;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            darkest = std::min(darkest, Luminance(ui.PixelAt(x, y)));
    return darkest;
}

// The square of the icon's picture (three quarters of the icon).
inline RECT PictureArea(const GUI_IconBase* icon)
{
    const int half = icon->Width * 3 / 8;
    const int x = int(icon->CentreX()), y = int(icon->CentreY());
    return RECT{x - half, y - half, x + half, y + half};
}

// A point of the disc outside the picture: straight below the centre.
inline POINT DiscPoint(const GUI_IconBase* icon)
{
    return POINT{int(icon->CentreX()), int(icon->CentreY() + float(icon->Width) * 0.45f)};
}

// What a lit icon of the web shows the player: its drawn disc (the base, its largest sprite), or
// a voter strip's rectangle. Whether the panel lies over it, by more than a pixel.
inline bool PanelCovers(const RECT& panel, const GUI_IconBase& icon)
{
    if (!icon.IsRound())
    {
        RECT common;
        return IntersectRect(&common, &panel, &icon.Rect);
    }
    const float r = float(icon.Width) * GUI_IconBase::BASE_SCALE / 2 - 1;
    const float dx = std::clamp(icon.CentreX(), float(panel.left), float(panel.right)) - icon.CentreX();
    const float dy = std::clamp(icon.CentreY(), float(panel.top), float(panel.bottom)) - icon.CentreY();
    return dx * dx + dy * dy < r * r;
}

// The labels of the web drawn in the last frame that cover a lit icon other than their own (the
// icon pointed at and the ends of its lines, which the player follows) or stand more than
// LABEL_REACH off their own icon's disc: one description each.
constexpr float LABEL_REACH = 4;
inline std::vector<std::string> LabelsAstray(const UIHarness& ui)
{
    std::vector<std::string> found;
    std::vector<const void*> seen; // a label of two lines draws two strings
    const std::vector<GUI_IconBase*>& icons = GUI_GetIconManager().All;
    for (const UIHarness::DrawnText& text : ui.LastStrings())
    {
        if (text.BoundBy != UIHarness::DrawnText::BoundKind::TooltipPanel ||
            std::find(seen.begin(), seen.end(), text.Window) != seen.end())
            continue;
        seen.push_back(text.Window);
        const auto own = std::find_if(icons.begin(), icons.end(),
                                      [&](const GUI_IconBase* icon) { return icon->PTooltip == text.Window; });
        if (own == icons.end())
            continue;
        const RECT& panel = text.Bound;
        const std::string where = "\"" + text.Text + "\" (" + std::to_string(panel.left) + ", " +
                                  std::to_string(panel.top) + ")-(" + std::to_string(panel.right) + ", " +
                                  std::to_string(panel.bottom) + ")";
        for (const GUI_IconBase* icon : icons)
            if (icon != *own && icon->BHighlight && PanelCovers(panel, *icon))
                found.push_back(where + " covers the lit " + icon->Name + " " +
                                (icon->PNeuron ? icon->PNeuron->GUIName : std::string()));
        const GUI_IconBase& mine = **own;
        const float dx = std::clamp(mine.CentreX(), float(panel.left), float(panel.right)) - mine.CentreX();
        const float dy = std::clamp(mine.CentreY(), float(panel.top), float(panel.bottom)) - mine.CentreY();
        if (std::hypot(dx, dy) > float(mine.Width) * GUI_IconBase::BASE_SCALE / 2 + LABEL_REACH)
            found.push_back(where + " stands " + std::to_string(int(std::hypot(dx, dy))) + " px from the middle of its icon");
    }
    return found;
}

// The first registered icon of that element name.
inline GUI_IconBase* FirstIcon(const std::string& name)
{
    for (GUI_IconBase* icon : GUI_GetIconManager().All)
        if (icon->Name == name)
            return icon;
    return nullptr;
}

inline V2 ScreenCentre()
{
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    return V2{float(mode.Width / 2), float(mode.Height / 2)};
}

// The sector whose slice holds the point.
inline GUI_PolicyGroup* SectorAt(float x, float y)
{
    const V2 c = ScreenCentre();
    GUI_PolicyGroupManager* sectors = GUI_PolicyGroupManager::PTheWindow;
    return sectors ? sectors->GetGroupAtAngle(AngleToObject(c.x, c.y, x, y)) : nullptr;
}

inline GUI_PolicyGroup* SectorOf(const GUI_IconBase* icon)
{
    return SectorAt(icon->CentreX(), icon->CentreY());
}

// The screen point at that angle (degrees clockwise from up) and distance from the centre.
inline POINT ScreenPointAt(float angle, float radius)
{
    const V2 c = ScreenCentre();
    const float a = angle * 3.1415927f / 180.0f;
    return POINT{int(std::lround(c.x + radius * std::sin(a))), int(std::lround(c.y - radius * std::cos(a)))};
}

// A point of the bare background: far from every icon, from the sector edges, from the voter
// panel and from the sector under the pointer (whose slice is tinted); {-1, -1} when there is
// none.
inline POINT BareSpot()
{
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    const V2 c = ScreenCentre();
    const GUI_PolicyGroup* underMouse = SectorAt(GetInput().MouseX, GetInput().MouseY);
    RECT panel = GUI_VoterTypeCluster::PTheWindow ? GUI_VoterTypeCluster::PTheWindow->BackgroundRect : RECT{};
    InflateRect(&panel, 10, 10);
    for (int y = 80; y < mode.Height - 10; y += 7)
        for (int x = 10; x < mode.Width - 10; x += 7)
        {
            POINT p{x, y};
            if (PtInRect(&panel, p))
                continue;
            const GUI_PolicyGroup* sector = SectorAt(float(x), float(y));
            if (!sector || sector == underMouse)
                continue;
            const float angle = AngleToObject(c.x, c.y, float(x), float(y));
            const float distance = GetDist(c.x, c.y, float(x), float(y));
            bool clear = true;
            // Clear of both edges by 6 pixels.
            for (float edge : {sector->StartAngle, sector->EndAngle})
            {
                float gap = std::fabs(angle - edge);
                gap = std::min(gap, 360 - gap);
                clear = clear && distance * std::sin(std::min(gap, 90.0f) * 3.1415927f / 180.0f) > 6;
            }
            for (const GUI_IconBase* icon : GUI_GetIconManager().All)
                clear = clear && GetDist(float(x), float(y), icon->CentreX(), icon->CentreY()) >
                                     float(icon->Width) * 0.75f + 8;
            if (clear)
                return p;
        }
    return POINT{-1, -1};
}
// Passes of rest on an icon until the icons not linked to it have faded out: the highlight comes
// on the frame after HOVER_FRAMES, the fade takes a second.
constexpr int REST_FRAMES = GUI_IconBase::HOVER_FRAMES + 1 + 60;

// The other icon is at an end of one of the icon's lines.
inline bool LinkedTo(const GUI_IconBase* icon, const GUI_IconBase* other)
{
    for (const GUI_NeuralEffect* line : icon->PConnector->Effects)
        if (line->PSourceIcon == other || line->PTargetIcon == other)
            return true;
    return false;
}

// Points of the icons' discs that the icon's rest fades out: those of the icons in other sectors
// than its own, not linked to it, voter strips left out.
inline std::vector<POINT> UnlinkedDiscs(const GUI_IconBase* icon)
{
    std::vector<POINT> discs;
    for (GUI_IconBase* other : GUI_GetIconManager().All)
        if (other != icon && other->Name != "" && SectorOf(other) != SectorOf(icon) &&
            other->Name.rfind("VOTERSTRIP_", 0) != 0 && !LinkedTo(icon, other))
            discs.push_back(DiscPoint(other));
    return discs;
}

// The point lies on what the icon's highlight draws over the web: one of its lines, the name
// labels of the icons at their ends, or a highlighted voter strip standing out of its rectangle.
inline bool UnderHighlight(const GUI_IconBase* icon, POINT p)
{
    for (const GUI_NeuralEffect* line : icon->PConnector->Effects)
    {
        for (const GUI_IconBase* end : {line->PSourceIcon, line->PTargetIcon})
        {
            if (end && end->PTooltip && end->PTooltip->Opacity > 0)
            {
                RECT label = end->PTooltip->Rect;
                InflateRect(&label, 4, 4);
                if (PtInRect(&label, p))
                    return true;
            }
            RECT around = end ? end->Rect : RECT{};
            InflateRect(&around, 12, 12);
            if (end && PtInRect(&around, p))
                return true;
        }
        const float dx = line->TargetX - line->SourceX, dy = line->TargetY - line->SourceY;
        const float t = std::clamp(((float(p.x) - line->SourceX) * dx + (float(p.y) - line->SourceY) * dy) /
                                       std::max(1.0f, dx * dx + dy * dy),
                                   0.0f, 1.0f);
        if (GetDist(float(p.x), float(p.y), line->SourceX + t * dx, line->SourceY + t * dy) < 16)
            return true;
    }
    return false;
}

// After a rest on the icon: every given point that its highlight does not cover shows the bare
// background.
inline void ExpectFadedOut(const UIHarness& ui, const GUI_IconBase* icon, const std::vector<POINT>& points)
{
    for (const POINT& p : points)
        if (!UnderHighlight(icon, p))
        {
            EXPECT_TRUE(Near(ui.PixelAt(p.x, p.y), SCREEN_BACKGROUND, 8)) << p.x << "," << p.y;
        }
}

// How many of the icon's lines show, two thirds along, the line's colour or an arrow over it.
inline int DrawnLines(const UIHarness& ui, const GUI_IconBase* icon)
{
    int drawn = 0;
    for (const GUI_NeuralEffect* line : icon->PConnector->Effects)
    {
        const int x = int(std::lround(line->SourceX + (line->TargetX - line->SourceX) * 0.6f));
        const int y = int(std::lround(line->SourceY + (line->TargetY - line->SourceY) * 0.6f));
        drawn += !Near(ui.PixelAt(x, y), SCREEN_BACKGROUND, 12);
    }
    return drawn;
}

// From a turn's loading screen: passes until the screen is ready, the click (at the point) and
// the passes until the game mode shows with no transition running.
inline void ClickThroughLoadingScreen(UIHarness& ui, int x, int y)
{
    ASSERT_TRUE(ui.RunUntil([] { return APP_GetLoadingScreen().BReady.load(); }, 600));
    ui.StepFrames(2);
    ui.Click(x, y);
    ASSERT_TRUE(ui.RunUntil(
        [] { return GetGame().GameModeNumber == APP_Game::MODE_GAME && !GUI_GetTransition().BInTransition; },
        600));
}

// A turn from the next-turn button, its worker running beside the frames until the loading
// screen is ready, then clicked through; the turn must have run beside at least one frame.
inline void PlayTurnBesideFrames(UIHarness& ui)
{
    ui.HoldJobs(true);
    {
        RenderLocked lock;
        GUI_ControlPanel::CPClick(GUI_ControlPanel::NEXT_TURN);
    }
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    int framesBeside = 0;
    const bool ready = RunUntilInRealTime(ui,
                                          [&]
                                          {
                                              if (!APP_GetLoadingScreen().BThreadDone)
                                                  ++framesBeside;
                                              return APP_GetLoadingScreen().BReady.load();
                                          });
    ui.HoldJobs(false);
    ASSERT_TRUE(ready) << "the turn's job never ended";
    EXPECT_GT(framesBeside, 0) << "the turn ran beside the frames";
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, 640, 400));
}

// The first visible strip of a value's window that leads to another simulated value (the
// hidden globals of the value kind open other windows).
inline GUI_EffectStrip* StripToAnotherValue(const GUI_SimValueDetails* window)
{
    for (GUI_EffectsList* list : {window->PInfluences, window->PEffects})
        for (GUI_EffectStrip* strip : list->VisibleStrips)
            if (strip->BClickable && dynamic_cast<SIM_SimValue*>(strip->PTargetNeuron))
                return strip;
    return nullptr;
}

// Such a strip of the value window clicked: that value's details take the window's place, one
// details window at a time.
inline void FollowAStripToAnotherValue(UIHarness& ui, const GUI_SimValueDetails* window)
{
    GUI_EffectStrip* strip = StripToAnotherValue(window);
    ASSERT_NE(strip, nullptr) << "no strip names another value";
    const std::string named = strip->PTargetNeuron->Name;
    ClickCentre(ui, strip->Rect);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_NE(GUI_SimValueDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_SimValueDetails::PTheWindow->PValue->Name, named);
    EXPECT_EQ(GUI_GetWindowManager().Fullscreens.size(), 1u) << "one details window at a time";
}
} // namespace uitest
