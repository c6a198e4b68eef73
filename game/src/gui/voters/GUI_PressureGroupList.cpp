#include "GUI_PressureGroupList.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_PressureGroup.h"
#include "GUI_ScrollingWindow.h"
#include "LibTextEngine.h"
#include "SIM_PressureGroupManager.h"

#include <algorithm>

GUI_PressureGroupList::GUI_PressureGroupList()
{
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
}

GUI_PressureGroupList::~GUI_PressureGroupList()
{
    // The shown rows are children: take them back so that each is deleted once.
    for (GUI_PressureGroup* row : Rows)
    {
        RemoveChild(row);
        delete row;
    }
    Rows.clear();
}

void GUI_PressureGroupList::Populate()
{
    for (SIM_PressureGroupBase* group : SIM_GetPressureGroups().Groups)
        Rows.push_back(new GUI_PressureGroup(group));
    ArrangeIcons();
}

void GUI_PressureGroupList::ArrangeIcons()
{
    for (GUI_PressureGroup* row : Rows)
        RemoveChild(row);
    const int total = int(Rows.size());
    const int first = std::clamp(PScrollBar->GetScrollPos(), 0, total);
    ShownRows = 0;
    int y = Rect.top;
    for (int i = first; i < total && y <= Rect.bottom; ++i)
    {
        // A row cut by the bottom edge is drawn clipped but does not count as shown.
        if (y <= Rect.bottom - ROW_HEIGHT)
            ++ShownRows;
        GUI_PressureGroup* row = Rows[size_t(i)];
        AddChild(row);
        row->SetPosition(float(Rect.left + ROW_LEFT), float(y + ROW_TOP), float(Rect.right - ROW_RIGHT),
                         float(y + ROW_BOTTOM));
        row->Resize();
        y += ROW_HEIGHT;
    }
    PScrollBar->Setup(float(total), float(ShownRows));
    PScrollBar->SetMaxScrollPos(total - ShownRows);
    PScrollBar->SetPosition(float(Rect.right - BAR_LEFT), float(Rect.top), float(Rect.right - BAR_RIGHT),
                            float(Rect.bottom));
    PScrollBar->Resize();
}

void GUI_PressureGroupList::Draw()
{
    PScrollBar->FollowChange([this] { ArrangeIcons(); });
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(Rect);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    // The rows' texts are flushed inside the clip, so that a row cut by the bottom edge is
    // cut in its texts too.
    GetTextEngine().ProcessTextQueue(-1);
    engine->RestoreViewport();
}
