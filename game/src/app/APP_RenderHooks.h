#pragma once
// The model's way to the renderer in the windowed program: the engine's render lock, its
// texture registry and the ministers' portrait compositor (a portrait widget of the screens).

#include "SIM_RenderHooks.h"

class GUI_MinisterPortrait;

class APP_RenderHooks : public SIM_RenderHooks
{
  public:
    void LockRenderer(const char* file, int line) override;
    void UnlockRenderer() override;
    bool HasTexture(const std::string& name) override;
    void ReleaseTexture(const std::string& name) override;
    void BeginPortraitComposition() override;
    void EndPortraitComposition() override;
    bool ComposeMinisterPortrait(SIM_MinisterPortrait& portrait) override;

  private:
    GUI_MinisterPortrait* PCompositor = nullptr; // owned between Begin and End
};

APP_RenderHooks& APP_GetRenderHooks();
