#pragma once
// How the model reaches the renderer: the render lock, taken by rules that build windows or
// textures while a worker job may run, and the texture registry. Without a window there is no
// device to lock and no texture: every operation does nothing.
//
// The interface layer installs its own at start-up; the object must live until replaced.

#include <string>

class SIM_MinisterPortrait;

class SIM_RenderHooks
{
  public:
    virtual ~SIM_RenderHooks() = default;

    // The engine's recursive render lock; every lock is paired with an unlock.
    virtual void LockRenderer(const char* file, int line) {}
    virtual void UnlockRenderer() {}
    // True when a texture of exactly that name is registered.
    virtual bool HasTexture(const std::string& name) { return false; }
    virtual void ReleaseTexture(const std::string& name) {}

    // The minister portrait compositor: made before a run of compositions and dropped after it.
    virtual void BeginPortraitComposition() {}
    virtual void EndPortraitComposition() {}
    // Composes the portrait's layers into the texture named by its cached file name; true when
    // that texture now exists (the portrait then counts as cached). Without a renderer nothing is
    // drawn and the answer is false.
    virtual bool ComposeMinisterPortrait(SIM_MinisterPortrait& portrait) { return false; }
};

SIM_RenderHooks& SIM_GetRenderHooks();
// Installs the screens' own; null puts back the one that does nothing.
void SIM_SetRenderHooks(SIM_RenderHooks* hooks);
