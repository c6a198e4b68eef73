#pragma once
// What the budget's spending and income tabs share: the pie, its legend of chart keys laid out
// beside it in one column (two on wide screens), the effectiveness line under it, the hover
// sound of the keys, and the growth of pie and bars whenever the tab is shown.

#include "GUI_FinanceEffectiveness.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_ChartKey;
class GUI_PieChart;
class GUI_PieSegment;

class GUI_PieTab : public GUI_WindowBase
{
  public:
    GUI_PieTab(GUI_FinanceEffectiveness::TYPE type, const char* tutorial);

    // The pie's radius and the effectiveness line.
    void Initialise();
    // The pie and its keys from this quarter's budget.
    virtual void Populate() = 0;
    void Refresh() { Populate(); }
    // The pie and the bars grow again.
    void Activate();

    void AddChartKey(GUI_PieSegment* segment, float amount, float share);
    // A slice's tooltip: its name on the first line and its amount and share on the second, so
    // that the wrap never parts an amount's currency from its figure.
    static void SetSliceTooltip(GUI_PieSegment* segment, const std::string& name, float amount, float share);
    void ClearChartKeys();
    // Places the pie and its keys in one column beside it (two, either side, on a wide screen
    // with more keys than a column holds), the pie no larger than leaves every key whole.
    void PositionChartKeys();
    // The pie's radius that leaves the widest key its whole width, from RADIUS down to
    // MIN_RADIUS; below that the longest names end in dots.
    float FittedRadius(int panelWidth, bool twoColumns) const;
    // Every key's bar as a part of the largest share, which fills its bar.
    void RescaleChartKeyPercentages();
    // The key under the pointer, with a soft sound when it changes.
    void UpdateMouseover();
    // How many keys there is room for: a column's rows, twice that on a wide screen.
    int KeyCapacity() const;
    static bool WideWindow();

    void Draw() override;
    // The keys' strips, which stand still while the pie grows and the texts type: drawn with
    // the budget's backdrop and kept with it (GUI_GameBackground::Draw).
    void DrawStill();
    void Resize() override;

    float LargestShare = 0;
    GUI_PieChart* PPieChart = nullptr; // a child
    std::vector<GUI_ChartKey*> ChartKeys; // buttons of this tab, which owns them
    GUI_ChartKey* PLastHovered = nullptr;
    bool BFirstDraw = true;
    int NumRows = 0;
    GUI_FinanceEffectiveness* PEffectiveness = nullptr; // a child

    static constexpr float RADIUS = 256, MIN_RADIUS = 150;
    static constexpr const char* PIE_NAME = "FINANCE_PIE";
    static constexpr const char* KEY_NAME = "FINANCE_KEY";
    static constexpr int LINE_HEIGHT = 40, ROWS_ROOM = 100, ROW_STEP = 24;
    // Keys keep KEY_GAP from the pie's rim; columns start COLUMN_LEFT from the panel's left and
    // end COLUMN_RIGHT before its right; a full column starts COLUMN_TOP down.
    static constexpr int KEY_GAP = 30, COLUMN_LEFT = 30, COLUMN_RIGHT = 20, COLUMN_TOP = 20;

  protected:
    GUI_FinanceEffectiveness::TYPE Type;
    std::string Tutorial;
};
