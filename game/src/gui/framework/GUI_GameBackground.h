#pragma once
// The plain backdrop picture behind the front-end screens and the full-screen windows.

#include "CTexturedSprite.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class GUI_WindowBackground;

class GUI_GameBackground
{
  public:
    GUI_GameBackground();
    virtual ~GUI_GameBackground() = default;

    // 2048 pixels square, or as wide as a wider screen; centred, overflowing the screen.
    void Resize();
    // Clears to white, then draws the picture.
    void Draw();
    // Draws the picture and then those window frames over it, as a full-screen window begins
    // its frame. The result is kept in a screen-sized texture and copied from there while
    // nothing of it changes (the screen's size, the frames' places, colours and textures), so
    // that a still window does not fill the screen three times over every frame.
    void Draw(std::initializer_list<GUI_WindowBackground*> frames);
    // Forgets the kept picture: the next Draw with frames draws them again.
    void ForgetCache() { CachedKey.clear(); }
    // How many times that Draw drew the picture and its frames (rather than copying them).
    int GetCacheFills() const { return CacheFills; }

    static constexpr int MIN_SIDE = 2048;
    static constexpr const char* CACHE_TARGET = "rt_backdropcache";

    CTexturedSprite Sprite;

  private:
    void DrawUncached(std::initializer_list<GUI_WindowBackground*> frames);
    // Everything the picture and the frames are drawn from, as bytes to compare.
    std::vector<uint8_t> CacheKey(std::initializer_list<GUI_WindowBackground*> frames,
                                  const GEngine::ITexture* cache) const;
    // The screen-sized texture the drawing is kept in, made at the first need and again when
    // the screen outgrows it; with a reference for the caller, or none.
    GEngine::ITexture* CacheTexture() const;

    std::vector<uint8_t> CachedKey;
    int CacheFills = 0;
};

GUI_GameBackground& GUI_GetGameBackground();
