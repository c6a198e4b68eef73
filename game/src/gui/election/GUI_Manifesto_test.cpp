// The manifesto tab on a new game of the game's own content with the campaign pack: the cards
// (made pledges first, then the offers), the pledge button's state against the capital and the
// limit of four, scrolling by whole cards, the click paths of the pledge button and the icon
// under the sanitizers, the tints of judged pledges, and the pending-manifesto flag from the
// next-turn button to a saved and loaded game. A bare window stands in for the campaign dialog.
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Campaigncraft.h"
#include "GUI_CloseButton.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_Elect_PledgeMade.h"
#include "GUI_ManifestoPledge.h"
#include "GUI_NextTurn.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyFinances.h"
#include "GUI_PolicySlider.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_SimValueDetails.h"
#include "GUI_TopStrip.h"
#include "MainScreenSupport.h"
#include "ManifestoTestSupport.h"
#include "NewGameFixture.h"
#include "PolicyWindowSupport.h"
#include "SIM_ElectionManager.h"
#include "SIM_Gameplay.h"
#include "SIM_IssueManager.h"
#include "SIM_LoadGame.h"
#include "SIM_ManifestoManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_SaveGame.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace uitest;
using namespace manifestotest;

namespace
{
std::vector<GUI_ManifestoPledge*> Placed(const GUI_Elect_ManifestoTab* tab)
{
    std::vector<GUI_ManifestoPledge*> cards;
    for (GUI_WindowBase* child : tab->Children)
        if (auto* card = dynamic_cast<GUI_ManifestoPledge*>(child))
            cards.push_back(card);
    return cards;
}

GUI_ManifestoPledge* CardOf(const GUI_Elect_ManifestoTab* tab, const SIM_ManifestoPledge* pledge)
{
    for (GUI_ManifestoPledge* card : tab->Cards)
        if (card->PPledge == pledge)
            return card;
    return nullptr;
}

// The height of a tab whose list holds `full` whole cards under the description and then half
// a card more.
int TabHeightFor(int full, int width)
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const int listWidth = width - 2 * GUI_Elect_ManifestoTab::LIST_INSET;
    const int description = int(GetTextEngine().GetWrappedHeight(
        GTranslation::GetString(GUI_Elect_ManifestoTab::DESCRIPTION_KEY).c_str(),
        float(listWidth - GUI_Elect_ManifestoTab::TEXT_ROOM)));
    return 2 * GUI_Elect_ManifestoTab::LIST_INSET + GUI_Elect_ManifestoTab::TEXT_TOP + description +
           GUI_Elect_ManifestoTab::DESCRIPTION_GAP + full * GUI_Elect_ManifestoTab::CARD_HEIGHT +
           GUI_Elect_ManifestoTab::CARD_HEIGHT / 2;
}

class ManifestoTab : public NewGameTest
{
  protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewGameTest::SetUp());
        RenderLocked lock;
        SetCampaign(true);
        SIM_GetElections().TurnsUntilElection = 1;
        ClearPledges();
        SIM_GetPoliticalCapital().CurrentPoints = 100;
    }
    void TearDown() override
    {
        RenderLocked lock;
        GUI_Elect_PledgeMade::Close();
        delete Host;
        Host = nullptr;
        ClearPledges();
        SetCampaign(false);
        GUI_Elect_ManifestoTab::BPendingView = false;
        GUI_Campaigncraft::BRecover = false;
    }
    HostWindow* Host = nullptr;
};
} // namespace

