#pragma once
// The campaign screens' window of what shapes one perception. Its own issue builds it; until
// then it is never open, so hiding it and bringing it back do nothing.

class GUI_PerceptionInputs
{
  public:
    // Hides the open window while another window takes the screen.
    static void Hide() {}
    // Shows the window again if Hide hid it; the campaign dialog's recovery calls it every
    // frame, after re-creating the dialog, so that the window lies on top of it.
    static void Recover() {}
};
