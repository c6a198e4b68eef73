#pragma once
// The model's way to the renderer in the windowed program: the engine's render lock and its
// texture registry. The portrait compositor stays the model's default until the ministers'
// screens provide it.

#include "SIM_RenderHooks.h"

class APP_RenderHooks : public SIM_RenderHooks
{
  public:
    void LockRenderer(const char* file, int line) override;
    void UnlockRenderer() override;
    bool HasTexture(const std::string& name) override;
    void ReleaseTexture(const std::string& name) override;
};

APP_RenderHooks& APP_GetRenderHooks();
