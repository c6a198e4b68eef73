#pragma once
// The mission browser that the mission choice opens. Its own screen comes with the new-game
// screens; until then opening and closing it show nothing.

class GUI_MissionBrowser
{
  public:
    static void Create() {}
    static void Close() {}
};
