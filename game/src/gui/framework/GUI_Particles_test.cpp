// The particle effects on the fixed clock: configurations read from files made here, the
// initial burst, timed births, lifetime, death by fading or shrinking, reuse of finished
// emitters and an unknown effect.
#include "GClock.h"
#include "GUI_ParticleConfig.h"
#include "GUI_ParticleEmmiter.h"
#include "GUI_ParticleManager.h"
#include "MotionTestMode.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

using namespace uitest;
using namespace motiontest;

namespace
{
// One effect file; the keys not given keep their defaults.
std::string Effect(const std::string& name, const std::map<std::string, std::string>& keys,
                   const char* lineEnd = "\n")
{
    // Passing the line end in lets one test write the same settings with Windows line ends.
    std::string text = std::string("[config]") + lineEnd + "Name = " + name + lineEnd +
                       "TextureName = particle_soft.dds" + lineEnd;
    for (const auto& [key, value] : keys)
        text += key + " = " + value + lineEnd;
    return text;
}

// Counts the flags in the pool itself, because LiveCount is set only by a draw and leaves out the
// births made at the end of that draw.
int AliveCount(const GUI_ParticleEmmiter& emmiter)
{
    int alive = 0;
    for (const GUI_BaseParticle& particle : emmiter.Particles)
        alive += particle.Alive ? 1 : 0;
    return alive;
}

// Tests that need their own effects begin with Start, which writes the files and reopens the
// manager on the temporary folder. Those that check the game's effects call Ui.Start alone and let
// the lookup find them.
class Particles : public ::testing::Test
{
  protected:
    void SetUp() override { Install(Mode); }

    // Starts the program and reads the effects of the folder instead of the game's.
    void Start(const std::map<std::string, std::string>& files)
    {
        ASSERT_TRUE(Ui.Start());
        for (const auto& [name, text] : files)
            testsupport::WriteFile(Folder.Path + "/" + name, text);
        // The files have to be written before this call, since the folder is read once and later
        // lookups only search the list.
        GUI_ParticleManager::Open(Folder.Path);
    }

    // Still particles that never fade: they live until the test ends them.
    static std::map<std::string, std::string> Lasting(std::map<std::string, std::string> keys)
    {
        // A key that is already present is left alone by emplace, so a test can still give its own
        // sizes. With neither given, both sizes would default to 0.
        keys.emplace("MinSize", "5");
        keys.emplace("MaxSize", "5");
        return keys;
    }

