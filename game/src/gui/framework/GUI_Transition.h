#pragma once
// The circular wipe from the last picture to the new screen, drawn over everything at the
// end of the frame. The transition's own issue fills it in.

class GUI_Transition
{
  public:
    void InitiateTransition() {}
    void Draw() {}
    void Resize() {}

    bool BRunning = false;
    bool BHold = false;
};

GUI_Transition& GUI_GetTransition();
