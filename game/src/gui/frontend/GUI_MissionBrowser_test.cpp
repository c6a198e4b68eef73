// The mission choice: the cards of the data's, a folder mod's and a zip package's missions in
// "GUID" order with the first selected, the shelf's scrolling with eight missions and without
// with five, clicks on and between cards, Play and the close button, a second visit, and a
// game without any mission.
#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "ArchiveFixtures.h"
#include "FrontEndSupport.h"
#include "GUI_ButtonText.h"
#include "GUI_CustomiseDialog.h"
#include "GUI_IconButton.h"
#include "GUI_Mission.h"
#include "GUI_MissionBrowser.h"
#include "GUI_MissionDetails.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "TestSupport.h"
#include "SoundSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace uitest;
namespace fs = std::filesystem;

namespace
{
// A mission folder "m<guid>" under root/data/missions, named "mod<guid>", with or without
// statistics.
void WriteMission(const std::string& root, int guid, bool stats,
                  const std::string& description = "A test country.")
{
    const std::string name = "mod" + std::to_string(guid);
    const std::string folder = root + "/data/missions/" + name;
    fs::create_directories(folder);
    std::string text = "[config]\nname = " + name + "\nguiname = Republic of " + name +
                       "\ndescription = " + description +
                       "\ndetails_image = mission_corvenna.jpg\n"
                       "flag = flag_corvenna.jpg\njobtitle = Chancellor\npopulation = 1000\n"
                       "term_length = 16\nmax_terms = 3\napathy = 0.3\nGUID = " +
                       std::to_string(guid) + "\n";
    if (stats)
        text += "\n[stats]\nCapital = Testburg\nClimate = Mild\n";
    testsupport::WriteFile(folder + "/" + name + ".txt", text);
}

void EnableMod(const std::string& root)
{
    APP_GetModSupport().EnabledFolders.push_back(root);
    APP_GetModSupport().ConfineFolders();
}

GUI_MissionBrowser& OpenBrowser(UIHarness& ui)
{
    ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 120);
    GetGame().SetGameMode(APP_Game::MODE_CHOOSEMISSION);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    EXPECT_NE(GUI_MissionBrowser::PTheWindow, nullptr);
    return *GUI_MissionBrowser::PTheWindow;
}

std::vector<std::string> CardNames(const std::vector<GUI_Mission*>& cards)
{
    std::vector<std::string> names;
    for (const GUI_Mission* card : cards)
        names.push_back(card->PMission->Name);
    return names;
}
} // namespace

TEST(MissionBrowser, TheDatasAndTheModsMissionsComeInGuidOrderAndTheFirstIsSelected)
{
    testsupport::TempFolder mods;
    const std::string folderMod = mods / "folder";
    WriteMission(folderMod, 0, false);
    const std::string pack = mods / "pack";
    WriteMission(pack, 9, true);
    ASSERT_TRUE(testsupport::RunIn(pack, "zip -q -r ../pack.zip data"));

    UIHarness ui(1280, 800);
    StartInMenu(ui);
    EnableMod(folderMod);
    EnableMod(mods / "pack.zip");
    GUI_MissionBrowser& browser = OpenBrowser(ui);
    EXPECT_EQ(CardNames(browser.Cards),
              (std::vector<std::string>{"mod0", "varnholm", "corvenna", "selmarra", "kaldrosk", "lorrenburg", "mod9"}));
    GUI_MissionDetails& details = *browser.PDetails;
    ASSERT_NE(details.PMission, nullptr);
    EXPECT_EQ(details.PMission->Name, "mod0");
    EXPECT_TRUE(details.PPlayButton->BVisible);
    EXPECT_TRUE(details.PMission->Stats.empty());
    ui.SaveShot("first_selected_without_statistics");
    // The facts' rows stand apart: each is taller than the line of the font they are drawn in.
    {
        RenderLocked lock;
        GetGame().SetFont(APP_Game::FONT_BOLD);
        EXPECT_GE(float(GUI_MissionDetails::STAT_STEP), GetTextEngine().Size + 2);
    }

    // A card shows its mission with the heavy click; the shelf between two cards does nothing.
    ClickCentre(ui, browser.Cards[4]->Rect);
    EXPECT_EQ(details.PMission->Name, "kaldrosk");
    EXPECT_EQ(StartedCount(SOUND_HEAVYCLICK), 1);
    ForgetSounds();
    const RECT second = browser.Cards[1]->Rect, third = browser.Cards[2]->Rect;
    ui.Click((second.right + third.left) / 2, (second.top + second.bottom) / 2);
    EXPECT_EQ(details.PMission->Name, "kaldrosk");
    EXPECT_EQ(StartedCount(SOUND_HEAVYCLICK), 0);
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ui.SaveShot("mod_mission_from_a_package");
}

