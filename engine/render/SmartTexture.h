#pragma once
// A handle on a texture known by file name: resolved once through the registry, then bound
// for drawing without any lookup. Copying a handle copies the pointer to the shared entry.

#include "GEngine.h"

#include <string>

class CLoadedTexture;

class SmartTexture
{
  public:
    void SetTexture(const std::string& name);
    // Requests the texture (or none, for an entry without texture) on a unit; a handle that
    // was never set changes nothing.
    void Set() const { Set(0); }
    void Set(unsigned unit) const;
    GEngine::ITexture* GetTexture() const;
    std::string GetTextureName() const;

  private:
    CLoadedTexture* Entry = nullptr;
};
