#pragma once
// The modal question with OK and Cancel, each running the caller's action. At most one is open.

#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

#include <string>

class GUI_ButtonText;

class GUI_ConfirmDialog : public GUI_Dialog, public GUI_SingleWindow<GUI_ConfirmDialog>
{
  public:
    // Replaces any open confirmation.
    static void Create(std::string text, std::string title, void (*onConfirm)(unsigned long),
                       void (*onCancel)(unsigned long));
    // The OK and Cancel buttons' actions.
    static void Confirm(unsigned long);
    static void Close(unsigned long);

    GUI_ConfirmDialog(std::string text, std::string title, void (*onConfirm)(unsigned long),
                      void (*onCancel)(unsigned long));
    ~GUI_ConfirmDialog() override;

    void Draw() override;
    void Resize() override;

    std::string Text;
    GUI_ButtonText* PCancelButton = nullptr;
    GUI_ButtonText* POKButton = nullptr;
    void (*PFunc)(unsigned long) = nullptr;
    void (*PCancelFunc)(unsigned long) = nullptr;

    static constexpr int WIDTH = 420, WRAP_ROOM = 380, EXTRA_HEIGHT = 60;
    static constexpr int BUTTON_WIDTH = 145, BUTTON_HEIGHT = 30, BUTTON_INSET = 15, BUTTON_RAISE = 40;
    static constexpr int TEXT_LEFT = 20, TEXT_TOP = 10;

  private:
    // Tells this dialog from a later one made at the same address.
    unsigned long Serial;
    static unsigned long LastSerial;
    // Runs the action, then deletes the dialog that was open when it started, if still open.
    static void Answer(bool confirmed);
};