TEST(MissionBrowser, EightMissionsScrollByOneCardPerWheelStep)
{
    testsupport::TempFolder mods;
    for (int guid = 6; guid <= 8; ++guid)
        WriteMission(mods.Path, guid, true);
    UIHarness ui(1280, 800);
    StartInMenu(ui);
    EnableMod(mods.Path);
    GUI_MissionBrowser& browser = OpenBrowser(ui);
    ASSERT_EQ(browser.Cards.size(), 8u);
    EXPECT_EQ(browser.PScrollBar->GetMaxScrollPos(), 3);
    ui.MoveMouse(640, 200);
    struct Step
    {
        int Turn; // -1 down (to the right), 1 up
        int Position;
        int Sounds;
    };
    const Step steps[] = {{-1, 1, 1}, {-1, 2, 1}, {-1, 3, 1}, {-1, 3, 0}, {1, 2, 1}, {1, 1, 1}, {1, 0, 1}, {1, 0, 0}};
    for (const Step& s : steps)
    {
        ForgetSounds();
        ui.Wheel(s.Turn);
        EXPECT_EQ(browser.PScrollBar->GetScrollPos(), s.Position);
        EXPECT_EQ(StartedCount(SOUND_SCROLL), s.Sounds);
        ui.StepFrames(1);
        // The row starts at the scroll position; the cards before it are neither shown nor children.
        ASSERT_FALSE(browser.Shown.empty());
        EXPECT_EQ(browser.Shown.front(), browser.Cards[size_t(s.Position)]);
        EXPECT_EQ(browser.Shown.size(), 8u - size_t(s.Position));
    }
    ui.Wheel(-1);
    ui.Wheel(-1);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    // The card left of the row takes no click where it stood before.
    GUI_Mission* hidden = browser.Cards[0];
    EXPECT_EQ(hidden->PParent, nullptr);
    EXPECT_EQ(browser.Shown.front()->Rect.left, browser.Shelf.left + 40);
    ui.SaveShot("scrolled_by_two");
}

TEST(MissionBrowser, PlayLeadsToTheCustomisationAndCloseToTheMenu)
{
    UIHarness ui(1280, 800);
    StartInMenu(ui);
    GUI_MissionBrowser* browser = &OpenBrowser(ui);
    // The game's five missions fit: the shelf does not scroll.
    ASSERT_EQ(browser->Cards.size(), 5u);
    EXPECT_EQ(browser->PScrollBar->GetMaxScrollPos(), 0);
    EXPECT_EQ(browser->Shown.size(), 5u);
    // Each of them tells its whole description above the picture, which is drawn over the text.
    {
        const GUI_MissionDetails* details = browser->PDetails;
        const float room = details->Picture.vertices[0].y - float(details->Rect.top + GUI_MissionDetails::DESCRIPTION_TOP);
        RenderLocked lock;
        GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
        for (const GUI_Mission* card : browser->Cards)
            EXPECT_LE(GetTextEngine().GetWrappedHeight(card->PMission->Description.c_str(),
                                                       float(details->Width - 2 * GUI_MissionDetails::TEXT_INSET)),
                      room)
                << card->PMission->Name;
    }
    ForgetSounds();
    ui.MoveMouse(640, 400);
    ui.Wheel(-1);
    EXPECT_EQ(browser->PScrollBar->GetScrollPos(), 0);
    EXPECT_EQ(StartedCount(SOUND_SCROLL), 0);
    const SIM_Mission* firstListed = SIM_GetMissions().Missions.front().get();
    const size_t listed = SIM_GetMissions().Missions.size();
    ClickCentre(ui, browser->Cards[1]->Rect);
    SIM_Mission* chosen = browser->PDetails->PMission;
    ASSERT_EQ(chosen->Name, "corvenna");
    ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 120));

    ClickCentre(ui, browser->PDetails->PPlayButton->Rect);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CUSTOMISEMISSION);
    EXPECT_EQ(GUI_MissionBrowser::PTheWindow, nullptr);
    ASSERT_NE(GUI_CustomiseDialog::PTheWindow, nullptr);
    EXPECT_EQ(GUI_CustomiseDialog::PTheWindow->PMission, chosen);

    // Back, and out through the close button.
    GetGame().SetGameMode(APP_Game::MODE_CHOOSEMISSION);
    ui.StepFrames(1);
    browser = GUI_MissionBrowser::PTheWindow;
    ASSERT_NE(browser, nullptr);
    // The list read the first time serves again.
    EXPECT_EQ(SIM_GetMissions().Missions.size(), listed);
    EXPECT_EQ(SIM_GetMissions().Missions.front().get(), firstListed);
    EXPECT_EQ(browser->PDetails->PMission->Name, "varnholm");
    ClickCentre(ui, browser->PDetails->PCloseButton->Rect);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_TRUE(GUI_GetTransition().BInTransition);
    EXPECT_EQ(GUI_MissionBrowser::PTheWindow, nullptr);
}

