#pragma once
// The political compass window that the compass mode opens. Its own screen comes later; until
// then opening and closing it show nothing.

class GUI_CompassDialog
{
  public:
    // Where the window was opened from: the front end's compass mode, or the game.
    enum ORIGIN
    {
        ORIGIN_GAME = 0,
        ORIGIN_FRONTEND = 1,
    };

    static void Create(ORIGIN origin) {}
    static void Close() {}
};
