#include "AssetGenerator.h"
#include "AttackArt.h"
#include "FontBaker.h"
#include "GlyphCells.h"
#include "PictureList.h"
#include "TestSupport.h"
#include "VoterArt.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

using testsupport::U32;

namespace
{
namespace fs = std::filesystem;

// Level 0 of a generated DDS file.
struct Texture
{
    uint32_t Width = 0;
    uint32_t Height = 0;
    std::string Bytes;
    int Alpha(uint32_t x, uint32_t y) const { return Channel(x, y, 3); }
    // Channels are stored B, G, R, A.
    int Channel(uint32_t x, uint32_t y, int c) const
    {
        return static_cast<unsigned char>(Bytes[128 + (static_cast<size_t>(y) * Width + x) * 4 + c]);
    }
    int Red(uint32_t x, uint32_t y) const { return Channel(x, y, 2); }
    int Green(uint32_t x, uint32_t y) const { return Channel(x, y, 1); }
    // How many texels of a row are visible.
    int RowInk(uint32_t y) const
    {
        int n = 0;
        for (uint32_t x = 0; x < Width; ++x)
            n += Alpha(x, y) > 127;
        return n;
    }
    // The widest row of [y0, y1).
    int WidestRow(uint32_t y0, uint32_t y1) const
    {
        int widest = 0;
        for (uint32_t y = y0; y < y1; ++y)
            widest = std::max(widest, RowInk(y));
        return widest;
    }
    // Whether any texel of the rectangle [x0, x1) × [y0, y1) is visible.
    bool AnyInk(uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) const
    {
        for (uint32_t y = y0; y < y1; ++y)
            for (uint32_t x = x0; x < x1; ++x)
                if (Alpha(x, y) > 0)
                    return true;
        return false;
    }
};

// Runs the generator program into a fresh folder.
bool Generate(const testsupport::TempFolder& folder)
{
    return testsupport::Run(std::string("'") + PALVANE_ASSETGEN_EXE + "' --data '" + folder.Path +
                            "' --fonts '" + PALVANE_FONT_FOLDER + "' > /dev/null");
}

// The generator's output as the build wrote it into the data folder (the build runs the same
// generator whenever it or what it reads changes); only the tests of a run itself start one.
class GeneratedAssets : public ::testing::Test
{
  protected:
    static Texture Load(const std::string& name)
    {
        Texture t;
        t.Bytes = testsupport::ReadFile(Built / name);
        if (t.Bytes.size() >= 128)
        {
            t.Height = U32(t.Bytes, 12);
            t.Width = U32(t.Bytes, 16);
        }
        return t;
    }

    static inline const fs::path Built = PALVANE_DATA_FOLDER;
};

// Which 8 x 8 cells of the top rows of a figure are mostly ink: its silhouette.
std::vector<int> Silhouette(int width, int rows, const std::function<bool(int x, int y)>& inked)
{
    std::vector<int> mask(size_t(width / 8) * size_t(rows / 8));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            mask[size_t(y / 8) * size_t(width / 8) + size_t(x / 8)] += inked(x, y);
    for (int& cell : mask)
        cell = cell > 32;
    return mask;
}

// No two figures share a silhouette: each pair differs in a dozen cells at least.
void ExpectSilhouettesApart(const std::map<std::string, std::vector<int>>& masks)
{
    for (auto a = masks.begin(); a != masks.end(); ++a)
        for (auto b = std::next(a); b != masks.end(); ++b)
        {
            int differ = 0;
            for (size_t i = 0; i < a->second.size(); ++i)
                differ += a->second[i] != b->second[i];
            EXPECT_GE(differ, 12) << a->first << " and " << b->first << " look alike";
        }
}
} // namespace

TEST_F(GeneratedAssets, WritesExactlyTheListedFilesAndGitIgnoresThem)
{
    const testsupport::TempFolder run;
    ASSERT_TRUE(Generate(run));
    std::set<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(run.Path))
        if (entry.is_regular_file())
            written.insert(fs::relative(entry.path(), run.Path).generic_string());
    const std::vector<std::string> listed = testsupport::ListedLines(PALVANE_GENERATED_LIST);
    EXPECT_EQ(written, std::set<std::string>(listed.begin(), listed.end()));

    const std::string ignore = testsupport::ReadFile(PALVANE_DATA_GITIGNORE);
    for (const std::string& name : listed)
        EXPECT_NE(ignore.find("/" + name + "\n"), std::string::npos) << name << " is not in data/.gitignore";
}