TEST(MissionBrowser, WithoutAnyMissionTheShelfStaysEmptyAndPlayIsNeverOffered)
{
    // A data tree like the game's but for an empty missions folder.
    testsupport::TempFolder game;
    const std::string data = game / "data";
    fs::create_directories(data + "/missions");
    UIHarness ui(1280, 800);
    StartInMenu(ui);
    const std::string real = fs::current_path().string() + "/data";
    for (const fs::directory_entry& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "missions")
            fs::create_directory_symlink(entry.path(), data + "/" + entry.path().filename().string());
    const fs::path previous = fs::current_path();
    fs::current_path(game.Path);
    GUI_MissionBrowser& browser = OpenBrowser(ui);
    EXPECT_TRUE(browser.Cards.empty());
    EXPECT_EQ(browser.PDetails->PMission, nullptr);
    EXPECT_FALSE(browser.PDetails->PPlayButton->BVisible);
    EXPECT_FALSE(browser.PDetails->PPlayButton->BEnabled);
    EXPECT_TRUE(ui.LogHas("No missions found"));
    ui.SaveShot("no_missions");
    // A second visit logs nothing more.
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    OpenBrowser(ui);
    const std::string log = ui.Log();
    EXPECT_EQ(log.find("No missions found"), log.rfind("No missions found"));
    fs::current_path(previous);
}

TEST(MissionBrowser, EveryDescriptionEndsAboveThePictureAndALongOneIsDrawnSmaller)
{
    // Twelve lines at the font's size: more than the room above the picture holds, even at the
    // smallest readable size.
    std::string longText;
    while (longText.size() < 1100)
        longText += "A country of long winters, longer speeches and the longest budget debates anywhere. ";
    testsupport::TempFolder mods;
    WriteMission(mods.Path, 0, false, longText);
    UIHarness ui(1024, 768);
    ui.RecordLayout();
    StartInMenu(ui);
    EnableMod(mods.Path);
    GUI_MissionBrowser& browser = OpenBrowser(ui);
    ASSERT_EQ(browser.Cards.size(), 6u);
    for (GUI_Mission* card : browser.Cards)
    {
        const std::string name = card->PMission->Name;
        {
            RenderLocked lock;
            browser.SelectMission(card->PMission);
        }
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        // The description is the panel's one wrapped text: whole (its lines end where it had
        // spaces), its tallest line's letters smaller than the font's 24 pixels when it is long.
        int lowest = 0, lines = 0, tallest = 0;
        std::string shown;
        for (const UIHarness::DrawnText& drawn : ui.LastStrings())
            if (drawn.Group != 0 && drawn.Owner().rfind("GUI_MissionDetails", 0) == 0)
            {
                lowest = std::max(lowest, int(drawn.Ink.bottom));
                tallest = std::max(tallest, int(drawn.Ink.bottom - drawn.Ink.top));
                shown += (shown.empty() ? "" : " ") + drawn.Text;
                ++lines;
            }
        EXPECT_GE(lines, 2) << name;
        const std::string& description = card->PMission->Description;
        if (name == "mod0")
        {
            // Too long for the room even at the smallest readable size (which the layout check
            // holds it to): the lines that fit, the last ending in "..." after a whole word.
            EXPECT_LT(tallest, 20);
            ASSERT_GT(shown.size(), 3u);
            EXPECT_EQ(shown.substr(shown.size() - 3), "...");
            const std::string kept = shown.substr(0, shown.size() - 3);
            EXPECT_EQ(description.compare(0, kept.size(), kept), 0) << shown;
            EXPECT_EQ(description[kept.size()], ' ') << shown;
        }
        else
            EXPECT_EQ(shown, description) << name;
        const int pictureTop = int(browser.PDetails->Picture.vertices[0].y);
        EXPECT_LE(lowest + GUI_MissionDetails::DESCRIPTION_GAP, pictureTop) << name;
        if (name == "mod0")
        {
            // Drawn smaller than its font to fit, as it must be: the layout check fails on that,
            // and on that alone, for its lines.
            testing::TestPartResultArray failures;
            {
                testing::ScopedFakeTestPartResultReporter catcher(
                    testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
                ui.CheckLayout(name);
            }
            EXPECT_GE(failures.size(), 1);
            for (int i = 0; i < failures.size(); ++i)
                EXPECT_NE(std::string(failures.GetTestPartResult(i).message()).find("of its font's"),
                          std::string::npos)
                    << failures.GetTestPartResult(i).message();
        }
        else
            ui.CheckLayout(name);
        if (name == "varnholm" || name == "mod0")
            ui.SaveShot(name);
    }
}
