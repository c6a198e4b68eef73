#pragma once
// A fading, word-wrapped panel owned by a widget, queued while the widget is hovered and
// drawn after the windows. The tooltip framework fills it in.

class GUI_Tooltip
{
  public:
    // Draws the tooltips queued in this frame.
    static void DrawAll(bool highlights) {}
};
