#pragma once
// The budget read-out in the top strip: this quarter's income and spending and, on wider
// screens, the surplus or deficit and the debt or reserves, each a small label over a large
// figure in equal cells. A click opens the budget on the tab of the cell clicked. Where the
// strip is scaled down it shrinks to two one-line texts.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"
#include "Utilities.h"

#include <string>

class GUI_Tooltip;

class GUI_FinanceSummary : public GUI_WindowBase
{
  public:
    explicit GUI_FinanceSummary(int numColumns);
    ~GUI_FinanceSummary() override;

    // The dividers' picture; the first shown.
    void Initialise();
    // The texts from this quarter's budget.
    void Refresh();
    // The layout from the element's rectangle and the strip's scale.
    void Resize() override;
    void Draw() override;
    // Uses the pointer, not the arguments: inside the element the click is taken, and, when
    // the tutorial allows it, the budget opens on the cell's tab.
    bool CheckClick(float x, float y) override;
    // The third and fourth cells' labels as drawn now: a balance of 0 is a surplus, a debt of
    // 0 shows the reserves.
    const std::string& BalanceLabel() const { return BSurplus ? SurplusLabel : DeficitLabel; }
    const std::string& DebtOrReservesLabel() const;

    // At most four columns, so three dividers; the third cell's click area runs on over the fourth.
    static constexpr int DIVIDERS = 3, CLICK_CELLS = 3;
    // The columns in their order; a summary of n columns shows the first n, each after the
    // divider before it.
    static constexpr int INCOME_COLUMN = 0, EXPENDITURE_COLUMN = 1, BALANCE_COLUMN = 2, DEBT_COLUMN = 3;
    bool Shows(int column) const { return NumColumns > column; }

    GUI_Tooltip* PTooltip = nullptr; // owned
    std::string IncomeLabel, ExpenditureLabel, DebtLabel, ReservesLabel, SurplusLabel, DeficitLabel;
    std::string IncomeText, ExpenditureText, BalanceText, DebtText;
    CTexturedSprite Dividers[DIVIDERS];
    bool DividerVisible[DIVIDERS] = {false, false, false};
    bool BSurplus = true;
    int NumColumns = 1;
    RECT ClickRects[CLICK_CELLS] = {};
    bool BCompact = false;

    static constexpr const char* ELEMENT_NAME = "FINANCESUMMARY";
    static constexpr const char* DIVIDER_TEXTURE = "ui_topstrip_spacer.bmp";
    static constexpr int TOOLTIP_DELAY = 20;
    static constexpr float DIVIDER_WIDTH = 4;
    // The divider is the left half of its picture, centred a pixel above the summary's middle.
    static constexpr float DIVIDER_U = 0.5f, DIVIDER_RISE = 1.0f;
    // The budget's tabs that each cell opens: income, expenses, then the history chart.
    static constexpr unsigned long TAB_OF_CELL[CLICK_CELLS] = {1, 0, 2};
    // A label's descenders end a few rows above its figure's capitals (in a summary 54 high).
    static constexpr int CELL_INSET = 10, LABEL_Y = -2, FIGURE_Y = 26;
    // The compact form's second line, a little higher than the figures' so that "Exp"'s descender keeps inside.
    static constexpr int COMPACT_SECOND_Y = 23;
};
