#pragma once
// The campaign screens' window of what shapes one perception. Its own issue builds it; until
// then it is never open and hiding it does nothing.

class GUI_PerceptionInputs
{
  public:
    // Hides the open window while another window takes the screen.
    static void Hide() {}
};
