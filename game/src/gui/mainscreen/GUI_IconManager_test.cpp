// The icon registry on a new game's main screen: the hover test, the fade and what a faded icon
// draws, the labels of a rested icon's lines kept apart, icons highlighted by others, the
// tutorial's gate on highlights and clicks, and the cache of the pictures.
#include "APP_Input.h"
#include "GEngine.h"
#include "GUI_Cursor.h"
#include "GUI_FeatureManager.h"
#include "GUI_IconManager.h"
#include "GUI_IconsList.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyIcon.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SimValueIcon.h"
#include "GUI_Tooltip.h"
#include "MainScreenSupport.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroup.h"
#include "SIM_SimValue.h"
#include "NewGameFixture.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

using namespace uitest;

namespace
{
class IconRegistry : public NewGameTest
{
  protected:
    IconRegistry() : NewGameTest(1280, 800, Pointer::LeftAlone) {}
    void SetUp() override
    {
        NewGameTest::SetUp();
        if (HasFatalFailure())
            return;
        Ui.StepFrames(2);
        Gdp = UIHarness::IconOf("GDP");
        ASSERT_NE(Gdp, nullptr);
    }
    void TearDown() override
    {
        GUI_GetFeatureManager().EnableAll();
        GUI_GetFeatureManager().ClearAllowedButtons();
    }

    // A value's icon in another sector than the given icon's, so that the slice tinted under
    // the pointer does not reach it, and linked with it neither way, so that the rest on it
    // does not keep it bright.
    GUI_IconBase* IconElsewhere(const GUI_IconBase* than)
    {
        auto linked = [](const SIM_Neuron* from, const SIM_Neuron* to)
        {
            return std::any_of(from->Outputs.begin(), from->Outputs.end(),
                               [&](const SIM_NeuralEffect* link) { return link->PTarget == to; });
        };
        for (GUI_IconBase* icon : GUI_GetIconManager().All)
            if (icon->Name == GUI_SimValueIcon::NAME && SectorOf(icon) != SectorOf(than) &&
                !linked(icon->PNeuron, than->PNeuron) && !linked(than->PNeuron, icon->PNeuron))
                return icon;
        return nullptr;
    }
    void Rest(const GUI_IconBase* icon)
    {
        Ui.MoveMouse(int(icon->CentreX()), int(icon->CentreY()), UIHarness::Frames::Drawn);
    }
    Colour At(POINT p) const { return Ui.PixelAt(p.x, p.y); }

    // The labels at the ends of the lines of the icon the pointer rests on, in the last frame:
    // none over another, none moved up over the top strip's buttons.
    void ExpectLabelsApart()
    {
        std::vector<RECT> panels;
        for (const UIHarness::DrawnText& drawn : Ui.LastStrings())
            if (drawn.BoundBy == UIHarness::DrawnText::BoundKind::TooltipPanel &&
                std::none_of(panels.begin(), panels.end(),
                             [&](const RECT& p) { return EqualRect(&p, &drawn.Bound); }))
                panels.push_back(drawn.Bound); // a label's lines share its panel
        ASSERT_GE(panels.size(), 4u);
        for (size_t i = 0; i < panels.size(); ++i)
        {
            EXPECT_GE(panels[i].top, GUI_TopStrip::TOPSTRIPHEIGHT) << "label " << i;
            for (size_t j = i + 1; j < panels.size(); ++j)
            {
                RECT common;
                EXPECT_FALSE(IntersectRect(&common, &panels[i], &panels[j]))
                    << "label " << i << " [" << panels[i].left << "," << panels[i].top << "] and " << j << " ["
                    << panels[j].left << "," << panels[j].top << "]";
            }
        }
    }

    GUI_IconBase* Gdp = nullptr;
};

// Stands in for the connector lines of a later issue: highlights itself whenever its partner is
// highlighted, as the lines will do for the icons at their ends.
class LinkedIcon : public GUI_SimValueIcon
{
  public:
    LinkedIcon(SIM_SimValue* value, GUI_IconBase* partner) : GUI_SimValueIcon(value), Partner(partner) {}
    void Update() override
    {
        GUI_SimValueIcon::Update();
        if (Partner->BHighlight)
        {
            Highlight();
            RingColour = PositiveColour;
        }
    }
    GUI_IconBase* Partner;
};
} // namespace

