// The top strip and its control panel: the layout by screen width, the game on two real
// screens, the next-turn button's states and where each sends the player, the report button,
// the capital counter and the tutorial's gate, and a turn played through the loading screen.
#include "APP_Game.h"
#include "APP_Options.h"
#include "GEngine.h"
#include "GUI_Achievements.h"
#include "GUI_Cabinet.h"
#include "GUI_Campaigncraft.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_Dilemma.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_FeatureManager.h"
#include "GUI_Finance.h"
#include "GUI_FinanceSummary.h"
#include "GUI_IconConnector.h"
#include "GUI_LoadingScreen.h"
#include "GUI_NewPolicies.h"
#include "GUI_NextTurn.h"
#include "GUI_NeuralEffect.h"
#include "GUI_InGameOptions.h"
#include "GUI_Intel.h"
#include "GUI_PartyManager.h"
#include "GUI_Polls.h"
#include "GUI_PoliticalCapital.h"
#include "GUI_Sounds.h"
#include "GUI_TimeLine.h"
#include "GUI_Tooltip.h"
#include "GUI_TopStrip.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "MainScreenSupport.h"
#include "SIM_DilemmaManager.h"
#include "SIM_ElectionManager.h"
#include "SIM_Gameplay.h"
#include "SIM_IssueManager.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PoliticalCapital.h"
#include "SoundSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace uitest;

namespace
{
// Looks the button up through the open strip on each call. The strip is rebuilt after a turn, so a
// button pointer kept across one would dangle. A strip must be open.
GUI_ControlPanelButton* Button(unsigned long index)
{
    return GUI_TopStrip::PTheWindow->PControlPanel->Buttons[index];
}

// From the loading screen of a turn back to the main screen.
void FinishTurn(UIHarness& ui)
{
    // The click lands in the middle of the 1280 x 800 screen that the callers use.
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, 640, 400));
    // The quarterly report opens after the turn; Continue leads back to the main screen.
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_EQ(GUI_NextTurn::PTheWindow, nullptr);
    // Closing the report starts a screen transition. The wait gives up after 600 frames, so a
    // transition that never ends fails the test instead of hanging it.
    ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 600));
    ui.StepFrames(1);
}

// Every button's picture is drawn: its cell has dark pixels of the glyph.
void ProbeButtons(UIHarness& ui)
{
    for (unsigned long i = 0; i < GUI_ControlPanel::NUM_BUTTONS; ++i)
    {
        const RECT r = Button(i)->Rect;
        // The probe stays 4 pixels inside the button, so that a dark edge is not taken for the
        // glyph. Buttons from index 8 on pass with a lighter darkest pixel, below 200 instead of
        // 120.
        EXPECT_LT(DarkestIn(ui, RECT{r.left + 4, r.top + 4, r.right - 4, r.bottom - 4}), i >= 8 ? 200 : 120)
            << i;
        // Nothing of it falls off the screen.
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.right, ui.ScreenWidth);
    }
}
} // namespace

