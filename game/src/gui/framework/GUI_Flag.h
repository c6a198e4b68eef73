#pragma once
// The current country's flag as one full-width square sprite, drawn as a backdrop.

#include "CTexturedSprite.h"

#include <string>

class GUI_Flag : public CTexturedSprite
{
  public:
    // May run on the worker after a load while the main thread draws the flag: the texture
    // and the layout change together under the render lock.
    void SetFlag(const std::string& name);
    // A square as wide as the screen, centred; nothing before the first SetFlag.
    void Resize();
    void Draw() override;

  private:
    void Layout();
};

GUI_Flag& GUI_GetFlag();
