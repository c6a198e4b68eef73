/*
 * Reads the list of packs, settles for each whether it is installed, and makes one child icon per
 * pack. Packages and Icons run in parallel: Resize takes the bar's width from the first and places
 * the second by index. Each icon holds its own copy of its package, so a change of the installed
 * state shows only once the list is built again.
 */
#include "GUI_DLCBar.h"

#include "APP_ModSupport.h"
#include "CSV.h"
#include "GDeleteAll.h"
#include "GEngine.h"
#include "GFile.h"
#include "GUI_DLC_Icon.h"
#include "GUI_MainMenu.h"
#include "IniLoader.h"
#include "PlatformUtils.h"

#include <algorithm>

namespace
{
// Blanks after a field would otherwise become part of the id and so of the presence file's name:
// "zipped  " has to give "zipped".
std::string TrimRight(std::string text)
{
    // The test for empty comes first because back() needs a character; a field of blanks alone
    // ends up empty.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}
} // namespace

GUI_DLCBar::GUI_DLCBar()
{
    // The icons never take a click, and neither does the bar around them.
    BSolid = false;
    BRaiseOnClick = false;
    BuildDLCList();
    AddToGUI();
}

GUI_DLCBar::~GUI_DLCBar()
{
    // The icons are children: the base deletes them.
    Icons.clear();
}

void GUI_DLCBar::BuildDLCList()
{
    IniLoader list;
    list.LoadSection("dlc", LIST_FILE);
    Packages.clear();
    GDeleteAll(Icons);
    for (const IniLoader::KeyValue& entry : list.GetEntries())
    {
        CSV fields;
        fields.Initialise(entry.Value, ',');
        // The reads step through the entry from left to right, so their order is the column order
        // of the list: id, name, picture, page, text, number. Swapping two of them swaps the data.
        SIM_DLCPackage package;
        package.ID = TrimRight(fields.GetNextString());
        package.Name = TrimRight(fields.GetNextString());
        package.Icon = TrimRight(fields.GetNextString());
        package.WebPage = TrimRight(fields.GetNextString());
        package.ExtraText = TrimRight(fields.GetNextString());
        package.ExtraNumber = fields.GetNextInt();
        // The id "present" gives "data/installs/present.txt". The archives are searched for the
        // same relative path, and only when the first test finds no file.
        const std::string presence = INSTALLS_FOLDER + package.ID + ".txt";
        package.BInstalled = GFile::FileExists(presence) || FindZIPDLC(presence);
        Packages.push_back(package);
    }
    if (Packages.empty())
        return;
    for (const SIM_DLCPackage& package : Packages)
    {
        GUI_DLC_Icon* icon = new GUI_DLC_Icon(package);
        AddChild(icon);
        Icons.push_back(icon);
        icon->Initialise();
    }
    // Both lists have their full length only here, and Resize needs both.
    Resize();
}

bool GUI_DLCBar::FindZIPDLC(const std::string& path)
{
    for (const std::string& description : APP_GetModSupport().ModConfigFiles)
    {
        // Made anew for each description, so that no archive name carries over from the one
        // before. It stays empty for a mod in a plain folder, which therefore never makes a pack
        // count as installed.
        std::string archive;
        PlatformUtils::ZipSplit(description, archive);
        if (!archive.empty() && GFile::FileExists(archive + "/" + path))
            return true;
    }
    return false;
}

bool GUI_DLCBar::PackageForDLC(const std::string& id, SIM_DLCPackage& out) const
{
    for (const SIM_DLCPackage& package : Packages)
        if (package.ID == id)
        {
            // Written on a match only: after a false result the caller's package is as it was.
            out = package;
            return true;
        }
    return false;
}

void GUI_DLCBar::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const int n = int(Packages.size());
    const int left = screen.Width - n * CELL;
    int top = screen.Height - CELL - BAR_ABOVE_BOTTOM;
    // Where the bar would stand on the menu's card, it stands below it, as far as the screen
    // has room.
    const RECT card = GUI_MainMenu::CardOnScreen(screen.Width, screen.Height);
    // Six packs at 1280x800 give left 560 and top 610. With the card ending at 632 the bar moves
    // to min(640, 680) = 640. The min keeps the whole cell on the screen, and the max never lets
    // the bar move up.
    if (left < card.right && top < card.bottom)
        top = std::max(top, std::min(int(card.bottom) + CARD_GAP, screen.Height - CELL));
    SetPosition(float(left), float(top), float(screen.Width), float(top + CELL));
    for (int i = 0; i < int(Icons.size()); ++i)
        Icons[size_t(i)]->SetPosition(float(left + CELL * i), float(top), float(left + CELL * (i + 1)),
                                      float(top + CELL));
    GUI_WindowBase::Resize();
}

void GUI_DLCBar::Draw()
{
    DrawChildren();
    DrawButtons();
}
