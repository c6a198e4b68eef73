/*
 * Turns one spin action into a card. The constructor formats the action's texts and figures into
 * strings once, Initialise settles whether the action can still be chosen, and Resize places the
 * picture, description and button from Rect. Draw works from those strings and from the button's
 * own rectangle. A click ends in Select, which closes the dialog, triggers the action and
 * refreshes the perceptions tab if it is open.
 */
#include "GUI_SpinEvent.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_ElectPerceptionsTab.h"
#include "GUI_Percent.h"
#include "GUI_SpinDialog.h"
#include "GUI_TextContainer.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_SpinEvent.h"

GUI_SpinEvent::GUI_SpinEvent(SIM_SpinEvent* action) : PAction(action), IconTint(GetGame().ColorDarkGrey)
{
    Title = action->GUIName;
    Description = action->Description;
    ImpactLabel = GTranslation::GetString("SPIN_IMPACT");
    CapitalLabel = GTranslation::GetString("SPIN_CAPITAL");
    SuccessLabel = GTranslation::GetString("SPIN_SUCCESS");
    ImpactText = GUI_Percent(action->Impact);
    CostText = std::to_string(action->CapitalCost);
    ChanceText = GUI_Percent(action->SuccessChance);
    Picture.SetTexture(action->Sprite);
    Picture.width = float(PICTURE_SIZE);
    Picture.height = float(PICTURE_SIZE);
    PSelect = AddNewButton<GUI_ButtonText>("SPIN_EVENT_SELECT", &GUI_SpinEvent::Select, reinterpret_cast<unsigned long>(this));
    PDescription = AddNewChild<GUI_TextContainer>();
    CapitalIcon.SetTexture("ui_atlas1.dds");
    CapitalIcon.SetUV(ATLAS_ROWS, ATLAS_COLUMNS, ATLAS_CELL);
    CapitalIcon.width = ICON_SIZE;
    CapitalIcon.height = ICON_SIZE;
    CapitalIcon.SetVertexColor(IconTint);
}

void GUI_SpinEvent::Initialise()
{
    // Nothing here switches the button back on; the two tests can only disable it. BAffordable
    // also turns the cost row to EXPENSIVE in Draw, while a used action the player could still pay
    // for keeps the normal text colour there.
    if (!SIM_GetPoliticalCapital().CanAfford(PAction->CapitalCost))
    {
        BAffordable = false;
        PSelect->BEnabled = false;
        IconTint = DISABLED_TINT;
    }
    if (PAction->BUsed)
    {
        PSelect->BEnabled = false;
        PSelect->SetText("SPIN_EVENT_SELECT_ALREADYDONE");
        IconTint = DISABLED_TINT;
    }
    CapitalIcon.SetVertexColor(IconTint);
    // Resize works from Rect, so the card needs its position before Initialise is called.
    Resize();
}

void GUI_SpinEvent::Resize()
{
    Inner = RECT{Rect.left + INSET, Rect.top + INSET, Rect.right - INSET, Rect.bottom - INSET};
    // PlaceLocal takes the centre. With Rect.left at 0, Inner starts at 2 and the centre lies at 2
    // + 4 + 105 = 111, so the picture spans 6 to 216 and the description starts at 226.
    Picture.PlaceLocal(float(Inner.left + PICTURE_LEFT + PICTURE_SIZE / 2), float(Rect.top + Rect.bottom) * 0.5f);
    const int pictureRight = Inner.left + PICTURE_LEFT + PICTURE_SIZE;
    PDescription->Initialise(Description, RECT{pictureRight + GAP, Inner.top + DESCRIPTION_TOP, Inner.right,
                                               Inner.top + DESCRIPTION_BOTTOM});
    // In a card 230 high Inner runs from 2 to 228, so the button's top is at 193, below the last
    // text row, which starts at 166.
    PSelect->SetPosition(float(Inner.right - BUTTON_WIDTH), float(Inner.bottom - BUTTON_TOP),
                         float(Inner.right - BUTTON_RIGHT), float(Inner.bottom - BUTTON_BOTTOM));
    GUI_WindowBase::Resize();
}

void GUI_SpinEvent::Draw()
{
    GEngine::GetEngine()->FillRect(&Inner, CARD_COLOUR);
    Picture.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    const float x = float(Inner.left + PICTURE_LEFT + PICTURE_SIZE + TEXT_GAP);
    GUI_TitleBar::DrawTitle(Title, x, float(Inner.top), TEXT_COLOUR, 0, LibTextEngine::ALIGN_LEFT);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    const float width = float(Inner.right) - x - float(ROWS_RIGHT);
    const uint32_t costColour = BAffordable ? TEXT_COLOUR : EXPENSIVE;
    const struct
    {
        int Top;
        const std::string& Label;
        const std::string& Value;
        uint32_t Colour;
    } rows[] = {{ROW_CAPITAL, CapitalLabel, CostText, costColour},
                {ROW_IMPACT, ImpactLabel, ImpactText, TEXT_COLOUR},
                {ROW_SUCCESS, SuccessLabel, ChanceText, TEXT_COLOUR}};
    for (const auto& row : rows)
    {
        const float y = float(Inner.top + row.Top);
        text.AddQueueString(row.Label, x, y, row.Colour, width, LibTextEngine::ALIGN_LEFT);
        text.AddQueueString(row.Value, x, y, row.Colour, width, LibTextEngine::ALIGN_RIGHT);
    }
    DrawButtons();
    // The icon and the cost stand just left of the button, off its label.
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const RECT& b = PSelect->Rect;
    // Measured in the font just set. With the button's left edge at 690 and a cost 30 wide, the
    // text starts at 650 and the icon's centre is at 650 - 5 - 12.5 = 632.5, leaving its right
    // edge at 645.
    const float costLeft = float(b.left - COST_GAP - text.GetStringLength(CostText));
    CapitalIcon.PlaceLocal(costLeft - ICON_GAP - ICON_SIZE / 2, float(b.top + b.bottom) * 0.5f);
    CapitalIcon.Draw();
    text.AddQueueString(CostText, costLeft, CapitalIcon.GetCenterY() - COST_ABOVE_MIDDLE, IconTint, 0,
                        LibTextEngine::ALIGN_LEFT);
    text.ProcessTextQueue(-1);
}

void GUI_SpinEvent::Select(unsigned long card)
{
    // Fetched first because the card holding the pointer is gone after Close; the card does not
    // own the action, so the action outlives it.
    SIM_SpinEvent* action = reinterpret_cast<GUI_SpinEvent*>(card)->PAction;
    // The card goes with the dialog: nothing of it is touched from here on.
    GUI_SpinDialog::Close();
    action->Trigger();
    if (GUI_ElectPerceptionsTab::PTheWindow)
        GUI_ElectPerceptionsTab::PTheWindow->Refresh();
}
