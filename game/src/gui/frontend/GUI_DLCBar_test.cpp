// The main menu's content-pack bar and the credits window: which packs count as installed
// (a presence file in the data or inside a mod package, switched off or on; never one only in
// a folder mod), the list's fields, the bar's place, a click on a pack on sale through a
// recording opener, a presence file made between two visits, and the credits' two columns.
#include "APP_Game.h"
#include "FrontEndSupport.h"
#include "GUI_CloseButton.h"
#include "GUI_Credits.h"
#include "GUI_DLCBar.h"
#include "GUI_DLC_Icon.h"
#include "GUI_MainMenu.h"
#include "GUI_Tooltip.h"
#include "GUI_WindowManager.h"
#include "ModTreeSupport.h"
#include "TestSupport.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <string>

using namespace uitest;

namespace
{
GUI_DLCBar& Bar()
{
    return *GUI_GetMainMenu().PDLCBar;
}

int CreditsWindows()
{
    int count = 0;
    for (GUI_WindowBase* window : GUI_GetWindowManager().Windows)
        count += dynamic_cast<GUI_Credits*>(window) != nullptr;
    return count;
}
} // namespace

TEST(ContentPackBar, InstalledPacksPlaceClicksAndCredits)
{
    RecordingOpener opener;
    UIHarness ui(1280, 800);
    ModTree tree;
    tree.Use();
    const std::string icon = "dlc_campaigntrail.png";
    tree.Write("dlc.txt", "[dlc]\n"
                          "a = present,Present Pack," + icon + ",https://store.example/present,note,3\n"
                          "b = zipped  ,Zipped Pack  ," + icon + "  ,https://store.example/zipped  ,  ,  12  \n"
                          "c = folder,Folder Pack," + icon + ",https://store.example/folder\n"
                          "d = absent,Absent Pack," + icon + ",https://store.example/absent,,x\n"
                          "e = sly,Sly Pack," + icon + ",file:///etc/passwd\n"
                          "f = inzip,In Zip Pack," + icon + ",https://store.example/inzip\n");
    tree.Write("installs/present.txt", "yes");
    // Inside a package that is switched off, one that is on, and inside a folder mod.
    tree.Package(tree.Data + "/mods", "carrier.zip",
                 {{"data/mods/carrier.txt", ModTree::Description("carrier", "carrier", "Carrier", "C")},
                  {"data/installs/zipped.txt", "yes"}});
    tree.Package(tree.Data + "/mods", "courier.qzmod",
                 {{"data/mods/courier.txt", ModTree::Description("courier", "courier", "Courier", "C")},
                  {"data/installs/inzip.txt", "yes"}});
    ui.WriteHomeFile("mod_status.ini", "[config]\ncarrier\n\n");
    tree.FolderMod("folder", "foldermod", "data/mods/folder");
    tree.Write("mods/folder/data/installs/folder.txt", "yes");
    ui.RecordLayout();
    StartInMenu(ui, 2);

    // The list's fields: trailing blanks dropped, the sixth field a number or 0.
    GUI_DLCBar& bar = Bar();
    ASSERT_EQ(bar.Packages.size(), 6u);
    struct Row
    {
        const char* ID;
        const char* Name;
        const char* WebPage;
        const char* Extra;
        int Number;
        bool Installed;
    };
    const Row rows[] = {{"present", "Present Pack", "https://store.example/present", "note", 3, true},
                        {"zipped", "Zipped Pack", "https://store.example/zipped", "", 12, true},
                        {"folder", "Folder Pack", "https://store.example/folder", "", 0, false},
                        {"absent", "Absent Pack", "https://store.example/absent", "", 0, false},
                        {"sly", "Sly Pack", "file:///etc/passwd", "", 0, false},
                        {"inzip", "In Zip Pack", "https://store.example/inzip", "", 0, true}};
    for (size_t i = 0; i < 6; ++i)
    {
        const SIM_DLCPackage& p = bar.Packages[i];
        EXPECT_EQ(p.ID, rows[i].ID);
        EXPECT_EQ(p.Name, rows[i].Name);
        EXPECT_EQ(p.Icon, icon) << rows[i].ID;
        EXPECT_EQ(p.WebPage, rows[i].WebPage);
        EXPECT_EQ(p.ExtraText, rows[i].Extra);
        EXPECT_EQ(p.ExtraNumber, rows[i].Number) << rows[i].ID;
        EXPECT_EQ(p.BInstalled, rows[i].Installed) << rows[i].ID;
        EXPECT_EQ(bar.Icons[i]->PTooltip->Lines.at(0),
                  std::string(rows[i].Name) + (rows[i].Installed ? " (installed)" : " (on sale now)"));
    }
    SIM_DLCPackage found;
    EXPECT_TRUE(bar.PackageForDLC("absent", found));
    EXPECT_EQ(found.Name, "Absent Pack");
    EXPECT_FALSE(bar.PackageForDLC("Absent", found));

    // Six packs: 720 wide, flush right; 190 above the bottom they would stand on the menu's card
    // (which ends 168 above it), so they stand just below it; the icons side by side.
    EXPECT_EQ(bar.Rect.left, 1280 - 720);
    EXPECT_EQ(bar.Rect.right, 1280);
    const RECT card = GUI_MainMenu::CardOnScreen(1280, 800);
    ASSERT_EQ(card.bottom, 800 - 168);
    EXPECT_EQ(bar.Rect.top, card.bottom + GUI_DLCBar::CARD_GAP);
    EXPECT_EQ(bar.Rect.bottom, bar.Rect.top + 120);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(bar.Icons[size_t(i)]->Rect.left, 1280 - 720 + 120 * i);
        EXPECT_EQ(bar.Icons[size_t(i)]->Width, 120);
    }

    // A click on an installed pack opens nothing; on a pack on sale its page; on one whose
    // address is no web address nothing.
    auto clickIcon = [&](size_t i)
    {
        const RECT r = Bar().Icons[i]->Rect;
        ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    clickIcon(0);
    clickIcon(1);
    clickIcon(4);
    EXPECT_EQ(opener.Settled(), "");
    clickIcon(3);
    EXPECT_EQ(opener.Opened(1), "https://store.example/absent\n");
    // The tooltip at the pointer.
    ui.StepFrames(40, UIHarness::Frames::Drawn);
    ui.CheckLayout("content-pack bar with a tooltip");
    ui.SaveShot("dlc_bar");

    // Installed between two visits of the menu: the tooltip follows.
    tree.Write("installs/absent.txt", "yes");
    GetGame().SetGameMode(APP_Game::MODE_OPTIONS);
    ui.StepFrames(2);
    EXPECT_EQ(GUI_GetMainMenu().PDLCBar, nullptr);
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    WaitForTransition(ui);
    EXPECT_EQ(Bar().Icons[3]->PTooltip->Lines.at(0), "Absent Pack (installed)");

    // The credits opened twice leave one window; labels 36 in, names from the centre.
    const RECT link = GUI_GetMainMenu().CreditsRect;
    ClickCentre(ui, link);
    ClickCentre(ui, link);
    ASSERT_NE(GUI_Credits::PTheWindow, nullptr);
    EXPECT_EQ(CreditsWindows(), 1);
    GUI_Credits& credits = *GUI_Credits::PTheWindow;
    EXPECT_EQ(credits.Width, 660);
    EXPECT_EQ(credits.Height, 300);
    EXPECT_EQ(credits.Rect.left, (1280 - 660) / 2);
    EXPECT_EQ(credits.Rect.top, (800 - 300) / 2);
    EXPECT_EQ(credits.ClientArea.left, credits.Rect.left + 36);
    ui.MoveMouse(5, 5);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    const int centre = (credits.Rect.left + credits.Rect.right) / 2;
    for (int r = 0; r < GUI_Credits::ROWS; ++r)
    {
        const UIHarness::DrawnText* name = FindDrawn(ui, credits.Names[r]);
        ASSERT_NE(name, nullptr) << credits.Names[r];
        EXPECT_GE(name->Ink.left, centre);
        EXPECT_LE(name->Ink.left, centre + 4);
    }
    const UIHarness::DrawnText* label = FindDrawn(ui, "Designer:");
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->Ink.left, credits.Rect.left + 36);
    EXPECT_LE(label->Ink.left, credits.Rect.left + 40);
    // The longest label ends short of the names.
    const UIHarness::DrawnText* longest = FindDrawn(ui, "Character/Event Artist:");
    ASSERT_NE(longest, nullptr);
    EXPECT_LT(longest->Ink.right + 8, centre);
    ui.CheckLayout("credits");
    ui.SaveShot("credits");
    ClickCentre(ui, credits.PCloseButton->Rect);
    EXPECT_EQ(GUI_Credits::PTheWindow, nullptr);
    EXPECT_EQ(CreditsWindows(), 0);
}
