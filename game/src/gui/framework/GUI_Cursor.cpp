#include "GUI_Cursor.h"

#include "GUI_InputManager.h"

GUI_Cursor::GUI_Cursor()
{
    // Made once video is up; without it SDL gives none and the style change is skipped.
    Cursors[CURSOR_ARROW] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    Cursors[CURSOR_WAIT] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    Cursors[CURSOR_HAND] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

GUI_Cursor::~GUI_Cursor()
{
    // Carried windows belong to their owners, not to the cursor.
    Children.clear();
    // The cursors go with SDL's video shut-down if it has already happened.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        for (SDL_Cursor*& cursor : Cursors)
            if (cursor)
                SDL_FreeCursor(cursor);
}

void GUI_Cursor::Draw()
{
    if (Children.empty())
        return;
    DrawChildren();
    if (!GUI_GetInput().BLeftDown)
    {
        for (GUI_WindowBase* window : Children)
            window->Drop();
        Children.clear();
    }
}

void GUI_Cursor::UpdateCursor()
{
    int style = CursorStyle;
    if (style < CURSOR_ARROW || style > CURSOR_HAND)
        style = CURSOR_ARROW;
    if (Cursors[style] && SDL_GetCursor() != Cursors[style])
        SDL_SetCursor(Cursors[style]);
}

GUI_Cursor& GUI_GetCursor()
{
    static GUI_Cursor cursor;
    return cursor;
}
