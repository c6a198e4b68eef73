// A whole game won, as a player plays it in a real window at 1280 x 800 full screen with the
// campaign pack, from a first start on a fresh user folder: the menus, the mission chosen and
// customised, the loading screen, the briefing and the adviser's first lessons; turn after turn
// through the report, with the government's and the voters' screens on the way; the campaign on
// the eve of the election; the election won and a turn of the second term; then the game saved
// under a typed name, left for the main menu and loaded back as it was, and one more turn. The
// walk is split over three processes, each handing its game to the next as a save written by
// the game's own writer (CTest runs them in order); each keeps a screenshot and checks the
// layout of every screen and window it reaches, and ends through the window's close with no
// crash log and no report.
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "APP_ModSupport.h"
#include "AchievementSupport.h"
#include "EndToEndSupport.h"
#include "FrontEndSupport.h"
#include "GClock.h"
#include "GEngine.h"
#include "GUI_BaseElement.h"
#include "GUI_ButtonText.h"
#include "GUI_Cabinet.h"
#include "GUI_Campaigncraft.h"
#include "GUI_CloseButton.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_CustomiseDialog.h"
#include "GUI_Donors.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_ElectFundraisingTab.h"
#include "GUI_ElectPerceptionsTab.h"
#include "GUI_ElectSpeechesTab.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_Elect_PledgeMade.h"
#include "GUI_ElectionResults.h"
#include "GUI_ElectionSidebar.h"
#include "GUI_ElectionVoterQueue.h"
#include "GUI_ExpensesTab.h"
#include "GUI_FeatureManager.h"
#include "GUI_Finance.h"
#include "GUI_FocusGroup.h"
#include "GUI_FocusGroupMember.h"
#include "GUI_FocusGroupPeople.h"
#include "GUI_IconButton.h"
#include "GUI_InGameOptions.h"
#include "GUI_Intel.h"
#include "GUI_LoadGame.h"
#include "GUI_LoadGameList.h"
#include "GUI_LoadGameStrip.h"
#include "GUI_LoadingScreen.h"
#include "GUI_ManifestoPledge.h"
#include "GUI_Mission.h"
#include "GUI_MissionBrowser.h"
#include "GUI_MissionDetails.h"
#include "GUI_NewElectionScreen.h"
#include "GUI_NewPolicies.h"
#include "GUI_NewPolicyStrip.h"
#include "GUI_Perception.h"
#include "GUI_PerceptionInputs.h"
#include "GUI_PerceptionValue.h"
#include "GUI_PieChart.h"
#include "GUI_PieSegment.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyList.h"
#include "GUI_Polls.h"
#include "GUI_PollsBar.h"
#include "GUI_PotentialMinister.h"
#include "GUI_PotentialMinisters.h"
#include "GUI_SaveGame.h"
#include "GUI_SaveStripBase.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_SelectedMinister.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SituationDetails.h"
#include "GUI_SituationIcon.h"
#include "GUI_SoundByte.h"
#include "GUI_SoundbyteList.h"
#include "GUI_SpeechProgress.h"
#include "GUI_SpinDialog.h"
#include "GUI_SpinEvent.h"
#include "GUI_SpinResultsDialog.h"
#include "GUI_SplashScreen.h"
#include "GUI_StartScreen.h"
#include "GUI_TutorialHighlighter.h"
#include "GUI_VoterDetails.h"
#include "GUI_VoterTypeStrip.h"
#include "GUI_VotingIntentions.h"
#include "GUI_WindowManager.h"
#include "GameWalkSupport.h"
#include "MainScreenSupport.h"
#include "PieSupport.h"
#include "PolicyWindowSupport.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_ElectionManager.h"
#include "SIM_ElectionResults.h"
#include "SIM_Gameplay.h"
#include "SIM_ManifestoManager.h"
#include "SIM_Minister.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_Situation.h"
#include "SIM_SpeechManager.h"
#include "SIM_SpinManager.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "VoterWalkSupport.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
namespace fs = std::filesystem;

// The mission played, whose first election is won whatever the player does, and the saves that carry the game
// from one part to the next.
const std::string& MISSION = e2e::LANDSLIDE;
constexpr const char* MID_TERM = "winning_run_mid_term";
constexpr const char* SECOND_TERM = "winning_run_second_term";
// Turns played at most before the eve of the election.
constexpr int WINNING_MAX_TURNS = 20;

// As at a first start on a fresh user folder, the fixture mod installed with the campaign pack,
// and the adviser's pages to be read.
void StartFreshWithTutorial(UIHarness& ui)
{
    ui.BShowTutorial = true;
    ASSERT_NO_FATAL_FAILURE(e2e::StartFresh(ui, true));
}

int Step()
{
    return GUI_GetTutorial().CurrentEventID;
}

