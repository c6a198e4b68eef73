// What a player plays first, in a real window on a fresh user folder: the splash and the main
// menu, the new-game button, the first mission and its customisation, the loading screen, the
// briefing and the main screen; turns through the loading screen and the quarterly report until
// a dilemma has been answered and an event read; the details windows of a value and of a
// situation; and the close, through the program's own road. Once full screen at 1280 x 800, and
// up to the turns again at 1024 x 768, where the top strip is the compact one. A screenshot is
// kept at every step.
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "FrontEndSupport.h"
#include "GEngine.h"
#include "GUI_BaseElement.h"
#include "GUI_ButtonText.h"
#include "GUI_CloseButton.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_CustomiseDialog.h"
#include "GUI_Dilemma.h"
#include "GUI_DilemmaOption.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_Event.h"
#include "GUI_Issue.h"
#include "GUI_LoadingScreen.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_Mission.h"
#include "GUI_MissionBrowser.h"
#include "GUI_MissionDetails.h"
#include "GUI_NeuronGraph.h"
#include "GUI_NextTurn.h"
#include "GUI_NextTurnItem.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SituationDetails.h"
#include "GUI_SituationIcon.h"
#include "GUI_SplashScreen.h"
#include "GUI_StartScreen.h"
#include "GUI_TimeLine.h"
#include "GUI_TopStrip.h"
#include "GUI_WindowManager.h"
#include "MainScreenSupport.h"
#include "SIM_Event.h"
#include "SIM_Gameplay.h"
#include "SIM_Issue.h"
#include "SIM_IssueManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_SimValue.h"
#include "SIM_Simulation.h"
#include "SIM_Situation.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace uitest;

namespace
{
// Turns played at most: all of them come before the first election of the first mission.
constexpr int MAX_TURNS = 8;
constexpr Colour BLACK{0, 0, 0};
constexpr Colour WHITE{255, 255, 255};

// Pixels of the last frame within the rectangle near the colour.
int CountNear(const UIHarness& ui, const RECT& r, Colour colour, int tolerance)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += Near(ui.PixelAt(x, y), colour, tolerance);
    return count;
}

// The first program start on a fresh user folder, with the game's own data and a fixed start.
void StartFresh(UIHarness& ui)
{
    ui.WriteHomeFile("config.txt", "[config]\nOPTIONS_RANDOMSTART = 0.00\n");
    ASSERT_FALSE(std::filesystem::exists(ui.Home() + "/prefs.ini"));
    ASSERT_TRUE(ui.Start());
    // Full screen: the window is the whole screen.
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    ASSERT_EQ(mode.Width, ui.ScreenWidth);
    ASSERT_EQ(mode.Height, ui.ScreenHeight);
    EXPECT_TRUE(SDL_GetWindowFlags(GEngine::GetEngine()->GetWindow()) & SDL_WINDOW_FULLSCREEN);
}

// The splash, faded in, and a click into the main menu.
void SplashToMenu(UIHarness& ui)
{
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_SPLASH);
    // Past its second of fade from black, well before it ends by itself.
    ASSERT_TRUE(ui.RunUntil([] { return GUI_GetSplashScreen().Timer.TotalTime > 1100; }, 120,
                            UIHarness::Frames::Drawn));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_SPLASH);
    const CTexturedSprite& logo = GUI_GetSplashScreen().Logo;
    const int logoLeft = int(logo.vertices[0].x), logoTop = int(logo.vertices[0].y);
    ui.CheckProbes({{5, 5, BLACK, 2},
                    {ui.ScreenWidth - 5, ui.ScreenHeight - 5, BLACK, 2},
                    {logoLeft - 10, logoTop + 20, BLACK, 2},
                    {logoLeft + 18, logoTop + 16, WHITE, 6}});
    ui.SaveShot("01_splash");

    ui.Click(ui.ScreenWidth - 5, 5);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    const int L = ui.ScreenWidth / 2 - 512, T = ui.ScreenHeight / 2 - 256;
    const RECT newGame = GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_NEWGAME]->Rect;
    ui.CheckProbes({{L + STRIPE_LEFT + 6, T + STRIPE_Y, MENU_ACCENT, 24},
                    {L + STRIPE_RIGHT - 6, T + STRIPE_Y, MENU_ACCENT, 24},
                    {newGame.left + MENU_DISC_X, newGame.top + MENU_DISC_Y, MENU_DISC, 12}});
    ui.SaveShot("02_main_menu");
}

