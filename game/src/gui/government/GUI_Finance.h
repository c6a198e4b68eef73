#pragma once
// The full-screen budget window: where the quarter's money goes (a pie of spending), where it
// comes from (a pie of income) and how it has gone (the history chart), one tab each. On
// screens 1600 pixels wide and more the window is wider and the pies' keys take two columns.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

class GUI_ButtonText;
class GUI_ExpensesTab;
class GUI_FinanceChart;
class GUI_IconButton;
class GUI_IncomeTab;

class GUI_Finance : public GUI_WindowBase, public GUI_SingleWindow<GUI_Finance>
{
  public:
    GUI_Finance();
    // Starts the wipe.
    ~GUI_Finance() override;

    // Replaces an open window.
    static void Create();
    // Tab 0 spending, 1 income, 2 the history chart; nothing without an open window.
    static void SetTab(unsigned long tab);
    // Every tab from the model again (after a policy changed).
    void Refresh();

    void Draw() override;
    void Resize() override;

    // Spending, income and the history chart.
    static constexpr int TAB_COUNT = 3;

    GUI_IconButton* PCloseButton = nullptr;
    GUI_ButtonText* PTabButtons[TAB_COUNT] = {};
    GUI_ExpensesTab* PExpensesTab = nullptr; // children
    GUI_IncomeTab* PIncomeTab = nullptr;
    GUI_FinanceChart* PChartTab = nullptr;
    int CurrentTab = 0;
    GUI_WindowBackground Background;
    bool BWide = false;

    static constexpr int WIDE_SCREEN = 1600, HALF_WIDTH = 512, WIDE_HALF_WIDTH = 750, HALF_HEIGHT = 370;
    static constexpr int TAB_TOP = 50, TABS_ROOM = 114, TAB_LEFT = 20, TAB_BUTTON_TOP = 15, TAB_BUTTON_BOTTOM = 45;
    static constexpr const char* TAB_KEYS[TAB_COUNT] = {"FINANCE_EXPENSES_TAB", "FINANCE_INCOME_TAB", "FINANCE_CHART_TAB"};
    static constexpr const char* TAB_NAMES[TAB_COUNT] = {"FINANCE_TAB_EXPENSES", "FINANCE_TAB_INCOME", "FINANCE_TAB_CHART"};
    static constexpr const char* CLOSE_NAME = "FINANCE_CLOSE";
};
