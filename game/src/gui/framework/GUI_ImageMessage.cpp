/*
 * Builds, sizes and draws a modal dialog with a picture, a text beside it and an optional button.
 * The constructor stores the content before it calls Resize, which measures the text and makes
 * room for the button; Draw then works from the client area and picture position that Resize left.
 * The static button handler finds its dialog through PTheWindow, which the constructor sets.
 */
#include "GUI_ImageMessage.h"

#include "APP_Game.h"
#include "GUI_ButtonText.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"

#include <algorithm>

unsigned long GUI_ImageMessage::LastSerial = 0;

void GUI_ImageMessage::Create(std::string picture, std::string title, std::string text, std::string buttonKey,
                              void (*callback)(unsigned long))
{
    Replace(std::move(picture), std::move(title), std::move(text), std::move(buttonKey), callback);
}

GUI_ImageMessage::GUI_ImageMessage(std::string picture, std::string title, std::string text,
                                   std::string buttonKey, void (*callback)(unsigned long))
    : GUI_Dialog(true), Serial(++LastSerial)
{
    PTheWindow = this;
    SetModal(true);
    Picture.SetTexture(picture);
    Picture.width = Picture.height = float(PICTURE_SIZE);
    Text = std::move(text);
    if (callback)
    {
        PCallback = callback;
        PButton = AddNewButton<GUI_ButtonText>(buttonKey, Action, 0);
    }
    Resize();
    SetRawTitle(title);
}

GUI_ImageMessage::~GUI_ImageMessage()
{
    if (SoundHandle != -1)
        GUI_GetSounds().StopSound(SoundHandle);
    LeaveTheWindow();
}

void GUI_ImageMessage::Action(unsigned long argument)
{
    GUI_ImageMessage* message = PTheWindow;
    if (!message)
        return;
    // Copied before the callback, which may destroy this message. The serial is compared rather
    // than the address, because a new message could be allocated where the old one stood.
    const unsigned long serial = message->Serial;
    if (message->PCallback)
        message->PCallback(argument);
    // A message the action opened in its place stays open.
    if (PTheWindow && PTheWindow->Serial == serial)
        Close();
}

void GUI_ImageMessage::Resize()
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const float h =
        GetTextEngine().GetWrappedHeight(Text.c_str(), float(WIDTH) - 2 * BorderSide - float(TEXT_ROOM));
    // The taller of picture and text decides: a text 120 high gives max(200, 135) = 200, one 300
    // high gives 315, before the borders and the button's 40.
    float height = BorderTop + BorderBottom + std::max(float(PICTURE_SIZE), h + float(TEXT_TOP));
    if (PButton)
        height += float(BUTTON_ROOM);
    SetSize(float(WIDTH), height);
    PlaceCentral();
    UpdateClientArea();
    // The picture is placed by its centre, 10 + 100 = 110 units in from the client area's corner,
    // so the client area must be updated first.
    Picture.PlaceLocal(float(ClientArea.left + PICTURE_INSET + PICTURE_SIZE / 2),
                       float(ClientArea.top + PICTURE_INSET + PICTURE_SIZE / 2));
    if (PButton)
    {
        const int x = (Rect.left + Rect.right) / 2;
        PButton->SetPosition(float(x - BUTTON_HALF_WIDTH), float(Rect.bottom - BUTTON_RAISE),
                             float(x + BUTTON_HALF_WIDTH), float(Rect.bottom - BUTTON_RAISE + BUTTON_HEIGHT));
    }
    GUI_Dialog::Resize();
}

void GUI_ImageMessage::Draw()
{
    GUI_Dialog::Draw();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const float x = float(ClientArea.left + PICTURE_INSET + PICTURE_SIZE + TEXT_GAP);
    GetTextEngine().AddWrappedString(Text, x, float(ClientArea.top + TEXT_TOP), float(ClientArea.right) - x,
                                     GetGame().ColorMidGrey, -1);
    Picture.Draw();
    GetTextEngine().ProcessTextQueue(-1);
}
