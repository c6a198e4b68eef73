#include "GUI_TextureCache.h"

GUI_TextureCache& GUI_GetTextureCache()
{
    static GUI_TextureCache cache;
    return cache;
}