    // Members are destroyed in reverse order, so Mode outlives the harness declared after it.
    FillMode Mode;
    UIHarness Ui{640, 480};
    testsupport::TempFolder Folder;
};

TEST_F(Particles, TheInitialBurstIsCappedAndAnEmptyOneFinishesAtOnce)
{
    Start({{"big.txt", Effect("big", Lasting({{"InitialParticles", "300"}}))},
           {"none.txt", Effect("none", Lasting({{"InitialParticles", "0"}, {"ParticlesPerSecond", "1000"}}))},
           {"part.txt", Effect("part", Lasting({{"InitialParticles", "12.9"}}))}});
    GUI_ParticleEmmiter* big = GUI_ParticleManager::CreateEmmiter("big", {100, 100});
    GUI_ParticleEmmiter* part = GUI_ParticleManager::CreateEmmiter("part", {100, 100});
    GUI_ParticleEmmiter* none = GUI_ParticleManager::CreateEmmiter("none", {100, 100});
    // Counted before any draw, so these are the bursts alone: 300 is cut to the pool's 256, and
    // 12.9 was already truncated when the file was read.
    EXPECT_EQ(AliveCount(*big), 256);
    EXPECT_EQ(AliveCount(*part), 12) << "the count is truncated";
    EXPECT_EQ(AliveCount(*none), 0);

    InFrame(Ui, Mode, [] { GUI_ParticleManager::Draw(); });
    EXPECT_EQ(big->LiveCount, 256);
    EXPECT_TRUE(big->Active);
    EXPECT_FALSE(none->Active) << "finished at its first step, whatever its rate";
    // Comparing whole lists checks the order as well: retiring the third emitter leaves the first
    // two as they were created.
    EXPECT_EQ(GUI_ParticleManager::Emmiters, (std::list<GUI_ParticleEmmiter*>{big, part}));
    EXPECT_EQ(GUI_ParticleManager::CachedEmmiters, (std::list<GUI_ParticleEmmiter*>{none}));
}

TEST_F(Particles, BirthsFollowTheMillisecondsAndTheLifetime)
{
    Start({{"rate.txt", Effect("rate", Lasting({{"InitialParticles", "1"}, {"ParticlesPerSecond", "30"}}))},
           {"short.txt", Effect("short", Lasting({{"InitialParticles", "1"}, {"ParticlesPerSecond", "100"},
                                                  {"Lifetime", "500"}}))},
           {"always.txt", Effect("always", Lasting({{"InitialParticles", "1"}, {"ParticlesPerSecond", "100"},
                                                    {"Lifetime", "0"}}))}});
    InFrame(Ui, Mode, [] {
        // The emitters in this test are drawn directly instead of through the manager, so each one
        // is stepped exactly once between clock changes.
        GUI_ParticleEmmiter* rate = GUI_ParticleManager::CreateEmmiter("rate", {50, 50});
        float started = rate->LastEmissionTime;
        GClock::Advance(20);
        rate->Draw();
        EXPECT_EQ(AliveCount(*rate), 1) << "0.6 of a particle is not born";
        EXPECT_EQ(rate->LastEmissionTime, started) << "and its time keeps adding up";
        GClock::Advance(20);
        rate->Draw();
        EXPECT_EQ(AliveCount(*rate), 2) << "1.2 particles: one birth, the rest dropped";
        EXPECT_EQ(rate->LastEmissionTime, started + 40);
        GClock::Advance(20);
        rate->Draw();
        EXPECT_EQ(AliveCount(*rate), 2) << "the dropped 0.2 does not carry over";
    });
    InFrame(Ui, Mode, [] {
        GUI_ParticleEmmiter* shortLived = GUI_ParticleManager::CreateEmmiter("short", {50, 50});
        GUI_ParticleEmmiter* always = GUI_ParticleManager::CreateEmmiter("always", {50, 50});
        // 490 ms at 100 per second makes 49 births, and the one from the burst brings each emitter
        // to 50. The short one is still inside its 500 ms.
        GClock::Advance(490);
        shortLived->Draw();
        always->Draw();
        EXPECT_EQ(AliveCount(*shortLived), 50);
        EXPECT_EQ(AliveCount(*always), 50);
        // The clock now stands 510 ms after the start, past the short lifetime. The other emitter
        // has a lifetime of 0, meaning no limit, and gains 2 more for these 20 ms.
        GClock::Advance(20);
        shortLived->Draw();
        always->Draw();
        EXPECT_EQ(AliveCount(*shortLived), 50) << "no births 500 ms after the start";
        EXPECT_EQ(AliveCount(*always), 52);
    });
}

TEST_F(Particles, AParticleDiesUndrawnWhenItsOpacityByteOrItsSizeRunsOut)
{
    // Opacity 1 x 0.003 gives a byte of 0.765, truncated to 0; a size of 0.52 x 0.95 = 0.494.
    Start({{"faded.txt", Effect("faded", Lasting({{"InitialParticles", "3"}, {"AlphaFalloff", "0.997"}}))},
           {"shrunk.txt", Effect("shrunk", {{"InitialParticles", "3"}, {"MinSize", "0.52"}, {"MaxSize", "0.52"},
                                            {"SizeFalloff", "0.05"}})},
           {"kept.txt", Effect("kept", Lasting({{"InitialParticles", "3"}, {"AlphaFalloff", "0.99"}}))}});
    InFrame(Ui, Mode, [] {
        for (const char* name : {"faded", "shrunk", "kept"})
        {
            GUI_ParticleEmmiter* emmiter = GUI_ParticleManager::CreateEmmiter(name, {50, 50});
            emmiter->Draw();
            bool kept = std::string(name) == "kept";
            // One step is enough to tell them apart. The kept effect falls to an opacity of 0.01,
            // a byte of 2.55 truncated to 2, so its three particles are still drawn.
            EXPECT_EQ(emmiter->LiveCount, kept ? 3 : 0) << name;
            EXPECT_EQ(emmiter->Active, kept) << name;
        }
    });
}

// Follows one emitter through its whole cycle: created, drawn until its particles have faded,
// retired, then taken back for a second run at another position.
TEST_F(Particles, AFinishedEmitterIsReusedByTheSameEffectOnly)
{
    Start({{"spark.txt", Effect("spark", {{"InitialParticles", "4"}, {"MinSize", "3"}, {"MaxSize", "3"},
                                          {"AlphaFalloff", "0.5"}})},
           {"other.txt", Effect("other", Lasting({{"InitialParticles", "4"}}))}});
    GUI_ParticleEmmiter* first = GUI_ParticleManager::CreateEmmiter("spark", {10, 10});
    // The hook steps the manager as frames are drawn. The wait below ends when the fading spark
    // has lost its last particle and the manager has moved its emitter to the retired list.
    Mode.OnDraw = [] { GUI_ParticleManager::Draw(); };
    ASSERT_TRUE(Ui.RunUntil([] { return !GUI_ParticleManager::CachedEmmiters.empty(); }, 30));
    Mode.OnDraw = nullptr;
    EXPECT_EQ(GUI_ParticleManager::CachedEmmiters.front(), first);
    // The retired spark is in the list at this point, so the search has to pass over it by name
    // and make a new emitter. That leaves the spark free for the next call.
    EXPECT_NE(GUI_ParticleManager::CreateEmmiter("other", {10, 10}), first);
    GUI_ParticleEmmiter* again = GUI_ParticleManager::CreateEmmiter("spark", {200, 300});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->Active);
    // The pool was empty when the emitter retired, so four live particles show that the restart
    // made a fresh burst.
    EXPECT_EQ(AliveCount(*again), 4);
    EXPECT_EQ(again->X, 200);
    EXPECT_TRUE(GUI_ParticleManager::CachedEmmiters.empty());

