#pragma once
// The per-frame list of used textures, emptied by the game object every frame.

#include <string>
#include <vector>

class TextureHistory
{
  public:
    void Reset() { Names.clear(); }
    std::vector<std::string> Names;
};

TextureHistory& GetTextureHistory();
