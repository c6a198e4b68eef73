#include "GCachedString.h"

#include "GVertexCache.h"

GCachedString::~GCachedString()
{
    delete Cache;
}

void GCachedString::AddQueueString(const std::string& text, float x, float y, unsigned int colour,
                                   float width, LibTextEngine::ALIGNTYPE align)
{
    if (Cache && x == X && y == Y && colour == Colour && text == Text)
        return;
    delete Cache;
    Cache = new GVertexCache(int(text.size()) * 4);
    LibTextEngine& engine = GetTextEngine();
    engine.ProcessTextQueue(-1);
    engine.AddQueueString(text, x, y, colour, width, align);
    engine.ProcessToCache(Cache);
    Text = text;
    X = x;
    Y = y;
    Colour = colour;
}

void GCachedString::Draw()
{
    if (!Cache)
        return;
    GetTextEngine().SetFontTexture();
    Cache->Draw();
}

void GCachedString::Clear()
{
    delete Cache;
    Cache = nullptr;
}
