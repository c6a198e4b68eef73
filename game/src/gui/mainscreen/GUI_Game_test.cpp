// The main screen's mode: a new game's screen and its probes, Escape (also right after a window
// closes, beside the tutorial's adviser), the right click, the
// details each kind of neuron opens, full-screen windows hiding the icon web, the frame factor
// and the screenshot it may be asked for.
#include "APP_Game.h"
#include "GClock.h"
#include "GEngine.h"
#include "GUI_Campaigncraft.h"
#include "GUI_Dialog.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_ElectionResults.h"
#include "GUI_Finance.h"
#include "GUI_Game.h"
#include "GUI_GameOver.h"
#include "GUI_InGameOptions.h"
#include "GUI_IconConnector.h"
#include "GUI_NeuralEffect.h"
#include "GUI_NewPolicies.h"
#include "GUI_NextTurn.h"
#include "GUI_PolicyDetails.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SituationDetails.h"
#include "GUI_SituationIcon.h"
#include "GUI_Tooltip.h"
#include "GUI_Tutorial.h"
#include "GUI_TutorialWindow.h"
#include "GUI_VoterDetails.h"
#include "GUI_VoterDetailsSummary.h"
#include "GUI_VoterTypeStrip.h"
#include "GUI_WindowManager.h"
#include "MainScreenSupport.h"
#include "SIM_Attack.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroup.h"
#include "SIM_SimValue.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace uitest;

namespace
{
// Opaque in the alpha, red, green, blue order, so a probe inside the square expects {255, 0, 255}.
constexpr unsigned MAGENTA = 0xFFFF00FF;

// A full-screen window that paints one square in the corner and nothing else.
class CornerWindow : public GUI_WindowBase
{
  public:
    // The constructor registers the window by itself, so the tests write a bare new and keep no
    // pointer. CloseAll finds it again in the manager's full-screen list and deletes it.
    CornerWindow()
    {
        BFullscreen = true;
        AddToGUI();
    }
    // Painting nothing beyond the square is what lets a test tell what else was drawn in the same
    // frame.
    void Draw() override { GEngine::GetEngine()->FillRect(&Corner, MAGENTA); }
    // Spans 10 to 50 both ways, so the probe at (30, 30) falls in its middle.
    RECT Corner{10, 10, 50, 50};
};

// Holds the keyboard and notes the keys it gets.
class GameKeyWindow : public GUI_WindowBase
{
  public:
    // Only records the key and doesn't act on it, so whatever closes or opens after a key press is
    // the work of the mode.
    void HandleKey(unsigned int scancode) override { Keys.push_back(scancode); }
    std::vector<unsigned> Keys;
};

// Gives each test its own harness with a new game already running. A failed assertion in SetUp
// skips the test's body, so the tests may take the main screen's windows for granted.
class GameMode : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ui.Start());
        ASSERT_TRUE(Ui.StartNewGame());
    }
    // The dialog belongs to the window manager once made. The callers drop the returned pointer
    // and leave the closing to Escape or CloseAll.
    static GUI_Dialog* OpenDialog()
    {
        RenderLocked lock;
        auto* dialog = new GUI_Dialog(true);
        dialog->SetSize(300, 200);
        dialog->PlaceCentral();
        return dialog;
    }
    // Adds up the bools, so the result is the number of dialogs open. The options window counts as
    // one of them.
    static int Dialogs()
    {
        int n = 0;
        for (GUI_WindowBase* window : GUI_GetWindowManager().Windows)
            n += window->IsDialog();
        return n;
    }
    // Brings the screen back to its bare state between the rows of a table. It takes the render
    // lock itself, so its callers here hold none.
    static void CloseAll()
    {
        RenderLocked lock;
        GUI_WindowManager& windows = GUI_GetWindowManager();
        windows.CloseAllDialogs();
        // Each delete must take the window out of the list by itself, or the loop would delete the
        // same one again. The last is fetched afresh each time round because the list shrinks
        // under it.
        while (windows.HasFullscreen())
            delete windows.Fullscreens.back();
        while (windows.HasModal())
            delete windows.Modals.back();
    }

    UIHarness Ui{1280, 800};
};
} // namespace

