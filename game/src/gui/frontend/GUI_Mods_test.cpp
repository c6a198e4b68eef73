// The mods screen: reached from the main menu and left again, its list of rows scrolled by the
// wheel over the list only, the registry's record written only by Enable and Disable, the two
// links through a recording opener, and Remove, which deletes a package or a folder mod but
// nothing outside the mods folder.
#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "FrontEndSupport.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_IconButton.h"
#include "GUI_Credits.h"
#include "GUI_DesktopOpener.h"
#include "GUI_DLCBar.h"
#include "GUI_DLC_Icon.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_Message.h"
#include "GUI_Mod.h"
#include "GUI_ModDetails.h"
#include "GUI_Mods.h"
#include "GUI_ModsBrowser.h"
#include "GUI_ModsDialog.h"
#include "GUI_ResolutionPicker.h"
#include "GUI_ScrollingWindow.h"
#include "IniLoader.h"
#include "ModTreeSupport.h"
#include "PlatformUtils.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

using namespace uitest;
namespace fs = std::filesystem;

namespace
{
void OpenMods(UIHarness& ui)
{
    ClickCentre(ui, GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_MODS]->Rect);
    WaitForTransition(ui);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MODS);
    ASSERT_NE(GUI_ModsBrowser::PTheWindow, nullptr);
}

GUI_ModsBrowser& Browser()
{
    return *GUI_ModsBrowser::PTheWindow;
}

GUI_ModDetails& Details()
{
    return *GUI_ModDetails::PTheWindow;
}

int AttachedRows()
{
    int rows = 0;
    for (GUI_WindowBase* child : Browser().Children)
        rows += dynamic_cast<GUI_Mod*>(child) != nullptr;
    return rows;
}

GUI_Mod* RowNamed(const std::string& name)
{
    for (GUI_Mod* row : Browser().Rows)
        if (row->Name == name)
            return row;
    return nullptr;
}

std::string StatusFile(const UIHarness& ui)
{
    return ui.Home() + "/mod_status.ini";
}
} // namespace

