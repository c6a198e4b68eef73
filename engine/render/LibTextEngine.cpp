/*
 * Turns strings into textured quads, four vertices per visible character, gathers them in one
 * fixed queue and sends them out as a batch with the current font's texture. Initialise comes
 * first, then AddFont and SetCurrentFont; AddQueueString fills the queue, and ProcessTextQueue
 * draws it or ProcessToCache copies it to a vertex cache. Measuring, wrapping and cropping all
 * rest on GetCharacterWidth, so their results depend on the current font and size. While recording
 * is on, queued strings are also noted in Pending, and emptying the queue moves those with visible
 * ink to Drawn or Cached.
 */
#include "LibTextEngine.h"

#include "GDebugEngine.h"
#include "GDeleteAll.h"
#include "GEngine.h"
#include "GVertexCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

int LibTextEngine::CharIdTable[256];

namespace
{
// Lets BitmapIDFromChar fill the table on first use: LibFont's constructor looks up cells for its
// kerning pairs and does not depend on Initialise having run.
bool charIdTableFilled = false;

float CurrentCharacterWidth(unsigned char c)
{
    return GetTextEngine().GetCharacterWidth(char(c));
}
} // namespace

LibTextEngine& GetTextEngine()
{
    static LibTextEngine engine;
    return engine;
}

LibTextEngine::LibTextEngine() : Queue(QUEUE_VERTICES) {}

LibTextEngine::~LibTextEngine()
{
    Release();
}

// Cells start at '!' (33), so 'A' (65) is cell 32. Codes up to the space come out negative,
// meaning no cell, and callers must check for that. '%' is the exception, with cell 93 instead of
// 4.
void LibTextEngine::FillCharIdTable()
{
    for (int code = 0; code < 256; ++code)
        CharIdTable[code] = code - 33;
    CharIdTable['%'] = 93;
    charIdTableFilled = true;
}

// The listed bytes have cells that do not follow the code minus 33 rule: 0xC4 is cell 95, not 196
// - 33 = 163. The fonts' width tables and kerning use the same numbers, so a change here shifts
// all of them.
int LibTextEngine::BitmapIDFromChar(unsigned char c)
{
    switch (c)
    {
    case 0x80:
        return 94;
    case 0x8C:
        return 133;
    case 0x9C:
        return 117;
    case 0x9F:
        return 121;
    case 0xA3:
        return 92;
    case 0xC0:
        return 122;
    case 0xC2:
        return 123;
    case 0xC4:
        return 95;
    case 0xC6:
        return 124;
    case 0xC7:
        return 125;
    case 0xC8:
        return 127;
    case 0xC9:
        return 126;
    case 0xCA:
        return 128;
    case 0xCB:
        return 129;
    case 0xCE:
        return 131;
    case 0xCF:
        return 130;
    case 0xD4:
        return 132;
    case 0xD6:
        return 99;
    case 0xD9:
        return 118;
    case 0xDB:
        return 119;
    case 0xDC:
        return 101;
    case 0xDF:
        return 102;
    case 0xE0:
        return 107;
    case 0xE2:
        return 108;
    case 0xE4:
        return 96;
    case 0xE6:
        return 109;
    case 0xE7:
        return 110;
    case 0xE8:
        return 111;
    case 0xE9:
        return 97;
    case 0xEA:
        return 112;
    case 0xEB:
        return 113;
    case 0xEE:
        return 115;
    case 0xEF:
        return 114;
    case 0xF4:
        return 116;
    case 0xF6:
        return 98;
    case 0xF9:
        return 103;
    case 0xFB:
        return 104;
    case 0xFC:
        return 100;
    case 0xFF:
        return 106;
    default:
        break;
    }
    if (!charIdTableFilled)
        FillCharIdTable();
    return CharIdTable[c];
}

// Characters without a cell fall back to cell 0, the one '!' uses, so the result can index Widths,
// CellU and CellV without a further check.
int LibTextEngine::CellOf(unsigned char c) const
{
    int cell = BitmapIDFromChar(c);
    return cell < 0 || cell > 255 ? 0 : cell;
}

