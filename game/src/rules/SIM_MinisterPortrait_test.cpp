/*
 * Checks how a minister's layered face is drawn from the shared portrait data, how the layers
 * depend on one another, and how the recipe survives saving and loading. The tests create
 * ministers through a fixture helper, which sets gender and skin tone and then draws the portrait;
 * the pool keeps those ministers, so cached names must differ between them until the pool is
 * released. Random draws are pinned by reseeding where a test compares exact results, and counted
 * over hundreds of faces where it checks coverage. Composition is observed through recording hooks
 * that stand in for the renderer.
 */
#include "SIM_MinisterPortrait.h"

#include "CabinetTestSupport.h"
#include "GRand.h"
#include "SIM_Minister.h"
#include "SIM_PortraitManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using testsupport::CabinetTest;
using testsupport::RecordingHooks;

namespace
{
using Portrait = SIM_MinisterPortrait;

class PortraitTest : public CabinetTest
{
  protected:
    // A new recipe for a minister of that gender and skin tone.
    SIM_Minister* Face(int gender, bool defaultTone = true)
    {
        // Constructing the minister is enough to enter it in the pool, which owns it from then on;
        // that is why the tests here never delete one.
        auto* minister = new SIM_Minister();
        minister->Gender = gender;
        // Gender and tone have to be set before the portrait is initialised, because the draw
        // chooses its pictures and palettes from them.
        minister->BDefaultSkinTone = defaultTone ? 1 : 0;
        minister->Portrait.Initialise(minister);
        return minister;
    }

    // The variant number in a layer name such as "m_face_11.dds"; 0 for an empty layer.
    static int Variant(const std::string& layer)
    {
        if (layer.empty())
            return 0;
        // The number starts after the last underscore and atoi stops at the dot, so
        // "m_face_11.dds" is read from "11.dds" and gives 11.
        return std::atoi(layer.c_str() + layer.rfind('_') + 1);
    }

    // Alpha is compared too, so a transparent black is not taken for an opaque one.
    static bool Same(const LibColor& a, const LibColor& b)
    {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }

    static bool In(const std::vector<LibColor>& palette, const LibColor& colour)
    {
        for (const LibColor& entry : palette)
        {
            if (Same(entry, colour))
                return true;
        }
        return false;
    }

    SIM_PortraitManager& Manager = SIM_GetPortraitManager();
    const LibColor White{255, 255, 255, 255};
};
} // namespace

TEST_F(PortraitTest, TheColourFileAndTheLayerPicturesAreRead)
{
    SIM_PortraitManager& manager = Manager;
    // The manager is shared and may hold the data already, so it is loaded here just when its flag
    // says otherwise.
    if (!manager.BLoaded)
        manager.Load();
    EXPECT_EQ(manager.ColourLists[SIM_PortraitManager::COLORS_SKIN].size(), 2u);
    EXPECT_EQ(manager.ColourLists[SIM_PortraitManager::COLORS_BLACKHAIR].size(), 1u);
    const LibColor& first = manager.ColourLists[SIM_PortraitManager::COLORS_SKIN][0];
    EXPECT_TRUE(Same(first, LibColor{250, 220, 190, 255}));
    EXPECT_EQ(manager.VarietyCounts[SIM_PortraitManager::VARIETY_MALE_FACES], 12);
    EXPECT_EQ(manager.VarietyCounts[SIM_PortraitManager::VARIETY_FEMALE_EARRINGS], 3);

    EXPECT_TRUE(manager.IsValidResource("m_face_11.dds"));
    EXPECT_TRUE(manager.IsValidResource("f_face_3.dds")); // through its ".png"
    // The count of 3 earrings above does not promise three pictures: variant 3 can be drawn, yet
    // there is no picture for it.
    EXPECT_FALSE(manager.IsValidResource("f_earrings_3.dds"));
    EXPECT_FALSE(manager.IsValidResource("m_face_13.dds"));
    // Names are bare file names; a folder in front makes even a known picture's name invalid.
    EXPECT_FALSE(manager.IsValidResource("faces/m_face_1.dds"));
}

TEST_F(PortraitTest, TheSameSeedDrawsTheSameFace)
{
    for (int gender : {0, 1})
    {
        GRandom::Init(40000, 11);
        const std::string first = Face(gender)->Portrait.GetSaveData();
        // The first minister must leave the pool before the second draw. Its cached name would
        // otherwise be taken, the same seed would have to draw another one, and the saved texts
        // would differ.
        SIM_GetMinisters().Release();
        GRandom::Init(40000, 11);
        EXPECT_EQ(Face(gender)->Portrait.GetSaveData(), first);
        SIM_GetMinisters().Release();
    }
}

