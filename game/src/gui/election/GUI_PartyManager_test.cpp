// The parties: the way in with and without the campaign pack, the party panels' figures and
// graphs, and the layout of both windows that show them.

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "GTranslation.h"
#include "GUI_Campaigncraft.h"
#include "GUI_CloseButton.h"
#include "GUI_CustomiseDialog.h"
#include "GUI_Elect_PartysTab.h"
#include "GUI_Party.h"
#include "GUI_PartyGraph.h"
#include "GUI_PartyManager.h"
#include "GUI_WindowManager.h"
#include "NewGameFixture.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
// Takes both pack ids out before adding the given ones, so repeated calls don't pile up entries
// and an empty list means no pack. Other enabled mods keep their places.
void SetMods(const std::vector<std::string>& ids)
{
    std::vector<std::string>& mods = APP_GetModSupport().EnabledMods;
    mods.erase(std::remove(mods.begin(), mods.end(), "campaigncraft"), mods.end());
    mods.erase(std::remove(mods.begin(), mods.end(), "campaigncraft_osx"), mods.end());
    mods.insert(mods.end(), ids.begin(), ids.end());
}

// Takes the render lock itself, so the tests call it outside their own locked blocks. It serves
// after either route, whichever window was opened.
void CloseBoth()
{
    RenderLocked lock;
    GUI_PartyManager::Close();
    GUI_Campaigncraft::Close();
}

// Counts the dialogs the window manager still holds, because PTheWindow names just one and
// couldn't reveal a leftover.
int OpenPartyManagers()
{
    const auto& windows = GUI_GetWindowManager().Windows;
    return int(std::count_if(windows.begin(), windows.end(),
                             [](GUI_WindowBase* w)
                             { return dynamic_cast<GUI_PartyManager*>(w) != nullptr; }));
}

// Compares whole strings, so a text that is merely part of a longer drawn one doesn't count.
bool Drawn(const UIHarness& ui, const std::string& text)
{
    const auto& strings = ui.LastStrings();
    return std::any_of(strings.begin(), strings.end(),
                       [&](const UIHarness::DrawnText& s) { return s.Text == text; });
}
} // namespace

using PartyManager = NewGameTest;

