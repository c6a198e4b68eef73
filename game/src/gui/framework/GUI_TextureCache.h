#pragma once
// The shared interface textures (window backgrounds and the like), pointed at their files
// once the device exists. The dialogs' issue fills it in.

class GUI_TextureCache
{
  public:
    void Preload() {}
};

GUI_TextureCache& GUI_GetTextureCache();
