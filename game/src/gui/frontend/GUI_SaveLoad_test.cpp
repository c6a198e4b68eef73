// The load screen, the save dialog and the in-game options. The load screen: what its list shows
// of a save folder (files too short to hold a game, other extensions, dots in a name, a
// backslash, a file without a date, real saves with their dates, a name too long for its strip),
// the wheel over the scroll bar only, a hidden strip that takes no click, Delete with the
// position kept within the shorter list, Escape, its layout at three sizes, and a long name
// loaded by its full name. In a game: Escape and the in-game options (the game behind takes no
// input, volumes heard without "config.txt" changing, a second opening with the current values),
// the save dialog (the characters of a name, the 33rd, Return, the Save button, a new and an
// existing name, Cancel, Delete, a name refused on saving), quitting, and the walk through the
// screens: a save under a typed name, back to the menu, the load screen, the game back at the
// same turn with the same political capital.
#include "APP_Game.h"
#include "APP_Options.h"
#include "APP_WindowShell.h"
#include "FrontEndSupport.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_IconButton.h"
#include "GUI_InGameOptions.h"
#include "GUI_LoadGame.h"
#include "GUI_LoadGameList.h"
#include "GUI_LoadGameStrip.h"
#include "GUI_LoadingScreen.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_Message.h"
#include "GUI_OptionsSlider.h"
#include "GUI_SaveGame.h"
#include "GUI_SaveGameList.h"
#include "GUI_SaveGameStrip.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "GUI_TextEditWindow.h"
#include "GUI_TopStrip.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "MainScreenSupport.h"
#include "SIM_Gameplay.h"
#include "SIM_LoadGame.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_SaveGame.h"
#include "SIM_Simulation.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace uitest;

namespace
{
namespace fs = std::filesystem;

const std::string FIXTURE_SAVE =
    std::string(PALVANE_TEST_SOURCE_DIR) + "/tests/fixtures/saves/election_won.xml";
// Far wider than a strip's 370 pixels of text.
const std::string LONG_NAME = "An exceedingly long name for the saved game of a second term in office";
// A plain file name on Linux.
constexpr const char* BACKSLASHED = "x\\..\\..\\victim";

std::string SavePath(const std::string& file)
{
    return GetGame().SaveDirectory + "/" + file;
}

// The date as the writer put it in the file.
std::string DateIn(const std::string& path)
{
    const std::string text = testsupport::ReadFile(path).substr(0, 4096);
    const size_t from = text.find("<date>") + 6;
    return text.substr(from, text.find("</date>") - from);
}

// A file of that many bytes, made as the shell makes one.
void Truncated(const std::string& file, int bytes)
{
    const std::string command = "truncate -s " + std::to_string(bytes) + " '" + SavePath(file) + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

std::vector<std::pair<std::string, std::string>> Listed(const GUI_SaveListBase& list)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const GUI_SaveStripBase* strip : list.Strips)
        rows.emplace_back(strip->SaveName, strip->Date);
    return rows;
}

template <class Strip> Strip* StripNamed(const GUI_SaveListBase& list, const std::string& name)
{
    for (GUI_SaveStripBase* strip : list.Strips)
        if (strip->SaveName == name)
            return dynamic_cast<Strip*>(strip);
    return nullptr;
}

// At each size, the window's texts inside their boxes, and a picture to look at.
void CheckSizes(UIHarness& ui, const std::string& what)
{
    ui.RecordLayout();
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{1280, 800}})
    {
        ASSERT_NO_FATAL_FAILURE(ui.ResizeTo(width, height));
        const std::string size = what + "_" + std::to_string(width) + "x" + std::to_string(height);
        ui.MoveMouse(2, 2);
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        ui.CheckLayout(size);
        ui.SaveShot(size);
    }
    ui.RecordLayout(false);
}

// Typed one character at a time, as a keyboard delivers them.
void TypeSaveName(UIHarness& ui, const std::string& text)
{
    for (char c : text)
        ui.TypeText(std::string(1, c), UIHarness::Frames::Drawn);
}

// The loading screen of a job through to its click.
void FinishJob(UIHarness& ui)
{
    GUI_LoadingScreen& screen = GUI_GetLoadingScreen();
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    ASSERT_TRUE(ui.RunUntil([&] { return screen.BReady.load(); }, 600));
    ui.Click(640, 600);
    WaitForTransition(ui);
}