// Seven folder mods, the fourth switched off in the record: six rows attached, five wholly in
// view, three positions to scroll; the wheel moves the list over it only; showing mods writes
// nothing; Enable and Disable write the record exactly and flip the buttons and the row's look;
// the links reach the opener as one argument each; leaving schedules the restart.
TEST(ModsScreen, ListRecordLinksAndTheWayBack)
{
    RecordingOpener opener;
    setenv(GUI_ModsBrowser::WEBSITE_SETTING, "https://mods.example/palvane", 1);
    UIHarness ui(1280, 800);
    ModTree tree;
    tree.Use();
    for (int i = 1; i <= 7; ++i)
    {
        const std::string n = std::to_string(i);
        tree.FolderMod("m" + n, "mod" + n, "data/mods/m" + n, "Seventh heaven pack number " + n);
        tree.Write("mods/m" + n + "/data/readme.txt", "mod " + n);
    }
    const std::string record = "[config]\nmod4\n\n";
    ui.WriteHomeFile("mod_status.ini", record);
    StartInMenu(ui, 2);
    const auto recordTime = fs::last_write_time(StatusFile(ui));
    OpenMods(ui);

    GUI_ModsBrowser& browser = Browser();
    const RECT window = GUI_ModsDialog::PTheWindow->Rect;
    EXPECT_EQ(window.right - window.left, 1000);
    EXPECT_EQ(window.bottom - window.top, 654);
    EXPECT_EQ(window.left, (1280 - 1000) / 2);
    EXPECT_EQ(browser.ListRect.bottom - browser.ListRect.top, 494);
    ASSERT_EQ(browser.Rows.size(), 7u);
    EXPECT_EQ(AttachedRows(), 6);
    EXPECT_EQ(browser.FullyVisible, 5);
    EXPECT_EQ(browser.PScrollBar->GetMaxScrollPos(), 2);
    EXPECT_EQ(Details().Name, "mod1") << "the first mod is shown";
    EXPECT_TRUE(Details().PDisableButton->BVisible);
    EXPECT_FALSE(Details().PEnableButton->BVisible);
    EXPECT_TRUE(Details().PUninstallButton->BVisible);

    // The wheel over the details panel leaves the list; over the list it moves a row a notch,
    // up to the last position.
    const POINT details = Centre(Details().Rect);
    ui.MoveMouse(details.x, details.y);
    ui.Wheel(-1);
    EXPECT_EQ(browser.PScrollBar->GetScrollPos(), 0);
    const POINT list = Centre(browser.ListRect);
    ui.MoveMouse(list.x - 60, list.y);
    for (int notch = 1; notch <= 3; ++notch)
    {
        ui.Wheel(-1);
        EXPECT_EQ(browser.PScrollBar->GetScrollPos(), std::min(notch, 2)) << "notch " << notch;
    }
    ui.StepFrames(1);
    EXPECT_EQ(AttachedRows(), 5) << "from position 2 only five rows are left";
    ui.Wheel(1);
    ui.Wheel(1);
    ui.StepFrames(1);
    EXPECT_EQ(browser.PScrollBar->GetScrollPos(), 0);

    // Showing the switched-off mod and the others records nothing.
    GUI_Mod* off = RowNamed("mod4");
    ASSERT_NE(off, nullptr);
    EXPECT_FALSE(off->BEnabled);
    ClickCentre(ui, off->Rect);
    EXPECT_EQ(Details().Name, "mod4");
    EXPECT_FALSE(Details().PDisableButton->BVisible);
    EXPECT_TRUE(Details().PEnableButton->BVisible);
    EXPECT_EQ(Details().Colour[0], 255);
    EXPECT_EQ(Details().Colour[1], 200);
    ClickCentre(ui, RowNamed("mod2")->Rect);
    EXPECT_EQ(Details().Name, "mod2");
    EXPECT_EQ(testsupport::ReadFile(StatusFile(ui)), record);
    EXPECT_EQ(fs::last_write_time(StatusFile(ui)), recordTime) << "showing mods rewrote the record";
    EXPECT_FALSE(GUI_GetMods().BRestartRequired);

    ui.RecordLayout();
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.CheckLayout("mods screen");
    ui.SaveShot("mods_list");
    ui.RecordLayout(false);

    // Disable the shown mod: the record gains it, the buttons and the row follow at once.
    ui.ClickTextButton("MOD_DISABLE");
    EXPECT_EQ(testsupport::ReadFile(StatusFile(ui)), "[config]\nmod4\nmod2\n\n");
    EXPECT_FALSE(Details().PDisableButton->BVisible);
    EXPECT_TRUE(Details().PEnableButton->BVisible);
    EXPECT_FALSE(RowNamed("mod2")->BEnabled);
    EXPECT_FALSE(APP_GetModSupport().IsEnabled("mod2"));
    EXPECT_TRUE(GUI_GetMods().BRestartRequired);
    // Enable the switched-off one: it leaves the record.
    ClickCentre(ui, RowNamed("mod4")->Rect);
    ui.ClickTextButton("MOD_ENABLE");
    EXPECT_EQ(testsupport::ReadFile(StatusFile(ui)), "[config]\nmod2\n\n");
    EXPECT_TRUE(RowNamed("mod4")->BEnabled);
    EXPECT_TRUE(APP_GetModSupport().IsEnabled("mod4"));
    EXPECT_TRUE(Details().PDisableButton->BVisible);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("mods_switched");

    // The two links: the mods page and the game's folder, each one argument of the opener.
    ui.ClickTextButton("MODS_WEBSITE");
    EXPECT_EQ(opener.Opened(1), "https://mods.example/palvane\n");
    ui.ClickTextButton("OPEN_GAME_FOLDER");
    EXPECT_EQ(opener.Opened(2), "https://mods.example/palvane\n" + PlatformUtils::GetResourceDirectory() + "\n");
    // No address, or one that is not a web address, opens nothing.
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)"})
    {
        setenv(GUI_ModsBrowser::WEBSITE_SETTING, address, 1);
        ui.ClickTextButton("MODS_WEBSITE");
    }
    EXPECT_EQ(opener.Settled(), "https://mods.example/palvane\n" + PlatformUtils::GetResourceDirectory() + "\n");
    EXPECT_EQ(GUI_Message::PTheWindow, nullptr) << "a refused setting is the packager's, not the player's";
    // Without an opener each link says in the game what did not open and where it is.
    {
        NoOpener none;
        setenv(GUI_ModsBrowser::WEBSITE_SETTING, "https://mods.example/palvane", 1);
        const struct
        {
            const char* Button;
            const char* What;
            std::string Where;
        } links[] = {{"MODS_WEBSITE", "OPEN_PAGE_FAILED", "https://mods.example/palvane"},
                     {"OPEN_GAME_FOLDER", "OPEN_FOLDER_FAILED", PlatformUtils::GetResourceDirectory()}};
        for (const auto& link : links)
        {
            ui.ClickTextButton(link.Button);
            ASSERT_NE(GUI_Message::PTheWindow, nullptr) << link.Button;
            EXPECT_EQ(GUI_Message::PTheWindow->Text, GUI_DesktopOpener::FailureText(link.What, link.Where));
            ui.PressKey(SDL_SCANCODE_ESCAPE);
            EXPECT_EQ(GUI_Message::PTheWindow, nullptr) << link.Button;
        }
    }
    unsetenv(GUI_ModsBrowser::WEBSITE_SETTING);

    // Escape leaves for the main menu and stores the restart once.
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    WaitForTransition(ui);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_EQ(GUI_ModsDialog::PTheWindow, nullptr);
    EXPECT_FALSE(GUI_GetMods().BRestartRequired);
    EXPECT_NE(testsupport::ReadFile(ui.Home() + "/config.txt").find("RESTART_MODE = 2.00"), std::string::npos);
    // Back once more through the menu, then out through the close button.
    OpenMods(ui);
    EXPECT_EQ(Browser().Rows.size(), 7u);
    ClickCentre(ui, GUI_ModsDialog::PTheWindow->PCloseButton->Rect);
    WaitForTransition(ui);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
}