TEST_F(ManifestoTab, MadeCardsComeFirstTheButtonFollowsCapitalAndLimitAndTheListScrollsByWholeCards)
{
    SIM_Policy* policy = LongestPolicy();
    SIM_SimValue* value = LongestValue();
    ASSERT_TRUE(policy && value);
    const int term = SIM_GetElections().TermLength;
    ASSERT_GT(term, 1);

    // No pledge: the description, the empty text, no bar.
    GUI_Elect_ManifestoTab* tab = OpenTab(Host, RECT{100, 60, 1000, 700});
    Ui.RecordLayout();
    Ui.StepFrames(1);
    EXPECT_TRUE(tab->Cards.empty());
    EXPECT_FALSE(tab->PScrollBar->BVisible);
    const auto& strings = Ui.LastStrings();
    const auto drawn = [&](const std::string& first)
    {
        return std::any_of(strings.begin(), strings.end(),
                           [&](const UIHarness::DrawnText& s)
                           { return first.rfind(s.Text, 0) == 0 && !s.Text.empty(); });
    };
    EXPECT_TRUE(drawn(tab->EmptyText));
    Ui.RecordLayout(false);

    // Pledge texts by kind.
    struct Kind
    {
        int Type;
        float Amount;
        std::string Text;
    } kinds[] = {
        {PLEDGE_DONOTLOWER, 0, GTranslation::GetString("ELECT_PLEDGE_DONOTLOWER")},
        {PLEDGE_DONOTRAISE, 0, GTranslation::GetString("ELECT_PLEDGE_DONOTRAISE")},
        {PLEDGE_CUT, -0.25f, GTranslation::GetString("ELECT_PLEDGE_CUT") + " 25%"},
        {PLEDGE_RAISE, 0.5f, GTranslation::GetString("ELECT_PLEDGE_RAISE") + " 50%"},
        {PLEDGE_NONE, 0.5f, ""},
    };
    for (const Kind& k : kinds)
    {
        SIM_ManifestoPledge pledge;
        pledge.Type = k.Type;
        pledge.Amount = k.Amount;
        EXPECT_EQ(GUI_ManifestoPledge::PledgeText(pledge), k.Text) << k.Type;
    }

    // The button's state: the truncated cost in hand, and fewer than four pledges made in this
    // campaign (pledges of the last term do not count).
    const int cost = SIM_ManifestoManager::PledgeCost();
    ASSERT_GT(cost, 0);
    struct Case
    {
        int Points, ThisCampaign, LastTerm;
        bool Enabled;
    } cases[] = {{cost, 0, 0, true},
                 {cost - 1, 0, 0, false},
                 {cost, 3, 0, true},
                 {cost, 4, 0, false},
                 {cost, 3, 2, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.Points << " points, " << c.ThisCampaign << " made");
        {
            RenderLocked lock;
            ClearPledges();
            for (int i = 0; i < c.ThisCampaign; ++i)
                AddPledge(true, value->Name, PLEDGE_RAISE, 0.25f, term + 1, 1);
            for (int i = 0; i < c.LastTerm; ++i)
                AddPledge(true, value->Name, PLEDGE_RAISE, 0.25f, term - 1, 1);
            AddPledge(false, policy->Name, PLEDGE_CUT, -0.5f);
            SIM_GetPoliticalCapital().CurrentPoints = c.Points;
            tab->Refresh();
        }
        Ui.StepFrames(1);
        GUI_ManifestoPledge* offer = tab->Cards.back();
        EXPECT_TRUE(offer->BOffered);
        EXPECT_TRUE(offer->PPledgeButton->BVisible);
        EXPECT_EQ(offer->PPledgeButton->BEnabled, c.Enabled);
        EXPECT_EQ(offer->CostText, std::to_string(cost));
        for (size_t i = 0; i + 1 < tab->Cards.size(); ++i)
            EXPECT_FALSE(tab->Cards[i]->PPledgeButton->BVisible) << "made cards come first";
    }
    SIM_GetPoliticalCapital().CurrentPoints = 100;

    // Twelve cards of which five fit whole: the sixth straddles the bottom and is placed, the
    // seventh is not; the largest position is 7 and a notch moves one card.
    const int height = TabHeightFor(5, 900);
    {
        RenderLocked lock;
        ClearPledges();
        for (int i = 0; i < 2; ++i)
            AddPledge(true, value->Name, PLEDGE_RAISE, 0.25f, term + 1, 1);
        for (int i = 0; i < 10; ++i)
            AddPledge(false, i % 2 ? policy->Name : value->Name, PLEDGE_CUT, -0.25f);
    }
    tab = OpenTab(Host, RECT{100, 40, 1020, 40 + height + 20});
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    ASSERT_EQ(tab->Cards.size(), 12u);
    EXPECT_EQ(tab->FullyVisible, 5);
    EXPECT_EQ(tab->PScrollBar->GetMaxScrollPos(), 7);
    EXPECT_TRUE(tab->PScrollBar->BVisible);
    std::vector<GUI_ManifestoPledge*> placed = Placed(tab);
    ASSERT_EQ(placed.size(), 6u);
    EXPECT_LT(placed[5]->Rect.top, tab->ListArea.bottom);
    EXPECT_GT(placed[5]->Rect.bottom, tab->ListArea.bottom);
    EXPECT_EQ(placed[0], tab->Cards[0]);
    EXPECT_EQ(placed[1]->Rect.top, placed[0]->Rect.bottom) << "cards touch";
    Ui.SaveShot("manifesto_twelve_cards");
    {
        RenderLocked lock;
        tab->MouseWheelDown();
    }
    Ui.StepFrames(1);
    EXPECT_EQ(tab->PScrollBar->GetScrollPos(), 1);
    EXPECT_EQ(Placed(tab).front(), tab->Cards[1]);
    EXPECT_EQ(Placed(tab).front()->Rect.top, placed[0]->Rect.top);

    // Every card fits: no bar.
    tab = OpenTab(Host, RECT{100, 40, 1020, 40 + TabHeightFor(13, 900) + 20});
    Ui.StepFrames(1);
    EXPECT_EQ(tab->FullyVisible, 12);
    EXPECT_FALSE(tab->PScrollBar->BVisible);

    // Two turns before the election the offers are not listed.
    SIM_GetElections().TurnsUntilElection = 2;
    tab = OpenTab(Host, RECT{100, 40, 1020, 760});
    EXPECT_EQ(tab->Cards.size(), 2u);
    SIM_GetElections().TurnsUntilElection = 1;
}

