#pragma once
// The main menu's bar of content packs at its lower right: one framed icon per pack listed in
// "data/dlc.txt", in file order. Rebuilt each time the menu becomes current, so a pack
// installed meanwhile shows as installed.

#include "GUI_WindowBase.h"
#include "SIM_DLCPackage.h"

#include <string>
#include <vector>

class GUI_DLC_Icon;

class GUI_DLCBar : public GUI_WindowBase
{
  public:
    // Reads the list, makes the icons and registers with the window manager. Made and deleted
    // by the main menu under the render lock.
    GUI_DLCBar();
    ~GUI_DLCBar() override;
    GUI_DLCBar(const GUI_DLCBar&) = delete;
    GUI_DLCBar& operator=(const GUI_DLCBar&) = delete;

    void Draw() override;
    // Flush right, BAR_ABOVE_BOTTOM above the screen's lower edge, one cell per pack; lower,
    // CARD_GAP under the main menu's card, where it would stand on the card.
    void Resize() override;

    void BuildDLCList();
    // Whether a mod package that the mod support found, enabled or not, holds the file.
    static bool FindZIPDLC(const std::string& path);
    // The first pack of exactly that id.
    bool PackageForDLC(const std::string& id, SIM_DLCPackage& out) const;

    std::vector<SIM_DLCPackage> Packages;
    std::vector<GUI_DLC_Icon*> Icons; // children, in the packages' order

    static constexpr const char* LIST_FILE = "data/dlc.txt";
    static constexpr const char* INSTALLS_FOLDER = "data/installs/";
    static constexpr int CELL = 120;
    static constexpr int BAR_ABOVE_BOTTOM = 70, CARD_GAP = 8;
};
