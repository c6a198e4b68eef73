#pragma once
// A dialog's title, cropped to the dialog's width. It never claims the mouse.

#include "GUI_WindowBase.h"
#include "LibTextEngine.h"

#include <string>

class GUI_TitleBar : public GUI_WindowBase
{
  public:
    GUI_TitleBar() { BCaptureMouse = false; }

    void Draw() override;
    // Crops to Width at the time of the call, ending in "..." when it does not fit.
    void SetTitle(const std::string& text);

    // A title that a window places itself, over its own panel or frame: queued in the title
    // font and drawn at once, as the queue draws in the font current when it is flushed.
    static void DrawTitle(const std::string& text, float x, float y, unsigned int colour, float width,
                          LibTextEngine::ALIGNTYPE align);
    // The usual window title: centred across a panel, `below` pixels under its top edge (a
    // negative figure stands it above the panel).
    static void DrawCentredTitle(const std::string& text, const RECT& panel, int below, unsigned int colour);
    // The same across a whole window, as wide as the window says it is.
    static void DrawCentredTitle(const std::string& text, const GUI_BaseElement& window, int below,
                                 unsigned int colour);

    // Notes the box of a title queued now on the window drawing it (its TitleBox).
    static void NoteTitle(float left, float top, float right);

    std::string Title;

    static constexpr int TEXT_LEFT = 20, TEXT_TOP = 10;
    // The title font's glyphs reach this share of its size below the line's top.
    static constexpr float INK_DEPTH = 1.25f;
    // Room kept free right of the title (a dialog's close button stands there); a longer title
    // is drawn smaller.
    int RightMargin = TEXT_LEFT;
};