TEST_F(ManifestoTab, ThePledgeButtonAndTheIconLeaveByTheirOwnRoadsAndJudgedPledgesAreTinted)
{
    // Some of its shots are taken while a wipe runs.
    Ui.BDrawWipeStarts = true;
    SIM_Policy* policy = LongestPolicy();
    SIM_SimValue* value = LongestValue();
    ASSERT_TRUE(policy && value);
    const int term = SIM_GetElections().TermLength;
    SIM_ManifestoPledge* offer = nullptr;
    {
        RenderLocked lock;
        SIM_GetManifesto().GeneratePotentialPledges();
        if (SIM_GetManifesto().PotentialPledges.empty())
            AddPledge(false, value->Name, PLEDGE_RAISE, 0.25f);
        offer = SIM_GetManifesto().PotentialPledges.front().get();
    }
    GUI_Elect_ManifestoTab* tab = OpenTab(Host, RECT{100, 40, 1100, 760});
    Ui.StepFrames(1);
    const size_t offers = SIM_GetManifesto().PotentialPledges.size();
    ASSERT_EQ(tab->Cards.size(), offers);

    // The pledge button: the clicked card goes with the rebuild; the confirmation opens and the
    // pledge shows among the made ones with its texts.
    const int points = SIM_GetPoliticalCapital().CurrentPoints;
    Ui.ClickTextButton("ELECT_MAKE_PLEDGE", 0, UIHarness::Frames::Drawn);
    ASSERT_NE(GUI_Elect_PledgeMade::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Elect_PledgeMade::PTheWindow->PPledge, offer);
    EXPECT_EQ(offer->Status, SIM_ManifestoPledge::PLEDGE_MADE);
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, points - SIM_ManifestoManager::PledgeCost());
    ASSERT_EQ(tab->Cards.size(), offers);
    GUI_ManifestoPledge* made = tab->Cards.front();
    EXPECT_EQ(made->PPledge, offer);
    EXPECT_FALSE(made->BOffered);
    EXPECT_FALSE(made->PPledgeButton->BVisible);
    EXPECT_EQ(made->RemainingText,
              GTranslation::GetString("ELECT_PLEDGE_TURNS_REMAINING") + " " + std::to_string(1 + term));
    EXPECT_EQ(made->TargetText.rfind(GTranslation::GetString("ELECT_PLEDGE_TARGET"), 0), 0u);
    Ui.SaveShot("manifesto_pledge_made");
    // The confirmation is modal; its close button ends it.
    {
        const RECT close = GUI_Elect_PledgeMade::PTheWindow->PCloseButton->Rect;
        Ui.Click((close.left + close.right) / 2, (close.top + close.bottom) / 2);
    }
    EXPECT_EQ(GUI_Elect_PledgeMade::PTheWindow, nullptr);

    // The icon of a value's card: the dialog closed and remembered, the value's details open.
    SIM_ManifestoPledge* onValue = nullptr;
    {
        RenderLocked lock;
        onValue = AddPledge(true, value->Name, PLEDGE_RAISE, 0.25f, term + 1, 1);
        tab->Refresh();
    }
    Ui.StepFrames(1);
    GUI_ManifestoPledge* card = CardOf(tab, onValue);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(std::find(tab->Children.begin(), tab->Children.end(), card), tab->Children.end());
    const int x = card->InnerArea.left + GUI_ManifestoPledge::ICON_LEFT + int(card->Icon.width / 2);
    const int y = (card->Rect.top + card->Rect.bottom) / 2;
    Ui.Click(x, y);
    EXPECT_TRUE(GUI_Campaigncraft::BRecover);
    ASSERT_NE(GUI_SimValueDetails::PTheWindow, nullptr);
    {
        RenderLocked lock;
        GUI_SimValueDetails::Close(0);
    }
    Ui.StepFrames(2);

    // Tints: kinds 0 and 1 always met once the election has passed; a raise by whether it is
    // reached; a campaign still running untinted.
    struct Tint
    {
        int Type;
        int Turns;
        float Promised;
        LibColor Colour;
    } tints[] = {
        {PLEDGE_DONOTLOWER, term, 0, GUI_ManifestoPledge::MET},
        {PLEDGE_DONOTRAISE, 1, 0, GUI_ManifestoPledge::MET},
        {PLEDGE_RAISE, 1, value->Value + 0.2f, GUI_ManifestoPledge::MISSED},
        {PLEDGE_RAISE, 1, value->Value - 0.05f, GUI_ManifestoPledge::MET},
        {PLEDGE_RAISE, term + 1, value->Value + 0.2f, LibColor(255, 255, 255, 255)},
    };
    {
        RenderLocked lock;
        ClearPledges();
        for (const Tint& t : tints)
            AddPledge(true, value->Name, t.Type, 0.25f, t.Turns, t.Promised);
        tab->Refresh();
    }
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    ASSERT_EQ(tab->Cards.size(), std::size(tints));
    for (size_t i = 0; i < std::size(tints); ++i)
        EXPECT_EQ(tab->Cards[i]->Background.Cells[GUI_WindowBackground::CENTRE].vertices[0].diffuse,
                  tints[i].Colour.Packed())
            << i;
    Ui.SaveShot("manifesto_tints");

    // A pledge on something the game does not have: its raw name, no icon, no button, and a
    // click on the icon's place opens nothing.
    Ui.ExpectReport("ptarg");
    Ui.ExpectReport("NoSuchTarget");
    {
        RenderLocked lock;
        ClearPledges();
        AddPledge(false, "NoSuchTarget", PLEDGE_RAISE, 0.25f);
        tab->Refresh();
    }
    Ui.StepFrames(1);
    ASSERT_EQ(tab->Cards.size(), 1u);
    card = tab->Cards[0];
    EXPECT_EQ(card->Title, "NoSuchTarget");
    EXPECT_FALSE(card->PPledgeButton->BVisible);
    GUI_Campaigncraft::BRecover = false;
    Ui.Click(card->InnerArea.left + GUI_ManifestoPledge::ICON_LEFT + int(card->Icon.width / 2),
             (card->Rect.top + card->Rect.bottom) / 2);
    EXPECT_FALSE(GUI_Campaigncraft::BRecover);
    EXPECT_EQ(GUI_SimValueDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_PolicyDetails::PTheWindow, nullptr);
}