// The steps share one game and build on each other: the dialog made from the altered history stays
// open for the layout, pixel, voting and close button checks.
TEST_F(PartyManager, OpensTheRightWindowAndShowsEachPartysFiguresAndHistory)
{
    UIHarness& ui = Ui;

    // The way in: the campaign dialog on its parties tab under either id of the pack, exactly
    // as spelt; the parties dialog otherwise.
    struct Route
    {
        std::vector<std::string> Mods;
        bool Campaign;
    };
    for (const Route& r : {Route{{}, false}, Route{{"campaigncraft"}, true},
                           Route{{"campaigncraft_osx"}, true}, Route{{"CampaignCraft"}, false}})
    {
        const std::string what = r.Mods.empty() ? "no pack" : r.Mods.front();
        SetMods(r.Mods);
        // Starts from another tab, so that the check for 0 below proves Create switched to the
        // parties tab and didn't just find it current.
        GUI_Campaigncraft::CurrentTab = 2;
        {
            RenderLocked lock;
            GUI_PartyManager::Create();
        }
        EXPECT_EQ(GUI_Campaigncraft::PTheWindow != nullptr, r.Campaign) << what;
        EXPECT_EQ(GUI_PartyManager::PTheWindow != nullptr, !r.Campaign) << what;
        if (r.Campaign)
        {
            EXPECT_EQ(GUI_Campaigncraft::CurrentTab, 0u) << what;
        }
        CloseBoth();
        auto& mods = APP_GetModSupport().EnabledMods;
        // SetMods removes just the two exact ids, so this spelling has to be taken out here or it
        // would stay enabled for the rest of the test.
        mods.erase(std::remove(mods.begin(), mods.end(), "CampaignCraft"), mods.end());
    }
    SetMods({});

    // A second press replaces the open dialog.
    {
        RenderLocked lock;
        GUI_PartyManager::Create();
        // Marks the first dialog: had the second Create kept it, the title check below would find
        // this text.
        GUI_PartyManager::PTheWindow->Title = "the first";
        GUI_PartyManager::Create();
    }
    ASSERT_NE(GUI_PartyManager::PTheWindow, nullptr);
    EXPECT_EQ(OpenPartyManagers(), 1);
    EXPECT_EQ(GUI_PartyManager::PTheWindow->Title, GTranslation::GetString("PARTY_MANAGER_TITLE"));
    EXPECT_FALSE(GUI_PartyManager::PTheWindow->BModal);
    EXPECT_EQ(GUI_PartyManager::PTheWindow->Name, "PARTIES");
    CloseBoth();

    // The player's party: 1,000 members where one voter stands for 2,500 citizens, and a member
    // history all below 10 (6 everywhere but the oldest turn), drawn against a scale of 12.
    SIM_PartyManager& parties = SIM_GetPartyManager();
    SIM_Party* player = parties.PlayerParty;
    ASSERT_NE(player, nullptr);
    SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    ASSERT_NE(mission, nullptr);
    // Members, population and history are saved here and restored as soon as the dialog is built.
    // The panels have taken their figures by then, so the checks see the altered values while the
    // frames run on the game's real ones.
    const std::vector<SIM_Voter*> members = player->Members;
    const float population = mission->Population;
    int32_t history[SIM_Party::HISTORY_SIZE];
    std::copy(player->MemberHistory, player->MemberHistory + SIM_Party::HISTORY_SIZE, history);
    player->Members.assign(1000, nullptr);
    mission->Population = 2500;
    std::fill(player->MemberHistory, player->MemberHistory + SIM_Party::HISTORY_SIZE, 6);
    // The single zero gives the oldest turn a height of its own, so a graph drawn in reverse order
    // would fail the check of point 9 below.
    player->MemberHistory[SIM_Party::HISTORY_SIZE - 1] = 0;
    {
        RenderLocked lock;
        GUI_PartyManager::Create();
    }
    player->Members = members;
    mission->Population = population;
    std::copy(history, history + SIM_Party::HISTORY_SIZE, player->MemberHistory);

    GUI_PartyManager* dialog = GUI_PartyManager::PTheWindow;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Width, 800);
    // The height is the top margin of 74, the client area's 620 and 16 for the bottom border.
    EXPECT_EQ(dialog->Height, 710);
    ASSERT_NE(dialog->PPlayer, nullptr);
    ASSERT_NE(dialog->POpposition, nullptr);
    EXPECT_EQ(dialog->PPlayer->Rect.top, dialog->Rect.top + 74);
    EXPECT_EQ(dialog->POpposition->Rect.top, dialog->PPlayer->Rect.bottom);
    for (GUI_Party* panel : {dialog->PPlayer, dialog->POpposition})
    {
        EXPECT_EQ(panel->Rect.right - panel->Rect.left, 768);
        EXPECT_EQ(panel->Rect.bottom - panel->Rect.top, 310);
        for (GUI_PartyGraph* graph : {panel->PMembersGraph, panel->PActivistsGraph})
        {
            ASSERT_NE(graph, nullptr);
            // Half the panel's width less GRAPH_SIDE and GRAPH_GAP is 384 - 20 - 10 = 354, and the
            // height is 310 - 62 - 20 = 228. Cut to grid cells of 10, with 30 taken off for the
            // title, they leave 350 by 190.
            EXPECT_EQ(graph->Rect.right - graph->Rect.left, 354);
            EXPECT_EQ(graph->Rect.top, panel->Rect.top + 62);
            EXPECT_EQ(graph->Rect.bottom - graph->Rect.top, 228);
            EXPECT_EQ(graph->GridArea.right - graph->GridArea.left, 350);
            EXPECT_EQ(graph->GridArea.bottom - graph->GridArea.top, 190);
            EXPECT_EQ(graph->GridArea.top, graph->Rect.top + 30);
        }
    }
    GUI_PartyGraph* graph = dialog->PPlayer->PMembersGraph;
    EXPECT_EQ(graph->Figure, "2,500,000");
    EXPECT_FLOAT_EQ(graph->Scale, 12.0f);
    EXPECT_EQ(graph->Colour, GUI_PartyGraph::PLAYER_COLOUR);
    EXPECT_EQ(dialog->POpposition->PMembersGraph->Colour, GUI_PartyGraph::OPPOSITION_COLOUR);
    // The newest turn is the rightmost point, 4 pixels inside the grid; the oldest the leftmost.
    const RECT grid = graph->GridArea;
    EXPECT_FLOAT_EQ(graph->Points[0].x, float(grid.right - 4));
    EXPECT_FLOAT_EQ(graph->Points[9].x, float(grid.left + 4));
    EXPECT_FLOAT_EQ(graph->Points[9].y, float(grid.bottom));
    EXPECT_EQ(dialog->PPlayer->Title, player->Name + GTranslation::GetString("PARTY_CHART_TITLE_PLAYER"));

    ui.RecordLayout();
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("parties_dialog");
    // An entry of 6 stands at half the grid's height, in the player's green; above it, the grid.
    const int half = grid.bottom - (grid.bottom - grid.top) / 2;
    const int x = (grid.left + grid.right) / 2; // between two grid lines
    // With equal entries on both sides of x the line is flat here, and 13 pixels up or down is
    // well clear of its width of 3.
    ui.CheckProbes({{x, half, {24, 200, 24}, 40},
                    {x, half - 13, {243, 243, 243}, 8},
                    {x, half + 13, {243, 243, 243}, 8}});
    EXPECT_TRUE(Drawn(ui, GTranslation::GetString("PARTY_TURNOUT_ENCOURAGEMENT")));
    EXPECT_TRUE(Drawn(ui, dialog->PPlayer->TurnoutFigure));

    // Where everyone must vote, the turnout line goes from both panels; the rest stays.
    SIM_MissionOptions& options = SIM_GetMissionOptions();
    // The options are copied first and put back after the one drawn frame; the checks below read
    // the strings of that frame, not the current options.
    const std::vector<std::string> active = options.ActiveOptions;
    options.AddOption("COMPULSORY_VOTING");
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    options.ActiveOptions = active;
    EXPECT_FALSE(Drawn(ui, GTranslation::GetString("PARTY_TURNOUT_ENCOURAGEMENT")));
    EXPECT_FALSE(Drawn(ui, dialog->PPlayer->TurnoutFigure));
    EXPECT_TRUE(Drawn(ui, dialog->PPlayer->Title));
    EXPECT_TRUE(Drawn(ui, dialog->POpposition->Title));
    EXPECT_TRUE(Drawn(ui, "2,500,000"));
    EXPECT_TRUE(Drawn(ui, GTranslation::GetString("PARTY_ACTIVISTS")));
    ui.SaveShot("parties_compulsory_voting");
    ui.RecordLayout(false);

    // Its close button ends it.
    const RECT close = dialog->PCloseButton->Rect;
    ui.Click((close.left + close.right) / 2, (close.top + close.bottom) / 2);
    EXPECT_EQ(GUI_PartyManager::PTheWindow, nullptr);
}