GUI_ControlPanelButton* PanelButton(unsigned long index)
{
    return GUI_TopStrip::PTheWindow->PControlPanel->Buttons[index];
}

void ClickPanelButton(UIHarness& ui, unsigned long index)
{
    ClickCentre(ui, PanelButton(index)->Rect);
    ui.StepFrames(2);
}

// The splash, the main menu, the mission browser, the customisation, the loading screen and the
// briefing with the adviser's first page.
void MenuToBriefing(UIHarness& ui)
{
    ASSERT_NO_FATAL_FAILURE(e2e::SplashToMenu(ui, "02_main_menu"));
    const int L = ui.ScreenWidth / 2 - 512, T = ui.ScreenHeight / 2 - 256;
    const RECT newGame = GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_NEWGAME]->Rect;
    ui.CheckProbes({{L + STRIPE_LEFT + 6, T + STRIPE_Y, MENU_ACCENT, 24},
                    {newGame.left + MENU_DISC_X, newGame.top + MENU_DISC_Y, MENU_DISC, 12}});

    ASSERT_NO_FATAL_FAILURE(e2e::OpenMissionBrowser(ui));
    ASSERT_NO_FATAL_FAILURE(e2e::ChooseMission(ui, MISSION));
    Look(ui, "03_mission_browser", 2);
    GUI_MissionBrowser* browser = GUI_MissionBrowser::PTheWindow;
    EXPECT_LT(DarkestIn(ui, browser->PDetails->PPlayButton->Rect), 90) << "the Play button's label";
    ASSERT_NO_FATAL_FAILURE(e2e::PlayToCustomisation(ui));
    Look(ui, "04_customisation", 2);
    EXPECT_LT(DarkestIn(ui, GUI_CustomiseDialog::PTheWindow->PPlayButton->Rect), 90);

    // The job runs beside the frames until the gears are seen turning.
    ASSERT_NO_FATAL_FAILURE(PlayAndWatchTheGears(ui,
                                                 [&]
                                                 {
                                                     ui.SaveShot("05_loading");
                                                     ui.CheckLayout("05_loading");
                                                 }));
    GUI_LoadingScreen& loading = GUI_GetLoadingScreen();
    ASSERT_TRUE(ui.RunUntil([&] { return loading.BReady.load(); }, 600));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("06_loading_ready");
    ui.CheckLayout("06_loading_ready");
    ui.Click(ui.ScreenWidth / 2, ui.ScreenHeight / 2);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_EQ(SIM_GetMissions().GetCurrent()->Name, MISSION);
    ASSERT_NE(GUI_StartScreen::PTheWin, nullptr);
    ASSERT_NE(GUI_TutorialWindow::PTheWindow, nullptr);
    EXPECT_EQ(GUI_TutorialWindow::PTheWindow->PEvent->Name, "Welcome");
    Look(ui, "07_start_screen", 60);
    GUI_BaseElement* start = GUI_BaseElement::GetByName("STARTDIALOG");
    ASSERT_NE(start, nullptr);
    EXPECT_LT(DarkestIn(ui, start->Rect), 90) << "the briefing's texts";
}

