/*
 * Binds the sprite's own texture before drawing the quad, whole or clipped, and passes the drawn
 * vertices to LibTextEngine while it notes pictures.
 */
#include "CTexturedSprite.h"

#include "GEngine.h"
#include "LibTextEngine.h"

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
    if (LibTextEngine::NotesPictures())
        LibTextEngine::NotePicture(vertices, Texture.GetTextureName());
}

void CTexturedSprite::DrawClipped(RECT clip)
{
    Texture.Set();
    BaseSprite part;
    if (!ClipTo(clip, part))
        return;
    part.DrawNoChecks();
    // Notes the clipped copy, so the record matches what was actually drawn.
    if (LibTextEngine::NotesPictures())
        LibTextEngine::NotePicture(part.vertices, Texture.GetTextureName());
}