TEST_F(GameMode, ANewGameShowsTheBackgroundTheIconsAndTheStripsAndHoveringFadesTheRest)
{
    // Parks the pointer in the corner, so no icon is hovered and the first picture shows the web
    // unfaded.
    Ui.MoveMouse(5, 5);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("new_game");
    const POINT bare = BareSpot();
    // A negative x is how the search says that it found no free spot, and probing there would mean
    // nothing.
    ASSERT_GE(bare.x, 0) << "no bare spot";
    GUI_IconBase* gdp = UIHarness::IconOf("GDP");
    ASSERT_NE(gdp, nullptr);
    GUI_BaseElement* strip = GUI_BaseElement::GetByName("VOTERSTRIP_Wealthy");
    ASSERT_NE(strip, nullptr);
    // Four pixels in from the strip's top right corner, where its plain white is expected.
    const POINT stripSpot{strip->Rect.right - 4, strip->Rect.top + 4};
    Ui.CheckProbes({{bare.x, bare.y, SCREEN_BACKGROUND, 2}, {stripSpot.x, stripSpot.y, {255, 255, 255}, 6}});
    // The value's disc: blue, darker towards its foot.
    const POINT disc = DiscPoint(gdp);
    const Colour blue = Ui.PixelAt(disc.x, disc.y);
    // A grey has equal blue and red, so a margin of 80 fails for a disc that is missing or faded
    // into the grey background. With red at 60, blue must be above 140 here and above 150 for the
    // next check.
    EXPECT_GT(blue.B, blue.R + 80) << blue.R << "," << blue.G << "," << blue.B;
    EXPECT_GT(blue.B, 150);

    // A rest on the value: every icon not linked to it fades out, and the voter panel with them.
    const std::vector<POINT> others = UnlinkedDiscs(gdp);
    ASSERT_FALSE(others.empty());
    Ui.MoveMouse(int(gdp->CentreX()), int(gdp->CentreY()));
    // An icon lights up only once the pointer has been still for more than a set number of frames,
    // so one frame over it would not be enough.
    Ui.StepFrames(REST_FRAMES, UIHarness::Frames::Drawn);
    Ui.SaveShot("hovered");
    ExpectFadedOut(Ui, gdp, others);
    ExpectFadedOut(Ui, gdp, {stripSpot});
    // The hovered value itself must stay lit. Without this check a screen that faded everything
    // would pass.
    EXPECT_FALSE(Near(Ui.PixelAt(disc.x, disc.y), SCREEN_BACKGROUND, 8));
}