// The "Welcome" thread followed through its awaited clicks: the briefing closed, the web, the
// new-policies button, a policy introduced at its strongest setting, and the next turn.
void WelcomeLessons(UIHarness& ui, std::string& introducedName)
{
    const int first = Step();
    ui.ClickByName("STARTDIALOG_CLOSE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_EQ(Step(), first + 1);
    Look(ui, "08_welcome_web", 60);
    ui.ClickByName("TUTORIAL_NEXT");
    EXPECT_EQ(Step(), first + 2);
    Look(ui, "09_welcome_new_policies", 60);
    EXPECT_FALSE(GUI_GetFeatureManager().IsButtonAllowed("NEXTTURNBUTTON"))
        << "the lesson waits for its button";
    ui.ClickByName("NEWPOLICYBUTTON");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_EQ(Step(), first + 3);
    ASSERT_NE(GUI_NewPolicies::PTheWindow, nullptr);
    Look(ui, "10_welcome_strips", 60);
    SIM_GetPoliticalCapital().CurrentPoints = std::max(SIM_GetPoliticalCapital().CurrentPoints, 200);
    GUI_NewPolicies* list = GUI_NewPolicies::PTheWindow;
    ASSERT_FALSE(list->PPolicyList->VisibleStrips.empty());
    const GUI_NewPolicyStrip* strip = list->PPolicyList->VisibleStrips.front();
    SIM_Policy* introduced = strip->PPolicy;
    introducedName = introduced->Name;
    ClickCentre(ui, strip->Rect);
    EXPECT_EQ(Step(), first + 4);
    Look(ui, "11_welcome_implement", 60);
    ui.ClickByName("IMPLEMENTPOLICY");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_EQ(Step(), first + 5);
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_TRUE(GUI_PolicyDetails::PTheWindow->BNewPolicy);
    ui.StepFrames(60, UIHarness::Frames::Drawn);
    ui.SaveShot("12_welcome_slider");
    ui.CheckLayout("12_welcome_slider");
    ui.ClickByName("TUTORIAL_NEXT");
    EXPECT_EQ(Step(), first + 6);
    DragKnobTo(ui, 1.0f);
    ui.MoveMouse(2, 2);
    ui.StepFrames(60, UIHarness::Frames::Drawn);
    ui.SaveShot("13_welcome_apply");
    ui.CheckLayout("13_welcome_apply");
    ui.ClickByName("POLICY_APPLY");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_TRUE(introduced->BActive);
    EXPECT_FLOAT_EQ(introduced->Value, 1.0f);
    EXPECT_NE(UIHarness::IconOf(introduced->Name), nullptr);
    EXPECT_EQ(Step(), first + 7);
    Look(ui, "14_welcome_next_turn", 60);
}

// The budget's three tabs, and a slice of the pie to its policy and back.
void Budget(UIHarness& ui, const std::string& step)
{
    ClickPanelButton(ui, 2);
    GUI_Finance* budget = GUI_Finance::PTheWindow;
    ASSERT_NE(budget, nullptr);
    Look(ui, step + "_budget");
    for (const char* tab : {"FINANCE_TAB_INCOME", "FINANCE_TAB_CHART", "FINANCE_TAB_EXPENSES"})
    {
        ui.ClickByName(tab);
        Look(ui, step + "_budget_" + tab, 20);
    }
    ASSERT_EQ(budget->CurrentTab, 0);
    GUI_PieChart* pie = budget->PExpensesTab->PPieChart;
    const SIM_Policy* policy = ClickFirstPolicySlice(ui, pie);
    ASSERT_NE(policy, nullptr);
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow->PPolicy, policy);
    Look(ui, step + "_policy_from_slice", 2);
    ui.ClickByName(GUI_PolicyDetails::CLOSE_NAME);
    ui.StepFrames(2);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Finance::PTheWindow, budget) << "back in the budget";
    ui.ClickByName(GUI_Finance::CLOSE_NAME);
    ui.StepFrames(30);
    EXPECT_EQ(GUI_Finance::PTheWindow, nullptr);
}

// The cabinet: a minister fired and another hired for the post from the candidates.
void Cabinet(UIHarness& ui, const std::string& step)
{
    ClickPanelButton(ui, 5);
    GUI_Cabinet* cabinet = GUI_Cabinet::PTheWindow;
    ASSERT_NE(cabinet, nullptr);
    Look(ui, step + "_cabinet");
    SIM_PolicyGroup* post = cabinet->PSelectedMinister->PGroup;
    ASSERT_NE(post, nullptr);
    SIM_Minister* fired = post->GetMinister();
    ASSERT_NE(fired, nullptr);
    ui.ClickByName(GUI_SelectedMinister::FIRE_NAME);
    EXPECT_EQ(post->GetMinister(), nullptr);
    Look(ui, step + "_minister_fired", 2);
    ui.ClickByName(GUI_SelectedMinister::HIRE_NAME);
    GUI_PotentialMinisters* list = GUI_PotentialMinisters::PTheWindow;
    ASSERT_NE(list, nullptr);
    Look(ui, step + "_candidates", 2);
    ASSERT_FALSE(list->Cards.empty());
    SIM_Minister* chosen = list->Cards[0]->PMinister;
    EXPECT_NE(chosen, fired);
    ClickCentre(ui, list->Cards[0]->PHireButton->Rect);
    EXPECT_EQ(post->GetMinister(), chosen);
    ASSERT_NE(GUI_Cabinet::PTheWindow, nullptr);
    Look(ui, step + "_minister_hired");
    ui.ClickByName(GUI_Cabinet::CLOSE_NAME);
    ui.StepFrames(30);
    EXPECT_EQ(GUI_Cabinet::PTheWindow, nullptr);
}

