#pragma once
// The four shared frame and button textures, kept loaded once the device exists.

#include "SmartTexture.h"

class GUI_TextureCache
{
  public:
    enum TEXTURECACHE_ID
    {
        TEXTURECACHE_HIGHLIGHT = 0,
        TEXTURECACHE_GREY = 1,
        TEXTURECACHE_BUTTON = 2,
        TEXTURECACHE_WINDOW = 3,
        TEXTURECACHE_COUNT = 4,
    };

    // Points the handles at their textures; called once the graphics device exists.
    void Preload();

    SmartTexture Textures[TEXTURECACHE_COUNT];

    static const char* const FILES[TEXTURECACHE_COUNT];
};

GUI_TextureCache& GUI_GetTextureCache();
