// What a screen draws under its dialogs, kept in a texture and copied while it draws the same:
// the copy shows the drawing's pixels, and whatever changes what the drawing would show (its
// calls, a texture drawn into elsewhere, the screen's size) draws it again.
#include "CTexturedSprite.h"
#include "GUI_KeptPicture.h"
#include "GUI_WindowBackground.h"
#include "MotionTestMode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace uitest;
using namespace motiontest;

namespace
{
constexpr const char* PAINTED = "rt_kept_picture_test";

class LayerCache : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Install(Mode);
        Ui.WritePrefs(1024, 768, 0, true);
        ASSERT_TRUE(Ui.Start());
        UnderRenderLock(
            [this]
            {
                GEngine* engine = GEngine::GetEngine();
                engine->CreateRenderTarget(64, 64, PAINTED, true);
                Paint(GREEN);
                Frame.SetTexture("window_background.dds");
                Frame.SetPosition(RECT{100, 80, 700, 500}, 24, true);
                Painted.SetTexture(PAINTED);
                Painted.width = Painted.height = 64;
                Painted.PlaceLocal(800, 600);
            });
        Mode.OnDraw = [this]
        {
            GUI_GetLayerCache().Draw(
                [this]
                {
                    GEngine::GetEngine()->ClearScreen(Fill);
                    Frame.Draw();
                    Painted.Draw();
                });
        };
        Ui.StepFrames(1);
    }

    void TearDown() override
    {
        Mode.OnDraw = nullptr;
        UnderRenderLock([] { GEngine::GetEngine()->ReleaseTexture(PAINTED); });
    }

    // Fills the texture the drawing shows, as a window composes a picture outside its drawing.
    static void Paint(unsigned colour)
    {
        GEngine* engine = GEngine::GetEngine();
        GEngine::IRenderTarget* before = engine->GetCurrentRenderTarget(0);
        GEngine::ITexture* texture = engine->GetTexture(PAINTED);
        GEngine::IRenderTarget* target = texture->GetRenderTarget();
        engine->SetCurrentRenderTarget(0, target);
        engine->ClearScreen(colour);
        engine->SetCurrentRenderTarget(0, before);
        target->Release();
        texture->Release();
        before->Release();
    }

    // A drawn frame's pixels, and whether the picture was copied for it.
    std::vector<uint8_t> Shot(bool& copied)
    {
        const int before = GUI_GetLayerCache().GetCopies();
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        copied = GUI_GetLayerCache().GetCopies() > before;
        return Ui.Frame();
    }


    static bool Near(Colour a, unsigned packed)
    {
        const Colour b = Rgb(packed);
        return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) < 24;
    }

    FillMode Mode;
    GUI_WindowBackground Frame;
    CTexturedSprite Painted;
    unsigned Fill = 0xff304060;
    UIHarness Ui{1280, 1024};
};

TEST_F(LayerCache, AStillDrawingIsCopiedAndTheCopyShowsWhatItShowed)
{
    bool copied = false;
    Shot(copied);
    std::vector<uint8_t> drawn = Shot(copied);
    EXPECT_FALSE(copied) << "kept only once two drawings in a row were alike";
    std::vector<uint8_t> kept = Shot(copied);
    EXPECT_TRUE(copied) << "a still drawing is copied";
    EXPECT_TRUE(drawn == kept) << "the copy differs from the drawing";
    EXPECT_TRUE(Near(Ui.PixelAt(800, 600), GREEN));
}

TEST_F(LayerCache, WhateverChangesThePictureDrawsItAgain)
{
    struct Change
    {
        const char* What;
        std::function<void()> Apply;
        int X, Y;
        unsigned Shows;
    };
    const std::vector<Change> changes = {
        {"the drawing's own colour", [this] { Fill = 0xff602010; }, 20, 20, 0xff602010},
        {"a texture it shows, drawn into outside it", [] { Paint(RED); }, 800, 600, RED},
        {"a frame moved", [this] { Frame.SetPosition(RECT{300, 200, 900, 620}, 24, true); }, 20, 20, 0xff602010},
    };
    bool copied = false;
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.What);
        for (int i = 0; i < 3; ++i)
            Shot(copied);
        ASSERT_TRUE(copied);
        UnderRenderLock(change.Apply);
        std::vector<uint8_t> after = Shot(copied);
        EXPECT_FALSE(copied);
        EXPECT_TRUE(Near(Ui.PixelAt(change.X, change.Y), change.Shows)) << "the change was not drawn";
        // Kept again in turn.
        Shot(copied);
        EXPECT_TRUE(Shot(copied) == after);
        EXPECT_TRUE(copied);
    }

    // A resize: drawn at the new size, with nothing of the old copy left.
    Ui.ResizeTo(1200, 900);
    Shot(copied);
    EXPECT_FALSE(copied);
    ASSERT_EQ(Ui.FrameWidth(), 1200);
    EXPECT_TRUE(Near(Ui.PixelAt(1195, 895), 0xff602010));
}
} // namespace
