/*
 * Feeds each sprite's four vertices to the global batch in list order, then draws what is still
 * staged.
 */
#include "GUI_TexturedSpriteList.h"

#include "GVertexBuffer.h"
#include "LibTextEngine.h"

void GUI_TexturedSpriteList::Draw(bool clear)
{
    GVertexBuffer& batch = GVertexBuffer::GlobalVB;
    for (CTexturedSprite* sprite : *this)
    {
        batch.SetLazyTexture(&sprite->Texture);
        batch.CopyIn(sprite->vertices, 4);
        if (LibTextEngine::NotesPictures())
            LibTextEngine::NotePicture(sprite->vertices, sprite->Texture.GetTextureName());
    }
    // Drops only the pointers; the last sprite's texture is still needed below.
    if (clear)
        this->clear();
    batch.DrawCopiedInLazy();
}