namespace
{
// Each case runs its own harness at the screen size in its parameter. TearDown also runs when an
// ASSERT ends the test early, so no window or pack id is carried into the next size.
class PartiesLayout : public ::testing::TestWithParam<std::pair<int, int>>
{
  protected:
    PartiesLayout() : Ui(GetParam().first, GetParam().second) {}
    void TearDown() override
    {
        CloseBoth();
        SetMods({});
    }
    UIHarness Ui;
};
} // namespace

TEST_P(PartiesLayout, BothWindowsKeepTheirTextsApartWithTheLongestPartyNames)
{
    ASSERT_TRUE(Ui.Start());
    ASSERT_TRUE(Ui.StartNewGame());
    std::vector<std::string> names = GUI_CustomiseDialog::ReadPartyNames("data/partynames.txt");
    ASSERT_GE(names.size(), 2u);
    // Longest first, counted in bytes, not in drawn width. The stable sort keeps equal lengths in
    // the order read, so the same two names are picked on every run.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    // The names go in before Create, because the panels read the model when they are built.
    SIM_GetPartyManager().PlayerParty->Name = names[0];
    SIM_GetPartyManager().OppositionParty->Name = names[1];
    Ui.RecordLayout();
    const std::string size = std::to_string(Ui.ScreenWidth) + "x" + std::to_string(Ui.ScreenHeight);
    for (bool campaign : {true, false})
    {
        SetMods(campaign ? std::vector<std::string>{"campaigncraft"} : std::vector<std::string>{});
        {
            RenderLocked lock;
            GUI_PartyManager::Create();
        }
        // Both pointers are cast to their common base, so the same checks serve either window. One
        // that didn't open stays null through the cast and stops the test at the assert.
        GUI_Dialog* dialog = campaign ? static_cast<GUI_Dialog*>(GUI_Campaigncraft::PTheWindow)
                                      : static_cast<GUI_Dialog*>(GUI_PartyManager::PTheWindow);
        ASSERT_NE(dialog, nullptr);
        // Inside the frame, where nothing shows a tooltip.
        Ui.MoveMouse(dialog->Rect.left + 20, dialog->Rect.bottom - 8);
        Ui.StepFrames(2, UIHarness::Frames::Drawn);
        EXPECT_GE(dialog->Rect.left, 0);
        EXPECT_GE(dialog->Rect.top, 0);
        EXPECT_LE(dialog->Rect.right, Ui.ScreenWidth);
        EXPECT_LE(dialog->Rect.bottom, Ui.ScreenHeight);
        // Window and screen size both go into the name, or the six shots of the three sizes would
        // share names.
        const std::string where = (campaign ? "campaign_parties_" : "parties_") + size;
        Ui.SaveShot(where);
        Ui.CheckLayout(where);
        CloseBoth();
    }
}

// The case name is the width alone, which works while no two sizes share one; gtest needs the
// names in a suite to be unique.
INSTANTIATE_TEST_SUITE_P(Screens, PartiesLayout,
                         ::testing::Values(std::make_pair(1024, 768), std::make_pair(1280, 800),
                                           std::make_pair(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.first); });
