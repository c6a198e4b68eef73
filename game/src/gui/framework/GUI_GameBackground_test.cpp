// The backdrop and the full-screen window's frames, kept in a texture and copied while they stay
// as they were: the copy shows the same pixels as the drawing, and every change of what they are
// drawn from draws them again.
#include "GUI_Flag.h"
#include "GUI_GameBackground.h"
#include "GUI_WindowBackground.h"
#include "MotionTestMode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace uitest;
using namespace motiontest;

namespace
{
constexpr int CACHE_W = 1024, CACHE_H = 768;
constexpr RECT CACHED_FRAME_RECT{100, 80, 700, 500};
constexpr float CACHED_BORDER = 24;

class GameBackgroundCache : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Install(Mode);
        Ui.WritePrefs(CACHE_W, CACHE_H, 0, true);
        ASSERT_TRUE(Ui.Start());
        GEngine* engine = GEngine::GetEngine();
        engine->LockRenderer(__FILE__, __LINE__);
        Frame.SetTexture("window_background.dds");
        Frame.AddShadow();
        Frame.SetPosition(CACHED_FRAME_RECT, CACHED_BORDER, true);
        engine->UnlockRenderer();
        Mode.OnDraw = [this] { GUI_GetGameBackground().Draw({&Frame}); };
        Ui.StepFrames(1);
    }

    void TearDown() override { Mode.OnDraw = nullptr; }

    // A drawn frame's pixels, and how often the backdrop and frame were drawn for it.
    std::vector<uint8_t> Shot(int& fills)
    {
        int before = GUI_GetGameBackground().GetCacheFills();
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        fills = GUI_GetGameBackground().GetCacheFills() - before;
        return Ui.Frame();
    }


    FillMode Mode;
    GUI_WindowBackground Frame;
    UIHarness Ui{1280, 1024};
};

TEST_F(GameBackgroundCache, TheCopyShowsWhatTheDrawingShowed)
{
    int fills = 0;
    std::vector<uint8_t> drawn = Shot(fills);
    EXPECT_EQ(fills, 1);
    std::vector<uint8_t> copied = Shot(fills);
    EXPECT_EQ(fills, 0) << "a still frame is copied";
    EXPECT_TRUE(drawn == copied) << "the copy differs from the drawing";

    // Drawn afresh, the picture is the same again.
    UnderRenderLock([] { GUI_GetGameBackground().ForgetCache(); });
    EXPECT_TRUE(Shot(fills) == drawn);
    EXPECT_EQ(fills, 1);
}

TEST_F(GameBackgroundCache, EveryChangeOfWhatItIsDrawnFromDrawsItAgain)
{
    int fills = 0;
    Shot(fills);
    auto differs = [](Colour a, Colour b) { return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 24; };
    const Colour outside = Ui.PixelAt(880, 600), inside = Ui.PixelAt(600, 400);

    struct Change
    {
        const char* What;
        std::function<void()> Apply;
        std::function<void()> Check;
    };
    const RECT moved{300, 200, 900, 620};
    const std::vector<Change> changes = {
        {"the frame moved", [&] { Frame.SetPosition(moved, CACHED_BORDER, true); },
         [&] { EXPECT_TRUE(differs(Ui.PixelAt(880, 600), outside)) << "the frame did not follow"; }},
        {"the frame tinted", [&] { Frame.SetColor(LibColor(224, 80, 32, 255)); },
         [&] { EXPECT_TRUE(differs(Ui.PixelAt(600, 400), inside)) << "the tint was not drawn"; }},
        {"the frame's texture replaced", [&] { Frame.SetTexture("ui_general_textbutton.dds"); }, [] {}},
        {"the backdrop's texture reloaded",
         [&] {
             GEngine::GetEngine()->ReleaseTexture("ui_mainmenu_backdrop.jpg");
             GUI_GetGameBackground().Sprite.SetTexture("ui_mainmenu_backdrop.jpg");
         },
         [] {}},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.What);
        Shot(fills);
        ASSERT_EQ(fills, 0);
        UnderRenderLock(change.Apply);
        std::vector<uint8_t> after = Shot(fills);
        EXPECT_EQ(fills, 1);
        change.Check();
        // What was drawn is kept in turn.
        EXPECT_TRUE(Shot(fills) == after);
        EXPECT_EQ(fills, 0);
    }
}

TEST_F(GameBackgroundCache, AResizeDrawsItAgainAtTheNewSize)
{
    int fills = 0;
    Shot(fills);
    Shot(fills);
    ASSERT_EQ(fills, 0);
    Ui.ResizeTo(1200, 900);
    UnderRenderLock([] { GUI_GetGameBackground().Resize(); });
    std::vector<uint8_t> after = Shot(fills);
    EXPECT_EQ(fills, 1);
    ASSERT_EQ(Ui.FrameWidth(), 1200);
    // The backdrop reaches the new corner: no black left by a copy of the old size.
    Colour corner = Ui.PixelAt(1195, 895);
    EXPECT_GT(corner.R + corner.G + corner.B, 30);
    EXPECT_TRUE(Shot(fills) == after);
    EXPECT_EQ(fills, 0);
}

