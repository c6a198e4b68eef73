// The device under Xvfb: primitives checked pixel by pixel, textures of every format made by
// other programs, render targets, batching, shader effects, the render lock, screenshots and
// shut-down.
#include "CLoadedTexture.h"
#include "CTexturedSprite.h"
#include "GEngine.h"
#include "GUI_ShaderManager.h"
#include "GUI_TexturedSpriteList.h"
#include "GVertexBuffer.h"
#include "OGLBuffer.h"
#include "OGLRenderTarget.h"
#include "OGLTexture.h"
#include "RenderTestWindow.h"
#include "SmartTexture.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <thread>

using namespace rendertest;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace
{
// Draws through one shared engine and checks the outcome from outside: pixels read back, the
// engine's recorded state, its log files and the files it writes. The Device fixture opens a frame
// and clears the window to black, so a pixel that should be untouched can be compared with black.
// The Textures fixture adds a registered picture folder holding a four-coloured source image, from
// which tests make other formats with command-line tools. State set on the engine outlives a
// single draw, so tests put back the filters, blends, viewport and flags that a later check
// depends on.
RECT Rect(int l, int t, int r, int b)
{
    RECT rect{};
    rect.left = l, rect.top = t, rect.right = r, rect.bottom = b;
    return rect;
}

// Base fixture for the drawing tests. Each begins inside an open frame, so a test that ends the
// frame itself has to begin another before it draws again.
class Device : public WindowTest
{
  protected:
    void Prepare() override
    {
        engine->BeginRender();
        engine->ClearScreen(BLACK);
    }
    // Draws a square texture of that side (16 unless told) with its top-left corner at (x, y),
    // texel for texel.
    void DrawTexture(const std::string& name, int x, int y, int side = 16)
    {
        // The sprite is placed by its centre, so half the side is added to the corner: side 16 at
        // x = 0 puts the centre at 8 and covers columns 0 to 15. A smaller picture is stretched,
        // so a 2 x 2 one shows each texel as an 8 x 8 block.
        CTexturedSprite sprite;
        sprite.width = float(side);
        sprite.height = float(side);
        sprite.SetTexture(name);
        sprite.PlaceLocal(float(x) + float(side) / 2, float(y) + float(side) / 2);
        // Point sampling keeps neighbouring texels from mixing at colour borders, which the exact
        // comparisons rely on. Linear filtering is set again after the draw because other draws
        // expect it.
        engine->SetPointFilter();
        sprite.Draw();
        engine->SetLinearFilter();
    }
};

TEST_F(Device, FillRectCoversExactlyItsPixels)
{
    // Right and bottom are exclusive: columns and rows 10 to 19 are filled, which makes the 100
    // pixels counted below. Scanning 40 x 40 also catches red that strays outside the rectangle.
    RECT r = Rect(10, 10, 20, 20);
    engine->FillRect(&r, RED);
    int red = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            red += Near(ReadPixel(x, y), 255, 0, 0) ? 1 : 0;
    EXPECT_EQ(red, 100);
    EXPECT_TRUE(Near(ReadPixel(10, 10), 255, 0, 0));
    EXPECT_TRUE(Near(ReadPixel(19, 19), 255, 0, 0));
    // One pixel just beyond each side, left, right, top and bottom, so an error of one pixel shows
    // which edge moved.
    for (auto [x, y] : {std::pair{9, 10}, {20, 10}, {10, 9}, {10, 20}})
        EXPECT_TRUE(Near(ReadPixel(x, y), 0, 0, 0)) << x << "," << y;
}

TEST_F(Device, FramesLinesAndClearing)
{
    // Colours hold red in the lowest byte and blue in the third, so 0xFF402010 reads back as red
    // 0x10, green 0x20, blue 0x40. Three different values expose a swapped channel, which a grey
    // would hide.
    engine->ClearScreen(0xFF402010);
    EXPECT_TRUE(Near(ReadPixel(5, 5), 0x10, 0x20, 0x40, 1));
    engine->ClearScreen(BLACK);
    RECT r = Rect(30, 30, 50, 40);
    engine->FrameRect(&r, GREEN);
    EXPECT_TRUE(Near(ReadPixel(40, 30), 0, 255, 0)) << Describe(ReadPixel(40, 30));
    EXPECT_TRUE(Near(ReadPixel(30, 35), 0, 255, 0)) << Describe(ReadPixel(30, 35));
    EXPECT_TRUE(Near(ReadPixel(40, 35), 0, 0, 0)) << "inside stays empty";
    // The line is one pixel high: row 60 is blue and row 61 must still be black.
    engine->RenderLine(0, 60, 100, 60, BLUE);
    EXPECT_TRUE(Near(ReadPixel(50, 60), 0, 0, 255)) << Describe(ReadPixel(50, 60));
    EXPECT_TRUE(Near(ReadPixel(50, 61), 0, 0, 0));
    V2 from{}, to{};
    from.x = 100, from.y = 100, to.x = 200, to.y = 100;
    // The thickness is spread around the line's own row, about 3 pixels to each side of y = 100.
    // Row 102 is therefore covered, and row 106 is well clear of it.
    engine->RenderThickLine(from, to, 6, WHITE);
    EXPECT_TRUE(Near(ReadPixel(150, 100), 255, 255, 255)) << Describe(ReadPixel(150, 100));
    EXPECT_TRUE(Near(ReadPixel(150, 102), 255, 255, 255));
    EXPECT_TRUE(Near(ReadPixel(150, 106), 0, 0, 0));
}

TEST_F(Device, BlendModes)
{
    RECT r = Rect(0, 0, 20, 20);
    engine->FillRect(&r, RED);
    // Alpha 0x80 is 128/255, about 0.502. Blue becomes 255 * 0.502 = 128 and the red beneath keeps
    // 255 * 0.498 = 127; the tolerance of 2 allows for rounding.
    engine->FillRect(&r, 0x80FF0000); // half-transparent blue over red
    Pixel p = ReadPixel(5, 5);
    EXPECT_TRUE(Near(p, 127, 0, 128, 2)) << Describe(p);

    // Opaque green over red tells the modes apart: the normal blend would replace red and give
    // pure green, while this one sums the two into yellow.
    engine->SetBurnBlendMode();
    EXPECT_EQ(engine->BlendMode, 1);
    RECT g = Rect(30, 0, 50, 20);
    engine->FillRect(&g, RED);
    engine->FillRect(&g, 0xFF00FF00);
    EXPECT_TRUE(Near(ReadPixel(35, 5), 255, 255, 0)) << "burn adds";
    // This mode must leave the burn blend in force, so the following switch to normal is what
    // brings BlendMode back to 0.
    engine->SetRenderMode(GEngine::RENDERMODE_NONE);
    EXPECT_EQ(engine->BlendMode, 1) << "mode 2 changes nothing";
    engine->SetRenderMode(GEngine::RENDERMODE_NORMAL);
    EXPECT_EQ(engine->BlendMode, 0);
    RECT t = Rect(60, 0, 80, 20);
    engine->FillRect(&t, 0x00FFFFFF);
    EXPECT_TRUE(Near(ReadPixel(65, 5), 0, 0, 0)) << "fully transparent pixels are discarded";
}

TEST_F(Device, ClipViewportCutsButKeepsWindowCoordinates)
{
    // The clip covers pixels 50 to 99 in both directions, so the white fill of the whole window
    // must stop short of column 49 and row 100.
    engine->ClipViewport(Rect(50, 50, 100, 100));
    RECT all = Rect(0, 0, WIDTH, HEIGHT);
    engine->FillRect(&all, WHITE);
    // Given in window coordinates although the viewport now starts at (50, 50). If the viewport
    // moved the origin, the red would begin at 110 and not at 60.
    RECT inner = Rect(60, 60, 70, 70);
    engine->FillRect(&inner, RED);
    engine->RestoreViewport();
    EXPECT_TRUE(Near(ReadPixel(55, 55), 255, 255, 255));
    EXPECT_TRUE(Near(ReadPixel(49, 55), 0, 0, 0));
    EXPECT_TRUE(Near(ReadPixel(55, 100), 0, 0, 0));
    EXPECT_TRUE(Near(ReadPixel(60, 60), 255, 0, 0));
    EXPECT_TRUE(Near(ReadPixel(69, 69), 255, 0, 0));
    EXPECT_TRUE(Near(ReadPixel(70, 70), 255, 255, 255));
    // Drawn once more without the clip: the same rectangle must hit the same pixels, which shows
    // that the compensation for the viewport's origin was undone with it.
    engine->FillRect(&inner, BLUE);
    EXPECT_TRUE(Near(ReadPixel(60, 60), 0, 0, 255)) << "after restoring, the same place";
}

TEST_F(Device, SamplerAndStageStatesFollowTheTables)
{
    // OpenGL has a single minification setting that covers both the filter within a level and the
    // choice between levels. Setting either sampler state must therefore recompute the combined
    // value from both: filter 2 with mip 1 gives linear within the nearest level, filter 1 then
    // changes only the first half, and mip 0 drops the levels altogether.
    GEngine::TInternalState* state = engine->GetState();
    engine->SetSamplerState(0, GEngine::SAMP_MINFILTER, 2);
    engine->SetSamplerState(0, GEngine::SAMP_MIPFILTER, 1);
    EXPECT_EQ(state->Units[0].Params.MinFilter, unsigned(GL_LINEAR_MIPMAP_NEAREST));
    engine->SetSamplerState(0, GEngine::SAMP_MINFILTER, 1);
    EXPECT_EQ(state->Units[0].Params.MinFilter, unsigned(GL_NEAREST_MIPMAP_NEAREST));
    engine->SetSamplerState(0, GEngine::SAMP_MIPFILTER, 0);
    EXPECT_EQ(state->Units[0].Params.MinFilter, unsigned(GL_NEAREST));
    engine->SetSamplerState(0, GEngine::SAMP_ADDRESSU, 1);
    EXPECT_EQ(state->Units[0].Params.WrapS, unsigned(GL_REPEAT));
    // 7 has no entry among the address modes, so the wrap set just before must survive and not
    // fall back to some default.
    engine->SetSamplerState(0, GEngine::SAMP_ADDRESSU, 7);
    EXPECT_EQ(state->Units[0].Params.WrapS, unsigned(GL_REPEAT)) << "other values keep";
    engine->SetTextureStageState(1, GEngine::TSS_COLORARG1, 3);
    EXPECT_EQ(state->Units[1].RequestedEnv.ColorArg1, unsigned(GL_CONSTANT));
    // Puts the sampler back to its standing values, trilinear and clamped, which overrides the
    // nearest filter and the repeat chosen above.
    engine->SetGlobalDeviceState();
    EXPECT_EQ(state->Units[0].Params.MinFilter, unsigned(GL_LINEAR_MIPMAP_LINEAR));
    EXPECT_EQ(state->Units[0].Params.WrapS, unsigned(GL_CLAMP_TO_EDGE));
    // The wider record is the plain one with a second coordinate pair at its end: that pair starts
    // at byte 28, where the plain record stops, and its 8 bytes make the stride 36.
    engine->SetVertexFormat(GEngine::FVF_TLVERTEX2);
    EXPECT_EQ(state->Stride, 36);
    EXPECT_EQ(state->TexCoord1Offset, 28);
    // The plain format is chosen last because ordinary fills and sprites are drawn with it.
    engine->SetVertexFormat(GEngine::FVF_TLVERTEX);
    EXPECT_EQ(state->Stride, 28);
    EXPECT_EQ(state->ColorOffset, 16);
    EXPECT_EQ(state->TexCoord0Offset, 20);
}

TEST_F(Device, ModelViewOffsetAndTwoCoordinateVertices)
{
    GLfloat matrix[16];
    // Elements 12 and 13 of OpenGL's column-major matrix are the x and y translation. The identity
    // clears them, and the restore brings back the half-pixel shift under which the strip below is
    // drawn.
    engine->SetModelViewIdentity();
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    EXPECT_EQ(matrix[12], 0.0f);
    EXPECT_EQ(matrix[13], 0.0f);
    engine->RestoreModelViewOffset();
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    EXPECT_EQ(matrix[12], 0.5f);
    EXPECT_EQ(matrix[13], 0.5f);

    GEngine::TInternalState* state = engine->GetState();
    engine->SetVertexFormat(GEngine::FVF_TLVERTEX2);
    // Compares the tables with the struct itself instead of with fixed numbers, so a member added
    // to or moved in the struct fails here before it garbles vertices.
    EXPECT_EQ(state->Stride, int(sizeof(_D3DTLVERTEX2)));
    EXPECT_EQ(state->ColorOffset, int(offsetof(_D3DTLVERTEX2, diffuse)));
    EXPECT_EQ(state->TexCoord0Offset, int(offsetof(_D3DTLVERTEX2, u)));
    EXPECT_EQ(state->TexCoord1Offset, int(offsetof(_D3DTLVERTEX2, u2)));
    // A strip of the wider records lands where its positions say: the stride is right.
    _D3DTLVERTEX2 quad[4];
    const float corners[4][2] = {{40, 50}, {60, 50}, {40, 70}, {60, 70}};
    for (int i = 0; i < 4; ++i)
        quad[i].x = corners[i][0], quad[i].y = corners[i][1], quad[i].diffuse = GREEN;
    // With both units unbound the vertex colour alone decides the pixel, and no picture left over
    // from another draw can tint it.
    engine->SetTexture(0, nullptr);
    engine->SetTexture(1, nullptr);
    engine->DrawPrimitiveUP(GEngine::PT_TRIANGLESTRIP, 2, quad, sizeof(_D3DTLVERTEX2));
    engine->SetVertexFormat(GEngine::FVF_TLVERTEX);
    // One sample near each of two opposite corners, so each of the strip's two triangles is
    // checked. The next two samples lie just beyond the right and bottom edges.
    EXPECT_TRUE(Near(ReadPixel(41, 51), 0, 255, 0)) << Describe(ReadPixel(41, 51));
    EXPECT_TRUE(Near(ReadPixel(58, 68), 0, 255, 0)) << Describe(ReadPixel(58, 68));
    EXPECT_TRUE(Near(ReadPixel(62, 60), 0, 0, 0));
    EXPECT_TRUE(Near(ReadPixel(50, 72), 0, 0, 0));
}

// Fixture for pictures loaded from disk. Each test gets its own numbered folder, so the files it
// writes do not mix with those of another test.
class Textures : public Device
{
  protected:
    void SetUp() override
    {
        Device::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function. Without
        // this check the code below would go on and use an engine that may not have been opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        folder = Home() / ("bitmaps" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
        // Four 8 x 8 quadrants: red, lime / blue, white.
        source = folder + "/source.png";
        // Rectangle corners are inclusive in ImageMagick, so 8,0 to 15,7 is 8 x 8. Lime is the
        // full 0,255,0, whereas the name green means 0,128,0 there. TrueColor keeps the encoder
        // from choosing a palette for a picture of only four colours.
        ASSERT_TRUE(testsupport::Run(
            Convert() +
            " -size 16x16 xc:red -fill lime -draw 'rectangle 8,0 15,7' -fill blue -draw "
            "'rectangle 0,8 7,15' -fill white -draw 'rectangle 8,8 15,15' -type TrueColor '" +
            source + "'"));
        // Registering before the tests add their files is fine, because files are looked up when
        // asked for. Sub-folders are different: one made after registration is not searched.
        engine->AddBitmapDirectories(folder);
    }
    // Draws the named picture at (x, y) and samples each quadrant away from its borders, at
    // offsets 3 and 12. Four different colours make a flip, a mirroring or a swap of red and blue
    // show up as a wrong quadrant.
    void ExpectQuadrants(const std::string& name, int x, int y, int tolerance)
    {
        DrawTexture(name, x, y);
        Pixel tl = ReadPixel(x + 3, y + 3), tr = ReadPixel(x + 12, y + 3);
        Pixel bl = ReadPixel(x + 3, y + 12), br = ReadPixel(x + 12, y + 12);
        EXPECT_TRUE(Near(tl, 255, 0, 0, tolerance)) << name << " " << Describe(tl);
        EXPECT_TRUE(Near(tr, 0, 255, 0, tolerance)) << name << " " << Describe(tr);
        EXPECT_TRUE(Near(bl, 0, 0, 255, tolerance)) << name << " " << Describe(bl);
        EXPECT_TRUE(Near(br, 255, 255, 255, tolerance)) << name << " " << Describe(br);
    }
    std::string folder, source;
    static inline int counter = 0;
};

TEST_F(Textures, EveryFormatMadeByOtherProgramsDecodes)
{
    const std::string im = Convert() + " '" + source + "' ";
    ASSERT_TRUE(testsupport::Run(im + "-type TrueColor BMP3:'" + folder + "/pic.bmp'"));
    // Quality 100 and 1x1 sampling keep the colour channels at full resolution. The 8 x 8
    // quadrants also coincide with JPEG's blocks, so each block is a flat colour and only a small
    // rounding error remains for the tolerance of 12.
    ASSERT_TRUE(testsupport::Run(im + "-type TrueColor '" + folder +
                                 "/pic.ppm' && cjpeg -quality 100 -sample 1x1 '" + folder + "/pic.ppm' > '" +
                                 folder + "/pic.jpg'"));
    ASSERT_TRUE(testsupport::Run(im + "'" + folder + "/pic.gif'"));
    ASSERT_TRUE(testsupport::Run(Convert() + " -size 16x16 xc:'rgb(128,128,128)' -colorspace Gray '" +
                                 folder + "/grey.pgm'"));
    // Compressed textures can be compared exactly here: each 4 x 4 block lies inside one quadrant,
    // and these four colours are made of channels that are either zero or full, which the 5:6:5
    // end colours hold without loss.
    ASSERT_TRUE(testsupport::Run(im + "-define dds:compression=dxt1 '" + folder + "/dxt1.dds'"));
    ASSERT_TRUE(testsupport::Run(im + "-alpha on -define dds:compression=dxt5 '" + folder + "/dxt5.dds'"));
    ASSERT_TRUE(testsupport::Run(im + "-define dds:compression=none '" + folder + "/plain.dds'"));
    ASSERT_TRUE(testsupport::Run(im + "-alpha on -define dds:compression=none '" + folder + "/alpha.dds'"));
    // The same picture under an upper-case name, so recognising the format must not depend on the
    // case of the extension.
    std::filesystem::copy_file(source, folder + "/CAPS.PNG");

    struct Case
    {
        const char* name;
        int tolerance;
    } cases[] = {{"source.png", 0}, {"CAPS.PNG", 0}, {"pic.bmp", 0},  {"pic.jpg", 12},  {"pic.ppm", 0},
                 {"pic.gif", 0},    {"dxt1.dds", 0}, {"dxt5.dds", 0}, {"plain.dds", 0}, {"alpha.dds", 0}};
    int x = 0;
    for (const Case& c : cases)
    {
        ExpectQuadrants(c.name, x, 0, c.tolerance);
        // Sixteen pixels of picture and a gap of four, so ten pictures fill columns 0 to 195
        // without touching.
        x += 20;
    }
    DrawTexture("grey.pgm", 0, 40);
    EXPECT_TRUE(Near(ReadPixel(8, 48), 128, 128, 128, 1))
        << "one channel expanded: " << Describe(ReadPixel(8, 48));
    // GetTexture hands the caller a reference of its own, which is why a Release follows once the
    // texture has been inspected.
    GEngine::ITexture* dxt5 = engine->GetTexture("dxt5.dds");
    ASSERT_NE(dxt5, nullptr);
    EXPECT_EQ(dxt5->Width, 16u);
    EXPECT_TRUE(static_cast<OGLTexture*>(dxt5)->BHasMips) << "ImageMagick writes the mip chain";
    dxt5->Release();
    EXPECT_EQ(ReadFile(Home() / "debug/errors.txt").find("Failed to load texture"), std::string::npos);
}

// Pictures without transparency are drawn unblended where blending could change nothing: the
// same pixels as blended, the blend and alpha test left on, and anything translucent still blended.
TEST_F(Textures, OpaquePicturesDrawTheSamePixelsAsBlended)
{
    const std::string im = Convert() + " '" + source + "' ";
    ASSERT_TRUE(testsupport::Run(im + "-type TrueColor '" + folder + "/pic.ppm' && cjpeg -quality 90 '" + folder +
                                 "/pic.ppm' > '" + folder + "/pic.jpg'"));
    // Alpha is set to half over the whole picture, which gives the one case that must not be taken
    // for opaque.
    ASSERT_TRUE(testsupport::Run(im + "-alpha set -channel A -evaluate set 50% '" + folder + "/half.png'"));
    // The picture over a backdrop that any blending would show through, read back whole.
    auto drawn = [&](const std::string& name) {
        const RECT backdrop = Rect(0, 0, 40, 40);
        // The backdrop is painted afresh on each call, so the two draws that are compared start
        // from identical pixels and the second does not blend over the first.
        engine->FillRect(&backdrop, 0xFF336699);
        DrawTexture(name, 10, 10);
        std::vector<Pixel> block;
        for (int y = 10; y < 26; ++y)
            for (int x = 10; x < 26; ++x)
                block.push_back(ReadPixel(x, y));
        return block;
    };
    struct Case
    {
        const char* name;
        bool opaque;
    } cases[] = {{"pic.jpg", true}, {"source.png", true}, {"half.png", false}};
    for (const Case& c : cases)
    {
        GEngine::ITexture* texture = engine->GetTexture(c.name);
        ASSERT_NE(texture, nullptr) << c.name;
        OGLTexture* picture = static_cast<OGLTexture*>(texture);
        EXPECT_EQ(picture->BOpaque, c.opaque) << c.name;
        const std::vector<Pixel> first = drawn(c.name);
        EXPECT_TRUE(glIsEnabled(GL_BLEND) && glIsEnabled(GL_ALPHA_TEST)) << c.name;
        // With its opacity forgotten the picture is always blended.
        const bool opaque = picture->BOpaque;
        // The flag belongs to the texture shared under this name, not to one draw. It is changed
        // only for the comparison draw and put back before the pixels are checked, since a failed
        // ASSERT leaves the test at once.
        picture->BOpaque = false;
        const std::vector<Pixel> blended = drawn(c.name);
        picture->BOpaque = opaque;
        for (size_t i = 0; i < first.size(); ++i)
            ASSERT_TRUE(Near(first[i], blended[i].r, blended[i].g, blended[i].b))
                << c.name << " texel " << i << ": " << Describe(first[i]) << " against " << Describe(blended[i]);
        texture->Release();
    }
    // At half alpha an opaque picture still lets the backdrop through.
    const RECT backdrop = Rect(0, 0, 40, 40);
    engine->FillRect(&backdrop, 0xFF336699);
    CTexturedSprite sprite;
    sprite.width = 16;
    sprite.height = 16;
    sprite.SetTexture("source.png");
    // An opaque picture may skip blending only while the vertices are opaque too. At alpha 128 the
    // red quadrant mixes with the backdrop 153,102,51: red 128 + 153 * 0.498 = 204, green 102 *
    // 0.498 = 51, blue 51 * 0.498 = 25.
    sprite.SetVertexColor(255, 255, 255, 128);
    sprite.PlaceLocal(18, 18);
    engine->SetPointFilter();
    sprite.Draw();
    engine->SetLinearFilter();
    EXPECT_TRUE(Near(ReadPixel(13, 13), 204, 51, 25, 3)) << Describe(ReadPixel(13, 13));
}

// A draw at alpha 0 under the normal blend is not made, alone or batched, and the pixels are
// those it would have left; where its alpha does not come from its vertices, or the blend adds
// colour whatever the alpha, it is drawn.
TEST_F(Textures, DrawsAtAlphaZeroAreLeftOutOnlyWhereTheyChangeNothing)
{
    // One way of drawing at vertex alpha 0. The flags choose the state and the route of the draw,
    // and the last field is the expected answer: whether it can be left out because it would
    // change no pixel.
    struct Case
    {
        const char* what;
        bool textured, textureAlphaAlone, addingBlend, batched;
        bool nothing;
    } cases[] = {
        {"a plain fill", false, false, false, false, true},
        {"a picture", true, false, false, false, true},
        {"a batch of pictures", true, false, false, true, true},
        {"a picture whose alpha is the texture's alone", true, true, false, false, false},
        {"a plain fill under a blend that adds", false, false, true, false, false},
        {"a batch under a blend that adds", true, false, true, true, false},
    };
    int x = 0;
    for (const Case& c : cases)
    {
        // Each case has its own patch of backdrop, 30 pixels from the last, so what one case draws
        // cannot be mistaken for the result of the next.
        const RECT backdrop = Rect(x, 0, x + 20, 20);
        engine->FillRect(&backdrop, 0xFF336699);
        CTexturedSprite sprite;
        sprite.width = 16;
        sprite.height = 16;
        if (c.textured)
            sprite.SetTexture("source.png");
        sprite.SetVertexColor(255, 255, 255, 0);
        sprite.PlaceLocal(float(x + 10), 10);
        // One: colour added at any alpha, which the alpha test would otherwise throw away.
        if (c.addingBlend)
        {
            engine->SetRenderState(GEngine::RS_SRCBLEND, 2);
            engine->SetRenderState(GEngine::RS_ALPHATESTENABLE, 0);
        }
        if (c.textureAlphaAlone)
        {
            // Stage 0 now takes its alpha from the texture and ignores the vertices. The picture
            // is opaque, so a vertex alpha of 0 no longer means that nothing would be seen.
            engine->SetTextureStageState(0, GEngine::TSS_ALPHAOP, 2);
            engine->SetTextureStageState(0, GEngine::TSS_ALPHAARG1, 2);
        }
        if (c.textured)
            sprite.Texture.Set();
        else
            engine->SetTexture(0, nullptr);
        // Asked after the texture, blend and stage states are in place, because the answer depends
        // on them as well as on the four vertices. The real draw follows, so the prediction is
        // checked against actual pixels.
        EXPECT_EQ(engine->DrawsNothing(sprite.vertices, sizeof(_D3DTLVERTEX), 4), c.nothing) << c.what;
        if (c.batched)
        {
            // The batched route stages the sprite first and draws it from the shared buffer, so
            // leaving out an invisible draw has to work there as well as in the direct call.
            sprite.DrawToVB();
            GVertexBuffer::GlobalVB.DrawCopiedIn();
        }
        else
            engine->DrawPrimitiveUP(GEngine::PT_TRIANGLESTRIP, 2, sprite.vertices, sizeof(_D3DTLVERTEX));
        // Back to the usual blend, alpha test and stage settings before the next round, or its
        // backdrop would be filled with the states of this case.
        engine->SetRenderState(GEngine::RS_SRCBLEND, 5);
        engine->SetRenderState(GEngine::RS_ALPHATESTENABLE, 1);
        engine->SetTextureStageState(0, GEngine::TSS_ALPHAOP, 4);
        engine->SetTextureStageState(0, GEngine::TSS_ALPHAARG1, 2);
        const Pixel p = ReadPixel(x + 10, 10);
        // A draw left out must leave the backdrop exactly as it was, so no tolerance is given. A
        // draw that was made adds or shows white at this point, which is far more than 8 away from
        // the backdrop.
        if (c.nothing)
            EXPECT_TRUE(Near(p, 0x99, 0x66, 0x33, 0)) << c.what << ": " << Describe(p);
        else
            EXPECT_FALSE(Near(p, 0x99, 0x66, 0x33, 8)) << c.what << " was not drawn: " << Describe(p);
        x += 30;
    }
}

TEST_F(Textures, S3TCIsDecodedInSoftwareWithoutTheExtension)
{
    // Names that no other test uses: a texture already loaded under the same name would be handed
    // out again and the software decoder would not run.
    ASSERT_TRUE(testsupport::Run(Convert() + " '" + source + "' -define dds:compression=dxt1 '" + folder +
                                 "/soft1.dds'"));
    ASSERT_TRUE(testsupport::Run(Convert() + " '" + source + "' -alpha on -define dds:compression=dxt5 '" +
                                 folder + "/soft5.dds'"));
    bool had = engine->BS3TCSupported;
    // Pretends that the driver lacks the compressed formats, so the blocks have to be unpacked
    // before upload. The checks that follow carry on after a failure, so the real value is
    // restored in any case.
    engine->BS3TCSupported = false;
    ExpectQuadrants("soft1.dds", 0, 40, 0);
    ExpectQuadrants("soft5.dds", 20, 40, 0);
    engine->BS3TCSupported = had;
}

TEST_F(Textures, LuminanceAlphaDDSWrittenByHand)
{
    // 2 x 2 texels of (luminance, alpha): grey 0x80 opaque, white opaque, black opaque, white transparent.
    std::string dds = "DDS ";
    // DDS stores its header as little-endian 32-bit words, so the lowest byte is appended first
    // whatever the byte order of the machine.
    auto u32 = [&dds](uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            dds += char((v >> (8 * i)) & 0xFF);
    };
    // The header must come to exactly 124 bytes, the size it states in its first word: 7 words
    // here, 11 reserved, 8 of pixel format and 5 at the end make 31 words of 4 bytes. One word too
    // few or too many would shift the texels.
    u32(124), u32(0x1007), u32(2), u32(2), u32(4), u32(0), u32(0);
    for (int i = 0; i < 11; ++i)
        u32(0);
    // Sixteen bits a texel, with luminance under mask 0xFF and alpha under 0xFF00, so in the file
    // the luminance byte comes first.
    u32(32), u32(0x20001), u32(0), u32(16), u32(0xFF), u32(0), u32(0), u32(0xFF00);
    u32(0x1000), u32(0), u32(0), u32(0), u32(0);
    // The length is given because the data contains zero bytes; without it the string would end at
    // the first one, after four bytes. The pairs run left to right from the top row: 80 FF is the
    // opaque grey and the final FF 00 the transparent white.
    dds += std::string("\x80\xFF\xFF\xFF\x00\xFF\xFF\x00", 8);
    WriteFile(folder + "/la.dds", dds);
    DrawTexture("la.dds", 100, 100);
    EXPECT_TRUE(Near(ReadPixel(102, 102), 0x80, 0x80, 0x80));
    EXPECT_TRUE(Near(ReadPixel(112, 102), 255, 255, 255));
    EXPECT_TRUE(Near(ReadPixel(102, 112), 0, 0, 0));
    EXPECT_TRUE(Near(ReadPixel(112, 112), 0, 0, 0)) << "transparent texel leaves the black background";
}

TEST_F(Textures, BadFilesBecomeThePlaceholderReportedOnce)
{
    // This text begins with the right four-character signature, so it gets past a check of the
    // signature alone and has to be rejected for its contents. The PNG below fails from its first
    // byte.
    WriteFile(folder + "/broken.dds", "DDS this is not a texture");
    WriteFile(folder + "/broken.png", "not a png");
    // A file that exists but cannot be decoded gives a usable 64 x 64 texture, whereas a name that
    // is not found gives null.
    GEngine::ITexture* broken = engine->GetTexture("broken.dds");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->Width, 64u);
    EXPECT_EQ(broken->Height, 64u);
    broken->Release();
    // Asked for again after being released: the count below must stay at one, so a picture wanted
    // in each frame does not fill the log.
    broken = engine->GetTexture("broken.dds");
    broken->Release();
    std::string errors = ReadFile(Home() / "debug/errors.txt");
    EXPECT_EQ(CountLines(errors, "Failed to load texture (Bad DDS File) : " + folder + "/broken.dds"), 1);

    // Drawn at its own size of 64, so each quadrant is 32 pixels wide. The samples at offsets 10
    // and 50 show red on one diagonal and blue on the other.
    DrawTexture("broken.png", 200, 100, 64);
    EXPECT_TRUE(Near(ReadPixel(210, 110), 255, 0, 0));
    EXPECT_TRUE(Near(ReadPixel(250, 110), 0, 0, 255));
    EXPECT_TRUE(Near(ReadPixel(210, 150), 0, 0, 255));
    EXPECT_TRUE(Near(ReadPixel(250, 150), 255, 0, 0));
    EXPECT_EQ(CountLines(ReadFile(Home() / "debug/errors.txt"), "Failed to load texture (Invalid PNG)"), 1);
}

