/*
 * Builds the save dialog, lays it out and hands the typed name to the worker. AttemptSave and Save
 * are static callbacks that find the dialog through PTheWindow and do nothing when none is open.
 * Each checks the name for itself, because Save runs either straight from AttemptSave or later,
 * from the confirm dialog.
 */
#include "GUI_SaveGame.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GFile.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_SaveGameList.h"
#include "GUI_TextEditWindow.h"
#include "LibTextEngine.h"
#include "SIM_SaveGame.h"
#include "TextHelpers.h"

GUI_SaveGame::GUI_SaveGame() : GUI_Dialog(true)
{
    PTheWindow = this;
    SetModal(true);
    SetSize(float(WIDTH), float(HEIGHT));
    PSaveButton = new GUI_ButtonText("OPTIONS_SAVE", AttemptSave, 0);
    PSaveButton->SetTooltip("OPTIONS_SAVE_TT", TOOLTIP_DELAY);
    AddButton(PSaveButton);
    PNameBox = new GUI_TextEditWindow("", MAX_NAME);
    PNameBox->SetFocus();
    PNameBox->SetFileNameChars(true);
    AddChild(PNameBox);
    PList = new GUI_SaveGameList;
    PList->Populate();
    AddChild(PList);
    // Needs the button, the name box and the list already made, since it places all three.
    Resize();
    SetTitle("GUI_SAVEGAME_TITLE");
}

GUI_SaveGame::~GUI_SaveGame()
{
    LeaveTheWindow();
}

void GUI_SaveGame::Create()
{
    Replace();
}

bool GUI_SaveGame::IsSaveableName(const std::string& name)
{
    if (name.empty() || name.size() > size_t(MAX_NAME))
        return false;
    // A space passes without asking IsTypedCharacter: "Term 2" is accepted, while "bad.name" fails
    // at its dot.
    for (char c : name)
        if (c != ' ' && !IsTypedCharacter(c, true))
            return false;
    return true;
}

void GUI_SaveGame::AttemptSave(unsigned long)
{
    if (!PTheWindow)
        return;
    const std::string& name = PTheWindow->PNameBox->GetText();
    if (!IsSaveableName(name))
    {
        GWarning(
            ("Save dialog: [" + name + "] is not a name a game can be saved under; nothing saved").c_str(),
            __FILE__, __LINE__);
        return;
    }
    // Confirming runs Save, which reads the name box again.
    if (GFile::FileExists(SIM_SaveGame::GetSavePath(name)))
        GUI_ConfirmDialog::Create(GTranslation::GetString("CONFIRM_OVERWRITE_SAVE_TEXT"),
                                  "CONFIRM_OVERWRITE_SAVE", Save, nullptr);
    else
        Save(0);
}

void GUI_SaveGame::Save(unsigned long)
{
    if (!PTheWindow)
        return;
    // A copy, not a reference as in AttemptSave: Close deletes the dialog, and the name box's text
    // with it, before the name is used.
    const std::string name = PTheWindow->PNameBox->GetText();
    if (!IsSaveableName(name))
    {
        GWarning(
            ("Save dialog: [" + name + "] is not a name a game can be saved under; nothing saved").c_str(),
            __FILE__, __LINE__);
        return;
    }
    Close();
    SIM_GetSaveGame().MultithreadSaveGame(name);
}

void GUI_SaveGame::Resize()
{
    PlaceCentral();
    UpdateClientArea();
    const float x = float(Rect.left + Rect.right) / 2;
    const RECT& c = ClientArea;
    PSaveButton->SetPosition(x - float(SAVE_HALF_WIDTH), float(c.top + SAVE_TOP), x + float(SAVE_HALF_WIDTH),
                             float(c.top + SAVE_BOTTOM));
    PNameBox->SetPosition(float(c.left + NAME_LEFT), float(c.top + NAME_TOP), float(c.right - NAME_RIGHT),
                          float(c.top + NAME_BOTTOM));
    // Copied only once the box is placed, so that the dark backing filled in Draw lies exactly
    // behind it.
    NameFrame = PNameBox->Rect;
    PList->SetPosition(float(c.left), float(c.top + LIST_TOP), float(c.right), float(c.bottom - LIST_BOTTOM));
    GUI_WindowBase::Resize();
}

void GUI_SaveGame::Draw()
{
    // Set on every draw, so the button follows the typing without the box having to report a
    // change.
    PSaveButton->BEnabled = !PNameBox->GetText().empty();
    GUI_Dialog::Draw();
    GEngine::GetEngine()->FillRect(&NameFrame, NAME_FRAME_COLOUR);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
