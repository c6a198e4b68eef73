// The main screen's connector lines: which links get a line, the fade, the arrows' spacing,
// speed and colour, a line of no length, a cancelled policy's lines, and hovering a value in
// the running game.
#include "GUI_ChangeSense.h"
#include "GUI_Game.h"
#include "GUI_IconConnectionManager.h"
#include "GUI_IconConnector.h"
#include "GUI_NeuralEffect.h"
#include "GUI_TopStrip.h"
#include "MainScreenSupport.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace uitest;

namespace
{
GUI_IconBase* IconOfNeuron(SIM_Neuron* n)
{
    return n ? static_cast<GUI_IconBase*>(n->PIcon) : nullptr;
}

bool HasLine(const GUI_IconBase* icon, const SIM_NeuralEffect* link)
{
    for (const GUI_NeuralEffect* line : icon->PConnector->Effects)
        if (line->PEffect == link)
            return true;
    return false;
}

// The first link between two icons, both ends active, that passes the test.
SIM_NeuralEffect* FindLink(const std::function<bool(SIM_NeuralEffect*)>& test)
{
    for (GUI_IconBase* icon : GUI_GetIconManager().All)
        if (icon->PNeuron && icon->PNeuron->Type != NEURON_VOTERTYPE)
            for (SIM_NeuralEffect* link : icon->PNeuron->Outputs)
                if (link->PTarget && link->PTarget->PIcon && link->PTarget->BActive &&
                    icon->PNeuron->BActive && !icon->PNeuron->BHidden && test(link))
                    return link;
    return nullptr;
}

class Connectors : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ui.Start());
        ASSERT_TRUE(Ui.StartNewGame());
    }
    UIHarness Ui{1280, 800};
};
} // namespace

