// The game's own data tree as the program loads it: the bitmap fonts, width tables and
// interface pictures that the build generates, and the shader effects of data/shaders. Each
// is drawn in the test window and checked with pixel probes, the pictures against what the
// generator drew.
#include "AssetGenerator.h"
#include "CTexturedSprite.h"
#include "FontBaker.h"
#include "GUI_ShaderManager.h"
#include "GlyphCells.h"
#include "InterfaceArt.h"
#include "LibTextEngine.h"
#include "PictureArt.h"
#include "RenderTestWindow.h"

#include <algorithm>
#include <climits>
#include <functional>

using namespace rendertest;
using testsupport::ReadFile;

namespace
{
// The four fonts as the application's text start-up adds them, and the size it draws each at.
struct FontRow
{
    const char* WidthFile;
    const char* Texture;
    int Nominal, Cell;
    const char* TextureX2;
    int NominalX2, CellX2;
    float DrawingSize;
};
const FontRow FONTS[] = {
    {"data/fonts/Open Sans Semibold_24.dds.dat", "Open Sans Semibold_24.dds", 24, 30,
     "Open Sans Semibold_24x2.dds", 48, 60, 22},
    {"data/fonts/Open Sans ExtraBold_36.dds.dat", "Open Sans ExtraBold_36.dds", 36, 45,
     "Open Sans ExtraBold_36x2.dds", 72, 90, 36},
    {"data/fonts/Open Sans Bold_24.dds.dat", "Open Sans Bold_24.dds", 24, 30, "Open Sans Bold_24x2.dds", 48,
     60, 24},
    {"data/fonts/Open Sans ExtraBold_32.dds.dat", "Open Sans ExtraBold_32.dds", 32, 36,
     "Open Sans ExtraBold_32x2.dds", 64, 72, 32},
};

// A rectangle of the back buffer read in one go; At takes window coordinates inside it.
struct Block
{
    int X = 0, Y = 0, W = 0, H = 0;
    std::vector<unsigned char> RGBA;
    Pixel At(int x, int y) const
    {
        const unsigned char* p = &RGBA[(size_t(H - 1 - (y - Y)) * size_t(W) + size_t(x - X)) * 4];
        return Pixel{p[0], p[1], p[2], p[3]};
    }
};

Block ReadBlock(int x, int y, int w, int h)
{
    Block b{x, y, w, h, std::vector<unsigned char>(size_t(w) * size_t(h) * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, HEIGHT - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, b.RGBA.data());
    return b;
}

// The box of the lit pixels of the whole window (light drawn on black), edges inclusive.
struct Ink
{
    int Left = INT_MAX, Top = INT_MAX, Right = -1, Bottom = -1, Count = 0;
    float CentreX() const { return float(Left + Right + 1) * 0.5f; }
    std::string Describe() const
    {
        return "ink x " + std::to_string(Left) + ".." + std::to_string(Right) + " y " + std::to_string(Top) +
               ".." + std::to_string(Bottom) + " (" + std::to_string(Count) + " px)";
    }
};

Ink FindInk()
{
    const Block b = ReadBlock(0, 0, WIDTH, HEIGHT);
    Ink ink;
    for (int y = 0; y < HEIGHT; ++y)
    {
        for (int x = 0; x < WIDTH; ++x)
        {
            if (b.At(x, y).r < 60)
                continue;
            ink.Left = std::min(ink.Left, x), ink.Right = std::max(ink.Right, x);
            ink.Top = std::min(ink.Top, y), ink.Bottom = std::max(ink.Bottom, y);
            ++ink.Count;
        }
    }
    return ink;
}

// Draws a texture rectangle of w x h texels from texel (u, v) with texel centres on pixel
// centres, its top-left corner on pixel (x, y); with shrink 2 at half the size, one texel of
// the first mip level per pixel.
void DrawTexels(const std::string& name, int u, int v, int w, int h, int x, int y, int shrink = 1)
{
    GEngine::ITexture* texture = GEngine::GetEngine()->GetTexture(name);
    ASSERT_NE(texture, nullptr) << name;
    const float W = float(texture->Width), H = float(texture->Height);
    texture->Release();
    CTexturedSprite sprite;
    sprite.width = float(w / shrink), sprite.height = float(h / shrink);
    sprite.SetTexture(name);
    sprite.PlaceVerts(float(x) - 0.5f, float(y) - 0.5f, float(x + w / shrink) - 0.5f,
                      float(y + h / shrink) - 0.5f);
    sprite.SetUV(float(u) / W, float(v) / H, float(u + w) / W, float(v + h) / H);
    GEngine::GetEngine()->SetPointFilter();
    sprite.Draw();
    GEngine::GetEngine()->SetLinearFilter();
}

class RealAssets : public WindowTest
{
  protected:
    void Prepare() override
    {
        UseDataFolder(PALVANE_DATA_FOLDER);
        engine->BeginRender();
        engine->ClearScreen(BLACK);
    }
    void Finish() override
    {
        GetTextEngine().ClearTextQueue();
        GetTextEngine().Release();
    }

    // The text engine with the four fonts, and with their high-density variants when asked,
    // added as the text start-up adds them. Index i holds font i, index 4 + i its variant.
    std::vector<LibFont*> LoadFonts(bool highDensity)
    {
        LibTextEngine& text = GetTextEngine();
        text.Initialise();
        std::vector<LibFont*> fonts;
        for (const FontRow& f : FONTS)
            fonts.push_back(text.AddFont(f.WidthFile, f.Texture, f.Nominal, f.Cell, 11, 10));
        if (highDensity)
        {
            engine->BHighDPI = true;
            for (const FontRow& f : FONTS)
                fonts.push_back(text.AddFont(f.WidthFile, f.TextureX2, f.NominalX2, f.CellX2, 11, 10));
            engine->BHighDPI = false;
        }
        for (LibFont* font : fonts)
            EXPECT_NE(font, nullptr);
        EXPECT_EQ(ReadFile(Home() / "debug/errors.txt").find("Failed to load texture"), std::string::npos);
        return fonts;
    }

    // Clears the window, draws one line of text and finds its ink.
    Ink DrawText(const std::string& line, float x, float y, float width, LibTextEngine::ALIGNTYPE align)
    {
        engine->ClearScreen(BLACK);
        GetTextEngine().AddQueueString(line, x, y, WHITE, width, align);
        GetTextEngine().ProcessTextQueue(-1);
        return FindInk();
    }
};
} // namespace

// The generator makes what the text engine reads: the same font table and character cells.
TEST(RealAssetTables, GeneratorAndTextEngineAgreeOnFontsAndCells)
{
    const std::vector<AssetGenerator::FontSpec>& made = AssetGenerator::Fonts();
    ASSERT_EQ(made.size(), std::size(FONTS));
    for (size_t i = 0; i < made.size(); ++i)
    {
        EXPECT_EQ(std::string("data/fonts/") + made[i].Name + ".dds.dat", FONTS[i].WidthFile);
        EXPECT_EQ(std::string(made[i].Name) + ".dds", FONTS[i].Texture);
        EXPECT_EQ(std::string(made[i].Name) + "x2.dds", FONTS[i].TextureX2);
        EXPECT_EQ(made[i].NominalSize, FONTS[i].Nominal);
        EXPECT_EQ(made[i].CellSize, FONTS[i].Cell);
        EXPECT_EQ(made[i].NominalSize * 2, FONTS[i].NominalX2);
        EXPECT_EQ(made[i].CellSize * 2, FONTS[i].CellX2);
    }
    EXPECT_EQ(GlyphCells::Rows, 11);
    EXPECT_EQ(GlyphCells::Columns, 10);
    for (int code = 0; code < 256; ++code)
    {
        const int engineCell = LibTextEngine::BitmapIDFromChar(static_cast<unsigned char>(code));
        const int madeCell = GlyphCells::CellOfCode(static_cast<unsigned char>(code));
        if (code < 33)
            EXPECT_TRUE(engineCell < 0 && madeCell < 0) << "code " << code;
        else
            EXPECT_EQ(engineCell, madeCell) << "code " << code;
    }
}

TEST_F(RealAssets, FontsLoadWithTheirGridsAndWidths)
{
    const std::vector<LibFont*> fonts = LoadFonts(true);
    ASSERT_EQ(fonts.size(), 8u);
    for (size_t i = 0; i < 4; ++i)
    {
        const FontRow& row = FONTS[i];
        SCOPED_TRACE(row.Texture);
        const LibFont* font = fonts[i];
        const LibFont* x2 = fonts[4 + i];
        ASSERT_TRUE(font && x2);
        GEngine::ITexture* texture = engine->GetTexture(row.Texture);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width, unsigned(FontBaker::TextureSide(row.Cell)));
        EXPECT_EQ(texture->Width, texture->Height);
        // Cell 12 is column 2 of row 1.
        EXPECT_FLOAT_EQ(font->CellU[12][0], 2.0f * float(row.Cell) / float(texture->Width));
        EXPECT_FLOAT_EQ(font->CellV[12][3], 2.0f * float(row.Cell) / float(texture->Height));
        texture->Release();
        for (int cell = 0; cell < 256; ++cell)
        {
            // The variant lays the same grid over a texture twice the size, with doubled widths.
            EXPECT_EQ(x2->Widths[cell], 2 * font->Widths[cell]) << "cell " << cell;
            for (int corner = 0; corner < 4; ++corner)
            {
                EXPECT_FLOAT_EQ(x2->CellU[cell][corner], font->CellU[cell][corner]) << "cell " << cell;
                EXPECT_FLOAT_EQ(x2->CellV[cell][corner], font->CellV[cell][corner]) << "cell " << cell;
            }
            EXPECT_GE(font->Widths[cell], 0);
            EXPECT_LT(font->Widths[cell], row.Cell) << "cell " << cell;
        }
    }
}

