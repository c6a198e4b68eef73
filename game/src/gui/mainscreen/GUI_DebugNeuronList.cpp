/*
 * Builds a window with a column of rows on the left and a single effects list on the right. The
 * constructor makes the children, places them in Resize and then fills the rows from the situation
 * or the event manager. A row's click comes back through SetSituation, which points the effects
 * list at that row's neuron. The wheel only moves the scroll bar; Draw follows the bar's change
 * and has ArrangeIcons lay the rows out again.
 */
#include "GUI_DebugNeuronList.h"

#include "APP_Game.h"
#include "GDeleteAll.h"
#include "GUI_CloseButton.h"
#include "GUI_DebugNeuronStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_RowsInView.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_TextureCache.h"
#include "LibTextEngine.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"

#include <algorithm>

GUI_DebugNeuronList::GUI_DebugNeuronList(CONTENT_TYPE content) : Content(content)
{
    PTheWindow = this;
    SetSize(float(WIDTH), float(HEIGHT));
    PCloseButton = AddNewButton<GUI_CloseButton>();
    AddToGUI();
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
    PEffectsList = AddNewChild<GUI_EffectsList>(nullptr);
    PEffectsList->Initialise("", GUI_EffectsList::TYPE_INPUTS);
    Background.SetTexture(GUI_TextureCache::TEXTURECACHE_WINDOW);
    Resize();
    // Comes after Resize because laying out the rows reads ListRect, which is all zeros until
    // then.
    Populate();
}

GUI_DebugNeuronList::~GUI_DebugNeuronList()
{
    LeaveTheWindow();
    GDeleteAll(Rows);
}

void GUI_DebugNeuronList::Create(CONTENT_TYPE content)
{
    Replace(content);
}

void GUI_DebugNeuronList::Resize()
{
    PlaceCentral();
    const RECT& r = Rect;
    PCloseButton->SetPosition(float(r.right - CLOSE_LEFT), float(r.top + CLOSE_TOP), float(r.right - CLOSE_RIGHT),
                              float(r.top + CLOSE_BOTTOM));
    // Measured from the window's left edge, the row column runs from 10 to 450 and the effects
    // list from 460 to 960 of the 1000 pixels.
    ListRect = RECT{r.left + LIST_INSET, r.top + LIST_INSET, r.left + LIST_INSET + LIST_WIDTH, r.bottom - LIST_INSET};
    PEffectsList->SetPosition(float(ListRect.right + EFFECTS_GAP), float(ListRect.top), float(r.right - EFFECTS_RIGHT),
                              float(ListRect.bottom));
    Background.SetPosition(Rect, BORDER, true);
    GUI_WindowBase::Resize();
}

// Appends without clearing Rows, so it is meant to run once per window. The rows are a snapshot: a
// neuron that changes state later keeps its row until the list is created anew.
void GUI_DebugNeuronList::Populate()
{
    if (Content == CONTENT_EVENTS)
    {
        for (SIM_Event* event : SIM_GetEventManager().Events)
            if (!event->Triggered)
                Rows.push_back(new GUI_DebugNeuronStrip(event));
    }
    else
    {
        for (SIM_Situation* situation : SIM_GetSituationsManager().Situations)
            if (!situation->BActive)
                Rows.push_back(new GUI_DebugNeuronStrip(situation));
    }
    ArrangeIcons();
}

void GUI_DebugNeuronList::ArrangeIcons()
{
    // The column is 615 - 2 * 10 = 595 high: ten whole rows of 55 and 45 pixels over. Its bottom
    // less one row is the lowest top at which a row still fits whole.
    const GUI_RowsInView column{ListRect.top, ListRect.bottom, ListRect.bottom - ROW_HEIGHT, ROW_HEIGHT};
    column.LayChildren(*this, Rows, *PScrollBar, ListRect.left + ROW_LEFT, ListRect.right - ROW_RIGHT);
    PScrollBar->SetPosition(float(ListRect.right - SCROLL_LEFT), float(ListRect.top), float(ListRect.right - SCROLL_RIGHT),
                            float(ListRect.bottom));
}

void GUI_DebugNeuronList::SetSituation(SIM_Neuron* neuron)
{
    if (!neuron)
        return;
    // The flag is static and so shared by every effects list. It is raised only while this list
    // takes its neuron, then set to false whatever it was before, so that other lists do not show
    // hidden causes.
    GUI_EffectsList::BShowHidden = true;
    PEffectsList->SetTitle(neuron->GUIName);
    PEffectsList->SetNeuron(neuron);
    GUI_EffectsList::BShowHidden = false;
}

void GUI_DebugNeuronList::Draw()
{
    // Runs before DrawChildren so that rows moved by a scroll are in their new places when they
    // are drawn.
    PScrollBar->FollowChange([this] { ArrangeIcons(); });
    Background.Draw();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
    DrawButtons();
}

void GUI_DebugNeuronList::MouseWheelUp()
{
    if (MouseInside())
        PScrollBar->ScrollUp();
    else
        GUI_WindowBase::MouseWheelUp();
}

void GUI_DebugNeuronList::MouseWheelDown()
{
    if (MouseInside())
        PScrollBar->ScrollDown();
    else
        GUI_WindowBase::MouseWheelDown();
}
