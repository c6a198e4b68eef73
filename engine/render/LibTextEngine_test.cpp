// Bitmap fonts and the text engine with a small font made here: a DDS of 10 x 11 cells of
// 16 pixels, each glyph a white bar at columns 2..5 and rows 2..13 of its cell, and a width
// table of 8 pixels a cell ('W' 14, '.' 4); and the strings it notes for the layout checks.
#include "GCachedString.h"
#include "GVertexCache.h"
#include "LibTextEngine.h"
#include "RenderTestWindow.h"

#include <unistd.h>

using namespace rendertest;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace
{
// Serves as bitmap file name, as the name SetCurrentFont looks up and as the stem of the fallback
// width table, data/fonts/<FONT>.txt. The width file paths spell the name out again, so a change
// here has to be made there too.
constexpr const char* FONT = "Test Font_16.dds";

// Shifts the value out lowest byte first, so the result does not depend on the machine's own byte
// order: 124 becomes 7C 00 00 00. Both the DDS header and the width table are built from it.
std::string U32(uint32_t v)
{
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += char((v >> (8 * i)) & 0xFF);
    return s;
}

std::string FontTexture()
{
    const int w = 160, h = 176;
    // The DDS header is positional, height before width, then the row pitch of 160 * 4 = 640
    // bytes. The values after the four-byte mark must come to 31, or 124 bytes: 7 here, 11
    // reserved zeros, 8 for the pixel format and 5 below. One too few or too many shifts every
    // pixel.
    std::string dds = "DDS " + U32(124) + U32(0x1007) + U32(h) + U32(w) + U32(w * 4) + U32(0) + U32(0);
    for (int i = 0; i < 11; ++i)
        dds += U32(0);
    dds +=
        U32(32) + U32(0x41) + U32(0) + U32(32) + U32(0xFF0000) + U32(0xFF00) + U32(0xFF) + U32(0xFF000000u);
    dds += U32(0x1000) + U32(0) + U32(0) + U32(0) + U32(0);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            // The remainder gives the place within the 16-pixel cell, so all 110 cells carry the
            // same bar. That makes the ink of any string predictable: 4 wide and 12 high, 2 pixels
            // in from the cell's left and top.
            int cx = x % 16, cy = y % 16;
            bool on = cx >= 2 && cx < 6 && cy >= 2 && cy < 14;
            // Both branches give exactly four bytes. The zero pixel is built by count, as a
            // literal of zero bytes without a length would make an empty string and shorten the
            // row.
            dds += on ? std::string("\xFF\xFF\xFF\xFF", 4) : std::string(4, '\0');
        }
    }
    return dds;
}

// Entry i belongs to cell i, which for most characters is the code less 33: 'W' is entry 54 and
// '.' entry 13. The count is a parameter so that a test can write a table one entry short.
std::string WidthTable(int entries)
{
    std::string table;
    for (int i = 0; i < entries; ++i)
        table += U32(i == 'W' - 33 ? 14 : i == '.' - 33 ? 4 : 8);
    return table;
}

class Text : public WindowTest
{
  protected:
    // The files must be written before AddFont asks for them, and the font must be added before it
    // can be made current. Frame and clear come last, so each test starts inside a begun frame on
    // black, which the pixel checks rely on.
    void Prepare() override
    {
        std::string bitmaps = Home() / "fontbitmaps";
        WriteFile(bitmaps + "/" + FONT, FontTexture());
        WriteFile(Home() / "fonts/Test Font_16.dds.dat", WidthTable(256));
        engine->AddBitmapDirectories(bitmaps);
        text = &GetTextEngine();
        text->Initialise();
        font = text->AddFont((Home() / "fonts/Test Font_16.dds.dat").c_str(), FONT, 16, 16, 11, 10);
        // A failed assert returns from Prepare alone, leaving text set but no font selected and no
        // frame begun.
        ASSERT_NE(font, nullptr);
        text->SetCurrentFont(FONT, 16);
        engine->BeginRender();
        engine->ClearScreen(0xFF000000);
    }
    void Finish() override
    {
        // The pointer is set only midway through Prepare, so it can still be null when an earlier
        // step failed. Strings a test left queued are dropped before the release.
        if (text)
        {
            text->ClearTextQueue();
            text->Release();
        }
    }
    // Gives the pen's x after the last glyph without drawing: the string is queued and at once
    // thrown away, and LastPenX is read afterwards because clearing the queue leaves it alone.
    float PenAfter(const std::string& s, float x, float width, LibTextEngine::ALIGNTYPE align)
    {
        text->AddQueueString(s, x, 0, WHITE, width, align);
        text->ClearTextQueue();
        return text->LastPenX;
    }
    LibTextEngine* text = nullptr;
    // Owned by the engine, not by the fixture, so nothing here deletes it.
    LibFont* font = nullptr;
};

