#pragma once
// The modal message: a title and a text, closed with its close button. At most one is open.

#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

#include <string>

class GUI_Message : public GUI_Dialog, public GUI_SingleWindow<GUI_Message>
{
  public:
    // Replaces any open message.
    static void Create(std::string title, std::string text);

    GUI_Message(std::string title, std::string text);
    ~GUI_Message() override;

    void Draw() override;
    // As wide as the translated title needs, at least MIN_WIDTH; as tall as the text.
    void Resize() override;

    std::string Text;
    std::string TitleKey;

    static constexpr int MIN_WIDTH = 400, TITLE_ROOM = 40 + 64, WRAP_ROOM = 20, EXTRA_HEIGHT = 95;
    static constexpr int TEXT_LEFT = 10, TEXT_TOP = 15;
};