TEST_F(Textures, NamesResolveInsideTheBitmapFoldersOnly)
{
    EXPECT_EQ(engine->GetTexture("nowhere.png"), nullptr);
    EXPECT_FALSE(engine->HasTexture("nowhere.png"));
    EXPECT_NE(ReadFile(Home() / "debug/drawdebug.txt").find("Failed to create texture: nowhere.png "),
              std::string::npos);
    EXPECT_EQ(engine->GetTexture(""), nullptr);

    // A picture outside every bitmap folder cannot be reached by an absolute or ".." name.
    std::string outside = Home() / "outside.png";
    std::filesystem::copy_file(source, outside, std::filesystem::copy_options::overwrite_existing);
    // The registered folder lies directly under Home, so a single step up would reach the picture
    // if such names were followed.
    std::string relative = "../" + std::filesystem::path(outside).filename().string();
    // Four ways out: an absolute path, a plain step up, a climb hidden behind a sub-folder, and a
    // backslash as separator.
    for (const std::string& name :
         {outside, relative, std::string("sub/../../outside.png"), std::string("..\\outside.png")})
    {
        EXPECT_EQ(engine->GetTexture(name), nullptr) << name;
        EXPECT_FALSE(engine->HasTexture(name)) << name;
    }
    EXPECT_NE(ReadFile(Home() / "debug/debug.txt").find("Texture name refused"), std::string::npos);

    // A sub-folder's picture is found by its path relative to any registered folder.
    std::filesystem::create_directories(folder + "/deep/er");
    std::filesystem::copy_file(source, folder + "/deep/er/nested.png");
    engine->AddBitmapDirectories(folder); // already registered: its new sub-folders are not seen
    EXPECT_EQ(engine->GetTexture("nested.png"), nullptr);
    // Registering the inner folder also takes in the folder below it, where the picture lies. The
    // name that failed a moment ago now resolves, so a failed lookup is not remembered.
    engine->AddBitmapDirectories(folder + "/deep");
    GEngine::ITexture* nested = engine->GetTexture("nested.png");
    ASSERT_NE(nested, nullptr);
    nested->Release();
}