TEST_F(RealAssets, TextInEachFontInksWhereItIsLaidOut)
{
    LoadFonts(false);
    LibTextEngine& text = GetTextEngine();
    // Starts with a glyph whose ink begins at the pen and has no kerned pair and no descender.
    const std::string sample = "Tax Vote";
    for (const FontRow& row : FONTS)
    {
        SCOPED_TRACE(row.Texture);
        const float size = row.DrawingSize;
        text.SetCurrentFont(row.Texture, size);

        const int length = text.GetStringLength(sample);
        EXPECT_GT(length, int(2.5f * size));
        EXPECT_LT(length, int(6.0f * size));
        EXPECT_GT(text.GetCharacterWidth('W'), text.GetCharacterWidth('i'));
        for (size_t n = 1; n < sample.size(); ++n)
            EXPECT_LT(text.GetStringLength(sample.substr(0, n)),
                      text.GetStringLength(sample.substr(0, n + 1)));

        Ink left = DrawText(sample, 20, 30, 0, LibTextEngine::ALIGN_LEFT);
        SCOPED_TRACE(left.Describe());
        EXPECT_GT(left.Count, length);
        EXPECT_TRUE(left.Left >= 20 && left.Left <= 22) << "the first glyph starts at the pen";
        EXPECT_TRUE(left.Right >= 20 + length - 3 && left.Right < 20 + length) << "measured " << length;
        EXPECT_GE(left.Top, 30);
        EXPECT_LT(left.Bottom, 30 + int(size)) << "the letters stay inside their line";

        Ink centred = DrawText(sample, 40, 30, 240, LibTextEngine::ALIGN_CENTER);
        EXPECT_NEAR(centred.CentreX(), 160.0f, 2.0f) << centred.Describe();
        EXPECT_EQ(centred.Top, left.Top);

        Ink right = DrawText(sample, 0, 100, 300, LibTextEngine::ALIGN_RIGHT);
        EXPECT_TRUE(right.Right >= 296 && right.Right < 300) << right.Describe();
        EXPECT_EQ(right.Top, left.Top + 70);
    }
}

