// Every screen built so far, with the game's own content, through the harness's layout check at
// three screen sizes: the splash, the main menu and a tooltip at its edge, the credits, the
// options, the mission browser with each mission, the customisation, the loading screen, each
// mission's briefing and main screen with every icon's label shown, every value's and every
// situation's details, every dilemma and event dialog, the debug panel and its lists, and the quarterly
// report of three turns. One walk per size, since each program start costs seconds; without the
// screens' wipes, which change no place.
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "FrontEndSupport.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_CloseButton.h"
#include "GUI_Credits.h"
#include "GUI_CustomiseDialog.h"
#include "GUI_DebugControls.h"
#include "GUI_DebugNeuronList.h"
#include "GUI_Dilemma.h"
#include "GUI_DilemmaOption.h"
#include "GUI_Event.h"
#include "GUI_GrudgeList.h"
#include "GUI_IconBase.h"
#include "GUI_IconManager.h"
#include "GUI_Issue.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_Mission.h"
#include "GUI_MissionBrowser.h"
#include "GUI_MissionDetails.h"
#include "GUI_NextTurn.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SituationDetails.h"
#include "GUI_SituationGraph.h"
#include "GUI_SplashScreen.h"
#include "GUI_StartScreen.h"
#include "GUI_Tooltip.h"
#include "GUI_WindowManager.h"
#include "MainScreenSupport.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaManager.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Gameplay.h"
#include "SIM_IssueManager.h"
#include "SIM_Mission.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
constexpr const char* FIRST_MISSION = "varnholm";
constexpr int LAYOUT_TURNS = 3;
// The body font's size, at which a label meant to stand whole is drawn on every screen.
constexpr float BODY_PX = 24;

struct ScreenSize
{
    int Width, Height;
};

void PrintTo(const ScreenSize& size, std::ostream* out)
{
    *out << size.Width << " x " << size.Height;
}

class ScreenLayout : public ::testing::TestWithParam<ScreenSize>
{
};

// The frame read back and kept as a picture.
void Picture(UIHarness& ui, const std::string& name)
{
    ui.BCaptureFrames = true;
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.BCaptureFrames = false;
    ui.SaveShot(name);
}

// Frames, then the check; the first frames with findings are kept as pictures named after the
// place.
void Check(UIHarness& ui, const std::string& where, int frames = 1)
{
    constexpr int MOST_PICTURES = 12;
    static int pictures = 0;
    ui.StepFrames(frames);
    if (ui.LayoutFindings().empty())
        return;
    ui.CheckLayout(where);
    if (++pictures > MOST_PICTURES)
        return;
    std::string name = where;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    Picture(ui, name);
}

// Each window opened under the render lock, drawn once, checked and closed.
template <typename Item>
void EachWindow(UIHarness& ui, const std::vector<Item*>& items, const std::string& kind,
                const std::function<void(Item*)>& open, const std::function<void()>& close)
{
    for (Item* item : items)
    {
        {
            RenderLocked lock;
            open(item);
        }
        Check(ui, kind + " " + item->Name);
        RenderLocked lock;
        close();
    }
}

// Every icon of the web and of the voter strips shows its name label at once.
void ShowEveryLabel(UIHarness& ui)
{
    for (int frame = 0; frame < 3; ++frame)
    {
        {
            RenderLocked lock;
            for (GUI_IconBase* icon : GUI_GetIconManager().All)
                if (icon->PTooltip)
                    icon->PTooltip->Ping(true);
        }
        ui.StepFrames(1);
    }
}

// The main screen of a game just begun, bare and with every label.
void CheckMainScreen(UIHarness& ui, const std::string& mission)
{
    ui.MoveMouse(2, 2);
    Check(ui, "main screen of " + mission);
    ShowEveryLabel(ui);
    ui.CheckLayout("labels of the main screen of " + mission);
}

