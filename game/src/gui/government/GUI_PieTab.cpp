/*
 * Lays out a pie with its legend of keys and keeps both fitted to the panel. Resize works out how
 * many rows fit and then calls Populate, which a derived class supplies; the methods here clear,
 * add, place and rescale the keys through the shared ChartKeys and LargestShare. Initialise must
 * run before the first Resize, which uses the effectiveness line it creates. Hovering is checked
 * on each draw, not in an input step.
 */
#include "GUI_PieTab.h"

#include "GDebugEngine.h"
#include "GUI_ChartKey.h"
#include "GUI_Finance.h"
#include "GUI_PieChart.h"
#include "GUI_PieSegment.h"
#include "GUI_Sounds.h"
#include "GUI_Tooltip.h"
#include "GUI_Tutorial.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_MoneyText.h"

#include <algorithm>
#include <cmath>

GUI_PieTab::GUI_PieTab(GUI_FinanceEffectiveness::TYPE type, const char* tutorial) : Type(type), Tutorial(tutorial)
{
    PPieChart = AddNewChild<GUI_PieChart>();
    PPieChart->SetName(PIE_NAME); // a tutorial page keeps clear of it
}

void GUI_PieTab::Initialise()
{
    PPieChart->SetRadius(RADIUS);
    PEffectiveness = AddNewChild<GUI_FinanceEffectiveness>(Type);
}

bool GUI_PieTab::WideWindow()
{
    return GUI_Finance::PTheWindow && GUI_Finance::PTheWindow->BWide;
}

int GUI_PieTab::KeyCapacity() const
{
    return WideWindow() ? 2 * NumRows : NumRows;
}

void GUI_PieTab::Activate()
{
    PPieChart->ReAnimate();
    for (GUI_ChartKey* key : ChartKeys)
        key->ReAnimate();
}

void GUI_PieTab::AddChartKey(GUI_PieSegment* segment, float amount, float share)
{
    GAssert(segment != nullptr, "game/src/GUI_Finance", __LINE__, "%s", "pseg");
    if (!segment)
        return;
    auto* key = AddNewButton<GUI_ChartKey>(segment, amount, share);
    key->SetName(KEY_NAME); // a tutorial page leaves the keys readable with the pie
    ChartKeys.push_back(key);
    // A share that is not a number compares false here and leaves the largest as it was.
    LargestShare = std::max(LargestShare, share);
}

void GUI_PieTab::SetSliceTooltip(GUI_PieSegment* segment, const std::string& name, float amount, float share)
{
    // Narrow slices carry no tooltip, so this is an ordinary case. For the rest, a share of 0.125
    // reads as 12.5%.
    if (!segment || !segment->PTooltip)
        return;
    segment->PTooltip->SetText(name.c_str());
    segment->PTooltip->AddText(SIM_Format("%s (%.1f%%)", SIM_MoneyText(amount).c_str(), double(share) * 100.0));
}

void GUI_PieTab::ClearChartKeys()
{
    for (GUI_ChartKey* key : ChartKeys)
    {
        // Taken off the window's buttons before it is deleted, so that no freed key stays among
        // them.
        RemoveButton(key);
        delete key;
    }
    ChartKeys.clear();
    // It may point at a key just deleted, and a new key at the same address would pass as already
    // hovered.
    PLastHovered = nullptr;
}

// With a panel 1000 wide and a widest key of 300, one column leaves 620, a radius of 310 cut to
// 256; two columns leave 280, a radius of 140 raised to 150.
float GUI_PieTab::FittedRadius(int panelWidth, bool twoColumns) const
{
    int widest = 0;
    for (const GUI_ChartKey* key : ChartKeys)
        widest = std::max(widest, key->WholeWidth());
    // What is left beside the keys, across the pie and its gaps: the panel less the columns'
    // margins and, with two columns, a second column and a second gap.
    const int across = twoColumns ? panelWidth - 2 * (COLUMN_LEFT + KEY_GAP + widest)
                                  : panelWidth - COLUMN_LEFT - KEY_GAP - COLUMN_RIGHT - widest;
    return std::clamp(float(across / 2), MIN_RADIUS, RADIUS);
}

