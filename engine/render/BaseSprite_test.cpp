// Sprite geometry, texture coordinates and colours; no window needed.
#include "BaseSprite.h"
#include "GEngine.h"
#include "GVertexCache.h"

#include <gtest/gtest.h>

namespace
{
class Sprites : public ::testing::Test
{
  protected:
    // IsOnscreen is judged against the current video mode held by the shared engine object, so the
    // mode is fixed before each test; the 800 and 600 in the on-screen cases below depend on it.
    void SetUp() override { GEngine::GetEngine()->CurrentMode = GEngine::VideoMode(800, 600); }
};

TEST_F(Sprites, PlaceLocalWithAndWithoutAngle)
{
    BaseSprite s;
    s.width = 20, s.height = 10;
    s.PlaceLocal(100, 50);
    const float straight[4][2] = {{90, 45}, {110, 45}, {90, 55}, {110, 55}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(s.vertices[i].x, straight[i][0]) << i;
        EXPECT_FLOAT_EQ(s.vertices[i].y, straight[i][1]) << i;
    }
    // Turning by 90 degrees takes an offset (x, y) from the centre to (-y, x), with y pointing
    // down. The top-left corner at (-10, -5) goes to (5, -10), which is (105, 40) on screen.
    s.angle = 90;
    s.PlaceLocal(100, 50);
    const float turned[4][2] = {{105, 40}, {105, 60}, {95, 40}, {95, 60}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(s.vertices[i].x, turned[i][0], 1e-4) << i;
        EXPECT_NEAR(s.vertices[i].y, turned[i][1], 1e-4) << i;
    }
    // The fast variant drops the fraction of the angle, so 90.7 must land where 90 does. Using the
    // full angle would shift the first x by about 0.12, far beyond the tolerance.
    BaseSprite fast = s;
    fast.angle = 90.7f;
    fast.PlaceLocalFast(100, 50);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(fast.vertices[i].x, turned[i][0], 1e-4) << "whole degrees only";
    EXPECT_FLOAT_EQ(s.GetCenterX(), 100);
    EXPECT_FLOAT_EQ(s.GetCenterY(), 50);
}

TEST_F(Sprites, TextureCoordinatesOfGridsAndAtlases)
{
    BaseSprite s;
    EXPECT_EQ(s.vertices[0].diffuse, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(s.vertices[3].u, 1);
    // Cells are counted along the rows: with 8 columns, 29 is row 3, column 5. That gives u from
    // 5/8 to 6/8 and v from 3/4 to 4/4.
    s.SetUV(4, 8, 29);
    EXPECT_FLOAT_EQ(s.vertices[0].u, 0.625f);
    EXPECT_FLOAT_EQ(s.vertices[1].u, 0.75f);
    EXPECT_FLOAT_EQ(s.vertices[0].v, 0.75f);
    EXPECT_FLOAT_EQ(s.vertices[2].v, 1.0f);
    // A count alone means a square grid, here 4 x 4, so cell 5 is row 1, column 1.
    s.SetUV(16, 5);
    EXPECT_FLOAT_EQ(s.vertices[0].u, 0.25f);
    EXPECT_FLOAT_EQ(s.vertices[3].u, 0.5f);
    EXPECT_FLOAT_EQ(s.vertices[0].v, 0.25f);
    EXPECT_FLOAT_EQ(s.vertices[3].v, 0.5f);
    s.SetUV(0, 0, 1, 1);
    s.AdjustUVToAtlas(0.5f, 0.25f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(s.vertices[0].u, 0.5f);
    EXPECT_FLOAT_EQ(s.vertices[3].u, 1.0f);
    EXPECT_FLOAT_EQ(s.vertices[0].v, 0.25f);
    EXPECT_FLOAT_EQ(s.vertices[3].v, 0.5f);
    s.MirrorLeftRight();
    EXPECT_FLOAT_EQ(s.vertices[0].u, 1.0f);
    EXPECT_FLOAT_EQ(s.vertices[2].u, 1.0f);
    EXPECT_FLOAT_EQ(s.vertices[1].u, 0.5f);
    // The reset writes plain 0 and 1 into u instead of swapping back, so the atlas range of 0.5 to
    // 1 is lost.
    s.ResetMirrorLeftRight();
    EXPECT_FLOAT_EQ(s.vertices[0].u, 0);
    EXPECT_FLOAT_EQ(s.vertices[1].u, 1);
    EXPECT_FLOAT_EQ(s.vertices[0].v, 0.25f) << "v unchanged";
}

TEST_F(Sprites, ColoursAreRedInTheLowByte)
{
    BaseSprite s;
    // Only the low byte of a channel counts: 0x112 is stored as 0x12 and does not spill into
    // green.
    s.SetVertexColor(0x112, 0x34, 0x56, 0x78);
    EXPECT_EQ(s.vertices[2].diffuse, 0x78563412u);
    s.SetVertexColor(LibColor(1, 2, 3, 4));
    EXPECT_EQ(s.vertices[0].diffuse, 0x04030201u);
    s.SetColorGradient(LibColor(255, 0, 0, 255), LibColor(0, 0, 255, 128));
    EXPECT_EQ(s.vertices[1].diffuse, 0xFF0000FFu);
    EXPECT_EQ(s.vertices[3].diffuse, 0x80FF0000u);
}

TEST_F(Sprites, InsideAndOnscreenAreStrict)
{
    BaseSprite s;
    // A point on an edge is outside: x = 10 lies on the left edge, y = 20 on the bottom one.
    s.PlaceVerts(10, 10, 20, 20);
    EXPECT_TRUE(s.IsPointInside(15, 15));
    EXPECT_FALSE(s.IsPointInside(10, 15));
    EXPECT_FALSE(s.IsPointInside(15, 20));

    struct Case
    {
        float l, t, r, b, angle;
        bool onscreen;
    } cases[] = {
        {0, 0, 800, 600, 0, false},     // exactly the screen: every corner on an edge
        {-1, -1, 801, 601, 0, true},    // one pixel larger on every side
        {10, 10, 20, 20, 0, true},      // inside
        {-50, -50, -10, -10, 0, false}, // off to the top left
        {100, -10, 200, 700, 0, true},  // spans the height
        {-10, 100, 900, 200, 0, true},  // spans the width
        {900, 100, 950, 200, 0, false}, // right of the screen
        {-60, -60, -10, -10, 45, true}, // turned: its box reaches into the screen
    };
    for (const Case& c : cases)
    {
        BaseSprite sprite;
        sprite.PlaceVerts(c.l, c.t, c.r, c.b);
        // For the turned case PlaceLocal replaces the corners set above. The half diagonal is
        // about 70.7, so the corners lie off the screen while the bounding box reaches about 35.7
        // on both axes.
        if (c.angle != 0)
        {
            sprite.angle = c.angle;
            sprite.width = 100, sprite.height = 100;
            sprite.PlaceLocal(-35, -35);
        }
        EXPECT_EQ(sprite.IsOnscreen(), c.onscreen) << c.l << "," << c.t << "," << c.r << "," << c.b;
    }
    BaseSprite texels;
    texels.PlaceVerts(10.7f, 3.2f, 20.1f, 9.9f);
    texels.ClampTexelsToPixels();
    EXPECT_FLOAT_EQ(texels.vertices[0].x, 10.5f);
    EXPECT_FLOAT_EQ(texels.vertices[3].y, 9.5f);
}

TEST(VertexCache, KeepsWhatFits)
{
    GVertexCache cache(8);
    _D3DTLVERTEX v[10];
    cache.Add(v, 5);
    // Five of the eight places are taken, so the second call fills the last three and drops the
    // rest.
    cache.Add(v, 10);
    EXPECT_EQ(cache.GetCount(), 8) << "3 of the 10 copied";
    EXPECT_FALSE(cache.IsEmpty());
    cache.Clear();
    EXPECT_TRUE(cache.IsEmpty());
    cache.Add(v, -1);
    EXPECT_TRUE(cache.IsEmpty());
}
} // namespace