TEST_F(Textures, FirstRegisteredFolderWinsAndReleaseReloads)
{
    // A sibling of the first folder and not a sub-folder, so it is searched only once it is
    // registered itself. The same name is blue here and red in the first folder, and the colour
    // drawn tells which one was chosen.
    std::string second = folder + "-second";
    std::filesystem::create_directories(second);
    ASSERT_TRUE(testsupport::Run(Convert() + " -size 4x4 xc:blue -type TrueColor '" + second + "/same.png'"));
    ASSERT_TRUE(testsupport::Run(Convert() + " -size 4x4 xc:red -type TrueColor '" + folder + "/same.png'"));
    engine->AddBitmapDirectories(second);
    GEngine::ITexture* same = engine->GetTexture("same.png");
    ASSERT_NE(same, nullptr);
    same->Release();
    ExpectQuadrants("source.png", 0, 0, 0);
    DrawTexture("same.png", 50, 0);
    EXPECT_TRUE(Near(ReadPixel(58, 8), 255, 0, 0)) << "the folder registered first";

    // Handles: shared entries, and an old handle keeps the old texture after a release.
    SmartTexture a, b, empty, never;
    a.SetTexture("same.png");
    b.SetTexture("same.png");
    EXPECT_EQ(a.GetTexture(), b.GetTexture());
    empty.SetTexture("");
    EXPECT_EQ(empty.GetTexture(), nullptr);
    EXPECT_EQ(never.GetTexture(), nullptr);
    EXPECT_EQ(never.GetTextureName(), "");
    engine->SetTexture(0, a.GetTexture());
    never.Set();
    EXPECT_EQ(engine->GetState()->Units[0].RequestedTexture, a.GetTexture())
        << "an unset handle changes nothing";
    empty.Set();
    EXPECT_EQ(engine->GetState()->Units[0].RequestedTexture, nullptr);

    // The handles still hold this texture after the release, so its memory cannot be reused for
    // the reloaded one. That makes the comparison of the two pointers further down a real proof of
    // a new texture.
    GEngine::ITexture* old = a.GetTexture();
    engine->ReleaseTexture("same.png");
    EXPECT_FALSE(engine->HasTexture("same.png"));
    EXPECT_EQ(a.GetTexture(), old);
    SmartTexture fresh;
    fresh.SetTexture("same.png");
    ASSERT_NE(fresh.GetTexture(), nullptr);
    EXPECT_NE(fresh.GetTexture(), old);
    EXPECT_TRUE(engine->HasTexture("same.png"));
}

