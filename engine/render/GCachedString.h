#pragma once
// The glyph quads of one string kept between frames, rebuilt only when its text, position or
// colour changes.

#include "LibTextEngine.h"

#include <string>
#include <vector>

class GVertexCache;

class GCachedString
{
  public:
    GCachedString() = default;
    virtual ~GCachedString();
    GCachedString(const GCachedString&) = delete;
    GCachedString& operator=(const GCachedString&) = delete;

    void AddQueueString(const std::string& text, float x, float y, unsigned int colour, float width,
                        LibTextEngine::ALIGNTYPE align);
    // Draws the cached quads with the current font's texture; the caller selects the same font.
    // While the text engine records, the string is noted as drawn each time.
    void Draw();
    void Clear();
    const GVertexCache* GetCache() const { return Cache; }

  private:
    GVertexCache* Cache = nullptr;
    std::string Text;
    float X = 0, Y = 0;
    unsigned int Colour = 0;
    // What the text engine measured when it cached the quads while recording.
    std::vector<LibTextEngine::DrawnString> Noted;
    bool BNoted = false;
};