// A policy in force raised a notch and applied, another cancelled.
void ChangeAndCancelPolicies(UIHarness& ui, const std::string& step, const std::string& introducedName)
{
    SIM_GetPoliticalCapital().CurrentPoints = std::max(SIM_GetPoliticalCapital().CurrentPoints, 200);
    SIM_Policy* changed = FindPolicy(
        [&](SIM_Policy* p)
        {
            return p->BActive && p->Name != introducedName && p->PSliderConfig &&
                   p->PSliderConfig->NotchCount >= 3 && p->GetSlider() < 1 &&
                   std::fabs(p->Value - p->GetSlider()) < 1e-4f && UIHarness::IconOf(p->Name);
        });
    ASSERT_NE(changed, nullptr);
    const float from = changed->GetSlider();
    GUI_IconBase* icon = UIHarness::IconOf(changed->Name);
    ui.Click(int(icon->CentreX()), int(icon->CentreY()));
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    DragKnobTo(ui, from + Notch(changed));
    Look(ui, step + "_slider_moved");
    ui.ClickTextButton("POLICY_APPLY_BUTTON");
    ASSERT_NE(GUI_ConfirmDialog::PTheWindow, nullptr);
    Look(ui, step + "_apply_confirmation", 2);
    ui.ClickTextButton("CONFIRM_OK");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
    EXPECT_FLOAT_EQ(changed->GetSlider(), from + Notch(changed));
    EXPECT_EQ(SIM_GetChangelog().Entries.back().Type, SIM_ChangeEvent::CHANGE_POLICY_RAISED);

    SIM_Policy* cancelled = FindPolicy(
        [&](SIM_Policy* p)
        {
            return p->BActive && p->CanBeCancelled() && p != changed && p->Name != introducedName &&
                   UIHarness::IconOf(p->Name);
        });
    ASSERT_NE(cancelled, nullptr);
    icon = UIHarness::IconOf(cancelled->Name);
    ui.Click(int(icon->CentreX()), int(icon->CentreY()));
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.ClickTextButton("POLICY_CANCEL_BUTTON");
    Look(ui, step + "_cancel_confirmation", 2);
    ui.ClickTextButton("CONFIRM_OK");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_FALSE(cancelled->BActive);
    EXPECT_EQ(UIHarness::IconOf(cancelled->Name), nullptr);
    Look(ui, step + "_cancelled", 2);
}

// The polls' five tabs, a voter group's details and its focus group, the intelligence window,
// the voting intentions.
void VoterScreens(UIHarness& ui, const std::string& step)
{
    ClickPanelButton(ui, 1);
    ASSERT_NE(GUI_Polls::PTheWindow, nullptr);
    Look(ui, step + "_polls");
    for (unsigned long tab = GUI_Polls::TAB_FOCUSGROUP; tab < GUI_Polls::TAB_COUNT; ++tab)
    {
        ClickCentre(ui, GUI_Polls::PTheWindow->PTabButtons[tab]->Rect);
        EXPECT_EQ(GUI_Polls::PTheWindow->CurrentTab, int(tab));
        if (tab != GUI_Polls::TAB_COMPASS)
        {
            Look(ui, step + "_polls_tab_" + std::to_string(tab));
            continue;
        }
        // The compass's trail: where the party barely moved from one turn to the next, the
        // turns' numbered dots lie on one another, the newest drawn over the older and hiding
        // their numbers; that is no text over text as the player sees it.
        ui.MoveMouse(2, ui.ScreenHeight - 2);
        ui.StepFrames(30, UIHarness::Frames::Drawn);
        const std::string shot = step + "_polls_tab_" + std::to_string(tab);
        ui.SaveShot(shot);
        const std::string dot = "of GUI_CompassTurn";
        for (const std::string& finding : ui.LayoutFindings())
        {
            const size_t first = finding.find(dot);
            if (first == std::string::npos || finding.find(dot, first + 1) == std::string::npos)
                ADD_FAILURE() << shot << ": " << finding;
        }
    }
    ui.ClickByName(GUI_Polls::CLOSE_NAME);
    ui.StepFrames(30);
    ASSERT_EQ(GUI_Polls::PTheWindow, nullptr);

    ASSERT_NO_FATAL_FAILURE(GroupDetailsAndAFigure(
        ui, "Retired", [&](const std::string& shot) { Look(ui, shot); }, step + "_voter_details",
        step + "_focus_group"));

    ClickPanelButton(ui, 0);
    ASSERT_NE(GUI_Intel::PTheWindow, nullptr);
    Look(ui, step + "_intelligence");
    ui.ClickByName(GUI_Intel::CLOSE_NAME);
    ui.StepFrames(30);
    ASSERT_EQ(GUI_Intel::PTheWindow, nullptr);

    ui.ClickByName(GUI_PollsBar::NAME);
    ASSERT_NE(GUI_VotingIntentions::PTheWindow, nullptr);
    Look(ui, step + "_voting_intentions");
    ui.ClickByName(GUI_VotingIntentions::CLOSE_NAME);
    ui.StepFrames(30);
    ASSERT_EQ(GUI_VotingIntentions::PTheWindow, nullptr);
}

// A value's details, and the value one of its strips names.
void ValueDetails(UIHarness& ui, const std::string& step)
{
    GUI_IconBase* gdp = UIHarness::IconOf("GDP");
    ASSERT_NE(gdp, nullptr);
    ui.Click(int(gdp->CentreX()), int(gdp->CentreY()));
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_NE(GUI_SimValueDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_SimValueDetails::PTheWindow->PValue->Name, "GDP");
    Look(ui, step + "_value_details", 2);
    ASSERT_NO_FATAL_FAILURE(FollowAStripToAnotherValue(ui, GUI_SimValueDetails::PTheWindow));
    Look(ui, step + "_named_value", 2);
    ui.ClickByName(GUI_SimValueDetails::CLOSE_NAME);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_EQ(GUI_SimValueDetails::PTheWindow, nullptr);
}