TEST_F(Device, RenderTargetsDrawAndCopy)
{
    // Sizes round up to the next power of two, 513 to 1024 and 2049 to 4096, while an exact power
    // stays as it is. 4096 is the ceiling, so for 5000 the result is smaller than the request.
    EXPECT_EQ(GEngine::GetRenderTargetDimension(512), 512);
    EXPECT_EQ(GEngine::GetRenderTargetDimension(513), 1024);
    EXPECT_EQ(GEngine::GetRenderTargetDimension(1024), 1024);
    EXPECT_EQ(GEngine::GetRenderTargetDimension(1025), 2048);
    EXPECT_EQ(GEngine::GetRenderTargetDimension(2049), 4096);
    EXPECT_EQ(GEngine::GetRenderTargetDimension(5000), 4096);

    engine->CreateRenderTarget(64, 64, "rt_test", true);
    engine->CreateRenderTarget(32, 32, "rt_test", true);
    EXPECT_NE(ReadFile(Home() / "debug/errors.txt").find("Error!, render target duplicate name [rt_test]"),
              std::string::npos);
    GEngine::ITexture* texture = engine->GetTexture("rt_test");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width, 64u) << "the duplicate created nothing";
    GEngine::IRenderTarget* target = texture->GetRenderTarget();
    GEngine::IRenderTarget* again = texture->GetRenderTarget();
    EXPECT_EQ(target, again);
    // Each GetRenderTarget call adds a reference although the object is the same: the two calls
    // above account for two of the three. Both have to be released, one here and one at the end of
    // the test.
    EXPECT_EQ(target->GetRefCount(), 3);
    again->Release();

    // The current target also comes with a reference, which is released only after it has been
    // made current again.
    GEngine::IRenderTarget* previous = engine->GetCurrentRenderTarget(0);
    engine->SetCurrentRenderTarget(0, target);
    engine->ClearScreen(BLUE);
    // Only the left half is green, so drawing the target as a texture later shows whether left and
    // right kept their places.
    RECT r = Rect(0, 0, 32, 64);
    engine->FillRect(&r, GREEN);
    engine->SetCurrentRenderTarget(0, previous);
    previous->Release();

    DrawTexture("rt_test", 0, 0, 64);
    EXPECT_TRUE(Near(ReadPixel(10, 10), 0, 255, 0)) << Describe(ReadPixel(10, 10));
    EXPECT_TRUE(Near(ReadPixel(50, 10), 0, 0, 255)) << Describe(ReadPixel(50, 10));

    // The back buffer copied into a target of the window's size: the screen's top row in the
    // texture's first row.
    engine->CreateRenderTarget(WIDTH, HEIGHT, "rt_copy", false);
    GEngine::ITexture* copy = engine->GetTexture("rt_copy");
    GEngine::IRenderTarget* copyTarget = copy->GetRenderTarget();
    engine->ClearScreen(BLACK);
    // A single red row at the top. OpenGL counts window rows from the bottom, so a copy that did
    // not turn the picture over would put the red in the texture's last row.
    RECT top = Rect(0, 0, WIDTH, 1);
    engine->FillRect(&top, RED);
    RECT whole = Rect(0, 0, WIDTH, HEIGHT);
    engine->StretchRect(engine->GetState()->BackBuffer, nullptr, copyTarget, &whole, GEngine::TEXF_LINEAR);
    std::vector<unsigned char> texels(size_t(WIDTH) * HEIGHT * 3);
    glBindTexture(GL_TEXTURE_2D, static_cast<OGLTexture*>(copy)->GLName);
    // Rows must be packed without padding. With OpenGL's default alignment of 4, a row whose WIDTH
    // * 3 bytes are not a multiple of 4 would be padded, and the data would run past the end of
    // the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    // The texture was bound and unbound behind the engine's back. Its record of what unit 0 holds
    // is cleared, or it could skip a bind that is now needed and draw without a picture.
    engine->GetState()->Units[0].AppliedTexture = nullptr;
    EXPECT_EQ(texels[0], 255);
    EXPECT_EQ(texels[1], 0);
    EXPECT_EQ(texels[size_t(WIDTH) * 3], 0) << "second row is black";
    copyTarget->Release();
    copy->Release();
    target->Release();
    texture->Release();
}

