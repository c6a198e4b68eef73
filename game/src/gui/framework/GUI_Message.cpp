/*
 * Sizes and draws a modal dialog around a translated title and a wrapped text, both of which the
 * constructor stores before Resize measures them.
 */
#include "GUI_Message.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "LibTextEngine.h"

#include <algorithm>

void GUI_Message::Create(std::string title, std::string text)
{
    Replace(std::move(title), std::move(text));
}

GUI_Message::GUI_Message(std::string title, std::string text) : GUI_Dialog(true)
{
    Text = std::move(text);
    TitleKey = std::move(title);
    Resize();
    SetTitle(TitleKey);
    SetModal(true);
    PTheWindow = this;
}

GUI_Message::~GUI_Message()
{
    LeaveTheWindow();
}

void GUI_Message::Resize()
{
    GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    // Measured on the title as shown, so that a long translation fits.
    const int titleLength = GetTextEngine().GetStringLength(GTranslation::GetString(TitleKey));
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    // A title 350 wide gives 350 + 104 = 454; one 200 wide gives 304, so the minimum of 400
    // applies. The text's height depends on this width, so the width is settled first.
    const int width = std::max(titleLength + TITLE_ROOM, MIN_WIDTH);
    const float h = GetTextEngine().GetWrappedHeight(Text.c_str(), float(width - WRAP_ROOM) - 2 * BorderSide);
    SetSize(float(width), h + float(EXTRA_HEIGHT));
    PlaceCentral();
    GUI_Dialog::Resize();
}

void GUI_Message::Draw()
{
    GUI_Dialog::Draw();
    DrawClientText(Text, TEXT_LEFT, TEXT_TOP);
}
