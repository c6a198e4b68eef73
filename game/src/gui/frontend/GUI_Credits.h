#pragma once
// The credits window that the main menu's credits link opens. Its own content comes later;
// until then opening it shows nothing.

class GUI_Credits
{
  public:
    static void Create() {}
};