// From the new-game button to the main screen, uncovered.
void MenuToMainScreen(UIHarness& ui)
{
    // The button, clicked where it is drawn.
    ClickCentre(ui, GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_NEWGAME]->Rect);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CHOOSEMISSION);
    GUI_MissionBrowser* browser = GUI_MissionBrowser::PTheWindow;
    ASSERT_NE(browser, nullptr);
    ASSERT_FALSE(browser->Cards.empty());
    ASSERT_NE(browser->PDetails->PMission, nullptr);
    EXPECT_EQ(browser->PDetails->PMission, browser->Cards.front()->PMission);
    EXPECT_EQ(browser->PDetails->PMission->Name, "varnholm");
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    // The details show their texts and the Play button its label.
    EXPECT_LT(DarkestIn(ui, browser->PDetails->Rect), 90);
    EXPECT_LT(DarkestIn(ui, browser->PDetails->PPlayButton->Rect), 90);
    ui.SaveShot("03_mission_browser");

    ui.ClickTextButton("MISSION_DETAILS_PLAY");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_CUSTOMISEMISSION);
    GUI_CustomiseDialog* dialog = GUI_CustomiseDialog::PTheWindow;
    ASSERT_NE(dialog, nullptr);
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    EXPECT_LT(DarkestIn(ui, dialog->PPlayButton->Rect), 90);
    ui.SaveShot("04_customisation");

    // Play, and the gears seen turning while the new game is built.
    ASSERT_NO_FATAL_FAILURE(PlayAndWatchTheGears(ui, [&] { ui.SaveShot("05_loading"); }));
    ASSERT_TRUE(ui.RunUntil([&] { return ui.LogHas("Setting loading screen ready"); }, 600));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    // The band that asks for the click.
    ui.CheckProbes({{3, ui.ScreenHeight / 2 - 40, BLACK, 4}});
    ui.SaveShot("06_loading_ready");

    ui.Click(ui.ScreenWidth / 2, ui.ScreenHeight / 2);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    GUI_BaseElement* start = GUI_BaseElement::GetByName("STARTDIALOG");
    ASSERT_NE(start, nullptr);
    EXPECT_LT(DarkestIn(ui, start->Rect), 90);
    ui.SaveShot("07_start_screen");

    ui.ClickByName("STARTDIALOG_CLOSE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_EQ(GUI_StartScreen::PTheWin, nullptr);
    EXPECT_EQ(GUI_BaseElement::GetByName("STARTDIALOG"), nullptr);
    EXPECT_FALSE(GUI_GetWindowManager().HasFullscreen());
    ASSERT_TRUE(SIM_GetSimulation().BInitialised);
    EXPECT_EQ(SIM_GetMissions().GetCurrent()->Name, "varnholm");
}

// The main screen's parts are drawn; a rest on a value fades what is not linked to it.
void MainScreen(UIHarness& ui)
{
    GUI_TopStrip* strip = GUI_TopStrip::PTheWindow;
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Scale < 1, ui.ScreenWidth <= 1024) << "the compact strip on a narrow screen only";
    const RECT next = strip->PControlPanel->Buttons[GUI_ControlPanel::NEXT_TURN]->Rect;
    EXPECT_LT(DarkestIn(ui, RECT{next.left + 4, next.top + 4, next.right - 4, next.bottom - 4}), 200);
    const RECT timeline = strip->PTimeLine->Rect;
    const Colour bar = ui.PixelAt(timeline.left + 60, (timeline.top + timeline.bottom) / 2);
    EXPECT_GT(bar.B, bar.R + 60) << bar.R << "," << bar.G << "," << bar.B;

    // The sectors: the bare background between the icons, and a sector's grey edge.
    const POINT bare = BareSpot();
    ASSERT_GE(bare.x, 0) << "no bare spot";
    ui.CheckProbes({{bare.x, bare.y, SCREEN_BACKGROUND, 2}});
    GUI_PolicyGroupManager* sectors = GUI_PolicyGroupManager::PTheWindow;
    ASSERT_NE(sectors, nullptr);
    ASSERT_FALSE(sectors->Groups.empty());
    int edges = 0;
    for (GUI_PolicyGroup* sector : sectors->Groups)
    {
        const POINT p = ScreenPointAt(sector->StartAngle, 200);
        edges += DarkestIn(ui, RECT{p.x - 3, p.y - 3, p.x + 4, p.y + 4}) < 180;
    }
    EXPECT_GT(edges, int(sectors->Groups.size()) / 2);

    // The voter strips and the icons.
    GUI_BaseElement* voters = GUI_BaseElement::GetByName("VOTERSTRIP_Wealthy");
    ASSERT_NE(voters, nullptr);
    ui.CheckProbes({{voters->Rect.right - 4, voters->Rect.top + 4, WHITE, 6}});
    GUI_IconBase* gdp = UIHarness::IconOf("GDP");
    ASSERT_NE(gdp, nullptr);
    const POINT disc = DiscPoint(gdp);
    const Colour blue = ui.PixelAt(disc.x, disc.y);
    EXPECT_GT(blue.B, blue.R + 80) << blue.R << "," << blue.G << "," << blue.B;
    EXPECT_LT(DarkestIn(ui, PictureArea(gdp)), 80) << "the value's picture";
    ui.SaveShot("08_main_screen");

    const std::vector<POINT> others = UnlinkedDiscs(gdp);
    ASSERT_FALSE(others.empty());
    ui.MoveMouse(int(gdp->CentreX()), int(gdp->CentreY()));
    ui.StepFrames(REST_FRAMES, UIHarness::Frames::Drawn);
    ui.SaveShot("09_rest_on_a_value");
    ExpectFadedOut(ui, gdp, others);
    EXPECT_GT(DrawnLines(ui, gdp), 0);
    EXPECT_FALSE(Near(ui.PixelAt(disc.x, disc.y), SCREEN_BACKGROUND, 8));

    // Away from it, everything comes back.
    ui.MoveMouse(2, 2);
    ui.StepFrames(61, UIHarness::Frames::Drawn);
    EXPECT_FALSE(Near(ui.PixelAt(others.front().x, others.front().y), SCREEN_BACKGROUND, 8));
}