// A fresh run writes the same bytes as the build's run.
TEST_F(GeneratedAssets, TwoRunsWriteTheSameBytes)
{
    const testsupport::TempFolder second;
    ASSERT_TRUE(Generate(second));
    for (const std::string& name : testsupport::ListedLines(PALVANE_GENERATED_LIST))
    {
        const std::string a = testsupport::ReadFile(Built / name);
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == testsupport::ReadFile(second / name)) << name << " differs between runs";
    }
}

TEST_F(GeneratedAssets, EveryTextureHasAValidHeaderAndItsDeclaredSize)
{
    // Sizes on which the widgets' texture coordinates and cell grids land (see InterfaceArt.cpp).
    const std::map<std::string, std::pair<uint32_t, uint32_t>> sizes = {
        {"window_background.dds", {128, 128}}, {"ui_general_textbutton.dds", {32, 32}},
        {"19px_highlight.dds", {32, 32}},      {"ui_atlas1.dds", {512, 256}},
        {"circular_wipe.dds", {512, 512}},     {"ui_large_progbar.dds", {64, 32}},
        {"ui_effect_bar.dds", {128, 32}},      {"ui_scrollbar.dds", {128, 32}},
        {"mainmenu_atlas.dds", {1024, 1024}},  {"mainmenu_spacer.dds", {4, 256}},
        {"ui_topstrip_bg.dds", {128, 64}},     {"ui_topstrip_rightmost.dds", {128, 64}},
        {"ui_policy_slider.dds", {128, 64}},   {"loading_gear.dds", {256, 256}},
        {"slider_bar.dds", {16, 16}},          {"ui_policy_apply_button.dds", {64, 64}},
        {"circ_highlight.dds", {128, 128}},    {"gui_arrow.dds", {32, 32}},
        {"effect_icon_income.dds", {64, 64}},  {"icons_incometax.dds", {128, 128}},
        {"sit_recession.dds", {128, 128}},     {"sector_economy.dds", {256, 256}},
        {"arrow_both.dds", {32, 32}},          {"arrow_white.dds", {32, 32}},
        {"arrow_up.dds", {20, 20}},            {"arrow_down.dds", {20, 20}},
        {"polls_key.dds", {64, 32}},           {"blue_circicon.dds", {128, 128}},
        {"vg_poor.dds", {256, 512}},           {"vg_everyone.dds", {256, 512}},
        {"ui_strip_highlight.dds", {32, 32}},
    };
    // The trend arrows are drawn texel for texel at their own size.
    const std::set<std::string> anySize = {"arrow_up.dds", "arrow_down.dds"};
    for (const std::string& name : testsupport::ListedLines(PALVANE_GENERATED_LIST))
    {
        if (fs::path(name).extension() != ".dds")
            continue;
        SCOPED_TRACE(name);
        const Texture t = Load(name);
        ASSERT_GE(t.Bytes.size(), 128u);
        EXPECT_EQ(t.Bytes.substr(0, 4), "DDS ");
        EXPECT_EQ(U32(t.Bytes, 4), 124u);
        EXPECT_EQ(U32(t.Bytes, 88), 32u);
        EXPECT_EQ(U32(t.Bytes, 104), 0xFF000000u);
        if (!anySize.count(fs::path(name).filename().string()))
        {
            EXPECT_EQ(t.Width & (t.Width - 1), 0u);
            EXPECT_EQ(t.Height & (t.Height - 1), 0u);
        }
        const uint32_t levels = std::max(1u, U32(t.Bytes, 28));
        size_t expected = 128;
        for (uint32_t i = 0, w = t.Width, h = t.Height; i < levels;
             ++i, w = std::max(1u, w / 2), h = std::max(1u, h / 2))
            expected += static_cast<size_t>(w) * h * 4;
        EXPECT_EQ(t.Bytes.size(), expected);
        const auto size = sizes.find(fs::path(name).filename().string());
        if (size != sizes.end())
        {
            EXPECT_EQ(std::make_pair(t.Width, t.Height), size->second);
        }
    }
}