TEST_F(PortraitTest, AMansLayersFollowHisFace)
{
    std::set<int> faces;
    // With twelve equally likely faces, 300 draws miss a given one with a chance of about
    // (11/12)^300, far below one in a billion. Every third man has the other skin tone.
    for (int i = 0; i < 300; ++i)
    {
        const Portrait& p = Face(0, i % 3 != 0)->Portrait;
        const int face = Variant(p.Layers[Portrait::LAYER_FACE]);
        faces.insert(face);
        EXPECT_TRUE(p.Layers[Portrait::LAYER_HAIR_BEHIND].empty());
        EXPECT_TRUE(p.Layers[Portrait::LAYER_EARRINGS].empty());
        // The suit number is read from the jacket, and the skin and tie pictures must carry the
        // same one; the eyes follow the face in the same way.
        const int suit = Variant(p.Layers[Portrait::LAYER_JACKET]);
        const int hair = Variant(p.Layers[Portrait::LAYER_HAIR]);
        EXPECT_EQ(p.Layers[Portrait::LAYER_SKIN], "m_skin_" + std::to_string(suit) + ".dds");
        EXPECT_EQ(p.Layers[Portrait::LAYER_TIE], "m_tie_" + std::to_string(suit) + ".dds");
        EXPECT_EQ(p.Layers[Portrait::LAYER_EYES], "m_eyes_" + std::to_string(face) + ".dds");
        if (face == 4 || face == 11)
        {
            // These faces have their own suit and hair, and no glasses.
            EXPECT_EQ(suit, 4);
            EXPECT_EQ(hair, 4);
            EXPECT_TRUE(p.Layers[Portrait::LAYER_GLASSES].empty());
        }
        else
        {
            // Suit and hair 4 are kept for the two special faces. Number 11 is excluded as well,
            // although face 11 itself wears suit and hair 4, so no man gets suit or hair 11.
            EXPECT_TRUE(suit != 4 && suit != 11) << suit;
            EXPECT_TRUE(hair != 4 && hair != 11) << hair;
        }
        EXPECT_TRUE(In(Manager.ColourLists[SIM_PortraitManager::COLORS_TIE], p.Colours[Portrait::LAYER_TIE]));
        EXPECT_TRUE(
            In(Manager.ColourLists[SIM_PortraitManager::COLORS_JACKET], p.Colours[Portrait::LAYER_JACKET]));
        // One colour serves both layers. Two separate draws from the palette would sometimes give
        // a face that does not match the body.
        EXPECT_TRUE(Same(p.Colours[Portrait::LAYER_SKIN], p.Colours[Portrait::LAYER_FACE]));
        EXPECT_TRUE(Same(p.Colours[Portrait::LAYER_EYE_WHITES], White));
        EXPECT_TRUE(Same(p.Colours[Portrait::LAYER_GLASSES], White));
        // A man has no earrings, so this colour keeps the all-zero value the constructor gave it,
        // while the glasses are set to white even when he wears none.
        EXPECT_TRUE(Same(p.Colours[Portrait::LAYER_EARRINGS], LibColor{0, 0, 0, 0}));
    }
    EXPECT_EQ(faces.size(), 12u); // every face came up, 4 and 11 among them
}