TEST_F(RealAssets, HighDensityFontsDrawLikeTheirNominalFonts)
{
    const std::vector<LibFont*> fonts = LoadFonts(true);
    LibTextEngine& text = GetTextEngine();
    const std::string sample = "Tax Vote";
    for (const FontRow& row : FONTS)
    {
        SCOPED_TRACE(row.TextureX2);
        text.SetCurrentFont(row.Texture, row.DrawingSize);
        const int length = text.GetStringLength(sample);
        const Ink nominal = DrawText(sample, 20, 30, 0, LibTextEngine::ALIGN_LEFT);
        text.SetCurrentFont(row.TextureX2, row.DrawingSize);
        EXPECT_EQ(text.GetStringLength(sample), length);
        const Ink dense = DrawText(sample, 20, 30, 0, LibTextEngine::ALIGN_LEFT);
        SCOPED_TRACE(nominal.Describe() + " / " + dense.Describe());
        EXPECT_LE(std::abs(dense.Left - nominal.Left), 1);
        EXPECT_LE(std::abs(dense.Right - nominal.Right), 1);
        EXPECT_LE(std::abs(dense.Top - nominal.Top), 1);
        EXPECT_LE(std::abs(dense.Bottom - nominal.Bottom), 1);
        EXPECT_NEAR(dense.Count, nominal.Count, nominal.Count / 4);
    }
}