// A situation's details through its icon, when one is in force; false when none is.
bool SituationDetails(UIHarness& ui, const std::string& step)
{
    GUI_IconBase* situation = FirstIcon(GUI_SituationIcon::NAME);
    if (!situation)
        return false;
    ui.Click(int(situation->CentreX()), int(situation->CentreY()));
    WaitForTransition(ui);
    EXPECT_NE(GUI_SituationDetails::PTheWindow, nullptr);
    if (!GUI_SituationDetails::PTheWindow)
        return false;
    EXPECT_EQ(GUI_SituationDetails::PTheWindow->PSituation->PIcon, situation);
    Look(ui, step + "_situation_details", 2);
    EXPECT_LT(DarkestIn(ui, GUI_SituationDetails::PTheWindow->Rect), 90);
    ui.ClickByName(GUI_SituationDetails::CLOSE_NAME);
    WaitForTransition(ui);
    EXPECT_EQ(GUI_SituationDetails::PTheWindow, nullptr);
    return true;
}

// The next-turn button to the report, through the loading screen.
void NextTurnToReport(UIHarness& ui, const std::string& step)
{
    const int turn = SIM_GetGameplay().CurrentTurn;
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN) << "the turn did not start";
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight / 2));
    ASSERT_EQ(SIM_GetGameplay().CurrentTurn, turn + 1);
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr) << "no report after the turn";
    Look(ui, step + "_report", 2);
}

// The report's continue button, back to the uncovered main screen.
void ContinueFromReport(UIHarness& ui)
{
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    EXPECT_EQ(GUI_NextTurn::PTheWindow, nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    ASSERT_FALSE(GUI_GetWindowManager().HasFullscreen());
    const POINT bare = BareSpot();
    ASSERT_GE(bare.x, 0);
    ui.CheckProbes({{bare.x, bare.y, SCREEN_BACKGROUND, 2}});
}
// The hand-over's adviser record, so that a page read in an earlier part stays read.
constexpr const char* SEEN_RECORD = "tut_seen.ini";

void StartFromHandover(UIHarness& ui, const std::string& save)
{
    const std::string seen = std::string(PALVANE_UI_HANDOVER_FOLDER) + "/" + save + "_" + SEEN_RECORD;
    if (fs::exists(seen))
        ui.WriteHomeFile(SEEN_RECORD, testsupport::ReadFile(seen));
    ASSERT_NO_FATAL_FAILURE(StartFreshWithTutorial(ui));
    ASSERT_NO_FATAL_FAILURE(TakeOver(ui, save));
}

// The save for the next part, with the adviser's record beside it.
void HandOverWithRecord(UIHarness& ui, const std::string& save)
{
    ASSERT_NO_FATAL_FAILURE(HandOver(save));
    const std::string seen = ui.Home() + "/" + SEEN_RECORD;
    const std::string kept = std::string(PALVANE_UI_HANDOVER_FOLDER) + "/" + save + "_" + SEEN_RECORD;
    std::error_code ignored;
    fs::remove(kept, ignored);
    if (fs::exists(seen))
        fs::copy_file(seen, kept);
}

// Turn after turn from the open report, each report worked through, until the election is that
// many turns away; the government's and the voters' screens in the first turns, a situation's
// details once one is in force.
void PlayTurnsUntil(UIHarness& ui, int turnsLeft, const std::string& introduced, int& answered, int& read,
                    bool& situation)
{
    for (int played = 0; played < WINNING_MAX_TURNS; ++played)
    {
        const int turn = SIM_GetGameplay().CurrentTurn;
        SCOPED_TRACE("turn " + std::to_string(turn));
        const std::string at = "t" + std::string(turn < 10 ? "0" : "") + std::to_string(turn);
        ASSERT_NO_FATAL_FAILURE(WorkThroughReport(ui, at, answered, read));
        ASSERT_NO_FATAL_FAILURE(ContinueFromReport(ui));
        if (turn == 1)
        {
            ASSERT_NO_FATAL_FAILURE(ChangeAndCancelPolicies(ui, at, introduced));
            ASSERT_NO_FATAL_FAILURE(Budget(ui, at));
            ASSERT_NO_FATAL_FAILURE(Cabinet(ui, at));
        }
        if (turn == 2)
        {
            ASSERT_NO_FATAL_FAILURE(VoterScreens(ui, at));
            ASSERT_NO_FATAL_FAILURE(ValueDetails(ui, at));
        }
        if (!situation && turn >= 2)
            situation = SituationDetails(ui, at);
        if (::testing::Test::HasFatalFailure())
            return;
        if (SIM_GetElections().TurnsUntilElection <= turnsLeft)
            return;
        ASSERT_NO_FATAL_FAILURE(NextTurnToReport(ui, at));
    }
    FAIL() << "the election never came nearer than " << SIM_GetElections().TurnsUntilElection << " turns";
}
} // namespace

