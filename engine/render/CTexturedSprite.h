#pragma once
// A sprite with its own texture, named by file.

#include "BaseSprite.h"
#include "SmartTexture.h"

#include <string>

class CTexturedSprite : public BaseSprite
{
  public:
    void SetTexture(const char* name);
    // Leaves the handle alone when it already names this texture and the texture is loaded.
    void SetTexture(const std::string& name);
    void Draw() override;
    void DrawClipped(RECT clip) override;

    SmartTexture Texture;
};
