// The tutorial in a real window: its file as a spreadsheet program writes it, the chain of
// steps with its waits, the advisor window's place, the pages remembered in the user folder,
// the veil, and the game's own "Welcome" thread played from the main menu.

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "FrontEndSupport.h"
#include "GClock.h"
#include "GEngine.h"
#include "GUI_BaseElement.h"
#include "GUI_ButtonText.h"
#include "GUI_Cabinet.h"
#include "GUI_Campaigncraft.h"
#include "GUI_CloseButton.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_FeatureManager.h"
#include "GUI_Finance.h"
#include "GUI_IconBase.h"
#include "GUI_IconConnector.h"
#include "GUI_IconManager.h"
#include "GUI_Intel.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_NeuralEffect.h"
#include "GUI_NewPolicies.h"
#include "GUI_NewPolicyStrip.h"
#include "GUI_NextTurn.h"
#include "GUI_PartyManager.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyIcon.h"
#include "GUI_PolicyList.h"
#include "GUI_Polls.h"
#include "GUI_PollsVoterTypes.h"
#include "GUI_SimValueIcon.h"
#include "GUI_SpeechProgress.h"
#include "GUI_Tutorial.h"
#include "GUI_TextContainer.h"
#include "GUI_Tooltip.h"
#include "GUI_TutorialHighlighter.h"
#include "GUI_TutorialWindow.h"
#include "GUI_VoterTypeStrip.h"
#include "GUI_VotingIntentions.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "MainScreenSupport.h"
#include "PolicyWindowSupport.h"
#include "SIM_ManifestoManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Neuron.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_SpeechManager.h"
#include "TestSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

using namespace uitest;
using testsupport::ReadFile;

namespace
{
// As Python's csv module writes it: CRLF line ends, quoted fields where a comma or a quote
// stands, a note line and a header that are no rows.
const char* const FIXTURE =
    "Pages for the test\r\n"
    "#,id,name,title,modal,x,y,width,next,finish,trigger,text\r\n" // a header is a row: its numbers read as 0
    "#,1,Alpha,\"Hello, there\",0,-400,20,400,1,Highlight(FIN_A),Highlight(TRIG_A),"
    "\"Dear <PRESIDENT>, yes, <PRESIDENT>.   \"\r\n"
    "#,2,Beta,Second   ,0,x12,-10,500,0,Highlight(FIN_B),\"Highlight(TRIG_B);WaitFor(Some)\",Short\r\n"
    "#,5,Gamma,Third,0,100,100,500,1,,\"WaitFor(One);WaitFor(Two);AddAllowedButton(KEEP);AddAllowedButton();DisableFeature(F)\",Text\r\n"
    "#,6,Delta,Fourth,0,100,100,500,1,,QuitTutorial(),Text\r\n"
    "#,8,Epsilon,Fifth,0,100,100,500,1,Highlight(FIN_E),,Text\r\n";

size_t AdvisorWindows()
{
    const auto& windows = GUI_GetWindowManager().Windows;
    return size_t(std::count_if(windows.begin(), windows.end(), [](GUI_WindowBase* w)
                                { return dynamic_cast<GUI_TutorialWindow*>(w) != nullptr; }));
}

void Reset(GUI_Tutorial& tutorial)
{
    std::filesystem::remove(GUI_Tutorial::SeenPath());
    tutorial.Initialise();
}
} // namespace