// Changes only the width that the engine reports and calls Resize by hand, so many widths are
// checked in one game without opening a new window for each.
TEST(TopStrip, TheLayoutFollowsTheScreenWidth)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    GUI_TopStrip* strip = GUI_TopStrip::PTheWindow;
    ASSERT_NE(strip, nullptr);
    struct Case
    {
        int Screen;
        float Scale;
        int Height, ButtonSize, SummaryWidth, Columns;
    };
    // The widths sit on both sides of each limit. 1024 is the last narrow screen and 1025 the
    // first at full scale. The summary goes by the strip's span, which is 30 pixels more than the
    // screen: 1249 gives 1279 and stays at 300, 1250 gives 1280 and gets 400, and 1650 gives 1680
    // and gets 800 in 4 columns.
    const Case cases[] = {
        {1024, 0.85f, 52, 45, 300, 2}, {1025, 1.0f, 62, 54, 300, 2}, {1249, 1.0f, 62, 54, 300, 2},
        {1250, 1.0f, 62, 54, 400, 2},  {1650, 1.0f, 62, 54, 800, 4},
    };
    GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    // Kept so that the real width can be put back after the loop; the mode belongs to the engine
    // and not to the strip.
    const int width = mode.Width;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Screen);
        RenderLocked lock;
        mode.Width = c.Screen;
        strip->Resize();
        EXPECT_FLOAT_EQ(strip->Scale, c.Scale);
        EXPECT_EQ(GUI_TopStrip::TOPSTRIPHEIGHT, c.Height);
        // The window keeps to the screen; the art and the children span it and 15 px beyond each edge.
        EXPECT_EQ(strip->Rect.left, 0);
        EXPECT_EQ(strip->Width, c.Screen);
        for (unsigned long i = 0; i < GUI_ControlPanel::NUM_BUTTONS; ++i)
            EXPECT_EQ(Button(i)->Width, c.ButtonSize) << i;
        // The next-turn button stands right of the others, clear of the strip's slanted end.
        EXPECT_EQ(Button(9)->Rect.right,
                  strip->Rect.right + GUI_TopStrip::OVERHANG - GUI_ControlPanel::NEXT_TURN_CLEAR_OF_RIGHT);
        EXPECT_LE(Button(8)->Rect.right, Button(9)->Rect.left);
        // These figures depend on the span alone, while the compact form follows the scale: 1024
        // and 1025 have the same width and columns but differ in compactness.
        EXPECT_EQ(strip->PFinanceSummary->Width, c.SummaryWidth);
        EXPECT_EQ(strip->PFinanceSummary->NumColumns, c.Columns);
        EXPECT_EQ(strip->PFinanceSummary->BCompact, c.Scale < 1);
        // The timeline fills the room between the summary and the panel.
        EXPECT_EQ(strip->PTimeLine->Rect.left, strip->PFinanceSummary->Rect.right);
        EXPECT_EQ(strip->PTimeLine->Rect.right, strip->PControlPanel->Rect.left);
    }
    RenderLocked lock;
    mode.Width = width;
    // Lays the strip out again at the real width, which also resets the static strip height that
    // the narrow case changed.
    strip->Resize();
}

// The parameter is the screen's width and height.
class RealScreen : public ::testing::TestWithParam<std::pair<int, int>>
{
};

// The layout figures and the counter's text are checked on both screens, the pixels only on the
// narrow one.
TEST_P(RealScreen, TheStripShowsItsReadOutsAndTenButtons)
{
    const auto [w, h] = GetParam();
    UIHarness ui(w, h);
    ASSERT_TRUE(ui.Start());
    ASSERT_EQ(GEngine::GetEngine()->CurrentMode.Width, w);
    ASSERT_TRUE(ui.StartNewGame());
    // Rests the pointer near the bottom edge, away from the strip, so that no hover look or
    // tooltip gets into the picture.
    ui.MoveMouse(w / 2, h - 5);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("strip_" + std::to_string(w));
    GUI_TopStrip* strip = GUI_TopStrip::PTheWindow;
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(GUI_TopStrip::TOPSTRIPHEIGHT, w <= 1024 ? 52 : 62);
    EXPECT_EQ(strip->Rect.right, w);
    const RECT next = strip->PControlPanel->Buttons[GUI_ControlPanel::NEXT_TURN]->Rect;
    EXPECT_EQ(next.right, w + 15 - GUI_ControlPanel::NEXT_TURN_CLEAR_OF_RIGHT);
    // The widest three-figure count keeps its full size and stands clear of the divider at the
    // counter's right edge.
    {
        ASSERT_NE(strip->PPoliticalCapital, nullptr);
        // The real count is kept and put back at the end of the block, so the later checks see the
        // game as it was.
        const int points = SIM_GetPoliticalCapital().CurrentPoints;
        SIM_GetPoliticalCapital().CurrentPoints = 888;
        // Recording is switched on before the frames are drawn, since the strings read below come
        // from those frames.
        ui.RecordLayout();
        ui.StepFrames(2, UIHarness::Frames::Drawn);
        const RECT counter = strip->PPoliticalCapital->Rect;
        // Guards the loop: if the count were never drawn, the checks inside would not run and the
        // test would pass without having looked at anything.
        bool found = false;
        for (const UIHarness::DrawnText& text : ui.LastStrings())
            if (text.Text.find("888") != std::string::npos)
            {
                found = true;
                EXPECT_TRUE(text.Asked.empty()) << text.Text;
                // The ink may reach 2 pixels past the gap before the divider.
                EXPECT_LE(text.Ink.right, counter.right - int(GUI_PoliticalCapital::DIVIDER_GAP) + 2) << text.Text;
                // Selects the font expected for the counter at this screen width, so that the text
                // engine's size is the one to compare with. Half a pixel is allowed for rounding.
                GetGame().SetFont(w <= 1024 ? APP_Game::FONT_SEMIBOLD : APP_Game::FONT_EXTRABOLD_LARGE);
                EXPECT_GE(text.Pixels, GetTextEngine().Size - 0.5f) << text.Text << " was made smaller";
            }
        EXPECT_TRUE(found);
        ui.CheckLayout();
        ui.RecordLayout(false);
        SIM_GetPoliticalCapital().CurrentPoints = points;
    }
    // Under Xvfb a desktop wider than 1280 still gets a drawable of the window's first size
    // (1280 x 800), so only the narrow screen's pixels are read.
    if (w > 1280)
        return;
    ProbeButtons(ui);
    // Right of the next-turn disc lies the light strip, not the end piece's band or corner.
    const Colour beside = ui.PixelAt(next.right + 1, (next.top + next.bottom) / 2);
    // The darkest of the three channels must be above 180, so a strongly coloured pixel fails as
    // well as a dark one.
    EXPECT_GT(std::min({beside.R, beside.G, beside.B}), 180) << beside.R << "," << beside.G << "," << beside.B;
    // The capital's points and the summary's figures are dark text.
    ASSERT_NE(strip->PPoliticalCapital, nullptr);
    EXPECT_LT(DarkestIn(ui, strip->PPoliticalCapital->Rect), 90);
    EXPECT_LT(DarkestIn(ui, strip->PFinanceSummary->Rect), 130);
    // The timeline's bar is blue.
    const GUI_TimeLine* timeline = strip->PTimeLine;
    // The bar begins 52 pixels into the timeline (10 inset, 32 icon, 10 gap), so 60 reads a point
    // 8 pixels inside it, at mid-height.
    const Colour bar = ui.PixelAt(timeline->Rect.left + 60, (timeline->Rect.top + timeline->Rect.bottom) / 2);
    EXPECT_GT(bar.B, bar.R + 60) << bar.R << "," << bar.G << "," << bar.B;
}

