/*
 * Shows the links into or out of one neuron as a scrolling column of strips. Populate builds a
 * strip for each link that passes EffectVisible, then RefreshList makes children of those that fit
 * at the current scroll position. Strips therefore owns the objects, while VisibleStrips mirrors
 * the current layout. Draw lays out again when the scroll bar reports a change, before it tests
 * the mouse and draws. Initialise creates the bar and sets the type ahead of the first fill, which
 * uses both.
 */
#include "GUI_EffectsList.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_EffectStrip.h"
#include "GUI_RowsInView.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_Sounds.h"
#include "GUI_TitleBar.h"
#include "GUI_TutorialHighlighter.h"
#include "LibTextEngine.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"

#include <algorithm>

GUI_EffectsList::GUI_EffectsList(SIM_Neuron* neuron)
    : GUI_ScrollList(WHEEL_OVER_LIST), PNeuron(neuron), LeastBar(GUI_EffectStrip::MIN_BAR_WIDTH)
{
}

GUI_EffectsList::~GUI_EffectsList()
{
    // Strips laid out are children; the others are not: take them all out first, then delete.
    for (GUI_EffectStrip* strip : Strips)
        if (strip->PParent == this)
            RemoveChild(strip);
    for (GUI_EffectStrip* strip : Strips)
        delete strip;
}

void GUI_EffectsList::Initialise(const std::string& title, EFFECT_TYPE type)
{
    PScrollBar = AddNewChild<GUI_ScrollingWindow>(GUI_ScrollingWindow::STYLE_VERTICAL);
    Type = type;
    Populate();
    Title = title;
}

void GUI_EffectsList::SetNeuron(SIM_Neuron* neuron)
{
    PNeuron = neuron;
    Populate();
}

// Measures the scrolled-away strips too, so the width does not depend on the scroll position. With
// no strips, only the bar and the margins remain.
int GUI_EffectsList::WidthFor(int bar) const
{
    int need = 0;
    for (const GUI_EffectStrip* strip : Strips)
        need = std::max(need, strip->LabelNeed());
    return STRIP_LEFT + need + bar + GUI_EffectStrip::BAR_RIGHT + STRIP_RIGHT;
}

bool GUI_EffectsList::EffectVisible(SIM_NeuralEffect* link) const
{
    const SIM_Neuron* other = Type == TYPE_INPUTS ? link->PHost : link->PTarget;
    if (!other || (other->BHidden && !BShowHidden))
        return false;
    // A link whose effect is zero now still counts if its predicted final effect is not.
    const bool hasEffect = link->PredictFinalEffect() != 0 || link->GetEffect() != 0 || BShowHidden;
    // BShowHidden does not lift the active test: an output to an inactive target stays out, while
    // an input from an inactive host can be listed.
    return hasEffect && (Type == TYPE_INPUTS || other->BActive);
}

void GUI_EffectsList::Populate()
{
    if (!PNeuron)
        return;
    for (GUI_EffectStrip* strip : Strips)
    {
        if (strip->PParent == this)
            RemoveChild(strip);
        delete strip;
    }
    Strips.clear();
    // Must be emptied before RefreshList, which would otherwise read PParent through the strips
    // just deleted.
    VisibleStrips.clear();
    LastMouseover = -1;
    if (PScrollBar)
        PScrollBar->SetScrollPos(0);
    if (Type != TYPE_INPUTS && Type != TYPE_OUTPUTS)
    {
        GError("Invalid effects list type", "GUI_EffectsList", 168);
        return;
    }
    const bool showHost = Type == TYPE_INPUTS;
    const std::vector<SIM_NeuralEffect*>& links = showHost ? PNeuron->GetInputs() : PNeuron->Outputs;
    for (SIM_NeuralEffect* link : links)
        if (EffectVisible(link))
            Strips.push_back(new GUI_EffectStrip(link, showHost, BInvert));
    RefreshList();
}

void GUI_EffectsList::RefreshList()
{
    for (GUI_EffectStrip* strip : VisibleStrips)
        if (strip->PParent == this)
            RemoveChild(strip);
    VisibleStrips.clear();
    const int position = PScrollBar ? PScrollBar->GetScrollPos() : 0;
    // One column for every strip, shown or scrolled away, so the bars stay put as the list scrolls.
    const int column =
        GUI_EffectStrip::SharedLabelColumn(Strips, Rect.right - Rect.left - STRIP_LEFT - STRIP_RIGHT, LeastBar);
    // Whole rows only: a row that would stand past the foot is scrolled to, not drawn cut.
    const GUI_RowsInView rows{Rect.top + STRIP_TOP, Rect.bottom - STRIP_HEIGHT, Rect.bottom - STRIP_HEIGHT,
                              STRIP_HEIGHT};
    const int visible =
        rows.Lay(Strips.size(), position,
                 [&](size_t i, int y)
                 {
                     GUI_EffectStrip* strip = Strips[i];
                     strip->SetPosition(float(Rect.left + STRIP_LEFT), float(y),
                                        float(Rect.right - STRIP_RIGHT), float(y + STRIP_HEIGHT));
                     strip->LabelColumn = column;
                     strip->LeastBar = LeastBar;
                     strip->Initialise();
                     AddChild(strip);
                     VisibleStrips.push_back(strip);
                 });
    if (!PScrollBar)
        return;
    GUI_RowsInView::FitBar(*PScrollBar, int(Strips.size()), visible);
    PScrollBar->BVisible = PScrollBar->GetMaxScrollPos() > 0;
}

void GUI_EffectsList::Resize()
{
    // The bar spans from 35 to 5 short of the right edge, inside the 40 that the strips leave
    // free.
    if (PScrollBar)
        PScrollBar->SetPosition(float(Rect.right - SCROLL_RIGHT), float(Rect.top + SCROLL_INSET),
                                float(Rect.right - SCROLL_INSET), float(Rect.bottom - SCROLL_INSET));
    GUI_WindowBase::Resize();
}

void GUI_EffectsList::UpdateMouseover()
{
    for (GUI_EffectStrip* strip : VisibleStrips)
    {
        if (!strip->MouseInside())
            continue;
        // The place is looked up in Strips because a strip's place in VisibleStrips shifts with
        // scrolling, which would replay the sound for the same strip.
        const auto place = std::find(Strips.begin(), Strips.end(), strip);
        const int index = int(place - Strips.begin());
        if (index == LastMouseover)
            continue;
        LastMouseover = index;
        GUI_GetSounds().PlayGUISound(SOUND_MOUSEOVER, GUI_Sounds::MOUSEOVER_VOLUME);
        return;
    }
}

void GUI_EffectsList::Draw()
{
    if (!BVisible)
        return;
    GEngine* engine = GEngine::GetEngine();
    if (GUI_GetTutorialHighlighter().BDrawingHighlights)
        engine->FillRect(&Rect, 0xffffffff);
    if (PScrollBar && PScrollBar->BChanged)
    {
        RefreshList();
        PScrollBar->BChanged = false;
    }
    UpdateMouseover();
    GUI_TitleBar::DrawCentredTitle(Title, *this, -TITLE_RISE, GetGame().ColorDarkGrey);
    // Clipping starts after the title, whose line begins above Rect, and must be undone once the
    // children are drawn.
    engine->ClipViewport(Rect);
    DrawChildren();
    engine->RestoreViewport();
}
