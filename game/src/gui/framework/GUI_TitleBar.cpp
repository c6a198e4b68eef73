#include "GUI_TitleBar.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "LibTextEngine.h"

void GUI_TitleBar::SetTitle(const std::string& text)
{
    GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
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
    GetTextEngine().AddQueueStringFitted(Title, float(Rect.left + TEXT_LEFT), float(Rect.top + TEXT_TOP),
                                         GetGame().ColorDarkGrey, 0.0f, LibTextEngine::ALIGN_LEFT,
                                         float(Width - TEXT_LEFT - RightMargin));
    GetTextEngine().ProcessTextQueue(-1);
}

void GUI_TitleBar::DrawTitle(const std::string& text, float x, float y, unsigned int colour, float width,
                             LibTextEngine::ALIGNTYPE align)
{
    GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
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
