/*
 * Shows the manifesto as a scrolling list of pledge cards under a wrapped description. Populate
 * rebuilds the cards from the manifesto manager and ends in Resize, which computes the areas and
 * calls ArrangeIcons to place the cards in view. Cards owns every card, while the child list holds
 * only those placed, so the two must be kept in step. Draw lets the scroll bar trigger a new
 * arrangement before it paints, and clears the pending flag that is shared with the worker thread.
 */
#include "GUI_Elect_ManifestoTab.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_Campaigncraft.h"
#include "GUI_ManifestoPledge.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_TopStrip.h"
#include "LibTextEngine.h"
#include "SIM_ElectionManager.h"
#include "SIM_ManifestoManager.h"
#include "SIM_ManifestoPledge.h"

GUI_Elect_ManifestoTab::GUI_Elect_ManifestoTab()
{
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
    PTheWindow = this;
    Description = GTranslation::GetString(DESCRIPTION_KEY);
    EmptyText = GTranslation::GetString(EMPTY_KEY);
    // Decided once at construction, so Refresh keeps the same choice. One turn before the election
    // the offers are listed; at two turns they are not.
    BShowOffers = SIM_GetElections().TurnsUntilElection < OFFERS_BEFORE;
    Background.SetTexture(GUI_WindowBackground::PANEL);
    EmptyArea.SetName(EMPTY_NAME);
}

GUI_Elect_ManifestoTab::~GUI_Elect_ManifestoTab()
{
    // Cards out of view are not children of the tab, so they have to be deleted through Cards.
    ClearIcons();
    LeaveTheWindow();
}

void GUI_Elect_ManifestoTab::Initialise()
{
    Populate();
}

void GUI_Elect_ManifestoTab::Refresh()
{
    Populate();
}

void GUI_Elect_ManifestoTab::ClearIcons()
{
    // A placed card is also a child: detached first, so that each is deleted once.
    for (GUI_ManifestoPledge* card : Cards)
    {
        RemoveChild(card);
        delete card;
    }
    Cards.clear();
}

void GUI_Elect_ManifestoTab::Populate()
{
    ClearIcons();
    SIM_ManifestoManager& manifesto = SIM_GetManifesto();
    // The cards receive bare pointers while the manager's lists keep ownership, so the cards need
    // rebuilding when those lists change.
    for (const auto& pledge : manifesto.CurrentPledges)
        Cards.push_back(new GUI_ManifestoPledge(pledge.get()));
    if (BShowOffers)
    {
        for (const auto& pledge : manifesto.PotentialPledges)
            Cards.push_back(new GUI_ManifestoPledge(pledge.get()));
    }
    for (GUI_ManifestoPledge* card : Cards)
        card->SetName(PLEDGE_NAME);
    Resize();
}

void GUI_Elect_ManifestoTab::Resize()
{
    ListArea = Rect;
    InflateRect(&ListArea, -LIST_INSET, -LIST_INSET);
    ClipArea = ListArea;
    // For a tab from 0 to 600 the list area ends at 592 but drawing is cut at 582, so a card that
    // runs past the end does not cover the frame.
    ClipArea.bottom = Rect.bottom - CLIP_BOTTOM;
    Background.SetPosition(ListArea, float(BACKGROUND_BORDER), true);
    ArrangeIcons();
    GUI_WindowBase::Resize();
}

void GUI_Elect_ManifestoTab::ArrangeIcons()
{
    for (GUI_ManifestoPledge* card : Cards)
        RemoveChild(card);
    // Draw uses this same font and the same wrap widths, so the heights measured here match the
    // text it paints.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const int w = ListArea.right - ListArea.left;
    FullyVisible = 0;
    const int below = ListArea.top + TEXT_TOP +
                      int(GetTextEngine().GetWrappedHeight(Description.c_str(), float(w - TEXT_ROOM)));
    EmptyArea.Rect = RECT{0, 0, 0, 0};
    if (Cards.empty())
    {
        const int top = below + EMPTY_GAP;
        EmptyArea.Rect =
            RECT{ListArea.left + TEXT_LEFT, top, ListArea.right - EMPTY_ROOM + TEXT_LEFT,
                 top + int(GetTextEngine().GetWrappedHeight(EmptyText.c_str(), float(w - EMPTY_ROOM)))};
    }
    // An empty Rect gives a width of -16, so no card is placed until the tab has a usable size.
    if (w > MIN_WIDTH)
    {
        int y = below + DESCRIPTION_GAP;
        const int first = PScrollBar->GetScrollPos();
        for (size_t i = 0; i < Cards.size(); ++i)
        {
            if (int(i) < first)
                continue;
            // A card that starts inside the list is placed even if it runs past the end. With the
            // list ending at 592 and the first card at 150, cards go at 150, 230, 310, 390, 470
            // and 550; the last ends at 630 and is left out of FullyVisible, which is 5.
            if (y > ListArea.bottom)
                continue;
            GUI_ManifestoPledge* card = Cards[i];
            AddChild(card);
            card->SetPosition(float(ListArea.left + CARD_LEFT), float(y), float(ListArea.right - CARD_RIGHT),
                              float(y + CARD_HEIGHT));
            card->Initialise();
            if (y + CARD_HEIGHT < ListArea.bottom)
                ++FullyVisible;
            y += CARD_HEIGHT;
        }
    }
    const int count = int(Cards.size());
    PScrollBar->Setup(float(count), float(FullyVisible));
    // The position counts whole cards: 12 cards with 5 fully visible scroll up to 7, which shows
    // the last five. When all fit the maximum is 0 and the bar is hidden.
    PScrollBar->SetMaxScrollPos(count - FullyVisible);
    PScrollBar->SetPosition(float(ListArea.right - BAR_LEFT), float(ListArea.top + BAR_TOP),
                            float(ListArea.right - BAR_RIGHT), float(ListArea.bottom - BAR_BOTTOM));
    PScrollBar->BVisible = PScrollBar->GetMaxScrollPos() > 0;
}

void GUI_Elect_ManifestoTab::Draw()
{
    GUI_Campaigncraft::OpenTutorialOnce(BFirstDraw, TUTORIAL);
    Background.Draw();
    PScrollBar->FollowChange([this] { ArrangeIcons(); });
    // The exchange reads and clears the flag in one atomic step, so a value set by the worker
    // cannot be lost in between. It stands first in the condition so that the flag is cleared even
    // without a top strip.
    if (BPendingView.exchange(false) && GUI_TopStrip::PTheWindow)
        GUI_TopStrip::PTheWindow->Refresh();

    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(ClipArea);
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const int w = ListArea.right - ListArea.left;
    text.AddWrappedString(Description, float(ListArea.left + TEXT_LEFT), float(ListArea.top + TEXT_TOP),
                          float(w - TEXT_ROOM), game.ColorBlack, -1);
    if (Cards.empty())
        text.AddWrappedString(EmptyText, float(EmptyArea.Rect.left), float(EmptyArea.Rect.top),
                              float(w - EMPTY_ROOM), game.ColorBlack, -1);
    // Queued text is flushed while the clip is in force, and before the cards so that they are
    // drawn over it.
    text.ProcessTextQueue(-1);
    DrawChildren();
    engine->RestoreViewport();
}
