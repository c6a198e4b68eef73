#pragma once
// The achievements window that the achievements mode opens. Its own screen comes later; until
// then opening and closing it show nothing.

class GUI_Achievements
{
  public:
    static void CreateScreen() {}
    static void CloseScreen() {}
};
