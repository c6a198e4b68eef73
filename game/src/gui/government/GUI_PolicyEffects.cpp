/*
 * Lists what a policy acts on as a scrolling column of strips. Strips are built once from the
 * policy's links and kept for the panel's life; scrolling only changes which of them are children,
 * and so drawn and given input. The scroll bar's changed flag drives the layout: a draw that finds
 * it set lays the rows again before painting.
 */
#include "GUI_PolicyEffects.h"

#include "GEngine.h"
#include "GUI_EffectStrip.h"
#include "GUI_InputManager.h"
#include "GUI_RowsInView.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"

#include <algorithm>

GUI_PolicyEffects::GUI_PolicyEffects(SIM_Policy* policy) : PPolicy(policy)
{
    SetName(ELEMENT_NAME);
    Background.SetTexture("window_background.dds");
}

GUI_PolicyEffects::~GUI_PolicyEffects()
{
    // Shown strips are children, the others not: take them all out first, then delete.
    for (GUI_EffectStrip* strip : AllStrips)
        if (strip->PParent == this)
            RemoveChild(strip);
    // The panel owns the strips through this list, whether or not they are on screen.
    for (GUI_EffectStrip* strip : AllStrips)
        delete strip;
}

void GUI_PolicyEffects::Initialise()
{
    // Made before the strips, because laying them out reads the bar's position and fits its range.
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
    Populate();
    Background.AddShadow();
}

// Appends without clearing, so a second call would list every link twice. Nor are targets
// compared: one reached by both the policy and its input gets two strips.
void GUI_PolicyEffects::Populate()
{
    auto add = [this](SIM_NeuralEffect* link)
    {
        const SIM_Neuron* target = link->PTarget;
        if (!target)
            return;
        bool listed = false;
        switch (target->Type)
        {
        case NEURON_SIMVALUE:
        case NEURON_VOTERTYPE:
        case NEURON_GROUP_FREQUENCY:
        case NEURON_GROUP_INCOME:
        case NEURON_PERCEPTION:
            listed = !target->BHidden;
            break;
        // A situation is listed by whether it is active when the panel is filled; one that starts
        // later gets no strip here.
        case NEURON_SITUATION:
            listed = target->BActive;
            break;
        default:
            break;
        }
        if (listed)
            AllStrips.push_back(new GUI_EffectStrip(link, false, false));
    };
    for (SIM_NeuralEffect* link : PPolicy->Outputs)
        add(link);
    // What reads the slider itself (the voters' expectations) is the policy's effect too.
    if (const SIM_Neuron* input = PPolicy->PPlayerInputNeuron.get())
        for (SIM_NeuralEffect* link : input->Outputs)
            if (link->PTarget != PPolicy)
                add(link);
    RefreshList();
}

void GUI_PolicyEffects::RefreshList()
{
    // Each strip is detached before the visible ones are added back, so none becomes a child
    // twice. Only parentage changes; the strips live on.
    for (GUI_EffectStrip* strip : AllStrips)
        if (strip->PParent == this)
            RemoveChild(strip);
    ShownStrips.clear();
    int y = Rect.top + LIST_TOP;
    const int count = int(AllStrips.size());
    const int height = count * STRIP_HEIGHT + LIST_TOP;
    // A list shorter than the panel is centred: with 300 pixels below y and a height of 200, y
    // moves down by 50.
    if (height < Rect.bottom - y)
        y += (Rect.bottom - y - height) / 2;
    const int position = PScrollBar ? PScrollBar->GetScrollPos() : 0;
    // One label column for every strip, shown or scrolled away, wide enough for the longest name.
    const int column =
        GUI_EffectStrip::SharedLabelColumn(AllStrips, Rect.right - STRIP_RIGHT - (Rect.left + STRIP_LEFT));
    // Every strip shown counts as in view.
    const int lastTop = Rect.bottom - BOTTOM_ROOM - 1;
    const int shown = GUI_RowsInView{y, lastTop, lastTop, STRIP_HEIGHT}.Lay(
        AllStrips.size(), position,
        [&](size_t i, int top)
        {
            GUI_EffectStrip* strip = AllStrips[i];
            strip->SetPosition(float(Rect.left + STRIP_LEFT), float(top), float(Rect.right - STRIP_RIGHT),
                               float(top + STRIP_HEIGHT));
            strip->LabelColumn = column;
            strip->Initialise();
            AddChild(strip);
            ShownStrips.push_back(strip);
        });
    if (!PScrollBar)
        return;
    GUI_RowsInView::FitBar(*PScrollBar, count, shown);
    PScrollBar->BVisible = PScrollBar->GetMaxScrollPos() > 0;
}

void GUI_PolicyEffects::Resize()
{
    if (PScrollBar)
        PScrollBar->SetPosition(float(Rect.right - SCROLL_RIGHT), float(Rect.top + SCROLL_INSET),
                                float(Rect.right - SCROLL_RIGHT + SCROLL_WIDTH),
                                float(Rect.bottom - SCROLL_INSET));
    Background.SetPosition(Rect, BORDER, true);
    // The scroll bar's own layout marks it changed: the strips follow at the next draw.
    GUI_WindowBase::Resize();
}

void GUI_PolicyEffects::ProcessInput()
{
    if (GUI_GetInput().BMouseCaptured)
        return;
    GUI_WindowBase::ProcessInput();
    for (GUI_EffectStrip* strip : ShownStrips)
    {
        if (!strip->MouseInside())
            continue;
        // Sounds once on entering a strip, not on each frame over it. The pointer outlasts the
        // hover safely, since strips are deleted only with the panel.
        if (strip != PLastHovered)
        {
            PLastHovered = strip;
            GUI_GetSounds().PlayGUISound(SOUND_MOUSEOVER, GUI_Sounds::MOUSEOVER_VOLUME);
        }
        return;
    }
}

void GUI_PolicyEffects::Draw()
{
    if (PScrollBar && PScrollBar->BChanged)
    {
        RefreshList();
        // Cleared after the rebuild, so that fitting the bar there cannot ask for another one.
        PScrollBar->BChanged = false;
    }
    // Strips scrolled out of view are updated too, so they are current when they come back.
    for (GUI_EffectStrip* strip : AllStrips)
        strip->UpdateEffect();
    Background.Draw();
    GEngine* engine = GEngine::GetEngine();
    engine->ClipViewport(Rect);
    DrawChildren();
    engine->RestoreViewport();
}
