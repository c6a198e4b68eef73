#pragma once
// One post of the cabinet strip: the minister's card as a square as wide as the post (smaller
// when the post is too short for it), the
// department's name on a dark bar and, while capital counts, the capital the minister yields
// each quarter ("+0" for a vacant post). A click selects the post in the cabinet window.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_Minister;
class SIM_Minister;
class SIM_PolicyGroup;

class GUI_CabinetPost : public GUI_WindowBase
{
  public:
    GUI_CabinetPost();

    void Initialise(SIM_PolicyGroup* group);
    void Refresh();

    // Takes a click inside the post (the card inside it is not offered the click).
    bool CheckClick(float x, float y) override;
    void Draw() override;
    void Resize() override;

    GUI_Minister* PCard = nullptr; // a child
    SIM_PolicyGroup* PGroup = nullptr;
    std::string NameText;
    std::string CapitalText;
    CTexturedSprite CapitalIcon;
    RECT NameBar{0, 0, 0, 0};
    RECT CapitalBar{0, 0, 0, 0};
    SIM_Minister* PMinister = nullptr; // the department's minister at the last Initialise
    bool BShowCapital = false;

    static constexpr int NAME_GAP = 5, NAME_BAR = 31, CAPITAL_BAR = 31, NAME_MARGIN = 10;
    // The department's name in the semibold font at this share of its size (15.6 pixels), at
    // which the longest of the seven departments' names is whole on a post of a seven-post
    // strip; dropped to stand in the bar's middle.
    static constexpr float NAME_SCALE = 0.65f;
    static constexpr int NAME_DROP = 6;
    static constexpr int ICON_SIZE = 28, ICON_LEFT = 12, ICON_DROP = 15, TEXT_GAP = 5, TEXT_DROP = 2;
    static constexpr unsigned NAME_FILL = 0xFF2B2B2B, CAPITAL_FILL = 0xFFC6C6C6, NAME_COLOUR = 0xFFFFFFFF;
    static constexpr size_t MAX_CAPITAL_TEXT = 11;
};