TEST_F(GameMode, EscapeClosesTheTopDialogOrFullScreenWindowOrOpensTheOptions)
{
    // One row is a set of open windows, a single press of Escape, and what must be left after it.
    struct Case
    {
        const char* What;
        bool Dialog, Fullscreen;
        int Blocker; // 1 the election results, 2 the game over
        // FullscreensLeft leaves out the blocker, which the check adds on its own.
        int DialogsLeft, FullscreensLeft;
        bool Options;
    };
    // The first row opens a dialog over a full-screen window and keeps 0 dialogs and 1 full-screen
    // window, so one press closes one layer. In the two blocker rows everything stays as it was
    // and no options open.
    const Case cases[] = {
        {"a dialog over a full-screen window", true, true, 0, 0, 1, false},
        {"nothing open", false, false, 0, 1, 0, true}, // the options are a dialog
        {"a full-screen window", false, true, 0, 0, 0, false},
        {"the election results", true, false, 1, 1, 0, false},
        {"the game over", true, true, 2, 1, 1, false},
    };
    GameKeyWindow keys;
    // Declared outside the loop so that it outlives the game-over window made from it.
    SIM_Attack attack;
    attack.GUIName = "A Plot";
    attack.SuccessText = "It worked.";
    for (const Case& c : cases)
    {
        // Claimed again for every row, so a row doesn't depend on what the windows of the row
        // before did to the keyboard.
        GetGame().SetKeyboardHandler(&keys);
        keys.Keys.clear();
        if (c.Fullscreen)
            new CornerWindow;
        if (c.Dialog)
            OpenDialog();
        {
            // The lock ends with this block, before the key is pressed.
            RenderLocked lock;
            if (c.Blocker == 1)
                GUI_ElectionResults::Create();
            if (c.Blocker == 2)
                GUI_GameOver::Create(&attack);
        }
        Ui.PressKey(SDL_SCANCODE_ESCAPE);
        // The window holding the keyboard gets Escape exactly once in every row, also when the
        // mode closes something or a blocker holds it back.
        EXPECT_EQ(keys.Keys, std::vector<unsigned>{41}) << c.What;
        EXPECT_EQ(Dialogs(), c.DialogsLeft) << c.What;
        // The blocker itself stays open too.
        EXPECT_EQ(int(GUI_GetWindowManager().Fullscreens.size()), c.FullscreensLeft + (c.Blocker ? 1 : 0))
            << c.What;
        EXPECT_EQ(GUI_InGameOptions::PTheWindow != nullptr, c.Options) << c.What;
        CloseAll();
        // Deleting a blocker must clear its pointer too, or the next row would start with it
        // seemingly open.
        EXPECT_EQ(GUI_ElectionResults::PTheWindow, nullptr) << c.What;
        EXPECT_EQ(GUI_GameOver::PTheWindow, nullptr) << c.What;
    }
    // The handler is a local, so the game must let go of it before it goes out of scope.
    GetGame().FreeKeyboardHandler(&keys);
}

// Builds its own harness instead of using the fixture, because the tutorial has to be switched on
// before the start.
TEST(GameModeEscape, RightAfterAWindowClosesEscapeOpensTheOptionsWhereTheClicksThenLandAdviserOrNot)
{
    UIHarness ui(1280, 800);
    ui.BShowTutorial = true;
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    // The new game's adviser stands beside the screen with its page of the web.
    GUI_TutorialWindow* adviser = GUI_TutorialWindow::PTheWindow;
    ASSERT_NE(adviser, nullptr);
    // A modal adviser would change which window gets the clicks and keys, so the rest relies on
    // this.
    ASSERT_FALSE(adviser->BModal);
    // Remembered to show at the end that none of the clicks and keys between moved the tutorial
    // on.
    const GUI_TutorialEvent* page = adviser->PEvent;
    // The strip serves twice: a click on it opens a voter group, and later its place lies beneath
    // the options.
    GUI_VoterTypeStrip* strip = GUI_VoterTypeCluster::PTheWindow->Strips.front();
    // A failed assertion inside a lambda leaves only the lambda, which is why each call is wrapped
    // in ASSERT_NO_FATAL_FAILURE.
    const auto openVoterGroup = [&]
    {
        ClickCentre(ui, strip->Rect);
        ASSERT_NE(GUI_VoterDetails::PTheWindow, nullptr);
        // Waits out the opening transition, so that a transition seen later can only be the one
        // from closing.
        ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 600));
    };
    // The order matters: the first pass ends by quitting the adviser, which leaves the second pass
    // without one.
    for (const bool withAdviser : {true, false})
    {
        const std::string what = withAdviser ? "with the adviser" : "without";
        // Escape over a window closes that window, not the adviser.
        ASSERT_NO_FATAL_FAILURE(openVoterGroup());
        ui.PressKey(SDL_SCANCODE_ESCAPE);
        EXPECT_EQ(GUI_VoterDetails::PTheWindow, nullptr) << what;
        EXPECT_EQ(GUI_TutorialWindow::PTheWindow, withAdviser ? adviser : nullptr) << what;
        // Closed with its button, the window's picture is still being wiped away when Escape
        // comes: the options open, and a click where they stand over the voter panel is theirs.
        ASSERT_NO_FATAL_FAILURE(openVoterGroup());
        ClickCentre(ui, GUI_VoterDetails::PTheWindow->PCloseButton->Rect);
        ASSERT_EQ(GUI_VoterDetails::PTheWindow, nullptr) << what;
        // Makes sure that the key really comes during the wipe. Had the wipe ended already, the
        // test would pass without trying the case it is named for.
        ASSERT_TRUE(GUI_GetTransition().BInTransition) << what;
        ui.PressKey(SDL_SCANCODE_ESCAPE);
        ASSERT_NE(GUI_InGameOptions::PTheWindow, nullptr) << what;
        // The click below proves something only if the strip's centre is covered by the options.
        ASSERT_TRUE(PtInRect(&GUI_InGameOptions::PTheWindow->Rect, Centre(strip->Rect))) << what;
        ClickCentre(ui, strip->Rect);
        // Had the click gone through to the strip, the voter group would be open again.
        EXPECT_EQ(GUI_VoterDetails::PTheWindow, nullptr) << what;
        EXPECT_NE(GUI_InGameOptions::PTheWindow, nullptr) << what;
        // Leaves nothing open for the next pass, and shows that a second Escape closes the options
        // the first one opened.
        ui.PressKey(SDL_SCANCODE_ESCAPE);
        EXPECT_EQ(GUI_InGameOptions::PTheWindow, nullptr) << what;
        // The adviser's page is still the one it showed, its thread going on.
        if (withAdviser)
        {
            // Asserted and not just expected, because the pointer is used in the next lines.
            ASSERT_EQ(GUI_TutorialWindow::PTheWindow, adviser);
            EXPECT_EQ(adviser->PEvent, page);
            EXPECT_TRUE(GUI_GetTutorial().BTutorialActive);
            ClickCentre(ui, adviser->PQuitButton->Rect);
            ASSERT_EQ(GUI_TutorialWindow::PTheWindow, nullptr);
        }
    }
}