// The width names each run, as in Screens/RealScreen.TheStripShowsItsReadOutsAndTenButtons/1024.
INSTANTIATE_TEST_SUITE_P(Screens, RealScreen,
                         ::testing::Values(std::make_pair(1024, 768), std::make_pair(1440, 900)),
                         [](const auto& info) { return std::to_string(info.param.first); });

// Sets up one pending state after another in the same game and checks three things for each: the
// button's cells and tooltip, what a click opens with which sound, and whether a turn is played.
TEST(TopStrip, TheNextTurnButtonSendsThePlayerToWhatIsPendingFirst)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    const int turnsLeft = SIM_GetElections().TurnsUntilElection;
    ASSERT_GT(turnsLeft, 3);

    static const char* const CABINET = "the cabinet window";
    static const char* const MANIFESTO = "the campaign dialog on its manifesto";
    struct Case
    {
        const char* What;
        bool Dilemma, Vacant, Manifesto;
        int TurnsLeft;
        int Normal, Highlight;
        const char* Tooltip;
        const char* Opened; // the note, CABINET for the cabinet window, or null
        int Click, Heavy;
        bool Turn;
    };
    // The rows also fix the order of precedence. With a dilemma and a vacant ministry together,
    // the dilemma wins. A pending manifesto holds the player back with one turn left, but with two
    // left the same flag changes nothing and the turn is played.
    const Case cases[] = {
        {"a dilemma and a vacant ministry", true, true, false, 5, 4, 5, "CPANEL_NEXTTURN_DIL_TT", nullptr, 1, 0,
         false},
        {"the manifesto with one turn left", false, false, true, 1, 14, 15, "ELECT_MANIFESTO_NEXTTURN_TT",
         MANIFESTO, 1, 0, false},
        {"a vacant ministry", false, true, false, 5, 2, 3, "CPANEL_NEXTTURN_CAB_TT", CABINET, 1,
         0, false},
        {"the manifesto with two turns left", false, false, true, 2, 10, 11, "CPANEL_NEXTTURN_TT", nullptr, 0,
         1, true},
        {"nothing pending", false, false, false, 5, 10, 11, "CPANEL_NEXTTURN_TT", nullptr, 0, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        ASSERT_FALSE(SIM_GetDilemmaManager().Dilemmas.empty());
        SIM_PolicyGroup* ministry = SIM_GetPolicyGroupManager().Groups.front();
        // Kept so that the ministry can be filled again once the click has been handled.
        SIM_Minister* minister = ministry->PMinister;
        {
            RenderLocked lock;
            // Each case starts with no issues; one left by an earlier case, or raised by a turn
            // played in between, could decide what the button shows.
            SIM_GetIssueManager().Issues.clear();
            if (c.Dilemma)
                SIM_GetIssueManager().AddIssue(SIM_GetDilemmaManager().Dilemmas.front(), ISSUE_DILEMMA);
            if (c.Vacant)
                ministry->PMinister = nullptr;
            GUI_Elect_ManifestoTab::BPendingView = c.Manifesto;
            SIM_GetElections().TurnsUntilElection = c.TurnsLeft;
            // The cells and the tooltip key are stored in the button, so they must be worked out
            // again after the state is changed by hand.
            GUI_TopStrip::PTheWindow->Refresh();
        }
        // Checks the set-up: in a case without a vacancy no other ministry may be empty, or the
        // button would send the player to the cabinet.
        ASSERT_FALSE(SIM_GetPolicyGroupManager().IsMinisterJobAvailable() && !c.Vacant);
        // Fetched anew for each case, because a case that plays a turn leaves a new strip behind.
        GUI_ControlPanelButton* next = Button(GUI_ControlPanel::NEXT_TURN);
        EXPECT_EQ(next->NormalCell, c.Normal);
        EXPECT_EQ(next->HighlightCell, c.Highlight);
        EXPECT_EQ(next->TooltipKey, c.Tooltip);
        // Clears the record so that the counts below belong to this click alone.
        ForgetSounds();
        // Read before the click, as the number to compare with whether or not a turn is played.
        const int turn = SIM_GetGameplay().CurrentTurn;
        {
            RenderLocked lock;
            GUI_ControlPanel::CPClick(GUI_ControlPanel::NEXT_TURN);
        }
        // The dilemma's dialog opens, for the first pending dilemma.
        EXPECT_EQ(GUI_Dilemma::PTheWindow != nullptr, c.Dilemma);
        if (GUI_Dilemma::PTheWindow)
        {
            // The dialog must show the very dilemma that was added as an issue above.
            EXPECT_EQ(GUI_Dilemma::PTheWindow->PDilemma, SIM_GetDilemmaManager().Dilemmas.front());
            RenderLocked lock;
            GUI_Dilemma::Close();
        }
        // The minister returns only after the click, which had to find the post vacant, and before
        // the next case starts.
        if (c.Vacant)
            ministry->PMinister = minister;
        // A click that opens something plays the light sound, and one that starts a turn plays the
        // heavy one; no case expects both.
        EXPECT_EQ(StartedCount(SOUND_CLICK), c.Click);
        EXPECT_EQ(StartedCount(SOUND_HEAVYCLICK), c.Heavy);
        // This compares pointers, not text. It works because the table's rows hold the same
        // CABINET and MANIFESTO pointers.
        const bool cabinet = c.Opened == CABINET;
        EXPECT_EQ(GUI_Cabinet::PTheWindow != nullptr, cabinet);
        const bool manifesto = c.Opened == MANIFESTO;
        EXPECT_EQ(GUI_Campaigncraft::PTheWindow != nullptr, manifesto);
        if (manifesto)
        {
            EXPECT_EQ(GUI_Campaigncraft::CurrentTab, 1u);
        }
        {
            RenderLocked lock;
            // Both are closed whichever one was opened, so that the next case begins on the bare
            // main screen.
            GUI_Cabinet::Close(0);
            GUI_Campaigncraft::Close();
        }
        EXPECT_EQ(GetGame().GameModeNumber, c.Turn ? APP_Game::MODE_LOADINGSCREEN : APP_Game::MODE_GAME);
        if (c.Turn)
        {
            // Brings the game back from the loading screen to the main screen, which the next case
            // needs; only then has the turn number moved on.
            FinishTurn(ui);
            EXPECT_EQ(SIM_GetGameplay().CurrentTurn, turn + 1);
        }
        else
        {
            EXPECT_EQ(SIM_GetGameplay().CurrentTurn, turn);
        }
    }
    // The flag is static and outlives this game, so it is cleared for the tests that follow.
    GUI_Elect_ManifestoTab::BPendingView = false;
}

