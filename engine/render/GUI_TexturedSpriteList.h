#pragma once
// Textured sprites collected and drawn through the global batch; consecutive sprites of one
// device texture share a draw.

#include "CTexturedSprite.h"

#include <list>

class GUI_TexturedSpriteList : public std::list<CTexturedSprite*>
{
  public:
    void Add(CTexturedSprite* sprite) { push_back(sprite); }
    void Draw(bool clear);
};
