#pragma once
// A texture on the graphics card: one OpenGL texture name, the sampler settings last applied
// to it, and the render target drawn over it when one was asked for.

#include "GEngine.h"

#include <cstdint>
#include <vector>

class OGLTexture : public GEngine::ITexture
{
  public:
    OGLTexture();
    ~OGLTexture() override;
    GEngine::IRenderTarget* GetRenderTarget() override;
    bool IsOpaque() const override { return BOpaque; }

    OGLTexParams Params;
    unsigned GLName = 0;
    bool BHasMips = false;
    // Every texel has full alpha (pictures without an alpha channel, or whose alpha is all 255).
    bool BOpaque = false;
    // The alpha of every texel of the first level, read back when first asked (TexelsOpaque),
    // for the version it was read at.
    std::vector<uint8_t> Alpha;
    unsigned AlphaVersion = ~0u;
};