// With no mod at all the list is empty, nothing scrolls and the details panel is hidden.
TEST(ModsScreen, NoModsNoDetails)
{
    UIHarness ui(1024, 768);
    ModTree tree;
    tree.Use();
    StartInMenu(ui, 2);
    OpenMods(ui);
    EXPECT_TRUE(Browser().Rows.empty());
    EXPECT_FALSE(Details().BVisible);
    EXPECT_EQ(Browser().PScrollBar->GetMaxScrollPos(), 0);
    ui.SaveShot("mods_empty");
    EXPECT_FALSE(fs::exists(StatusFile(ui)));
}

// A refused mod is listed as refused, with its reason in the details, and no button switches
// it: a package that takes the content pack's name leaves the pack as it was, and a mod without
// a name is listed by its file.
TEST(ModsScreen, ARefusedModShowsWhyAndCannotBeSwitched)
{
    UIHarness ui(1280, 800);
    ModTree tree;
    tree.Use();
    tree.Write("dlc.txt", "[dlc]\npack = packmod,The Pack,dlc_campaigntrail.png,,,0\n");
    tree.FolderMod("packmod", "packmod", "data/mods/packmod", "The Pack");
    tree.Write("mods/packmod/data/file.txt", "c");
    tree.Write("mods/nameless.txt", "[config]\npath = data/mods/packmod\n");
    tree.Package(tree.Data + "/mods", "impostor.zip",
                 {{"data/mods/impostor.txt", ModTree::Description("packmod", "root", "Not The Pack", "I")},
                  {"root/data/x.txt", "x"}});
    ui.ExpectReport("Mod  refused: its name is empty");
    ui.ExpectReport("Mod packmod refused: its name [packmod] is the game's content pack's");
    StartInMenu(ui, 2);
    OpenMods(ui);
    const std::string refused = GTranslation::GetString("MOD_STATUS_REFUSED");
    GUI_Mod* nameless = nullptr;
    GUI_Mod* impostor = nullptr;
    for (GUI_Mod* row : Browser().Rows)
    {
        if (row->Path.ends_with("nameless.txt"))
            nameless = row;
        if (row->Path.ends_with("impostor.txt"))
            impostor = row;
    }
    ASSERT_NE(nameless, nullptr);
    ASSERT_NE(impostor, nullptr);
    for (GUI_Mod* row : {nameless, impostor})
    {
        EXPECT_EQ(row->Status, refused) << row->Path;
        EXPECT_FALSE(row->BEnabled) << row->Path;
    }
    EXPECT_EQ(nameless->FullName, "nameless.txt");
    EXPECT_EQ(RowNamed("packmod")->Status, GTranslation::GetString("MOD_STATUS_ENABLED"));

    GUI_ModsDialog::ShowDetails(impostor->Path);
    EXPECT_EQ(Details().Status, refused);
    EXPECT_NE(Details().Description.find("its name [packmod] is the game's content pack's"), std::string::npos)
        << Details().Description;
    EXPECT_FALSE(Details().PEnableButton->BVisible);
    EXPECT_FALSE(Details().PDisableButton->BVisible);
    EXPECT_TRUE(Details().PUninstallButton->BVisible) << "a refused package can be removed";
    ui.SaveShot("mods_refused");
    // Even asked directly, the panel switches nothing.
    GUI_ModDetails::Disable(0);
    EXPECT_TRUE(APP_GetModSupport().IsEnabled("packmod"));
    EXPECT_FALSE(fs::exists(StatusFile(ui)));
}