TEST_F(GameMode, ARightClickOpensTheNewPoliciesOfTheSectorUnderThePointerOnlyOnTheBareScreen)
{
    // The sector is looked up by its group's name, so the test doesn't depend on the order of the
    // sectors.
    GUI_PolicyGroup* health = nullptr;
    for (GUI_PolicyGroup* sector : GUI_PolicyGroupManager::PTheWindow->Groups)
        if (sector->PGroup->Name == "Health")
            health = sector;
    ASSERT_NE(health, nullptr);
    // Halfway between the sector's two edges, so the point is as far as it can be from both
    // neighbours. Edges at 40 and 80 would give 60.
    const POINT inHealth = ScreenPointAt((health->StartAngle + health->EndAngle) / 2, 330);

    struct Case
    {
        const char* What;
        int Open; // 0 nothing, 1 a dialog, 2 a modal window, 3 a full-screen window
        bool Opens;
    };
    // The same point is clicked in every row. The first row proves that it does open the sector's
    // policies, so a later refusal comes from the open window.
    for (const Case& c : {Case{"the bare screen", 0, true}, Case{"a dialog", 1, false},
                          Case{"a modal window", 2, false}, Case{"a full-screen window", 3, false}})
    {
        if (c.Open == 1)
            OpenDialog();
        if (c.Open == 2)
        {
            // Needs no pointer kept after this block: once modal, it is in the list that CloseAll
            // empties.
            auto* modal = new GUI_WindowBase;
            modal->SetPosition(0, 0, 100, 100);
            modal->AddToGUI();
            modal->SetModal(true);
        }
        if (c.Open == 3)
            new CornerWindow;
        Ui.Click(inHealth.x, inHealth.y, SDL_BUTTON_RIGHT);
        EXPECT_EQ(GUI_NewPolicies::PTheWindow != nullptr, c.Opens) << c.What;
        if (GUI_NewPolicies::PTheWindow)
        {
            // Tells the right sector from any other, which the check for an open window alone
            // cannot.
            EXPECT_EQ(GUI_NewPolicies::PTheWindow->PCurrentGroup, health->PGroup) << c.What;
        }
        // Also takes away the new policies window from the first row, or the following rows would
        // find it still open.
        CloseAll();
    }
}

