/*
 * Sizes, places and writes a report panel whose parts belong to the caller. SizeToText has to run
 * before Place, which centres the panel by its size and hangs the button, picture and frame on the
 * resulting rectangle. Write then draws from that same rectangle.
 */
#include "GUI_PicturePanel.h"

#include "APP_Game.h"
#include "CTexturedSprite.h"
#include "GUI_TitleBar.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"
#include "LibTextEngine.h"

void GUI_PicturePanel::SizeToText(GUI_WindowBase& panel, const std::string& text, int textWidth)
{
    // The font is set before measuring because the wrapped height depends on it; Write draws in
    // the same one, so the text fits the height found here.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const float textHeight = GetTextEngine().GetWrappedHeight(text.c_str(), float(textWidth));
    panel.SetSize(float(WIDTH), float(int(textHeight) + FRAME_HEIGHT));
}

void GUI_PicturePanel::Place(GUI_WindowBase& panel, GUI_BaseElement& button, CTexturedSprite& picture,
                             GUI_WindowBackground& frame)
{
    panel.PlaceCentral();
    const RECT& r = panel.Rect;
    // Both vertical offsets count up from the bottom edge, so the button is 30 pixels high however
    // tall the text makes the panel.
    button.SetPosition(float(r.left + BUTTON_INSET), float(r.bottom - BUTTON_TOP), float(r.right - BUTTON_INSET),
                       float(r.bottom - BUTTON_BOTTOM));
    picture.PlaceLocal(float(r.left), float(r.top + r.bottom) / 2);
    frame.SetPosition(r, GUI_WindowBackground::PANEL_BORDER, true);
}

void GUI_PicturePanel::Write(const GUI_WindowBase& panel, const std::string& title, const RECT& titleSpan,
                             const std::string& text, int left, int width)
{
    APP_Game& game = GetGame();
    GUI_TitleBar::DrawCentredTitle(title, titleSpan, TITLE_TOP, game.ColorBlack);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& engine = GetTextEngine();
    engine.AddWrappedString(text, float(left), float(panel.Rect.top + TEXT_TOP), float(width), game.ColorBlack, -1);
    engine.ProcessTextQueue(-1);
}