// A turn through the next-turn button; the report checked, each dilemma answered from its card
// in its window, checked first.
void PlayTurn(UIHarness& ui, int turn)
{
    const std::string report = "report of turn " + std::to_string(turn);
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight / 2));
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
    ui.MoveMouse(2, 2);
    Check(ui, report);
    for (int answered = 0; answered < 10 && SIM_GetIssueManager().DilemmasPending(); ++answered)
    {
        GUI_Issue* card = FindCard(ui, ISSUE_DILEMMA, [](const SIM_Issue*) { return true; });
        ASSERT_NE(card, nullptr);
        ClickCentre(ui, card->Rect);
        ASSERT_NE(GUI_Dilemma::PTheWindow, nullptr);
        Check(ui, report + ", its dilemma");
        ClickCentre(ui, GUI_Dilemma::PTheWindow->Options.front()->PSelect->Rect);
        ASSERT_EQ(GUI_Dilemma::PTheWindow, nullptr);
    }
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
}

TEST_P(ScreenLayout, EveryScreenKeepsItsTextsInsideTheirWindowsAndApart)
{
    const int W = GetParam().Width, H = GetParam().Height;
    UIHarness ui(W, H);
    ui.WriteHomeFile("config.txt", "[config]\nOPTIONS_AUTOSAVE = 0.00\nOPTIONS_TRANSITIONS = 0.00\n");
    ui.RecordLayout();
    // The strings are checked, not the pixels; the few pictures are read back when taken.
    ui.BCaptureFrames = false;
    // A first start fills the screen; the debug panel shows in the game.
    ASSERT_TRUE(ui.Start({"-debugpanel"}));
    ASSERT_EQ(GEngine::GetEngine()->CurrentMode.Width, W);
    ASSERT_EQ(GEngine::GetEngine()->CurrentMode.Height, H);

    // The front end, as a player walks it (the splash draws its text from the first frame on).
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_SPLASH);
    Check(ui, "splash", 2);
    ui.Click(W / 2, H / 2);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    ui.MoveMouse(2, 2);
    Check(ui, "main menu");
    Picture(ui, "main_menu");
    // The last button's tooltip, shown at once, by the screen's right edge.
    GUI_MainMenuButton* quit = GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_QUIT];
    ui.MoveMouse((quit->Rect.left + quit->Rect.right) / 2, (quit->Rect.top + quit->Rect.bottom) / 2);
    for (int frame = 0; frame < 3; ++frame)
    {
        quit->PTooltip->Ping(true);
        ui.StepFrames(1);
    }
    ASSERT_NE(FindDrawn(ui, GTranslation::GetString("MAINMENU_QUIT_TT")), nullptr);
    Check(ui, "main menu, the last button's tooltip", 0);

    // The credits, through the menu's link.
    ClickCentre(ui, GUI_GetMainMenu().CreditsRect);
    ASSERT_NE(GUI_Credits::PTheWindow, nullptr);
    ui.MoveMouse(2, 2);
    Check(ui, "credits");
    Picture(ui, "credits");
    ClickCentre(ui, GUI_Credits::PTheWindow->PCloseButton->Rect);
    ASSERT_EQ(GUI_Credits::PTheWindow, nullptr);

    ClickCentre(ui, GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_OPTIONS]->Rect);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_OPTIONS);
    ui.MoveMouse(2, 2);
    Check(ui, "options");
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));

    ClickCentre(ui, GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_NEWGAME]->Rect);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    GUI_MissionBrowser* browser = GUI_MissionBrowser::PTheWindow;
    ASSERT_NE(browser, nullptr);
    std::vector<SIM_Mission*> missions;
    for (GUI_Mission* card : browser->Cards)
        missions.push_back(card->PMission);
    for (SIM_Mission* mission : missions)
    {
        {
            RenderLocked lock;
            browser->SelectMission(mission);
        }
        Check(ui, "mission browser, " + mission->Name);
        if (mission == missions.front())
            Picture(ui, "browser");
    }
    for (GUI_Mission* card : browser->Cards)
        if (card->PMission->Name == FIRST_MISSION)
            ClickCentre(ui, card->Rect);
    ASSERT_EQ(browser->PDetails->PMission->Name, FIRST_MISSION);
    ClickCentre(ui, browser->PDetails->PPlayButton->Rect);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_NE(GUI_CustomiseDialog::PTheWindow, nullptr);
    ui.MoveMouse(2, 2);
    Check(ui, "customisation");

    ClickCentre(ui, GUI_CustomiseDialog::PTheWindow->PPlayButton->Rect);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    Check(ui, "loading screen");
    ASSERT_TRUE(ui.RunUntil([] { return APP_GetLoadingScreen().BReady.load(); }, 900));
    Check(ui, "loading screen, ready");
    ui.Click(W / 2, H / 2);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_NE(GUI_StartScreen::PTheWin, nullptr);
    ui.MoveMouse(2, 2);
    Check(ui, std::string("briefing of ") + FIRST_MISSION);
    ui.ClickByName("STARTDIALOG_CLOSE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    CheckMainScreen(ui, FIRST_MISSION);
    Picture(ui, "main_screen_labels");

    // The main screen's windows, for every value, situation, dilemma and event of the game.
    EachWindow<SIM_SimValue>(
        ui, SIM_GetSimValueManager().Values, "details of",
        [](SIM_SimValue* v) { GUI_SimValueDetails::Create(v); }, [] { GUI_SimValueDetails::Close(0); });
    EachWindow<SIM_Situation>(
        ui, SIM_GetSituationsManager().Situations, "details of",
        [](SIM_Situation* s) { GUI_SituationDetails::Create(s); },
        [&]
        {
            // The graph's key stands whole at its font's size beside the graph.
            const GUI_SituationGraph* graph = GUI_SituationDetails::PTheWindow->PSituationGraph;
            for (const std::string* label : {&graph->ValueText, &graph->StartText, &graph->StopText})
            {
                const UIHarness::DrawnText* drawn = FindDrawn(ui, *label);
                EXPECT_NE(drawn, nullptr) << *label;
                EXPECT_GE(drawn ? drawn->Pixels : 0, BODY_PX) << "\"" << *label << "\" drawn smaller";
            }
            GUI_SituationDetails::Close(0);
        });
    EachWindow<SIM_Dilemma>(
        ui, SIM_GetDilemmaManager().Dilemmas, "dilemma", [](SIM_Dilemma* d) { GUI_Dilemma::Create(d); },
        [] { GUI_Dilemma::Close(); });
    EachWindow<SIM_Event>(
        ui, SIM_GetEventManager().Events, "event", [](SIM_Event* e) { GUI_Event::Create(e); },
        [] { GUI_Event::Close(); });
    ASSERT_NE(GUI_DebugControls::PTheWindow, nullptr);
    for (unsigned long list = 0; list < 3; ++list)
    {
        {
            RenderLocked lock;
            GUI_DebugControls::Select(list);
        }
        Check(ui, "debug list " + std::to_string(list), 2);
        RenderLocked lock;
        GUI_GrudgeList::Close(0);
        GUI_DebugNeuronList::Close(0);
    }

    for (int turn = 1; turn <= LAYOUT_TURNS && !HasFatalFailure(); ++turn)
        ASSERT_NO_FATAL_FAILURE(PlayTurn(ui, turn));
    ui.MoveMouse(2, 2);
    Check(ui, "main screen after the turns");

    // Every other mission's briefing and first main screen.
    for (SIM_Mission* mission : missions)
    {
        if (mission->Name == FIRST_MISSION)
            continue;
        GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
        SIM_GetGameplay().Release();
        ui.StepFrames(1);
        const std::string name = mission->Name;
        ASSERT_TRUE(ui.StartNewGame(name, 1, [&] { Check(ui, "briefing of " + name); })) << name;
        CheckMainScreen(ui, name);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenLayout,
    ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 800}, ScreenSize{1920, 1080}),
    [](const ::testing::TestParamInfo<ScreenSize>& info)
    { return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height); });
} // namespace
