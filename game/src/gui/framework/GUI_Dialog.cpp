/*
 * Frames a window, gives it a title band and keeps the client area in which subclasses lay out
 * their content. Draw works from Rect each time: it places the close button, recomputes the client
 * area, and draws the background before the title and the buttons that lie on it. DrawBeneath and
 * CoverBeneath set the same background position first, so all three agree on where the frame lies.
 */
#include "GUI_Dialog.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_CloseButton.h"
#include "LibTextEngine.h"

GUI_Dialog::GUI_Dialog(bool withCloseButton)
{
    if (withCloseButton)
    {
        PCloseButton = AddNewButton<GUI_CloseButton>();
    }
    AddToGUI();
    Background.AddShadow();
    Background.SetTexture(GUI_TextureCache::TEXTURECACHE_WINDOW);
}

void GUI_Dialog::UpdateClientArea()
{
    ClientArea.left = static_cast<int>(float(Rect.left) + BorderSide);
    ClientArea.top = static_cast<int>(float(Rect.top) + BorderTop);
    ClientArea.right = static_cast<int>(float(Rect.right) - BorderSide);
    ClientArea.bottom = static_cast<int>(float(Rect.bottom) - BorderBottom);
}

void GUI_Dialog::SetTitle(const std::string& key)
{
    SetRawTitle(GTranslation::GetString(key));
}

void GUI_Dialog::SetRawTitle(const std::string& text)
{
    Title = text;
    // Gives the bar the dialog's present width, to which the title is cropped. Draw later moves
    // the bar to its final band.
    TitleBar.SetPosition(float(Rect.left), float(Rect.top), float(Rect.right), float(Rect.top) + BorderTop);
    TitleBar.SetTitle(Title);
}

void GUI_Dialog::DrawBeneath()
{
    Background.SetPosition(Rect, FRAME_BORDER, true);
    Background.DrawBeneath();
    DrawStill();
}

bool GUI_Dialog::CoverBeneath(RECT& rect)
{
    Background.SetPosition(Rect, FRAME_BORDER, true);
    return Background.OpaqueCentre(rect);
}

void GUI_Dialog::Draw()
{
    if (PCloseButton)
        GUI_CloseButton::PlaceAtCorner(*PCloseButton, Rect);
    UpdateClientArea();
    Background.SetPosition(Rect, FRAME_BORDER, true);
    Background.Draw();
    if (!Title.empty())
    {
        TitleBar.SetPosition(float(Rect.left), float(Rect.top + TITLE_TOP), float(Rect.right),
                             float(Rect.top + TITLE_BOTTOM));
        // Beside a close button the title stops 82 short of the right edge: 10 for the inset, 64
        // for the button and 8 for the gap.
        TitleBar.RightMargin = PCloseButton ? CLOSE_INSET + CLOSE_SIZE + TITLE_GAP : GUI_TitleBar::TEXT_LEFT;
        TitleBar.Draw();
    }
    DrawButtons();
}

int GUI_Dialog::BodyMargin(int margin) const
{
    // The button ends 10 + 64 = 74 below the window's top and the client area starts at 56, so it
    // reaches 18 into it: a margin of 10 becomes 18, one of 30 stays.
    const int reach = PCloseButton ? CLOSE_INSET + CLOSE_SIZE - static_cast<int>(BorderTop) : 0;
    return margin > reach ? margin : reach;
}

int GUI_Dialog::WidthForTitle(const std::string& text) const
{
    GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    // Has to match the right margin Draw gives the title bar, or a title measured here would not
    // fit there.
    const int right = PCloseButton ? CLOSE_INSET + CLOSE_SIZE + TITLE_GAP : GUI_TitleBar::TEXT_LEFT;
    return GetTextEngine().GetStringLength(text) + GUI_TitleBar::TEXT_LEFT + right;
}

void GUI_Dialog::DrawClientText(const std::string& text, int marginLeft, int marginTop)
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddWrappedString(
        text, float(ClientArea.left + marginLeft), float(ClientArea.top + marginTop),
        float(ClientArea.right - ClientArea.left - 2 * marginLeft), GetGame().ColorBlack, -1);
    GetTextEngine().ProcessTextQueue(-1);
}