TEST_F(GameMode, ShowDetailsOpensTheWindowThatFitsTheNeuron)
{
    // The situation row needs a live situation, and front on an empty list would be undefined.
    ASSERT_FALSE(SIM_GetSituationsManager().Situations.empty());
    SIM_Situation* situation = SIM_GetSituationsManager().Situations.front();
    // Made by hand with only a type set, which is all that these two rows need to pick a window,
    // or none.
    SIM_Neuron perception;
    perception.Type = NEURON_PERCEPTION;
    SIM_Neuron grudge;
    grudge.Type = NEURON_GRUDGE;
    // A name that finds nothing gives a null row, which the assertion at the top of the loop
    // catches.
    auto named = [](const char* name) { return SIM_Neuron::GetNeuronFromName(name); };

    // Each row names the window that opens, null when it does not fit the neuron; a row without
    // one opens nothing.
    using Opens = std::function<GUI_WindowBase*()>;
    struct Case
    {
        const char* What;
        SIM_Neuron* Neuron;
        float Effect;
        Opens Opened;
    };
    auto valueOpen = [] { return GUI_SimValueDetails::PTheWindow; };
    auto situationOpen = [] { return GUI_SituationDetails::PTheWindow; };
    // The finance window alone is not enough, it has to stand on tab 2.
    auto historyOpen = []() -> GUI_WindowBase*
    {
        return GUI_Finance::PTheWindow && GUI_Finance::PTheWindow->CurrentTab == 2 ? GUI_Finance::PTheWindow
                                                                                   : nullptr;
    };
    // The global leanings open their group's details on the membership tab.
    auto detailsOpen = [](const char* group, int tab) -> Opens
    {
        return [group, tab]() -> GUI_WindowBase*
        {
            GUI_VoterDetails* details = GUI_VoterDetails::PTheWindow;
            const bool fits = details && details->PGroup->Name == group &&
                              GUI_VoterDetailsSummary::PTheWindow &&
                              GUI_VoterDetailsSummary::PTheWindow->CurrentTab == tab;
            return fits ? details : nullptr;
        };
    };
    // The sign of the effect picks the group: 0.1 on socialism leads to Socialist, while 0 falls
    // to the other side and leads to Capitalist. For liberalism 0.1 gives Liberal and -0.1 gives
    // Conservatives.
    const Case cases[] = {
        {"socialism, no effect", named("_global_socialism"), 0, detailsOpen("Capitalist", 1)},
        {"socialism, a rise", named("_global_socialism"), 0.1f, detailsOpen("Socialist", 1)},
        {"liberalism, a rise", named("_global_liberalism"), 0.1f, detailsOpen("Liberal", 1)},
        {"liberalism, a fall", named("_global_liberalism"), -0.1f, detailsOpen("Conservatives", 1)},
        {"the global economy", named("_globaleconomy_"), 0, historyOpen},
        {"a situation", situation, 0, situationOpen},
        {"a value", named("GDP"), 0, valueOpen},
        {"a voter group", named("Retired"), 0, detailsOpen("Retired", 0)},
        {"a policy", named("IncomeTax"), 0,
         []() -> GUI_WindowBase*
         {
             GUI_PolicyDetails* details = GUI_PolicyDetails::PTheWindow;
             return details && details->PPolicy->Name == "IncomeTax" ? details : nullptr;
         }},
        {"a perception", &perception, 0,
         []() -> GUI_WindowBase*
         { return GUI_Campaigncraft::CurrentTab == 4 ? GUI_Campaigncraft::PTheWindow : nullptr; }},
        {"a grudge", &grudge, 0, nullptr},
        {"the year, a plain neuron of the value kind", named("_year"), 0, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        ASSERT_NE(c.Neuron, nullptr);
        // Held for the whole row, so no frame is drawn between the opening, the checks and the
        // closing.
        RenderLocked lock;
        // Lists the windows that the call added, so a second window opened by mistake fails the
        // row even when the right one is there.
        const std::vector<GUI_WindowBase*> added =
            WindowsOpenedBy([&] { GUI_GetGame().ShowDetails(c.Neuron, c.Effect); });
        // Exactly the window that fits, and nothing else.
        if (c.Opened)
        {
            GUI_WindowBase* opened = c.Opened();
            ASSERT_NE(opened, nullptr) << "the window that fits the neuron";
            // Compared by top-level window, since the list holds those and not the parts inside
            // them.
            EXPECT_EQ(added, std::vector<GUI_WindowBase*>{TopLevelOf(opened)});
        }
        else
            EXPECT_EQ(added, std::vector<GUI_WindowBase*>{}) << "nothing opens";
        // A row opens one of these at most, so each call must also cope with its window not being
        // open.
        GUI_SimValueDetails::Close(0);
        GUI_SituationDetails::Close(0);
        GUI_Finance::Close(0);
        GUI_VoterDetails::Close(0);
        GUI_PolicyDetails::Discard();
        GUI_Campaigncraft::Close();
    }
}

TEST_F(GameMode, UnderAFullScreenWindowNothingOfTheIconWebIsDrawn)
{
    Ui.MoveMouse(5, 5);
    Ui.StepFrames(1);
    // The spots are worked out while the web is still showing, then probed again under the window.
    const POINT bare = BareSpot();
    ASSERT_GE(bare.x, 0);
    GUI_IconBase* gdp = UIHarness::IconOf("GDP");
    const POINT disc = DiscPoint(gdp);
    const RECT panel = GUI_VoterTypeCluster::PTheWindow->Rect;
    new CornerWindow;
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("fullscreen");
    // The corner window paints only its square, so black elsewhere means that nothing was drawn
    // there, not even the mode's light grey background.
    const Colour black{0, 0, 0};
    Ui.CheckProbes({{30, 30, {255, 0, 255}, 4},
                    {bare.x, bare.y, black, 4},
                    {disc.x, disc.y, black, 4},
                    {(panel.left + panel.right) / 2, panel.top + 20, black, 4}});
    // The background coming back shows that the black was due to the window and not to a badly
    // chosen spot.
    CloseAll();
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.CheckProbes({{bare.x, bare.y, SCREEN_BACKGROUND, 2}});
}

TEST_F(GameMode, TheFrameFactorIsTheLastFramesLengthAgainstASixtiethOfASecond)
{
    // One harness step lasts a sixtieth of a second, which gives a factor of 1.
    Ui.StepFrames(1);
    EXPECT_NEAR(GUI_GetGame().FrameFactor, 1.0f, 0.01f);
    // Adds 33 - 16.667 = 16.333 ms on top of the step's own 16.667, so the frame lasts 33 ms and
    // the factor is 33 / 16.667 = 1.98.
    GClock::Advance(33.0 - 1000.0 / 60.0);
    Ui.StepFrames(1);
    EXPECT_NEAR(GUI_GetGame().FrameFactor, 1.98f, 0.01f);
    // Back at 1 straight away: the factor is that of one frame, with no smoothing over earlier
    // ones.
    Ui.StepFrames(1);
    EXPECT_NEAR(GUI_GetGame().FrameFactor, 1.0f, 0.01f);
}

TEST_F(GameMode, AScreenshotIsAPlainFileInTheScreenshotsFolderTakenOnceTheReportIsClosed)
{
    const std::string folder = GetGame().ScreenshotDirectory;
    {
        RenderLocked lock;
        GUI_NextTurn::Create();
    }
    // Asked for while the report is open, so the request has to wait.
    GUI_GetGame().PrepareScreenshot("main.jpg");
    // Drawn frames: the screenshot is taken only in a frame drawn into the window.
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    // Two drawn frames have passed without a file. The request is held back, not dropped, as the
    // next part shows.
    EXPECT_FALSE(std::filesystem::exists(folder + "/main.jpg"));
    {
        RenderLocked lock;
        GUI_NextTurn::Close();
    }
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/main.jpg"));
    // The request is used up by the one picture, so later frames don't write it again.
    EXPECT_FALSE(GUI_GetGame().BScreenshotPending);

    Ui.ExpectReport("is not a plain file name");
    // A step up, a subfolder and a bare parent folder must each be refused at once, before any
    // frame is drawn.
    for (const char* name : {"../outside.jpg", "sub/inside.jpg", "..", ""})
    {
        GUI_GetGame().PrepareScreenshot(name);
        EXPECT_FALSE(GUI_GetGame().BScreenshotPending) << name;
    }
    Ui.StepFrames(1);
    // This is where the first name would have landed if it had been joined to the folder
    // unchecked.
    EXPECT_FALSE(std::filesystem::exists(folder + "/../outside.jpg"));
}

TEST_F(GameMode, AValueOrSituationIconOpensItsDetailsWhoseStripsLeadFromOneToTheNext)
{
    Ui.MoveMouse(5, 5);
    GUI_IconBase* gdp = UIHarness::IconOf("GDP");
    ASSERT_NE(gdp, nullptr);
    Ui.Click(int(gdp->CentreX()), int(gdp->CentreY()));
    Ui.StepFrames(40, UIHarness::Frames::Drawn); // past the wipe
    GUI_SimValueDetails* window = GUI_SimValueDetails::PTheWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->PValue->Name, "GDP");
    Ui.SaveShot("gdp");

    // A strip naming another value leads to that value's window, in place of this one.
    GUI_EffectStrip* next = StripToAnotherValue(window);
    ASSERT_NE(next, nullptr);
    // Name and rectangle are copied before the click, because the click replaces the window and
    // the strip goes with it.
    const std::string named = next->PTargetNeuron->Name;
    const RECT r = next->Rect;
    Ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Ui.StepFrames(40, UIHarness::Frames::Drawn);
    ASSERT_NE(GUI_SimValueDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_SimValueDetails::PTheWindow->PValue->Name, named);
    // Exactly one, so following strips doesn't pile up windows that would each need closing.
    EXPECT_EQ(GUI_GetWindowManager().Fullscreens.size(), 1u);
    Ui.SaveShot("next_value");
    Ui.ClickByName("SIM_QUIT");
    EXPECT_EQ(GUI_SimValueDetails::PTheWindow, nullptr);
    EXPECT_FALSE(GUI_GetWindowManager().HasFullscreen());

    GUI_IconBase* situation = FirstIcon(GUI_SituationIcon::NAME);
    ASSERT_NE(situation, nullptr) << "no situation is active";
    // Lets the wipe of the closed window run out before the next click.
    Ui.StepFrames(40);
    Ui.Click(int(situation->CentreX()), int(situation->CentreY()));
    Ui.StepFrames(40, UIHarness::Frames::Drawn);
    ASSERT_NE(GUI_SituationDetails::PTheWindow, nullptr);
    // The situation's own link to its icon ties the open window to the icon that was clicked,
    // without comparing names.
    EXPECT_EQ(GUI_SituationDetails::PTheWindow->PSituation->PIcon, situation);
    Ui.SaveShot("situation");
    Ui.ClickByName("SITUATION_CLOSE");
    EXPECT_EQ(GUI_SituationDetails::PTheWindow, nullptr);
    Ui.StepFrames(40, UIHarness::Frames::Drawn);
    Ui.CheckProbes({{BareSpot().x, BareSpot().y, SCREEN_BACKGROUND, 2}});
}