TEST_F(Text, FontLoadsItsWidthsAndGrid)
{
    EXPECT_EQ(font->Widths['W' - 33], 14);
    EXPECT_EQ(font->Widths[0], 8);
    // Cell 12 of a 10-column grid: column 2, row 1, on a 160 x 176 texture.
    EXPECT_FLOAT_EQ(font->CellU[12][0], 32.0f / 160);
    // Index 1 holds the right edge, (2 + 1) * 16 = 48, and index 2 the bottom edge, (1 + 1) * 16 =
    // 32. The larger grid below shows that index 3 has both, the corner opposite index 0.
    EXPECT_FLOAT_EQ(font->CellU[12][1], 48.0f / 160);
    EXPECT_FLOAT_EQ(font->CellV[12][0], 16.0f / 176);
    EXPECT_FLOAT_EQ(font->CellV[12][2], 32.0f / 176);
    // Ten columns by eleven rows number the cells 0 to 109, so 110 is the first one outside.
    EXPECT_FLOAT_EQ(font->CellU[110][0], 0) << "cells past the grid have no coordinates";
    EXPECT_EQ(font->Texture.GetTextureName(), FONT);

    // 11 x 10 cells of 30 on a 512 x 512 texture.
    engine->CreateRenderTarget(512, 512, "grid512", true);
    // The grid covers only 300 x 330 of this texture, so the expected values prove that
    // coordinates are divided by the texture's real size and not by the extent of the grid.
    LibFont* grid = text->AddFont((Home() / "fonts/Test Font_16.dds.dat").c_str(), "grid512", 30, 30, 11, 10);
    ASSERT_NE(grid, nullptr);
    EXPECT_FLOAT_EQ(grid->CellU[12][0], 60.0f / 512);
    EXPECT_FLOAT_EQ(grid->CellU[12][3], 90.0f / 512);
    EXPECT_FLOAT_EQ(grid->CellV[12][0], 30.0f / 512);
    EXPECT_FLOAT_EQ(grid->CellV[12][3], 60.0f / 512);

    // High density: every width doubled.
    engine->BHighDPI = true;
    // The flag is needed only while the font is loaded. It goes back before the assert, which
    // would otherwise leave the test with high density still on.
    LibFont* doubled = text->AddFont((Home() / "fonts/Test Font_16.dds.dat").c_str(), FONT, 32, 32, 11, 10);
    engine->BHighDPI = false;
    ASSERT_NE(doubled, nullptr);
    EXPECT_EQ(doubled->Widths[5], 16);
}

TEST_F(Text, ShortWidthFilesFallBackToTheTextTable)
{
    std::string work = Home() / "fallback";
    // One entry short of the 256 expected, which is what makes AddFont turn to the text table.
    WriteFile(Home() / "fonts/short.dds.dat", WidthTable(255));
    std::filesystem::create_directories(work + "/data/fonts");
    LibFont* fallback = nullptr;
    {
        // The fallback table is found relative to the working folder, so both AddFont calls have
        // to run inside this block. The result is declared outside it to be checked afterwards.
        testsupport::KeptFolder kept;
        ASSERT_TRUE(kept.Enter(work));
        EXPECT_EQ(text->AddFont((Home() / "fonts/short.dds.dat").c_str(), FONT, 16, 16, 11, 10), nullptr)
            << "no fallback file: no font";
        std::string lines;
        for (int i = 0; i < 256; ++i)
            lines += "c " + std::to_string(i % 7 + 3) + ",0\r\n";
        WriteFile(work + "/data/fonts/" + FONT + ".txt", lines);
        fallback = text->AddFont((Home() / "fonts/short.dds.dat").c_str(), FONT, 16, 16, 11, 10);
    }
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->Widths[0], 3);
    EXPECT_EQ(fallback->Widths[8], 4);
    EXPECT_NE(ReadFile(Home() / "debug/errors.txt").find("Font file incorrect size expected 256, got: 255"),
              std::string::npos);
    // With neither a width file nor a fallback there is no font, and this message goes to
    // debug.txt, while the wrong size above went to errors.txt.
    EXPECT_EQ(text->AddFont((Home() / "fonts/none.dds.dat").c_str(), "nothing.dds", 16, 16, 11, 10), nullptr);
    EXPECT_NE(ReadFile(Home() / "debug/debug.txt").find("Error locating font width data"), std::string::npos);
}

