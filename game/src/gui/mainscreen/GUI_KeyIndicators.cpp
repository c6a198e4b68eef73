/*
 * Builds a cell for each named value and arranges the cells in a grid that follows the panel's
 * width.
 */
#include "GUI_KeyIndicators.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GUI_KeyIndicator.h"
#include "LibTextEngine.h"
#include "SIM_SimValueManager.h"

void GUI_KeyIndicators::Initialise()
{
    for (int i = 0; i < COUNT; ++i)
    {
        SIM_SimValue* pval = SIM_GetSimValueManager().GetSimValue(NAMES[i]);
        GAssert(pval != nullptr, __FILE__, __LINE__, "%s", "pval");
        // The report alone does not skip the value; this test does, leaving the slot null for
        // Resize to pass over.
        if (!pval)
            continue;
        auto* cell = new GUI_KeyIndicator(pval);
        Indicators[i] = cell;
        cell->Initialise();
        AddChild(cell);
    }
    Resize();
}

void GUI_KeyIndicators::Resize()
{
    // A width of 1024 with three columns gives (1024 - 60) / 3, about 321; cell 4 falls in column
    // 1, row 1.
    const float column = (float(Width) - 2 * SIDE_INSET) / float(Columns);
    for (int i = 0; i < COUNT; ++i)
    {
        if (!Indicators[i])
            continue;
        const float x = float(Rect.left) + SIDE_INSET + column * float(i % Columns);
        const float y = float(Rect.top) + TOP_INSET + ROW_STEP * float(i / Columns);
        Indicators[i]->SetPosition(x, y, x + column, y + CELL_HEIGHT);
    }
    GUI_WindowBase::Resize();
}

void GUI_KeyIndicators::Draw()
{
    // The cells queue their names without choosing a font, so it is set first.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