void GUI_PieTab::PositionChartKeys()
{
    const int n = int(ChartKeys.size());
    const int l = Rect.left, t = Rect.top, r = Rect.right;
    const float mid = float(t + Rect.bottom) * 0.5f;
    const bool twoColumns = NumRows > 0 && n >= NumRows && WideWindow();
    // The pie gives up some of its size so that every key reads whole beside it.
    PPieChart->SetRadius(FittedRadius(r - l, twoColumns));
    const float reach = PPieChart->Radius + float(KEY_GAP);
    int perColumn = NumRows;
    float firstTop = 0;
    struct Column
    {
        float Left, Right;
    };
    Column columns[2];
    int columnCount = 1;
    if (twoColumns)
    {
        const float centre = float(l + r) * 0.5f;
        PPieChart->SetPosition(centre, mid);
        // With 20 rows and 25 keys the left column takes 13 and the right 12, both starting 156
        // above the middle. From 40 keys on, both start at the top margin instead.
        if (n < 2 * NumRows)
        {
            perColumn = (n + 1) / 2;
            firstTop = mid - float(ROW_STEP) * 0.5f * float(perColumn);
        }
        else
            firstTop = float(t + COLUMN_TOP);
        columns[0] = {float(l + COLUMN_LEFT), PPieChart->CentreX - reach};
        columns[1] = {centre + reach, float(r - COLUMN_RIGHT)};
        columnCount = 2;
    }
    else
    {
        PPieChart->SetPosition(float(l + COLUMN_LEFT) + PPieChart->Radius, mid);
        firstTop = mid - float(ROW_STEP) * 0.5f * float(n);
        columns[0] = {PPieChart->CentreX + reach, float(r - COLUMN_RIGHT)};
    }
    int column = 0, inColumn = 0;
    float y = firstTop;
    for (GUI_ChartKey* key : ChartKeys)
    {
        // The last column never wraps: keys beyond its rows run on downwards.
        if (perColumn > 0 && inColumn == perColumn && column + 1 < columnCount)
        {
            ++column;
            inColumn = 0;
            y = firstTop;
        }
        key->SetPosition(columns[column].Left, y, columns[column].Right, y + float(GUI_ChartKey::HEIGHT));
        key->Initialise();
        y += float(ROW_STEP);
        ++inColumn;
    }
}

void GUI_PieTab::RescaleChartKeyPercentages()
{
    // Also turns away a value that is not a number. Each call divides the bars again, so it should
    // run once for a set of keys.
    if (!(LargestShare > 0))
        return;
    for (GUI_ChartKey* key : ChartKeys)
        key->BarFraction /= LargestShare;
}

void GUI_PieTab::UpdateMouseover()
{
    for (GUI_ChartKey* key : ChartKeys)
    {
        if (!key->MouseInside())
            continue;
        // PLastHovered stays set when the pointer leaves the keys, so coming back to the same key
        // is silent.
        if (key != PLastHovered)
        {
            PLastHovered = key;
            GUI_GetSounds().PlayGUISound(SOUND_MOUSEOVER, GUI_Sounds::MOUSEOVER_VOLUME);
        }
        return;
    }
}

void GUI_PieTab::Resize()
{
    const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom;
    const int h = b - t;
    PPieChart->SetPosition(float(l + r) * 0.5f, float(b - LINE_HEIGHT - (h - LINE_HEIGHT) / 2));
    // A panel 700 high gives 600 / 24 = 25 rows, and one under 100 gives none. This must precede
    // Populate, since KeyCapacity and PositionChartKeys read it.
    NumRows = std::max(0, int(std::floor(float(h - ROWS_ROOM) / float(ROW_STEP))));
    PEffectiveness->SetPosition(float(l), float(b - LINE_HEIGHT), float(r), float(b));
    Populate();
    GUI_WindowBase::Resize();
}

void GUI_PieTab::DrawStill()
{
    for (GUI_ChartKey* key : ChartKeys)
        if (key->BVisible)
            key->DrawStripBeneath();
}

void GUI_PieTab::Draw()
{
    if (BFirstDraw)
    {
        BFirstDraw = false;
        GUI_GetTutorial().StartTutorial(Tutorial);
    }
    UpdateMouseover();
    DrawChildren();
    DrawButtons();
    GetTextEngine().ProcessTextQueue(-1);
}