TEST(Tutorial, StepsChainWaitsSeenListAndWindowPlace)
{
    UIHarness ui(1280, 800);
    StartInMenu(ui);
    SIM_GetMissions().SetCurrent(SIM_GetMissions().GetByName("varnholm"));
    const std::string job = SIM_GetMissions().GetCurrent()->JobTitle;
    ui.WriteHomeFile("fixture.csv", FIXTURE);
    GUI_Tutorial& tutorial = GUI_GetTutorial();
    GUI_TutorialHighlighter& veil = GUI_GetTutorialHighlighter();
    GUI_FeatureManager& gate = GUI_GetFeatureManager();
    tutorial.FilePath = ui.Home() + "/fixture.csv";
    ui.WriteHomeFile("tut_seen.ini", "[seen]\nNoSuchPage\n");
    tutorial.Initialise();

    // The file as read.
    ASSERT_EQ(tutorial.Events.size(), 6u);
    const GUI_TutorialEvent& alpha = *tutorial.Events[1];
    EXPECT_EQ(alpha.Title, "Hello, there");
    EXPECT_EQ(alpha.X, -400);
    EXPECT_TRUE(alpha.BShowNext);
    EXPECT_EQ(alpha.Text, "Dear <PRESIDENT>, yes, <PRESIDENT>.");
    EXPECT_EQ(tutorial.Events[2]->Title, "Second");
    EXPECT_EQ(tutorial.Events[2]->X, 0); // no number
    EXPECT_EQ(tutorial.Events[2]->OnTrigger, "Highlight(TRIG_B);WaitFor(Some)");
    EXPECT_TRUE(tutorial.SeenEvents.empty());

    // Unknown names and a name differing in case start nothing and write nothing.
    for (const char* name : {"Nothing", "alpha"})
        tutorial.StartTutorial(name);
    EXPECT_FALSE(tutorial.BTutorialActive);
    EXPECT_EQ(GUI_TutorialWindow::PTheWindow, nullptr);
    EXPECT_EQ(ReadFile(GUI_Tutorial::SeenPath()), "[seen]\nNoSuchPage\n");

    // Alpha: its window at 1280 - 400, the short text at the least height, the job title twice.
    tutorial.StartTutorial("Alpha");
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ASSERT_NE(GUI_TutorialWindow::PTheWindow, nullptr);
    GUI_TutorialWindow* window = GUI_TutorialWindow::PTheWindow;
    EXPECT_EQ(tutorial.CurrentEventID, 1);
    EXPECT_EQ(window->Rect.left, 880);
    EXPECT_EQ(window->Rect.top, 20);
    EXPECT_EQ(window->Rect.bottom - window->Rect.top, 198);
    EXPECT_EQ(window->BodyText, "Dear " + job + ", yes, " + job + ".");
    EXPECT_EQ(veil.HighlightFilter, "TRIG_A");
    // The unknown key is gone at the first write.
    EXPECT_EQ(ReadFile(GUI_Tutorial::SeenPath()), "[seen]\nAlpha\n\n");
    ui.SaveShot("tutorial_01_alpha");

    // Next: Alpha's finish runs before Beta's trigger.
    ui.ClickByName("TUTORIAL_NEXT");
    ASSERT_NE(GUI_TutorialWindow::PTheWindow, nullptr);
    window = GUI_TutorialWindow::PTheWindow;
    EXPECT_EQ(tutorial.CurrentEventID, 2);
    EXPECT_EQ(veil.HighlightFilter, "TRIG_B");
    EXPECT_EQ(tutorial.PendingNotificationName, "Some");
    EXPECT_EQ(ReadFile(GUI_Tutorial::SeenPath()), "[seen]\nAlpha\nBeta\n\n");
    // Beta ends only by its click; past the bottom it moves up to end there.
    EXPECT_FALSE(window->PNextButton->BVisible);
    EXPECT_EQ(window->Rect.bottom, 800);
    EXPECT_EQ(window->Rect.left, 0);
    tutorial.Notify("some");
    tutorial.Notify("Other");
    EXPECT_EQ(tutorial.CurrentEventID, 2);
    tutorial.Notify("Some");
    // No step 3: the chain ends with its window.
    EXPECT_EQ(GUI_TutorialWindow::PTheWindow, nullptr);
    EXPECT_FALSE(tutorial.BTutorialActive);
    EXPECT_EQ(tutorial.CurrentEventID, -1);
    EXPECT_EQ(veil.HighlightFilter, "FIN_B");
    tutorial.StartTutorial("Alpha"); // seen
    EXPECT_EQ(GUI_TutorialWindow::PTheWindow, nullptr);

    // A second wait replaces the first, with a report; a wait for the window's own Next button
    // is refused.
    ui.ExpectReport("PendingNotificationName.empty()");
    tutorial.StartTutorial("Gamma");
    EXPECT_EQ(tutorial.PendingNotificationName, "Two");
    tutorial.PendingNotificationName.clear();
    tutorial.WaitForButton("TUTORIAL_NEXT");
    EXPECT_TRUE(tutorial.PendingNotificationName.empty());
    EXPECT_TRUE(ui.LogHas("may not wait for TUTORIAL_NEXT"));
    tutorial.WaitForAction("Two");

    // A new thread while Gamma's window is open: Gamma's closes, one window shows Epsilon.
    tutorial.StartTutorial("Epsilon");
    ui.StepFrames(1);
    EXPECT_EQ(AdvisorWindows(), 1u);
    ASSERT_NE(GUI_TutorialWindow::PTheWindow, nullptr);
    EXPECT_EQ(GUI_TutorialWindow::PTheWindow->PEvent->Name, "Epsilon");
    EXPECT_TRUE(tutorial.PendingNotificationName.empty());

    // Quit: the window closes (its finish runs), the veil and gated features go, the allowed
    // buttons stay.
    veil.Highlight("X");
    ui.ClickTextButton("TUTORIAL_QUIT");
    EXPECT_EQ(GUI_TutorialWindow::PTheWindow, nullptr);
    EXPECT_FALSE(tutorial.BTutorialActive);
    EXPECT_TRUE(veil.HighlightFilter.empty());
    EXPECT_TRUE(gate.DisabledFeatures.empty());
    EXPECT_EQ(gate.AllowedButtons, (std::vector<std::string>{"KEEP", ""}));
    gate.ClearAllowedButtons();
    // Quit skips this lesson only, as its button says: a later thread whose page is unseen
    // still starts (below).
    EXPECT_FALSE(tutorial.IsSeen("Delta"));

    // A script's QuitTutorial: idle with the window still shown; its Next only closes it.
    tutorial.StartTutorial("Delta");
    EXPECT_FALSE(tutorial.BTutorialActive);
    ASSERT_NE(GUI_TutorialWindow::PTheWindow, nullptr);
    ui.ClickByName("TUTORIAL_NEXT");
    EXPECT_EQ(GUI_TutorialWindow::PTheWindow, nullptr);
    EXPECT_EQ(tutorial.CurrentEventID, 6); // no advance

    // The reset: every thread starts again.
    Reset(tutorial);
    EXPECT_TRUE(tutorial.SeenEvents.empty());
    tutorial.StartTutorial("Alpha");
    EXPECT_NE(GUI_TutorialWindow::PTheWindow, nullptr);
    ui.ClickTextButton("TUTORIAL_QUIT");

    // A large X is kept on screen on every side.
    Reset(tutorial);
    for (GUI_TutorialEvent* event : tutorial.Events)
        if (event->Name == "Epsilon")
            event->X = 5000;
    tutorial.StartTutorial("Epsilon");
    ASSERT_NE(GUI_TutorialWindow::PTheWindow, nullptr);
    EXPECT_EQ(GUI_TutorialWindow::PTheWindow->Rect.right, 1280);
    ui.ClickTextButton("TUTORIAL_QUIT");
    tutorial.FilePath = GUI_Tutorial::TUTORIAL_FILE;
}

