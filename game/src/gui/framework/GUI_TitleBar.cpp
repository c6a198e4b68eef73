/*
 * Draws titles in the large extra-bold font and notes the box each one covers on the window that
 * is drawing. A title bar crops its text in SetTitle and draws it left-aligned in Draw, while
 * windows that place their own titles use DrawTitle, directly or through the centred forms. Both
 * ways select the font before measuring, then note the box, queue the text and flush the queue.
 */
#include "GUI_TitleBar.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GUI_TextOwner.h"
#include "LibTextEngine.h"

#include <algorithm>
#include <cmath>

void GUI_TitleBar::SetTitle(const std::string& text)
{
    GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    // Width is the cropping limit, so the bar must have its size before it gets a title.
    GAssert(Width > 0, "GUI_TitleBar", 17, "%s", "Width > 0");
    std::string cropped = text;
    GetTextEngine().CropText(Width, cropped);
    Title = cropped;
}

void GUI_TitleBar::Draw()
{
    if (Title.empty())
        return;
    GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    // With the default margin a bar 400 wide leaves 400 - 20 - 20 = 360 for the text.
    const float left = float(Rect.left + TEXT_LEFT), room = float(Width - TEXT_LEFT - RightMargin);
    // The noted box stops at the room's edge, because a longer title is shrunk to fit it.
    NoteTitle(left, float(Rect.top + TEXT_TOP),
              left + std::min(room, float(GetTextEngine().GetStringLength(Title))));
    GetTextEngine().AddQueueStringFitted(Title, left, float(Rect.top + TEXT_TOP), GetGame().ColorDarkGrey,
                                         0.0f, LibTextEngine::ALIGN_LEFT, room);
    GetTextEngine().ProcessTextQueue(-1);
}

void GUI_TitleBar::NoteTitle(float left, float top, float right)
{
    // The owner of the text being queued is the window drawing (the text engine keeps it as a
    // plain pointer to a const element; the window itself is ours to note on).
    const auto* window = dynamic_cast<const GUI_WindowBase*>(GUI_TextOwner::Current());
    // Nothing is noted when no owner is named or the owner is not a window.
    if (!window)
        return;
    // Left and top round down and right and bottom round up, so the box covers the whole title. At
    // font size 24 a title at top 10 ends at 10 + 30 = 40.
    const_cast<GUI_WindowBase*>(window)->TitleBox = RECT{
        int(left), int(top), int(std::ceil(right)), int(std::ceil(top + GetTextEngine().Size * INK_DEPTH))};
}

void GUI_TitleBar::DrawTitle(const std::string& text, float x, float y, unsigned int colour, float width,
                             LibTextEngine::ALIGNTYPE align)
{
    GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    const float length = float(GetTextEngine().GetStringLength(text));
    // The left edge the text will have inside the field from x to x + width: with a width of 300
    // and a length of 100, x + 200 for right and x + 100 for centre.
    const float left = align == LibTextEngine::ALIGN_RIGHT    ? x + width - length
                       : align == LibTextEngine::ALIGN_CENTER ? x + (width - length) * 0.5f
                                                              : x;
    NoteTitle(left, y, left + length);
    // Gets the field's own x and width, not left, since the queue applies the alignment itself.
    GetTextEngine().AddQueueString(text, x, y, colour, width, align);
    GetTextEngine().ProcessTextQueue(-1);
}

void GUI_TitleBar::DrawCentredTitle(const std::string& text, const RECT& panel, int below,
                                    unsigned int colour)
{
    DrawTitle(text, float(panel.left), float(panel.top + below), colour, float(panel.right - panel.left),
              LibTextEngine::ALIGN_CENTER);
}

void GUI_TitleBar::DrawCentredTitle(const std::string& text, const GUI_BaseElement& window, int below,
                                    unsigned int colour)
{
    DrawTitle(text, float(window.Rect.left), float(window.Rect.top + below), colour, float(window.Width),
              LibTextEngine::ALIGN_CENTER);
}