// The factor from the font's own size to the size asked for: Size 18 with a nominal size of 12
// gives 1.5. No font, or a nominal size of 0, gives 1 and avoids the division.
float LibTextEngine::Scale() const
{
    if (!CurrentFont || CurrentFont->NominalSize == 0)
        return 1.0f;
    return Size / float(CurrentFont->NominalSize);
}

void LibTextEngine::Initialise()
{
    Fonts.clear();
    Size = 12;
    CurrentFont = nullptr;
    for (_D3DTLVERTEX& v : Queue)
        v = _D3DTLVERTEX();
    VB.Release();
    VB.Initialise(QUEUE_VERTICES, true);
    FillCharIdTable();
    Queued = 0;
    Initialised = true;
    // Registers this engine as the source of character widths; Release takes it out again, but
    // only if Initialise had put it in.
    SetCharacterWidthFunction(CurrentCharacterWidth);
}

void LibTextEngine::Release()
{
    GDeleteAll(Fonts);
    // CurrentFont points at one of the fonts in the list, so it must not outlive them.
    CurrentFont = nullptr;
    VB.Release();
    Queued = 0;
    if (Initialised)
        SetCharacterWidthFunction(nullptr);
    Initialised = false;
}

// The engine keeps the font in Fonts until Release, so the caller only borrows the pointer. A font
// whose widths cannot be read is deleted and null is returned.
LibFont* LibTextEngine::AddFont(const char* widthFile, const char* textureName, int nominalSize, int cellSize,
                                int rows, int columns)
{
    LibFont* font = new LibFont();
    if (!font->Initialise(widthFile, textureName, nominalSize, cellSize, rows, columns))
    {
        delete font;
        return nullptr;
    }
    Fonts.push_back(font);
    return font;
}

// If the name is unknown the previous font stays current, but the new size is still applied.
void LibTextEngine::SetCurrentFont(const char* textureName, float size)
{
    if (size == Size && CurrentFont && CurrentFont->TextureName == (textureName ? textureName : ""))
        return;
    SetCurrentFont(textureName);
    Size = size;
}

void LibTextEngine::SetCurrentFont(const char* textureName)
{
    std::string name = textureName ? textureName : "";
    for (LibFont* font : Fonts)
    {
        if (font->TextureName == name)
        {
            // The whole queue is drawn with one texture, that of CurrentFont, so glyphs of the old
            // font must go out before the switch.
            if (font != CurrentFont && Queued > 0)
                ProcessTextQueue(-1);
            CurrentFont = font;
            return;
        }
    }
    GetDebug().DebugOut(("missing font: " + name).c_str());
}

void LibTextEngine::AddQueueString(const std::string& text, float x, float y, unsigned int colour,
                                   float width, ALIGNTYPE align)
{
    AddQueueString(text.c_str(), x, y, colour, width, align);
}

// Shrinks a text that is longer than the room, but not below MIN_FIT_SCALE, so a very long one can
// still stick out. At size 20, a length of 200 in a room of 150 gives size 15 if the minimum
// allows it, and y moves down by 2.5 to keep the line's middle in place. Size and FitFrom are put
// back at the end, so the caller's settings survive.
void LibTextEngine::AddQueueStringFitted(const std::string& text, float x, float y, unsigned int colour,
                                         float width, ALIGNTYPE align, float room)
{
    const float size = Size;
    const float length = float(GetStringLength(text));
    if (length > room && length > 0)
        Size = size * std::max(MIN_FIT_SCALE, std::max(room, 0.0f) / length);
    // Within a size a screen chose to fit, the size asked at is the one before that choice.
    const float before = FitFrom;
    FitFrom = before > 0 ? before : size;
    AddQueueString(text.c_str(), x, y + (size - Size) * 0.5f, colour, width, align);
    FitFrom = before;
    Size = size;
}