namespace
{
int Step()
{
    return GUI_GetTutorial().CurrentEventID;
}

// What the page asks the player to use stands clear of the page, where it can be seen and
// clicked.
void ExpectClearOfThePage(const std::string& name)
{
    const GUI_BaseElement* element = GUI_BaseElement::GetByName(name);
    ASSERT_NE(element, nullptr) << name;
    ASSERT_NE(GUI_TutorialWindow::PTheWindow, nullptr);
    RECT common;
    EXPECT_FALSE(IntersectRect(&common, &element->Rect, &GUI_TutorialWindow::PTheWindow->Rect))
        << name << " lies under the page " << GUI_TutorialWindow::PTheWindow->PEvent->Name;
}

// A page of the thread after its fade-in, kept as a picture, and what it points at clear of it.
void ExpectPageShown(UIHarness& ui, const char* shot, const std::string& name)
{
    ui.StepFrames(60, UIHarness::Frames::Drawn);
    ui.SaveShot(shot);
    ExpectClearOfThePage(name);
}
} // namespace

// As a new player: a fresh user folder, the main menu, a new game; the "Welcome" thread is
// followed by its awaited clicks and Next to a policy introduced and a turn started.
TEST(Tutorial, WelcomeThreadGuidesAFirstGame)
{
    UIHarness ui(1280, 800);
    ui.BShowTutorial = true;
    ASSERT_TRUE(ui.Start());
    ASSERT_NO_FATAL_FAILURE(FromTheSplashToTheBriefing(ui));
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    GUI_Tutorial& tutorial = GUI_GetTutorial();
    ASSERT_NE(GUI_TutorialWindow::PTheWindow, nullptr);
    EXPECT_EQ(GUI_TutorialWindow::PTheWindow->PEvent->Name, "Welcome");
    ui.StepFrames(60, UIHarness::Frames::Drawn); // the text types itself out
    ui.SaveShot("welcome_01_start_screen");
    const int first = Step();
    ui.ClickByName("STARTDIALOG_CLOSE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_EQ(Step(), first + 1);
    ui.MoveMouse(2, 2);
    ui.StepFrames(60, UIHarness::Frames::Drawn);
    ui.SaveShot("welcome_02_web");
    // The veil: a policy icon stands above it, a bare corner of the web lies under it.
    {
        GUI_IconBase* icon = nullptr;
        for (GUI_IconBase* candidate : GUI_GetIconManager().All)
            if (candidate->Name == "POLICYICON")
            {
                icon = candidate;
                break;
            }
        ASSERT_NE(icon, nullptr);
        const POINT disc = DiscPoint(icon);
        const Colour corner = ui.PixelAt(640, 5);
        EXPECT_GT(int(corner.B), int(corner.R) + 20);
        EXPECT_GT(Luminance(ui.PixelAt(disc.x, disc.y)), Luminance(corner) + 30);

        // The page asks the player to rest on a policy: its lines then show above the veil.
        GUI_IconBase* linked = nullptr;
        for (GUI_IconBase* candidate : GUI_GetIconManager().All)
            if (candidate->Name == "POLICYICON" && candidate->PConnector && !candidate->PConnector->Effects.empty())
            {
                linked = candidate;
                break;
            }
        ASSERT_NE(linked, nullptr);
        // Points along the middle of each line, read before and after the pointer rests.
        auto along = [&]
        {
            std::vector<Colour> points;
            for (const GUI_NeuralEffect* line : linked->PConnector->Effects)
                for (int step = 6; step <= 14; ++step)
                {
                    const float t = float(step) / 20.0f;
                    const float x = line->PSourceIcon->CentreX() + t * (line->PTargetIcon->CentreX() - line->PSourceIcon->CentreX());
                    const float y = line->PSourceIcon->CentreY() + t * (line->PTargetIcon->CentreY() - line->PSourceIcon->CentreY());
                    points.push_back(ui.PixelAt(int(x), int(y)));
                }
            return points;
        };
        const std::vector<Colour> bare = along();
        const POINT rest = DiscPoint(linked);
        ui.MoveMouse(rest.x, rest.y);
        ui.StepFrames(GUI_IconBase::HOVER_FRAMES + 20, UIHarness::Frames::Drawn);
        // The veil tints all it covers blue; a line drawn above it is green, red or grey.
        auto unveiled = [](const std::vector<Colour>& points)
        {
            return std::count_if(points.begin(), points.end(),
                                 [](Colour c) { return !(c.B > c.R + 20 && c.B > c.G + 20); });
        };
        EXPECT_GT(unveiled(along()), unveiled(bare) + 2);
        ui.SaveShot("welcome_02_web_lines");
        ui.MoveMouse(2, 2);
        ui.StepFrames(40, UIHarness::Frames::Drawn);
    }
    ui.ClickByName("TUTORIAL_NEXT");
    EXPECT_EQ(Step(), first + 2);
    ExpectPageShown(ui, "welcome_03_new_policies_button", "NEWPOLICYBUTTON");
    // Only the awaited button and the Quit button respond now.
    EXPECT_FALSE(GUI_GetFeatureManager().IsButtonAllowed("NEXTTURNBUTTON"));
    ui.ClickByName("NEWPOLICYBUTTON");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_EQ(Step(), first + 3);
    EXPECT_TRUE(GUI_GetFeatureManager().AllowedButtons.empty());
    ASSERT_NE(GUI_NewPolicies::PTheWindow, nullptr);
    ui.StepFrames(60, UIHarness::Frames::Drawn);
    ui.SaveShot("welcome_04_strips");
    SIM_GetPoliticalCapital().CurrentPoints = 200;
    GUI_NewPolicies* list = GUI_NewPolicies::PTheWindow;
    ASSERT_FALSE(list->PPolicyList->VisibleStrips.empty());
    const GUI_NewPolicyStrip* strip = list->PPolicyList->VisibleStrips.front();
    SIM_Policy* introduced = strip->PPolicy;
    ClickCentre(ui, strip->Rect);
    EXPECT_EQ(Step(), first + 4);
    ExpectPageShown(ui, "welcome_05_implement", "IMPLEMENTPOLICY");
    ui.ClickByName("IMPLEMENTPOLICY");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_EQ(Step(), first + 5);
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    ExpectPageShown(ui, "welcome_06_slider", "POLICY_SLIDER");
    // The knob moves while its page shows; Next then leads to Apply.
    DragKnobTo(ui, 1.0f);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow->PSlider->Value, 1.0f);
    ui.ClickByName("TUTORIAL_NEXT");
    EXPECT_EQ(Step(), first + 6);
    ui.MoveMouse(2, 2);
    ExpectPageShown(ui, "welcome_07_apply", "POLICY_APPLY");
    ui.ClickByName("POLICY_APPLY");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    EXPECT_TRUE(introduced->BActive);
    EXPECT_EQ(Step(), first + 7);
    ui.MoveMouse(2, 2);
    ExpectPageShown(ui, "welcome_08_next_turn", "NEXTTURNBUTTON");
    ui.ClickByName("NEXTTURNBUTTON");
    for (const char* name : {"Welcome", "Welcome Next Turn"})
        EXPECT_TRUE(tutorial.IsSeen(name)) << name;
    // The chain has run out; the report that ends the turn opens its own page.
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight / 2));
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
    EXPECT_TRUE(GUI_GetTutorialHighlighter().HighlightFilter.empty());
    ASSERT_NE(GUI_TutorialWindow::PTheWindow, nullptr);
    EXPECT_EQ(GUI_TutorialWindow::PTheWindow->PEvent->Name, "Report");
    ui.StepFrames(60, UIHarness::Frames::Drawn);
    ui.SaveShot("welcome_09_report");
    ui.ClickByName("TUTORIAL_NEXT");
    EXPECT_EQ(GUI_TutorialWindow::PTheWindow, nullptr);
    EXPECT_FALSE(tutorial.BTutorialActive);
}

