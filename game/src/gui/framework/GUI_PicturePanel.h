#pragma once
// The modal report of something that has just happened (a plot that succeeded, the attack that
// ended the game): a panel of one width, as tall as its text, centred on the screen, with a
// picture standing half out of its left edge, a centred title, the text, and one button along
// the bottom. Each report keeps its own parts; these steps size, place and write them alike.

#include "Utilities.h"

#include <string>

class CTexturedSprite;
class GUI_BaseElement;
class GUI_WindowBackground;
class GUI_WindowBase;

namespace GUI_PicturePanel
{
// Layout, in pixels.
constexpr int WIDTH = 550, FRAME_HEIGHT = 120;
constexpr int BUTTON_INSET = 150, BUTTON_TOP = 50, BUTTON_BOTTOM = 20;
constexpr int TITLE_TOP = 20, TEXT_LEFT = 84, TEXT_TOP = 60;
// The text's column between equal margins.
constexpr int TEXT_WIDTH = WIDTH - 2 * TEXT_LEFT;
constexpr int PICTURE_WIDTH = 256, PICTURE_HEIGHT = 512;
constexpr int TOOLTIP_DELAY = 60;

// WIDTH wide, and FRAME_HEIGHT taller than the text wrapped in the semibold font at that width.
void SizeToText(GUI_WindowBase& panel, const std::string& text, int textWidth);
// Centred on the screen; the button along the bottom, the picture's centre on the left edge,
// the frame around the panel.
void Place(GUI_WindowBase& panel, GUI_BaseElement& button, CTexturedSprite& picture, GUI_WindowBackground& frame);
// The title centred over the span, TITLE_TOP down, and the text wrapped at the width from
// (left, TEXT_TOP down); both black.
void Write(const GUI_WindowBase& panel, const std::string& title, const RECT& titleSpan, const std::string& text,
           int left, int width);
} // namespace GUI_PicturePanel