void LibTextEngine::AddQueueString(const char* text, float x, float y, unsigned int colour, float width,
                                   ALIGNTYPE align)
{
    if (!Initialised)
    {
        GetDebug().DebugOut("TextNotInitialised");
        return;
    }
    if (!text || !CurrentFont)
        return;
    size_t length = strlen(text);
    // Reserves four vertices for every character, spaces included, so this may flush a little
    // early. It has to happen before the Pending entry is made, since a flush clears Pending and
    // restarts the glyph numbers at 0.
    if (size_t(Queued) + 4 * length > size_t(QUEUE_VERTICES))
        ProcessTextQueue(-1);
    float penX;
    // The start is cut to a whole pixel. Centred text of length 40 at x 10 in a width of 100
    // starts at 50 + 10 - 20 = 40.
    switch (align)
    {
    case ALIGN_LEFT:
        penX = float(int(x));
        break;
    case ALIGN_RIGHT:
        penX = float(int(x + width - float(GetStringLength(text))));
        break;
    case ALIGN_CENTER:
        penX = float(int(width * 0.5f + x - float(GetStringLength(text)) * 0.5f));
        break;
    default:
        penX = 0;
        break;
    }
    float lineTop = float(int(y));
    if (length == 0)
        return;
    LibFont& font = *CurrentFont;
    float scale = Scale();
    float side = scale * float(font.CellSize);
    bool previousGlyph = false;
    int previousCell = 0;
    // Reading the ink opens the texture's file, so it is asked for only while recording.
    const bool inkKnown = Recording && font.ReadInk();
    if (Recording)
    {
        DrawnString drawn{text, RECT{0, 0, 0, 0}, Owner, Group};
        drawn.Pixels = Size;
        drawn.FontPixels = FitFrom > 0 ? FitFrom : Size;
        drawn.Layer = int(Layers.size());
        // A line of a wrapped text is cut by the wrapping, which notes a lost rest itself.
        if (const auto crop = Group == 0 ? Crops.find(drawn.Text) : Crops.end(); crop != Crops.end())
        {
            drawn.Asked = crop->second;
            drawn.AskedWidth = GetStringLength(drawn.Asked);
        }
        // Queued / 4 is the index of the string's first quad, which FinishPending uses to find its
        // boxes in GlyphInk.
        Pending.push_back(PendingString{std::move(drawn), Queued / 4, 0});
    }
    for (size_t i = 0; i < length; ++i)
    {
        // Reached only by a string too long for even an emptied queue; the characters that do not
        // fit are left out.
        if (Queued >= QUEUE_VERTICES - 4)
        {
            GetDebug().DebugOut("ERROR - Text exceeds max characters");
            break;
        }
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ')
        {
            // A space moves the pen by a quarter of the size, cut to whole pixels (size 18 gives
            // 4), and takes no quad. It also ends the kerning pair.
            penX += float(int(Size * 0.25f));
            LastPenX = penX;
            previousGlyph = false;
            continue;
        }
        if (c == '\t')
        {
            // Tab stops lie every 80 pixels from the screen's left edge, not from the start of the
            // string: a pen at 100 goes to 160, and one at 160 goes to 240.
            penX = float(int(penX / 80.0f)) * 80.0f + 80.0f;
            previousGlyph = false;
            continue;
        }
        if (c == 0x92)
            c = '\'';
        int cell = CellOf(c);
        if (previousGlyph)
            penX += scale * font.GetKerning(previousCell, cell);
        // The quad covers the whole cell, while the pen later advances only by the glyph's width,
        // so neighbouring quads may overlap. The half pixel lines texels up with pixel centres, as
        // Direct3D 9 expects for vertices already in screen space.
        float left = penX - 0.5f, right = penX + side - 0.5f;
        float top = lineTop - 0.5f, bottom = lineTop + side - 0.5f;
        const float xs[4] = {left, right, left, right};
        const float ys[4] = {top, top, bottom, bottom};
        for (int corner = 0; corner < 4; ++corner)
        {
            _D3DTLVERTEX& v = Queue[size_t(Queued + corner)];
            v.x = xs[corner];
            v.y = ys[corner];
            v.z = 0;
            v.rhw = 1.0f;
            v.diffuse = colour;
            v.u = font.CellU[cell][corner];
            v.v = font.CellV[cell][corner];
        }
        if (Recording)
        {
            // Where the glyph's ink lies on the screen's pixels (the quad's half-pixel shift is
            // undone by the device's offset); without the font's ink, its advance and the line.
            GlyphBox box{penX, lineTop, penX + scale * float(font.Widths[cell]), lineTop + Size};
            if (inkKnown)
            {
                const LibFont::InkBox& ink = font.GetInk(cell);
                box = ink.Empty()
                          ? GlyphBox{}
                          : GlyphBox{penX + scale * float(ink.Left), lineTop + scale * float(ink.Top),
                                     penX + scale * float(ink.Right), lineTop + scale * float(ink.Bottom)};
            }
            // Uses the same index as the quad, so it must be stored before Queued moves on.
            GlyphInk[size_t(Queued / 4)] = box;
            ++Pending.back().Glyphs;
        }
        penX += scale * float(font.Widths[cell]);
        LastPenX = penX;
        LastLineY = lineTop;
        Queued += 4;
        previousGlyph = true;
        previousCell = cell;
    }
}