// Each character is drawn from the cell that holds its own glyph.
TEST_F(RealAssets, CharactersDrawFromTheirOwnCells)
{
    LoadFonts(false);
    LibTextEngine& text = GetTextEngine();
    for (const FontRow& row : FONTS)
    {
        SCOPED_TRACE(row.Texture);
        const float size = row.DrawingSize;
        text.SetCurrentFont(row.Texture, size);
        auto draw = [&](const char* s)
        {
            Ink ink = DrawText(s, 20, 30, 0, LibTextEngine::ALIGN_LEFT);
            EXPECT_GT(ink.Count, 0) << "'" << s << "' draws nothing";
            return ink;
        };
        const float middle = 30 + size * 0.5f;
        EXPECT_GT(draw(".").Top, middle);
        EXPECT_LT(draw("'").Bottom, middle);
        const Ink dash = draw("-");
        EXPECT_GT(dash.Right - dash.Left, dash.Bottom - dash.Top);
        const Ink ell = draw("l");
        EXPECT_GT(ell.Bottom - ell.Top, 2 * (ell.Right - ell.Left));
        const Ink e = draw("e"), eAcute = draw("\xE9");
        EXPECT_LT(eAcute.Top, e.Top - 2) << "the accent sits above the letter";
        EXPECT_NEAR(eAcute.Bottom, e.Bottom, 1);
        for (const char* s : {"%", "\x80", "\xA3", "\xDF", "\xFF"})
            draw(s);
        const Ink apostrophe = draw("'"), quote = draw("\x92");
        EXPECT_EQ(quote.Describe(), apostrophe.Describe()) << "the right quotation mark is the apostrophe";

        // Cells past the 11 x 10 grid read the texture's first texel, which is clear.
        EXPECT_EQ(DrawText("\xC9", 20, 30, 0, LibTextEngine::ALIGN_LEFT).Count, 0);
        EXPECT_GT(text.LastPenX, 20);
    }
}

