#pragma once
// The current country's flag as one full-width sprite, drawn as a backdrop. The decorative
// effects' issue fills it in.

class GUI_Flag
{
  public:
    void Draw() {}
    void Resize() {}
};

GUI_Flag& GUI_GetFlag();