// Returns false when there is nothing to draw, and then EndQueueDraw must not be called. Otherwise
// the caller passes sharp on to EndQueueDraw, which changes the filters back. Text at the font's
// nominal size has a scale of 1, one texel to a pixel, and gets its own filter setting.
bool LibTextEngine::BeginQueueDraw(bool& sharp)
{
    if (!Initialised)
    {
        GetDebug().DebugOut("TextNotInitialised");
        return false;
    }
    if (Queued == 0)
        return false;
    sharp = CurrentFont && Size == float(CurrentFont->NominalSize);
    if (sharp)
    {
        GEngine* engine = GEngine::GetEngine();
        engine->SetSamplerState(0, GEngine::SAMP_MINFILTER, 1);
        engine->SetSamplerState(0, GEngine::SAMP_MAGFILTER, 1);
    }
    SetFontTexture();
    return true;
}

// Emptying the queue only resets the count. The vertices stay in place until overwritten, so
// GetCharacterBounds can still read them after a draw.
void LibTextEngine::EndQueueDraw(bool sharp)
{
    Queued = 0;
    if (sharp)
    {
        GEngine* engine = GEngine::GetEngine();
        engine->SetSamplerState(0, GEngine::SAMP_MINFILTER, 2);
        engine->SetSamplerState(0, GEngine::SAMP_MAGFILTER, 2);
    }
}

// Draws at most maxCharacters glyphs, or all of them for -1, and empties the queue either way.
// With 10 glyphs queued and a limit of 4, 16 vertices are drawn, the other 6 glyphs are dropped
// and the result is false. Spaces and tabs have no quad and do not count towards the limit. An
// empty queue returns true.
bool LibTextEngine::ProcessTextQueue(int maxCharacters)
{
    bool sharp = false;
    if (!BeginQueueDraw(sharp))
        return true;
    int characters = Queued / 4;
    int drawn = characters;
    bool all = true;
    if (maxCharacters != -1 && maxCharacters < characters)
    {
        drawn = std::max(maxCharacters, 0);
        all = false;
    }
    VB.CopyIn(Queue.data(), drawn * 4);
    VB.DrawCopiedIn();
    FinishPending(drawn, Drawn);
    EndQueueDraw(sharp);
    return all;
}

void LibTextEngine::ProcessToCache(GVertexCache* cache)
{
    bool sharp = false;
    if (!BeginQueueDraw(sharp))
        return;
    if (cache)
        cache->Add(Queue.data(), Queued);
    // Cached describes the latest batch only. An empty queue returns earlier and leaves the
    // previous batch's strings in it.
    Cached.clear();
    FinishPending(Queued / 4, Cached);
    EndQueueDraw(sharp);
}

// Drops the queued glyphs undrawn, so their Pending entries reach neither Drawn nor Cached.
void LibTextEngine::ClearTextQueue()
{
    Pending.clear();
    Queued = 0;
    VB.ClearCopiedIn();
}

// Switching in either direction discards everything noted so far. GlyphInk gets one box per
// possible quad while recording and is empty otherwise, so it may be indexed only while recording
// is on.
void LibTextEngine::SetRecording(bool on)
{
    Recording = on;
    AnyRecording = on;
    GlyphInk.assign(on ? size_t(QUEUE_VERTICES / 4) : 0, GlyphBox{});
    Pending.clear();
    Drawn.clear();
    Cached.clear();
    Crops.clear();
    Layers.clear();
    Pictures.clear();
}