// What a run has seen stays seen in the next: a first start shows the "Welcome" thread's pages
// and keeps them in "tut_seen.ini"; a second start with that file (a program of its own) shows
// none.
TEST(Tutorial, APageSeenInOneRunIsNotShownInTheNext)
{
    const std::string seen = RunInChild(
        []
        {
            UIHarness ui(1280, 800);
            ui.BShowTutorial = true;
            if (!ui.Start() || !ui.StartNewGame())
                return std::string("no game");
            // The briefing's close, which the harness clicks, was the first step's awaited click.
            if (!GUI_TutorialWindow::PTheWindow)
                return std::string("no page shown");
            ui.ClickTextButton("TUTORIAL_QUIT");
            std::ifstream file(ui.Home() + "/tut_seen.ini");
            std::stringstream text;
            text << file.rdbuf();
            return text.str();
        });
    ASSERT_NE(seen.find("Welcome\n"), std::string::npos) << seen;
    const std::string second = RunInChild(
        [&]
        {
            UIHarness ui(1280, 800);
            ui.BShowTutorial = true;
            ui.WriteHomeFile("tut_seen.ini", seen);
            if (!ui.Start() || !ui.StartNewGame())
                return std::string("no game");
            return std::string(GUI_TutorialWindow::PTheWindow ? "shown" : "none");
        });
    EXPECT_EQ(second, "none");
}

// Quitting at the first step of each thread leaves nothing gated, disabled or veiled.
TEST(Tutorial, QuittingAnyThreadLeavesTheGameFree)
{
    UIHarness ui(1280, 800);
    ui.BShowTutorial = true;
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    GUI_Tutorial& tutorial = GUI_GetTutorial();
    for (const char* thread : {"Welcome", "Report"})
    {
        SCOPED_TRACE(thread);
        GUI_TutorialWindow::Close();
        Reset(tutorial);
        tutorial.StartTutorial(thread);
        ui.StepFrames(2);
        ASSERT_NE(GUI_TutorialWindow::PTheWindow, nullptr);
        ui.ClickTextButton("TUTORIAL_QUIT");
        EXPECT_EQ(GUI_TutorialWindow::PTheWindow, nullptr);
        EXPECT_TRUE(GUI_GetTutorialHighlighter().HighlightFilter.empty());
        EXPECT_TRUE(GUI_GetFeatureManager().DisabledFeatures.empty());
        EXPECT_TRUE(GUI_GetFeatureManager().AllowedButtons.empty());
        EXPECT_TRUE(tutorial.PendingNotificationName.empty());
        for (const char* button : {"NEWPOLICYBUTTON", "NEXTTURNBUTTON"})
        {
            auto* element = dynamic_cast<GUI_ButtonBase*>(GUI_BaseElement::GetByName(button));
            ASSERT_NE(element, nullptr);
            EXPECT_TRUE(element->BEnabled) << button;
        }
    }

    // The veil: the highlighted button stands above it while shown; hidden, it is not redrawn.
    auto* button = dynamic_cast<GUI_ButtonBase*>(GUI_BaseElement::GetByName("NEXTTURNBUTTON"));
    ASSERT_NE(button, nullptr);
    const int x = (button->Rect.left + button->Rect.right) / 2, y = (button->Rect.top + button->Rect.bottom) / 2;
    ui.MoveMouse(2, 400);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    const Colour bare = ui.PixelAt(x, y);
    GUI_GetTutorialHighlighter().Highlight("NEXTTURNBUTTON");
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_TRUE(Near(ui.PixelAt(x, y), bare, 12));
    const Colour dim = ui.PixelAt(640, 400);
    EXPECT_GT(dim.B, dim.R + 20);
    button->BVisible = false;
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    const Colour hidden = ui.PixelAt(x, y);
    EXPECT_GT(hidden.B, hidden.R + 20);
    EXPECT_FALSE(Near(hidden, bare, 12));
    ui.SaveShot("veil_hidden_button");
    button->BVisible = true;
    GUI_GetTutorialHighlighter().Clear();
}