TEST_F(Text, CharactersMapToCells)
{
    EXPECT_EQ(LibTextEngine::BitmapIDFromChar('!'), 0);
    EXPECT_EQ(LibTextEngine::BitmapIDFromChar('A'), 32);
    // Code less 33 would give 4; '%' is one of the characters the table sends elsewhere, as are
    // the accented and upper codes below.
    EXPECT_EQ(LibTextEngine::BitmapIDFromChar('%'), 93);
    EXPECT_LT(LibTextEngine::BitmapIDFromChar(' '), 0);
    EXPECT_EQ(LibTextEngine::BitmapIDFromChar(0xE9), 97);
    EXPECT_EQ(LibTextEngine::BitmapIDFromChar(0x80), 94);
    EXPECT_EQ(LibTextEngine::BitmapIDFromChar(0x8C), 133);
    // That makes 136, past the 110 cells of this font: a valid code need not have a cell in every
    // grid.
    EXPECT_EQ(LibTextEngine::BitmapIDFromChar(0xA9), 0xA9 - 33) << "other codes keep code - 33";
    EXPECT_EQ(font->GetKerning(LibTextEngine::BitmapIDFromChar('f'), LibTextEngine::BitmapIDFromChar('f')),
              -2);
    EXPECT_EQ(font->GetKerning(LibTextEngine::BitmapIDFromChar('o'), LibTextEngine::BitmapIDFromChar('w')),
              -1);
    // Kerning depends on the order of the pair: o then w closes up by 1, w then o not at all. It
    // takes cell numbers, not character codes.
    EXPECT_EQ(font->GetKerning(LibTextEngine::BitmapIDFromChar('w'), LibTextEngine::BitmapIDFromChar('o')),
              0);
}