int Windows(const std::string& kind)
{
    int n = 0;
    for (GUI_WindowBase* window : GUI_GetWindowManager().Windows)
        n += kind == "options" ? dynamic_cast<GUI_InGameOptions*>(window) != nullptr
                               : dynamic_cast<GUI_SaveGame*>(window) != nullptr;
    return n;
}

// Stands for the main menu: notes whether the game still stood when it was made current.
class MenuStandIn : public GUI_GameModeBase
{
  public:
    void Activate() override
    {
        BActivated = true;
        BGameAtActivate = SIM_GetSimulation().BInitialised;
    }
    bool BActivated = false;
    bool BGameAtActivate = false;
};
} // namespace

TEST(SaveLoadScreens, TheLoadScreenListsCutsScrollsDeletesAndLoadsByTheFullName)
{
    UIHarness ui(1920, 1080);
    ui.WritePrefs(1280, 800, 0, true);
    ASSERT_NO_FATAL_FAILURE(StartInMenu(ui, 2));
    ASSERT_NO_FATAL_FAILURE(ui.ResizeTo(1280, 800));
    const std::string real = DateIn(FIXTURE_SAVE);
    ASSERT_FALSE(real.empty());
    ASSERT_NO_FATAL_FAILURE(Truncated("empty.xml", 0));
    ASSERT_NO_FATAL_FAILURE(Truncated("ten.xml", 10));
    ASSERT_NO_FATAL_FAILURE(Truncated("eleven.xml", 11));
    for (const std::string& file :
         {std::string("x.xml.bak"), std::string("a.b.xml"), std::string("autosave.xml"),
          std::string(BACKSLASHED) + ".xml", LONG_NAME + ".xml"})
        fs::copy_file(FIXTURE_SAVE, SavePath(file));
    // What the backslashed name would reach were '\\' a separator.
    fs::create_directory(SavePath("x"));
    testsupport::WriteFile(ui.Home() + "/victim.xml", "not a save");
    testsupport::WriteFile(SavePath("nodate.xml"),
                           "<header>\n<version>1.28.5</version>\n</header>\n<mission>\n");
    const std::string padDate = "3/4/2026 (DD-MM-YYYY) - 9:5";
    // The last holds the widest date a save can hold, to be shown whole, minutes included.
    const std::string widestDate = "28/12/2026 (DD-MM-YYYY) - 23:58";
    for (int i = 1; i <= 7; ++i)
        testsupport::WriteFile(SavePath("pad0" + std::to_string(i) + ".xml"),
                               "<header>\n</header>\n<load_data>\n<date>" + (i == 7 ? widestDate : padDate) +
                                   "</date>\n</load_data>\n");

    WaitForTransition(ui);
    GetGame().SetGameMode(APP_Game::MODE_LOADGAME);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    GUI_LoadGame& mode = GUI_GetLoadGame();
    GUI_LoadGameList& list = *mode.PList;

    // In byte order of the names; files of 10 bytes or less and other extensions left out; dots
    // and a backslash kept in the name; no date where the file holds none, and no message box.
    std::vector<std::pair<std::string, std::string>> expected = {
        {LONG_NAME, real}, {"a.b", real}, {"autosave", real}, {"eleven", ""}, {"nodate", ""}};
    for (int i = 1; i <= 7; ++i)
        expected.emplace_back("pad0" + std::to_string(i), i == 7 ? widestDate : padDate);
    expected.emplace_back(BACKSLASHED, real);
    EXPECT_EQ(Listed(list), expected);
    GUI_LoadGameStrip* widest = StripNamed<GUI_LoadGameStrip>(list, "pad07");
    ASSERT_NE(widest, nullptr);
    EXPECT_EQ(widest->ShownDate, widestDate);
    EXPECT_TRUE(ui.LogHas("nodate.xml has no load_data"));

    // The panel, 600 x 740 in the middle; strips 530 wide, their text cut to 370 pixels without
    // dots.
    const RECT panel = mode.Panel;
    EXPECT_EQ(panel.left, 640 - 300);
    EXPECT_EQ(panel.top, 400 - 370);
    EXPECT_EQ(panel.bottom - panel.top, 740);
    GUI_LoadGameStrip* longStrip = StripNamed<GUI_LoadGameStrip>(list, LONG_NAME);
    ASSERT_NE(longStrip, nullptr);
    EXPECT_EQ(longStrip->Rect.right - longStrip->Rect.left, 530);
    EXPECT_LT(longStrip->ShownName.size(), LONG_NAME.size());
    EXPECT_FALSE(longStrip->ShownName.empty());
    EXPECT_EQ(LONG_NAME.compare(0, longStrip->ShownName.size(), longStrip->ShownName), 0);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    EXPECT_LE(GetTextEngine().GetStringLength(longStrip->ShownName.c_str()), 370.0f);
    EXPECT_EQ(longStrip->PLoadButton->Rect.right, longStrip->Rect.right - 80);
    EXPECT_EQ(longStrip->PDeleteButton->Rect.right - longStrip->PDeleteButton->Rect.left, 60);
    ui.SaveShot("load_screen");

    // Ten strips fit, so 13 scroll by 3; a wheel step over the strips does nothing, over the
    // scroll bar it moves the list by one strip.
    GUI_ScrollingWindow& bar = *list.PScrollBar;
    EXPECT_EQ(bar.GetMaxScrollPos(), 3);
    ui.MoveMouse((list.Strips[2]->Rect.left + list.Strips[2]->Rect.right) / 2, list.Strips[2]->Rect.top + 10);
    ui.Wheel(-1);
    EXPECT_EQ(bar.GetScrollPos(), 0);

    // A strip cut by the list's edge is placed but takes no click below it, where the centre of
    // its Delete button lies.
    GUI_LoadGameStrip* cut = dynamic_cast<GUI_LoadGameStrip*>(list.Strips[10]);
    const RECT cutButton = cut->PDeleteButton->Rect;
    ASSERT_GE((cutButton.top + cutButton.bottom) / 2, list.Inner.bottom);
    ClickCentre(ui, cutButton);
    EXPECT_TRUE(fs::exists(cut->Path));
    EXPECT_EQ(list.Strips.size(), 13u);

    ui.MoveMouse((bar.Rect.left + bar.Rect.right) / 2, (bar.Rect.top + bar.Rect.bottom) / 2);
    for (int i = 0; i < 4; ++i)
        ui.Wheel(-1);
    EXPECT_EQ(bar.GetScrollPos(), 3);
    ui.StepFrames(1);
    EXPECT_EQ(list.Strips[3]->Rect.top, list.Inner.top);

    // Delete: at once, no question, the file of exactly that name; the list rebuilt, 12 strips,
    // the position kept within the new largest.
    GUI_LoadGameStrip* last = dynamic_cast<GUI_LoadGameStrip*>(list.Strips[12]);
    ASSERT_EQ(last->SaveName, BACKSLASHED);
    const std::string deleted = last->Path;
    ClickCentre(ui, last->PDeleteButton->Rect);
    EXPECT_FALSE(fs::exists(deleted));
    EXPECT_TRUE(fs::exists(ui.Home() + "/victim.xml"));
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    EXPECT_EQ(list.Strips.size(), 12u);
    EXPECT_EQ(bar.GetMaxScrollPos(), 2);
    EXPECT_EQ(bar.GetScrollPos(), 2);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_EQ(list.Strips[2]->Rect.top, list.Inner.top);
    ui.SaveShot("load_screen_deleted");

    ASSERT_NO_FATAL_FAILURE(CheckSizes(ui, "load_screen"));

    // Escape: the dialog first, then the menu with a transition.
    {
        RenderLocked lock;
        GUI_Message::Create("Notice", "A box over the list.");
    }
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(GUI_Message::PTheWindow, nullptr);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADGAME);
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_TRUE(GUI_GetTransition().BInTransition);
    EXPECT_TRUE(std::find(GUI_GetWindowManager().Windows.begin(), GUI_GetWindowManager().Windows.end(),
                          &list) == GUI_GetWindowManager().Windows.end());

    // The long name loads under its full name, whatever the strip shows.
    WaitForTransition(ui);
    GetGame().SetGameMode(APP_Game::MODE_LOADGAME);
    ui.StepFrames(1);
    bar.SetScrollPos(0);
    ui.StepFrames(1);
    longStrip = StripNamed<GUI_LoadGameStrip>(list, LONG_NAME);
    ASSERT_NE(longStrip, nullptr);
    ClickCentre(ui, longStrip->PLoadButton->Rect);
    EXPECT_EQ(SIM_GetLoadGame().SaveName, LONG_NAME);
    ASSERT_TRUE(ui.RunUntil([] { return GUI_GetLoadingScreen().BReady.load(); }, 600));
    EXPECT_TRUE(SIM_GetLoadGame().BLastLoadSucceeded);
    EXPECT_TRUE(SIM_GetSimulation().BInitialised);
}