bool AnyIssue(const SIM_Issue*)
{
    return true;
}

// An event that opens the event dialog (a minister's resignation has its own message).
bool PlainEvent(const SIM_Issue* issue)
{
    const auto* event = static_cast<const SIM_Event*>(issue->PObject);
    return event && event->Name != GUI_Issue::RESIGNATION_EVENT;
}

// Turns until a report has held a dilemma and an event: each dilemma answered with its first
// option, the first event read; then back to the main screen.
void PlayTurns(UIHarness& ui)
{
    GUI_ControlPanelButton* next =
        GUI_TopStrip::PTheWindow->PControlPanel->Buttons[GUI_ControlPanel::NEXT_TURN];
    bool answered = false, read = false;
    for (int turn = 1; turn <= MAX_TURNS && !(answered && read); ++turn)
    {
        SCOPED_TRACE("turn " + std::to_string(turn));
        ASSERT_EQ(SIM_GetGameplay().CurrentTurn, turn - 1);
        ui.ClickByName("NEXTTURNBUTTON");
        ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
        ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight / 2));
        ASSERT_EQ(SIM_GetGameplay().CurrentTurn, turn);
        GUI_NextTurn* report = GUI_NextTurn::PTheWindow;
        ASSERT_NE(report, nullptr) << "no quarterly report after the turn";
        next = GUI_TopStrip::PTheWindow->PControlPanel->Buttons[GUI_ControlPanel::NEXT_TURN];
        if (turn == 1)
        {
            ui.MoveMouse(2, ui.ScreenHeight - 2, UIHarness::Frames::Drawn);
            const RECT panel = report->Panel;
            ui.CheckProbes({{panel.left + 20, panel.top + 12, WHITE, 40},
                            {panel.right - 20, panel.bottom - 25, WHITE, 40}});
            EXPECT_LT(DarkestIn(ui, RECT{panel.left + 20, panel.top + 25, panel.left + 300, panel.top + 55}),
                      60);
            ASSERT_FALSE(report->Cards.empty());
            ui.SaveShot("10_report");
        }

        // Every dilemma of the turn, through its card.
        for (int dilemmas = 0; dilemmas < 10; ++dilemmas)
        {
            GUI_Issue* card = FindCard(ui, ISSUE_DILEMMA, AnyIssue);
            if (!card)
                break;
            EXPECT_EQ(next->TooltipKey, "CPANEL_NEXTTURN_DIL_TT");
            const SIM_Issue* issue = card->PIssue;
            ClickCentre(ui, card->Rect);
            GUI_Dilemma* dialog = GUI_Dilemma::PTheWindow;
            ASSERT_NE(dialog, nullptr);
            ASSERT_FALSE(dialog->Options.empty());
            ui.StepFrames(1, UIHarness::Frames::Drawn);
            EXPECT_LT(DarkestIn(ui, dialog->Options.front()->PSelect->Rect), 90);
            if (!answered)
                ui.SaveShot("11_dilemma");
            ASSERT_NO_FATAL_FAILURE(ChooseTheFirstOption(ui, report, issue));
            answered = true;
        }
        EXPECT_FALSE(SIM_GetIssueManager().DilemmasPending());
        EXPECT_NE(next->TooltipKey, "CPANEL_NEXTTURN_DIL_TT");

        if (!read)
        {
            if (GUI_Issue* card = FindCard(ui, ISSUE_EVENT, PlainEvent))
            {
                ClickCentre(ui, card->Rect);
                ASSERT_NE(GUI_Event::PTheWindow, nullptr);
                EXPECT_EQ(GUI_Event::PTheWindow->PEvent, card->PIssue->PObject);
                ui.StepFrames(1, UIHarness::Frames::Drawn);
                EXPECT_LT(DarkestIn(ui, GUI_Event::PTheWindow->Rect), 90);
                ui.SaveShot("12_event");
                ClickCentre(ui, GUI_Event::PTheWindow->PCloseButton->Rect);
                EXPECT_EQ(GUI_Event::PTheWindow, nullptr);
                EXPECT_EQ(GUI_NextTurn::PTheWindow, report);
                read = true;
            }
        }

        ui.ClickTextButton("NEXT_TURN_CONTINUE");
        EXPECT_EQ(GUI_NextTurn::PTheWindow, nullptr);
        ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
        ui.MoveMouse(2, 2);
        ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
        ASSERT_FALSE(GUI_GetWindowManager().HasFullscreen());
    }
    EXPECT_TRUE(answered) << "no dilemma within " << MAX_TURNS << " turns";
    EXPECT_TRUE(read) << "no event within " << MAX_TURNS << " turns";
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.CheckProbes({{BareSpot().x, BareSpot().y, SCREEN_BACKGROUND, 2}});
    ui.SaveShot("13_main_screen_after_the_turns");
}