TEST_F(GeneratedAssets, FontsFollowTheCellGridAndTheirWidthTables)
{
    for (const AssetGenerator::FontSpec& font : AssetGenerator::Fonts())
    {
        const std::string widthBytes =
            testsupport::ReadFile(Built / (std::string("fonts/") + font.Name + ".dds.dat"));
        ASSERT_EQ(widthBytes.size(), 1024u) << font.Name;
        auto width = [&](unsigned char c)
        { return static_cast<int32_t>(U32(widthBytes, 4 * GlyphCells::CellOfCode(c))); };
        EXPECT_GT(width('W'), width('i')) << font.Name;
        EXPECT_GT(width('%'), 0) << font.Name;
        for (int cell = 0; cell < 256; ++cell)
        {
            const int32_t w = static_cast<int32_t>(U32(widthBytes, 4 * cell));
            EXPECT_GE(w, 0);
            EXPECT_LT(w, font.CellSize) << font.Name << " cell " << cell;
            if (cell < GlyphCells::GridCells && GlyphCells::CodeOfCell(cell) >= 0)
            {
                EXPECT_GT(w, 0) << font.Name << " cell " << cell;
            }
        }

        for (int scale : {1, 2})
        {
            const std::string name = std::string(font.Name) + (scale == 2 ? "x2" : "") + ".dds";
            SCOPED_TRACE(name);
            const Texture t = Load("bitmaps/fonts/" + name);
            const uint32_t cell = static_cast<uint32_t>(font.CellSize * scale);
            const uint32_t gridWidth = GlyphCells::Columns * cell;
            const uint32_t gridHeight = GlyphCells::Rows * cell;
            ASSERT_EQ(t.Width, static_cast<uint32_t>(FontBaker::TextureSide(static_cast<int>(cell))));
            ASSERT_EQ(t.Height, t.Width);
            ASSERT_GE(t.Width, std::max(gridWidth, gridHeight));
            ASSERT_LT(t.Width / 2, std::max(gridWidth, gridHeight)); // the smallest that holds the grid

            // The first texel is clear, so glyphs outside the grid (drawn with u and v 0) show nothing.
            EXPECT_EQ(t.Alpha(0, 0), 0);
            const int a = GlyphCells::CellOfCode('A');
            const uint32_t ax = static_cast<uint32_t>(a % GlyphCells::Columns) * cell;
            const uint32_t ay = static_cast<uint32_t>(a / GlyphCells::Columns) * cell;
            EXPECT_TRUE(t.AnyInk(ax, ay, ax + cell, ay + cell));
            // Nothing past the last cell of the grid: below it and right of it.
            EXPECT_FALSE(t.AnyInk(0, gridHeight, t.Width, t.Height));
            EXPECT_FALSE(t.AnyInk(gridWidth, 0, t.Width, gridHeight));
        }
    }
}

