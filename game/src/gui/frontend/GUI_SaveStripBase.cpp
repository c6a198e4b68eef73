/*
 * Builds and draws one row of a save list from a save file's path. The constructor takes the name
 * from the path and the date from the file, but positions nothing: LayOut places the background
 * and crops both texts once the row has its rectangle, and Draw shows only those cropped copies.
 * So a changed name, date or rectangle needs another LayOut before it is seen.
 */
#include "GUI_SaveStripBase.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GUI_IconButton.h"
#include "LibTextEngine.h"
#include "SIM_LoadGame.h"

#include <filesystem>
#include <system_error>

GUI_SaveStripBase::GUI_SaveStripBase(const std::string& path) : Path(path)
{
    SaveName = NameFromPath(path);
    Date = SIM_LoadGame::ListedDate(path);
    Background.SetTexture("window_background.dds");
}

GUI_IconButton* GUI_SaveStripBase::AddAtlasButton(int cell, int highlight, void (*action)(unsigned long))
{
    // The action receives this strip's address as a plain number and has to cast it back, so a
    // button must not fire after its strip is gone.
    auto* button = new GUI_IconButton(ATLAS, action, reinterpret_cast<unsigned long>(this));
    button->SetHighlightTexture(ATLAS);
    button->Sprite.SetUV(ATLAS_CELLS, cell);
    button->HighlightSprite.SetUV(ATLAS_CELLS, highlight);
    AddButton(button);
    return button;
}

std::string GUI_SaveStripBase::NameFromPath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // "a.xml" gives "a". A name shorter than four characters becomes empty, since the subtraction
    // would otherwise wrap round to a huge size.
    name.resize(name.size() >= 4 ? name.size() - 4 : 0);
    return name;
}

void GUI_SaveStripBase::DeleteSaveFile(const std::string& path)
{
    std::error_code error;
    // remove also returns false when there was no such file, and then leaves the error code at 0;
    // the message tells the two cases apart.
    if (!std::filesystem::remove(path, error))
        GetDebug().Debug("Error deleting file [%s] -> (%d)%s", path.c_str(), error.value(),
                         error ? error.message().c_str() : "no such file");
}

bool GUI_SaveStripBase::CheckClick(float x, float y)
{
    if (!PtInside(x, y))
        return false;
    return GUI_WindowBase::CheckClick(x, y);
}

void GUI_SaveStripBase::LayOut(int textRoom)
{
    TextRoom = textRoom;
    Background.SetPosition(Rect, BORDER, true);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const LibTextEngine& text = GetTextEngine();
    // Cropping measures with the selected font, so the font has to be set before this.
    ShownName = text.GetRawCroppedString(textRoom, SaveName);
    // The date is shown as stored, its minutes included: a date wider than the room is drawn
    // smaller, and cropped only where even the smallest size would not hold it.
    ShownDate = float(text.GetStringLength(Date)) * LibTextEngine::MIN_FIT_SCALE <= float(textRoom)
                    ? Date
                    : text.GetRawCroppedString(int(float(textRoom) / LibTextEngine::MIN_FIT_SCALE), Date);
}

void GUI_SaveStripBase::Draw()
{
    Background.Draw();
    DrawButtons();
    LibTextEngine& text = GetTextEngine();
    const float left = float(Rect.left + TEXT_LEFT);
    const unsigned black = GetGame().ColorBlack;
    text.AddQueueString(ShownName, left, float(Rect.top + NAME_TOP), black, float(TextRoom),
                        LibTextEngine::ALIGN_LEFT);
    text.AddQueueStringFitted(ShownDate, left, float(Rect.top + DATE_TOP), black, float(TextRoom),
                              LibTextEngine::ALIGN_LEFT, float(TextRoom));
}
