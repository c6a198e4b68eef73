/*
 * Builds selectable cards from the speech manager's soundbytes and lays out those the scroll
 * position brings into view. Populate makes the cards, and ArrangeIcons attaches the ones that fit
 * as children, so a card scrolled out of view is neither drawn nor placed but still counts in
 * CountSelected. Draw looks for a scroll change first and lays the cards out again before drawing
 * them.
 */
#include "GUI_SoundbyteList.h"

#include "GEngine.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_SoundByte.h"
#include "SIM_SpeechManager.h"

GUI_SoundbyteList::GUI_SoundbyteList() : GUI_ScrollList(WHEEL_OVER_LIST)
{
    PTheWindow = this;
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
}

GUI_SoundbyteList::~GUI_SoundbyteList()
{
    ClearCards();
    LeaveTheWindow();
}

void GUI_SoundbyteList::ClearCards()
{
    // A placed card is also a child: detached first, so that each is deleted once.
    for (GUI_SoundByte* card : SoundbyteCards)
    {
        RemoveChild(card);
        delete card;
    }
    SoundbyteCards.clear();
}

void GUI_SoundbyteList::Initialise()
{
    Populate();
    Resize();
}

void GUI_SoundbyteList::Populate()
{
    ClearCards();
    for (const auto& soundbyte : SIM_GetSpeechManager().Soundbytes)
        SoundbyteCards.push_back(new GUI_SoundByte(soundbyte.get(), GUI_SoundByte::STYLE_LIST));
}

void GUI_SoundbyteList::Resize()
{
    ArrangeIcons();
    GUI_WindowBase::Resize();
}

void GUI_SoundbyteList::ArrangeIcons()
{
    for (GUI_SoundByte* card : SoundbyteCards)
        RemoveChild(card);
    const int L = Rect.left, T = Rect.top, R = Rect.right, B = Rect.bottom;
    const int mid = (L + R) / 2;
    // The bar counts rows of two cards, so a position of 3 skips cards 0 to 5.
    const int first = 2 * PScrollBar->GetScrollPos();
    int y = T;
    bool leftColumn = true;
    VisibleRows = 0;
    for (size_t i = 0; i < SoundbyteCards.size(); ++i)
    {
        // Skipped cards stay detached, as every card was removed from the children above.
        if (int(i) < first || y >= B)
            continue;
        GUI_SoundByte* card = SoundbyteCards[i];
        if (leftColumn)
        {
            card->SetPosition(float(L), float(y), float(mid - COLUMN_GAP), float(y + ROW_HEIGHT));
            // Counted once per row, at its left card, and only if the row fits whole: a list 160
            // high places three rows of 70 but counts two.
            if (y <= B - ROW_HEIGHT)
                ++VisibleRows;
        }
        else
            card->SetPosition(float(mid - COLUMN_GAP), float(y), float(R - BAR_WIDTH), float(y + ROW_HEIGHT));
        // A row cut by the list's bottom edge takes no clicks below it.
        card->SetClipRect(Rect);
        card->Initialise();
        AddChild(card);
        if (!leftColumn)
            y += ROW_HEIGHT;
        leftColumn = !leftColumn;
    }
    // Rounds up, so a last row with one card counts: 5 cards make 3 rows.
    const int rows = int((SoundbyteCards.size() + 1) / 2);
    PScrollBar->Setup(float(rows), float(VisibleRows));
    PScrollBar->SetMaxScrollPos(rows - VisibleRows);
    PScrollBar->SetPosition(float(R - BAR_WIDTH), float(T), float(R), float(B));
}

int GUI_SoundbyteList::CountSelected() const
{
    int n = 0;
    for (const GUI_SoundByte* card : SoundbyteCards)
        n += card->BSelected;
    return n;
}

void GUI_SoundbyteList::Draw()
{
    if (!BVisible)
        return;
    // Comes before DrawChildren so that the cards drawn in this frame match the new scroll
    // position.
    if (PScrollBar->TakeChange())
        ArrangeIcons();
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(Rect);
    DrawChildren();
    engine->RestoreViewport();
}