TEST_F(GeneratedAssets, AtlasCellsNamedByTheWidgetsAreDrawn)
{
    const Texture atlas = Load("bitmaps/interface/ui_atlas1.dds");
    ASSERT_EQ(atlas.Width, 512u);
    struct Probe
    {
        const char* What;
        uint32_t X, Y;
        bool Visible;
    };
    const Probe probes[] = {
        {"close button, cell 27", 3 * 64 + 32, 3 * 64 + 10, true},
        {"close button under the mouse, cell 28", 4 * 64 + 32, 3 * 64 + 10, true},
        {"round dot, cell 29", 5 * 64 + 32, 3 * 64 + 32, true},
        {"next turn, cell 10", 2 * 64 + 32, 64 + 32, true},
        {"capital icon inside u .75-.859 v .5-.742", 384 + 28, 128 + 40, true},
        {"capital icon leaves the rest of its cell clear", 384 + 60, 128 + 40, false},
        {"rosette of the pledge marker, cell 14", 6 * 64 + 32, 64 + 32, true},
        {"value bar track, u 0-.0625 v .75-.8125", 16, 200, true},
        {"value bar fill, v .8125-.875", 16, 216, true},
        {"line strip, u 0-.03125 v .9375-1", 8, 248, true},
        {"free cell 23", 7 * 64 + 32, 2 * 64 + 32, false},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(atlas.Alpha(p.X, p.Y) > 0, p.Visible) << p.What;
}

// The policy window cuts its knob, its bar's three pieces and its buttons' icons from these.
TEST_F(GeneratedAssets, ThePolicyWindowsPicturesHoldWhatItCutsFromThem)
{
    const Texture knob = Load("bitmaps/interface/ui_policy_slider.dds");
    EXPECT_TRUE(knob.AnyInk(40, 20, 53, 42)) << "the knob within u 0-.7265625, v 0-.96875";
    EXPECT_FALSE(knob.AnyInk(95, 0, 128, 64));
    EXPECT_FALSE(knob.AnyInk(0, 63, 128, 64));
    const Texture bar = Load("bitmaps/interface/slider_bar.dds");
    for (uint32_t x : {1u, 6u, 14u}) // left cap, middle, right cap
        EXPECT_TRUE(bar.AnyInk(x, 6, x + 1, 10)) << x;
    for (const char* button : {"apply", "cancel", "revert"})
        for (const char* look : {"", "_h"})
        {
            const Texture icon =
                Load(std::string("bitmaps/interface/ui_policy_") + button + "_button" + look + ".dds");
            EXPECT_TRUE(icon.AnyInk(10, 10, 30, 30)) << button << look;
            EXPECT_FALSE(icon.AnyInk(41, 0, 64, 64) || icon.AnyInk(0, 41, 64, 64)) << button << look;
        }
    const std::string divider = testsupport::ReadFile(Built / "bitmaps/interface/divider.bmp");
    ASSERT_EQ(divider.size(), 54u + 64 * 4 * 3);
    EXPECT_EQ(divider.substr(0, 2), "BM");
    EXPECT_EQ(U32(divider, 18), 64u);
    EXPECT_EQ(U32(divider, 22), 4u);
}

// The voter screens tint the swatch, the disc and the change arrows, turn the white arrow by
// 180 degrees for a fall, and show the left part of a threat gauge: the swatch fills exactly the
// area they cut, the disc the picture, each arrow points the way its name says, and the gauges
// are BMP files whose colour rises to the right. (One test: each starts the generator.)
TEST_F(GeneratedAssets, TheVoterScreensPicturesHoldWhatTheyCut)
{
    const Texture key = Load("bitmaps/interface/polls_key.dds");
    for (uint32_t y = 0; y < key.Height; ++y)
        for (uint32_t x = 0; x < key.Width; ++x)
            ASSERT_EQ(key.Alpha(x, y) == 255, x < 42 && y < 19) << x << "," << y;
    EXPECT_EQ(key.Red(20, 9), 255);
    EXPECT_EQ(key.Green(20, 9), 255);

    const Texture disc = Load("bitmaps/interface/blue_circicon.dds");
    EXPECT_EQ(disc.Alpha(64, 64), 255);
    EXPECT_EQ(disc.Red(64, 64) + disc.Green(64, 64), 510) << "white, to take its tint";
    for (auto [x, y] : {std::pair{1u, 64u}, {126u, 64u}, {64u, 1u}, {64u, 126u}})
        EXPECT_GT(disc.Alpha(x, y), 127) << "the disc reaches the edge at " << x << "," << y;
    EXPECT_FALSE(disc.AnyInk(0, 0, 10, 10));

    // A head is wider than the shaft.
    const Texture white = Load("bitmaps/interface/arrow_white.dds");
    EXPECT_GT(white.WidestRow(0, 16), white.WidestRow(16, 32) + 8) << "the head is at the top";
    const Texture both = Load("bitmaps/interface/arrow_both.dds");
    EXPECT_GT(both.WidestRow(0, 13), both.RowInk(16) + 8);
    EXPECT_GT(both.WidestRow(19, 32), both.RowInk(16) + 8);
    const Texture up = Load("bitmaps/interface/arrow_up.dds");
    const Texture down = Load("bitmaps/interface/arrow_down.dds");
    EXPECT_GT(up.WidestRow(0, 11), up.WidestRow(11, 20) + 4);
    EXPECT_GT(down.WidestRow(9, 20), down.WidestRow(0, 9) + 4);
    EXPECT_GT(up.Green(10, 12), up.Red(10, 12) + 60) << "rising is green";
    EXPECT_GT(down.Red(10, 8), down.Green(10, 8) + 60) << "falling is red";

    // The threat gauges are plain 24-bit BMP files whose left part the screens show: the colour
    // runs towards alarm from left to right, the extremist gauge redder than the protest one.
    struct Bmp
    {
        std::string Bytes;
        // R, G, B of texel (x, y), y from the top (rows are stored bottom first, padded to 4).
        int At(int x, int y, int c) const
        {
            const int w = int(U32(Bytes, 18)), h = int(U32(Bytes, 22));
            const size_t row = size_t((w * 3 + 3) & ~3);
            return static_cast<unsigned char>(Bytes[54 + row * size_t(h - 1 - y) + size_t(x) * 3 + size_t(2 - c)]);
        }
    };
    Bmp gauges[2];
    for (int i = 0; i < 2; ++i)
    {
        const std::string name = i ? "threat.bmp" : "lowthreat.bmp";
        SCOPED_TRACE(name);
        gauges[i].Bytes = testsupport::ReadFile(Built / ("bitmaps/interface/" + name));
        const std::string& b = gauges[i].Bytes;
        ASSERT_EQ(b.size(), 54u + 256 * 16 * 3);
        EXPECT_EQ(b.substr(0, 2), "BM");
        EXPECT_EQ(U32(b, 18), 256u);
        EXPECT_EQ(U32(b, 22), 16u);
        EXPECT_EQ(U32(b, 28) & 0xFFFF, 24u);
        EXPECT_EQ(U32(b, 30), 0u) << "uncompressed";
        EXPECT_GT(gauges[i].At(4, 8, 1), gauges[i].At(250, 8, 1) + 40) << "less green towards the right";
    }
    EXPECT_LT(gauges[1].At(250, 8, 1), gauges[0].At(250, 8, 1)) << "the extremist gauge is redder";
}


// Each voter group's figure stands inside its picture with a clear border (drawn small, no
// neighbour's texels bleed in), from near the top to near the bottom, and no two groups share a
// silhouette once drawn at 32 x 64 in one dark tint.
TEST_F(GeneratedAssets, VoterFiguresStandClearAndApart)
{
    std::map<std::string, std::vector<int>> masks;
    for (const std::string& name : testsupport::ListedLines(PALVANE_GENERATED_LIST))
    {
        if (name.rfind("bitmaps/icons/vg_", 0) != 0)
            continue;
        SCOPED_TRACE(name);
        const Texture t = Load(name);
        ASSERT_EQ(std::make_pair(t.Width, t.Height), std::make_pair(256u, 512u));
        EXPECT_FALSE(t.AnyInk(0, 0, 256, 1) || t.AnyInk(0, 511, 256, 512) || t.AnyInk(0, 0, 1, 512) ||
                     t.AnyInk(255, 0, 256, 512));
        EXPECT_TRUE(t.AnyInk(96, 40, 160, 90)) << "a head near the top";
        EXPECT_TRUE(t.AnyInk(60, 470, 196, 495)) << "feet near the bottom";
        masks[name] =
            Silhouette(256, 512, [&t](int x, int y) { return t.Alpha(uint32_t(x), uint32_t(y)) > 127; });
    }
    ASSERT_GE(masks.size(), 20u);
    ExpectSilhouettesApart(masks);
}

// A figure the picture list names but the generator does not know is refused.
TEST(VoterFigures, AnUnknownFigureIsRefused)
{
    Canvas figure(1, 1);
    EXPECT_FALSE(VoterArt::Figure({"no_such_figure", 0, 0, 0, 0}, figure));
    EXPECT_TRUE(VoterArt::Figure({VoterArt::Recipes().front(), 0x808080, 0x404040, 0xE0B090, 0x302010}, figure));
}

// Each attacker stands dark against a lighter sky, head near the top and feet near the
// bottom, and no two share a silhouette (compared above the horizon, where the ground is not
// as dark as the figure); a figure the list names but the generator does not know is refused.
TEST(AttackFigures, StandDarkAgainstTheSkyAndApart)
{
    const uint32_t sky = 0x6080B0, glow = 0xE0A060;
    std::vector<uint8_t> rgb;
    EXPECT_FALSE(AttackArt::Protagonist({"no_such_figure", sky, glow}, rgb));
    const int W = AttackArt::PROTAGONIST_W, H = AttackArt::PROTAGONIST_H;
    std::map<std::string, std::vector<int>> masks;
    for (const std::string& figure : AttackArt::Figures())
    {
        SCOPED_TRACE(figure);
        ASSERT_TRUE(AttackArt::Protagonist({figure, sky, glow}, rgb));
        ASSERT_EQ(rgb.size(), size_t(W) * H * 3);
        auto dark = [&](int x, int y)
        {
            const uint8_t* p = &rgb[(size_t(y) * W + x) * 3];
            return p[0] + p[1] + p[2] < 60;
        };
        EXPECT_TRUE(dark(128, 90)) << "the head";
        EXPECT_TRUE(dark(108, 230)) << "the chest";
        EXPECT_TRUE(dark(110, 440)) << "a leg";
        EXPECT_FALSE(dark(128, 20)) << "sky above the head";
        masks[figure] = Silhouette(W, 416, dark);
    }
    ASSERT_GE(masks.size(), 4u);
    ExpectSilhouettesApart(masks);
}

TEST(GlyphCells, MapsCharactersAsTheTextEngineDoes)
{
    const std::pair<int, int> cases[] = {
        {'!', 0},    {'A', 32},   {'%', 93},   {0xA3, 92}, {0x80, 94}, {0xE9, 97},
        {0xFF, 106}, {0x8C, 133}, {0xA7, 134}, {' ', -1},  {'\t', -1},
    };
    for (const auto& [code, cell] : cases)
        EXPECT_EQ(GlyphCells::CellOfCode(static_cast<unsigned char>(code)), cell) << "code " << code;

    // Cells shared by two codes show the one with a cell of its own.
    EXPECT_EQ(GlyphCells::CodeOfCell(93), '%');
    EXPECT_EQ(GlyphCells::CodeOfCell(92), 0xA3);
    EXPECT_EQ(GlyphCells::CodeOfCell(97), 0xE9);
    EXPECT_EQ(GlyphCells::CodeOfCell(4), -1); // '%' moved away and nothing else lands there
    EXPECT_EQ(GlyphCells::CodeOfCell(105), 0x8A);
}

// The text engine puts a cell's left edge on the pen: each glyph shows its ink where the face
// lays it out from the pen, except that ink is kept off the cell's first column.
TEST(FontBaker, GlyphInkStartsWhereTheFaceLaysItOutFromThePen)
{
    const std::string face = std::string(PALVANE_FONT_FOLDER) + "/OpenSans-Semibold.ttf";
    FT_Library library = nullptr;
    FT_Face ft = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    ASSERT_EQ(FT_New_Face(library, face.c_str(), 0, &ft), 0);
    for (int scale : {1, 2})
    {
        FontBaker::Result baked;
        std::string error;
        ASSERT_TRUE(FontBaker::Bake(face, 24, 30, scale, baked, error)) << error;
        FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(24 * scale));
        const int cellPx = 30 * scale;
        // Stems and bowls that stand clear of the pen, a bar that touches it, a hook that
        // reaches left of it.
        for (const char c : {'H', 'l', 'o', 'T', 'j'})
        {
            SCOPED_TRACE(std::string(1, c) + " at scale " + std::to_string(scale));
            ASSERT_EQ(FT_Load_Char(ft, static_cast<FT_ULong>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT), 0);
            const int cell = GlyphCells::CellOfCode(static_cast<unsigned char>(c));
            const int x0 = (cell % GlyphCells::Columns) * cellPx;
            const int y0 = (cell / GlyphCells::Columns) * cellPx;
            int first = -1;
            for (int x = 0; x < cellPx && first < 0; ++x)
                for (int y = 0; y < cellPx; ++y)
                    if (baked.Texture.At(x0 + x, y0 + y).A > 0)
                    {
                        first = x;
                        break;
                    }
            EXPECT_EQ(first, std::max(1, ft->glyph->bitmap_left));
        }
    }
    FT_Done_Face(ft);
    FT_Done_FreeType(library);
}

