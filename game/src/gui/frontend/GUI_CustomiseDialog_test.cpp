// The mission customisation: what Play writes for each mission's term and the player's choice,
// the option boxes, the slider labels, the party lists on screens of 800 and 801 pixels, the
// proposed pair of names, party-name files of one name, with CR LF line ends and with a
// byte-order mark, typed and cleared names, two parties of one name, and the close button.
#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "FrontEndSupport.h"
#include "GEngine.h"
#include "GInterfaceRandom.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_CheckBoxGroup.h"
#include "GUI_CheckButton.h"
#include "GUI_CustomiseDialog.h"
#include "GUI_DropDownList.h"
#include "GUI_DropDownListContainer.h"
#include "GUI_DropDownListEntry.h"
#include "GUI_IconButton.h"
#include "GUI_Message.h"
#include "GUI_MissionBrowser.h"
#include "GUI_MissionDetails.h"
#include "GUI_OptionsSlider.h"
#include "GUI_StartScreen.h"
#include "GUI_TextEditWindow.h"
#include "GUI_Transition.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Simulation.h"
#include "TestSupport.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
// The customisation of that mission, reached as the browser's Play reaches it.
GUI_CustomiseDialog& Customise(UIHarness& ui, SIM_Mission* mission)
{
    ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 120);
    // A fresh dialog each time, as each visit from the browser makes one.
    GetGame().SetGameMode(APP_Game::MODE_CHOOSEMISSION);
    GetGame().SetGameMode(APP_Game::MODE_CUSTOMISEMISSION);
    EXPECT_NE(GUI_CustomiseDialog::PTheWindow, nullptr);
    GUI_CustomiseDialog::PTheWindow->SetMission(mission);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    return *GUI_CustomiseDialog::PTheWindow;
}

// A click on the square of a check box.
GUI_CheckButton* BoxOf(GUI_CheckBoxGroup& group, int value)
{
    for (GUI_CheckButton* box : group.Options)
        if (int(box->UserData) == value)
            return box;
    return nullptr;
}

std::vector<std::string> Entries(const GUI_DropDownList& list)
{
    std::vector<std::string> texts;
    for (const GUI_DropDownListEntry* row : list.PContainer->Rows)
        texts.push_back(row->Text);
    return texts;
}

// Types character by character; a space through its key, as the text box takes it.
void TypeName(UIHarness& ui, const std::string& text)
{
    for (char c : text)
    {
        if (c == ' ')
        {
            ui.PressKey(SDL_SCANCODE_SPACE);
            continue;
        }
        SDL_Event event = {};
        event.type = SDL_TEXTINPUT;
        event.text.text[0] = c;
        UIHarness::Push(event);
        ui.StepFrames(1);
    }
}

// Lets the new game's job end, as the loading screen's frames do.
void FinishNewGame(UIHarness& ui)
{
    ASSERT_TRUE(ui.RunUntil([] { return SIM_GetSimulation().BInitialised && GUI_StartScreen::PTheWin; }, 600));
    // These tests stay in the front end: the briefing, which the game screen would show, goes.
    GEngine::GetEngine()->LockRenderer(__FILE__, __LINE__);
    GUI_StartScreen::Close(0);
    GEngine::GetEngine()->UnlockRenderer();
    ui.StepFrames(2);
}
} // namespace

