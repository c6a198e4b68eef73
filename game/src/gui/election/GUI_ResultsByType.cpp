/*
 * Creates one result box for each voter group and spreads the boxes over a grid whose cells scale
 * with the panel.
 */
#include "GUI_ResultsByType.h"

#include "APP_Game.h"
#include "GUI_VoterTypeResults.h"
#include "LibTextEngine.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

void GUI_ResultsByType::Initialise()
{
    for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
    {
        auto* box = new GUI_VoterTypeResults(group);
        Boxes.push_back(box);
        AddChild(box);
    }
    Resize();
}

void GUI_ResultsByType::Resize()
{
    const float column = float(Width - 2 * SIDE) / COLUMNS;
    const float row = float(Height) / ROWS;
    for (size_t k = 0; k < Boxes.size(); ++k)
    {
        // Boxes fill a row before starting the next: box 7 has column 7 % 3 = 1 and row 7 / 3 = 2,
        // both counted from zero.
        const float x = float(Rect.left + SIDE) + float(k % COLUMNS) * column;
        const float y = float(Rect.top) + float(k / COLUMNS) * row;
        Boxes[k]->SetPosition(x + GAP, y + GAP, x + column - GAP, y + row - GAP);
    }
    GUI_WindowBase::Resize();
}

void GUI_ResultsByType::Draw()
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