// Every page of every thread of the game's own file, each over the window it guides, at the
// common screen sizes (one program start each): typed out in full, it shows its whole text, keeps
// it inside the page, and covers none of what its script highlights or waits for, what it names
// as its subject, nor the close button, title or tabs of the window under it. The pictures at
// 1024 x 768 are kept, one a page.
namespace
{
// The names a page's script points at: the arguments of its Highlight, WaitFor and
// WaitForButton calls (a highlight lights every name that contains it).
std::vector<std::string> ScriptNames(const std::string& script)
{
    std::vector<std::string> names;
    for (const std::string call : {"Highlight(", "WaitFor(", "WaitForButton("})
        for (size_t at = script.find(call); at != std::string::npos; at = script.find(call, at + 1))
        {
            const size_t open = at + call.size(), close = script.find(')', open);
            if (close != std::string::npos && close > open)
                names.push_back(script.substr(open, close - open));
        }
    return names;
}

// Subjects of a page of which one shows at a time: the manifesto's pledges, or the line that
// says there are none.
bool Alternatives(const std::string& a, const std::string& b)
{
    const std::set<std::string> pair{GUI_Elect_ManifestoTab::PLEDGE_NAME, GUI_Elect_ManifestoTab::EMPTY_NAME};
    return a != b && pair.count(a) && pair.count(b);
}

bool IsCloseButton(const GUI_ButtonBase* button)
{
    const std::string& name = button->Name;
    return dynamic_cast<const GUI_CloseButton*>(button) || name == GUI_PolicyDetails::CLOSE_NAME ||
           (name.size() > 6 && name.compare(name.size() - 6, 6, "_CLOSE") == 0);
}

void CloseButtonsOf(const GUI_WindowBase* window, std::vector<const GUI_ButtonBase*>& into)
{
    for (const GUI_ButtonBase* button : window->Buttons)
        if (button->BVisible && IsCloseButton(button))
            into.push_back(button);
    for (const GUI_WindowBase* child : window->Children)
        if (child->BVisible)
            CloseButtonsOf(child, into);
}

std::string Box(const RECT& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Long enough for any window's opening animation.
constexpr int SETTLE_MS = 3000;

// The open page, typed out, checked; its name.
std::string CheckPage(UIHarness& ui, const std::string& size, bool keepPicture)
{
    GUI_TutorialWindow* page = GUI_TutorialWindow::PTheWindow;
    EXPECT_NE(page, nullptr) << size;
    if (!page)
        return "";
    page->RevealTimer.StartTimer();
    page->RevealTimer.TotalTime = 1e6;
    // The window under it has run its own showing to the end (a pie grown, keys typed out, a
    // chart revealed): the page is judged over what the player reads, not over its first frame.
    GClock::Advance(SETTLE_MS);
    ui.StepFrames(2, keepPicture ? UIHarness::Frames::Drawn : UIHarness::Frames::NotDrawn);
    page = GUI_TutorialWindow::PTheWindow;
    EXPECT_NE(page, nullptr) << size;
    if (!page)
        return "";
    const GUI_TutorialEvent& event = *page->PEvent;
    const std::string where = event.Name + " at " + size;
    ui.CheckLayout(where);
    const RECT r = page->Rect;
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= ui.ScreenWidth && r.bottom <= ui.ScreenHeight) << where;

    // The whole text, each line drawn as wide as it measures (nothing clipped away).
    std::map<int, std::string> bodies;
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    for (const UIHarness::DrawnText& text : ui.LastStrings())
        if (text.Window == page && text.Group != 0)
        {
            bodies[text.Group] += text.Text + " ";
            // The measure leaves out the kerning, which draws a long line up to about a hundredth
            // narrower; a cut loses a glyph or more.
            const int measured = GetTextEngine().GetStringLength(text.Text);
            EXPECT_GE(text.Ink.right - text.Ink.left, measured - 6 - measured / 100)
                << where << ": \"" << text.Text << "\" is cut";
        }
    EXPECT_FALSE(bodies.empty()) << where;
    for (const auto& [group, body] : bodies)
        EXPECT_EQ(Words(body), Words(page->BodyText)) << where;

    // Nothing it points at, talks about or must let the player leave by lies under it.
    std::vector<std::string> names = ScriptNames(event.OnTrigger);
    auto covers = [&](const GUI_BaseElement* element, const std::string& what)
    {
        RECT common;
        const RECT seen = GUI_TutorialWindow::SeenPart(element);
        EXPECT_FALSE(IntersectRect(&common, &seen, &r))
            << where << ": the page " << Box(r) << " covers " << what << " " << Box(seen);
    };
    std::set<std::string> seenSubjects;
    for (GUI_BaseElement* element : GUI_BaseElement::NamedElements)
    {
        if (!GUI_TutorialHighlighter::IsShown(element) || element->Name == GUI_Tutorial::NEXT_NAME)
            continue;
        const bool pointed = std::any_of(names.begin(), names.end(), [&](const std::string& n)
                                         { return element->Name.find(n) != std::string::npos; });
        const bool subject = std::find(event.KeepClear.begin(), event.KeepClear.end(), element->Name) !=
                             event.KeepClear.end();
        if (pointed || subject)
            covers(element, element->Name);
        // An element drawn where its rectangle is not (a chart placed by its centre) would pass
        // the check above however the page lies.
        if (subject)
        {
            EXPECT_TRUE(element->Rect.right > element->Rect.left && element->Rect.bottom > element->Rect.top)
                << where << ": " << element->Name << " has no rectangle for the page to keep clear of";
            seenSubjects.insert(element->Name);
        }
    }
    // What the page talks about is there for the player to see, not merely uncovered: a chart
    // squeezed above the page's band still draws the pies its text names.
    for (const std::string& name : event.KeepClear)
        EXPECT_TRUE(seenSubjects.count(name) || std::any_of(event.KeepClear.begin(), event.KeepClear.end(),
                                                            [&](const std::string& other)
                                                            { return Alternatives(name, other) && seenSubjects.count(other); }))
            << where << ": the page talks about " << name << ", which is not shown";
    if (const GUI_WindowBase* under = GUI_TutorialWindow::WindowUnder())
    {
        std::vector<const GUI_ButtonBase*> closes;
        CloseButtonsOf(under, closes);
        for (const GUI_ButtonBase* close : closes)
            covers(close, "the close button of the window under it");
        // A page across the screen's bottom stands where the window under it made room (or had
        // it): none of that window's text lies under it.
        if (page->BBandTaken || page->PageShape == GUI_TutorialWindow::Shape::Band)
            for (const UIHarness::DrawnText& text : ui.LastStrings())
            {
                RECT common;
                if (text.Window == under)
                    EXPECT_FALSE(IntersectRect(&common, &text.Ink, &r))
                        << where << ": \"" << text.Text << "\" " << Box(text.Ink) << " lies under the band " << Box(r);
            }
        // A text box of that window squeezed above the page has room for a line at least: one
        // with less shows nothing of its text but its scroll bar.
        GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
        const int line = int(std::ceil(GetTextEngine().Size));
        std::function<void(const GUI_WindowBase*)> boxes = [&](const GUI_WindowBase* window)
        {
            for (const GUI_WindowBase* child : window->Children)
            {
                if (!child->BVisible)
                    continue;
                if (const auto* box = dynamic_cast<const GUI_TextContainer*>(child); box && !box->Text.empty())
                    EXPECT_GE(box->Box.bottom - box->Box.top,
                              line + GUI_TextContainer::TEXT_TOP + GUI_TextContainer::TEXT_BOTTOM)
                        << where << ": the text box " << Box(box->Box) << " has no room for a line of \""
                        << box->Text.substr(0, 40) << "\"";
                boxes(child);
            }
        };
        boxes(under);
        // Nor its title or tabs, which tell the player where they are. The title's box is the
        // one its window noted as it drew it: a string of the window stands in it.
        std::function<void(const GUI_WindowBase*)> heading = [&](const GUI_WindowBase* window)
        {
            const RECT title = window->TitleBox;
            if (title.right > title.left)
            {
                const std::vector<UIHarness::DrawnText>& strings = ui.LastStrings();
                EXPECT_TRUE(std::any_of(strings.begin(), strings.end(),
                                        [&](const UIHarness::DrawnText& text)
                                        {
                                            return text.Window == under && text.Ink.left >= title.left - 2 &&
                                                   text.Ink.right <= title.right + 2 &&
                                                   text.Ink.top >= title.top &&
                                                   text.Ink.bottom <= title.bottom;
                                        }))
                    << where << ": no title drawn in " << Box(title)
                    << [&]
                {
                    std::string near;
                    for (const UIHarness::DrawnText& text : strings)
                    {
                        RECT common;
                        if (IntersectRect(&common, &text.Ink, &title))
                            near += " \"" + text.Text + "\" " + Box(text.Ink) +
                                    (text.Window == under ? " own" : " other");
                    }
                    return near;
                }();
                RECT common;
                EXPECT_FALSE(IntersectRect(&common, &title, &r))
                    << where << ": the page " << Box(r) << " covers the title of the window under it "
                    << Box(title);
            }
            for (const GUI_ButtonBase* button : window->Buttons)
                if (button->BVisible && button->BTab)
                    covers(button, "a tab of the window under it");
            for (const GUI_WindowBase* child : window->Children)
                if (child->BVisible)
                {
                    if (child->BTab)
                        covers(child, "a tab of the window under it");
                    heading(child);
                }
        };
        heading(under);
    }
    if (keepPicture)
        ui.SaveShot("page_" + std::to_string(event.ID));
    return event.Name;
}
} // namespace

