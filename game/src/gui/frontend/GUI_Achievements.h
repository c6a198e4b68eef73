#pragma once
// The achievements window that the achievements mode opens. Its own screen comes later; until
// then opening and closing it show nothing, and the in-game window only notes its request
// (GUI_PendingWindows).

class GUI_Achievements
{
  public:
    static void CreateScreen() {}
    static void CloseScreen() {}
    // The window over the main screen.
    static void Create();
};