// A value's window and the value a strip names, then a situation's window.
void DetailsWindows(UIHarness& ui)
{
    GUI_IconBase* gdp = UIHarness::IconOf("GDP");
    ASSERT_NE(gdp, nullptr);
    ui.Click(int(gdp->CentreX()), int(gdp->CentreY()));
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    GUI_SimValueDetails* window = GUI_SimValueDetails::PTheWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->PValue->Name, "GDP");
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    // The history line, in its colour, across the graph.
    const LibColor& line = GUI_NeuronGraph::LINE_COLOUR;
    const Colour blue{line.r, line.g, line.b};
    EXPECT_GT(CountNear(ui, window->PGraph->Rect, blue, 40), window->PGraph->Width / 2) << "no graph line";
    ui.SaveShot("14_value_details");

    ASSERT_NO_FATAL_FAILURE(FollowAStripToAnotherValue(ui, window));
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    ui.SaveShot("15_named_value");
    ui.ClickByName(GUI_SimValueDetails::CLOSE_NAME);
    EXPECT_EQ(GUI_SimValueDetails::PTheWindow, nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_FALSE(GUI_GetWindowManager().HasFullscreen());

    GUI_IconBase* situation = FirstIcon(GUI_SituationIcon::NAME);
    if (situation)
    {
        ui.Click(int(situation->CentreX()), int(situation->CentreY()));
        ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
        ASSERT_NE(GUI_SituationDetails::PTheWindow, nullptr);
        EXPECT_EQ(GUI_SituationDetails::PTheWindow->PSituation->PIcon, situation);
        ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
        EXPECT_LT(DarkestIn(ui, GUI_SituationDetails::PTheWindow->Rect), 90);
        ui.SaveShot("16_situation_details");
        ui.ClickByName(GUI_SituationDetails::CLOSE_NAME);
        EXPECT_EQ(GUI_SituationDetails::PTheWindow, nullptr);
        ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    }
    ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    EXPECT_FALSE(GUI_GetWindowManager().HasFullscreen());
    ui.CheckProbes({{BareSpot().x, BareSpot().y, SCREEN_BACKGROUND, 2}});
    ui.SaveShot("17_main_screen");
}
} // namespace

TEST(FirstPlayableLoop, FromTheSplashThroughTheTurnsAndTheDetailsToTheClose)
{
    UIHarness ui(1280, 800);
    ASSERT_NO_FATAL_FAILURE(StartFresh(ui));
    ASSERT_NO_FATAL_FAILURE(SplashToMenu(ui));
    ASSERT_NO_FATAL_FAILURE(MenuToMainScreen(ui));
    ASSERT_NO_FATAL_FAILURE(MainScreen(ui));
    ASSERT_NO_FATAL_FAILURE(PlayTurns(ui));
    ASSERT_NO_FATAL_FAILURE(DetailsWindows(ui));

    // The close, as the window's close button gives it.
    EXPECT_EQ(ui.Close(), 0);
    EXPECT_FALSE(ui.Running());
    EXPECT_FALSE(std::filesystem::exists(ui.Home() + "/crash.log"));
    EXPECT_EQ(ui.ErrorLog(), "");
}

TEST(FirstPlayableLoop, OnANarrowScreenUpToTheTurns)
{
    UIHarness ui(1024, 768);
    ASSERT_NO_FATAL_FAILURE(StartFresh(ui));
    ASSERT_NO_FATAL_FAILURE(SplashToMenu(ui));
    ASSERT_NO_FATAL_FAILURE(MenuToMainScreen(ui));
    ASSERT_EQ(GUI_TopStrip::TOPSTRIPHEIGHT, 52);
    ASSERT_NO_FATAL_FAILURE(MainScreen(ui));
    ASSERT_NO_FATAL_FAILURE(PlayTurns(ui));
}
