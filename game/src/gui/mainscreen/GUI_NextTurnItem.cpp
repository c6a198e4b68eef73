/*
 * Turns one report paragraph into a card, places its parts, draws them and sends a click on to the
 * window for its subject. The constructor copies the paragraph's title and text, and Resize hands
 * the text to the text box and gives the picture its place, so both have to happen before Draw
 * shows anything useful. CheckClick offers the click to the text's scroll bar first and otherwise
 * calls the virtual ShowDetails, which derived cards replace.
 */
#include "GUI_NextTurnItem.h"

#include "APP_Game.h"
#include "CReportableItem.h"
#include "GUI_Cabinet.h"
#include "GUI_Finance.h"
#include "GUI_InputManager.h"
#include "GUI_Intel.h"
#include "GUI_NextTurn.h"
#include "GUI_PartyManager.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "GUI_TextContainer.h"
#include "GUI_Transition.h"
#include "GUI_VotingIntentions.h"
#include "LibTextEngine.h"

namespace
{
// The budget window's tab with the history chart.
constexpr unsigned long FINANCE_HISTORY_TAB = 2;
} // namespace

GUI_NextTurnItem::GUI_NextTurnItem(CReportableItem* item) : PItem(item)
{
    Picture.width = Picture.height = PICTURE_SIZE;
    if (item)
    {
        Title = item->Title;
        Text = item->Text;
        const char* picture = PictureFor(item->Type);
        // A type with no picture leaves BHasPicture false, and Draw then skips the sprite.
        if (picture[0])
        {
            Picture.SetTexture(picture);
            BHasPicture = true;
        }
    }
    Background.SetTexture(GUI_WindowBackground::PANEL);
    PTextBox = new GUI_TextContainer;
    PTextBox->Colour = GetGame().ColorMidGrey;
    AddChild(PTextBox);
}

const char* GUI_NextTurnItem::PictureFor(int type)
{
    switch (type)
    {
    case CReportableItem::ITEM_ECONOMY:
        return "newturn_economy.jpg";
    case CReportableItem::ITEM_SECURITY:
        return "newturn_security.jpg";
    case CReportableItem::ITEM_BUDGET:
        return "newturn_budget.jpg";
    case CReportableItem::ITEM_POLLS:
        return "newturn_polls.jpg";
    case CReportableItem::ITEM_ELECTION:
        return "newturn_vote.jpg";
    case CReportableItem::ITEM_CABINET:
        return "newturn_cabinet.jpg";
    default:
        return "";
    }
}

void GUI_NextTurnItem::Resize()
{
    Background.SetPosition(Rect, BORDER, true);
    const float left = float(Rect.left + INSET), top = float(Rect.top + INSET);
    // The sprite is placed by its centre, hence the added half size.
    Picture.PlaceLocal(left + PICTURE_SIZE / 2.0f, top + PICTURE_SIZE / 2.0f);
    const int pictureRight = Rect.left + INSET + int(PICTURE_SIZE);
    // The text column starts 10 + 80 + 10 = 100 in from the card's left. A card of 477 by 125
    // leaves the text a box of 367 by 80.
    PTextBox->Initialise(
        Text, RECT{pictureRight + INSET, Rect.top + TEXT_TOP, Rect.right - INSET, Rect.bottom - INSET});
    GUI_WindowBase::Resize();
}

void GUI_NextTurnItem::DrawBackground()
{
    Background.Draw();
}

void GUI_NextTurnItem::Draw()
{
    DrawBackground();
    if (BHasPicture)
        Picture.Draw();
    GetGame().SetFont(APP_Game::FONT_BOLD);
    const float x = float(Rect.left + INSET) + PICTURE_SIZE + float(INSET);
    GetTextEngine().AddQueueStringFitted(Title, x, float(Rect.top + TITLE_TOP), GetGame().ColorDarkGrey, 0,
                                         LibTextEngine::ALIGN_LEFT, float(Rect.right - INSET) - x);
    DrawChildren();
    DrawButtons();
}

bool GUI_NextTurnItem::HasScrollBar() const
{
    return PTextBox && !PTextBox->BFits;
}

void GUI_NextTurnItem::ProcessInput()
{
    if (BVisible && MouseInside() && !GUI_GetInput().BMouseCaptured)
        SetCursorClickable();
    GUI_WindowBase::ProcessInput();
}

bool GUI_NextTurnItem::CheckClick(float x, float y)
{
    if (!MouseInside())
        return false;
    // A click on the scroll bar stops here, so scrolling the text does not also open a window.
    if (HasScrollBar() && PTextBox->PScrollBar->MouseInside())
    {
        PTextBox->PScrollBar->CheckClick(x, y);
        return true;
    }
    // May delete this card, and the report with it.
    ShowDetails();
    return true;
}

void GUI_NextTurnItem::ShowDetails()
{
    // A card built without a paragraph does nothing here, not even the click sound.
    if (!PItem)
        return;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    switch (PItem->Type)
    {
    case CReportableItem::ITEM_ECONOMY:
    case CReportableItem::ITEM_BUDGET:
        GUI_Finance::Create();
        // The tab is chosen after Create, so that it applies to the window just opened.
        GUI_Finance::SetTab(FINANCE_HISTORY_TAB);
        break;
    case CReportableItem::ITEM_SECURITY:
        GUI_Intel::Create();
        break;
    case CReportableItem::ITEM_POLLS:
        GUI_GetTransition().InitiateTransition();
        GUI_VotingIntentions::Create();
        break;
    case CReportableItem::ITEM_ELECTION:
        GUI_GetTransition().InitiateTransition();
        GUI_PartyManager::Create();
        break;
    case CReportableItem::ITEM_CABINET:
        GUI_Cabinet::Create();
        break;
    default:
        break;
    }
    // Type 0 keeps the report open; every other type closes it, even one the switch has no case
    // for. Closing comes last because it may delete this card, so no member may be read after it.
    if (int(PItem->Type) != 0)
        GUI_NextTurn::Close();
}
