// The fireworks display on the fixed clock, the flag and the backdrop laid out on screens of
// several sizes, and the flag changed by a worker while frames draw.
#include "GClock.h"
#include "GUI_Fireworks.h"
#include "GUI_Flag.h"
#include "GUI_GameBackground.h"
#include "GUI_ParticleEmmiter.h"
#include "GUI_ParticleManager.h"
#include "MotionTestMode.h"
#include "PlatformUtils.h"
#include "RealTimeSupport.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace uitest;
using namespace motiontest;

namespace
{
// Installs a plain fill mode whose OnDraw hook each test points at the decoration it checks.
class Decorations : public ::testing::Test
{
  protected:
    void SetUp() override { Install(Mode); }
    FillMode Mode;
};

// Follows a whole display: the first launch, the gaps between launches, the end of the duration
// and the burning out.
TEST_F(Decorations, SixSecondsOfFireworksThenTheyBurnOut)
{
    UIHarness ui(1280, 1024);
    ui.WritePrefs(1024, 768, 0, true);
    ASSERT_TRUE(ui.Start());
    GUI_Fireworks& fireworks = GUI_GetFireworks();
    Mode.OnDraw = [&] { fireworks.Draw(); };

    fireworks.Start(6000);
    unsigned started = PlatformUtils::GetTicks();
    EXPECT_TRUE(fireworks.BOn);
    EXPECT_EQ(GUI_ParticleManager::Emmiters.size(), 1u) << "the first one goes up at once";
    std::vector<float> launches{fireworks.LastLaunchTime};
    // Draw itself clears BOn. Stepping a single frame at a time catches every launch, since Draw
    // makes at most one per call and each changes LastLaunchTime.
    while (fireworks.BOn)
    {
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        if (fireworks.LastLaunchTime != launches.back())
            launches.push_back(fireworks.LastLaunchTime);
    }
    unsigned ended = PlatformUtils::GetTicks();
    EXPECT_GE(ended - started, 6000u);
    // The duration is checked once a frame, so the end may come up to one 60 Hz frame late: 16.7
    // ms, rounded up to 17.
    EXPECT_LT(ended - started, 6000u + 17u);
    // Each wait is drawn in 100..350 ms and noticed at the first frame after it.
    for (size_t i = 1; i < launches.size(); ++i)
    {
        float gap = launches[i] - launches[i - 1];
        EXPECT_GT(gap, 100.0f) << i;
        EXPECT_LE(gap, 350.0f + 1000.0f / 60.0f + 1.0f) << i;
    }
    // Fewest launches: with gaps of about 367 ms (350 plus a frame), 6000 / 367 gives 16 in whole
    // numbers.
    EXPECT_GE(launches.size(), 6000u / 367u);
    // Most launches: 60 gaps of 100 ms, plus the one that Start makes.
    EXPECT_LE(launches.size(), 6000u / 100u + 1u);
    ui.SaveShot("fireworks");

    size_t flying = GUI_ParticleManager::Emmiters.size();
    EXPECT_GT(flying, 0u) << "the last ones still burn";
    ui.StepFrames(1);
    EXPECT_EQ(launches.back(), fireworks.LastLaunchTime) << "no launch once the display is off";
    // Frames go on calling Draw with the display off, and it still serves the particle manager;
    // the list has to empty without ForceEnd.
    ASSERT_TRUE(
        ui.RunUntil([] { return GUI_ParticleManager::Emmiters.empty(); }, 600, UIHarness::Frames::Drawn));
    // Cleared before the test returns, so that no later frame runs a lambda holding references to
    // its locals.
    Mode.OnDraw = nullptr;
}

TEST_F(Decorations, ForceEndClearsAtOnceAndStopDisplayLetsThemFinish)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    GUI_Fireworks& fireworks = GUI_GetFireworks();
    Mode.OnDraw = [&] { fireworks.Draw(); };
    fireworks.Start(6000);
    ui.StepFrames(30);
    fireworks.StopDisplay();
    EXPECT_FALSE(fireworks.BOn);
    ASSERT_FALSE(GUI_ParticleManager::Emmiters.empty());
    ui.StepFrames(1);
    EXPECT_FALSE(GUI_ParticleManager::Emmiters.empty()) << "still burning after the stop";

    // Started again over bursts that may still be flying, so ForceEnd has to clear old and new
    // alike.
    fireworks.Start(6000);
    ui.StepFrames(30);
    fireworks.ForceEnd();
    EXPECT_FALSE(fireworks.BOn);
    EXPECT_TRUE(GUI_ParticleManager::Emmiters.empty());
    // The hook still calls Draw here; with no emitters left it must leave the fill black at the
    // centre and towards two corners.
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.CheckProbes({{512, 384, Rgb(BLACK)}, {100, 100, Rgb(BLACK)}, {900, 700, Rgb(BLACK)}});
    Mode.OnDraw = nullptr;
}

