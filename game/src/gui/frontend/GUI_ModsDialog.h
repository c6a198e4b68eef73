#pragma once
// The mods browser that the mods mode opens. Its own screen comes later; until then opening
// and closing it show nothing.

class GUI_ModsDialog
{
  public:
    static void Create() {}
    static void Close() {}
};
