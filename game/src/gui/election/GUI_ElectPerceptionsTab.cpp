/*
 * Shows an explanation text above a column of perception rows. Initialise creates the text
 * container and one row for each perception the model returns, then Resize shares out the height
 * and lines up the rows' bars; Refresh passes the call on to the rows. Resize also measures text,
 * so it changes the game's current font as it goes.
 */
#include "GUI_ElectPerceptionsTab.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GTranslation.h"
#include "GUI_Campaigncraft.h"
#include "GUI_Perception.h"
#include "GUI_TextContainer.h"
#include "GUI_TextureCache.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"

#include <algorithm>
#include <cmath>

GUI_ElectPerceptionsTab::GUI_ElectPerceptionsTab()
{
    PTheWindow = this;
    Background.SetTexture(GUI_TextureCache::TEXTURECACHE_WINDOW);
    Explanation = GTranslation::GetString("PERCEPTIONS_EXPLANATION");
}

GUI_ElectPerceptionsTab::~GUI_ElectPerceptionsTab()
{
    LeaveTheWindow();
}

void GUI_ElectPerceptionsTab::Initialise()
{
    // Rows are appended to Icons and never removed here, so this may run only once for each tab.
    GAssert(Icons.empty(), "game/src/GUI_Elect_PerceptionsTab", __LINE__, "%s", "Icons.empty()");
    PExplanation = AddNewChild<GUI_TextContainer>();
    SIM_Perceptions& perceptions = SIM_GetPerceptions();
    for (int i = 0; i < SIM_Perceptions::NUM_PERCEPTIONS; ++i)
    {
        SIM_Perception* perception = perceptions.GetPerception(i);
        // Without the model's perceptions there is nothing to show in the row.
        if (!perception)
            continue;
        auto* row = new GUI_Perception;
        row->SetName(ROW_NAME); // a tutorial page keeps clear of the bars
        AddChild(row);
        row->Initialise(perception);
        Icons.push_back(row);
    }
    Resize();
}

void GUI_ElectPerceptionsTab::Refresh()
{
    for (GUI_Perception* row : Icons)
        row->Refresh();
}

void GUI_ElectPerceptionsTab::Resize()
{
    Inner = RECT{Rect.left + INSET, Rect.top + INSET, Rect.right - INSET, Rect.bottom - INSET};
    Background.SetPosition(Inner, BORDER, true);
    // Null until Initialise has run; the layout below then works with no rows as well.
    if (PExplanation)
        PExplanation->Initialise(Explanation, RECT{Inner.left + TEXT_SIDE, Inner.top + TEXT_SIDE,
                                                   Inner.right - TEXT_SIDE, Inner.top + TEXT_BOTTOM});
    // Squeezed above a tutorial page's band, the explanation keeps only the height its text
    // takes, and the rows the rest.
    int rowsTop = ROWS_TOP;
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    // The box's bottom as an offset from Inner.top: the margin above it, the container's own space
    // above and below the text, and the wrapped text's height rounded up so that no part of a
    // pixel is lost. The wrap width takes off both margins and the container's sides.
    const int needed = TEXT_SIDE + GUI_TextContainer::TEXT_TOP + GUI_TextContainer::TEXT_BOTTOM +
                       int(std::ceil(text.GetWrappedHeight(
                           Explanation.c_str(), float(Inner.right - Inner.left - 2 * TEXT_SIDE - GUI_TextContainer::WRAP_SIDES))));
    // The second test lets the rows move up only: if the text's box and a margin below it don't
    // end above ROWS_TOP, the normal layout stays.
    if (GUI_GetWindowManager().PageBand > 0 && needed + TEXT_SIDE < ROWS_TOP && PExplanation)
    {
        rowsTop = needed + TEXT_SIDE;
        PExplanation->Initialise(Explanation, RECT{Inner.left + TEXT_SIDE, Inner.top + TEXT_SIDE,
                                                   Inner.right - TEXT_SIDE, Inner.top + needed});
    }
    // The rows' bars start in one column after the widest name.
    GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    // Measured in the font set just above; stays 0 when there are no rows.
    int names = 0;
    for (const GUI_Perception* row : Icons)
        if (row->PPerception)
            names = std::max(names, text.GetStringLength(row->PPerception->GUIName));
    // Divided by the fixed ROWS, not by the rows that exist, so a missing perception doesn't
    // stretch the others. Pixels left over by the division stay below the last row.
    const int h = (Inner.bottom - Inner.top - rowsTop) / ROWS;
    for (size_t k = 0; k < Icons.size(); ++k)
    {
        // k counts the rows built, so a skipped perception leaves its space at the end and no gap
        // between rows.
        const int top = Inner.top + rowsTop + int(k) * h;
        // Each row gets the same column width before it is placed.
        Icons[k]->NameColumn = names;
        Icons[k]->SetPosition(float(Inner.left), float(top), float(Inner.right), float(top + h));
    }
    GUI_WindowBase::Resize();
}

void GUI_ElectPerceptionsTab::Draw()
{
    if (!BVisible)
        return;
    GUI_Campaigncraft::OpenTutorialOnce(BFirstDraw, TUTORIAL);
    Background.Draw();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    // Handles the queued texts here, once the background and the children have been drawn.
    GetTextEngine().ProcessTextQueue(-1);
}