// The picture list: sections of "file = values", refused with the line of the first fault.
TEST(PictureList, ReadsSectionsInOrderAndRefusesMalformedLines)
{
    PictureList list;
    std::string error;
    ASSERT_TRUE(list.Parse("# comment\n[icons]\nb.dds = mdi-bank  # trailing\na.dds = fa-globe\n\n"
                           "[scenes]\nx.jpg = fa-gift, 8E6A2E\n",
                           "p.txt", error))
        << error;
    ASSERT_EQ(list.Section("icons").size(), 2u);
    EXPECT_EQ(list.Section("icons")[0].Key, "b.dds");
    EXPECT_EQ(list.Section("icons")[0].Values, std::vector<std::string>{"mdi-bank"});
    EXPECT_EQ(list.Section("scenes")[0].Values, (std::vector<std::string>{"fa-gift", "8E6A2E"}));
    EXPECT_TRUE(list.Section("flags").empty());

    const struct
    {
        const char* Text;
        const char* Error;
    } faults[] = {
        {"a.dds = mdi-bank\n", "p.txt:1: expected"},
        {"[icons\n", "p.txt:1: a section name"},
        {"[icons]\na.dds\n", "p.txt:2: expected"},
        {"[icons]\na.dds =\n", "p.txt:2: a name and"},
        {"[icons]\na.dds = x\n\na.dds = y\n", "p.txt:4: a.dds is listed twice"},
    };
    for (const auto& f : faults)
    {
        EXPECT_FALSE(list.Parse(f.Text, "p.txt", error)) << f.Text;
        EXPECT_EQ(error.rfind(f.Error, 0), 0u) << error;
    }
    uint32_t rgb = 0;
    EXPECT_TRUE(PictureList::Colour("8e6A2E", rgb));
    EXPECT_EQ(rgb, 0x8E6A2Eu);
    for (const char* bad : {"", "8E6A2", "8E6A2EE", "8E6A2G"})
        EXPECT_FALSE(PictureList::Colour(bad, rgb)) << bad;
}

