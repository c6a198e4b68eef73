/*
 * Keeps one shared entry per texture name and gives SmartTexture handles access to it. A handle
 * asks the registry for a name, which returns the existing entry or loads a new one through the
 * engine. Handles hold plain pointers and count nothing, so entries are kept until exit, even
 * after removal by name.
 */
#include "CLoadedTexture.h"

#include "GDeleteAll.h"
#include "GFindByName.h"
#include "SmartTexture.h"

#include <algorithm>
#include <vector>

std::list<CLoadedTexture*> CLoadedTexture::All;

namespace
{
// Entries taken out of the registry stay alive for their holders until the process ends.
std::vector<CLoadedTexture*> Detached;

// Frees every entry at exit (declared after the registry, so destroyed before it).
struct RegistryRelease
{
    ~RegistryRelease()
    {
        // Each destructor takes its own entry off the list, which is what ends this loop.
        while (!CLoadedTexture::All.empty())
            delete CLoadedTexture::All.front();
        GDeleteAll(Detached);
    }
} registryRelease;
} // namespace

CLoadedTexture::CLoadedTexture()
{
    All.push_back(this);
}

CLoadedTexture::~CLoadedTexture()
{
    // Detached entries are no longer in the list, so finding nothing is normal.
    auto found = std::find(All.begin(), All.end(), this);
    if (found != All.end())
        All.erase(found);
    if (Texture)
        Texture->Release();
}

CLoadedTexture* CLoadedTexture::GetTexture(const std::string& name)
{
    if (CLoadedTexture* found = GFindByName(All, name))
        return found;
    CLoadedTexture* entry = new CLoadedTexture();
    entry->SetTexture(name);
    return entry;
}

void CLoadedTexture::RemoveByName(const std::string& name)
{
    for (auto it = All.begin(); it != All.end(); ++it)
    {
        if ((*it)->Name == name)
        {
            // Stored before the erase, which invalidates the iterator.
            Detached.push_back(*it);
            All.erase(it);
            return;
        }
    }
}

void CLoadedTexture::ReleaseAllTextures()
{
    for (CLoadedTexture* entry : All)
    {
        if (entry->Texture)
            entry->Texture->Release();
        // Cleared so that the destructor does not release the same reference again.
        entry->Texture = nullptr;
    }
    for (CLoadedTexture* entry : Detached)
    {
        if (entry->Texture)
            entry->Texture->Release();
        entry->Texture = nullptr;
    }
}

void CLoadedTexture::SetTexture(const std::string& name)
{
    GEngine::ITexture* previous = Texture;
    Name = name;
    // The new reference is taken before the old one is dropped, so setting the same name again
    // keeps the texture in use throughout.
    Texture = name.empty() ? nullptr : GEngine::GetEngine()->GetTexture(name);
    if (previous)
        previous->Release();
}

void SmartTexture::SetTexture(const std::string& name)
{
    Entry = CLoadedTexture::GetTexture(name);
}

void SmartTexture::Set(unsigned unit) const
{
    if (Entry)
        GEngine::GetEngine()->SetTexture(unit, Entry->Texture);
}

GEngine::ITexture* SmartTexture::GetTexture() const
{
    return Entry ? Entry->Texture : nullptr;
}

std::string SmartTexture::GetTextureName() const
{
    return Entry ? Entry->Name : std::string();
}