// Remove: a zip package and a renamed one go alone; a folder mod goes with its description,
// and a link inside it is removed without following it; an empty "path" removes nothing; a
// "path" that leads anywhere but a folder inside the mods folder removes nothing; a content
// pack offers no Remove button.
TEST(ModsScreen, RemoveDeletesOnlyInsideTheModsFolder)
{
    UIHarness ui(1280, 800);
    ModTree tree;
    tree.Use();
    const std::string mods = tree.Data + "/mods";
    // The packages.
    tree.Package(mods, "zipped.zip",
                 {{"data/mods/zipped.txt", ModTree::Description("zipped", "zippedroot", "Zipped", "Z")},
                  {"zippedroot/data/x.txt", "x"}});
    {
        testsupport::TempFolder staging;
        const std::string script =
            "import zipfile,sys\n"
            "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
            "    z.writestr('data/mods/renamed.txt', sys.argv[2])\n"
            "    z.writestr('renamedroot/data/x.txt', 'x')\n";
        testsupport::WriteFile(staging.Path + "/make.py", script);
        const std::string made = staging.Path + "/renamed.zip";
        const std::string command = "python3 '" + staging.Path + "/make.py' '" + made + "' '" +
                                    ModTree::Description("renamed", "renamedroot", "Renamed", "R") + "'";
        ASSERT_EQ(system(command.c_str()), 0);
        fs::rename(made, mods + "/renamed.qzmod");
    }
    // The folder mods: one plain, one holding a link out, one with an empty path.
    tree.FolderMod("plain", "plain", "data/mods/plain");
    tree.Write("mods/plain/data/sub/file.txt", "p");
    tree.FolderMod("linked", "linked", "data/mods/linked");
    tree.Write("mods/linked/data/file.txt", "l");
    testsupport::WriteFile(tree.Outside() + "/victim.txt", "keep me");
    fs::create_symlink(tree.Outside(), mods + "/linked/out");
    tree.FolderMod("nopath", "nopath", "");
    tree.Write("mods/nopath/data/file.txt", "n");
    // The paths that lead out, and a link in the mods folder that leads out.
    fs::create_symlink(tree.Outside(), mods + "/sneaky");
    tree.Write("keep/file.txt", "k");
    const std::vector<std::pair<std::string, std::string>> outward = {
        {"dot", "."},           {"data", "data"},          {"up", ".."},
        {"absolute", tree.Outside()}, {"climb", "mods/x/../../data"}, {"climb2", "data/mods/plain/../../keep"},
        {"sneaky", "data/mods/sneaky"}, {"modsitself", "data/mods"}};
    for (const auto& [name, path] : outward)
        tree.FolderMod(name, name, path);
    // A content pack.
    tree.Write("dlc.txt", "[dlc]\npack = packmod,The Pack,dlc_campaigntrail.png,,,0\n");
    tree.FolderMod("packmod", "packmod", "data/mods/packmod");
    tree.Write("mods/packmod/data/file.txt", "c");
    // The mods whose paths lead out are switched off, as the player would have them: the data
    // readers never read through them.
    std::string record = "[config]\nnopath\n";
    for (const auto& entry : outward)
        record += entry.first + "\n";
    ui.WriteHomeFile("mod_status.ini", record + "\n");
    StartInMenu(ui, 2);
    OpenMods(ui);

    auto descriptionOf = [&](const std::string& name) -> std::string
    {
        for (const std::string& path : APP_GetModSupport().ModConfigFiles)
        {
            IniLoader ini;
            ini.LoadSection("config", path);
            if (ini.GetValue("name") == name)
                return path;
        }
        return "";
    };
    auto remove = [&](const std::string& name)
    {
        const std::string description = descriptionOf(name);
        ASSERT_FALSE(description.empty()) << name;
        GUI_ModsDialog::ShowDetails(description);
        ASSERT_EQ(Details().Name, name);
        ui.ClickTextButton("MOD_UNINSTALL");
    };

    // The content pack first: no Remove button.
    GUI_ModsDialog::ShowDetails(descriptionOf("packmod"));
    EXPECT_FALSE(Details().PUninstallButton->BVisible);
    EXPECT_TRUE(UIHarness::TextButtons("MOD_UNINSTALL").empty());
    GUI_ModsDialog::ShowDetails(descriptionOf("plain"));
    EXPECT_TRUE(Details().PUninstallButton->BVisible);

    // Every outward path: nothing is deleted, and the description stays.
    const size_t before = APP_GetModSupport().ModConfigFiles.size();
    for (const auto& [name, path] : outward)
    {
        remove(name);
        EXPECT_TRUE(fs::exists(mods + "/" + name + ".txt")) << name;
        EXPECT_TRUE(ui.LogHas("Mod not removed: its path [" + path + "]")) << name;
    }
    remove("nopath");
    EXPECT_TRUE(fs::exists(mods + "/nopath/data/file.txt"));
    EXPECT_TRUE(fs::exists(mods + "/nopath.txt"));
    EXPECT_EQ(APP_GetModSupport().ModConfigFiles.size(), before);
    EXPECT_TRUE(fs::exists(tree.Outside() + "/victim.txt"));
    EXPECT_TRUE(fs::exists(tree.Data + "/keep/file.txt"));
    EXPECT_TRUE(fs::exists(tree.Data + "/strings.ini"));
    EXPECT_TRUE(fs::exists(tree.Data + "/mods/plain/data/sub/file.txt"));
    EXPECT_FALSE(GUI_GetMods().BRestartRequired);

    // The packages go alone; the list is rebuilt and shows its first mod.
    remove("zipped");
    EXPECT_FALSE(fs::exists(mods + "/zipped.zip"));
    EXPECT_TRUE(fs::exists(mods + "/renamed.qzmod"));
    EXPECT_TRUE(GUI_GetMods().BRestartRequired);
    EXPECT_EQ(Browser().Rows.size(), before - 1);
    EXPECT_EQ(Details().Path, APP_GetModSupport().ModConfigFiles.front());
    remove("renamed");
    EXPECT_FALSE(fs::exists(mods + "/renamed.qzmod"));
    // The folder mods go with their descriptions; the link's target stays.
    remove("plain");
    EXPECT_FALSE(fs::exists(mods + "/plain"));
    EXPECT_FALSE(fs::exists(mods + "/plain.txt"));
    remove("linked");
    EXPECT_EQ(fs::symlink_status(mods + "/linked").type(), fs::file_type::not_found);
    EXPECT_FALSE(fs::exists(mods + "/linked.txt"));
    EXPECT_TRUE(fs::exists(tree.Outside() + "/victim.txt"));
    EXPECT_EQ(Browser().Rows.size(), before - 4);
    EXPECT_TRUE(fs::exists(tree.Data + "/keep/file.txt"));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("mods_removed");
}