// Glyphs are found by the names of the font's style sheet, aliases included.
TEST(Typography, ReadsGlyphNamesAndAliasesFromAStyleSheet)
{
    const auto codes =
        Typography::ParseCss("/* icons */\n.mdi:before { font: 24px; }\n"
                             ".mdi-bank:before {\n  content: \"\\F070\";\n}\n"
                             ".fa-bank:before,\n.fa-university::before { content: '\\f19c'; }\n"
                             ".fa-spin { animation: none; }\n.fa-x:after { content: \"\\f000\"; }\n");
    const std::map<std::string, uint32_t> expected = {
        {"mdi-bank", 0xF070}, {"fa-bank", 0xF19C}, {"fa-university", 0xF19C}};
    EXPECT_EQ(codes, expected);
}

// A glyph name that no font knows stops the run, naming the line, and writes nothing.
TEST(Generator, AnUnknownGlyphStopsTheRunAtItsLine)
{
    const testsupport::TempFolder sources, data;
    testsupport::WriteFile(sources / "pictures.txt", "[icons]\nicons_x.dds = mdi-no-such-glyph\n");
    testsupport::WriteFile(sources / "manual.txt", "# Manual\n");
    const std::string log = data / "log.txt";
    EXPECT_FALSE(testsupport::Run(std::string("'") + PALVANE_ASSETGEN_EXE + "' --data '" + (data / "out") +
                                  "' --fonts '" + PALVANE_FONT_FOLDER + "' --sources '" + sources.Path +
                                  "' 2> '" + log + "'"));
    const std::string message = testsupport::ReadFile(log);
    EXPECT_NE(message.find("pictures.txt:2: unknown glyph mdi-no-such-glyph"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(data / "out"));
}