// Joins the ink boxes of each string's drawn glyphs into one rectangle. A string with first glyph
// 5 and 4 glyphs, of which 7 in the queue were drawn, counts only glyphs 5 and 6. Strings with no
// drawn ink, or none inside the viewport, are left out.
void LibTextEngine::FinishPending(int drawnGlyphs, std::vector<DrawnString>& into)
{
    for (PendingString& pending : Pending)
    {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool any = false;
        const int end = std::min(pending.FirstGlyph + pending.Glyphs, drawnGlyphs);
        for (int glyph = pending.FirstGlyph; glyph < end; ++glyph)
        {
            const GlyphBox& box = GlyphInk[size_t(glyph)];
            // Skips glyphs without ink; their zero box would otherwise stretch the rectangle to
            // the screen's origin.
            if (box.Right <= box.Left)
                continue;
            left = any ? std::min(left, box.Left) : box.Left;
            top = any ? std::min(top, box.Top) : box.Top;
            right = any ? std::max(right, box.Right) : box.Right;
            bottom = any ? std::max(bottom, box.Bottom) : box.Bottom;
            any = true;
        }
        if (!any)
            continue;
        // Whole pixels touched, with a hair's allowance so that an exact edge stays inside.
        pending.Drawn.Ink = RECT{int32_t(std::floor(left + 0.01f)), int32_t(std::floor(top + 0.01f)),
                                 int32_t(std::ceil(right - 0.01f)), int32_t(std::ceil(bottom - 0.01f))};
        if (ClipToViewport(pending.Drawn))
            into.push_back(std::move(pending.Drawn));
    }
    Pending.clear();
}

// Trims the ink to the viewport and returns false if nothing of it is left. Only a cut at the left
// or right sets BClipped, and that test must come before the trimming, which removes the evidence.
bool LibTextEngine::ClipToViewport(DrawnString& drawn)
{
    RECT clip;
    const GEngine* engine = GEngine::GetEngine();
    if (!engine || !engine->GetViewportClip(clip))
        return true;
    RECT& ink = drawn.Ink;
    if (ink.left < clip.left || ink.right > clip.right)
        drawn.BClipped = true;
    ink.left = std::max(ink.left, clip.left);
    ink.top = std::max(ink.top, clip.top);
    ink.right = std::min(ink.right, clip.right);
    ink.bottom = std::min(ink.bottom, clip.bottom);
    return ink.right > ink.left && ink.bottom > ink.top;
}

// Files the full text under its shortened form. AddQueueString later finds it by the exact string
// drawn, so a caller must queue the result unchanged for the crop to be noticed.
void LibTextEngine::NoteCrop(const std::string& whole, const std::string& cut) const
{
    if (Recording && cut != whole)
        Crops[cut] = whole;
}

// Owners are kept as bare addresses for comparison. An object that goes away must be struck out
// here, or a later object at the same address would be taken for it.
void LibTextEngine::OwnerGone(const void* owner)
{
    if (!AnyRecording || !owner)
        return;
    LibTextEngine& engine = GetTextEngine();
    auto forget = [owner](DrawnString& drawn)
    {
        if (drawn.Owner != owner)
            return;
        drawn.Owner = nullptr;
        drawn.BOwnerGone = true;
    };
    for (PendingString& pending : engine.Pending)
        forget(pending.Drawn);
    for (DrawnString& drawn : engine.Drawn)
        forget(drawn);
    for (DrawnPicture& picture : engine.Pictures)
        if (picture.Owner == owner)
        {
            picture.Owner = nullptr;
            picture.BOwnerGone = true;
        }
    if (engine.Owner == owner)
        engine.Owner = nullptr;
}

// Swapping hands the list over and leaves an empty one, so each string is given out once.
std::vector<LibTextEngine::DrawnString> LibTextEngine::TakeDrawn()
{
    std::vector<DrawnString> taken;
    taken.swap(Drawn);
    return taken;
}

