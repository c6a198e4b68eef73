#pragma once
// A target to draw into: the window's back buffer (framebuffer 0) or a framebuffer object
// over a texture.

#include "GEngine.h"

#include <string>

class OGLRenderTarget : public GEngine::IRenderTarget
{
  public:
    ~OGLRenderTarget() override;

    bool BYUp = false; // projection with y = 0 at the framebuffer's bottom
    std::string Name;
    OGLTexture* Texture = nullptr; // no reference; none for the back buffer
    unsigned Framebuffer = 0;
    int Width = 0, Height = 0;
};
