#pragma once
// The registry of named textures that handles share: one entry per name, holding the
// reference the engine gave for it.

#include "GEngine.h"

#include <list>
#include <string>

class CLoadedTexture
{
  public:
    virtual ~CLoadedTexture();

    // The first entry of that name, created and registered when there is none.
    static CLoadedTexture* GetTexture(const std::string& name);
    // Takes the entry of that name out of the registry; it stays alive for its holders.
    static void RemoveByName(const std::string& name);
    // Drops every entry's texture reference, at shut-down while the device still exists;
    // the entries stay, without texture.
    static void ReleaseAllTextures();

    void SetTexture(const std::string& name);

    std::string Name;
    GEngine::ITexture* Texture = nullptr;

    static std::list<CLoadedTexture*> All;

  private:
    CLoadedTexture();
};