// Notes the picture's bounding box whatever the order of its corners, trimmed to the viewport; a
// picture wholly outside is not noted.
void LibTextEngine::NotePicture(const _D3DTLVERTEX (&vertices)[4], const std::string& texture)
{
    if (!AnyRecording)
        return;
    LibTextEngine& engine = GetTextEngine();
    float left = vertices[0].x, top = vertices[0].y, right = left, bottom = top;
    for (const _D3DTLVERTEX& v : vertices)
    {
        left = std::min(left, v.x);
        top = std::min(top, v.y);
        right = std::max(right, v.x);
        bottom = std::max(bottom, v.y);
    }
    DrawnPicture picture;
    picture.Box = RECT{int32_t(std::floor(left + 0.01f)), int32_t(std::floor(top + 0.01f)),
                       int32_t(std::ceil(right - 0.01f)), int32_t(std::ceil(bottom - 0.01f))};
    RECT clip;
    if (const GEngine* gl = GEngine::GetEngine(); gl && gl->GetViewportClip(clip))
    {
        RECT& box = picture.Box;
        box = RECT{std::max(box.left, clip.left), std::max(box.top, clip.top), std::min(box.right, clip.right),
                   std::min(box.bottom, clip.bottom)};
    }
    if (picture.Box.right <= picture.Box.left || picture.Box.bottom <= picture.Box.top)
        return;
    picture.Texture = texture;
    picture.Owner = engine.Owner;
    // Places the picture in the order of drawing: strings in Drawn with a lower index came before
    // it. TakeDrawn restarts that count, so both lists should be taken together.
    picture.StringsBefore = engine.Drawn.size();
    engine.Pictures.push_back(std::move(picture));
}

std::vector<LibTextEngine::DrawnPicture> LibTextEngine::TakePictures()
{
    std::vector<DrawnPicture> taken;
    taken.swap(Pictures);
    return taken;
}

// Strings store the size of Layers at the time as their layer number, so numbering starts again at
// 0 after this call.
std::vector<const void*> LibTextEngine::TakeLayers()
{
    std::vector<const void*> taken;
    taken.swap(Layers);
    return taken;
}

std::vector<LibTextEngine::DrawnString> LibTextEngine::TakeCached()
{
    std::vector<DrawnString> taken;
    taken.swap(Cached);
    return taken;
}

// Works on copies, so the same cached strings can be noted again at each redraw, each time with
// the current owner, layer and viewport.
void LibTextEngine::NoteDrawn(const std::vector<DrawnString>& strings)
{
    if (!Recording)
        return;
    for (DrawnString drawn : strings)
    {
        drawn.Owner = Owner;
        drawn.Layer = int(Layers.size());
        if (ClipToViewport(drawn))
            Drawn.push_back(std::move(drawn));
    }
}

void LibTextEngine::SetFontTexture()
{
    if (CurrentFont)
        CurrentFont->Texture.Set();
}

// Counts quads, not characters of the text, so spaces and tabs are skipped in n. Corners 0 and 3
// are opposite, and fractions are cut: a glyph at pen 10 starts at 9.5 and reports 9. An n outside
// the queue gives an empty rectangle.
RECT LibTextEngine::GetCharacterBounds(int n) const
{
    RECT bounds{};
    if (n < 0 || n * 4 + 3 >= QUEUE_VERTICES)
        return bounds;
    const _D3DTLVERTEX& topLeft = Queue[size_t(n * 4)];
    const _D3DTLVERTEX& bottomRight = Queue[size_t(n * 4 + 3)];
    bounds.left = int32_t(topLeft.x);
    bounds.top = int32_t(topLeft.y);
    bounds.right = int32_t(bottomRight.x);
    bounds.bottom = int32_t(bottomRight.y);
    return bounds;
}

float LibTextEngine::GetCharacterWidth(char c) const
{
    if (c == 0 || c == ' ')
        return Size * 0.25f;
    if (!CurrentFont)
        return 0;
    return Scale() * float(CurrentFont->Widths[CellOf(static_cast<unsigned char>(c))]);
}

bool LibTextEngine::Ready() const
{
    if (!Initialised)
        GetDebug().DebugOut("Text Not Initialised");
    return Initialised;
}

