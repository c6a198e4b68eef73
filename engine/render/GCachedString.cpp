/*
 * Replays one string's glyph quads from a vertex cache. AddQueueString runs the text through the
 * shared text engine into a new cache when an input it compares has changed; Draw repeats the
 * cached quads and hands the engine the measurements taken with them.
 */
#include "GCachedString.h"

#include "GVertexCache.h"

GCachedString::~GCachedString()
{
    delete Cache;
}

void GCachedString::AddQueueString(const std::string& text, float x, float y, unsigned int colour,
                                   float width, LibTextEngine::ALIGNTYPE align)
{
    LibTextEngine& engine = GetTextEngine();
    // A cache made before the engine recorded is made again, to be measured.
    if (Cache && x == X && y == Y && colour == Colour && text == Text && (BNoted || !engine.IsRecording()))
        return;
    delete Cache;
    // Four for each byte of text, the corners of a quad: 10 bytes ask for 40.
    Cache = new GVertexCache(int(text.size()) * 4);
    engine.ProcessTextQueue(-1);
    engine.AddQueueString(text, x, y, colour, width, align);
    engine.ProcessToCache(Cache);
    Noted = engine.TakeCached();
    BNoted = engine.IsRecording();
    Text = text;
    X = x;
    Y = y;
    Colour = colour;
}

void GCachedString::Draw()
{
    if (!Cache)
        return;
    LibTextEngine& engine = GetTextEngine();
    engine.SetFontTexture();
    Cache->Draw();
    engine.NoteDrawn(Noted);
}

void GCachedString::Clear()
{
    delete Cache;
    Cache = nullptr;
    Noted.clear();
    BNoted = false;
}