TEST(CustomiseDialog, PlayWritesTheTermTheOptionsAndTheSliders)
{
    // A mission of 16 turns and 3 terms beside the game's own.
    testsupport::TempFolder mod;
    const std::string folder = mod / "data/missions/trial";
    std::filesystem::create_directories(folder);
    testsupport::WriteFile(folder + "/trial.txt",
                           "[config]\nname = trial\nguiname = Trial Republic\ndescription = A test.\n"
                           "details_image = mission_corvenna.jpg\nflag = flag_corvenna.jpg\njobtitle = Chancellor\n"
                           "population = 1000\nterm_length = 16\nmax_terms = 3\napathy = 0.3\nGUID = 9\n");
    struct Case
    {
        const char* What;
        const char* Mission;
        int Years, Limit;  // ticked when the screen opens (0: none)
        int ChooseYears;   // 0: no change
        int ChooseLimit;   // 0: no change
        int TermLength, TermLimit;
    };
    const Case cases[] = {
        {"16 turns and 3 terms unchanged", "trial", 4, 3, 0, 0, 16, 3},
        {"20 turns and 2 terms unchanged", "corvenna", 5, 2, 0, 0, 20, 2},
        {"no limit chosen", "corvenna", 5, 2, 0, -1, 20, -1},
        {"three years chosen", "varnholm", 4, -1, 3, 0, 12, -1},
        {"12 turns and no limit", "selmarra", 3, -1, 0, 0, 12, -1},
    };
    UIHarness ui(1280, 800);
    StartInMenu(ui, 1, "OPTIONS_AUTOSAVE = 0.00\n");
    APP_GetModSupport().EnabledFolders.push_back(mod.Path);
    APP_GetModSupport().ConfineFolders();
    SIM_GetMissions().LoadMissions();
    for (const Case& c : cases)
    {
        SIM_Mission* mission = SIM_GetMissions().GetByName(c.Mission);
        ASSERT_NE(mission, nullptr) << c.What;
        GUI_CustomiseDialog& dialog = Customise(ui, mission);
        EXPECT_TRUE(BoxOf(*dialog.PTermLength, c.Years)->BChecked) << c.What;
        EXPECT_TRUE(BoxOf(*dialog.PTermLimit, c.Limit)->BChecked) << c.What;
        if (c.ChooseYears)
            ClickBox(ui, *BoxOf(*dialog.PTermLength, c.ChooseYears));
        if (c.ChooseLimit)
            ClickBox(ui, *BoxOf(*dialog.PTermLimit, c.ChooseLimit));
        ui.ClickTextButton("MISSION_DETAILS_PLAY");
        const SIM_MissionOptions& options = SIM_GetMissionOptions();
        EXPECT_EQ(options.TermLength, c.TermLength) << c.What;
        EXPECT_EQ(options.TermLimit, c.TermLimit) << c.What;
        EXPECT_EQ(SIM_GetMissions().GetCurrent(), mission) << c.What;
        EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN) << c.What;
        EXPECT_EQ(GUI_CustomiseDialog::PTheWindow, nullptr) << c.What;
        FinishNewGame(ui);
    }

    // Varnholm switches the monarchy on: clearing its box keeps it, ticking another adds it.
    GUI_CustomiseDialog& dialog = Customise(ui, SIM_GetMissions().GetByName("varnholm"));
    GUI_CheckButton& monarchy = *dialog.OptionBoxes[3];
    GUI_CheckButton& hurricanes = *dialog.OptionBoxes[0];
    EXPECT_TRUE(monarchy.BChecked);
    EXPECT_FALSE(hurricanes.BChecked);
    ClickBox(ui, monarchy);
    ClickBox(ui, hurricanes);
    EXPECT_FALSE(monarchy.BChecked);
    // The sliders: the social one pushed to the right end.
    GUI_OptionsSlider& social = *dialog.Sliders[GUI_CustomiseDialog::SLIDER_SOCIAL];
    social.SetValue(1.0f);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("customise_varnholm");
    ui.ClickTextButton("MISSION_DETAILS_PLAY");
    const SIM_MissionOptions& options = SIM_GetMissionOptions();
    EXPECT_TRUE(options.IsOptionActive("MONARCHY"));
    EXPECT_TRUE(options.IsOptionActive("HURRICANES"));
    EXPECT_FALSE(options.IsOptionActive("EARTHQUAKES"));
    EXPECT_FLOAT_EQ(options.Difficulty, 0.5f);
    EXPECT_FLOAT_EQ(options.Apathy, 0.15f);
    EXPECT_FLOAT_EQ(options.Socialism, 1.0f);
    EXPECT_FLOAT_EQ(options.Liberalism, 0.5f);
    FinishNewGame(ui);
}

TEST(CustomiseDialog, TheSlidersShowTheirValuesAsPercentages)
{
    UIHarness ui(1280, 800);
    StartInMenu(ui, 1, "OPTIONS_AUTOSAVE = 0.00\n");
    SIM_GetMissions().LoadMissions();
    // Corvenna's apathy is 0.3.
    GUI_CustomiseDialog& dialog = Customise(ui, SIM_GetMissions().GetByName("corvenna"));
    dialog.Sliders[GUI_CustomiseDialog::SLIDER_SOCIAL]->SetValue(1.0f);
    dialog.Sliders[GUI_CustomiseDialog::SLIDER_LIBERAL]->SetValue(0.0f);
    ui.StepFrames(1);
    EXPECT_EQ(dialog.Sliders[0]->Label, "Difficulty (100%)");
    EXPECT_EQ(dialog.Sliders[1]->Label, "Voter apathy (30%)");
    EXPECT_EQ(dialog.Sliders[2]->Label, "Economic left (200%)");
    EXPECT_EQ(dialog.Sliders[3]->Label, "Social liberalism (0%)");
}

