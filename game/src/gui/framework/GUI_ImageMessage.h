#pragma once
// The modal picture message: a 200 x 200 picture beside a text, and, when given an action, a
// button that runs it and closes the message. At most one is open.

#include "CTexturedSprite.h"
#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

#include <string>

class GUI_ButtonText;

class GUI_ImageMessage : public GUI_Dialog, public GUI_SingleWindow<GUI_ImageMessage>
{
  public:
    // Replaces any open picture message.
    static void Create(std::string picture, std::string title, std::string text, std::string buttonKey,
                       void (*callback)(unsigned long));
    // The button's action.
    static void Action(unsigned long argument);

    GUI_ImageMessage(std::string picture, std::string title, std::string text, std::string buttonKey,
                     void (*callback)(unsigned long));
    // Stops the sound that came with the message.
    ~GUI_ImageMessage() override;

    void Draw() override;
    void Resize() override;

    int SoundHandle = -1;
    CTexturedSprite Picture;
    std::string Text;
    GUI_ButtonText* PButton = nullptr;
    void (*PCallback)(unsigned long) = nullptr;

    static constexpr int WIDTH = 700, PICTURE_SIZE = 200, PICTURE_INSET = 10, TEXT_GAP = 20, TEXT_TOP = 15;
    static constexpr int TEXT_ROOM = 20 + 205, BUTTON_ROOM = 40, BUTTON_HALF_WIDTH = 150, BUTTON_RAISE = 40,
                         BUTTON_HEIGHT = 30;

  private:
    unsigned long Serial;
    static unsigned long LastSerial;
};
