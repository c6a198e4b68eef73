/*
 * Shows the quarterly report: issues and report items as two columns of cards, scrolled by whole
 * rows. Populate does not move cards when the position changes; it deletes them and builds the
 * ones that fit from the scroll position on. The constructor makes the child windows, then Resize
 * fixes the panel and Populate fills it. After that Draw calls Populate again whenever the scroll
 * bar reports a change, so the wheel handlers step the bar and leave the cards alone. PTheWindow
 * points the static methods at the open report.
 */
#include "GUI_NextTurn.h"

#include "APP_Game.h"
#include "GDeleteAll.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Flag.h"
#include "GUI_Issue.h"
#include "GUI_KeyIndicators.h"
#include "GUI_Loyalty.h"
#include "GUI_NextTurnItem.h"
#include "GUI_NextTurnSituation.h"
#include "GUI_Quote.h"
#include "GUI_Quotes.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_TextContainer.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "GUI_Tutorial.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "SIM_IssueManager.h"
#include "SIM_ReportManager.h"

#include <algorithm>

GUI_NextTurn::GUI_NextTurn()
{
    PTheWindow = this;
    BFullscreen = true;
    AddToGUI();
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
    PKeyIndicators = new GUI_KeyIndicators;
    PKeyIndicators->Initialise();
    AddChild(PKeyIndicators);
    PKeyIndicators->SetName(INDICATORS_NAME); // a tutorial page keeps clear of it
    PContinue = new GUI_ButtonText("NEXT_TURN_CONTINUE", Continue, 0);
    PContinue->SetTooltip("NEXT_TURN_CONTINUE_TT", TOOLTIP_DELAY);
    PContinue->SetName(CONTINUE_NAME); // a tutorial page keeps clear of it
    QuoteArea.SetName(QUOTE_NAME);
    AddButton(PContinue);
    Title = GTranslation::GetString("QUARTERLY_REPORT");
    Description = GTranslation::GetString("QUARTERLY_REPORT_DESC");
    Background.AddShadow();
    Background.SetTexture(GUI_TextureCache::TEXTURECACHE_WINDOW);
    GUI_GetTutorial().StartTutorial("Report");
    if (const GUI_Quote* quote = GUI_GetQuotes().GetNext())
        Quote = "\"" + quote->Text + "\" - " + quote->Author;
    // Resize uses the scroll bar, indicators and button made above, and Populate needs the Panel
    // and CardClip that Resize sets, so this order matters.
    Resize();
    Populate();
}

GUI_NextTurn::~GUI_NextTurn()
{
    LeaveTheWindow();
    GUI_Transition& transition = GUI_GetTransition();
    // Continue has already started the transition when it closes the window. The test keeps that
    // one from being started again, while a window destroyed in another way still gets its
    // transition.
    if (!transition.BInTransition)
        transition.InitiateTransition();
}

void GUI_NextTurn::Create()
{
    Replace();
    GUI_GetWindowManager().MakeBottomFullscreen(PTheWindow);
}

void GUI_NextTurn::Refresh()
{
    if (PTheWindow)
        PTheWindow->Populate();
}

void GUI_NextTurn::Continue(unsigned long)
{
    GUI_GetTransition().InitiateTransition();
    Close();
}