TEST(TopStrip, TheReportWaitsForATurnTheGateRefusesUnnamedButtonsAndTheCounterNeedsCapital)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    ASSERT_EQ(SIM_GetGameplay().CurrentTurn, 0);
    // No turn has been played yet, so there is no report to show and the button is off.
    EXPECT_FALSE(Button(GUI_ControlPanel::REPORT)->BEnabled);
    auto clickButton = [&ui](unsigned long i)
    {
        const RECT r = Button(i)->Rect;
        ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    clickButton(GUI_ControlPanel::REPORT);

    // Each unnamed button opens its window, with the click sound: the intelligence, the polls, the
    // budget, the new policies, the achievements, the cabinet, the options and the parties.
    const auto closeWindows = []
    {
        RenderLocked lock;
        GUI_Intel::Close(0);
        GUI_Finance::Close(0);
        GUI_Cabinet::Close(0);
        GUI_NewPolicies::Close(0);
        GUI_Polls::Close(0);
        GUI_PartyManager::Close();
        GUI_Campaigncraft::Close();
        GUI_InGameOptions::Close();
        GUI_Achievements::CloseScreen();
    };
    // Indexes 0 to 7 only; the report and next-turn buttons have checks of their own. Each line
    // compares with the index in both directions, so a button that opens the wrong window, or a
    // second one, fails as well as one that opens nothing.
    for (unsigned long i = 0; i < 8; ++i)
    {
        ForgetSounds();
        {
            RenderLocked lock;
            Button(i)->Click();
        }
        EXPECT_EQ(GUI_Intel::PTheWindow != nullptr, i == 0) << i;
        EXPECT_EQ(GUI_Polls::PTheWindow != nullptr, i == 1) << i;
        EXPECT_EQ(GUI_Finance::PTheWindow != nullptr, i == 2) << i;
        EXPECT_EQ(GUI_NewPolicies::PTheWindow != nullptr, i == 3) << i;
        EXPECT_EQ(GUI_Cabinet::PTheWindow != nullptr, i == 5) << i;
        EXPECT_EQ(GUI_InGameOptions::PTheWindow != nullptr, i == 6) << i;
        EXPECT_EQ(GUI_Achievements::PTheWindow != nullptr, i == 4) << i;
        // The parties: their own dialog, or the campaign dialog with the pack.
        EXPECT_EQ(GUI_PartyManager::PTheWindow != nullptr || GUI_Campaigncraft::PTheWindow != nullptr, i == 7)
            << i;
        EXPECT_EQ(StartedCount(SOUND_CLICK), 1) << i;
        // Leaves no window open, or the next button's checks would find this one's.
        closeWindows();
    }

    // The tutorial allows only the next-turn button: the others take no click and play nothing.
    GUI_GetFeatureManager().AddAllowedButton("NEXTTURNBUTTON");
    for (unsigned long i = 0; i < 8; ++i)
    {
        ForgetSounds();
        {
            RenderLocked lock;
            Button(i)->Click();
        }
        EXPECT_EQ(GUI_Polls::PTheWindow, nullptr) << i;
        EXPECT_EQ(GUI_Finance::PTheWindow, nullptr) << i;
        EXPECT_EQ(GUI_Cabinet::PTheWindow, nullptr) << i;
        EXPECT_EQ(GUI_NewPolicies::PTheWindow, nullptr) << i;
        EXPECT_EQ(GUI_PartyManager::PTheWindow, nullptr) << i;
        EXPECT_EQ(GUI_InGameOptions::PTheWindow, nullptr) << i;
        // In the loop above each of these buttons played exactly one click, so silence shows that
        // the click was turned away before the button did its work.
        EXPECT_EQ(StartedCount(SOUND_CLICK), 0) << i;
    }
    // Lifts the gate for the rest of the test.
    GUI_GetFeatureManager().ClearAllowedButtons();

    // The counter's click opens the cabinet.
    GUI_TopStrip* strip = GUI_TopStrip::PTheWindow;
    ASSERT_NE(strip->PPoliticalCapital, nullptr);
    const RECT counter = strip->PPoliticalCapital->Rect;
    ui.Click((counter.left + counter.right) / 2, (counter.top + counter.bottom) / 2);
    EXPECT_NE(GUI_Cabinet::PTheWindow, nullptr);
    closeWindows();
    ui.StepFrames(40); // past the wipe
    // A negative number brings its own minus, so the sign is empty; zero counts as positive and
    // gets a plus.
    EXPECT_EQ(GUI_PoliticalCapital::Sign(-3), std::string());
    EXPECT_EQ(GUI_PoliticalCapital::CompactText(-3), "-3");
    EXPECT_EQ(GUI_PoliticalCapital::CompactText(0), "+0");
    EXPECT_EQ(GUI_PoliticalCapital::CompactText(7), "+7");

    // Without political capital: no counter, the summary at the left, the first spacer hidden.
    APP_GetOptions().Set(GUI_TopStrip::CAPITAL_OPTION, 0.0f);
    {
        RenderLocked lock;
        // The strip reads the option only when it is built, so a new one is opened. The old strip
        // is deleted by this, and the pointer to it must be fetched again.
        GUI_TopStrip::Open();
    }
    strip = GUI_TopStrip::PTheWindow;
    EXPECT_EQ(strip->PPoliticalCapital, nullptr);
    // The old counter must have gone with its strip and not linger in the list of named elements.
    EXPECT_EQ(GUI_BaseElement::GetByName(GUI_PoliticalCapital::ELEMENT_NAME), nullptr);
    // With no counter the summary takes the first place: -15 for the overhang plus the inset of 20
    // puts it at 5.
    EXPECT_EQ(strip->PFinanceSummary->Rect.left, strip->Rect.left - GUI_TopStrip::OVERHANG + 20);
    EXPECT_FALSE(strip->SpacerVisible[0]);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("no_capital");
}