TEST_F(RealAssets, ShaderEffectsBuildAndDraw)
{
    GUI_ShaderManager& shaders = GUI_GetShaderManager();
    shaders.LoadShaders("data/shaders/*.fx");
    for (const char* name : {"locked_achievement.fx", "unselected_soundbite.fx", "ministercacher.fx",
                             "dissolve.fx", "circleblend.fx"})
    {
        GShaderEffect* effect = shaders.GetShader(name);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->GetName(), name);
        EXPECT_TRUE(effect->IsLoaded()) << name << " did not compile and link";
    }

    // The old picture: 64 x 64 opaque texels of the backdrop, light over a blue frame.
    const std::string picture = "ui_mainmenu_backdrop.jpg";
    DrawTexels(picture, 0, 0, 64, 64, 200, 160);
    const Pixel texel = ReadPixel(232, 192);
    ASSERT_GT(texel.r, 150) << Describe(texel);
    GShaderEffect* dissolve = shaders.GetShader("dissolve.fx");
    auto dissolved = [&](float progress)
    {
        engine->ClearScreen(BLUE);
        dissolve->Begin();
        dissolve->SetVariable("progress", progress);
        dissolve->CommitChanges();
        DrawTexels(picture, 0, 0, 64, 64, 32, 32);
        dissolve->End();
        return ReadBlock(32, 32, 64, 64);
    };
    // How much of the old picture each pixel shows, from the red that the blue frame lacks:
    // counted per 4 x 4 block of the screen as all of it, none of it or a mix, and always the
    // same throughout a block.
    const Block whole = dissolved(0.0f);
    auto blocks = [&whole](const Block& b, int& old, int& fresh, int& mixed)
    {
        old = fresh = mixed = 0;
        for (int by = b.Y; by < b.Y + b.H; by += 4)
        {
            for (int bx = b.X; bx < b.X + b.W; bx += 4)
            {
                float lo = 1, hi = 0;
                for (int y = by; y < by + 4; ++y)
                {
                    for (int x = bx; x < bx + 4; ++x)
                    {
                        const float shown = float(b.At(x, y).r) / float(std::max(1, whole.At(x, y).r));
                        lo = std::min(lo, shown), hi = std::max(hi, shown);
                    }
                }
                EXPECT_LE(hi - lo, 0.05f) << "block at " << bx << "," << by << " is not uniform";
                (lo > 0.98f ? old : hi < 0.02f ? fresh : mixed) += 1;
            }
        }
    };
    int old = 0, fresh = 0, mixed = 0;
    engine->ClearScreen(BLUE);
    DrawTexels(picture, 0, 0, 64, 64, 32, 32);
    EXPECT_TRUE(ReadBlock(32, 32, 64, 64).RGBA == whole.RGBA) << "progress 0 keeps the whole picture";
    blocks(dissolved(1.0f), old, fresh, mixed);
    EXPECT_EQ(fresh, 256) << "progress 1 leaves none of it";
    blocks(dissolved(0.55f), old, fresh, mixed);
    EXPECT_GT(old, 40);
    EXPECT_GT(fresh, 40);
    EXPECT_LT(mixed, 128);

    // The locked achievement and the unselected sound bite recolour their picture as described
    // in their programs, over black.
    struct Recolour
    {
        const char* Name;
        std::function<void(const float in[3], float out[4])> Apply;
    } recolours[] = {
        {"locked_achievement.fx",
         [](const float in[3], float out[4])
         {
             const float grey = in[0] * 0.299f + in[1] * 0.587f + in[2] * 0.114f;
             out[0] = out[1] = out[2] = grey * 0.45f + 0.35f;
             out[3] = 0.55f;
         }},
        {"unselected_soundbite.fx",
         [](const float in[3], float out[4])
         {
             const float grey = in[0] * 0.299f + in[1] * 0.587f + in[2] * 0.114f;
             for (int i = 0; i < 3; ++i)
                 out[i] = (in[i] + (grey - in[i]) * 0.8f) * 0.85f + 0.12f;
             out[3] = 0.8f;
         }},
    };
    const float in[3] = {float(texel.r) / 255, float(texel.g) / 255, float(texel.b) / 255};
    for (const Recolour& r : recolours)
    {
        engine->ClearScreen(BLACK);
        shaders.StartShader(r.Name);
        DrawTexels(picture, 0, 0, 64, 64, 200, 160);
        shaders.EndShader(r.Name);
        float out[4];
        r.Apply(in, out);
        const Pixel p = ReadPixel(232, 192);
        EXPECT_TRUE(Near(p, int(out[0] * out[3] * 255 + 0.5f), int(out[1] * out[3] * 255 + 0.5f),
                         int(out[2] * out[3] * 255 + 0.5f), 3))
            << r.Name << " " << Describe(p);
    }

    // The circular transition's hole: the old picture through the mask on the second unit,
    // with the second set of texture coordinates; the new frame (blue) shows inside the circle.
    struct Vertex2
    {
        float x, y, z, rhw;
        uint32_t diffuse;
        float u, v, u1, v1;
    };
    static_assert(sizeof(Vertex2) == 36);
    engine->ClearScreen(BLUE);
    const float l = 95.5f, t = 55.5f, rr = l + 128, b = t + 128, uv = 128.0f / 1024;
    const Vertex2 hole[4] = {{l, t, 0, 1, WHITE, 0, 0, 0, 0},
                             {rr, t, 0, 1, WHITE, uv, 0, 1, 0},
                             {l, b, 0, 1, WHITE, 0, uv, 0, 1},
                             {rr, b, 0, 1, WHITE, uv, uv, 1, 1}};
    engine->SetNormalBlendMode();
    engine->SetTextureByName(picture);
    SmartTexture mask;
    mask.SetTexture("circular_wipe.dds");
    mask.Set(1);
    shaders.StartShader("circleblend.fx");
    engine->SetVertexFormat(GEngine::FVF_TLVERTEX2);
    engine->DrawPrimitiveUP(GEngine::PT_TRIANGLESTRIP, 2, hole, sizeof(Vertex2));
    engine->SetVertexFormat(GEngine::FVF_TLVERTEX);
    engine->SetTexture(1, nullptr);
    shaders.EndShader("circleblend.fx");
    EXPECT_TRUE(Near(ReadPixel(160, 120), 0, 0, 255, 2)) << "inside: " << Describe(ReadPixel(160, 120));
    EXPECT_TRUE(Near(ReadPixel(150, 70), 0, 0, 255, 2)) << "inside: " << Describe(ReadPixel(150, 70));
    for (auto [x, y] : {std::pair{97, 57}, {221, 57}, {97, 181}, {221, 181}})
        EXPECT_GT(ReadPixel(x, y).r, 150) << "outside, corner " << x << "," << y;
    EXPECT_EQ(ReadPixel(90, 120).r, 0) << "nothing outside the hole";
    shaders.Release();

    const std::string errors = ReadFile(Home() / "debug/errors.txt");
    for (const char* failure : {"Shader compile error", "Shader link error", "Load Shader Effect failed",
                                "Shader not found", "SetVariable failed"})
        EXPECT_EQ(errors.find(failure), std::string::npos) << errors;
}

