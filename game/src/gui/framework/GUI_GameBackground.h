#pragma once
// The plain backdrop behind the front-end screens and the full-screen windows. The
// decorative effects' issue fills it in.

class GUI_GameBackground
{
  public:
    void Draw() {}
    void Resize() {}
};

GUI_GameBackground& GUI_GetGameBackground();