// With frames kept from the window, a draw into it makes no call to the renderer at all (no
// primitive reaches it), while a render target is still drawn; drawing resumes mid-frame.
TEST_F(Device, WithoutWindowDrawingOnlyRenderTargetsAreDrawn)
{
    GLuint query = 0;
    glGenQueries(1, &query);
    // Runs a draw inside an OpenGL query and returns how many primitives reached the renderer.
    // This sees draws that change no pixel, which reading pixels cannot. Fetching the result waits
    // until the draw has been processed.
    auto primitives = [&](const std::function<void()>& draw)
    {
        glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        draw();
        glEndQuery(GL_PRIMITIVES_GENERATED);
        GLuint count = 0;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
        return count;
    };
    RECT r = Rect(10, 10, 20, 20);
    engine->SetWindowDrawing(false);
    EXPECT_EQ(primitives([&] { engine->FillRect(&r, RED); }), 0u);

    engine->CreateRenderTarget(32, 32, "rt_offscreen", true);
    GEngine::ITexture* texture = engine->GetTexture("rt_offscreen");
    ASSERT_NE(texture, nullptr);
    GEngine::IRenderTarget* target = texture->GetRenderTarget();
    GEngine::IRenderTarget* previous = engine->GetCurrentRenderTarget(0);
    engine->SetCurrentRenderTarget(0, target);
    // A filled rectangle is two triangles, hence 2. The window is still switched off here, so what
    // counts is the target that is current and not the switch alone.
    EXPECT_EQ(primitives([&] { engine->FillRect(&r, GREEN); }), 2u) << "a render target is drawn";
    engine->SetCurrentRenderTarget(0, previous);
    previous->Release();
    EXPECT_EQ(primitives([&] { engine->FillRect(&r, RED); }), 0u) << "back on the window";

    // Switched on again in the same frame, without a new BeginRender, and left on for whatever is
    // drawn later.
    engine->SetWindowDrawing(true);
    EXPECT_EQ(primitives([&] { engine->FillRect(&r, RED); }), 2u);
    EXPECT_TRUE(Near(ReadPixel(15, 15), 255, 0, 0)) << Describe(ReadPixel(15, 15));
    glDeleteQueries(1, &query);
    target->Release();
    texture->Release();
}

