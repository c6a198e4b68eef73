/*
 * Asks one question at a time and runs the caller's action for the answer. OK and Cancel both lead
 * into Answer, which finds the dialog through PTheWindow, runs the stored action and then closes
 * the dialog if it is still the same one. The serial number taken at construction makes that
 * comparison possible. The close button deletes the window directly, so it runs neither action.
 */
#include "GUI_ConfirmDialog.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GUI_ButtonText.h"
#include "LibTextEngine.h"

unsigned long GUI_ConfirmDialog::LastSerial = 0;

void GUI_ConfirmDialog::Create(std::string text, std::string title, void (*onConfirm)(unsigned long),
                               void (*onCancel)(unsigned long))
{
    Replace(std::move(text), std::move(title), onConfirm, onCancel);
}

GUI_ConfirmDialog::GUI_ConfirmDialog(std::string text, std::string title, void (*onConfirm)(unsigned long),
                                     void (*onCancel)(unsigned long))
    : GUI_Dialog(true), Serial(++LastSerial)
{
    PTheWindow = this;
    Text = std::move(text);
    SetModal(true);
    GAssert(onConfirm != nullptr, "GUI_ConfirmDialog", 17, "%s", "PFunc");
    PFunc = onConfirm;
    PCancelFunc = onCancel;
    POKButton = new GUI_ButtonText("CONFIRM_OK", Confirm, 0);
    POKButton->ClickSound = SOUND_HEAVYCLICK;
    AddButton(POKButton);
    PCancelButton = AddNewButton<GUI_ButtonText>("CONFIRM_CANCEL", Close, 0);
    // Resize needs the text and both buttons, and SetTitle crops to the width that Resize sets, so
    // this order is fixed.
    Resize();
    SetTitle(title);
}

GUI_ConfirmDialog::~GUI_ConfirmDialog()
{
    // A dialog made outside Create never leaves the open one unreachable.
    LeaveTheWindow();
}

void GUI_ConfirmDialog::Answer(bool confirmed)
{
    GUI_ConfirmDialog* dialog = PTheWindow;
    if (!dialog)
        return;
    // Copied before the action runs, because the action may delete this dialog and the pointer
    // must not be followed after that.
    const unsigned long serial = dialog->Serial;
    void (*action)(unsigned long) = confirmed ? dialog->PFunc : dialog->PCancelFunc;
    // A null OK action does nothing but close, as a null Cancel action does.
    if (action)
        action(0);
    // The action may have replaced the dialog by a new question: that one stays open.
    if (PTheWindow && PTheWindow->Serial == serial)
        GUI_SingleWindow::Close();
}

void GUI_ConfirmDialog::Confirm(unsigned long)
{
    Answer(true);
}

void GUI_ConfirmDialog::Close(unsigned long)
{
    Answer(false);
}

void GUI_ConfirmDialog::Resize()
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    // Measured at 380 - 2 * 16 = 348, the same width Draw wraps to: 420 less 32 for the borders
    // and 40 for the margins.
    const float h = GetTextEngine().GetWrappedHeight(Text.c_str(), float(WRAP_ROOM) - 2 * BorderSide);
    // The close button pushes the text's top margin from 10 to 18, and the window grows by the
    // same 8, so the room under the text stays as it was.
    SetSize(float(WIDTH), h + BorderTop + BorderBottom + float(EXTRA_HEIGHT + BodyMargin(TEXT_TOP) - TEXT_TOP));
    PlaceCentral();
    // The buttons below are placed from the client area, so it has to follow the new size and
    // position first.
    UpdateClientArea();
    POKButton->SetPosition(float(ClientArea.right - BUTTON_INSET - BUTTON_WIDTH),
                           float(ClientArea.bottom - BUTTON_RAISE), float(ClientArea.right - BUTTON_INSET),
                           float(ClientArea.bottom - BUTTON_RAISE + BUTTON_HEIGHT));
    PCancelButton->SetPosition(float(ClientArea.left + BUTTON_INSET), float(ClientArea.bottom - BUTTON_RAISE),
                               float(ClientArea.left + BUTTON_INSET + BUTTON_WIDTH),
                               float(ClientArea.bottom - BUTTON_RAISE + BUTTON_HEIGHT));
    GUI_Dialog::Resize();
}

void GUI_ConfirmDialog::Draw()
{
    GUI_Dialog::Draw();
    DrawClientText(Text, TEXT_LEFT, BodyMargin(TEXT_TOP));
}
