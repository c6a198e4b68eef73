#pragma once
// The mission customisation window that the customisation mode opens. Its own screen comes
// with the new-game screens; until then opening and closing it show nothing.

class GUI_CustomiseDialog
{
  public:
    static void Create() {}
    static void Close() {}
};