TEST_F(Text, MeasuresAndPlacesThePen)
{
    EXPECT_FLOAT_EQ(text->GetCharacterWidth('A'), 8);
    EXPECT_FLOAT_EQ(text->GetCharacterWidth(' '), 4);
    EXPECT_EQ(text->GetStringLength("AB"), 16);
    // 8 + 4 + 14: the space has no cell and counts as a quarter of the size, 4 at size 16.
    EXPECT_EQ(text->GetStringLength("A W"), 26);
    // The fraction of the start is dropped: 10.7 becomes 10, and two glyphs of 8 end at 26.
    EXPECT_FLOAT_EQ(PenAfter("AB", 10.7f, 300, LibTextEngine::ALIGN_LEFT), 26);
    // Right alignment starts at 10 + 300 - 16 = 294, centring at 10 + (300 - 16) / 2 = 152. The
    // pen then ends 16 further on in both.
    EXPECT_FLOAT_EQ(PenAfter("AB", 10, 300, LibTextEngine::ALIGN_RIGHT), 310) << "pen starts at 294";
    EXPECT_FLOAT_EQ(PenAfter("AB", 10, 300, LibTextEngine::ALIGN_CENTER), 168) << "pen starts at 152";

    // Kerning: the o after an f moves 1 font pixel left, the second f 2.
    text->AddQueueString("fo", 0, 0, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    EXPECT_EQ(text->GetCharacterBounds(1).left, 6);
    text->ClearTextQueue();
    text->AddQueueString("fz", 0, 0, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    // No kerning for this pair, so the pen stands at 8 while the bounds say 7. The reported left
    // edge lies one pixel before the pen, as in the tab checks below.
    EXPECT_EQ(text->GetCharacterBounds(1).left, 7);
    text->ClearTextQueue();

    // At size 22: a space is 5.5 wide when measured but moves the pen by 5.
    text->SetCurrentFont(FONT, 22);
    EXPECT_FLOAT_EQ(text->GetCharacterWidth(' '), 5.5f);
    EXPECT_FLOAT_EQ(PenAfter(" ", 0, 0, LibTextEngine::ALIGN_LEFT), 5);
    EXPECT_FLOAT_EQ(text->GetCharacterWidth('A'), 11) << "scaled by 22 / 16";
    text->SetCurrentFont(FONT, 16);

    // Tabs stop every 80 pixels.
    text->AddQueueString("\tA", 95, 0, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    // From 95 the next stop is 160, reported as 159. A pen already on a stop moves a whole step
    // on, so 160 goes to 240 in the second case.
    EXPECT_EQ(text->GetCharacterBounds(0).left, 159);
    text->ClearTextQueue();
    text->AddQueueString("\tA", 160, 0, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    EXPECT_EQ(text->GetCharacterBounds(0).left, 239);
    text->ClearTextQueue();
}

TEST_F(Text, AFittedTextShrinksToItsRoomButNotBelowTheLeast)
{
    // "ABCDEFGHIJ" is 80 wide at size 16.
    struct Case
    {
        float Room;
        float Width; // of the queued text
    };
    // A room of 60 scales by 60 / 80 = 0.75. A room of 20 would need 0.25 and is held at 0.55,
    // which gives 44 and overruns the room; a negative room ends at the same least size.
    const Case cases[] = {{100, 80}, {80, 80}, {60, 60}, {20, 80 * LibTextEngine::MIN_FIT_SCALE}, {-5, 44}};
    // Reads the first glyph in the queue, so it has to be called after queueing and before the
    // clear.
    auto middle = [&]
    {
        const RECT r = text->GetCharacterBounds(0);
        return float(r.top + r.bottom) / 2;
    };
    text->AddQueueString("ABCDEFGHIJ", 10, 100, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    const float fullMiddle = middle();
    text->ClearTextQueue();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Room);
        text->AddQueueStringFitted("ABCDEFGHIJ", 10, 100, WHITE, 0, LibTextEngine::ALIGN_LEFT, c.Room);
        EXPECT_NEAR(text->LastPenX - 10, c.Width, 1.0f);
        // The smaller text keeps the full-size line's middle.
        EXPECT_NEAR(middle(), fullMiddle, 1.5f);
        // If the smaller size stayed behind, the next case would shrink from it and the widths
        // would no longer follow from 80.
        EXPECT_FLOAT_EQ(text->Size, 16) << "the size is left as it was";
        text->ClearTextQueue();
    }
    // Centred in its box, a shrunk text stays centred.
    text->AddQueueStringFitted("ABCDEFGHIJ", 0, 0, WHITE, 60, LibTextEngine::ALIGN_CENTER, 60);
    EXPECT_NEAR(text->GetCharacterBounds(0).left, 0, 1.0f);
    text->ClearTextQueue();
}

TEST_F(Text, QueueHoldsNineHundredNinetyNineGlyphs)
{
    text->AddQueueString(std::string(999, 'A'), 0, 0, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    // Four vertices a glyph. The queue has room for 4000, yet the thousandth glyph is refused:
    // below, 1000 characters also leave 3996, with the first 999 kept.
    EXPECT_EQ(text->GetQueuedCount(), 3996);
    EXPECT_EQ(ReadFile(Home() / "debug/debug.txt").find("ERROR - Text exceeds max characters"),
              std::string::npos);
    text->ClearTextQueue();
    text->AddQueueString(std::string(1000, 'A'), 0, 0, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    EXPECT_EQ(text->GetQueuedCount(), 3996);
    // Exactly one line, however long the string that overflowed.
    EXPECT_EQ(CountLines(ReadFile(Home() / "debug/debug.txt"), "ERROR - Text exceeds max characters"), 1);
    text->ClearTextQueue();

    text->AddQueueString("AAAAAAAAAA", 0, 0, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    // A limit below the count queued returns false and still empties the whole queue, so the rest
    // cannot be drawn by a second call. An empty queue counts as success.
    EXPECT_FALSE(text->ProcessTextQueue(3));
    EXPECT_EQ(text->GetQueuedCount(), 0) << "the other 7 are gone";
    EXPECT_TRUE(text->ProcessTextQueue(-1));
}

TEST_F(Text, DrawnGlyphsLandOnTheirPixels)
{
    text->AddQueueString("AB", 10, 20, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    text->AddQueueString("C", 10, 40, 0xFF0000FF, 0, LibTextEngine::ALIGN_LEFT);
    EXPECT_TRUE(text->ProcessTextQueue(-1));
    // Glyph bars at pen + 2..5 and top + 2..13.
    EXPECT_TRUE(Near(ReadPixel(12, 22), 255, 255, 255)) << Describe(ReadPixel(12, 22));
    EXPECT_TRUE(Near(ReadPixel(15, 33), 255, 255, 255)) << Describe(ReadPixel(15, 33));
    // Columns 11 and 16 and row 34 lie just outside the bar, which covers 12 to 15 and 22 to 33,
    // so a shift of one pixel either way fails here.
    EXPECT_TRUE(Near(ReadPixel(16, 25), 0, 0, 0)) << Describe(ReadPixel(16, 25));
    EXPECT_TRUE(Near(ReadPixel(11, 25), 0, 0, 0));
    EXPECT_TRUE(Near(ReadPixel(12, 34), 0, 0, 0));
    EXPECT_TRUE(Near(ReadPixel(20, 25), 255, 255, 255)) << "second glyph 8 pixels on";
    EXPECT_TRUE(Near(ReadPixel(13, 45), 255, 0, 0)) << "coloured by the vertex colour";

    // A cached string draws the same glyphs later, rebuilt only when text, place or colour change.
    GCachedString cached;
    cached.AddQueueString("A", 100, 100, WHITE, 50, LibTextEngine::ALIGN_LEFT);
    const GVertexCache* first = cached.GetCache();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetCount(), 4);
    // Right alignment would put the glyph at 100 + 80 - 8 = 172. The old cache is kept, and the
    // pixel read at 103 shows it still drawn from 100. A caller changing only these two has to
    // call Clear first.
    cached.AddQueueString("A", 100, 100, WHITE, 80, LibTextEngine::ALIGN_RIGHT);
    EXPECT_EQ(cached.GetCache(), first) << "width and alignment are not compared";
    cached.Draw();
    EXPECT_TRUE(Near(ReadPixel(103, 105), 255, 255, 255)) << Describe(ReadPixel(103, 105));
    cached.AddQueueString("A", 101, 100, WHITE, 80, LibTextEngine::ALIGN_LEFT);
    EXPECT_NE(cached.GetCache(), nullptr);
    cached.Clear();
    EXPECT_EQ(cached.GetCache(), nullptr);

    std::string screenshot = Home() / "text.jpg";
    engine->SaveScreenshot(screenshot, GEngine::IMAGEFORMAT_JPG);
    engine->EndRender();
    engine->Flip();
    // Looked for only once the frame has ended and been flipped, so the file need not exist as
    // soon as SaveScreenshot returns.
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}

TEST_F(Text, WhileRecordingEachStringDrawnIsNotedWithItsInkAndOwner)
{
    // Nothing is noted until asked for.
    text->AddQueueString("AB", 10, 20, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    text->ProcessTextQueue(-1);
    EXPECT_TRUE(text->TakeDrawn().empty());

    // The ink of the glyphs as they land on the pixels (bars at pen + 2..5, top + 2..13), the
    // owner named when queued, and one group for the lines of a wrapped text.
    text->SetRecording(true);
    int owner = 0;
    const void* before = text->SetOwner(&owner);
    text->AddQueueString("AB", 10, 20, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    // Put back before anything is drawn, so the owner found below can only have been taken at
    // queueing.
    text->SetOwner(before);
    // "AB CD" measures 36, over the width of 30, so it makes two lines, at y 60 and 76.
    text->AddWrappedString("AB CD", 10, 60, 30, WHITE, -1);
    text->ProcessTextQueue(-1);
    std::vector<LibTextEngine::DrawnString> drawn = text->TakeDrawn();
    ASSERT_EQ(drawn.size(), 3u);
    auto box = [](const RECT& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    };
    EXPECT_EQ(drawn[0].Text, "AB");
    // From the first bar's left, 10 + 2, to one past the second's right, 18 + 6 = 24; rows run
    // from 20 + 2 to 20 + 14. Right and bottom are exclusive.
    EXPECT_EQ(box(drawn[0].Ink), "12,22,24,34");
    EXPECT_EQ(drawn[0].Owner, &owner);
    EXPECT_EQ(drawn[0].Group, 0);
    EXPECT_EQ(drawn[1].Text, "AB");
    EXPECT_EQ(drawn[2].Text, "CD");
    EXPECT_EQ(box(drawn[2].Ink), "12,78,24,90");
    EXPECT_NE(drawn[1].Group, 0);
    EXPECT_EQ(drawn[1].Group, drawn[2].Group);
    EXPECT_EQ(drawn[1].Owner, nullptr);
    EXPECT_TRUE(Near(ReadPixel(12, 22), 255, 255, 255) && Near(ReadPixel(23, 33), 255, 255, 255) &&
                Near(ReadPixel(11, 22), 0, 0, 0) && Near(ReadPixel(12, 21), 0, 0, 0));

    // Only what is drawn: a queue drawn in part, a clipped viewport; nothing of a queue cleared
    // unseen, nor of a string wholly clipped away, nor of what a cleared screen lost.
    text->AddQueueString("ABCD", 10, 120, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    // Only A and B are drawn, so the box noted ends at 24, where B's ink ends, and leaves out the
    // glyphs dropped.
    text->ProcessTextQueue(2);
    text->AddQueueString("AB", 10, 140, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    text->ClearTextQueue();
    // The clip cuts the first string's ink at 16, inside its first glyph's reach, and leaves
    // nothing of the second, which starts at 30.
    engine->ClipViewport(RECT{0, 0, 16, 300});
    text->AddQueueString("AB", 10, 160, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    text->AddQueueString("CD", 30, 180, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    text->ProcessTextQueue(-1);
    engine->RestoreViewport();
    drawn = text->TakeDrawn();
    // One for the partly drawn string and one for the clipped one; the cleared queue and the
    // string outside the clip add none.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(box(drawn[0].Ink), "12,122,24,134");
    EXPECT_EQ(box(drawn[1].Ink), "12,162,16,174");
    text->AddQueueString("AB", 10, 200, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    text->ProcessTextQueue(-1);
    engine->ClearScreen(0xFF000000);
    EXPECT_TRUE(text->TakeDrawn().empty());

    // An owner deleted before the frame ends leaves no pointer to it behind.
    before = text->SetOwner(&owner);
    text->AddQueueString("AB", 10, 20, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    text->ProcessTextQueue(-1);
    LibTextEngine::OwnerGone(&owner);
    // OwnerGone also resets the current owner, not just the strings already noted; otherwise the
    // next string queued would carry the dead pointer.
    EXPECT_EQ(text->GetOwner(), nullptr);
    text->SetOwner(before);
    drawn = text->TakeDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].Owner, nullptr);
    EXPECT_TRUE(drawn[0].BOwnerGone);

    // A cached string is noted each time it is drawn, also when cached before the recording.
    GCachedString cached;
    text->SetRecording(false);
    cached.AddQueueString("A", 100, 100, WHITE, 50, LibTextEngine::ALIGN_LEFT);
    text->SetRecording(true);
    // Text, place and colour match the call before, which alone would keep the cache. The strings
    // must be noted all the same, though the first call ran with recording off.
    cached.AddQueueString("A", 100, 100, WHITE, 50, LibTextEngine::ALIGN_LEFT);
    cached.Draw();
    cached.Draw();
    drawn = text->TakeDrawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(box(drawn[1].Ink), "102,102,106,114");
    text->SetRecording(false);
}

TEST_F(Text, WrapsWithoutLosingText)
{
    std::string line = "AB CD EF", rest;
    // The string is both input and output: the line stays in it and the remainder goes to rest.
    // The space at the break ends up in neither.
    text->TruncateText(40, line, rest);
    EXPECT_EQ(line, "AB CD");
    EXPECT_EQ(rest, "EF");

    // A word wider than the width is broken where it overflows.
    std::string word = "ABCDEFGHIJ", joined;
    // The guard ends the loop should a call make no progress. Pieces must stay below 40, not reach
    // it, so five glyphs of 8 are too many and the word splits 4, 4, 2.
    for (int guard = 0; !word.empty() && guard < 20; ++guard)
    {
        text->TruncateText(40, word, rest);
        EXPECT_FALSE(word.empty());
        EXPECT_LT(text->GetStringLength(word), 40);
        joined += word;
        word = rest;
    }
    EXPECT_EQ(joined, "ABCDEFGHIJ");
    // A path breaks after its last slash that fits; a leading slash alone is no place to break.
    std::string path = "AB/CDEFGH", pathRest;
    text->TruncateText(40, path, pathRest);
    // Unlike a space, the slash stays at the end of its line, so joining the two parts gives the
    // path back.
    EXPECT_EQ(path, "AB/");
    EXPECT_EQ(pathRest, "CDEFGH");
    std::string rooted = "/ABCDEFGH", rootedRest;
    text->TruncateText(40, rooted, rootedRest);
    EXPECT_EQ(rooted + rootedRest, "/ABCDEFGH");
    EXPECT_GT(rooted.size(), 1u);
    std::string narrow = "AB", narrowRest;
    text->TruncateText(0, narrow, narrowRest);
    // This least step of one character is what lets a loop over the remainder end at any width.
    EXPECT_EQ(narrow, "A") << "even a width of 0 moves on by a character";
    EXPECT_EQ(narrowRest, "B");

    // The result is the y below the last line: three lines of 16 after a start at 100. A limit of
    // -1 means none.
    EXPECT_FLOAT_EQ(text->AddWrappedString("ABCDEFGHIJ", 0, 100, 40, WHITE, -1), 100 + 3 * 16);
    EXPECT_EQ(text->GetQueuedCount(), 40) << "all ten glyphs queued";
    text->ClearTextQueue();
    EXPECT_FLOAT_EQ(text->AddWrappedString("AB CD EF GH", 0, 0, 40, WHITE, 0), 16)
        << "maxLines 0 queues one line";
    // Unlimited, this text would take three lines; the return counts only the two queued.
    EXPECT_FLOAT_EQ(text->AddWrappedString("AB CD EF GH IJ KL", 0, 0, 40, WHITE, 2), 32);
    text->ClearTextQueue();

    // A single character measures as no line at all, and as -1 for the widest line below, so a
    // caller cannot take the height of a very short text from here.
    EXPECT_FLOAT_EQ(text->GetWrappedHeight("A", 40), 0);
    EXPECT_FLOAT_EQ(text->GetWrappedHeight("AB", 40), 16);
    EXPECT_FLOAT_EQ(text->GetWrappedHeight("AB CD EF", 40), 32);
    // The wider of the lines "AB CD" and "EF": 16 + 4 + 16.
    EXPECT_EQ(text->GetMaxWrapWidth("AB CD EF", 40), 36);
    EXPECT_EQ(text->GetMaxWrapWidth("A", 40), -1);
    // Long texts have no length limit of their own.
    std::string longText;
    for (int i = 0; i < 600; ++i)
        longText += "ABCD ";
    // Each word is 32 wide and two need 68, so every word has its own line; the trailing space
    // adds none.
    EXPECT_FLOAT_EQ(text->GetWrappedHeight(longText.c_str(), 40), 600 * 16);
}

TEST_F(Text, CropsToAWidth)
{
    EXPECT_EQ(text->GetCroppedToDots(100, "ABC"), "ABC");
    std::string dots = text->GetCroppedToDots(50, "ABCDEFGHIJ");
    EXPECT_EQ(dots.substr(dots.size() - 3), "...");
    // The three dots take 12 of the 50, which leaves room for four letters, 44 in all; a fifth
    // would make 52.
    EXPECT_LT(text->GetStringLength(dots), 50);
    // Cuts between letters and adds no dots, while GetCroppedString below goes back to a whole
    // word.
    EXPECT_EQ(text->GetRawCroppedString(20, "AAAA"), "AA");
    EXPECT_EQ(text->GetCroppedString(40, "AB CD EF"), "AB CD");
    std::string title = "ABCDEFGHIJ";
    text->CropText(60, title);
    EXPECT_EQ(title.substr(title.size() - 3), "...");
    EXPECT_LT(title.size(), 10u);
    std::string shortTitle = "AB";
    text->CropText(100, shortTitle);
    EXPECT_EQ(shortTitle, "AB");
    // Shortened to lines: whole when it wraps into them, else its last line ends in "..." after
    // a whole word, and the shortened text still wraps into the same number of lines.
    EXPECT_EQ(text->GetShortenedToLines(40, "AB CD EF", 2), "AB CD EF");
    // The second line can be "EF...", 28 wide, but not "EF GH...", 48 wide, so the cut falls after
    // EF.
    const std::string shortened = text->GetShortenedToLines(40, "AB CD EF GH IJ", 2);
    // Guards the substr calls below, whose start would wrap round on a text shorter than the dots.
    ASSERT_GT(shortened.size(), 3u);
    EXPECT_EQ(shortened.substr(shortened.size() - 3), "...");
    const std::string kept = shortened.substr(0, shortened.size() - 3);
    EXPECT_EQ(std::string("AB CD EF GH IJ").compare(0, kept.size(), kept), 0) << shortened;
    EXPECT_EQ(std::string("AB CD EF GH IJ")[kept.size()], ' ') << shortened;
    EXPECT_EQ(kept.rfind("AB CD ", 0), 0u) << "the first line is kept whole";
    EXPECT_FLOAT_EQ(text->GetWrappedHeight(shortened.c_str(), 40), 32);
    EXPECT_EQ(AddDotsByLength("ABCDEFGHIJ", 50).substr(0, 1), "A") << "the core crops with these widths";
    EXPECT_LT(AddDotsByLength("ABCDEFGHIJ", 50).size(), 10u);

    // While recording, a cut is noted with the whole it was cut from, for the layout check; a
    // cut to "..." notes only itself, so its letters drawn elsewhere as a whole text are no cut.
    text->SetRecording(true);
    // The crop has to be made while recording is on, as that is when the link from the cut text to
    // its whole is stored.
    const std::string cut = text->GetCroppedToDots(50, "ABCDEFGHIJ");
    const std::string letters = cut.substr(0, cut.size() - 3);
    text->AddQueueString(cut, 10, 20, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    text->AddQueueString(letters, 10, 60, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    text->ProcessTextQueue(-1);
    std::vector<LibTextEngine::DrawnString> drawn = text->TakeDrawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].Asked, "ABCDEFGHIJ");
    EXPECT_EQ(drawn[1].Asked, "") << letters << " was taken for a cut";
    // Recording is state of the engine, not of the test, so it is switched off again by hand.
    text->SetRecording(false);
}

TEST_F(Text, SelectingFonts)
{
    text->AddQueueString("AB", 0, 0, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    text->SetCurrentFont(FONT, 20);
    // Two glyphs of four vertices, still there after the size changed.
    EXPECT_EQ(text->GetQueuedCount(), 8) << "same font, another size: the queue stays";
    EXPECT_FLOAT_EQ(text->Size, 20);
    text->SetCurrentFont("Nobody.dds", 16);
    // An unknown name leaves the current font in place and is only logged, so text goes on being
    // drawn in the font before.
    EXPECT_EQ(text->GetCurrentFont(), font);
    EXPECT_NE(ReadFile(Home() / "debug/debug.txt").find("missing font: Nobody.dds"), std::string::npos);
    text->ClearTextQueue();

    // An engine without Initialise or fonts: queueing adds nothing, measuring gives 0 and drawing
    // reports success, so a caller learns of the missing start-up only from the log.
    LibTextEngine fresh;
    fresh.AddQueueString("A", 0, 0, WHITE, 0, LibTextEngine::ALIGN_LEFT);
    EXPECT_EQ(fresh.GetQueuedCount(), 0);
    EXPECT_EQ(fresh.GetStringLength("AB"), 0);
    EXPECT_TRUE(fresh.ProcessTextQueue(-1));
    EXPECT_NE(ReadFile(Home() / "debug/debug.txt").find("TextNotInitialised"), std::string::npos);
}
} // namespace