// A frame's digest, which the loop compares to leave a frame that would show the same picture
// undrawn: the same drawing gives the same digest, also with the window not drawn; each kind of
// change (a colour, a place, a state, a clip, a texture made, a buffer's content) another.
TEST_F(Device, AFramesDigestFollowsWhatItDraws)
{
    GEngine::IVertexBuffer* buffer = nullptr;
    engine->CreateVertexBuffer(64, 0, 0, &buffer);
    ASSERT_NE(buffer, nullptr);
    // Fills the whole buffer with one value, so a change of content is a change of a single
    // number. The asserts inside need a lambda that returns nothing.
    auto fill = [&](unsigned char value)
    {
        void* bytes = nullptr;
        buffer->Lock(0, 0, &bytes, GEngine::LOCK_DISCARD);
        ASSERT_NE(bytes, nullptr);
        std::memset(bytes, value, 64);
        buffer->Unlock();
    };
    const RECT r = Rect(10, 10, 20, 20);
    unsigned char content = 1;
    // Closes the frame that is open, draws a complete one with the change at its start, and
    // returns that frame's digest. A new frame is opened before returning, so the next call and
    // the restoring calls between cases find the same situation. The digest is read between
    // EndRender and BeginRender, when the finished frame is the last one.
    auto frame = [&](const std::function<void()>& change)
    {
        engine->EndRender();
        engine->BeginRender();
        change();
        fill(content);
        engine->FillRect(&r, RED);
        engine->EndRender();
        const uint64_t digest = engine->LastFrameDigest();
        engine->BeginRender();
        return digest;
    };
    // The reference that the others are compared with: one buffer fill and one red rectangle. The
    // repeat right after it proves that the digest holds nothing that differs from frame to frame,
    // such as a running count.
    const uint64_t still = frame([] {});
    EXPECT_EQ(frame([] {}), still);
    engine->SetWindowDrawing(false);
    EXPECT_EQ(frame([] {}), still) << "a frame not drawn is compared by what it would draw";
    engine->SetWindowDrawing(true);

    int made = 0;
    // Each entry alters one thing ahead of the same drawing. The textures are numbered because
    // creating a target under a name in use makes nothing. The last entry only changes the value
    // that the fill in the frame writes afterwards.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a colour", [&] { engine->FillRect(&r, GREEN); }},
        {"a place", [&] { const RECT other = Rect(11, 10, 21, 20); engine->FillRect(&other, RED); }},
        {"a state", [&] { engine->SetRenderState(GEngine::RS_ALPHABLENDENABLE, 0); }},
        {"a clip", [&] { engine->ClipViewport(Rect(0, 0, 30, 30)); }},
        {"a texture made", [&] { engine->CreateRenderTarget(32, 32, "rt_digest" + std::to_string(++made), true); }},
        {"a buffer's content", [&] { content = 2; }},
    };
    for (const auto& [what, change] : changes)
    {
        EXPECT_NE(frame(change), still) << what;
        // Content, viewport and blending are put back after each case, so the next digest differs
        // because of its own change and not because of one left over.
        content = 1;
        engine->RestoreViewport();
        engine->SetRenderState(GEngine::RS_ALPHABLENDENABLE, 1);
    }
    // The numbered texture still exists at this point and the digest is the original again, so
    // what counts is making a texture during the frame, not how many there are.
    EXPECT_EQ(frame([] {}), still) << "the same drawing again";
    for (int i = 1; i <= made; ++i)
        engine->ReleaseTexture("rt_digest" + std::to_string(i));
    buffer->Release();
}

TEST_F(Device, BuffersLockWithinTheirSize)
{
    GEngine::IVertexBuffer* buffer = nullptr;
    engine->CreateVertexBuffer(280, 0x208, 0, &buffer);
    ASSERT_NE(buffer, nullptr);
    void* whole = nullptr;
    engine->GetState(); // the device exists
    // A size of 0 asks for everything from the offset to the end, which is why the locked size is
    // checked as 280 afterwards.
    EXPECT_EQ(buffer->Lock(0, 0, &whole, 0), 0);
    ASSERT_NE(whole, nullptr);
    std::memset(whole, 0xAB, 280);
    EXPECT_EQ(buffer->Unlock(), 0);
    EXPECT_EQ(static_cast<OGLVertexBuffer*>(buffer)->LockedSize, 280u);
    // Starts as a non-null value, so the null found later must have been written by Lock. The
    // range 200 + 100 = 300 exceeds 280, yet the call still returns 0: callers have to test the
    // pointer, not the result.
    void* outside = reinterpret_cast<void*>(1);
    EXPECT_EQ(buffer->Lock(200, 100, &outside, 0), 0);
    EXPECT_EQ(outside, nullptr) << "a range past the end is not mapped";
    buffer->Release();
}

