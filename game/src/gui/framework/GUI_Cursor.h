#pragma once
// The mouse cursor: the style the frame's widgets choose (the last choice of a frame wins,
// applied once after the frame), and the carrier of windows being dragged.

#include "GUI_WindowBase.h"

#include <SDL.h>

class GUI_Cursor : public GUI_WindowBase
{
  public:
    enum CURSORSTYLE
    {
        CURSOR_ARROW = 0,
        CURSOR_WAIT = 1,
        CURSOR_HAND = 2,
    };

    GUI_Cursor();
    ~GUI_Cursor() override;

    // Draws the carried windows, and lets them go once the left button is up.
    void Draw() override;
    void SetCursorStyle(CURSORSTYLE style) { CursorStyle = style; }
    // Makes the system cursor of the chosen style current.
    void UpdateCursor();
    bool IsDragging() const { return !Children.empty(); }
    // The system cursor shown for a style; null when SDL could not make it.
    SDL_Cursor* SystemCursor(CURSORSTYLE style) const
    {
        return style >= CURSOR_ARROW && style <= CURSOR_HAND ? Cursors[style] : nullptr;
    }

    CURSORSTYLE CursorStyle = CURSOR_ARROW;

  private:
    SDL_Cursor* Cursors[3] = {nullptr, nullptr, nullptr};
};

GUI_Cursor& GUI_GetCursor();