namespace
{
// The party lists of the game's own names file on a screen of that height.
void CheckListsOnScreen(int height, bool entries)
{
    UIHarness ui(1280, height);
    StartInMenu(ui, 1, "OPTIONS_AUTOSAVE = 0.00\n");
    ASSERT_EQ(GEngine::GetEngine()->CurrentMode.Height, height);
    SIM_GetMissions().LoadMissions();
    const std::vector<std::string> names = GUI_CustomiseDialog::ReadPartyNames("data/partynames.txt");
    ASSERT_GT(names.size(), 10u);
    EXPECT_EQ(names.front(), "Civic Alliance");
    // Proposed: the first and the last name of one shuffle with the screens' own stream.
    std::vector<std::string> shuffled = names;
    GInterfaceRandom::Srand(77);
    for (size_t i = 1; i < shuffled.size(); ++i)
        std::swap(shuffled[i], shuffled[size_t(GInterfaceRandom::Rand()) % (i + 1)]);
    GInterfaceRandom::Srand(77);
    GUI_CustomiseDialog& dialog = Customise(ui, SIM_GetMissions().GetByName("varnholm"));
    EXPECT_EQ(dialog.PPlayerList->GetText(), shuffled.front());
    EXPECT_EQ(dialog.POppositionList->GetText(), shuffled.back());
    const std::vector<std::string> none;
    EXPECT_EQ(Entries(*dialog.PPlayerList), entries ? names : none);
    EXPECT_EQ(Entries(*dialog.POppositionList), entries ? names : none);
    ui.SaveShot("customise_" + std::to_string(height));
}
} // namespace

TEST(CustomiseDialog, OnAScreen800HighThePartyListsHaveNoEntries)
{
    CheckListsOnScreen(800, false);
}

TEST(CustomiseDialog, OnAScreen801HighThePartyListsOfferEveryNameInFileOrder)
{
    CheckListsOnScreen(801, true);
}

TEST(CustomiseDialog, OnTheSmallestScreenTheWindowItsGroupsAndItsLabelsKeepTheirPlaces)
{
    UIHarness ui(1024, 768);
    StartInMenu(ui, 1, "OPTIONS_AUTOSAVE = 0.00\n");
    GUI_CustomiseDialog& dialog = Customise(ui, SIM_GetMissions().GetByName("varnholm"));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_GE(dialog.Rect.left, 8);
    EXPECT_LE(dialog.Rect.right, 1024 - 8);
    EXPECT_LT(dialog.PTermLength->Rect.right, dialog.PTermLimit->Rect.left) << "the two groups touch";
    // Every check box's label panel stands on its square's middle line, whatever height its
    // group or row gives it.
    std::vector<const GUI_CheckButton*> boxes(dialog.OptionBoxes, dialog.OptionBoxes + GUI_CustomiseDialog::OPTION_COUNT);
    for (const GUI_CheckBoxGroup* group : {dialog.PTermLength, dialog.PTermLimit})
        boxes.insert(boxes.end(), group->Options.begin(), group->Options.end());
    for (const GUI_CheckButton* box : boxes)
    {
        if (!box || !box->BVisible)
            continue;
        SCOPED_TRACE(box->Label);
        EXPECT_EQ((box->LabelRect.top + box->LabelRect.bottom) / 2, box->Rect.top + GUI_CheckButton::BOX_Y);
    }
    ui.SaveShot("customise_1024");
}

TEST(CustomiseDialog, PartyNameFilesAreReadWhateverTheirLineEnds)
{
    struct Case
    {
        const char* What;
        std::string Text;
        std::vector<std::string> Names;
    };
    const Case cases[] = {
        {"CR LF", "[names]\r\nFirst Party\r\n  Second Party  \r\n\r\n[other]\r\nNot A Party\r\n",
         {"First Party", "Second Party"}},
        {"byte-order mark", "\xEF\xBB\xBF[names]\nFirst Party\nSecond Party = ignored\n", {"First Party", "Second Party"}},
        {"one name", "[names]\nOnly Party\n", {"Only Party"}},
        {"no section", "First Party\n", {}},
    };
    testsupport::TempFolder folder;
    for (const Case& c : cases)
    {
        const std::string path = folder / "names.txt";
        testsupport::WriteFile(path, c.Text);
        EXPECT_EQ(GUI_CustomiseDialog::ReadPartyNames(path), c.Names) << c.What;
    }
    EXPECT_TRUE(GUI_CustomiseDialog::ReadPartyNames(folder / "missing.txt").empty());
}

