// The quarterly report: its cards by entries and scroll position, where each card leads, the
// wheel over a card that scrolls its own text, a dilemma answered from the report, and the
// report on two real screens.
#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "CReportableItem.h"
#include "GUI_ButtonText.h"
#include "GUI_Cabinet.h"
#include "GUI_Campaigncraft.h"
#include "GUI_CloseButton.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_Dilemma.h"
#include "GUI_Event.h"
#include "GUI_Finance.h"
#include "GUI_ImageMessage.h"
#include "GUI_Intel.h"
#include "GUI_Issue.h"
#include "GUI_KeyIndicators.h"
#include "GUI_Loyalty.h"
#include "GUI_MinisterWarning.h"
#include "GUI_NextTurn.h"
#include "GUI_NextTurnItem.h"
#include "GUI_NextTurnSituation.h"
#include "GUI_PartyManager.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_SituationDetails.h"
#include "GUI_SituationMessage.h"
#include "GUI_Sounds.h"
#include "GUI_TextContainer.h"
#include "GUI_TopStrip.h"
#include "GUI_Transition.h"
#include "GUI_VotingIntentions.h"
#include "MainScreenSupport.h"
#include "SIM_Changelog.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaManager.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_IssueManager.h"
#include "SIM_Minister.h"
#include "SIM_Names.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_ReportManager.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"
#include "SoundSupport.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

using namespace uitest;

namespace
{
// The two arguments of AddIssue. Object is null for the manifesto and speech issues, which have no
// object behind them.
struct IssueEntry
{
    void* Object;
    ISSUETYPE Type;
};

// Replaces the turn's issues and report paragraphs.
void SetEntries(const std::vector<IssueEntry>& issues, const std::vector<int>& items,
                const std::string& itemText = "A short paragraph.")
{
    // One lock spans both lists, so they change together. A report that is already open keeps its
    // old cards until it is built again, so the callers open it anew right afterwards.
    RenderLocked lock;
    SIM_GetIssueManager().Issues.clear();
    for (const IssueEntry& issue : issues)
        SIM_GetIssueManager().AddIssue(issue.Object, issue.Type);
    SIM_GetReports().Items.clear();
    // The types come in as plain numbers, which lets a case use values such as 0 and 7 that lead
    // to no window. The titles are numbered from 0 in list order.
    for (size_t i = 0; i < items.size(); ++i)
        SIM_GetReports().AddItem("Paragraph " + std::to_string(i), itemText,
                                 CReportableItem::ITEM_TYPE(items[i]));
}

// Create replaces a report that is already open, so a pointer from an earlier call must not be
// used after this one.
GUI_NextTurn* OpenReport()
{
    RenderLocked lock;
    GUI_NextTurn::Create();
    return GUI_NextTurn::PTheWindow;
}

// Closes whatever a card may have opened, then the report. A caller need not know which windows
// are open: deleting a null pointer does nothing, and the Close calls are made in every case.
void CloseAll()
{
    RenderLocked lock;
    GUI_Dilemma::Close();
    GUI_Event::Close();
    GUI_SituationDetails::Close(0);
    GUI_Finance::Close(0);
    GUI_Cabinet::Close(0);
    GUI_Intel::Close(0);
    GUI_VotingIntentions::Close(0);
    delete GUI_MinisterWarning::PTheWindow;
    delete GUI_ImageMessage::PTheWindow;
    // Cleared by hand, so that the next check of this pointer finds no message.
    GUI_ImageMessage::PTheWindow = nullptr;
    GUI_PartyManager::Close();
    GUI_Campaigncraft::Close();
    GUI_NextTurn::Close();
}

// The first group with a minister in its post decides. Null means that no post is filled, which
// Find treats as a failure.
SIM_Minister* AMinister()
{
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
        if (group->PMinister)
            return group->PMinister;
    return nullptr;
}

// With wanted true this finds the event of that name; with wanted false it finds the first event
// of another name. Find uses it both ways to get the resignation and an ordinary event.
SIM_Event* EventNamed(const std::string& name, bool wanted)
{
    for (SIM_Event* event : SIM_GetEventManager().Events)
        if ((event->Name == name) == wanted)
            return event;
    return nullptr;
}

// The most derived type is tested first. A situation card is also a GUI_Issue, so with the two
// tests swapped it would be called an issue.
const char* Kind(const GUI_NextTurnItem* card)
{
    if (dynamic_cast<const GUI_NextTurnSituation*>(card))
        return "situation";
    if (dynamic_cast<const GUI_Issue*>(card))
        return "issue";
    return "item";
}

// The main-screen game with a minister below full loyalty, for the report's entries.
struct ReportGame
{
    // These point at objects the game's managers hold. They go stale when the game is read back,
    // and Find must then run again.
    SIM_Dilemma* Dilemma = nullptr;
    SIM_Situation* Good = nullptr;
    SIM_Situation* Bad = nullptr;
    SIM_Minister* Minister = nullptr;
    SIM_Event* Event = nullptr;
    SIM_Event* Resignation = nullptr;