    // Both emitters are live again by now and are deleted here, so none of the pointers above may
    // be used after this call.
    GUI_ParticleManager::KillActiveEmmiters();
    EXPECT_TRUE(GUI_ParticleManager::Emmiters.empty());
}

TEST_F(Particles, AFileWithWindowsLineEndsReadsTheSame)
{
    Start({{"crlf.txt", Effect("crlf", {{"InitialParticles", "7"}, {"MaxSize", "2.5"}, {"Lifetime", "120"}}, "\r\n")}});
    // A carriage return left on the value would make the name differ from "crlf", and this lookup
    // would return null.
    GUI_ParticleConfig* config = GUI_ParticleConfig::Find("crlf");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->TextureName, "particle_soft.dds");
    EXPECT_EQ(config->InitialParticles, 7);
    EXPECT_FLOAT_EQ(config->MaxSize, 2.5f);
    EXPECT_FLOAT_EQ(config->Lifetime, 120.0f);
    EXPECT_FLOAT_EQ(config->MinSize, 0.0f) << "a missing key keeps its default";
}

TEST_F(Particles, AnUnknownEffectIsReportedAndNeverDrawn)
{
    // Both reports come from the emitter's constructor, the error first and then the assertion, so
    // they are announced before the emitter is created.
    Ui.ExpectReport("Particle config not found");
    Ui.ExpectReport("PConfig");
    Start({});
    GUI_ParticleEmmiter* ghost = GUI_ParticleManager::CreateEmmiter("nosuch", {100, 100});
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->Active);
    // The emitter has no configuration and is inactive from the start, so its own Draw returns at
    // once, before it would use that pointer, and the manager retires it.
    InFrame(Ui, Mode, [] { GUI_ParticleManager::Draw(); });
    EXPECT_TRUE(GUI_ParticleManager::Emmiters.empty());
    // Reuse goes by the effect name the emitter was given, which it keeps even without a
    // configuration. The constructor does not run again, so nothing is reported a second time.
    EXPECT_EQ(GUI_ParticleManager::CreateEmmiter("nosuch", {0, 0}), ghost) << "retired and reused";
}