TEST(CustomiseDialog, TypedNamesReachTheGameExactlyAndOneNameForBothIsRefused)
{
    testsupport::TempFolder folder;
    UIHarness ui(1280, 900);
    StartInMenu(ui, 1, "OPTIONS_AUTOSAVE = 0.00\n");
    SIM_GetMissions().LoadMissions();
    SIM_Mission* mission = SIM_GetMissions().GetByName("selmarra");

    // A file of one name proposes it for both parties; Play refuses the pair and starts nothing.
    GUI_CustomiseDialog::PartyNamesFile = folder / "one.txt";
    testsupport::WriteFile(GUI_CustomiseDialog::PartyNamesFile, "[names]\nOnly Party\n");
    GUI_CustomiseDialog* dialog = &Customise(ui, mission);
    EXPECT_EQ(dialog->PPlayerList->GetText(), "Only Party");
    EXPECT_EQ(dialog->POppositionList->GetText(), "Only Party");
    ui.ClickTextButton("MISSION_DETAILS_PLAY", UIHarness::Frames::Drawn);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CUSTOMISEMISSION);
    ASSERT_NE(GUI_Message::PTheWindow, nullptr);
    ui.SaveShot("same_names_refused");
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(GUI_Message::PTheWindow, nullptr);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CUSTOMISEMISSION);

    // Without a names file both start empty, which is one name for both too.
    GUI_CustomiseDialog::PartyNamesFile = folder / "missing.txt";
    dialog = &Customise(ui, mission);
    EXPECT_EQ(dialog->PPlayerList->GetText(), "");
    EXPECT_EQ(dialog->POppositionList->GetText(), "");
    // The player's box typed into, the opposition's left empty.
    ClickCentre(ui, dialog->PPlayerList->Rect);
    TypeName(ui, "  Dawn  Party");
    ui.Click(5, 5);
    ASSERT_EQ(dialog->PPlayerList->GetText(), "  Dawn  Party");
    ui.ClickTextButton("MISSION_DETAILS_PLAY");
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    EXPECT_EQ(SIM_GetMissionOptions().PlayerPartyName, "  Dawn  Party");
    EXPECT_EQ(SIM_GetMissionOptions().OppositionPartyName, "");
    FinishNewGame(ui);
    EXPECT_EQ(SIM_GetPartyManager().PlayerParty->Name, "  Dawn  Party");
    EXPECT_EQ(SIM_GetPartyManager().OppositionParty->Name, "");
}

TEST(CustomiseDialog, TheCloseButtonReturnsToTheBrowserWithoutATransition)
{
    UIHarness ui(1280, 800);
    StartInMenu(ui, 1, "OPTIONS_AUTOSAVE = 0.00\n");
    SIM_GetMissions().LoadMissions();
    GUI_CustomiseDialog& dialog = Customise(ui, SIM_GetMissions().GetByName("selmarra"));
    ASSERT_FALSE(GUI_GetTransition().BInTransition);
    ClickCentre(ui, dialog.PCloseButton->Rect);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CHOOSEMISSION);
    EXPECT_FALSE(GUI_GetTransition().BInTransition);
    EXPECT_EQ(GUI_CustomiseDialog::PTheWindow, nullptr);
    ASSERT_NE(GUI_MissionBrowser::PTheWindow, nullptr);
    EXPECT_EQ(GUI_MissionBrowser::PTheWindow->PDetails->PMission->Name, "varnholm");
}

// Party names that reach below the line (g, j, p, q, y) keep their ink inside the name boxes, at
// the smallest screen and the first start's.
TEST(CustomiseDialog, NamesWithDescendersStayInsideTheirBoxes)
{
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 800}})
    {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        const std::string findings = RunInChild(
            [&]
            {
                UIHarness ui(width, height);
                StartInMenu(ui, 1, "OPTIONS_AUTOSAVE = 0.00\n");
                GUI_CustomiseDialog& dialog = Customise(ui, SIM_GetMissions().GetByName("varnholm"));
                dialog.PPlayerList->SetText("Progress League");
                dialog.POppositionList->SetText("Jolly Yeoman Party (qg)");
                ui.RecordLayout();
                ui.MoveMouse(2, 2);
                ui.StepFrames(2, UIHarness::Frames::Drawn);
                ui.SaveShot("descenders_" + size);
                std::string findings;
                for (const std::string& finding : ui.LayoutFindings())
                    findings += finding + "\n";
                return findings;
            });
        EXPECT_EQ(findings, "");
    }
}
