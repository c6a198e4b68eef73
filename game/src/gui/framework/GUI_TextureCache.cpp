/*
 * Ties each texture id to a file name and points the one shared set of handles at those files.
 */
#include "GUI_TextureCache.h"

// Indexed by TEXTURECACHE_ID, so the order must follow the enum: entry 3 is the window background.
const char* const GUI_TextureCache::FILES[TEXTURECACHE_COUNT] = {
    "19px_highlight.dds",
    "19px_grey.dds",
    "ui_general_textbutton.dds",
    "window_background.dds",
};

void GUI_TextureCache::Preload()
{
    for (TEXTURECACHE_ID id :
         {TEXTURECACHE_WINDOW, TEXTURECACHE_HIGHLIGHT, TEXTURECACHE_GREY, TEXTURECACHE_BUTTON})
        Textures[id].SetTexture(FILES[id]);
}

GUI_TextureCache& GUI_GetTextureCache()
{
    static GUI_TextureCache cache;
    return cache;
}