// A part's panel kept with the frames: the copy shows what the panel drawn in its own place after
// them shows (its half-transparent shadow drawn once, not again by its owner), and a panel moved
// or tinted is drawn again.
TEST_F(GameBackgroundCache, APanelKeptWithTheFramesShowsWhatItsOwnDrawingShowed)
{
    GUI_WindowBackground panel;
    UnderRenderLock(
        [&]
        {
            panel.SetTexture("window_background.dds");
            panel.AddShadow();
            panel.SetPosition(RECT{600, 300, 900, 600}, CACHED_BORDER, true);
        });
    // The owner draws its panel after the frames, as a full-screen window's part does.
    Mode.OnDraw = [&]
    {
        GUI_GetGameBackground().Draw({&Frame});
        panel.Draw();
    };
    int fills = 0;
    Shot(fills);
    const std::vector<uint8_t> own = Shot(fills);
    ASSERT_EQ(fills, 0);

    Mode.OnDraw = [&]
    {
        GUI_GetGameBackground().Draw({&Frame}, {&panel});
        panel.Draw();
    };
    EXPECT_TRUE(Shot(fills) == own) << "the panel drawn with the frames differs from its own drawing";
    EXPECT_EQ(fills, 1);
    EXPECT_TRUE(Shot(fills) == own) << "the copy differs from the panel's own drawing";
    EXPECT_EQ(fills, 0);

    const Colour panelInside = Ui.PixelAt(750, 450);
    UnderRenderLock([&] { panel.SetPosition(RECT{150, 600, 450, 760}, CACHED_BORDER, true); });
    Shot(fills);
    EXPECT_EQ(fills, 1) << "a moved panel was copied from where it stood";
    const Colour left = Ui.PixelAt(750, 450);
    EXPECT_GT(std::abs(left.R - panelInside.R) + std::abs(left.G - panelInside.G) + std::abs(left.B - panelInside.B), 24)
        << "the panel's old place still shows it";
    UnderRenderLock([&] { panel.SetColor(LibColor(224, 80, 32, 255)); });
    Shot(fills);
    EXPECT_EQ(fills, 1) << "a tinted panel was copied untinted";

    // Left to its owner, the panel is drawn by it again.
    GUI_GameBackground::BKeepPanels = false;
    const std::vector<uint8_t> kept = Shot(fills);
    Mode.OnDraw = [&]
    {
        GUI_GetGameBackground().Draw({&Frame});
        panel.Draw();
    };
    EXPECT_TRUE(Shot(fills) == kept);
    GUI_GameBackground::BKeepPanels = true;
}

// The country's flag in place of the backdrop: kept while it hides the whole screen, so that the
// copy shows exactly what drawing it would; drawn every frame while anything beneath shows.
TEST_F(GameBackgroundCache, AFlagIsKeptOnlyWhileItHidesTheWholeScreen)
{
    GUI_Flag& flag = GUI_GetFlag();
    UnderRenderLock([&] { flag.SetFlag("flag_varnholm.jpg"); });
    auto kept = [this] { GUI_GetGameBackground().Draw(GUI_GetFlag(), {&Frame}); };
    Mode.OnDraw = kept;
    int fills = 0;
    const std::vector<uint8_t> drawn = Shot(fills);
    EXPECT_EQ(fills, 1);
    EXPECT_TRUE(Shot(fills) == drawn) << "the copy differs from the drawing";
    EXPECT_EQ(fills, 0) << "a still flag is copied";
    Mode.OnDraw = [this]
    {
        GUI_GetFlag().Draw();
        Frame.Draw();
    };
    EXPECT_TRUE(Shot(fills) == drawn) << "the copy differs from the flag and frame drawn as they are";
    Mode.OnDraw = kept;

    // Another country's flag (a game of another mission loaded) is drawn and kept in turn.
    UnderRenderLock([&] { flag.SetFlag("flag_lorrenburg.jpg"); });
    const std::vector<uint8_t> other = Shot(fills);
    EXPECT_EQ(fills, 1);
    EXPECT_FALSE(other == drawn) << "the old flag was copied";
    EXPECT_TRUE(Shot(fills) == other);
    EXPECT_EQ(fills, 0);

    struct Case
    {
        const char* What;
        std::function<void()> Apply;
    };
    const std::vector<Case> cases = {
        {"a flag narrower than the screen",
         [&]
         {
             flag.width = flag.height = 300;
             flag.PlaceLocal(CACHE_W / 2.0f, CACHE_H / 2.0f);
         }},
        {"a picture with see-through texels", [&] { flag.SetFlag("ui_popup_event.dds"); }},
        {"a flag drawn half see-through", [&] { flag.SetVertexColor(0x80FFFFFF); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        UnderRenderLock(
            [&]
            {
                flag.SetFlag("flag_varnholm.jpg");
                flag.SetVertexColor(0xFFFFFFFF);
                c.Apply();
            });
        Shot(fills);
        EXPECT_EQ(fills, 1);
        Shot(fills);
        EXPECT_EQ(fills, 1) << "what shows beneath it was copied from an earlier frame";
    }
    UnderRenderLock(
        [&]
        {
            flag.SetFlag("flag_varnholm.jpg");
            flag.SetVertexColor(0xFFFFFFFF);
        });
}
} // namespace