TEST_F(PortraitTest, AWomansLayersAndColours)
{
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
    {
        const bool defaultTone = i % 2 == 0;
        const Portrait& p = Face(1, defaultTone)->Portrait;
        for (const std::string& layer : p.Layers)
        {
            seen.insert(layer);
            // With a count of 3 every variant number is 1, 2 or 3, never 0.
            if (!layer.empty())
            {
                EXPECT_TRUE(Variant(layer) >= 1 && Variant(layer) <= 3) << layer;
            }
        }
        const int hair = Variant(p.Layers[Portrait::LAYER_HAIR]);
        EXPECT_EQ(p.Layers[Portrait::LAYER_HAIR_BEHIND], "f_hairback_" + std::to_string(hair) + ".dds");
        EXPECT_TRUE(Same(p.Colours[Portrait::LAYER_HAIR], p.Colours[Portrait::LAYER_HAIR_BEHIND]));
        EXPECT_TRUE(Same(p.Colours[Portrait::LAYER_TIE], White));
        EXPECT_TRUE(Same(p.Colours[Portrait::LAYER_EARRINGS], White));
        EXPECT_TRUE(In(Manager.ColourLists[SIM_PortraitManager::COLORS_FEMALEJACKET],
                       p.Colours[Portrait::LAYER_JACKET]));
        // The tone picks the skin and hair palettes together. The black hair palette has a single
        // entry in the test data, so women of the other tone all share that hair colour.
        const auto skin =
            defaultTone ? SIM_PortraitManager::COLORS_SKIN : SIM_PortraitManager::COLORS_BLACKSKIN;
        const auto hairColours =
            defaultTone ? SIM_PortraitManager::COLORS_HAIR : SIM_PortraitManager::COLORS_BLACKHAIR;
        EXPECT_TRUE(In(Manager.ColourLists[skin], p.Colours[Portrait::LAYER_SKIN]));
        EXPECT_TRUE(In(Manager.ColourLists[hairColours], p.Colours[Portrait::LAYER_HAIR]));
    }
    // A face whose ".dds" is missing but whose ".png" exists stays under its ".dds" name; the
    // earrings that do not exist at all are dropped.
    EXPECT_EQ(seen.count("f_face_3.dds"), 1u);
    EXPECT_EQ(seen.count("f_earrings_2.dds"), 1u);
    EXPECT_EQ(seen.count("f_earrings_3.dds"), 0u);
    // Each count is 0 or 1 because the names are in a set, so a sum of 2 means that both pictures
    // came up.
    EXPECT_EQ(seen.count("f_glasses_1.dds") + seen.count("f_glasses_2.dds"), 2u);
}

TEST_F(PortraitTest, SavingAndLoadingKeepsTheRecipe)
{
    for (int gender : {0, 1})
    {
        const Portrait& drawn = Face(gender)->Portrait;
        const std::string saved = drawn.GetSaveData();
        auto* loaded = new SIM_Minister();
        // The loaded minister has had no draw of its own, so all it shows must come from the text.
        // The drawn one is still in the pool with the same cached name, and loading keeps that
        // name all the same.
        loaded->Portrait.ApplyLoadData(saved);
        const Portrait& p = loaded->Portrait;
        for (int i = 0; i < Portrait::NUM_LAYERS; ++i)
        {
            EXPECT_EQ(p.Layers[i], drawn.Layers[i]);
            EXPECT_TRUE(Same(p.Colours[i], drawn.Colours[i])) << i;
        }
        EXPECT_EQ(p.BMirrored, drawn.BMirrored);
        EXPECT_EQ(p.CachedFilename, drawn.CachedFilename);
        EXPECT_EQ(p.GetSaveData(), saved);
        EXPECT_FALSE(p.BCached);
    }
    EXPECT_EQ(DebugCount("Saved portrait"), 0u);
}

TEST_F(PortraitTest, ASavedPortraitMayNameOnlyPicturesOfThePortraitData)
{
    RecordingHooks hooks;
    // Eleven groups of five fields, then the mirrored flag and the cached name. Layers 0, 2 and 3
    // name unknown pictures; the two empty layers at the end are valid and cause no warning.
    std::string saved = "../../outside.dds,1,2,3,4,m_jacket_2.dds,5,6,7,8,/tmp/m_skin_2.dds,0,0,0,0,"
                        "m_shirt_99.dds,0,0,0,0,m_tie_2.dds,0,0,0,0,m_face_1.dds,0,0,0,0,"
                        "m_whites_1.dds,0,0,0,0,m_eyes_1.dds,0,0,0,0,m_hair_1.dds,0,0,0,0,,0,0,0,0,,0,0,0,0,"
                        "1,123456.dds";
    auto* minister = new SIM_Minister();
    // The texture has to be known before loading, since loading itself looks it up and sets the
    // cached flag.
    hooks.Textures = {"123456.dds"};
    minister->Portrait.ApplyLoadData(saved);
    const Portrait& p = minister->Portrait;
    EXPECT_EQ(p.Layers[0], "");
    EXPECT_EQ(p.Layers[1], "m_jacket_2.dds");
    EXPECT_EQ(p.Layers[2], "");
    EXPECT_EQ(p.Layers[3], "");
    EXPECT_EQ(p.Layers[8], "m_hair_1.dds");
    // The dropped layer before this one still uses up its five fields, so the jacket gets 5 to 8
    // and not its neighbour's colour.
    EXPECT_EQ(p.Colours[1].r, 5);
    EXPECT_EQ(p.Colours[1].a, 8);
    EXPECT_TRUE(p.BMirrored);
    EXPECT_EQ(p.CachedFilename, "123456.dds");
    EXPECT_TRUE(p.BCached); // the renderer holds the texture already
    EXPECT_EQ(DebugCount("is not a minister picture; the layer is dropped"), 3u);

    // A cached name not of the generated form is replaced by a new one.
    for (const char* bad : {"../evil.dds", "12345.dds", "1234567.dds", "12a456.dds", "123456.png", ""})
    {
        // Everything after the last comma is replaced. None of the bad names contains a comma, so
        // the next pass finds the same place again.
        saved.replace(saved.rfind(',') + 1, std::string::npos, bad);
        minister->Portrait.ApplyLoadData(saved);
        EXPECT_TRUE(SIM_MinisterPortrait::IsGeneratedFilename(minister->Portrait.CachedFilename)) << bad;
        // The first load had set the flag, so a load that draws a new name must also clear it.
        EXPECT_FALSE(minister->Portrait.BCached);
    }
    EXPECT_EQ(DebugCount("is not of the form of six digits"), 6u);
}