TEST_F(IconRegistry, ARestOfMoreThanFiftyFramesHighlightsAndTheRestFadeOutOverASecond)
{
    GUI_IconBase* other = IconElsewhere(Gdp);
    ASSERT_NE(other, nullptr);
    const POINT otherDisc = DiscPoint(other);
    Ui.RecordLayout();
    Rest(Gdp);
    ASSERT_FALSE(Near(At(otherDisc), SCREEN_BACKGROUND, 8)) << "the other icon is drawn";

    // Frame by frame: the highlight comes with the 51st still frame, not before.
    int still = 0;
    for (int frame = 0; frame < 80 && !Gdp->BHighlight; ++frame)
    {
        Ui.StepFrames(1);
        still = GetInput().StillFrames;
        EXPECT_EQ(Gdp->BHighlight, still > GUI_IconBase::HOVER_FRAMES) << "still frames " << still;
    }
    ASSERT_TRUE(Gdp->BHighlight);
    EXPECT_EQ(still, 51);
    EXPECT_EQ(SDL_GetCursor(), GUI_GetCursor().SystemCursor(GUI_Cursor::CURSOR_HAND));
    EXPECT_EQ(Gdp->RingColour.r, Gdp->MouseoverColour.r);
    EXPECT_EQ(Gdp->RingColour.b, Gdp->MouseoverColour.b);
    EXPECT_FLOAT_EQ(GUI_GetIconManager().Fade, 1.0f);

    // The fade: half way after 30 frames (half a second), still visible after 59, gone at 60.
    GUI_IconManager& icons = GUI_GetIconManager();
    Ui.StepFrames(30);
    EXPECT_NEAR(icons.Fade, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(other->Brightness, icons.Fade);
    EXPECT_FLOAT_EQ(Gdp->Brightness, 1.0f);
    Ui.StepFrames(29);
    EXPECT_GE(other->CurrentAlpha(), 1);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_EQ(other->CurrentAlpha(), 0);
    Ui.SaveShot("faded");
    EXPECT_TRUE(Near(At(otherDisc), SCREEN_BACKGROUND, 8));
    EXPECT_FALSE(Near(At(DiscPoint(Gdp)), SCREEN_BACKGROUND, 8));
    // The economy's value has lines to many icons of its crowded sector: their labels keep apart.
    ExpectLabelsApart();
    Ui.CheckLayout("labels of a rested icon");

    // Away from the icon the rest fade back in from where they were.
    Ui.MoveMouse(5, 5);
    const float from = icons.Fade;
    Ui.StepFrames(30);
    EXPECT_NEAR(icons.Fade, from + 0.5f, 0.05f);
    Ui.StepFrames(40);
    EXPECT_EQ(icons.FadeMode, GUI_IconManager::FADE_STEADY);
    EXPECT_FLOAT_EQ(icons.Fade, 1.0f);
}

TEST_F(IconRegistry, AFadedIconDrawsNothingNotEvenItsTooltip)
{
    GUI_IconBase* other = IconElsewhere(Gdp);
    ASSERT_NE(other, nullptr);
    Rest(Gdp);
    Ui.StepFrames(55 + 60);
    ASSERT_EQ(other->CurrentAlpha(), 0);
    // Both tooltips are raised as a visible line would raise them; only the lit icon's shows.
    for (int i = 0; i < 8; ++i)
    {
        Gdp->Touch();
        other->Touch();
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
    }
    Ui.SaveShot("tooltips");
    for (GUI_IconBase* icon : {Gdp, other})
    {
        const RECT& tip = icon->PTooltip->Rect;
        const POINT inside{tip.left + 1, (tip.top + tip.bottom) / 2};
        const Colour fill{GUI_Tooltip::Fill.r, GUI_Tooltip::Fill.g, GUI_Tooltip::Fill.b};
        EXPECT_EQ(Near(At(inside), fill, 10), icon == Gdp) << icon->PNeuron->Name;
    }
}

TEST_F(IconRegistry, IconsHighlightedByTheHoveredOneStayLitWhileTheOthersFade)
{
    GUI_IconBase* unlinked = IconElsewhere(Gdp);
    ASSERT_NE(unlinked, nullptr);
    auto* value = dynamic_cast<SIM_SimValue*>(unlinked->PNeuron);
    ASSERT_NE(value, nullptr);
    const float x = unlinked->CentreX(), y = unlinked->CentreY();
    const float s = float(unlinked->Width / 2);
    std::unique_ptr<LinkedIcon> linked;
    {
        RenderLocked lock;
        // Over the unlinked icon's own place, which is known to be free of the rest.
        unlinked->SetPosition(-1000, -1000, -1000 + 2 * s, -1000 + 2 * s);
        linked = std::make_unique<LinkedIcon>(value, Gdp);
        linked->SetPosition(x - s, y - s, x + s, y + s);
        GUI_GetIconManager().BCacheValid = false;
    }
    Rest(Gdp);
    Ui.StepFrames(55 + 60, UIHarness::Frames::Drawn);
    Ui.SaveShot("linked");
    EXPECT_TRUE(linked->BHighlight);
    EXPECT_FLOAT_EQ(linked->Brightness, 1.0f);
    EXPECT_EQ(linked->RingColour.g, linked->PositiveColour.g);
    EXPECT_FALSE(Near(At(DiscPoint(linked.get())), SCREEN_BACKGROUND, 8));
    EXPECT_EQ(GUI_GetIconManager().Fade, 0.0f);
    RenderLocked lock;
    linked.reset();
}

TEST_F(IconRegistry, WithMouseoversOffNothingHighlightsAndClicksFollowTheAllowedList)
{
    GUI_IconBase* policy = FirstIcon("POLICYICON");
    ASSERT_NE(policy, nullptr);
    GUI_FeatureManager& gate = GUI_GetFeatureManager();
    gate.SetFeatureEnabled("ICON_MOUSEOVERS", false);
    Rest(Gdp);
    Ui.StepFrames(60);
    EXPECT_FALSE(Gdp->BHighlight);
    EXPECT_EQ(Gdp->RingColour.r, Gdp->MouseoverColour.r); // set, though no ring is drawn
    EXPECT_EQ(SDL_GetCursor(), GUI_GetCursor().SystemCursor(GUI_Cursor::CURSOR_HAND));
    EXPECT_FLOAT_EQ(GUI_GetIconManager().Fade, 1.0f);
    gate.EnableAll();

    struct Case
    {
        const char* What;
        bool MouseoversOff;
        std::vector<std::string> Allowed;
        bool ValueOpens, PolicyOpens;
    };
    const Case cases[] = {
        {"an open gate", false, {}, true, true},
        {"mouseovers off, no list", true, {}, true, true},
        {"mouseovers off, values listed", true, {"SIMICON"}, true, false},
        {"mouseovers off, other names listed", true, {"NEXTTURNBUTTON"}, false, false},
        {"mouseovers on, policies listed", false, {"POLICYICON"}, true, true},
    };
    for (const Case& c : cases)
    {
        gate.EnableAll();
        gate.ClearAllowedButtons();
        if (c.MouseoversOff)
            gate.SetFeatureEnabled("ICON_MOUSEOVERS", false);
        for (const std::string& name : c.Allowed)
            gate.AddAllowedButton(name);
        // Each window covers the icon web: the other is clicked once it is gone.
        Ui.Click(int(policy->CentreX()), int(policy->CentreY()));
        EXPECT_EQ(GUI_PolicyDetails::PTheWindow != nullptr, c.PolicyOpens) << c.What;
        if (GUI_PolicyDetails::PTheWindow)
        {
            EXPECT_EQ(static_cast<SIM_Neuron*>(GUI_PolicyDetails::PTheWindow->PPolicy), policy->PNeuron) << c.What;
            RenderLocked lock;
            GUI_PolicyDetails::Discard();
        }
        Ui.StepFrames(1);
        Ui.Click(int(Gdp->CentreX()), int(Gdp->CentreY()));
        EXPECT_EQ(GUI_SimValueDetails::PTheWindow != nullptr, c.ValueOpens) << c.What;
        {
            RenderLocked lock;
            GUI_SimValueDetails::Close(0);
        }
        Ui.StepFrames(1);
    }
}

TEST_F(IconRegistry, ThePictureCacheIsRebuiltOnlyAfterALayoutAndShowsPicturesUpright)
{
    GUI_IconManager& icons = GUI_GetIconManager();
    Ui.MoveMouse(5, 5);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    ASSERT_TRUE(icons.BCacheValid);
    EXPECT_LT(DarkestIn(Ui, PictureArea(Gdp)), 80) << "the picture is drawn";

    // Emptied behind the registry's back, the cache stays empty frame after frame...
    {
        RenderLocked lock;
        GEngine* engine = GEngine::GetEngine();
        GEngine::ITexture* texture = engine->GetTexture(GUI_IconManager::CACHE_TARGET);
        ASSERT_NE(texture, nullptr);
        GEngine::IRenderTarget* cache = texture->GetRenderTarget();
        GEngine::IRenderTarget* screen = engine->GetCurrentRenderTarget(0);
        engine->SetCurrentRenderTarget(0, cache);
        engine->ClearScreen(0);
        engine->SetCurrentRenderTarget(0, screen);
        cache->Release();
        screen->Release();
        texture->Release();
    }
    Ui.StepFrames(5, UIHarness::Frames::Drawn);
    EXPECT_GT(DarkestIn(Ui, PictureArea(Gdp)), 100) << "the cache was rebuilt without a layout";

    // ...until a layout, after which the next frame rebuilds it.
    Ui.TypeText("j");
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_TRUE(icons.BCacheValid);
    EXPECT_LT(DarkestIn(Ui, PictureArea(Gdp)), 80);

    // A picture dark in its top half only comes out dark at the top of the icon: the render
    // target's rows, bottom first in OpenGL, are read the right way up.
    const std::string folder = Ui.Home() + "/pictures";
    std::filesystem::create_directories(folder);
    std::vector<uint8_t> rgba(64 * 64 * 4, 0);
    for (size_t i = 0; i < 64 * 32; ++i)
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = rgba[i * 4 + 3] = 255;
    ASSERT_TRUE(UIHarness::WritePicture(folder + "/upright_test.png", 64, 64, rgba));
    {
        RenderLocked lock;
        ASSERT_TRUE(GEngine::GetEngine()->CreateTexture("upright_test.png", folder, "upright_test.png"));
        Gdp->Icon.SetTexture("upright_test.png");
        icons.BCacheValid = false;
    }
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("upright");
    const int x = int(Gdp->CentreX()), y = int(Gdp->CentreY()), quarter = Gdp->Width / 5;
    EXPECT_LT(Luminance(Ui.PixelAt(x, y - quarter)), 60);
    EXPECT_GT(Luminance(Ui.PixelAt(x, y + quarter)), 100);
}

TEST_F(IconRegistry, AMissingNeuronPanelOrCacheIsReportedAndWhatNeedsItIsSkipped)
{
    // An icon without its neuron: reported, drawn as a bare disc, and a click on it opens
    // nothing.
    Ui.ExpectReport("psim");
    Ui.MoveMouse(2, 2);
    const POINT free = BareSpot();
    ASSERT_GE(free.x, 0);
    std::unique_ptr<GUI_SimValueIcon> orphan;
    {
        RenderLocked lock;
        orphan = std::make_unique<GUI_SimValueIcon>(nullptr);
        orphan->SetPosition(float(free.x - 20), float(free.y - 20), float(free.x + 20), float(free.y + 20));
        GUI_GetIconManager().BCacheValid = false;
    }
    Ui.StepFrames(1);
    EXPECT_EQ(WindowsOpenedBy([&] { Ui.Click(free.x, free.y); }), std::vector<GUI_WindowBase*>{});

    // A sector built while the voter panel is closed keeps its icons clear of nothing.
    Ui.ExpectReport("GUI_VoterTypeCluster::PTheWindow");
    {
        RenderLocked lock;
        GUI_VoterTypeCluster::Close();
        SIM_PolicyGroup empty;
        empty.StartAngle = 10;
        empty.EndAngle = 20;
        GUI_PolicyGroup sector(&empty);
        EXPECT_EQ(sector.PIconsList->PeoplesRect.right, 0);
        GUI_VoterTypeCluster::Open();
    }

    // Without the cache's render target the pictures are left out and the rest is drawn.
    Ui.ExpectReport("ptex");
    {
        RenderLocked lock;
        GEngine::GetEngine()->ReleaseTexture(GUI_IconManager::CACHE_TARGET);
        GUI_GetIconManager().BCacheValid = false;
    }
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    Ui.SaveShot("no_cache");
    EXPECT_TRUE(GUI_GetIconManager().BCacheValid);
    EXPECT_GT(DarkestIn(Ui, PictureArea(Gdp)), 100) << "no picture without the cache";
    EXPECT_FALSE(Near(At(DiscPoint(Gdp)), SCREEN_BACKGROUND, 8)) << "the disc is drawn";
    RenderLocked lock;
    orphan.reset();
}

// At the smallest screen, pointing at each policy of a new game in turn: the policy's own label
// shows, and no label of the lit icons (the policy and the ends of its lines) covers another of
// them or stands away from its own icon.
TEST(IconLabels, PointingAtEachPolicyLeavesTheLitIconsUncoveredAt1024x768)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    ui.RecordLayout();
    std::vector<GUI_IconBase*> policies;
    for (GUI_IconBase* icon : GUI_GetIconManager().All)
        if (icon->Name == GUI_PolicyIcon::NAME && icon->PNeuron)
            policies.push_back(icon);
    ASSERT_GT(policies.size(), 10u);
    for (GUI_IconBase* policy : policies)
    {
        const std::string name = policy->PNeuron->GUIName;
        ui.MoveMouse(int(policy->CentreX()), int(policy->CentreY()));
        ui.StepFrames(GUI_IconBase::HOVER_FRAMES + 60);
        ASSERT_TRUE(policy->BHighlight) << name;
        const std::vector<UIHarness::DrawnText>& strings = ui.LastStrings();
        EXPECT_TRUE(std::any_of(strings.begin(), strings.end(), [&](const UIHarness::DrawnText& text)
                                { return text.Window == policy->PTooltip; }))
            << name << ": its label is not shown";
        for (const std::string& astray : LabelsAstray(ui))
            ADD_FAILURE() << "pointing at " << name << ": " << astray;
    }

    // Where a label goes round an icon in the middle of the screen: under it while that is free,
    // above it when a lit disc lies under it, beside it when labels stand above and below, and
    // nowhere (not shown) when every side is taken.
    using Obstacle = GUI_IconManager::Obstacle;
    const RECT square{480, 360, 520, 400};
    const int w = 120, h = 30;
    const std::vector<GUI_IconManager::Spot> spots = GUI_IconManager::LabelSpots(square, w, h);
    ASSERT_FALSE(spots.empty());
    auto at = [&](std::optional<size_t> chosen) { return chosen ? spots[*chosen].Panel : RECT{0, 0, 0, 0}; };
    const RECT under = at(GUI_IconManager::FreeSpot(spots, {}, {}));
    EXPECT_EQ(under.left, 500 - w / 2);
    EXPECT_LT(under.top, square.bottom);
    EXPECT_GT(under.top, (square.top + square.bottom) / 2) << "its top a little up into the icon";
    const Obstacle below{RECT{480, 405, 520, 445}, true};
    const RECT above = at(GUI_IconManager::FreeSpot(spots, {}, {below}));
    EXPECT_EQ(above.left, under.left);
    EXPECT_LE(above.bottom, square.top + 10) << "above, on the same middle";
    // Labels across the icon's middle above and below it, which every slide meets.
    const std::vector<RECT> rows{RECT{478, 300, 522, 372}, RECT{478, 392, 522, 460}};
    const RECT beside = at(GUI_IconManager::FreeSpot(spots, rows, {}));
    EXPECT_TRUE(beside.left >= square.right || beside.right <= square.left) << beside.left;
    const std::vector<RECT> everywhere{RECT{0, 0, 1024, 768}};
    EXPECT_FALSE(GUI_IconManager::FreeSpot(spots, everywhere, {}).has_value());
}
