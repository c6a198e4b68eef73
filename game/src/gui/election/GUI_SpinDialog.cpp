/*
 * Shows the spin events that target one perception as a scrolling column of cards. The constructor
 * builds a card for each matching event, and Resize sizes the window to them. ArrangeIcons then
 * makes children of just the cards in view, while Cards holds them all. Scrolling moves the bar,
 * and Draw has the cards laid out again.
 */
#include "GUI_SpinDialog.h"

#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_SpinEvent.h"
#include "GUI_TextContainer.h"
#include "SIM_Perception.h"
#include "SIM_SpinManager.h"

GUI_SpinDialog::GUI_SpinDialog(SIM_Perceptions::PERCEPTIONS perception) : GUI_Dialog(true), Perception(perception)
{
    PTheWindow = this;
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
    // Must come before Resize, which takes the window's height from the number of cards.
    Populate();
    BorderTop += float(EXTRA_TOP);
    Description = GTranslation::GetString("SPIN_EVENT_DESCRIPTION");
    PDescription = AddNewChild<GUI_TextContainer>();
    SetModal(true);
    Resize();
}

GUI_SpinDialog::~GUI_SpinDialog()
{
    LeaveTheWindow();
    // The cards in view are children: take them out so that each is deleted once, here.
    for (GUI_SpinEvent* card : Cards)
    {
        RemoveChild(card);
        delete card;
    }
    Cards.clear();
}

void GUI_SpinDialog::Populate()
{
    for (const auto& action : SIM_GetSpinManager().Events)
        if (action->Target == Perception)
            Cards.push_back(new GUI_SpinEvent(action.get()));
}

void GUI_SpinDialog::Resize()
{
    const int margins = int(BorderTop + BorderBottom);
    // Room for one card is kept even with no events or on a screen too low for it.
    int height = margins + CARD_HEIGHT;
    const int limit = GEngine::GetEngine()->CurrentMode.Height - SCREEN_SPARE;
    for (size_t k = 1; k < Cards.size() && height + CARD_HEIGHT <= limit; ++k)
        height += CARD_HEIGHT;
    SetSize(float(WIDTH), float(height));
    PlaceCentral();
    UpdateClientArea();
    ArrangeIcons();
    PDescription->Initialise(Description, RECT{ClientArea.left, ClientArea.top - DESCRIPTION_HEIGHT,
                                               ClientArea.right, ClientArea.top});
    // Without a perception the title ends in empty brackets.
    const SIM_Perception* perception = SIM_GetPerceptions().GetPerception(Perception);
    SetRawTitle(GTranslation::GetString("SPIN_EVENT_TITLE") + " (" + (perception ? perception->GUIName : "") + ")");
    GUI_WindowBase::Resize();
}

void GUI_SpinDialog::ArrangeIcons()
{
    // All cards are taken out first, so that those scrolled out of view are neither drawn nor
    // added twice.
    for (GUI_SpinEvent* card : Cards)
        RemoveChild(card);
    const RECT& c = ClientArea;
    int y = c.top;
    int shown = 0;
    for (size_t i = 0; i < Cards.size(); ++i)
    {
        // Only whole cards are placed. With seven cards, room for three and a scroll position of
        // 2, cards 2, 3 and 4 are shown and the furthest position is 7 - 3 = 4.
        if (int(i) < PScrollBar->GetScrollPos() || y > c.bottom - CARD_HEIGHT)
            continue;
        GUI_SpinEvent* card = Cards[i];
        card->SetPosition(float(c.left), float(y), float(c.right - SCROLL_WIDTH), float(y + CARD_HEIGHT));
        card->Initialise();
        AddChild(card);
        y += CARD_HEIGHT;
        ++shown;
    }
    PScrollBar->Setup(float(Cards.size()), float(shown));
    PScrollBar->SetMaxScrollPos(int(Cards.size()) - shown);
    PScrollBar->SetPosition(float(c.right - SCROLL_WIDTH), float(c.top), float(c.right), float(c.bottom));
}

void GUI_SpinDialog::Draw()
{
    GUI_Dialog::Draw();
    // Comes before DrawChildren, so that the frame shows the cards at their new places.
    PScrollBar->FollowChange([this] { ArrangeIcons(); });
    DrawChildren();
    DrawButtons();
}

void GUI_SpinDialog::MouseWheelUp()
{
    if (MouseInside())
        PScrollBar->ScrollUp();
}

void GUI_SpinDialog::MouseWheelDown()
{
    if (MouseInside())
        PScrollBar->ScrollDown();
}

void GUI_SpinDialog::Create(SIM_Perceptions::PERCEPTIONS perception)
{
    Replace(perception);
}
