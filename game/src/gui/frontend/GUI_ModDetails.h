#pragma once
// The mods browser's panel of the selected mod: its name, author, description and state, and
// the buttons that switch it on or off or remove it. Looking at a mod records nothing: only
// the buttons change the registry. Content packs have no Remove button.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>

class GUI_ButtonText;
class GUI_TextContainer;

class GUI_ModDetails : public GUI_WindowBase, public GUI_SingleWindow<GUI_ModDetails>
{
  public:
    GUI_ModDetails();
    ~GUI_ModDetails() override;

    void Initialise() { Resize(); }
    // The mod of that description file; an empty path empties the panel.
    void SetMod(const std::string& path);
    // The enabled or disabled look, and the registry asked to follow it.
    void SetEnabled();
    void SetDisabled();

    void Draw() override;
    void Resize() override;

    static void Enable(unsigned long);
    static void Disable(unsigned long);
    // The mod shown in the panel passed (a GUI_ModDetails*): deleted at once, without a
    // question, but only inside the mods folder.
    static void Uninstall(unsigned long panel);

    // Where a folder mod's "path" leads, when it may be deleted: a folder strictly inside the
    // resource folder's "data/mods", named by a description that lies in "data/mods" itself.
    // "" (with a log line) otherwise.
    static std::string FolderToDelete(const std::string& description, const std::string& path);

    // How the registry holds the mod of that description and name, as the list's strip and
    // this panel show it: in force, not in force, or refused (APP_ModSupport::RefusalOf), which
    // no button switches.
    struct Look
    {
        bool BEnabled = false;
        std::string Refusal; // "" unless refused
        std::string Status;
        const int* Tint = nullptr;
    };
    static Look LookOf(const std::string& description, const std::string& name);
    // The name a mod is listed by: its title, or its description's file name when it has none.
    static std::string ShownTitle(const std::string& description, const std::string& title);

    std::string Path, Name, Title, FullName, Author, Description;
    std::string AuthorLabel, StatusLabel, Status;
    GUI_TextContainer* PDescription = nullptr; // a child
    RECT DescriptionRect{0, 0, 0, 0};
    int Colour[4] = {255, 255, 255, 255};
    GUI_ButtonText* PDisableButton = nullptr; // in the button list
    GUI_ButtonText* PEnableButton = nullptr;  // in the button list
    GUI_ButtonText* PUninstallButton = nullptr; // in the button list

    static constexpr int ENABLED_TINT[4] = {200, 255, 200, 255};
    static constexpr int DISABLED_TINT[4] = {255, 200, 200, 255};
    static constexpr int REFUSED_TINT[4] = {215, 215, 215, 255};

    // Layout, from the panel's rectangle (cx its centre).
    static constexpr int BUTTON_TOP = 65, BUTTON_BOTTOM = 35, BUTTON_GAP = 10, BUTTON_WIDTH = 200;
    static constexpr int BOX_SIDE = 20, BOX_TOP = 80, BOX_BOTTOM = 95;
    static constexpr int TEXT_LEFT = 20, TITLE_TOP = 10, AUTHOR_TOP = 50;
    static constexpr int AUTHOR_RIGHT = 310, AUTHOR_WIDTH = 300, STATUS_RIGHT = 200, STATUS_WIDTH = 180;
    static constexpr unsigned BOX_FILL = 0x10000000;

  private:
    // The look alone: status text, buttons and tint.
    void ShowLook(const Look& look);
};
