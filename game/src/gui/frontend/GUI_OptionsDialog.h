#pragma once
// The options window that the options mode opens. Its own screen comes with the new-game
// screens; until then opening and closing it show nothing.

class GUI_OptionsDialog
{
  public:
    static void Create() {}
    static void Close() {}
};