namespace
{
struct ScreenSize
{
    int Width, Height;
};

void PrintTo(const ScreenSize& s, std::ostream* os)
{
    *os << s.Width << " x " << s.Height;
}

class ModsScreensLayout : public ::testing::TestWithParam<ScreenSize>
{
};
} // namespace

// The windows of the mods screen, the content-pack bar, the credits and the resolution picker
// with the game's own content at three screen sizes: every string inside its box and apart
// from the others.
TEST_P(ModsScreensLayout, EveryWindowKeepsItsTexts)
{
    const int W = GetParam().Width, H = GetParam().Height;
    const std::string size = std::to_string(W) + "x" + std::to_string(H);
    UIHarness ui(W, H);
    ui.WritePrefs(1024, 768, 0, true);
    StartInMenu(ui, 2);
    SDL_SetWindowPosition(GEngine::GetEngine()->GetWindow(), 0, 0);
    SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), W, H);
    ASSERT_TRUE(ui.RunUntil([&] { return GEngine::GetEngine()->CurrentMode.Width == W; }, 60));
    ui.RecordLayout();

    // The bar's one pack, installed, with its tooltip at the pointer.
    GUI_DLCBar* bar = GUI_GetMainMenu().PDLCBar;
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->Icons.size(), 1u);
    EXPECT_TRUE(bar->Packages[0].BInstalled);
    EXPECT_EQ(bar->Rect.left, W - 120);
    // 190 above the bottom, or just below the menu's card where it would stand on it (a screen
    // 1024 wide, whose card reaches the bar's column).
    const int belowCard = int(GUI_MainMenu::CardOnScreen(W, H).bottom) + GUI_DLCBar::CARD_GAP;
    EXPECT_EQ(bar->Rect.top, W == 1024 ? belowCard : H - 190);
    const POINT icon = Centre(bar->Icons[0]->Rect);
    ui.MoveMouse(icon.x, icon.y);
    ui.StepFrames(40, UIHarness::Frames::Drawn);
    ui.CheckLayout("content-pack bar " + size);
    ui.SaveShot("dlc_bar_" + size);

    {
        RenderLocked lock;
        GUI_Credits::Create();
    }
    ui.MoveMouse(5, 5);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.CheckLayout("credits " + size);
    ui.SaveShot("credits_" + size);
    GUI_ResolutionPicker* picker = nullptr;
    {
        RenderLocked lock;
        GUI_Credits::Close();
        picker = new GUI_ResolutionPicker;
        picker->SetPosition(float(W / 2 - 200), float(H / 2 - 300), float(W / 2 + 200), float(H / 2 + 300));
        picker->Initialise();
        picker->AddToGUI();
    }
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.CheckLayout("resolution picker " + size);
    ui.SaveShot("resolution_picker_" + size);
    {
        RenderLocked lock;
        delete picker;
    }

    OpenMods(ui);
    ui.MoveMouse(5, 5);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ASSERT_FALSE(Browser().Rows.empty());
    EXPECT_EQ(Details().Name, "campaigncraft");
    EXPECT_FALSE(Details().PUninstallButton->BVisible) << "the campaign pack is a content pack";
    ui.CheckLayout("mods screen " + size);
    ui.SaveShot("mods_" + size);
}

INSTANTIATE_TEST_SUITE_P(Screens, ModsScreensLayout,
                         ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 800}, ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info)
                         { return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height); });
