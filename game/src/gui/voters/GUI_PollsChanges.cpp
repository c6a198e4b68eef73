#include "GUI_PollsChanges.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_PollsChangeStrip.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"
#include "SIM_Gameplay.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"

#include <algorithm>

GUI_PollsChanges::GUI_PollsChanges()
{
    PScrollBar = new GUI_ScrollingWindow(GUI_ScrollingWindow::STYLE_VERTICAL);
    AddChild(PScrollBar);
    Title = GTranslation::GetString("GUI_POLLS_CHANGES_TITLE");
    Description = GTranslation::GetString("GUI_POLLS_CHANGES_DESC");
}

GUI_PollsChanges::~GUI_PollsChanges()
{
    for (GUI_PollsChangeStrip* strip : VisibleStrips)
        RemoveChild(strip);
    for (GUI_PollsChangeStrip* strip : Strips)
        delete strip;
}

void GUI_PollsChanges::Initialise()
{
    Populate();
    Resize();
}

void GUI_PollsChanges::Populate()
{
    for (GUI_PollsChangeStrip* strip : VisibleStrips)
        RemoveChild(strip);
    VisibleStrips.clear();
    for (GUI_PollsChangeStrip* strip : Strips)
        delete strip;
    Strips.clear();
    PHovered = nullptr;
    for (const SIM_Gameplay::InheritedValue& entry : SIM_GetGameplay().InheritedValues)
    {
        SIM_SimValue* value = SIM_GetSimValueManager().GetSimValue(entry.Name);
        GAssert(value != nullptr, __FILE__, __LINE__, "%s", "psimvalue");
        // A value the data no longer has is left out rather than shown without one.
        if (!value)
            continue;
        Strips.push_back(new GUI_PollsChangeStrip(value, entry.Value));
    }
    ArrangeIcons();
}

int GUI_PollsChanges::Columns(int panelWidth)
{
    if (panelWidth >= FIVE_COLUMNS_FROM)
        return 5;
    return panelWidth >= FOUR_COLUMNS_FROM ? 4 : 3;
}

void GUI_PollsChanges::ArrangeIcons()
{
    for (GUI_PollsChangeStrip* strip : VisibleStrips)
        RemoveChild(strip);
    VisibleStrips.clear();
    const int columns = Columns(Width);
    const int columnWidth = (Width - GRID_SIDES) / columns;
    const size_t first = size_t(std::max(PScrollBar->GetScrollPos(), 0)) * size_t(columns);
    int rowTop = Rect.top + GRID_TOP;
    int fullRows = 0;
    int column = 0;
    for (size_t i = first; i < Strips.size() && rowTop <= Rect.bottom; ++i)
    {
        if (column == 0 && rowTop <= Rect.bottom - ROW_HEIGHT)
            ++fullRows;
        GUI_PollsChangeStrip* strip = Strips[i];
        strip->SetPosition(float(Rect.left + GRID_LEFT + column * columnWidth), float(rowTop),
                           float(Rect.left + GRID_LEFT + (column + 1) * columnWidth),
                           float(rowTop + ROW_HEIGHT));
        AddChild(strip);
        VisibleStrips.push_back(strip);
        strip->Initialise();
        if (++column == columns)
        {
            column = 0;
            rowTop += ROW_HEIGHT;
        }
    }
    const int totalRows = int((Strips.size() + size_t(columns) - 1) / size_t(columns));
    PScrollBar->Setup(float(totalRows), float(fullRows));
    PScrollBar->SetMaxScrollPos(totalRows - fullRows);
}

void GUI_PollsChanges::UpdateMouseover()
{
    for (GUI_PollsChangeStrip* strip : VisibleStrips)
        if (strip->MouseInside())
        {
            if (strip != PHovered)
            {
                PHovered = strip;
                GUI_GetSounds().PlayGUISound(SOUND_MOUSEOVER, 0.25f);
            }
            return;
        }
}

void GUI_PollsChanges::Resize()
{
    PScrollBar->SetPosition(float(Rect.right - SCROLL_LEFT), float(Rect.top + SCROLL_TOP),
                            float(Rect.right - SCROLL_RIGHT), float(Rect.bottom - SCROLL_BOTTOM));
    ArrangeIcons();
    ArrangedRect = Rect;
    GUI_WindowBase::Resize();
}

void GUI_PollsChanges::Draw()
{
    if (Rect.left != ArrangedRect.left || Rect.top != ArrangedRect.top || Rect.right != ArrangedRect.right ||
        Rect.bottom != ArrangedRect.bottom)
        Resize();
    if (PScrollBar->BChanged)
    {
        PScrollBar->BChanged = false;
        ArrangeIcons();
    }
    UpdateMouseover();
    const uint32_t grey = GetGame().ColorDarkGrey;
    GUI_TitleBar::DrawTitle(Title, float(Rect.left + TEXT_LEFT), float(Rect.top - TITLE_RAISE), grey, 0,
                            LibTextEngine::ALIGN_LEFT);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    GetTextEngine().AddQueueString(Description, float(Rect.left + TEXT_LEFT),
                                   float(Rect.top + DESCRIPTION_TOP), grey, 0, LibTextEngine::ALIGN_LEFT);
    GetTextEngine().ProcessTextQueue(-1);
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(Rect);
    DrawChildren();
    engine->RestoreViewport();
    GetTextEngine().ProcessTextQueue(-1);
}

void GUI_PollsChanges::MouseWheelUp()
{
    PScrollBar->ScrollUp();
}

void GUI_PollsChanges::MouseWheelDown()
{
    PScrollBar->ScrollDown();
}
