/*
 * Presents one mod as a row whose texts are read from the description file once, in the
 * constructor. RefreshStatus can be called again after the registry changes, without rereading the
 * file. Title and state come from GUI_ModDetails, so row and details panel follow the same rules,
 * and a click passes Path on to the dialog.
 */
#include "GUI_Mod.h"

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "GTranslation.h"
#include "GUI_ModDetails.h"
#include "GUI_ModsDialog.h"
#include "GUI_Sounds.h"
#include "GUI_TextOwner.h"
#include "IniLoader.h"
#include "LibTextEngine.h"

GUI_Mod::GUI_Mod(const std::string& path) : Path(path)
{
    IniLoader ini;
    ini.LoadSection("config", path);
    Author = ini.GetValue("author");
    FullName = ShownName = GUI_ModDetails::ShownTitle(path, ini.GetValue("guiname"));
    Name = ini.GetValue("name");
    Background.SetTexture(GUI_WindowBackground::PANEL);
    // Needs Path and Name already set, since the state is looked up by them.
    RefreshStatus();
}

void GUI_Mod::RefreshStatus()
{
    const GUI_ModDetails::Look look = GUI_ModDetails::LookOf(Path, Name);
    BEnabled = look.BEnabled;
    Status = look.Status;
    const int* tint = look.Tint;
    Background.SetColor(LibColor(uint8_t(tint[0]), uint8_t(tint[1]), uint8_t(tint[2]), uint8_t(tint[3])));
}

void GUI_Mod::Resize()
{
    Background.SetPosition(Rect, BORDER, true);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    // Cropping starts from FullName each time, so a widened row regains its letters. The font is
    // set first because the measuring depends on it; a row 400 wide leaves 330 pixels for the
    // name.
    ShownName = GetTextEngine().GetCroppedString(Width - NAME_ROOM_LESS, FullName);
    GUI_WindowBase::Resize();
}

void GUI_Mod::Draw()
{
    GUI_TextOwner owner(this);
    Background.Draw();
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    text.AddQueueString(ShownName, float(Rect.left + TEXT_LEFT), float(Rect.top + NAME_TOP), game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(Author, float(Rect.left + TEXT_LEFT), float(Rect.top + AUTHOR_TOP), game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(Status, float(Rect.right - STATUS_RIGHT), float(Rect.top + STATUS_TOP), game.ColorBlack,
                        float(STATUS_WIDTH), LibTextEngine::ALIGN_RIGHT);
}

void GUI_Mod::ProcessInput()
{
    if (MouseInside())
        SetCursorClickable();
    GUI_WindowBase::ProcessInput();
}

bool GUI_Mod::CheckClick(float, float)
{
    // The coordinates passed in are not used: MouseInside alone decides.
    if (!MouseInside())
        return false;
    if (GUI_ModsDialog::PTheWindow)
    {
        GUI_ModsDialog::ShowDetails(Path);
        GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    }
    return true;
}