// Adds up fractions and cuts only the sum: three spaces at size 18 measure 13.5 and return 13.
// Kerning is not counted.
int LibTextEngine::GetStringLength(const char* text) const
{
    if (!Ready())
        return 0;
    float total = 0;
    for (const char* p = text; p && *p; ++p)
        total += GetCharacterWidth(*p);
    return int(total);
}

// Leaves the first line in text and puts the remainder in rest, without the space at the break.
// With characters 10 wide, "ab cd" in a width of 40 overflows at 'c', where sinceSpace is 2, so
// the line ends at 2 and the rest starts at 3. A line that fills the width exactly counts as
// overflowing. Whenever it breaks, rest is at least one character shorter than the text, which the
// wrapping loops need in order to end.
void LibTextEngine::TruncateText(int width, std::string& text, std::string& rest) const
{
    if (!Ready())
        return;
    rest.clear();
    size_t length = text.size();
    if (length == 0)
        return;
    size_t sinceSpace = 0; // characters since the last space, that space included
    float measured = 0;
    for (size_t i = 0; i <= length; ++i)
    {
        if (i < length && text[i] == ' ')
            sinceSpace = 1;
        else
            ++sinceSpace;
        if (i < length)
            measured += GetCharacterWidth(text[i]);
        if (int(measured) < width)
            continue;
        size_t lineEnd = i + 1 - sinceSpace;
        if (lineEnd == 0 && text[0] != ' ')
        {
            // A word wider than the width: it is broken where it overflows, at least one
            // character on the line, so no text is lost. A path (a file's place, an address)
            // breaks after its last slash that fits, so that no name in it is cut in two.
            size_t cut = std::min(std::max<size_t>(i, 1), length);
            const size_t slash = text.rfind('/', cut - 1);
            if (slash != std::string::npos && slash > 0)
                cut = slash + 1;
            rest = text.substr(cut);
            text.resize(cut);
            return;
        }
        size_t restStart = std::min(i + 2 - sinceSpace, length);
        rest = text.substr(restStart);
        text.resize(lineEnd);
        return;
    }
}

float LibTextEngine::AddWrappedString(const std::string& text, float x, float y, float width,
                                      unsigned int colour, int maxLines)
{
    return AddWrappedString(text.c_str(), x, y, width, colour, maxLines);
}

// Queues one line after another, Size apart, and returns the y below the last: three lines at size
// 12 from 100 return 136. A limit of -1 means no limit, and other values below 1 are raised to 1.
float LibTextEngine::AddWrappedString(const char* text, float x, float y, float width, unsigned int colour,
                                      int maxLines)
{
    if (!Initialised)
    {
        GetDebug().DebugOut("TextNotInitialised");
        return y;
    }
    std::string buffer = text ? text : "";
    std::string rest;
    int lines = 0;
    int limit = maxLines == -1 ? -1 : std::max(maxLines, 1);
    // A number other than 0 marks the lines as parts of one text. It is set back to 0 before
    // returning, because AddQueueString takes 0 to mean a string of its own.
    if (Recording)
        Group = ++LastGroup;
    std::string lastLine;
    while (!buffer.empty() && (limit == -1 || lines < limit))
    {
        TruncateText(int(width), buffer, rest);
        AddQueueString(buffer, x, y, colour, width, ALIGN_LEFT);
        if (Recording)
            lastLine = buffer;
        buffer.swap(rest);
        y += Size;
        ++lines;
    }
    // Lines past the limit are not drawn: the last line drawn stands for a longer text.
    if (Recording && !buffer.empty() && !Pending.empty() && Pending.back().Drawn.Text == lastLine)
    {
        Pending.back().Drawn.Asked = lastLine + " " + buffer;
        Pending.back().Drawn.AskedWidth = GetStringLength(Pending.back().Drawn.Asked);
    }
    Group = 0;
    return y;
}

// Breaks the text as AddWrappedString does, without queuing it, and adds Size for each line while
// more than one character remains.
float LibTextEngine::GetWrappedHeight(const char* text, float width) const
{
    if (!Ready())
        return 0;
    std::string buffer = text ? text : "";
    std::string rest;
    float height = 0;
    while (buffer.size() > 1)
    {
        TruncateText(int(width), buffer, rest);
        height += Size;
        buffer.swap(rest);
    }
    return height;
}