TEST(TopStrip, HoverAValueThenPlayATurnThroughTheLoadingScreen)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    GUI_IconBase* gdp = UIHarness::IconOf("GDP");
    ASSERT_NE(gdp, nullptr);
    ui.MoveMouse(int(gdp->CentreX()), int(gdp->CentreY()));
    ui.StepFrames(REST_FRAMES, UIHarness::Frames::Drawn);
    ui.SaveShot("hover");
    // The icon must have effects in the first place, or there would be no lines for the hover to
    // draw.
    ASSERT_FALSE(gdp->PConnector->Effects.empty());
    EXPECT_GT(DrawnLines(ui, gdp), 0);

    const int turnsLeft = SIM_GetElections().TurnsUntilElection;
    const float progress = SIM_GetElections().GetProgress();
    // Copied as a string, since the tooltip is deleted with its strip during the turn. It is empty
    // if the lines have not been worked out yet; the check for the new number below holds in
    // either case.
    const std::string tooltip = GUI_TopStrip::PTheWindow->PTimeLine->PTooltip->Lines.empty()
                                    ? std::string()
                                    : GUI_TopStrip::PTheWindow->PTimeLine->PTooltip->Lines.front();
    ui.ClickByName("NEXTTURNBUTTON");
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    FinishTurn(ui);
    EXPECT_TRUE(ui.LogHas("Setting loading screen ready"));
    ASSERT_NE(GUI_TopStrip::PTheWindow, nullptr);
    EXPECT_EQ(SIM_GetElections().TurnsUntilElection, turnsLeft - 1);
    EXPECT_GT(SIM_GetElections().GetProgress(), progress);
    GUI_Tooltip* timelineTip = GUI_TopStrip::PTheWindow->PTimeLine->PTooltip;
    // Nobody has hovered over the new timeline, so its lines are worked out by hand before they
    // are read.
    timelineTip->Calculate();
    ASSERT_FALSE(timelineTip->Lines.empty());
    EXPECT_NE(timelineTip->Lines.front(), tooltip);
    // The tooltip's text has the form "name (turns word)", so with 20 turns left before, it must
    // now contain "(19 ". The bracket and the space keep 19 from matching inside a longer number.
    EXPECT_NE(timelineTip->Lines.front().find("(" + std::to_string(turnsLeft - 1) + " "), std::string::npos);
    // Moves the pointer to the lower left corner, off the next-turn button, before the buttons are
    // probed.
    ui.MoveMouse(5, 790);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("after_turn");
    ProbeButtons(ui);

    // After the first turn the report opens, with the screen transition.
    EXPECT_TRUE(Button(GUI_ControlPanel::REPORT)->BEnabled);
    {
        RenderLocked lock;
        // Makes sure that the report found after the click was opened by that click.
        GUI_NextTurn::Close();
    }
    const RECT r = Button(GUI_ControlPanel::REPORT)->Rect;
    ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_NE(GUI_NextTurn::PTheWindow, nullptr);
}