// The shared interface pictures, drawn at one texel per pixel over a grey frame, show exactly
// the generator's texels blended over that frame; drawn at half size, those of its first mip
// level.
TEST_F(RealAssets, InterfaceTexturesDrawAsGenerated)
{
    struct Case
    {
        const char* Name;
        std::function<Canvas()> Draw;
        int U, V, W, H; // the texels of the full-size picture that are drawn
        int Shrink;
    } cases[] = {
        {"window_background.dds", InterfaceArt::WindowBackground, 0, 0, 128, 128, 1},
        {"window_background.dds", InterfaceArt::WindowBackground, 0, 0, 128, 128, 2},
        {"ui_general_textbutton.dds", InterfaceArt::TextButton, 0, 0, 32, 32, 1},
        {"ui_atlas1.dds", InterfaceArt::Atlas, 192, 128, 128, 128, 1}, // cells 19, 20, 27, 28
        {"ui_atlas1.dds", InterfaceArt::Atlas, 0, 192, 64, 64, 1},     // cell 24, the split one
        {"ui_atlas1.dds", InterfaceArt::Atlas, 0, 0, 256, 128, 2},
        {"circular_wipe.dds", InterfaceArt::CircularWipe, 0, 0, 200, 200, 1},
        {"ui_large_progbar.dds", [] { return InterfaceArt::LargeProgressBar(true); }, 0, 0, 64, 32, 1},
    };
    const int grey = 90;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.Name) + " from " + std::to_string(c.U) + "," + std::to_string(c.V) +
                     " shrunk " + std::to_string(c.Shrink));
        const Canvas drawn = c.Shrink == 2 ? c.Draw().HalfSize() : c.Draw();
        const std::vector<uint8_t> bgra = drawn.ToBGRA();
        engine->ClearScreen(0xFF000000u | unsigned(grey) * 0x010101u);
        DrawTexels(c.Name, c.U, c.V, c.W, c.H, 4, 4, c.Shrink);
        const int u0 = c.U / c.Shrink, v0 = c.V / c.Shrink, w = c.W / c.Shrink, h = c.H / c.Shrink;
        const Block b = ReadBlock(4, 4, w, h);
        int wrong = 0;
        std::string first;
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                const uint8_t* t = &bgra[(size_t(v0 + y) * size_t(drawn.Width()) + size_t(u0 + x)) * 4];
                auto over = [&](int channel) { return (channel * t[3] + grey * (255 - t[3]) + 127) / 255; };
                const Pixel p = b.At(4 + x, 4 + y);
                if (Near(p, over(t[2]), over(t[1]), over(t[0]), 2))
                    continue;
                if (wrong++ == 0)
                    first = "texel " + std::to_string(u0 + x) + "," + std::to_string(v0 + y) + " drawn " +
                            Describe(p) + " expected " + std::to_string(over(t[2])) + "," +
                            std::to_string(over(t[1])) + "," + std::to_string(over(t[0]));
            }
        }
        EXPECT_EQ(wrong, 0) << first;
    }

    // The backdrop is a JPEG: the same within what its compression changes.
    Typography type;
    std::string error;
    ASSERT_TRUE(type.Load(PALVANE_FONT_FOLDER, AssetGenerator::IconFonts(), error)) << error;
    const std::vector<uint8_t> rgb = PictureArt(type).Backdrop();
    engine->ClearScreen(BLACK);
    DrawTexels("ui_mainmenu_backdrop.jpg", 0, 0, 160, 160, 0, 0);
    const Block b = ReadBlock(0, 0, 160, 160);
    int worst = 0;
    for (int y = 0; y < 160; ++y)
    {
        for (int x = 0; x < 160; ++x)
        {
            const uint8_t* t = &rgb[(size_t(y) * 2048u + size_t(x)) * 3];
            const Pixel p = b.At(x, y);
            worst = std::max({worst, std::abs(p.r - t[0]), std::abs(p.g - t[1]), std::abs(p.b - t[2])});
        }
    }
    EXPECT_LE(worst, 6);
}
