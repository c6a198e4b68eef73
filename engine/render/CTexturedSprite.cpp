#include "CTexturedSprite.h"

#include "GEngine.h"

void CTexturedSprite::SetTexture(const char* name)
{
    Texture.SetTexture(name ? name : "");
}

void CTexturedSprite::SetTexture(const std::string& name)
{
    if (Texture.GetTextureName() == name && Texture.GetTexture())
        return;
    Texture.SetTexture(name);
}

void CTexturedSprite::Draw()
{
    Texture.Set();
    DrawNoChecks();
}

void CTexturedSprite::DrawClipped(RECT clip)
{
    Texture.Set();
    BaseSprite::DrawClipped(clip);
}
