#pragma once
// The policy window's panel of the department's minister: the minister's card and name, and how
// the minister's competence changes the policy's money, effects and time to take effect. A
// vacant post says so and shows no figures.

#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_Minister;
class SIM_Minister;
class SIM_Policy;

class GUI_PolicyMinister : public GUI_WindowBase
{
  public:
    // The minister may be null (a vacant post).
    GUI_PolicyMinister(SIM_Minister* minister, SIM_Policy* policy);

    void Resize() override;
    void Draw() override;

    // A multiplier's change as a signed percentage: "+12%", "-5%", "+0%".
    static std::string ChangeText(float multiplier);
    // The name in at most NAME_LINES lines of whole words no wider than the room each, in the
    // current font; a word wider than the room, or words beyond the last line, stay on it.
    static std::vector<std::string> NameLines(const std::string& name, int room);

    SIM_Minister* PMinister;       // not owned
    GUI_Minister* PCard = nullptr; // a child
    std::string EffectivenessLabel, EffectivenessValue;
    std::string IncomeLabel, IncomeValue;
    std::string CostLabel, CostValue;
    std::string EffectImpactLabel, EffectImpactValue;
    std::string ImplementationImpactLabel, ImplementationImpactValue;
    std::string Heading;
    std::string Name;
    GUI_WindowBackground Background;

    // The heading and the name stand in the column right of the card, short of the window's
    // close button in the panel's corner: a column as wide as the widest forename or surname of
    // the game's name lists, so a name too long for one line takes two.
    static constexpr int CARD_LEFT = 20, CARD_TOP = 12, CARD_SIZE = 72;
    static constexpr int NAME_GAP = 8, HEADING_Y = 0, NAME_Y = 24, NAME_LINE = 24, NAME_LINES = 2;
    static constexpr int ROWS_GAP = 4, ROW_HEIGHT = 25, ROW_INSET = 20, CLOSE_ROOM = 76;
    static constexpr float VALUE_GAP = 10; // a row's label keeps this clear of its value
    static constexpr float BORDER = 32;
};
