#pragma once
// One saved game in a list of saves (the load screen's and the save dialog's): its name and
// date, cropped to the strip's text room, on a framed background, with the buttons its kind
// adds at the right end. The name is the file's name without its folder and its ".xml"; the date
// is read from the file when the strip is made.

#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_IconButton;

class GUI_SaveStripBase : public GUI_WindowBase
{
  public:
    // The full path of one save file.
    explicit GUI_SaveStripBase(const std::string& path);

    // Only inside the part of the strip its list shows: a strip cut by the list's edge, or
    // placed below it, never takes a click meant for what lies outside the list.
    bool CheckClick(float x, float y) override;
    // The background, the buttons and the two lines of text (the list selects the font and
    // flushes the text queue).
    void Draw() override;

    // The part of the path after its last '/' (a '\' is an ordinary character of a file name
    // here), less its last four characters.
    static std::string NameFromPath(const std::string& path);
    // Removes the file at exactly that path; a failure is logged and the file stays. Unlike
    // GFile::Delete it turns no '\' into a folder separator: a save named "..\x" must never
    // remove a file outside the save folder.
    static void DeleteSaveFile(const std::string& path);

    std::string SaveName;
    std::string ShownName;
    std::string Date;
    std::string ShownDate;
    std::string Path;
    GUI_WindowBackground Background;
    int TextRoom = 0; // pixels, from the last layout

    // Two pixels closer to the strip's edges than 6 and 27, so that a name's descenders never
    // touch the date's capitals.
    static constexpr int TEXT_LEFT = 20, NAME_TOP = 4, DATE_TOP = 29;
    static constexpr float BORDER = 16;
    static constexpr int BUTTON_SIZE = 60;
    // The strips' buttons in the main menu's atlas.
    static constexpr const char* ATLAS = "mainmenu_atlas.dds";
    static constexpr int ATLAS_CELLS = 64;
    static constexpr int DELETE_CELL = 44, DELETE_HIGHLIGHT_CELL = 45;

  protected:
    // The background on the strip and both texts cropped to the text room, with the font the
    // list draws them in.
    void LayOut(int textRoom);
    // A button of the atlas, added to this strip; its action gets the strip.
    GUI_IconButton* AddAtlasButton(int cell, int highlight, void (*action)(unsigned long));
};
