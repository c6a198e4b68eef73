#include "GUI_ElectPerceptionsTab.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GTranslation.h"
#include "GUI_Campaigncraft.h"
#include "GUI_Perception.h"
#include "GUI_TextContainer.h"
#include "GUI_TextureCache.h"
#include "LibTextEngine.h"
#include "SIM_Perceptions.h"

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
    if (PExplanation)
        PExplanation->Initialise(Explanation, RECT{Inner.left + TEXT_SIDE, Inner.top + TEXT_SIDE,
                                                   Inner.right - TEXT_SIDE, Inner.top + TEXT_BOTTOM});
    const int h = (Inner.bottom - Inner.top - ROWS_TOP) / ROWS;
    for (size_t k = 0; k < Icons.size(); ++k)
    {
        const int top = Inner.top + ROWS_TOP + int(k) * h;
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
    GetTextEngine().ProcessTextQueue(-1);
}
