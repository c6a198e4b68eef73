// The pictures the build generates, as the engine reads and draws them: the cells of the two
// atlases that the screens address, a tinted icon, and every generated texture decoded by the
// engine and by ImageMagick. Also writes generated_textures.png in the build folder: every
// generated texture in one grid, as the engine decoded it, to be looked at.
#include "CTexturedSprite.h"
#include "OGLTexture.h"
#include "RenderTestWindow.h"

#include <lodepng.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

using namespace rendertest;

namespace
{
constexpr int BG_R = 0, BG_G = 255, BG_B = 0; // no generated picture uses pure green
constexpr unsigned BACKGROUND = 0xFF00FF00;

// An area of an atlas in texels.
struct Area
{
    int U, V, W, H;
};

Area Cell(int columns, int size, int cell)
{
    return {(cell % columns) * size, (cell / columns) * size, size, size};
}

// Draws the texels of an area 1:1 with their top-left corner on pixel (x, y).
void DrawArea(const std::string& name, const Area& a, int x, int y, unsigned colour = 0xFFFFFFFF)
{
    GEngine::ITexture* texture = GEngine::GetEngine()->GetTexture(name);
    ASSERT_NE(texture, nullptr) << name;
    const float w = float(texture->Width), h = float(texture->Height);
    texture->Release();
    CTexturedSprite sprite;
    sprite.width = float(a.W), sprite.height = float(a.H);
    sprite.SetTexture(name);
    sprite.PlaceVerts(float(x) - 0.5f, float(y) - 0.5f, float(x + a.W) - 0.5f, float(y + a.H) - 0.5f);
    sprite.SetUV(float(a.U) / w, float(a.V) / h, float(a.U + a.W) / w, float(a.V + a.H) / h);
    sprite.SetVertexColor(colour);
    GEngine::GetEngine()->SetPointFilter();
    sprite.Draw();
    GEngine::GetEngine()->SetLinearFilter();
}

bool IsBackground(const Pixel& p)
{
    return Near(p, BG_R, BG_G, BG_B, 3);
}

std::string BaseName(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

bool IsPicture(const std::string& path)
{
    const std::string ext = path.substr(path.rfind('.') + 1);
    return path.rfind("bitmaps/", 0) == 0 && (ext == "dds" || ext == "jpg" || ext == "png" || ext == "bmp");
}

class GeneratedArt : public WindowTest
{
  protected:
    void Prepare() override
    {
        UseDataFolder(PALVANE_DATA_FOLDER);
        engine->BeginRender();
    }

    // Draws an area on the background and tells what its middle and its border hold.
    void ProbeArea(const std::string& texture, const Area& a, bool clearBorder, const std::string& what)
    {
        SCOPED_TRACE(texture + " " + what);
        engine->ClearScreen(BACKGROUND);
        DrawArea(texture, a, 8, 8);
        // Something drawn near the middle: a shape may leave the very centre open.
        bool ink = false;
        const int mx = 8 + a.W / 2, my = 8 + a.H / 2, reach = std::max(2, std::min(a.W, a.H) / 6);
        for (int y = my - reach; y <= my + reach && !ink; ++y)
            for (int x = mx - reach; x <= mx + reach && !ink; ++x)
                ink = !IsBackground(ReadPixel(x, y));
        EXPECT_TRUE(ink) << "nothing drawn near the middle";
        if (!clearBorder)
            return;
        int drawn = 0;
        for (int i = 0; i < a.W; ++i)
            drawn += !IsBackground(ReadPixel(8 + i, 8)) + !IsBackground(ReadPixel(8 + i, 8 + a.H - 1));
        for (int i = 0; i < a.H; ++i)
            drawn += !IsBackground(ReadPixel(8, 8 + i)) + !IsBackground(ReadPixel(8 + a.W - 1, 8 + i));
        EXPECT_EQ(drawn, 0) << "the border is not clear, so a neighbour would bleed in";
    }
};
} // namespace

// Every cell the screens cut from the interface atlas (4 rows of 8 cells of 64) and from the
// menu atlas (8 x 8 cells of 128) is drawn, with a clear border between neighbours.
TEST_F(GeneratedArt, AtlasCellsHoldTheirPicturesWithClearBorders)
{
    const int controlPanel[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    for (int cell : controlPanel)
        ProbeArea("ui_atlas1.dds", Cell(8, 64, cell), true, "cell " + std::to_string(cell));
    for (int cell : {22, 25, 26, 27, 28, 29, 30})
        ProbeArea("ui_atlas1.dds", Cell(8, 64, cell), true, "cell " + std::to_string(cell));
    // Cell 24 is cut into smaller pieces that touch each other.
    const struct
    {
        Area A;
        const char* What;
    } pieces[] = {{{0, 192, 32, 16}, "value bar track"},
                  {{0, 208, 32, 16}, "value bar fill"},
                  {{32, 192, 32, 32}, "timeline icon"},
                  {{0, 240, 16, 16}, "line strip"}};
    for (const auto& piece : pieces)
        ProbeArea("ui_atlas1.dds", piece.A, false, piece.What);

    for (int normal : {42, 36, 40, 46, 32, 50, 38, 34, 44})
        for (int cell : {normal, normal + 1})
            ProbeArea("mainmenu_atlas.dds", Cell(8, 128, cell), true, "cell " + std::to_string(cell));
    ProbeArea("mainmenu_atlas.dds", {0, 768, 256, 128}, true, "logo, cells 48 and 49");
    // The title art is the whole upper half, drawn 1:1; its middle quarter is checked here.
    ProbeArea("mainmenu_atlas.dds", {384, 64, 256, 128}, false, "title");
}

// Icons are white: the tint a screen gives them is what shows.
TEST_F(GeneratedArt, IconsTakeTheTintTheyAreDrawnWith)
{
    const struct
    {
        const char* Texture;
        Area A;
        unsigned Tint; // 0xAABBGGRR
        int R, G, B;
    } cases[] = {
        {"icons_incometax.dds", {0, 0, 128, 128}, 0xFF2828C8, 200, 40, 40},
        {"sit_recession.dds", {0, 0, 128, 128}, 0xFF181818, 24, 24, 24},
        {"ui_atlas1.dds", Cell(8, 64, 22), 0xFFC06010, 16, 96, 192},
        {"ui_icon_base.dds", {0, 0, 64, 64}, 0xFF3FDA12, 18, 218, 63},
        {"blue_circicon.dds", {0, 0, 128, 128}, 0xFF30A0E0, 224, 160, 48},
        {"polls_key.dds", {0, 0, 42, 19}, 0xFF2D2DCD, 205, 45, 45},
        {"arrow_white.dds", {0, 0, 32, 32}, 0xFF20B040, 64, 176, 32},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Texture);
        engine->ClearScreen(0xFF000000);
        DrawArea(c.Texture, c.A, 8, 8, c.Tint);
        // The brightest pixel is a fully covered texel: exactly the tint (or for the shaded
        // disc, the tint at its white centre).
        Pixel best;
        for (int y = 8; y < 8 + c.A.H; ++y)
        {
            for (int x = 8; x < 8 + c.A.W; ++x)
            {
                const Pixel p = ReadPixel(x, y);
                if (p.r + p.g + p.b > best.r + best.g + best.b)
                    best = p;
            }
        }
        EXPECT_TRUE(Near(best, c.R, c.G, c.B, 3)) << Describe(best);
    }
}

// The engine decodes every generated picture at the size ImageMagick, an independent reader,
// finds in the file; the grid of all of them is written for people to look at.
TEST_F(GeneratedArt, EveryGeneratedPictureDecodesInTheEngineAndInImageMagick)
{
    std::vector<std::string> pictures;
    for (const std::string& name : testsupport::ListedLines(PALVANE_GENERATED_LIST))
        if (IsPicture(name))
            pictures.push_back(name);
    ASSERT_GT(pictures.size(), 200u);

    // One identify run over all of them: "name width height" for the first image of each file.
    std::string command = "identify -format '%f %w %h\\n'";
    for (const std::string& name : pictures)
        command += " 'data/" + name + "[0]'";
    std::map<std::string, std::pair<unsigned, unsigned>> sizes;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof(buffer), pipe))
        output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << output.substr(0, 2000);
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
    {
        // File names may hold blanks: the two sizes are the last two words.
        const size_t h = line.rfind(' '), w = line.rfind(' ', h - 1);
        if (h == std::string::npos || w == std::string::npos)
            continue;
        sizes[line.substr(0, w)] = {unsigned(std::stoul(line.substr(w + 1, h - w - 1))),
                                    unsigned(std::stoul(line.substr(h + 1)))};
    }

    // The grid: cells of 96 x 96 on a checker that shows white and dark pictures alike.
    const int cell = 96, columns = 20, rows = int((pictures.size() + columns - 1) / columns);
    const int gridW = columns * cell, gridH = rows * cell;
    std::vector<unsigned char> grid(size_t(gridW) * size_t(gridH) * 4, 255);
    for (int y = 0; y < gridH; ++y)
        for (int x = 0; x < gridW; ++x)
        {
            unsigned char* p = &grid[(size_t(y) * size_t(gridW) + size_t(x)) * 4];
            p[0] = p[1] = p[2] = ((x / 8 + y / 8) % 2) ? 96 : 144;
        }

    for (size_t i = 0; i < pictures.size(); ++i)
    {
        const std::string name = BaseName(pictures[i]);
        SCOPED_TRACE(pictures[i]);
        GEngine::ITexture* texture = engine->GetTexture(name);
        ASSERT_NE(texture, nullptr);
        const unsigned w = texture->Width, h = texture->Height;
        texture->Release();
        const auto found = sizes.find(name);
        ASSERT_NE(found, sizes.end()) << "ImageMagick did not read it";
        EXPECT_EQ(found->second, std::make_pair(w, h));

        // Level 0 as the engine uploaded it.
        texture = engine->GetTexture(name);
        const unsigned glName = static_cast<OGLTexture*>(texture)->GLName;
        texture->Release();
        ASSERT_NE(glName, 0u);
        std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
        GLint previous = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glBindTexture(GL_TEXTURE_2D, glName);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glBindTexture(GL_TEXTURE_2D, GLuint(previous));

        // Nearest texel, the picture fitted into its cell, composited over the checker.
        const float scale = std::min(float(cell - 4) / float(w), float(cell - 4) / float(h));
        const int dw = std::max(1, int(float(w) * scale)), dh = std::max(1, int(float(h) * scale));
        const int ox = int(i % columns) * cell + (cell - dw) / 2,
                  oy = int(i / columns) * cell + (cell - dh) / 2;
        for (int y = 0; y < dh; ++y)
        {
            for (int x = 0; x < dw; ++x)
            {
                const unsigned char* t = &rgba[(size_t(std::min(unsigned(float(y) / scale), h - 1)) * w +
                                                std::min(unsigned(float(x) / scale), w - 1)) *
                                               4];
                unsigned char* p = &grid[(size_t(oy + y) * size_t(gridW) + size_t(ox + x)) * 4];
                for (int c = 0; c < 3; ++c)
                    p[c] = (unsigned char)((t[c] * t[3] + p[c] * (255 - t[3]) + 127) / 255);
            }
        }
    }
    EXPECT_EQ(testsupport::ReadFile(Home() / "debug/errors.txt").find("Failed to load texture"),
              std::string::npos);
    EXPECT_EQ(lodepng::encode(std::string(PALVANE_BINARY_FOLDER) + "/generated_textures.png", grid,
                              unsigned(gridW), unsigned(gridH)),
              0u);
}