// Gives the length of the longest line after wrapping, which may be well under the width allowed.
// A text of fewer than two characters returns -1.
int LibTextEngine::GetMaxWrapWidth(const char* text, float width) const
{
    if (!Ready())
        return 0;
    std::string buffer = text ? text : "";
    if (buffer.size() < 2)
        return -1;
    std::string rest;
    int widest = 0;
    while (buffer.size() > 1)
    {
        TruncateText(int(width), buffer, rest);
        widest = std::max(widest, GetStringLength(buffer));
        buffer.swap(rest);
    }
    return widest;
}

void LibTextEngine::CropText(int width, std::string& text) const
{
    if (!Ready())
        return;
    std::string out;
    int total = 0;
    bool cut = false;
    for (char c : text)
    {
        int w = int(GetCharacterWidth(c));
        total += w;
        if (total + w < width)
            out += c;
        else
            cut = true;
    }
    if (!cut)
        return;
    int dot = CurrentFont ? int(Scale() * float(CurrentFont->Widths[CellOf('.')])) : 0;
    if (dot > 0)
    {
        // Takes characters off the end until three dots fit in their place: with dots 5 wide and
        // letters 7 wide, three letters go (7, 14, 21).
        int removed = 0;
        while (!out.empty() && removed < 3 * dot)
        {
            removed = int(float(removed) + GetCharacterWidth(out.back()));
            out.pop_back();
        }
    }
    NoteCrop(text, out + "...");
    text = out + "...";
}

// Counts the leading characters whose total stays strictly below the width: letters 10 wide in a
// width of 30 give 2. A width of 0 or less gives 0.
size_t LibTextEngine::CharactersWithin(int width, const std::string& text) const
{
    float total = 0;
    size_t keep = 0;
    for (; keep < text.size(); ++keep)
    {
        total += GetCharacterWidth(text[keep]);
        if (!(total < float(width)))
            break;
    }
    return keep;
}

// Cuts between any two characters, with neither dots nor regard for words.
std::string LibTextEngine::GetRawCroppedString(int width, std::string text) const
{
    const std::string cut = text.substr(0, CharactersWithin(width, text));
    NoteCrop(text, cut);
    return cut;
}

// The dots are paid for out of the width: with 100 available and dots 15 long, the kept part must
// stay under 85. A width smaller than the dots still returns "...".
std::string LibTextEngine::GetCroppedToDots(int width, std::string text) const
{
    if (width >= GetStringLength(text))
        return text;
    // Only the cut drawn is noted: the same letters without the dots, drawn elsewhere whole
    // as a text of their own, are no crop.
    std::string cut = text.substr(0, CharactersWithin(width - GetStringLength("..."), text)) + "...";
    NoteCrop(text, cut);
    return cut;
}

// Returns text meant to be wrapped again at the same width. Lines that fit are joined with the
// space TruncateText took out, and the last allowed line loses whole words until the dots fit;
// without a space left it shrinks to the dots alone. Text that fits in the lines comes back
// unchanged.
std::string LibTextEngine::GetShortenedToLines(int width, const std::string& text, int lines) const
{
    std::string shown, line = text, rest;
    for (int k = 0; k < lines && !line.empty(); ++k)
    {
        TruncateText(width, line, rest);
        if (k == lines - 1 && !rest.empty())
        {
            while (!line.empty() && GetStringLength(line + "...") >= width)
            {
                const size_t space = line.rfind(' ');
                line.resize(space == std::string::npos ? 0 : space);
            }
            return shown + line + "...";
        }
        shown += line + " ";
        line.swap(rest);
    }
    return text;
}

// Keeps just the first line that wrapping would give, so the cut falls at a space where possible
// and no dots are added. The full text is copied beforehand only while recording, as TruncateText
// overwrites it.
std::string LibTextEngine::GetCroppedString(int width, std::string text) const
{
    std::string rest;
    const std::string whole = Recording ? text : std::string();
    TruncateText(width, text, rest);
    if (!rest.empty())
        NoteCrop(whole, text);
    return text;
}