TEST(WinningRun, A1_FromAFirstStartTurnByTurnToTheMiddleOfTheTerm)
{
    std::error_code ignored;
    fs::remove(HandoverPath(MID_TERM), ignored);
    UIHarness ui(1280, 800);
    ASSERT_NO_FATAL_FAILURE(StartFreshWithTutorial(ui));
    ASSERT_NO_FATAL_FAILURE(MenuToBriefing(ui));
    std::string introduced;
    ASSERT_NO_FATAL_FAILURE(WelcomeLessons(ui, introduced));

    // The lessons' last step is the next-turn button; the report opens its own page.
    ASSERT_NO_FATAL_FAILURE(NextTurnToReport(ui, "15_turn_1"));
    EXPECT_TRUE(GUI_GetTutorial().IsSeen("Welcome Next Turn"));
    EXPECT_TRUE(GUI_GetTutorialHighlighter().HighlightFilter.empty());
    int answered = 0, read = 0;
    bool situation = false;
    const int half = SIM_GetElections().TermLength / 2;
    ASSERT_NO_FATAL_FAILURE(PlayTurnsUntil(ui, half, introduced, answered, read, situation));
    EXPECT_GT(answered, 0) << "no dilemma answered";
    EXPECT_GT(read, 0) << "no event read";
    EXPECT_TRUE(situation) << "no situation came about";
    Look(ui, "50_middle_of_the_term", 2);

    ASSERT_NO_FATAL_FAILURE(HandOverWithRecord(ui, MID_TERM));
    ASSERT_NO_FATAL_FAILURE(e2e::CloseAndCheck(ui));
}

namespace
{
// A speech of two soundbytes given and played on the clock to its end.
void Speech(UIHarness& ui)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheSpeechOffer(ui, 2));
    GUI_ElectSpeechesTab* speeches = GUI_ElectSpeechesTab::PTheWindow;
    GUI_SoundbyteList* list = GUI_SoundbyteList::PTheWindow;
    Look(ui, "05_speeches", 2);
    ClickCentre(ui, list->SoundbyteCards[1]->Rect);
    ClickCentre(ui, list->SoundbyteCards[0]->Rect);
    EXPECT_EQ(list->CountSelected(), 2);
    ASSERT_TRUE(speeches->PSpeechButton->BEnabled);
    Look(ui, "06_two_soundbytes", 2);
    const int capital = SIM_GetPoliticalCapital().CurrentPoints;
    ClickCentre(ui, speeches->PSpeechButton->Rect);
    ui.StepFrames(2);
    EXPECT_EQ(GUI_Campaigncraft::PTheWindow, nullptr);
    GUI_SpeechProgress* playback = GUI_SpeechProgress::PTheWindow;
    ASSERT_NE(playback, nullptr);
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, capital - SIM_SpeechManager::SpeechCost());
    EXPECT_FALSE(SIM_GetSpeechManager().BSpeechAvailable);
    // The adviser's page on the crowd first: the speech waits while it is read.
    ReadAdviserPages(ui, "07_speech");
    for (int frame = 0; frame < 40; ++frame)
    {
        GClock::Advance(250);
        ui.StepFrames(1);
    }
    EXPECT_FALSE(playback->BFinished);
    Look(ui, "07_speech_half_way", 2);
    for (int frame = 0; frame < 60 && !playback->BFinished; ++frame)
    {
        GClock::Advance(250);
        ui.StepFrames(1);
    }
    ASSERT_TRUE(playback->BFinished);
    EXPECT_TRUE(playback->PContinueButton->BEnabled);
    Look(ui, "08_speech_played", 2);
    ClickCentre(ui, playback->PContinueButton->Rect);
    ui.StepFrames(2);
    ASSERT_EQ(GUI_SpeechProgress::PTheWindow, nullptr);
}