TEST_F(Connectors, CreateTargetsBuildsTheLinesOfActiveShownEndsWithIcons)
{
    SIM_NeuralEffect* link = FindLink([](SIM_NeuralEffect*) { return true; });
    ASSERT_NE(link, nullptr);
    GUI_IconBase* host = IconOfNeuron(link->PHost);
    GUI_IconBase* target = IconOfNeuron(link->PTarget);
    // Both ends own a line of the link as built by the turn driver.
    EXPECT_TRUE(HasLine(host, link));
    EXPECT_TRUE(HasLine(target, link));

    struct Case
    {
        const char* What;
        std::function<void()> Change, Undo;
        bool HostLine, TargetLine;
    };
    SIM_Neuron* h = link->PHost;
    SIM_Neuron* t = link->PTarget;
    const Case cases[] = {
        {"an output to an inactive target", [t] { t->BActive = false; }, [t] { t->BActive = true; }, false,
         true},
        {"an input from a hidden host", [h] { h->BHidden = true; }, [h] { h->BHidden = false; }, true, false},
        {"a link whose target has no icon", [t] { t->PIcon = nullptr; }, [t, target] { t->PIcon = target; },
         false, false},
        {"a link whose host has no icon", [h] { h->PIcon = nullptr; }, [h, host] { h->PIcon = host; }, false,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        c.Change();
        host->PConnector->CreateTargets();
        target->PConnector->CreateTargets();
        c.Undo();
        EXPECT_EQ(HasLine(host, link), c.HostLine);
        EXPECT_EQ(HasLine(target, link), c.TargetLine);
    }

    // A voter group's strip owns only the lines that reach it.
    GUI_IconBase* strip = FirstIcon("VOTERSTRIP_Wealthy");
    ASSERT_NE(strip, nullptr);
    strip->PConnector->CreateTargets();
    ASSERT_FALSE(strip->PConnector->Effects.empty());
    for (const GUI_NeuralEffect* line : strip->PConnector->Effects)
        EXPECT_EQ(line->PEffect->PTarget, strip->PNeuron);
    // ... though the group reaches every voter (through the links in its tables).
    ASSERT_EQ(strip->PNeuron->Type, NEURON_VOTERTYPE);
    EXPECT_FALSE(static_cast<SIM_VoterType*>(strip->PNeuron)->LinkedVoters.empty());

    // A line built by hand without an icon at one end reports it and is never drawn.
    Ui.ExpectReport("PTargetIcon");
    t->PIcon = nullptr;
    GUI_NeuralEffect orphan(link);
    t->PIcon = target;
    EXPECT_EQ(orphan.PTargetIcon, nullptr);
    orphan.Alpha = 1;
    orphan.Draw();
    orphan.Highlight();
    EXPECT_EQ(orphan.ArrowsDrawn, 0);
}

TEST_F(Connectors, LinesFadeByTheFrameFactorAndArrowsFollowTheEffect)
{
    // A link into a neuron where a rise is good, such as a voter group.
    SIM_NeuralEffect* link = FindLink([](SIM_NeuralEffect* l)
                                      { return GUI_ChangeSense::OfRise(l->PTarget) == GUI_ChangeSense::GOOD; });
    ASSERT_NE(link, nullptr);
    GUI_Game& game = GUI_GetGame();
    const float factor = game.FrameFactor;

    // Frames to fade fully in and fully out.
    struct Fade
    {
        float Factor;
        int In, Out;
    };
    for (const Fade& f : {Fade{1, 50, 13}, Fade{2, 25, 7}})
    {
        SCOPED_TRACE(f.Factor);
        game.FrameFactor = f.Factor;
        GUI_NeuralEffect line(link);
        int in = 0, out = 0;
        while (line.Alpha < 0.9999f && in < 100)
            line.Update(true), ++in;
        while (line.Alpha > 0 && out < 100)
            line.Update(false), ++out;
        EXPECT_EQ(in, f.In);
        EXPECT_EQ(out, f.Out);
    }
    game.FrameFactor = factor;

    // Spacing, pixels per 1/60 s, and colour by the effect.
    struct Arrow
    {
        float Effect, Spacing, Step;
        uint32_t Colour;
    };
    const Arrow arrows[] = {
        {-1.0f, 24.0f, 5.0f, 0xff0322c5}, {-0.5f, 60.0f, 2.5f, 0xff0322c5}, {0.0f, 88.8f, 0.5f, 0xff505050},
        {0.05f, 88.8f, 0.5f, 0xff06b54e}, {1.0f, 24.0f, 5.0f, 0xff06b54e},
    };
    const float saved = link->Effect;
    for (const Arrow& a : arrows)
    {
        SCOPED_TRACE(a.Effect);
        EXPECT_NEAR(GUI_NeuralEffect::SpacingFor(a.Effect), a.Spacing, 1e-3);
        EXPECT_NEAR(GUI_NeuralEffect::AdvanceFor(a.Effect, 1000.0f / 60.0f), a.Step, 1e-3);
        // The timer reports at most 36 ms: no arrow moves further in a frame.
        EXPECT_NEAR(GUI_NeuralEffect::AdvanceFor(a.Effect, GTimer::MAX_FRAME_TIME),
                    10.8f * std::max(std::fabs(a.Effect), 0.1f), 1e-3);
        link->Effect = a.Effect;
        GUI_NeuralEffect line(link);
        line.Alpha = 1;
        line.SetColors();
        EXPECT_EQ(line.Colour, a.Colour);
    }
    link->Effect = saved;

    // Into a value where a rise is bad news the colours turn (more crime is red), and into one
    // where neither way is good they stay grey; the icons' rings follow the line.
    const struct
    {
        GUI_ChangeSense::JUDGEMENT Rise;
        uint32_t Up, Down;
    } targets[] = {{GUI_ChangeSense::BAD, 0xff0322c5, 0xff06b54e}, {GUI_ChangeSense::NEUTRAL, 0xff505050, 0xff505050}};
    for (const auto& t : targets)
    {
        SCOPED_TRACE(t.Rise);
        SIM_NeuralEffect* into =
            FindLink([&](SIM_NeuralEffect* l) { return GUI_ChangeSense::OfRise(l->PTarget) == t.Rise; });
        ASSERT_NE(into, nullptr);
        const float kept = into->Effect;
        for (const float effect : {0.5f, -0.5f})
        {
            into->Effect = effect;
            GUI_NeuralEffect line(into);
            line.Alpha = 1;
            line.SetColors();
            EXPECT_EQ(line.Colour, effect > 0 ? t.Up : t.Down) << effect;
            line.Highlight();
            GUI_IconBase* ringed = IconOfNeuron(into->PTarget);
            EXPECT_EQ(ringed->RingColour.Packed(),
                      (line.Colour == 0xff0322c5 ? ringed->NegativeColour : ringed->PositiveColour).Packed())
                << effect;
        }
        into->Effect = kept;
    }
}

TEST_F(Connectors, ArrowsFillTheLineAndALineOfNoLengthHasNone)
{
    SIM_NeuralEffect* link = FindLink([](SIM_NeuralEffect* l) { return std::fabs(l->GetEffect()) >= 0.5f; });
    ASSERT_NE(link, nullptr);
    GUI_NeuralEffect line(link);
    line.Alpha = 1;
    {
        RenderLocked lock;
        line.Draw();
    }
    const float spacing = GUI_NeuralEffect::SpacingFor(link->GetEffect());
    EXPECT_GT(line.Length, 0);
    EXPECT_EQ(line.ArrowsDrawn, int(std::ceil((line.Length - line.ArrowOffset) / spacing)));

    // The target's icon moved onto the host's.
    GUI_IconBase* host = IconOfNeuron(link->PHost);
    GUI_IconBase* target = IconOfNeuron(link->PTarget);
    const RECT old = target->Rect;
    target->SetPosition(float(host->Rect.left), float(host->Rect.top), float(host->Rect.right),
                        float(host->Rect.bottom));
    {
        RenderLocked lock;
        line.Draw();
    }
    EXPECT_EQ(line.Length, 0);
    EXPECT_EQ(line.ArrowsDrawn, 0);
    target->SetPosition(float(old.left), float(old.top), float(old.right), float(old.bottom));
}

TEST_F(Connectors, ACancelledPolicyLosesItsLinesAndKeepsItsIcon)
{
    SIM_Policy* policy = nullptr;
    for (GUI_IconBase* icon : GUI_GetIconManager().All)
        if (icon->PNeuron && icon->PNeuron->Type == NEURON_POLICY && icon->PNeuron->BActive &&
            !icon->PConnector->Effects.empty() && static_cast<SIM_Policy*>(icon->PNeuron)->CanBeCancelled())
        {
            policy = static_cast<SIM_Policy*>(icon->PNeuron);
            break;
        }
    ASSERT_NE(policy, nullptr);
    GUI_IconBase* icon = IconOfNeuron(policy);
    policy->Cancel();
    // No other icon shows a line from it; its own icon keeps only its outputs until the
    // sector is laid out again.
    for (const GUI_IconConnector* connector : GUI_GetIconConnectionManager().AllConnectors)
        for (const GUI_NeuralEffect* line : connector->Effects)
        {
            if (connector == icon->PConnector)
            {
                EXPECT_EQ(line->PEffect->PHost, policy);
            }
            else
            {
                EXPECT_NE(line->PEffect->PHost, policy);
            }
        }
    EXPECT_EQ(IconOfNeuron(policy), icon);
    Ui.StepFrames(2);
    EXPECT_NE(std::find(GUI_GetIconManager().All.begin(), GUI_GetIconManager().All.end(), icon),
              GUI_GetIconManager().All.end());
}

TEST_F(Connectors, HoveringAValueFadesItsLinesInAndLeavingFadesThemOut)
{
    GUI_IconBase* gdp = UIHarness::IconOf("GDP");
    ASSERT_NE(gdp, nullptr);
    ASSERT_FALSE(gdp->PConnector->Effects.empty());
    Ui.MoveMouse(int(gdp->CentreX()), int(gdp->CentreY()));
    Ui.StepFrames(51 + 60, UIHarness::Frames::Drawn);
    Ui.SaveShot("hovered_value");
    // Along the middle of each line, pixels of the colour of what its effect means for its
    // target (the line or an arrow on it), where no label, icon or voter panel is drawn over it.
    const auto covered = [](int x, int y)
    {
        const POINT p{x, y};
        for (const GUI_IconBase* icon : GUI_GetIconManager().All)
        {
            RECT around = icon->Rect;
            InflateRect(&around, 3, 3);
            if (PtInRect(&around, p))
                return true;
            if (icon->PTooltip && icon->PTooltip->Opacity > 0)
            {
                RECT label = icon->PTooltip->Rect;
                InflateRect(&label, 4, 4);
                if (PtInRect(&label, p))
                    return true;
            }
        }
        RECT panel = GUI_VoterTypeCluster::PTheWindow ? GUI_VoterTypeCluster::PTheWindow->BackgroundRect : RECT{};
        return bool(PtInRect(&panel, p));
    };
    int lines = 0, shown = 0;
    for (const GUI_NeuralEffect* line : gdp->PConnector->Effects)
    {
        EXPECT_FLOAT_EQ(line->Alpha, 1.0f);
        const GUI_ChangeSense::JUDGEMENT judgement = line->Judgement();
        if (line->Length < 100 || judgement == GUI_ChangeSense::NEUTRAL)
            continue;
        bool open = false, found = false;
        for (float t = 0.3f; t <= 0.7f && !found; t += 0.01f)
        {
            const int x = int(std::lround(line->SourceX + (line->TargetX - line->SourceX) * t));
            const int y = int(std::lround(line->SourceY + (line->TargetY - line->SourceY) * t));
            if (covered(x, y))
                continue;
            open = true;
            const Colour c = Ui.PixelAt(x, y);
            found = judgement == GUI_ChangeSense::BAD ? c.R > c.G + 60 : c.G > c.R + 60;
        }
        lines += open;
        shown += found;
    }
    ASSERT_GT(lines, 0);
    EXPECT_GE(shown * 10, lines * 8) << shown << " of " << lines;

    // Away from the value: within 13 frames every line is gone.
    const POINT bare = BareSpot();
    ASSERT_GE(bare.x, 0);
    Ui.MoveMouse(bare.x, bare.y);
    Ui.StepFrames(13, UIHarness::Frames::Drawn);
    for (const GUI_NeuralEffect* line : gdp->PConnector->Effects)
        EXPECT_EQ(line->Alpha, 0);
    Ui.SaveShot("left_value");
}