class TutorialPages : public ::testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(TutorialPages, EveryPageLeavesWhatItGuidesClearAndShowsItsWholeText)
{
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const bool pictures = width == 1024;
    UIHarness ui(width, height);
    ui.BShowTutorial = true;
    ui.WriteHomeFile("config.txt", "[config]\nOPTIONS_AUTOSAVE = 0.00\nOPTIONS_TRANSITIONS = 0.00\n");
    ASSERT_TRUE(ui.Start());
    ui.RecordLayout();
    ui.BCaptureFrames = pictures;
    std::set<std::string> walked;
    auto check = [&] { walked.insert(CheckPage(ui, size, pictures)); };
    auto next = [&] { ui.ClickByName(GUI_Tutorial::NEXT_NAME); };

    // The first game, as the "Welcome" thread leads it.
    ASSERT_TRUE(ui.StartNewGame("varnholm", 1, check));
    ui.MoveMouse(2, 2);
    check(); // the web
    // The page asks the player to rest the pointer on a policy: the lines of the one whose lines
    // reach lowest, and of the one with the most lines, run where the player sees them, no part
    // of a line or of the icons at its ends under the page.
    {
        const GUI_IconBase *lowest = nullptr, *most = nullptr;
        int lowestEnd = 0;
        for (const GUI_IconBase* icon : GUI_GetIconManager().All)
            if (icon->Name == GUI_PolicyIcon::NAME && icon->PConnector)
            {
                if (!most || icon->PConnector->Effects.size() > most->PConnector->Effects.size())
                    most = icon;
                for (const GUI_NeuralEffect* line : icon->PConnector->Effects)
                    for (const GUI_IconBase* end : {line->PSourceIcon, line->PTargetIcon})
                        if (end && end != icon && end->Rect.bottom > lowestEnd)
                            lowest = icon, lowestEnd = end->Rect.bottom;
            }
        ASSERT_NE(lowest, nullptr);
        for (const GUI_IconBase* pointed : {lowest, most})
        {
            ui.MoveMouse((pointed->Rect.left + pointed->Rect.right) / 2, (pointed->Rect.top + pointed->Rect.bottom) / 2);
            ui.StepFrames(GUI_IconBase::HOVER_FRAMES + 60,
                          pictures ? UIHarness::Frames::Drawn : UIHarness::Frames::NotDrawn);
            const GUI_TutorialWindow* page = GUI_TutorialWindow::PTheWindow;
            ASSERT_NE(page, nullptr);
            RECT r = page->Rect, common;
            int ends = 0;
            for (const GUI_NeuralEffect* line : pointed->PConnector->Effects)
            {
                if (line->Alpha <= 0 || !line->PSourceIcon || !line->PTargetIcon)
                    continue;
                for (const GUI_IconBase* end : {line->PSourceIcon, line->PTargetIcon})
                    if (end != pointed)
                    {
                        ++ends;
                        EXPECT_FALSE(IntersectRect(&common, &end->Rect, &r))
                            << size << ": a line's end " << Box(end->Rect) << " under the page " << Box(r);
                    }
                // Along the line, a point every two pixels and the arrows' half width either side.
                const float x1 = line->PSourceIcon->CentreX(), y1 = line->PSourceIcon->CentreY(),
                            x2 = line->PTargetIcon->CentreX(), y2 = line->PTargetIcon->CentreY();
                const float length = std::hypot(x2 - x1, y2 - y1);
                RECT band = r;
                InflateRect(&band, int(GUI_NeuralEffect::ARROW_SIZE / 2), int(GUI_NeuralEffect::ARROW_SIZE / 2));
                int under = 0;
                for (float t = 0; t <= length; t += 2)
                    under += PtInRect(&band, POINT{int(x1 + (x2 - x1) * t / length), int(y1 + (y2 - y1) * t / length)});
                EXPECT_EQ(under, 0) << size << ": the page " << Box(r) << " covers " << 2 * under
                                    << " px of the line from " << line->PSourceIcon->Name << " to "
                                    << line->PTargetIcon->Name;
            }
            EXPECT_GT(ends, 0) << size << ": no line showed";
            EXPECT_FALSE(IntersectRect(&common, &pointed->Rect, &r)) << size;
            // Nor do the labels of its lines' ends hide the policy itself.
            for (const UIHarness::DrawnText& text : ui.LastStrings())
                if (!pointed->PTooltip || !EqualRect(&text.OwnerNote.Rect, &pointed->PTooltip->Rect))
                    EXPECT_FALSE(IntersectRect(&common, &text.Ink, &pointed->Rect))
                        << size << ": \"" << text.Text << "\" " << Box(text.Ink) << " over the pointed policy "
                        << Box(pointed->Rect);
            // Every label drawn above the veil stands by its own icon and covers none of the
            // icons drawn there.
            for (const std::string& astray : LabelsAstray(ui))
                ADD_FAILURE() << size << ": " << astray;
            if (pictures)
                ui.SaveShot(pointed == lowest ? "page_2_pointing" : "page_2_pointing_most");
            ui.MoveMouse(2, 2);
            ui.StepFrames(60);
        }
        // An icon under the veil answers no pointing: no lit frame, no lines and no label stand
        // dim beneath the veil, nor bright over it by themselves.
        for (const char* kind : {GUI_SimValueIcon::NAME, GUI_VoterTypeStrip::NAME_PREFIX})
        {
            const auto found = std::find_if(GUI_GetIconManager().All.begin(), GUI_GetIconManager().All.end(),
                                            [&](const GUI_IconBase* icon)
                                            { return icon->Name.find(kind) == 0 && icon->PConnector &&
                                                     !icon->PConnector->Effects.empty(); });
            ASSERT_NE(found, GUI_GetIconManager().All.end()) << kind;
            const GUI_IconBase* veiled = *found;
            ui.MoveMouse((veiled->Rect.left + veiled->Rect.right) / 2, (veiled->Rect.top + veiled->Rect.bottom) / 2);
            // Ten frames past the rest that lights an icon: a line fading in shows by then.
            ui.StepFrames(GUI_IconBase::HOVER_FRAMES + 10,
                          pictures ? UIHarness::Frames::Drawn : UIHarness::Frames::NotDrawn);
            EXPECT_FALSE(veiled->BHighlight) << size << ": " << veiled->Name;
            for (const GUI_NeuralEffect* line : veiled->PConnector->Effects)
                EXPECT_EQ(line->Alpha, 0) << size << ": a line of " << veiled->Name;
            if (veiled->PNeuron && veiled->Name == GUI_SimValueIcon::NAME)
                EXPECT_EQ(FindDrawn(ui, veiled->PNeuron->GUIName), nullptr) << size << ": its label";
            if (pictures)
                ui.SaveShot(std::string("page_2_veiled_") + kind);
            ui.MoveMouse(2, 2);
            ui.StepFrames(60);
        }
    }
    next();
    check(); // the new-policies button
    ui.ClickByName("NEWPOLICYBUTTON");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_NE(GUI_NewPolicies::PTheWindow, nullptr);
    check(); // the list
    SIM_GetPoliticalCapital().CurrentPoints = 200;
    ASSERT_FALSE(GUI_NewPolicies::PTheWindow->PPolicyList->VisibleStrips.empty());
    ClickCentre(ui, GUI_NewPolicies::PTheWindow->PPolicyList->VisibleStrips.front()->Rect);
    check(); // introduce
    ui.ClickByName("IMPLEMENTPOLICY");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ASSERT_NE(GUI_PolicyDetails::PTheWindow, nullptr);
    check(); // the slider, which works while its page shows
    const float before = GUI_PolicyDetails::PTheWindow->PSlider->Value;
    DragKnobTo(ui, before > 0.5f ? 0.0f : 1.0f);
    EXPECT_NE(GUI_PolicyDetails::PTheWindow->PSlider->Value, before) << size;
    next();
    ui.MoveMouse(2, 2);
    check(); // apply
    ui.ClickByName("POLICY_APPLY");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2);
    check(); // the next turn
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, width / 2, height / 2));
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
    ui.MoveMouse(2, 2);
    check(); // the report
    next();
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));

    // Each window that opens a thread of its own, and the tabs that do.
    auto open = [&](const std::function<void()>& create)
    {
        {
            RenderLocked lock;
            create();
        }
        ui.StepFrames(2);
        check();
        next();
    };
    open([] { GUI_Cabinet::Create(); });
    open([] { GUI_Cabinet::Close(0); GUI_Finance::Create(); });
    open([] { GUI_Finance::SetTab(1); });
    open([] { GUI_Finance::SetTab(2); });
    // The polls leave no room at the smaller sizes: the page takes a band at the screen's
    // bottom, the graph and its rows lay themselves out above it, and take it back when the page
    // goes.
    {
        {
            RenderLocked lock;
            GUI_Finance::Close(0);
            GUI_Polls::Create();
        }
        ui.StepFrames(2);
        check();
        const int band = GUI_GetWindowManager().PageBand;
        const GUI_BaseElement* graph = GUI_BaseElement::GetByName(GUI_PollsVoterTypes::GRAPH_NAME);
        ASSERT_NE(graph, nullptr);
        const RECT squeezed = graph->Rect;
        EXPECT_EQ(band > 0, width < 1920) << size;
        if (band > 0)
            EXPECT_LE(squeezed.bottom, height - band) << size;
        next();
        EXPECT_EQ(GUI_GetWindowManager().PageBand, 0) << size;
        if (band > 0)
            EXPECT_GT(graph->Rect.bottom, squeezed.bottom) << size;
    }
    // What the page asks for works while it stands: the Polls button it names opens the polls.
    {
        {
            RenderLocked lock;
            GUI_Polls::Close(0);
            GUI_VotingIntentions::Create();
        }
        ui.StepFrames(2);
        check();
        ui.ClickByName(GUI_VotingIntentions::POLLS_NAME);
        ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
        EXPECT_NE(GUI_Polls::PTheWindow, nullptr) << size;
        if (GUI_TutorialWindow::PTheWindow)
            next();
    }
    open([] { GUI_Polls::Close(0); GUI_Intel::Create(); });
    // The parties' window of a game without the campaign content, then the campaign's.
    std::vector<std::string>& mods = APP_GetModSupport().EnabledMods;
    const std::vector<std::string> enabled = mods;
    for (const char* campaign : GUI_PartyManager::CAMPAIGN_IDS)
        std::erase(mods, campaign);
    open([] { GUI_Intel::Close(0); GUI_PartyManager::Create(); });
    mods = enabled;
    mods.push_back("campaigncraft");
    // The campaign in a speech turn, with the capital for one, so that the speeches' page has
    // the soundbytes it talks about to keep clear of.
    SIM_GetSpeechManager().BSpeechAvailable = true;
    SIM_GetPoliticalCapital().CurrentPoints = 200;
    open([] { GUI_PartyManager::Close(); GUI_Campaigncraft::Create(); });
    // The manifesto as the election's eve shows it, with pledges on offer for its page to leave clear.
    {
        RenderLocked lock;
        SIM_GetManifesto().GeneratePotentialPledges();
        GUI_Elect_ManifestoTab* manifesto = GUI_Campaigncraft::PTheWindow->PManifestoTab;
        manifesto->BShowOffers = 1;
        manifesto->Refresh();
        ASSERT_FALSE(manifesto->Cards.empty()) << size;
    }
    for (unsigned long tab : {GUI_Campaigncraft::TAB_MANIFESTO, GUI_Campaigncraft::TAB_SPEECHES,
                              GUI_Campaigncraft::TAB_FUNDRAISING, GUI_Campaigncraft::TAB_PERCEPTIONS})
        open([tab] { GUI_Campaigncraft::SetTab(tab); });
    open([] { GUI_Campaigncraft::Close(); GUI_SpeechProgress::Create(); });

    for (const GUI_TutorialEvent* event : GUI_GetTutorial().Events)
        EXPECT_TRUE(walked.count(event->Name)) << event->Name << " was not walked at " << size;
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialPages,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1920, 1080}));