// The perceptions tab: a cause of trust followed to its details, and the dialog and the causes
// back once those close; then a spin and its result.
void PerceptionsAndSpin(UIHarness& ui)
{
    ASSERT_NO_FATAL_FAILURE(ClickCampaignTab(ui, GUI_Campaigncraft::TAB_PERCEPTIONS));
    GUI_ElectPerceptionsTab* perceptions = GUI_ElectPerceptionsTab::PTheWindow;
    ASSERT_NE(perceptions, nullptr);
    ASSERT_EQ(perceptions->Icons.size(), size_t(SIM_Perceptions::NUM_PERCEPTIONS));
    Look(ui, "10_perceptions", 2);

    ASSERT_NO_FATAL_FAILURE(FollowACauseOfTrustAndBack(
        ui, [&](const std::string& step) { Look(ui, step, 2); }, "11_"));

    // A spin on the first perception whose actions are all unused.
    perceptions = GUI_ElectPerceptionsTab::PTheWindow;
    ASSERT_NE(perceptions, nullptr);
    int target = -1;
    ASSERT_NO_FATAL_FAILURE(OpenASpinOfAnUnusedPerception(ui, perceptions, &target));
    GUI_SpinDialog* spin = GUI_SpinDialog::PTheWindow;
    ASSERT_NE(spin, nullptr);
    ASSERT_FALSE(spin->Cards.empty());
    GUI_SpinEvent* card = spin->Cards.front();
    ASSERT_TRUE(card->PSelect->BEnabled);
    Look(ui, "14_spin", 2);
    SpinChosen chosen;
    ASSERT_NO_FATAL_FAILURE(ChooseTheFirstSpinCard(ui, target, &chosen));
    GUI_SpinResultsDialog* result = chosen.Result;
    GClock::Advance(2100); // the bar's glide
    Look(ui, "15_spin_result", 2);
    EXPECT_FALSE(result->PValue->BAnimating);
    ClickCentre(ui, result->PCloseButton->Rect);
    ui.StepFrames(2);
    EXPECT_EQ(GUI_SpinResultsDialog::PTheWindow, nullptr);
    ASSERT_NE(GUI_Campaigncraft::PTheWindow, nullptr);
    Look(ui, "16_perceptions_after_spin", 2);
    ClickCentre(ui, GUI_Campaigncraft::PTheWindow->PCloseButton->Rect);
    ui.StepFrames(2);
    EXPECT_EQ(GUI_Campaigncraft::PTheWindow, nullptr);
}
} // namespace

TEST(WinningRun, A2_OnToTheEveTheCampaignTheElectionWonAndATurnOfTheSecondTerm)
{
    std::error_code ignored;
    fs::remove(HandoverPath(SECOND_TERM), ignored);
    UIHarness ui(1280, 800);
    ASSERT_NO_FATAL_FAILURE(StartFromHandover(ui, MID_TERM));
    Look(ui, "00_middle_of_the_term", 2);
    int answered = 0, read = 0;
    bool situation = true;
    ASSERT_NO_FATAL_FAILURE(NextTurnToReport(ui, "00"));
    ASSERT_NO_FATAL_FAILURE(PlayTurnsUntil(ui, 1, "", answered, read, situation));
    ASSERT_EQ(SIM_GetElections().TurnsUntilElection, 1);
    // Enough capital for a pledge, a speech and a spin, whatever the first term left.
    SIM_GetPoliticalCapital().CurrentPoints = std::max(SIM_GetPoliticalCapital().CurrentPoints, 100);
    Look(ui, "01_eve_of_the_election", 2);

    ASSERT_NO_FATAL_FAILURE(PledgeFromTheManifesto(ui));
    ASSERT_NO_FATAL_FAILURE(Speech(ui));
    ASSERT_NO_FATAL_FAILURE(OpenCampaignDialog(ui));
    ASSERT_NO_FATAL_FAILURE(ClickCampaignTab(ui, GUI_Campaigncraft::TAB_FUNDRAISING));
    ASSERT_NE(GUI_ElectFundraisingTab::PTheWindow, nullptr);
    GClock::Advance(1000); // the chart's lines revealed
    Look(ui, "09_fundraising", 2);
    ASSERT_NO_FATAL_FAILURE(PerceptionsAndSpin(ui));

    // Election night with the campaign's count: the queue and the sidebar, counted to the win.
    const int term = SIM_GetElections().CurrentTerm;
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight - 100));
    ui.StepFrames(30);
    GUI_ElectionResults* night = GUI_ElectionResults::PTheWindow;
    ASSERT_NE(night, nullptr);
    EXPECT_TRUE(night->BCampaign);
    EXPECT_NE(GUI_ElectionVoterQueue::PTheWindow, nullptr);
    const auto* count = dynamic_cast<const GUI_NewElectionScreen*>(night->PCountPanel);
    ASSERT_NE(count, nullptr) << "the campaign's count";
    ASSERT_NE(count->PSidebar, nullptr);
    EXPECT_TRUE(count->PSidebar->BVisible);
    EXPECT_EQ(GUI_NextTurn::PTheWindow, nullptr) << "no report before the count";
    Look(ui, "17_election_night", 2);
    ASSERT_NO_FATAL_FAILURE(CountTheVotes(ui, "18"));
    ASSERT_EQ(SIM_GetElectionResults().Result, SIM_ElectionResults::RESULT_WON);
    Look(ui, "19_won", 2);

    // On to the report, after any achievement's pop-up, and a turn of the second term.
    ui.ClickTextButton(GUI_ElectionResults::CONTINUE_KEY);
    ui.StepFrames(30);
    if (!GUI_AchievementUnlocked::ActiveWindows.empty())
    {
        Look(ui, "20_achievement_unlocked", 2);
        CloseAchievementPopUps(ui);
    }
    EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
    Look(ui, "21_report_of_the_new_term", 2);
    ASSERT_NO_FATAL_FAILURE(WorkThroughReport(ui, "22", answered, read));
    ASSERT_NO_FATAL_FAILURE(ContinueFromReport(ui));
    EXPECT_EQ(SIM_GetElections().CurrentTerm, term + 1);
    EXPECT_EQ(SIM_GetElections().TurnsUntilElection, SIM_GetElections().TermLength);
    ASSERT_NO_FATAL_FAILURE(NextTurnToReport(ui, "23_second_term"));
    EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr);
    EXPECT_EQ(SIM_GetElections().TurnsUntilElection, SIM_GetElections().TermLength - 1);
    ASSERT_NO_FATAL_FAILURE(WorkThroughReport(ui, "24", answered, read));
    ASSERT_NO_FATAL_FAILURE(ContinueFromReport(ui));
    Look(ui, "25_second_term", 2);

    ASSERT_NO_FATAL_FAILURE(HandOverWithRecord(ui, SECOND_TERM));
    ASSERT_NO_FATAL_FAILURE(e2e::CloseAndCheck(ui));
}