TEST_F(Device, BatchingDrawsWhenFullOrWhenTheTextureChanges)
{
    GVertexBuffer& vb = GVertexBuffer::GlobalVB;
    // The steps below count vertices up to this exact capacity, so another value would make their
    // numbers meaningless and the test stops here.
    ASSERT_EQ(vb.GetCapacity(), 5000);
    std::vector<_D3DTLVERTEX> many(5000);
    // A count of zero or less stages nothing and does not disturb the batch.
    vb.CopyIn(many.data(), 0);
    vb.CopyIn(many.data(), -3);
    EXPECT_EQ(vb.GetStagedCount(), 0);
    vb.CopyIn(many.data(), 4996);
    vb.CopyIn(many.data(), 4);
    EXPECT_EQ(vb.GetStagedCount(), 5000) << "still fits: nothing drawn";
    // 5000 + 8 does not fit, so the 5000 staged vertices are drawn first and only the 8 new ones
    // remain. That full batch starts at 0 and ends at 5000 whatever position earlier tests left,
    // which makes the following positions predictable.
    vb.CopyIn(many.data(), 8);
    EXPECT_EQ(vb.GetStagedCount(), 8) << "the full batch was drawn first";
    EXPECT_EQ(vb.GetBaseVertex(), 0) << "a batch reaching the capacity restarts the ring";
    EXPECT_EQ(vb.GetWritePosition(), 5000);
    // The write position is 5000, so 8 more vertices would pass the end. They go to the start of
    // the ring and the position becomes 8.
    vb.DrawCopiedIn();
    EXPECT_EQ(vb.GetWritePosition(), 8) << "the ring was full: discarded and restarted";

    // Two quads in two colours drawn from the batch.
    BaseSprite left, right;
    // Ten wide and centred on 105 and 125, the quads cover columns 100 to 109 and 120 to 129.
    // Column 115 lies in the gap and stays black only if the batch does not join one quad to the
    // next.
    left.width = right.width = 10;
    left.height = right.height = 10;
    left.SetVertexColor(RED);
    right.SetVertexColor(GREEN);
    left.PlaceLocal(105, 205);
    right.PlaceLocal(125, 205);
    engine->SetTexture(0, nullptr);
    left.DrawToVB();
    right.DrawToVB();
    vb.DrawCopiedIn();
    EXPECT_EQ(vb.GetStagedCount(), 0);
    EXPECT_EQ(vb.GetBaseVertex(), 8);
    EXPECT_EQ(vb.GetWritePosition(), 16) << "drawn from the ring without a discard";
    EXPECT_TRUE(Near(ReadPixel(105, 205), 255, 0, 0)) << Describe(ReadPixel(105, 205));
    EXPECT_TRUE(Near(ReadPixel(125, 205), 0, 255, 0)) << Describe(ReadPixel(125, 205));
    EXPECT_TRUE(Near(ReadPixel(115, 205), 0, 0, 0));

    // Sprites of one device texture share a batch through different handles; null breaks it.
    engine->CreateRenderTarget(4, 4, "rt_shared_a", true);
    CTexturedSprite a, b;
    a.Texture.SetTexture("rt_shared_a");
    ASSERT_NE(a.Texture.GetTexture(), nullptr);
    b.Texture = a.Texture;
    // The two handles are different objects that refer to one texture. Setting the second keeps
    // the 4 staged vertices, so the comparison is made on the texture and not on the handle's
    // address; setting null draws them.
    vb.SetLazyTexture(&a.Texture);
    vb.CopyIn(a.vertices, 4);
    vb.SetLazyTexture(&b.Texture);
    EXPECT_EQ(vb.GetStagedCount(), 4);
    vb.SetLazyTexture(nullptr);
    EXPECT_EQ(vb.GetStagedCount(), 0);
    vb.ClearCopiedIn();
}

TEST_F(Device, TexturedSpriteListKeepsOrEmptiesItself)
{
    engine->CreateRenderTarget(16, 16, "rt_list", true);
    GEngine::ITexture* texture = engine->GetTexture("rt_list");
    GEngine::IRenderTarget* target = texture->GetRenderTarget();
    GEngine::IRenderTarget* previous = engine->GetCurrentRenderTarget(0);
    engine->SetCurrentRenderTarget(0, target);
    // The target is painted white because the sprites multiply the texture by their vertex colour:
    // white leaves their blue unchanged, so the pixels prove both the texture and the colour.
    engine->ClearScreen(WHITE);
    engine->SetCurrentRenderTarget(0, previous);
    previous->Release();
    target->Release();
    // Only this test's own references are given up. The engine still knows the texture by name,
    // which is how the sprites find it below.
    texture->Release();

    CTexturedSprite one, two;
    for (CTexturedSprite* s : {&one, &two})
    {
        s->width = 10, s->height = 10;
        s->SetTexture(std::string("rt_list"));
        s->SetVertexColor(BLUE);
    }
    one.PlaceLocal(20, 150);
    two.PlaceLocal(40, 150);
    GUI_TexturedSpriteList list;
    list.Add(&one);
    list.Add(&two);
    list.Draw(false);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_TRUE(Near(ReadPixel(20, 150), 0, 0, 255)) << Describe(ReadPixel(20, 150));
    EXPECT_TRUE(Near(ReadPixel(40, 150), 0, 0, 255));
    // With true the list is emptied after the draw, while the earlier call with false kept both
    // sprites. Nothing may stay staged in the shared batch either, or it would be drawn along with
    // something unrelated.
    list.Draw(true);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(GVertexBuffer::GlobalVB.GetStagedCount(), 0);
}

TEST_F(Device, ShaderEffectsByFileName)
{
    std::string shaders = Home() / "shaders";
    // The .fx file only gives the effect its name; the programs come from the files beside it that
    // end in _vs.glsl and _fs.glsl. One effect below has no programs at all, and another has a
    // fragment program that does not compile.
    WriteFile(shaders + "/flat.fx", "never read");
    WriteFile(shaders + "/flat_vs.glsl",
              "void main() { gl_Position = ftransform(); gl_FrontColor = gl_Color; }\n");
    WriteFile(shaders + "/flat_fs.glsl",
              "uniform float progress;\n"
              "void main() { gl_FragColor = vec4(progress, 1.0 - progress, 0.0, 1.0); }\n");
    WriteFile(shaders + "/missing.fx", "no programs beside it");
    WriteFile(shaders + "/broken.fx", "");
    WriteFile(shaders + "/broken_fs.glsl", "this is not GLSL");
    GUI_ShaderManager& manager = GUI_GetShaderManager();
    manager.LoadShaders(shaders + "/*.fx");

    GShaderEffect* flat = manager.GetShader("flat.fx");
    ASSERT_TRUE(flat->IsLoaded());
    RECT r = Rect(0, 0, 10, 10);
    flat->Begin();
    // With progress at 1 the program outputs red, although the rectangle is filled with white. The
    // colour therefore proves both that the program ran and that the value reached it before the
    // draw.
    flat->SetVariable("progress", 1.0f);
    flat->CommitChanges();
    engine->FillRect(&r, WHITE);
    // The program has no such variable: the call is logged as an error and the effect can still be
    // ended normally.
    flat->SetVariable("nothing", 1.0f);
    flat->End();
    EXPECT_TRUE(Near(ReadPixel(5, 5), 255, 0, 0)) << Describe(ReadPixel(5, 5));
    RECT after = Rect(20, 0, 30, 10);
    engine->FillRect(&after, WHITE);
    EXPECT_TRUE(Near(ReadPixel(25, 5), 255, 255, 255)) << "the program ends with the effect";

    std::string errors = ReadFile(Home() / "debug/errors.txt");
    EXPECT_NE(errors.find("GShaderEffect::SetVariable failed"), std::string::npos);
    EXPECT_NE(errors.find("Load Shader Effect failed"), std::string::npos);
    EXPECT_NE(errors.find("Shader compile error"), std::string::npos);
    EXPECT_FALSE(manager.GetShader("missing.fx")->IsLoaded());
    EXPECT_FALSE(manager.GetShader("broken.fx")->IsLoaded());

    // An unknown name is logged and gives an effect that does nothing.
    GShaderEffect* unknown = manager.GetShader("nope.fx");
    ASSERT_NE(unknown, nullptr);
    unknown->Begin();
    unknown->SetVariable("progress", 0.5f);
    engine->FillRect(&r, BLUE);
    unknown->End();
    manager.StartShader("nope.fx");
    manager.EndShader("nope.fx");
    EXPECT_TRUE(Near(ReadPixel(5, 5), 0, 0, 255));
    EXPECT_NE(ReadFile(Home() / "debug/errors.txt").find("Shader not found: nope.fx"), std::string::npos);

    // A second load keeps the effects already known.
    manager.LoadShaders(shaders + "/*.fx");
    // The same pointer must come back, since callers may keep the effect they got from the first
    // load.
    EXPECT_EQ(manager.GetShader("flat.fx"), flat);
    manager.Release();
}