TEST(PendingManifesto, TheNextTurnButtonWaitsForTheTabAndTheFlagFollowsNewGamesAndLoads)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    // A flag left by the last game does not cross into a new one.
    GUI_Elect_ManifestoTab::BPendingView = true;
    ASSERT_TRUE(ui.StartNewGame());
    EXPECT_FALSE(GUI_Elect_ManifestoTab::BPendingView);
    ui.MoveMouse(5, 5);
    HostWindow* host = nullptr;
    GUI_ControlPanelButton* next =
        GUI_TopStrip::PTheWindow->PControlPanel->Buttons[GUI_ControlPanel::NEXT_TURN];
    const auto& ready = GUI_ControlPanel::NextTurnLook(GUI_ControlPanel::NEXTTURN_READY);
    const auto& manifesto = GUI_ControlPanel::NextTurnLook(GUI_ControlPanel::NEXTTURN_MANIFESTO);
    {
        RenderLocked lock;
        SetCampaign(true);
        SIM_GetIssueManager().Issues.clear();
        SIM_GetElections().TurnsUntilElection = 1;
        ClearPledges();
        SIM_GetManifesto().GeneratePotentialPledges();
        GUI_Elect_ManifestoTab::BPendingView = true;
        GUI_TopStrip::PTheWindow->Refresh();
    }
    ASSERT_FALSE(SIM_GetManifesto().PotentialPledges.empty());
    ASSERT_EQ(GUI_ControlPanel::GetNextTurnState(), GUI_ControlPanel::NEXTTURN_MANIFESTO);
    EXPECT_EQ(next->NormalCell, manifesto.Normal);

    // The press asks for the manifesto and does not end the turn.
    const int turn = SIM_GetGameplay().CurrentTurn;
    {
        RenderLocked lock;
        GUI_ControlPanel::CPClick(GUI_ControlPanel::NEXT_TURN);
    }
    ui.StepFrames(1);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, turn);

    // A saved game with the manifesto due asks for it again after its load, even after the
    // flag was cleared.
    ASSERT_TRUE(SIM_GetSaveGame().SaveGame("manifesto_due"));

    // The tab's first draw clears the flag and refreshes the strip.
    if (!GUI_Elect_ManifestoTab::PTheWindow)
        OpenTab(host, RECT{100, 60, 1000, 700});
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_FALSE(GUI_Elect_ManifestoTab::BPendingView);
    EXPECT_EQ(next->NormalCell, ready.Normal);
    ui.SaveShot("pending_manifesto_seen");
    {
        RenderLocked lock;
        delete host;
        host = nullptr;
        if (GUI_Campaigncraft::PTheWindow)
            GUI_Campaigncraft::Close();
    }

    const auto load = [&](const std::string& name)
    {
        SIM_GetLoadGame().LoadGame(name);
        ClickThroughLoadingScreen(ui, 640, 400);
        // The load's quarterly report; the game goes on behind it.
        if (GUI_NextTurn::PTheWindow)
            ui.ClickTextButton("NEXT_TURN_CONTINUE");
    };
    ASSERT_NO_FATAL_FAILURE(load("manifesto_due"));
    EXPECT_TRUE(GUI_Elect_ManifestoTab::BPendingView);
    EXPECT_EQ(SIM_GetElections().TurnsUntilElection, 1);

    // With a pledge made in this campaign the loaded game does not ask.
    {
        RenderLocked lock;
        SIM_GetPoliticalCapital().CurrentPoints = 100;
        ASSERT_TRUE(SIM_GetManifesto().PotentialPledges.front()->MakePledge());
    }
    ASSERT_TRUE(SIM_GetSaveGame().SaveGame("manifesto_made"));
    GUI_Elect_ManifestoTab::BPendingView = true;
    ASSERT_NO_FATAL_FAILURE(load("manifesto_made"));
    EXPECT_FALSE(GUI_Elect_ManifestoTab::BPendingView);

    // Without the flag the next press ends the turn.
    {
        RenderLocked lock;
        GUI_TopStrip::PTheWindow->Refresh();
        SIM_GetIssueManager().Issues.clear();
        GUI_ControlPanel::CPClick(GUI_ControlPanel::NEXT_TURN);
    }
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    ASSERT_TRUE(
        ui.RunUntil([] { return APP_GetLoadingScreen().BReady.load(); }, 600, UIHarness::Frames::Drawn));
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, turn + 1);
    RenderLocked lock;
    ClearPledges();
    SetCampaign(false);
}