TEST(WinningRun, A3_SavedUnderATypedNameQuitLoadedBackAsItWasAndPlayedOn)
{
    UIHarness ui(1280, 800);
    ASSERT_NO_FATAL_FAILURE(StartFromHandover(ui, SECOND_TERM));
    Look(ui, "01_second_term", 2);

    // Escape: the in-game options; their Save: the dialog, a name typed and saved.
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(GUI_InGameOptions::PTheWindow, nullptr);
    Look(ui, "02_ingame_options", 2);
    ui.ClickTextButton("OPTIONS_SAVE");
    ASSERT_NE(GUI_SaveGame::PTheWindow, nullptr);
    EXPECT_EQ(GUI_InGameOptions::PTheWindow, nullptr);
    // As a keyboard delivers them: each character's text, and for the space its key too.
    for (char c : std::string("Second term"))
    {
        if (c == ' ')
            ui.PressKey(SDL_SCANCODE_SPACE);
        ui.TypeText(std::string(1, c));
    }
    Look(ui, "03_save_dialog", 2);
    const int turn = SIM_GetGameplay().CurrentTurn;
    const int capital = SIM_GetPoliticalCapital().CurrentPoints;
    const float gdp = SIM_GetSimValueManager().GetSimValue("GDP")->Value;
    ui.ClickTextButton("OPTIONS_SAVE");
    EXPECT_EQ(GUI_SaveGame::PTheWindow, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight - 100));
    ASSERT_TRUE(fs::exists(SIM_SaveGame::GetSavePath("Second term")));
    Look(ui, "04_saved", 2);

    // Quit to the main menu: the game released.
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(GUI_InGameOptions::PTheWindow, nullptr);
    ui.ClickTextButton("OPTIONS_QUIT");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_MAINMENU);
    EXPECT_FALSE(SIM_GetSimulation().BInitialised);
    Look(ui, "05_main_menu", 2);

    // The load screen, the save loaded: the same turn, capital and value.
    ClickCentre(ui, GUI_GetMainMenu().MenuButtons[GUI_MainMenu::BUTTON_LOADGAME]->Rect);
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADGAME);
    Look(ui, "06_load_screen", 2);
    GUI_LoadGameStrip* strip = nullptr;
    for (GUI_SaveStripBase* s : GUI_GetLoadGame().PList->Strips)
        if (s->SaveName == "Second term")
            strip = dynamic_cast<GUI_LoadGameStrip*>(s);
    ASSERT_NE(strip, nullptr);
    ClickCentre(ui, strip->PLoadButton->Rect);
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight - 100));
    EXPECT_TRUE(SIM_GetLoadGame().BLastLoadSucceeded);
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, turn);
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, capital);
    EXPECT_FLOAT_EQ(SIM_GetSimValueManager().GetSimValue("GDP")->Value, gdp);
    if (GUI_NextTurn::PTheWindow)
        ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    Look(ui, "07_loaded", 2);

    // One more turn.
    ASSERT_NO_FATAL_FAILURE(NextTurnToReport(ui, "08_one_more_turn"));
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, turn + 1);
    int answered = 0, read = 0;
    ASSERT_NO_FATAL_FAILURE(WorkThroughReport(ui, "09", answered, read));
    ASSERT_NO_FATAL_FAILURE(ContinueFromReport(ui));
    Look(ui, "10_played_on", 2);
    ASSERT_NO_FATAL_FAILURE(e2e::CloseAndCheck(ui));
}