TEST(SaveLoadScreens, InAGameTheOptionsAndTheSaveDialogHoldTheGameSaveQuitAndLoadBack)
{
    UIHarness ui(1920, 1080);
    ui.WritePrefs(1280, 800, 0, true);
    ASSERT_TRUE(ui.Start());
    ASSERT_NO_FATAL_FAILURE(ui.ResizeTo(1280, 800));
    ASSERT_TRUE(ui.StartNewGame());
    const std::string configPath = ui.Home() + "/config.txt";
    const bool configThere = fs::exists(configPath);
    const std::string configBefore = testsupport::ReadFile(configPath);

    // Escape with a dialog open closes it; with nothing open it opens the options.
    {
        RenderLocked lock;
        GUI_Message::Create("Notice", "A box over the game.");
    }
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(GUI_Message::PTheWindow, nullptr);
    EXPECT_EQ(GUI_InGameOptions::PTheWindow, nullptr);
    ui.PressKey(SDL_SCANCODE_ESCAPE, UIHarness::Frames::Drawn);
    ASSERT_NE(GUI_InGameOptions::PTheWindow, nullptr);
    ui.SaveShot("ingame_options");

    // The game behind takes no input: the next-turn button starts no turn.
    const int turn = SIM_GetGameplay().CurrentTurn;
    ClickCentre(ui, NextTurnButton()->Rect);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, turn);
    ASSERT_NE(GUI_InGameOptions::PTheWindow, nullptr);

    // A volume is heard at once; "config.txt" stays as it was.
    GUI_OptionsSlider* music = GUI_InGameOptions::PTheWindow->Sliders[GUI_InGameOptions::SLIDER_MUSIC];
    const float before = music->GetValue();
    ui.MoveMouse((music->Rect.left + music->Rect.right) / 2, (music->Rect.top + music->Rect.bottom) / 2);
    ui.Wheel(1);
    EXPECT_NE(music->GetValue(), before);
    EXPECT_FLOAT_EQ(APP_GetOptions().Get("OPTIONS_MUSIC"), music->GetValue());
    EXPECT_FLOAT_EQ(GUI_GetSounds().MusicVolume, music->GetValue());
    EXPECT_EQ(fs::exists(configPath), configThere);
    EXPECT_EQ(testsupport::ReadFile(configPath), configBefore);

    // A second opening replaces the first and shows the current values.
    APP_GetOptions().Set("OPTIONS_SFX", 0.25f);
    {
        RenderLocked lock;
        GUI_InGameOptions::Create();
    }
    EXPECT_EQ(Windows("options"), 1);
    EXPECT_FLOAT_EQ(GUI_InGameOptions::PTheWindow->Sliders[GUI_InGameOptions::SLIDER_SFX]->GetValue(), 0.25f);
    ASSERT_NO_FATAL_FAILURE(CheckSizes(ui, "ingame_options"));

    // Save: the options give way to the save dialog, whose name box has the keyboard.
    ui.ClickTextButton("OPTIONS_SAVE");
    EXPECT_EQ(GUI_InGameOptions::PTheWindow, nullptr);
    GUI_SaveGame* dialog = GUI_SaveGame::PTheWindow;
    ASSERT_NE(dialog, nullptr);
    GUI_TextEditWindow* box = dialog->PNameBox;
    EXPECT_EQ(GetGame().PCurrentMode->PKeyboardHandler, box);
    EXPECT_EQ(dialog->Rect.right - dialog->Rect.left, 550);
    EXPECT_EQ(dialog->Rect.bottom - dialog->Rect.top, 700);
    ClickCentre(ui, NextTurnButton()->Rect);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_EQ(GUI_SaveGame::PTheWindow, dialog);
    // That click, outside the name box, took the keyboard from it; a click in it gives it back.
    ClickCentre(ui, box->Rect);
    EXPECT_EQ(GetGame().PCurrentMode->PKeyboardHandler, box);

    // The characters of a name: the file-name marks only in a box without the file-name mode,
    // the others in none; the check on saving refuses what the box refuses.
    GUI_TextEditWindow plain("", 32);
    for (char c : std::string("*./:<>?\\"))
    {
        EXPECT_FALSE(box->Accepts(c)) << c;
        EXPECT_TRUE(plain.Accepts(c)) << c;
        EXPECT_FALSE(GUI_SaveGame::IsSaveableName(std::string("a") + c)) << c;
    }
    for (char c : std::string("\"`#&';{|}~"))
    {
        EXPECT_FALSE(box->Accepts(c)) << c;
        EXPECT_FALSE(plain.Accepts(c)) << c;
        EXPECT_FALSE(GUI_SaveGame::IsSaveableName(std::string("a") + c)) << c;
    }
    for (const std::string& name : {std::string("Term 2 ! $%()+,-=[]^_@"), std::string(32, 'x')})
        EXPECT_TRUE(GUI_SaveGame::IsSaveableName(name)) << name;
    EXPECT_FALSE(GUI_SaveGame::IsSaveableName(""));
    EXPECT_FALSE(GUI_SaveGame::IsSaveableName(std::string(33, 'x')));

    // Save is enabled exactly while the box holds a name.
    ui.StepFrames(1);
    EXPECT_FALSE(dialog->PSaveButton->BEnabled);
    TypeSaveName(ui, "ab/.:?*<>\\\"`#&';{|}~");
    ui.PressKey(SDL_SCANCODE_SPACE);
    TypeSaveName(ui, "c");
    EXPECT_EQ(box->GetText(), "ab c");
    EXPECT_TRUE(dialog->PSaveButton->BEnabled);
    for (int i = 0; i < 4; ++i)
        ui.PressKey(SDL_SCANCODE_BACKSPACE);
    EXPECT_FALSE(dialog->PSaveButton->BEnabled);
    // The 33rd character is dropped.
    TypeSaveName(ui, std::string(31, 'x'));
    TypeSaveName(ui, "yz");
    EXPECT_EQ(box->GetText(), std::string(31, 'x') + "y");
    // Return ends the editing and saves nothing.
    const std::vector<std::string> before32 = testsupport::Listing(GetGame().SaveDirectory);
    ui.PressKey(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(box->BEditing);
    EXPECT_EQ(GUI_SaveGame::PTheWindow, dialog);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_EQ(testsupport::Listing(GetGame().SaveDirectory), before32);

    // A name the box would not take, put there behind its back, is refused on saving.
    box->Text = "bad.name";
    ui.StepFrames(1);
    ui.ClickTextButton("OPTIONS_SAVE");
    EXPECT_EQ(GUI_SaveGame::PTheWindow, dialog);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_FALSE(fs::exists(SavePath("bad.name.xml")));
    EXPECT_TRUE(ui.LogHas("[bad.name] is not a name"));

    // A new name saves without a question.
    box->SetText("First Term");
    ui.StepFrames(1);
    ui.ClickTextButton("OPTIONS_SAVE");
    EXPECT_EQ(GUI_SaveGame::PTheWindow, nullptr);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    ASSERT_NO_FATAL_FAILURE(FinishJob(ui));
    EXPECT_TRUE(fs::exists(SavePath("First Term.xml")));
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);

    // An existing name, the automatic save's among them, asks first; Cancel keeps the dialog and
    // the name, OK saves over it.
    testsupport::WriteFile(SavePath("autosave.xml"), "an old file");
    {
        RenderLocked lock;
        GUI_SaveGame::Create();
    }
    dialog = GUI_SaveGame::PTheWindow;
    TypeSaveName(ui, "autosave");
    ui.ClickTextButton("OPTIONS_SAVE", UIHarness::Frames::Drawn);
    ASSERT_NE(GUI_ConfirmDialog::PTheWindow, nullptr);
    ui.SaveShot("save_overwrite_question");
    ui.ClickTextButton("CONFIRM_CANCEL");
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    EXPECT_EQ(GUI_SaveGame::PTheWindow, dialog);
    EXPECT_EQ(dialog->PNameBox->GetText(), "autosave");
    EXPECT_EQ(testsupport::ReadFile(SavePath("autosave.xml")), "an old file");
    ui.ClickTextButton("OPTIONS_SAVE");
    ui.ClickTextButton("CONFIRM_OK");
    ASSERT_NO_FATAL_FAILURE(FinishJob(ui));
    EXPECT_FALSE(DateIn(SavePath("autosave.xml")).empty());

    // The list shows every ".xml" file, the smallest too; Delete removes one at once and opens
    // the dialog afresh.
    testsupport::WriteFile(SavePath("tiny.xml"), "");
    {
        RenderLocked lock;
        GUI_SaveGame::Create();
    }
    dialog = GUI_SaveGame::PTheWindow;
    TypeSaveName(ui, "typed");
    EXPECT_EQ(Listed(*dialog->PList), (std::vector<std::pair<std::string, std::string>>{
                                          {"First Term", DateIn(SavePath("First Term.xml"))},
                                          {"autosave", DateIn(SavePath("autosave.xml"))},
                                          {"tiny", ""}}));
    GUI_SaveGameStrip* first = StripNamed<GUI_SaveGameStrip>(*dialog->PList, "First Term");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Rect.right - first->Rect.left, 468);
    EXPECT_EQ(first->PDeleteButton->Rect.right, first->Rect.right - 10);
    ASSERT_NO_FATAL_FAILURE(CheckSizes(ui, "save_dialog"));
    first = StripNamed<GUI_SaveGameStrip>(*dialog->PList, "First Term");
    ClickCentre(ui, first->PDeleteButton->Rect);
    EXPECT_FALSE(fs::exists(SavePath("First Term.xml")));
    ASSERT_NE(GUI_SaveGame::PTheWindow, nullptr);
    EXPECT_EQ(Windows("save"), 1);
    EXPECT_EQ(GUI_SaveGame::PTheWindow->PNameBox->GetText(), "");
    EXPECT_EQ(GUI_SaveGame::PTheWindow->PList->Strips.size(), 2u);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    {
        RenderLocked lock;
        GUI_SaveGame::Close();
    }

    // The walk, by the screens alone: a save under a typed name, the menu, the load screen and the
    // game back as it was.
    SIM_GetPoliticalCapital().CurrentPoints += 7;
    const int capital = SIM_GetPoliticalCapital().CurrentPoints;
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    ui.ClickTextButton("OPTIONS_SAVE");
    TypeSaveName(ui, "Walk");
    ui.SaveShot("walk_save_dialog");
    ui.ClickTextButton("OPTIONS_SAVE");
    ASSERT_NO_FATAL_FAILURE(FinishJob(ui));
    ASSERT_TRUE(fs::exists(SavePath("Walk.xml")));

    // Quit: the menu at once, made current while the game still stands and released after it;
    // nothing saved or asked. A stand-in takes the menu's place for the moment of the switch.
    const std::vector<std::string> saves = testsupport::Listing(GetGame().SaveDirectory);
    MenuStandIn standIn;
    APP_GetWindowShell().SetModeObject(APP_Game::MODE_MAINMENU, &standIn);
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    ui.ClickTextButton("OPTIONS_QUIT", UIHarness::Frames::Drawn);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_TRUE(standIn.BActivated);
    EXPECT_TRUE(standIn.BGameAtActivate);
    EXPECT_FALSE(SIM_GetSimulation().BInitialised);
    APP_GetWindowShell().SetModeObject(APP_Game::MODE_MAINMENU, nullptr);
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    ASSERT_EQ(GetGame().PCurrentMode, &GUI_GetMainMenu());
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    EXPECT_EQ(GUI_InGameOptions::PTheWindow, nullptr);
    EXPECT_EQ(testsupport::Listing(GetGame().SaveDirectory), saves);
    WaitForTransition(ui);
    ui.SaveShot("walk_menu");

    ClickCentre(ui, GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_LOADGAME]->Rect);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADGAME);
    WaitForTransition(ui);
    ui.SaveShot("walk_load_screen");
    GUI_LoadGameStrip* walk = StripNamed<GUI_LoadGameStrip>(*GUI_GetLoadGame().PList, "Walk");
    ASSERT_NE(walk, nullptr);
    ClickCentre(ui, walk->PLoadButton->Rect);
    ASSERT_NO_FATAL_FAILURE(FinishJob(ui));
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_TRUE(SIM_GetLoadGame().BLastLoadSucceeded);
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, turn);
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, capital);
    ui.SaveShot("walk_loaded");
}