TEST_F(Device, RenderLockHandsTheContextToAWorkerAndBack)
{
    SDL_GLContext context = engine->GetState()->Context;
    // The lock counts its levels within one thread. Two locks need two unlocks, and only the
    // outermost one lets go of the OpenGL context, which can be current on just one thread at a
    // time.
    engine->LockRenderer(__FILE__, 1);
    engine->LockRenderer(__FILE__, 2);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), context);
    engine->UnlockRenderer();
    EXPECT_EQ(SDL_GL_GetCurrentContext(), context) << "inner levels leave it current";

    bool workerHadContext = false, workerLeftIt = false;
    std::thread worker(
        [&]
        {
            engine->LockRenderer("worker_source.cpp", 4242);
            workerHadContext = SDL_GL_GetCurrentContext() == context;
            RECT r = Rect(0, 0, 10, 10);
            engine->FillRect(&r, GREEN);
            // Waits until the worker's drawing is complete before the context is handed over, so
            // the main thread reads finished pixels.
            glFinish();
            engine->UnlockRenderer();
            workerLeftIt = SDL_GL_GetCurrentContext() == nullptr;
        });
    // Until the worker has found the lock taken: it says so before it waits.
    const std::string waiting = "Waiting for render thread [worker_source.cpp,4242]]";
    // The main thread keeps its lock until the worker has logged that it is waiting, so the lock
    // is certain to be contended. A plain EXPECT is used because leaving the test here would
    // destroy a thread that has not been joined, which ends the process.
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] { return CountLines(ReadFile(Home() / "debug/debug.txt"), waiting) > 0; }));
    engine->UnlockRenderer();
    // The worker's two flags are read only after the join, which makes them visible here without
    // further locking.
    worker.join();
    EXPECT_TRUE(workerHadContext);
    EXPECT_TRUE(workerLeftIt);

    engine->LockRenderer(__FILE__, 3);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), context);
    EXPECT_TRUE(Near(ReadPixel(5, 5), 0, 255, 0)) << "the worker drew into the same back buffer";
    engine->UnlockRenderer();
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
    // The last unlock left this thread without a context, so the lock is taken once more to make
    // it current for what follows the test.
    engine->LockRenderer(__FILE__, 5);
    std::string log = ReadFile(Home() / "debug/debug.txt");
    // Still a single line although the worker had to wait: the message is written once per wait
    // and not on each attempt.
    EXPECT_EQ(CountLines(log, waiting), 1);
}

TEST_F(Device, ScreenshotWrittenAtFlipAndReadBack)
{
    std::string folder = Home() / "screenshots";
    std::filesystem::create_directories(folder);
    RECT r = Rect(0, 0, WIDTH / 2, HEIGHT);
    engine->FillRect(&r, RED);
    engine->SaveScreenshot(folder + "/first.jpg", GEngine::IMAGEFORMAT_JPG);
    // A request is only noted and is carried out at Flip. The second replaces the first before
    // that, so just one file appears.
    engine->SaveScreenshot(folder + "/second.jpg", GEngine::IMAGEFORMAT_JPG);
    engine->EndRender();
    engine->Flip();
    EXPECT_FALSE(std::filesystem::exists(folder + "/first.jpg"));
    ASSERT_TRUE(std::filesystem::exists(folder + "/second.jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/second.jpg.tmp"));

    // Decoded by a separate program into plain RGB, so the check does not rely on the engine's own
    // reader.
    ASSERT_TRUE(testsupport::Run("djpeg -pnm '" + folder + "/second.jpg' > '" + folder + "/second.ppm'"));
    std::string ppm = ReadFile(folder + "/second.ppm");
    std::string header = "P6\n" + std::to_string(WIDTH) + " " + std::to_string(HEIGHT) + "\n255\n";
    ASSERT_EQ(ppm.compare(0, header.size(), header), 0) << ppm.substr(0, 20);
    // Finds a pixel in the decoded file: past the header, y whole rows of WIDTH pixels and x more,
    // at 3 bytes each. The format has no alpha, so 255 is filled in.
    auto at = [&](int x, int y)
    {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(ppm.data()) + header.size() +
                                 (size_t(y) * WIDTH + size_t(x)) * 3;
        return Pixel{p[0], p[1], p[2], 255};
    };
    EXPECT_TRUE(Near(at(20, 5), 255, 0, 0, 8)) << "upright: " << Describe(at(20, 5));
    EXPECT_TRUE(Near(at(20, HEIGHT - 5), 255, 0, 0, 8));
    EXPECT_TRUE(Near(at(WIDTH - 20, 5), 0, 0, 0, 8));

    // A screenshot that cannot be written is reported and leaves no file.
    engine->BeginRender();
    // None of these folders exists. The writer must not create them, and the failure has to reach
    // the error log at Flip, since the request itself cannot know of it.
    engine->SaveScreenshot(folder + "/no/such/folder/shot.jpg", GEngine::IMAGEFORMAT_JPG);
    engine->Flip();
    EXPECT_FALSE(std::filesystem::exists(folder + "/no"));
    EXPECT_NE(ReadFile(Home() / "debug/errors.txt").find("Error writing screenshot"), std::string::npos);
    // Another format reads the pixels and writes nothing.
    engine->SaveScreenshot(folder + "/shot.bmp", GEngine::IMAGEFORMAT_BMP);
    engine->Flip();
    EXPECT_FALSE(std::filesystem::exists(folder + "/shot.bmp"));
}

TEST_F(Device, VideoModesAndWindow)
{
    // The name is built from the two sizes, in the form shown to the user in a list of modes.
    GEngine::VideoMode named(800, 600);
    EXPECT_EQ(named.Name, "800 x 600");
    EXPECT_EQ(engine->CurrentMode.Width, WIDTH);
    EXPECT_EQ(engine->CurrentMode.Height, HEIGHT);
    EXPECT_FALSE(engine->BHighDPI);
    EXPECT_EQ(engine->GetState()->BackBuffer->Width, WIDTH);
    int w = 0, h = 0;
    engine->GetBackbufferSize(w, h);
    EXPECT_EQ(w, WIDTH);
    EXPECT_EQ(h, HEIGHT);
    // The desktop's size depends on the display the test runs under, so it is only required to be
    // positive.
    engine->GetDesktopSize(0, w, h);
    EXPECT_GT(w, 0);
    std::vector<GEngine::VideoMode>& modes = engine->GetDisplayModes();
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes[0].Name, "Full Desktop");
    EXPECT_TRUE(engine->BShadersEnabled);
    EXPECT_EQ(SDL_AtomicGet(&isActive), 1);
}

// Runs last in a process that runs every test: it releases the device, and the fixture
// opens it again for any test after it.
TEST_F(Device, ReleaseFreesEverythingWhileTheContextExists)
{
    GEngine::ITexture* held = nullptr;
    engine->CreateRenderTarget(8, 8, "rt_held", true);
    held = engine->GetTexture("rt_held");
    SmartTexture handle;
    handle.SetTexture("rt_held");
    GEngine::IVertexBuffer* buffer = nullptr;
    engine->CreateVertexBuffer(28, 0, 0, &buffer);
    GVertexBuffer own;
    own.Initialise(40, true);
    // Makes sure that the buffers existed before the release; otherwise finding none afterwards
    // would prove nothing.
    ASSERT_TRUE(own.HasDeviceBuffers());

    // The frame opened by the fixture is closed before the device goes.
    engine->EndRender();
    engine->Release();
    EXPECT_FALSE(engine->HasDevice());
    EXPECT_EQ(SDL_AtomicGet(&isActive), 0);
    EXPECT_EQ(handle.GetTexture(), nullptr) << "the registry's references went with the device";
    EXPECT_FALSE(own.HasDeviceBuffers());
    EXPECT_FALSE(GVertexBuffer::GlobalVB.HasDeviceBuffers());
    EXPECT_FALSE(engine->HasTexture("rt_held"));
    // What callers still hold is freed without touching OpenGL.
    held->Release();
    buffer->Release();
    _D3DTLVERTEX quad[4];
    // Staging and drawing without a device must do no harm, because objects like this one can
    // outlive it. The lock and unlock below are tried for the same reason, now that there is no
    // context to make current.
    own.CopyIn(quad, 4);
    own.DrawCopiedIn();
    engine->LockRenderer(__FILE__, __LINE__);
    engine->UnlockRenderer();
    std::string log = ReadFile(Home() / "debug/debug.txt");
    EXPECT_NE(log.find("releasing GEngine"), std::string::npos);
    EXPECT_NE(log.find("GEngine Released"), std::string::npos);
}
} // namespace