void GUI_NextTurn::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const int sw = screen.Width, sh = screen.Height;
    SetSize(float(sw), float(sh));
    PlaceCentral();
    Panel = RECT{sw / 2 - PANEL_HALF_WIDTH, sh / 2 - PANEL_HALF_HEIGHT, sw / 2 + PANEL_HALF_WIDTH,
                 sh / 2 + PANEL_HALF_HEIGHT};
    CardClip = RECT{Panel.left, Panel.top, Panel.right, Panel.bottom - CLIP_BOTTOM};
    PScrollBar->SetPosition(float(Panel.right - SCROLL_LEFT), float(Panel.top + SCROLL_TOP),
                            float(Panel.right - SCROLL_RIGHT), float(Panel.bottom - SCROLL_BOTTOM));
    PKeyIndicators->SetPosition(float(Panel.left), float(Panel.top + INDICATORS_TOP), float(Panel.right),
                                float(Panel.top + INDICATORS_BOTTOM));
    const int middle = (Rect.left + Rect.right) / 2;
    PContinue->SetPosition(float(middle - BUTTON_HALF_WIDTH), float(Panel.bottom - BUTTON_TOP),
                           float(middle + BUTTON_HALF_WIDTH), float(Panel.bottom - BUTTON_BOTTOM));
    Background.SetPosition(Panel, PANEL_BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_NextTurn::Populate()
{
    // The old cards go first: they were given raw pointers to issues, and pruning may destroy some
    // of those.
    GDeleteAll(Cards);
    SIM_IssueManager& issues = SIM_GetIssueManager();
    issues.PruneDuplicates();
    SIM_ReportManager& reports = SIM_GetReports();

    const int w = (int(Panel.right - Panel.left) - CARD_SIDES) / 2;
    // The scroll bar counts rows and a row holds two entries: position 3 starts at entry 6.
    const int first = 2 * PScrollBar->GetScrollPos();
    const int issueCount = int(issues.Issues.size());
    EntryCount = issueCount + int(reports.Items.size());
    VisibleRows = 0;
    for (int n = first; n < EntryCount; ++n)
    {
        const int row = (n - first) / 2;
        const int y = Panel.top + CARDS_TOP + row * CARD_HEIGHT;
        // Entries past this limit get no card, so the number of cards depends on the panel and not
        // on the length of the report.
        if (y >= Panel.bottom - BUILD_LIMIT)
            break;
        // Even offsets go left and odd ones right: with first at 6, entry 9 lies in row 1, right
        // column.
        const int x = Panel.left + CARD_LEFT + ((n - first) % 2) * (w + CARD_GAP);
        GUI_NextTurnItem* card = nullptr;
        // One index runs over both lists, issues first: with 5 issues, entry 7 is report item 2.
        const bool isIssue = n < issueCount;
        if (isIssue)
        {
            SIM_Issue* issue = issues.Issues[size_t(n)].get();
            if (issue->Type == ISSUE_SITUATION_START || issue->Type == ISSUE_SITUATION_END)
                card = new GUI_NextTurnSituation(issue);
            else if (issue->Type == ISSUE_MINISTER)
                card = new GUI_Loyalty(issue);
            else
                card = new GUI_Issue(issue);
        }
        else
            card = new GUI_NextTurnItem(reports.Items[size_t(n - issueCount)].get());
        card->SetName(CARD_NAME); // a tutorial page keeps clear of what the report says
        card->SetPosition(float(x), float(y), float(x + w), float(y + CARD_HEIGHT));
        card->Resize();
        Cards.push_back(card);
        AddChild(card);
        card->SetClipRect(CardClip);
        // Only a row's left card is tested, so a row counts once, and a row that pairs an issue
        // with a report item is measured as an issue.
        if ((n - first) % 2 == 0 && y < Panel.bottom - (isIssue ? ISSUE_ROW_LIMIT : ITEM_ROW_LIMIT))
            ++VisibleRows;
    }
    // Rounded up, so 7 entries make 4 rows; with 3 of them visible the bar can move 1 row.
    RowCount = (EntryCount + 1) / 2;
    PScrollBar->Setup(float(RowCount), float(VisibleRows));
    PScrollBar->SetMaxScrollPos(RowCount - VisibleRows);
    PScrollBar->BVisible = PScrollBar->GetMaxScrollPos() > 0;
    // These cards are built from the position as it is now.
    PScrollBar->BChanged = false;
}

bool GUI_NextTurn::ScrollEaten()
{
    // Only a text that scrolls itself keeps the wheel: anywhere else over a card (its icon, its
    // title) the wheel moves the cards, or it would do nothing at all.
    for (GUI_NextTurnItem* card : Cards)
        if (card->HasScrollBar() && card->PTextBox->MouseInside())
            return true;
    return false;
}

void GUI_NextTurn::Draw()
{
    GUI_GetFlag().Draw();
    Background.Draw();
    if (PScrollBar->BChanged)
        Populate();
    LibTextEngine& text = GetTextEngine();
    APP_Game& game = GetGame();
    GUI_TitleBar::DrawTitle(Title, float(Panel.left + TITLE_LEFT), float(Panel.top + TITLE_TOP),
                            game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddWrappedString(Description, float(Panel.left + TITLE_LEFT), float(Panel.top + DESCRIPTION_TOP),
                          float(Panel.right - Panel.left - TITLE_LEFT), game.ColorMidGrey, -1);
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(CardClip);
    DrawChildren();
    // The queue is emptied while the clip is set, or the cards' text could run over the quote and
    // the button. Title and description text still queued from above passes through the same clip,
    // which starts at the panel's top.
    text.ProcessTextQueue(-1);
    engine->RestoreViewport();
    if (!Quote.empty())
    {
        // Below the cards, and a quote of two lines starts higher so as to end above Continue.
        game.SetFont(APP_Game::FONT_SEMIBOLD);
        const float width = float(Panel.right - Panel.left - 2 * TITLE_LEFT);
        // The smaller y wins. If the text must end by 700 and is 40 high, it starts at 660 at the
        // latest, even when the gap below the cards would allow 670.
        const float top =
            std::min(float(CardClip.bottom + QUOTE_GAP), float(Panel.bottom - BUTTON_TOP - QUOTE_BUTTON_GAP) -
                                                             text.GetWrappedHeight(Quote.c_str(), width));
        const float bottom =
            text.AddWrappedString(Quote, float(Panel.left + TITLE_LEFT), top, width, game.ColorMidGrey, -1);
        QuoteArea.SetPosition(float(Panel.left + TITLE_LEFT), top, float(Panel.left + TITLE_LEFT) + width, bottom);
        text.ProcessTextQueue(-1);
    }
    DrawButtons();
    text.ProcessTextQueue(-1);
}

// The report's own scroll bar is one of the children: under the pointer it has stepped
// already, and a second step would move two rows for one notch.
void GUI_NextTurn::MouseWheelUp()
{
    // The position is noted before the base class handles the wheel: if it went from 3 to 2 there,
    // the comparison fails and the bar is not stepped again.
    const int before = PScrollBar->GetScrollPos();
    GUI_WindowBase::MouseWheelUp();
    if (!ScrollEaten() && PScrollBar->GetScrollPos() == before)
        PScrollBar->ScrollUp();
}

void GUI_NextTurn::MouseWheelDown()
{
    const int before = PScrollBar->GetScrollPos();
    GUI_WindowBase::MouseWheelDown();
    if (!ScrollEaten() && PScrollBar->GetScrollPos() == before)
        PScrollBar->ScrollDown();
}