// The tab with the longest pledge texts the content gives (made and offered, on the longest
// names), the confirmation of the pledge that reaches the most voter groups, and the pledge
// boxes of the policy window and the value's details, at the three screen sizes.
class ManifestoLayout : public ::testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(ManifestoLayout, TheTabTheConfirmationAndTheBoxesKeepTheirTextsInsideAndApart)
{
    const int w = GetParam().first, h = GetParam().second;
    UIHarness ui(w, h);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    ui.MoveMouse(5, 5);
    ui.BCaptureFrames = false;
    SIM_Policy* policy = LongestPolicy();
    SIM_SimValue* value = LongestValue();
    ASSERT_TRUE(policy && value);
    const int term = SIM_GetElections().TermLength;
    SIM_ManifestoPledge* onPolicy = nullptr;
    SIM_ManifestoPledge* onValue = nullptr;
    {
        RenderLocked lock;
        SetCampaign(true);
        SIM_GetElections().TurnsUntilElection = 1;
        SIM_GetPoliticalCapital().CurrentPoints = 100;
        ClearPledges();
        onPolicy = AddPledge(true, policy->Name, PLEDGE_RAISE, 0.5f, term + 1, 0.99f);
        onValue = AddPledge(true, value->Name, PLEDGE_CUT, -0.25f, term + 1, 0.12f);
        AddPledge(false, policy->Name, PLEDGE_CUT, -0.25f);
        AddPledge(false, value->Name, PLEDGE_RAISE, 0.25f);
        AddPledge(false, value->Name, PLEDGE_DONOTLOWER, 0);
        AddPledge(false, policy->Name, PLEDGE_DONOTRAISE, 0);
    }
    HostWindow* host = nullptr;
    ui.RecordLayout();
    OpenTab(host, RECT{40, 40, w - 40, h - 40});
    ui.StepFrames(1);
    ui.CheckLayout("manifesto tab");
    ui.BCaptureFrames = true;
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("manifesto_layout_" + std::to_string(w));
    ui.BCaptureFrames = false;

