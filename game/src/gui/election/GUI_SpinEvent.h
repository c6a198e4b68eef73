#pragma once
// One spin action as a card of the spin dialog: its picture, title and description, its cost in
// political capital, impact and chance, and the button that carries it out.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

#include <cstdint>
#include <string>

class GUI_ButtonText;
class GUI_TextContainer;
class SIM_SpinEvent;

class GUI_SpinEvent : public GUI_WindowBase
{
  public:
    explicit GUI_SpinEvent(SIM_SpinEvent* action);

    void Draw() override;
    void Resize() override;

    // Each time the card comes into view: an action the player cannot afford or has used is
    // disabled, and stays so for the dialog's life.
    void Initialise();
    // The select button's action; the card is its user data. Deletes the dialog, the card
    // among it, before the rules carry the action out.
    static void Select(unsigned long card);

    SIM_SpinEvent* PAction = nullptr; // not owned
    std::string Title, Description, ImpactLabel, CapitalLabel, SuccessLabel, ImpactText, CostText, ChanceText;
    CTexturedSprite Picture;
    GUI_ButtonText* PSelect = nullptr;         // owned by the button list
    GUI_TextContainer* PDescription = nullptr; // a child
    RECT Inner{0, 0, 0, 0};
    bool BAffordable = true;
    CTexturedSprite CapitalIcon;
    uint32_t IconTint;

    static constexpr int PICTURE_SIZE = 210, INSET = 2, PICTURE_LEFT = 4, GAP = 10, TEXT_GAP = 15;
    // The three rows keep a line of the semibold font apart and clear of the button below.
    static constexpr int DESCRIPTION_TOP = 25, DESCRIPTION_BOTTOM = 115;
    static constexpr int BUTTON_WIDTH = 300, BUTTON_RIGHT = 5, BUTTON_TOP = 35, BUTTON_BOTTOM = 5;
    static constexpr int ROW_CAPITAL = 116, ROW_IMPACT = 140, ROW_SUCCESS = 164, ROWS_RIGHT = 10;
    static constexpr float ICON_SIZE = 25;
    // The capital icon and the cost beside the select button: the cost ends COST_GAP left of it.
    static constexpr int COST_GAP = 10, ICON_GAP = 5, COST_ABOVE_MIDDLE = 12;
    static constexpr int ATLAS_ROWS = 4, ATLAS_COLUMNS = 8, ATLAS_CELL = 22;
    static constexpr uint32_t CARD_COLOUR = 0x10000000, TEXT_COLOUR = 0xff000000, EXPENSIVE = 0xff2020dc;
    static constexpr uint32_t DISABLED_TINT = 0x80808080;
};
