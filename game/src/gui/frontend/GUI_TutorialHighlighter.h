#pragma once
// The tutorial's veil over the screen with the elements it points at redrawn above it. The
// tutorial's issue builds it; until then it draws nothing.

class GUI_TutorialHighlighter
{
  public:
    void Draw() {}

    // Set while the highlighted elements redraw themselves above the veil.
    bool BDrawingHighlights = false;
};

GUI_TutorialHighlighter& GUI_GetTutorialHighlighter();