TEST_F(Particles, TheGameEffectsDrawLightOnTheScreen)
{
    ASSERT_TRUE(Ui.Start());
    for (const char* name : {"smallpyro", "redsparks", "slowsparks"})
    {
        GUI_ParticleConfig* config = GUI_ParticleConfig::Find(name);
        ASSERT_NE(config, nullptr) << name;
        EXPECT_GT(config->InitialParticles, 0) << name;
        ASSERT_NE(config->Texture.GetTexture(), nullptr) << name;
    }
    // The middle of the 640 by 480 window, and the same point that is read back below.
    GUI_ParticleManager::CreateEmmiter("slowsparks", {320, 240});
    InFrame(Ui, Mode, UIHarness::Frames::Drawn, [] { GUI_ParticleManager::Draw(); });
    Colour centre = Ui.PixelAt(320, 240);
    EXPECT_GT(centre.R + centre.G + centre.B, 200) << "additive white over black";
    Ui.SaveShot("sparks");
}

// Each effect's spark as loaded at start-up, one still particle 40 px across: white-hot at
// the centre, its own colour half way out, nearly dark at the rim. A quad drawn without its
// texture is one flat colour all over.
TEST_F(Particles, EachGameSparkIsDrawnFromItsTexture)
{
    ASSERT_TRUE(Ui.Start());
    const struct
    {
        const char* Effect;
        int Channel; // the strongest channel half way out: 0 red, 1 green, 2 blue
    } cases[] = {{"slowsparks", 0}, {"redsparks", 0}, {"smallpyro", 2}};
    constexpr float HALF = 20; // half the side, and the radius of the dot
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Effect);
        GUI_ParticleConfig* config = GUI_ParticleConfig::Find(c.Effect);
        ASSERT_NE(config, nullptr);
        // The shared configuration is changed in place, before the emitter is created, because the
        // burst takes its values from it at that moment. Equal minimum and maximum leave the
        // random size no room to vary.
        config->MinSize = config->MaxSize = HALF;
        config->MinXVelocity = config->MaxXVelocity = 0;
        config->XScatter = config->YScatter = 0;
        config->AlphaFalloff = config->SizeFalloff = 0;
        // Exactly one particle, since overlapping ones would add up under additive blending and
        // hide the colours of the texture.
        config->InitialParticles = 1;
        config->ParticlesPerSecond = 0;
        // With no fading or shrinking, the spark of the previous round would never finish, and its
        // light would be added to this one.
        GUI_ParticleManager::KillActiveEmmiters();
        GUI_ParticleManager::CreateEmmiter(c.Effect, {320, 240});
        InFrame(Ui, Mode, UIHarness::Frames::Drawn, [] { GUI_ParticleManager::Draw(); });
        // The particle sank by the drift; the dot is round, so its turn does not matter.
        int x = 320, y = 240;
        // Radius is a share of the half side: 0.5 reads 10 pixels right of the centre and 0.85
        // reads 17.
        auto at = [&](float radius) { return Ui.PixelAt(x + int(radius * HALF), y); };
        Colour centre = at(0), half = at(0.5f), rim = at(0.85f);
        EXPECT_GT(std::min({centre.R, centre.G, centre.B}), 200) << "white-hot centre";
        EXPECT_LT(rim.R + rim.G + rim.B, 60) << "faded rim " << rim.R << "," << rim.G << "," << rim.B;
        int channels[3] = {half.R, half.G, half.B};
        // The distance from the start of the array is the channel number. On a tie max_element
        // gives the first, so three equal values would count as red.
        EXPECT_EQ(std::max_element(channels, channels + 3) - channels, c.Channel)
            << "half way out " << half.R << "," << half.G << "," << half.B;
        // Needed beside the check above, because a black pixel is also a tie and would pass for
        // red.
        EXPECT_GT(channels[c.Channel], 30);
        Ui.SaveShot(c.Effect);
    }
}
} // namespace