TEST_F(PortraitTest, AnEmptyPaletteGivesWhiteWithoutADraw)
{
    SIM_PortraitManager empty;
    // Marked as loaded by hand, so that the manager counts as ready while its lists are empty.
    empty.BLoaded = true;
    GSrand(5);
    // Peeks at the first value of seed 5 and then reseeds. If a later call used up a draw, the
    // next GRand would return the second value instead.
    const int next = GRand();
    GSrand(5);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Same(empty.GetRandomColor(SIM_PortraitManager::COLORS_EYES), White));
    EXPECT_EQ(GRand(), next);
    EXPECT_EQ(ErrorCount("num > 0"), 1u); // reported once

    // A count below 1 gives variant 1, also without a draw.
    GSrand(5);
    EXPECT_EQ(empty.GetLayerChoice(SIM_PortraitManager::VARIETY_MALE_HAIR), 1);
    EXPECT_EQ(GRand(), next);
    empty.VarietyCounts[SIM_PortraitManager::VARIETY_MALE_HAIR] = 3;
    GSrand(5);
    // The draw is reduced to 1 to 3: a draw of 7 would give 7 % 3 + 1 = 2.
    EXPECT_EQ(empty.GetLayerChoice(SIM_PortraitManager::VARIETY_MALE_HAIR), next % 3 + 1);
}

TEST_F(PortraitTest, PreCachingComposesTheFacesOfAvailableAndServingMinistersOnly)
{
    RecordingHooks hooks;
    SIM_Minister* available = Face(0);
    SIM_Minister* serving = Face(1);
    serving->Status = SIM_Minister::STATUS_IN_CABINET;
    SIM_Minister* cached = Face(0);
    Face(1)->Status = SIM_Minister::STATUS_DEPARTED;
    Face(0)->Status = SIM_Minister::STATUS_FIRED;
    // This minister is available too, but the renderer holds the texture, so the face is marked as
    // cached without being composed.
    hooks.Textures = {cached->Portrait.CachedFilename};

    Manager.PreCacheMinisters();

    // The whole list is compared, so the order counts as well: composition happens inside the
    // lock, and one begin and end pair encloses both faces.
    EXPECT_EQ(hooks.Calls, (std::vector<std::string>{
                               "LockRenderer()",
                               "BeginPortraitComposition()",
                               "ComposeMinisterPortrait(" + available->Portrait.CachedFilename + ")",
                               "ComposeMinisterPortrait(" + serving->Portrait.CachedFilename + ")",
                               "EndPortraitComposition()",
                               "UnlockRenderer()",
                           }));
    EXPECT_TRUE(available->Portrait.BCached);
    EXPECT_TRUE(cached->Portrait.BCached);
    EXPECT_EQ(DebugCount("Pre-caching minister portraits"), 1u);
    EXPECT_EQ(DebugCount("Finished pre-caching minister portraits"), 1u);
}

TEST_F(PortraitTest, WithoutARendererNothingIsComposed)
{
    // No recording hooks are installed here, so there is no renderer to compose with; pre-caching
    // must return without marking the face as cached.
    SIM_Minister* minister = Face(0);
    Manager.PreCacheMinisters();
    EXPECT_FALSE(minister->Portrait.BCached);
}