TEST_F(Decorations, TheBackdropIs2048SquareOrAsWideAsAWiderScreen)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    // A reference to the engine's live mode: the cases below change only these numbers, not the
    // window, so the real values are kept to be put back.
    GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    GEngine::VideoMode real = mode;
    GUI_GameBackground& backdrop = GUI_GetGameBackground();
    struct Case
    {
        int Width, Height, Side;
    };
    // 2560 is wider than the 2048 minimum and sets the side itself; 1920 and 1024 are narrower and
    // get 2048.
    for (Case c : {Case{2560, 1440, 2560}, Case{1920, 1080, 2048}, Case{1024, 768, 2048}})
    {
        mode.Width = c.Width, mode.Height = c.Height;
        backdrop.Resize();
        EXPECT_EQ(backdrop.Sprite.width, float(c.Side)) << c.Width;
        EXPECT_EQ(backdrop.Sprite.height, float(c.Side)) << c.Width;
        EXPECT_EQ(backdrop.Sprite.GetCenterX(), float(c.Width / 2)) << c.Width;
        EXPECT_EQ(backdrop.Sprite.GetCenterY(), float(c.Height / 2)) << c.Width;
    }
    // Put back before drawing, because the pixels are read from the window at its real size.
    mode = real;
    backdrop.Resize();
    Mode.OnDraw = [&] { backdrop.Draw(); };
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    Mode.OnDraw = nullptr;
    // The picture covers the screen, so nothing of the fill shows at the corners.
    for (auto [x, y] : {std::pair{1, 1}, {1022, 1}, {1, 766}, {1022, 766}})
    {
        Colour c = ui.PixelAt(x, y);
        EXPECT_GT(c.R + c.G + c.B, 0) << x << "," << y;
    }
    ui.SaveShot("backdrop");
}

TEST_F(Decorations, TheFlagIsAScreenWideSquareCentredOnTheScreen)
{
    UIHarness ui(1600, 900);
    ui.WritePrefs(1366, 768, 0, true);
    ASSERT_TRUE(ui.Start());
    GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    GEngine::VideoMode real = mode;
    // Set by hand, so the sums below hold whatever size the window really got.
    mode.Width = 1366, mode.Height = 768;
    GUI_Flag& flag = GUI_GetFlag();
    // The flag is one object for the whole process, so the zero width below holds only while no
    // earlier test in the run has called SetFlag.
    flag.Resize();
    EXPECT_EQ(flag.width, 0.0f) << "no layout before the first flag";

    flag.SetFlag("ui_mainmenu_backdrop.jpg");
    EXPECT_EQ(flag.width, 1366.0f);
    EXPECT_EQ(flag.height, 1366.0f);
    EXPECT_EQ(flag.GetCenterX(), 683.0f);
    EXPECT_EQ(flag.GetCenterY(), 384.0f);
    // Vertex 0 is the top left corner and vertex 3 the bottom right. With a half side of 683
    // around the centre (683, 384), x runs from 0 to 1366 and y from -299 to 1067.
    EXPECT_EQ(flag.vertices[0].x, 0.0f);
    EXPECT_EQ(flag.vertices[3].x, 1366.0f);
    EXPECT_EQ(flag.vertices[0].y, 384.0f - 683.0f);
    EXPECT_EQ(flag.vertices[3].y, 384.0f + 683.0f);
    mode = real;
    flag.Resize();
    int w = mode.Width, h = mode.Height;

    // Against a green fill, a pixel with full green is one the flag failed to cover.
    Mode.Colour = GREEN;
    Mode.OnDraw = [&] { flag.Draw(); };
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    // Its edges lie on the screen's left and right edges and beyond its top and bottom.
    for (auto [x, y] : {std::pair{0, h / 2}, {w - 1, h / 2}, {w / 2, 0}, {w / 2, h - 1}})
        EXPECT_NE(ui.PixelAt(x, y).G, 255) << x << "," << y << " shows the fill";
    ui.SaveShot("flag");
    Mode.OnDraw = nullptr;
}

TEST_F(Decorations, AWorkerChangesTheFlagWhileFramesDraw)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    GUI_Flag& flag = GUI_GetFlag();
    Mode.OnDraw = [&] { flag.Draw(); };
    // An SDL thread, as the program's worker is: SDL frees its per-thread state at the end.
    static std::atomic<bool> done{false};
    // SDL takes a plain function pointer, so the lambda can capture nothing: it reaches done
    // because that is static, and the flag through its accessor.
    SDL_Thread* worker = SDL_CreateThread(
        [](void*) -> int
        {
            const char* flags[] = {"ui_icon_base.dds", "ui_popup_event.dds", "ui_mainmenu_backdrop.jpg"};
            for (int i = 0; i < 30; ++i)
                GUI_GetFlag().SetFlag(flags[i % 3]);
            // Set after the last SetFlag, so the main thread goes on drawing through all thirty
            // changes.
            done = true;
            return 0;
        },
        "flag worker", nullptr);
    ASSERT_NE(worker, nullptr);
    // The worker runs in real time and not on the fixed clock, so the wait has to as well.
    ASSERT_TRUE(RunUntilInRealTime(ui, [&] { return done.load(); }));
    // Joined before the flag's fields are read below without the lock.
    SDL_WaitThread(worker, nullptr);
    ui.StepFrames(1);
    Mode.OnDraw = nullptr;
    // The last pass has i = 29, and 29 % 3 is 2: the third name.
    EXPECT_EQ(flag.Texture.GetTextureName(), "ui_mainmenu_backdrop.jpg");
    EXPECT_EQ(flag.width, 1024.0f);
}
} // namespace