    // A failed ASSERT returns only from this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Find()
    {
        ASSERT_FALSE(SIM_GetDilemmaManager().Dilemmas.empty());
        Dilemma = SIM_GetDilemmaManager().Dilemmas.front();
        // Each match overwrites the one before, leaving the last good and the last bad situation
        // of the list.
        for (SIM_Situation* situation : SIM_GetSituationsManager().Situations)
            (situation->BGood ? Good : Bad) = situation;
        Minister = AMinister();
        Event = EventNamed(GUI_Issue::RESIGNATION_EVENT, false);
        Resignation = EventNamed(GUI_Issue::RESIGNATION_EVENT, true);
        ASSERT_TRUE(Good && Bad && Minister && Event && Resignation);
        Minister->Loyalty = 0.2f;
    }

    // The program started on a new game, and its entries found.
    void Start(UIHarness& ui)
    {
        ASSERT_TRUE(ui.Start());
        ASSERT_TRUE(ui.StartNewGame());
        Find();
    }
};
} // namespace

// Opens the report with different entries and scroll positions and checks the kind and place of
// every card built. The expected numbers are written out instead of taken from the report's
// constants, so a change to the layout shows up here.
TEST(Report, CardsFollowTheEntriesAndTheScrollPosition)
{
    UIHarness ui(1024, 768);
    ReportGame game;
    ASSERT_NO_FATAL_FAILURE(game.Start(ui));
    const std::vector<IssueEntry> fiveIssues = {{game.Dilemma, ISSUE_DILEMMA},
                                                {game.Good, ISSUE_SITUATION_START},
                                                {game.Bad, ISSUE_SITUATION_END},
                                                {game.Minister, ISSUE_MINISTER},
                                                {game.Event, ISSUE_EVENT}};
    // Each paragraph type that has a window, once. With the five issues this makes eleven entries.
    const std::vector<int> six = {1, 3, 4, 5, 2, 6};
    struct Case
    {
        const char* What;
        std::vector<IssueEntry> Issues;
        std::vector<int> Items;
        // Counted in rows, so one step passes two entries.
        int ScrollTo;
        std::vector<std::string> Kinds; // of the cards built, in order
        // Rows is the number of entries halved and rounded up: 5 + 6 = 11 entries make 6 rows.
        // MaxScroll is what remains after the three rows that count as seen whole, so 6 - 3 = 3.
        int Rows, MaxScroll;
    };
    // Rows start 270, 395, 520 and 645 below the panel's top. The build limit is 760 - 60 = 700,
    // so up to four rows, or eight cards, are built. The fourth does not count as whole, since 645
    // lies past both 760 - 140 = 620 and 760 - 210 = 550. At position 3 six entries are passed and
    // the last five paragraphs remain.
    const Case cases[] = {
        {"six paragraphs", {}, six, 0, {"item", "item", "item", "item", "item", "item"}, 3, 0},
        {"an odd count", {}, {1, 3, 4, 5, 2}, 0, {"item", "item", "item", "item", "item"}, 3, 0},
        {"issues first",
         fiveIssues,
         six,
         0,
         {"issue", "situation", "situation", "issue", "issue", "item", "item", "item"},
         6,
         3},
        {"one row scrolled",
         fiveIssues,
         six,
         1,
         {"situation", "issue", "issue", "item", "item", "item", "item", "item"},
         6,
         3},
        {"scrolled to the end", fiveIssues, six, 3, {"item", "item", "item", "item", "item"}, 6, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        SetEntries(c.Issues, c.Items);
        GUI_NextTurn* report = OpenReport();
        ASSERT_NE(report, nullptr);
        if (c.ScrollTo)
        {
            report->PScrollBar->SetScrollPos(c.ScrollTo);
            // The cards are read only after a frame has run, so that the report has taken up the
            // new position.
            ui.StepFrames(1);
        }
        const RECT panel = report->Panel;
        EXPECT_EQ(panel.right - panel.left, 1024);
        EXPECT_EQ(panel.bottom - panel.top, 760);
        ASSERT_EQ(report->Cards.size(), c.Kinds.size());
        // This gives 477, so the left column spans 20 to 497 and the right one 507 to 984,
        // measured from the panel's left.
        const int w = (1024 - 70) / 2;
        for (size_t i = 0; i < c.Kinds.size(); ++i)
        {
            SCOPED_TRACE(i);
            const GUI_NextTurnItem* card = report->Cards[i];
            EXPECT_EQ(Kind(card), c.Kinds[i]);
            EXPECT_EQ(card->Rect.left, panel.left + 20 + int(i % 2) * (w + 10));
            EXPECT_EQ(card->Rect.top, panel.top + 270 + int(i / 2) * 125);
            EXPECT_EQ(card->Rect.right - card->Rect.left, w);
            EXPECT_EQ(card->Rect.bottom - card->Rect.top, 125);
        }
        EXPECT_EQ(report->RowCount, c.Rows);
        EXPECT_EQ(report->PScrollBar->GetMaxScrollPos(), c.MaxScroll);
        EXPECT_EQ(report->PScrollBar->BVisible, c.MaxScroll > 0);
        // The scrolled-past entries get no card: the first built is entry 2 x position.
        if (c.ScrollTo == 1)
        {
            // Checked for this position alone because entry 2 is still an issue. At position 3 the
            // first card is a paragraph, and the cast to GUI_Issue would not hold.
            EXPECT_EQ(static_cast<GUI_Issue*>(report->Cards[0])->PIssue,
                      SIM_GetIssueManager().Issues[2].get());
        }
    }
    // The report's wipe run out first: its frames would show the screen it goes from.
    ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 60);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("report_scrolled");
    CloseAll();
}