    SIM_Neuron* linked = policy;
    for (SIM_Neuron* n : SIM_Neuron::All)
        if ((n->Type == NEURON_POLICY || n->Type == NEURON_SIMVALUE) && GroupLinks(n) > GroupLinks(linked))
            linked = n;
    SIM_ManifestoPledge widest;
    SetUpPledge(widest, false, linked->Name, PLEDGE_RAISE, 0.5f, term + 1, 0.99f);
    {
        RenderLocked lock;
        GUI_Elect_PledgeMade::Create(&widest);
    }
    ui.BCaptureFrames = true;
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.CheckLayout("confirmation");
    ui.SaveShot("pledge_confirmation_layout_" + std::to_string(w));
    {
        RenderLocked lock;
        GUI_Elect_PledgeMade::Close();
        delete host;
        host = nullptr;
    }

    // The boxes where the policy window and the value's details put them.
    policy->PPledge = onPolicy;
    OpenPolicyWindow(ui, policy);
    ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 600));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    // Only the box's own texts: the window's other panels have their own layout tests.
    for (const std::string& finding : ui.LayoutFindings())
        EXPECT_EQ(finding.find("GUI_PledgeDetails"), std::string::npos) << "policy window: " << finding;
    ui.SaveShot("pledge_box_policy_" + std::to_string(w));
    // The finance panel, narrowed beside the box, keeps its amounts clear of its history buttons.
    const GUI_PolicyFinances* finances = GUI_PolicyDetails::PTheWindow->PSlider->PFinances;
    ASSERT_NE(finances, nullptr);
    const RECT button = finances->PCostButton->Rect;
    int beside = 0;
    for (const UIHarness::DrawnText& drawn : ui.LastStrings())
        if (drawn.Ink.left >= finances->Rect.left && drawn.Ink.left < button.left &&
            drawn.Ink.bottom > button.top && drawn.Ink.top < button.bottom)
        {
            ++beside;
            EXPECT_LE(drawn.Ink.right, button.left) << w << ": " << drawn.Text;
        }
    EXPECT_GE(beside, 1) << w;
    DiscardPolicyWindow(ui);
    value->PPledge = onValue;
    {
        RenderLocked lock;
        GUI_SimValueDetails::Create(value);
    }
    ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 600));
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.CheckLayout("value details with its pledge");
    ui.SaveShot("pledge_box_value_" + std::to_string(w));
    RenderLocked lock;
    GUI_SimValueDetails::Close(0);
    policy->PPledge = nullptr;
    value->PPledge = nullptr;
    ClearPledges();
    SetCampaign(false);
}

INSTANTIATE_TEST_SUITE_P(Screens, ManifestoLayout,
                         ::testing::Values(std::make_pair(1024, 768), std::make_pair(1280, 800),
                                           std::make_pair(1920, 1080)));