// Opens the report with a single card for each case, clicks the card and compares every window
// with the expected one. Each check is an equality, so a window that opens when it should stay
// shut fails just like one that does not open.
TEST(Report, EachCardLeadsToItsWindow)
{
    UIHarness ui(1024, 768);
    ReportGame game;
    ASSERT_NO_FATAL_FAILURE(game.Start(ui));
    // Gives the resignation a sound to play, so that the message's SoundHandle can be checked
    // below.
    game.Resignation->GUISound = "fire.wav";

    enum Opened
    {
        DILEMMA,
        EVENT,
        PICTURE_MESSAGE,
        SITUATION_MESSAGE,
        SITUATION_DETAILS,
        BUDGET_HISTORY,
        CABINET,
        WARNING,
        INTEL,
        VOTING_INTENTIONS,
        PARTIES,
        CAMPAIGN_MANIFESTO,
        CAMPAIGN_SPEECHES,
        NOTHING
    };
    struct Case
    {
        const char* What;
        std::vector<IssueEntry> Issues;
        // A case fills either Issues or Item, so that the report has exactly one card.
        int Item; // -1: none
        Opened Window;
        bool ReportStays;
        // Only true is checked. False makes no claim, because a report that closes may start a
        // transition of its own.
        bool Transition;
    };
    // Types 0 and 7 both open nothing, but they part ways afterwards: ShowDetails leaves the
    // report open for 0 and closes it for any other type. The issue cards open their windows above
    // the report, except the manifesto and the speech, which replace it.
    const Case cases[] = {
        {"item type 0", {}, 0, NOTHING, true, false},
        {"economy", {}, 1, BUDGET_HISTORY, false, false},
        {"security", {}, 2, INTEL, false, true},
        {"budget", {}, 3, BUDGET_HISTORY, false, false},
        {"polls", {}, 4, VOTING_INTENTIONS, false, true},
        {"election", {}, 5, PARTIES, false, true},
        {"cabinet", {}, 6, CABINET, false, false},
        {"item type 7", {}, 7, NOTHING, false, false},
        {"dilemma", {{game.Dilemma, ISSUE_DILEMMA}}, -1, DILEMMA, true, false},
        {"situation started", {{game.Good, ISSUE_SITUATION_START}}, -1, SITUATION_DETAILS, true, false},
        {"situation ended", {{game.Bad, ISSUE_SITUATION_END}}, -1, SITUATION_MESSAGE, true, false},
        {"minister", {{game.Minister, ISSUE_MINISTER}}, -1, WARNING, true, false},
        {"event", {{game.Event, ISSUE_EVENT}}, -1, EVENT, true, false},
        {"resignation", {{game.Resignation, ISSUE_EVENT}}, -1, PICTURE_MESSAGE, true, false},
        {"manifesto",
         {{nullptr, ISSUE_MANIFESTO}},
         -1,
         CAMPAIGN_MANIFESTO,
         false,
         false},
        {"speech",
         {{nullptr, ISSUE_SPEECH}},
         -1,
         CAMPAIGN_SPEECHES,
         false,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        SetEntries(c.Issues, c.Item < 0 ? std::vector<int>{} : std::vector<int>{c.Item});
        GUI_NextTurn* report = OpenReport();
        ASSERT_EQ(report->Cards.size(), 1u);
        ui.StepFrames(1);
        // Only a wipe the click starts is of interest.
        GUI_GetTransition().BInTransition = false;
        // Drops the sounds made so far, so that the count below covers this click alone.
        ForgetSounds();
        const RECT r = report->Cards[0]->Rect;
        {
            RenderLocked lock;
            // CheckClick tests the real pointer position and not its arguments, so the pointer has
            // to be moved first. The point 40 in from the corner lies over the picture, clear of
            // any scroll bar in the text column.
            PointAt(float(r.left + 40), float(r.top + 40));
            EXPECT_TRUE(report->Cards[0]->CheckClick(0, 0));
        }
        // One click sound is expected even where no window opens, since the sound is played before
        // the type is looked at.
        EXPECT_EQ(StartedCount(SOUND_CLICK), 1);
        EXPECT_EQ(GUI_Dilemma::PTheWindow != nullptr, c.Window == DILEMMA);
        EXPECT_EQ(GUI_Event::PTheWindow != nullptr, c.Window == EVENT);
        EXPECT_EQ(GUI_SituationDetails::PTheWindow != nullptr, c.Window == SITUATION_DETAILS);
        // Tab 2 is the one ShowDetails selects, so a budget window on another tab does not count.
        EXPECT_EQ(GUI_Finance::PTheWindow && GUI_Finance::PTheWindow->CurrentTab == 2, c.Window == BUDGET_HISTORY);
        EXPECT_EQ(GUI_Cabinet::PTheWindow != nullptr, c.Window == CABINET);
        // The parties: their own dialog, or the campaign dialog on its parties tab with the pack.
        const bool campaign = GUI_Campaigncraft::PTheWindow != nullptr;
        // The tab can be read without a window, so its value counts only together with campaign.
        const unsigned long tab = GUI_Campaigncraft::CurrentTab;
        EXPECT_EQ(GUI_PartyManager::PTheWindow != nullptr || (campaign && tab == 0), c.Window == PARTIES);
        EXPECT_EQ(campaign && tab == 1, c.Window == CAMPAIGN_MANIFESTO);
        EXPECT_EQ(campaign && tab == 2, c.Window == CAMPAIGN_SPEECHES);
        EXPECT_EQ(GUI_Intel::PTheWindow != nullptr, c.Window == INTEL);
        EXPECT_EQ(GUI_VotingIntentions::PTheWindow != nullptr, c.Window == VOTING_INTENTIONS);
        EXPECT_EQ(GUI_MinisterWarning::PTheWindow && GUI_MinisterWarning::PTheWindow->PMinister == game.Minister,
                  c.Window == WARNING);
        // A failed EXPECT does not stop the test, so the pointer is tested again before it is
        // used.
        if (c.Window == SITUATION_DETAILS && GUI_SituationDetails::PTheWindow)
        {
            EXPECT_EQ(GUI_SituationDetails::PTheWindow->PSituation, game.Good);
        }
        GUI_ImageMessage* message = GUI_ImageMessage::PTheWindow;
        EXPECT_EQ(message != nullptr, c.Window == PICTURE_MESSAGE || c.Window == SITUATION_MESSAGE);
        // The cast of a null pointer gives null, so this also holds when no message is open.
        EXPECT_EQ(dynamic_cast<GUI_SituationMessage*>(message) != nullptr, c.Window == SITUATION_MESSAGE);
        if (c.Window == PICTURE_MESSAGE && message)
        {
            // The resignation's message has a button of its own, which has to open the cabinet and
            // take the message away.
            ASSERT_NE(message->PButton, nullptr);
            EXPECT_EQ(message->PButton->LabelKey, "MANAGE_CABINET");
            EXPECT_NE(message->SoundHandle, -1);
            ui.ClickTextButton("MANAGE_CABINET");
            EXPECT_NE(GUI_Cabinet::PTheWindow, nullptr);
            EXPECT_EQ(GUI_ImageMessage::PTheWindow, nullptr);
        }
        if (c.Window == SITUATION_MESSAGE && message)
        {
            EXPECT_EQ(message->Title, game.Bad->GUIName);
        }
        EXPECT_EQ(GUI_NextTurn::PTheWindow != nullptr, c.ReportStays);
        if (c.Transition)
        {
            EXPECT_TRUE(GUI_GetTransition().BInTransition);
        }
        // The next case has to start without any of these windows, or its checks for closed ones
        // would fail.
        CloseAll();
        ui.StepFrames(1);
    }
}

// Follows one report through the wheel, a dilemma's choice and Continue. The steps build on each
// other: the scroll position has to be back at 0 before the dilemma's card is looked up as the
// first card.
TEST(Report, TheWheelScrollsACardsTextOrTheCardsAndAChosenOptionLeavesTheReport)
{
    UIHarness ui(1024, 768);
    ReportGame game;
    ASSERT_NO_FATAL_FAILURE(game.Start(ui));
    std::string longText;
    // Forty repeats of 60 characters make 2400, far more than a text box 80 high can show, so
    // every paragraph gets a scroll bar.
    for (int i = 0; i < 40; ++i)
        longText += "The paragraph goes on and on about the state of the nation. ";
    // Ten entries make five rows, two more than are seen whole, so the report scrolls too. The two
    // issues fill the first row, and the card at index 2 is the first paragraph.
    SetEntries({{game.Dilemma, ISSUE_DILEMMA}, {game.Event, ISSUE_EVENT}}, {1, 3, 4, 5, 2, 6, 1, 3},
               longText);
    GUI_NextTurn* report = OpenReport();
    ASSERT_GT(report->PScrollBar->GetMaxScrollPos(), 0);
    GUI_NextTurnItem* paragraph = report->Cards[2];
    ASSERT_TRUE(paragraph->HasScrollBar());
    // The event's own text fits its box, so a notch over that card is free to move the rows.
    ASSERT_FALSE(report->Cards[1]->HasScrollBar());

    // Over the paragraph only its text moves.
    const RECT p = paragraph->PTextBox->Rect;
    ui.MoveMouse(p.left + 30, p.top + 20);
    // A negative notch goes down and a positive one up.
    ui.Wheel(-1);
    EXPECT_EQ(paragraph->PTextBox->PScrollBar->GetScrollPos(), 1);
    EXPECT_EQ(report->PScrollBar->GetScrollPos(), 0);
    EXPECT_TRUE(report->ScrollEaten());

    // Over the event card the rows move; the cards are built again from the next row.
    const RECT e = report->Cards[1]->Rect;
    // The pointer is over the card's left part here, away from any text that could scroll.
    ui.MoveMouse(e.left + 40, e.top + 40);
    ui.Wheel(-1);
    // The cards have been built anew, so the paragraph pointer taken above is stale and is not
    // used again.
    EXPECT_EQ(report->PScrollBar->GetScrollPos(), 1);
    ASSERT_FALSE(report->Cards.empty());
    EXPECT_EQ(report->Cards[0]->Rect.top, report->Panel.top + 270);
    // One row passes the two issues, which makes entry 2, the report's first paragraph, the first
    // card.
    EXPECT_EQ(report->Cards[0]->PItem, SIM_GetReports().Items[0].get());
    // Now a paragraph with its own scroll bar lies there: over its text the text takes the
    // wheel; over the rest of its card (its icon) the cards move, as they do beside them.
    GUI_NextTurnItem* under = nullptr;
    for (GUI_NextTurnItem* card : report->Cards)
        if (card->HasScrollBar())
            under = card;
    ASSERT_NE(under, nullptr);
    const RECT text = under->PTextBox->Rect;
    ui.MoveMouse(text.left + 30, text.top + 20);
    ui.Wheel(-1);
    EXPECT_EQ(under->PTextBox->PScrollBar->GetScrollPos(), 1);
    EXPECT_EQ(report->PScrollBar->GetScrollPos(), 1);
    // Makes sure that the next point, 10 in from the card's edge, is outside the text box.
    ASSERT_GT(text.left - under->Rect.left, 20);
    ui.MoveMouse(under->Rect.left + 10, text.top + 20);
    // Moving the rows builds the cards again, so this is the last step that may rely on the card
    // found above.
    ui.Wheel(1);
    EXPECT_EQ(report->PScrollBar->GetScrollPos(), 0);
    // Over the report's own scroll bar a notch is one row too.
    const RECT bar = report->PScrollBar->Rect;
    ui.MoveMouse((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2);
    ui.Wheel(-1);
    EXPECT_EQ(report->PScrollBar->GetScrollPos(), 1);
    ui.Wheel(1);
    EXPECT_EQ(report->PScrollBar->GetScrollPos(), 0);

    // The dilemma's card opens its dialog above the report; an option's choice takes the card
    // away and the next-turn button out of its dilemma state.
    GUI_ControlPanelButton* next =
        GUI_TopStrip::PTheWindow->PControlPanel->Buttons[GUI_ControlPanel::NEXT_TURN];
    {
        RenderLocked lock;
        // SetEntries changes only the lists, so the strip has to be told before its button shows
        // the waiting dilemma.
        GUI_TopStrip::PTheWindow->Refresh();
    }
    EXPECT_EQ(next->TooltipKey, "CPANEL_NEXTTURN_DIL_TT");
    // Taken before the choice, so that the check below can show that it adds exactly one entry.
    const size_t entries = SIM_GetChangelog().Entries.size();
    const RECT d = report->Cards[0]->Rect;
    ui.Click(d.left + 40, d.top + 40);
    ASSERT_NE(GUI_Dilemma::PTheWindow, nullptr);
    EXPECT_EQ(GUI_NextTurn::PTheWindow, report);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("report_dilemma");
    ui.ClickTextButton("DILEMMA_OPTION_SELECT", 1);
    EXPECT_EQ(GUI_Dilemma::PTheWindow, nullptr);
    // The same window is still open: the choice builds the cards again without replacing the
    // report.
    ASSERT_EQ(GUI_NextTurn::PTheWindow, report);
    EXPECT_FALSE(SIM_GetIssueManager().DilemmasPending());
    ASSERT_EQ(SIM_GetChangelog().Entries.size(), entries + 1);
    const SIM_ChangeEvent& choice = SIM_GetChangelog().Entries.back();
    EXPECT_EQ(choice.Type, SIM_ChangeEvent::CHANGE_DILEMMA_CHOICE);
    EXPECT_EQ(choice.Name, game.Dilemma->Name);
    ASSERT_FALSE(report->Cards.empty());
    // With the dilemma gone, the event has moved up to the first place.
    EXPECT_EQ(static_cast<GUI_Issue*>(report->Cards[0])->PIssue->Type, ISSUE_EVENT);
    EXPECT_NE(next->TooltipKey, "CPANEL_NEXTTURN_DIL_TT");

    // Continue returns to the main screen.
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    EXPECT_EQ(GUI_NextTurn::PTheWindow, nullptr);
    EXPECT_TRUE(GUI_GetTransition().BInTransition);
}

class ReportScreen : public ::testing::TestWithParam<std::pair<int, int>>
{
};

// Checks the report on each screen size by its layout, its pixels and the texts it queued. The
// narrow screen reads pixels and tries long titles; the wide one stops after the layout and the
// panel's position.
TEST_P(ReportScreen, ThePanelIsCentredWithItsCardsAndQuote)
{
    const auto [w, h] = GetParam();
    UIHarness ui(w, h);
    ReportGame game;
    ASSERT_NO_FATAL_FAILURE(game.Start(ui));
    // The order matters below: the ended bad situation has to be card 1 and the started good one
    // card 2, because the badges and the titles are looked up by those positions.
    SetEntries({{game.Dilemma, ISSUE_DILEMMA},
                {game.Bad, ISSUE_SITUATION_END},
                {game.Good, ISSUE_SITUATION_START},
                {game.Event, ISSUE_EVENT},
                {game.Minister, ISSUE_MINISTER}},
               {1, 3, 4, 5, 2, 6});
    GUI_NextTurn* report = OpenReport();
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->Quote.empty());
    // The situations' names, descenders and all, keep clear of their cards' texts.
    report->Cards[1]->Title = "Technology Boom";
    report->Cards[2]->Title = "Gang Everyday Rivalry";
    ui.RecordLayout();
    // The point is 5 from the screen's left while the first column starts 20 into the panel, so no
    // card is under the pointer.
    ui.MoveMouse(5, h - 5);
    ui.StepFrames(60, UIHarness::Frames::Drawn);
    ui.CheckLayout("report with situations");
    ui.RecordLayout(false);
    const std::string name = "report_" + std::to_string(w);
    ui.SaveShot(name);
    const RECT panel = report->Panel;
    // Half the screen less half the panel: left 0 and top 4 at 1024 by 768, left 448 and top 160
    // at 1920 by 1080.
    EXPECT_EQ(panel.left, w / 2 - 512);
    EXPECT_EQ(panel.top, h / 2 - 380);
    // Under Xvfb a desktop wider than 1280 still gets a drawable of the window's first size, so
    // only the narrow screen's pixels are read.
    if (w > 1280)
        return;
    // Inside each corner the panel's light frame.
    const Colour inside[] = {
        ui.PixelAt(panel.left + 20, panel.top + 12), ui.PixelAt(panel.right - 20, panel.top + 12),
        ui.PixelAt(panel.left + 20, panel.bottom - 25), ui.PixelAt(panel.right - 20, panel.bottom - 25)};
    for (const Colour& c : inside)
        EXPECT_GT(Luminance(c), 200) << c.R << "," << c.G << "," << c.B;
    // The title is dark text; each card shows its title.
    EXPECT_LT(DarkestIn(ui, RECT{panel.left + 20, panel.top + 25, panel.left + 300, panel.top + 55}), 60);
    // A fourth row ends 270 + 4 x 125 = 770 below the panel's top, past its height of 760, so
    // cards that are cut off are left out.
    for (const GUI_NextTurnItem* card : report->Cards)
        if (card->Rect.bottom <= report->CardClip.bottom)
        {
            EXPECT_LT(DarkestIn(ui, RECT{card->Rect.left + 100, card->Rect.top + 10, card->Rect.left + 250,
                                         card->Rect.top + 32}),
                      110);
        }
    // The ended bad situation's badge is red, the started good one's green.
    auto badge = [&](int i)
    {
        const RECT r = report->Cards[size_t(i)]->Rect;
        // The badge's centre is 5 + 40 = 45 from the card's left. Thirty below it is outside the
        // icon, which reaches 25 from the centre, and inside the badge, which reaches 40, so the
        // badge's own colour is read.
        return ui.PixelAt(r.left + 45, (r.top + r.bottom) / 2 + 30);
    };
    const Colour red = badge(1), green = badge(2);
    EXPECT_GT(red.R, red.G + 80) << red.R << "," << red.G << "," << red.B;
    EXPECT_GT(green.G, green.R + 60) << green.R << "," << green.G << "," << green.B;
    // The quote stands below the cards.
    EXPECT_LT(DarkestIn(ui, RECT{panel.left + 20, report->CardClip.bottom + 10, panel.left + 400,
                                 report->CardClip.bottom + 30}),
              160);

    // A quote of two lines ends above Continue, and a card's title too long for it keeps to its
    // card: nothing dark in the rows over the button, nor in the gap between the first two cards.
    report->Quote =
        "\"A budget is a list of promises, written in the only language that cannot lie, and read "
        "by nobody.\" - Ilse Brennholm - Finance Minister";
    // Set straight on the card without a Refresh, which would build the cards again from the
    // entries and lose this title.
    report->Cards[0]->Title = "Teach the Old Language in Schools, Courts and Town Halls";
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot(name + "_long_texts");
    const RECT button = report->PContinue->Rect;
    // These two belong together. The first finds nothing dark in the three rows right above the
    // button; the second finds dark text just above those, so the first cannot pass merely because
    // the quote has no second line.
    EXPECT_GT(DarkestIn(ui, RECT{panel.left + 20, button.top - 3, panel.right - 20, button.top}), 160);
    EXPECT_LT(DarkestIn(ui, RECT{panel.left + 20, button.top - 30, panel.right - 20, button.top - 4}), 160)
        << "the quote's second line";
    const RECT first = report->Cards[0]->Rect, second = report->Cards[1]->Rect;
    // The strip read next is a gap between neighbours only if both cards stand in the same row.
    ASSERT_EQ(first.top, second.top);
    EXPECT_GT(DarkestIn(ui, RECT{first.right + 1, first.top + 10, second.left, first.top + 32}), 160);

    // The title a card drew, its lines joined: the first text the card queued and the rest of
    // its wrapped group.
    auto drawnTitle = [&](const GUI_NextTurnItem* card)
    {
        std::string title;
        int group = -1;
        for (const UIHarness::DrawnText& drawn : ui.LastStrings())
        {
            // A group of 0 marks a text queued by itself, so the title is complete after one
            // string. Otherwise strings are added as long as they carry the first one's group: two
            // lines of one group are joined, and the body text after them, in another group, is
            // passed over.
            const bool whole = group >= 0 && (group == 0 || drawn.Group != group);
            if (whole || !EqualRect(&drawn.OwnerNote.Rect, &card->Rect))
                continue;
            // Wrapping takes out the space between two lines, so it is put back for the comparison
            // with the full title.
            title += (title.empty() ? "" : " ") + drawn.Text;
            group = drawn.Group;
        }
        return title;
    };
    // A title too long for the card's two lines ends its second in "..." after a whole word, at
    // the font's size.
    const std::string tooLong = report->Cards[0]->Title;
    // Recording was switched off after the first layout check and is needed again from here on.
    ui.RecordLayout();
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.CheckLayout("a title too long for two lines");
    const std::string cut = drawnTitle(report->Cards[0]);
    // Guards the two substr calls, which take three characters off the end.
    ASSERT_GT(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    const std::string kept = cut.substr(0, cut.size() - 3);
    // What stands before the dots has to be the beginning of the title, unchanged.
    EXPECT_EQ(tooLong.compare(0, kept.size(), kept), 0) << cut;
    // A space as the next character shows that the cut fell between two words. After a cut inside
    // a word a letter would stand here.
    EXPECT_EQ(tooLong[kept.size()], ' ') << cut;
    // Every dilemma's and event's title on an issue card, every situation's name on its card,
    // drawn whole at the font's size.
    std::vector<std::string> issueTitles, situationTitles;
    for (const SIM_Dilemma* dilemma : SIM_GetDilemmaManager().Dilemmas)
        issueTitles.push_back(dilemma->GUIName);
    for (const SIM_Event* event : SIM_GetEventManager().Events)
        issueTitles.push_back(event->GUIName);
    for (const SIM_Situation* situation : SIM_GetSituationsManager().Situations)
        situationTitles.push_back(situation->GUIName);
    // Both lists are walked together to save frames. When the shorter one runs out, its card keeps
    // the last title and is simply checked again.
    for (size_t i = 0; i < std::max(issueTitles.size(), situationTitles.size()); ++i)
    {
        {
            // The titles change under the lock, and the frame is stepped only after it is
            // released.
            RenderLocked lock;
            if (i < issueTitles.size())
                report->Cards[0]->Title = issueTitles[i];
            if (i < situationTitles.size())
                report->Cards[1]->Title = situationTitles[i];
        }
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        ui.CheckLayout("the titles " + report->Cards[0]->Title + " and " + report->Cards[1]->Title);
        EXPECT_EQ(drawnTitle(report->Cards[0]), report->Cards[0]->Title);
        EXPECT_EQ(drawnTitle(report->Cards[1]), report->Cards[1]->Title);
    }
    // A minister's notice with the longest name the country's lists can make.
    auto longest = [](const std::vector<std::string>& names)
    {
        // Length is counted in bytes, as a measure of the width. The list must not be empty, since
        // the result is dereferenced without a check.
        return *std::max_element(names.begin(), names.end(), [](const std::string& a, const std::string& b)
                                 { return a.size() < b.size(); });
    };
    const SIM_Names& names = SIM_GetNames();
    GUI_Loyalty* notice = nullptr;
    // Keeps the first minister's card found. The minister is the fifth entry, so the card stands
    // in the third row.
    for (GUI_NextTurnItem* card : report->Cards)
        notice = notice ? notice : dynamic_cast<GUI_Loyalty*>(card);
    ASSERT_NE(notice, nullptr);
    // The card has to lie wholly inside the clipped area for its title to be judged. The third row
    // ends at 270 + 3 x 125 = 645 below the panel's top.
    ASSERT_LE(notice->Rect.bottom, report->CardClip.bottom);
    for (const std::string& forename : {longest(names.FemaleForenames), longest(names.MaleForenames)})
    {
        {
            RenderLocked lock;
            game.Minister->FullName = forename + " " + longest(names.Surnames);
            // The card holds its title as a finished string, so a new name reaches it only when
            // the title is made again.
            notice->Title = GUI_Issue::TitleFor(notice->PIssue);
        }
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        ui.CheckLayout("the notice " + notice->Title);
        EXPECT_EQ(drawnTitle(notice), notice->Title);
    }
    ui.RecordLayout(false);
    CloseAll();
}

// Each test is named after its width alone. The names have to be unique, so two screens of the
// same width cannot both be listed.
INSTANTIATE_TEST_SUITE_P(Screens, ReportScreen,
                         ::testing::Values(std::make_pair(1024, 768), std::make_pair(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.first); });

// Plays a real turn and follows the report from opening to Continue, where the other tests call
// Create themselves.
TEST(Report, AfterATurnTheReportOpensItsCardsLeadOnAndContinueReturnsToTheMainScreen)
{
    UIHarness ui(1024, 768);
    ReportGame game;
    ASSERT_NO_FATAL_FAILURE(game.Start(ui));
    {
        RenderLocked lock;
        // A pending dilemma puts the next-turn button in its dilemma state, so the issues are
        // cleared and the strip refreshed before the button is clicked.
        SIM_GetIssueManager().Issues.clear();
        GUI_TopStrip::PTheWindow->Refresh();
    }

    // The turn, through the next-turn button and the loading screen.
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_EQ(GetGame().GameModeNumber, APP_Game::MODE_LOADINGSCREEN);
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, 512, 400));
    GUI_NextTurn* report = GUI_NextTurn::PTheWindow;
    ASSERT_NE(report, nullptr);
    // A card for every issue of the turn and every paragraph of its report.
    EXPECT_EQ(report->EntryCount, int(SIM_GetIssueManager().Issues.size() + SIM_GetReports().Items.size()));
    EXPECT_FALSE(report->Cards.empty());
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("after_turn");

    // Issues that reach the open report through the issue list show at once: the dilemma's card
    // opens its dialog, whose choice removes the card; the event's card opens its dialog. The
    // turn's autosave read the game back, so its objects are found again.
    ASSERT_NO_FATAL_FAILURE(game.Find());
    {
        RenderLocked lock;
        SIM_GetIssueManager().Issues.clear();
        SIM_GetIssueManager().AddIssue(game.Dilemma, ISSUE_DILEMMA);
        SIM_GetIssueManager().AddIssue(game.Event, ISSUE_EVENT);
        // Adding issues changes only the list; Refresh builds the cards within the same window, so
        // the report pointer stays good.
        GUI_NextTurn::Refresh();
    }
    ASSERT_GE(report->Cards.size(), 2u);
    // A copy, since the card itself goes when the choice builds the cards again. It is read afresh
    // before the next click.
    RECT card = report->Cards[0]->Rect;
    ui.Click(card.left + 40, card.top + 40);
    ASSERT_NE(GUI_Dilemma::PTheWindow, nullptr);
    ui.ClickTextButton("DILEMMA_OPTION_SELECT", 0);
    EXPECT_EQ(GUI_Dilemma::PTheWindow, nullptr);
    ASSERT_FALSE(report->Cards.empty());
    // The cast is checked, because after the choice a paragraph could stand first if the event had
    // gone as well.
    const auto* first = dynamic_cast<GUI_Issue*>(report->Cards[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PIssue->Type, ISSUE_EVENT);
    card = report->Cards[0]->Rect;
    ui.Click(card.left + 40, card.top + 40);
    ASSERT_NE(GUI_Event::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Event::PTheWindow->PEvent, game.Event);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("event_over_report");
    const RECT close = GUI_Event::PTheWindow->PCloseButton->Rect;
    ui.Click((close.left + close.right) / 2, (close.top + close.bottom) / 2);
    EXPECT_EQ(GUI_Event::PTheWindow, nullptr);
    // Closing the event's dialog has to leave the very same report open beneath it.
    EXPECT_EQ(GUI_NextTurn::PTheWindow, report);

    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    EXPECT_EQ(GUI_NextTurn::PTheWindow, nullptr);
    // The game mode and the window list are read only once the transition is over, with one more
    // frame to settle.
    ASSERT_TRUE(ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 600));
    ui.StepFrames(1);
    EXPECT_EQ(GetGame().GameModeNumber, APP_Game::MODE_GAME);
    // The null window pointer above is not enough: the window manager must not hold a full-screen
    // window either.
    EXPECT_FALSE(GUI_GetWindowManager().HasFullscreen());
}
