/*
 * Draws a neuron as two labelled lines and turns a click into a call to the open list's
 * SetSituation. The value's text is made once, in the constructor, while the name is read from the
 * neuron at each draw, so the neuron must outlive the row.
 */
#include "GUI_DebugNeuronStrip.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_DebugNeuronList.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_Neuron.h"

GUI_DebugNeuronStrip::GUI_DebugNeuronStrip(SIM_Neuron* neuron) : PNeuron(neuron)
{
    ValueText = neuron ? SIM_Format("%.2f", double(neuron->Value)) : std::string();
}

bool GUI_DebugNeuronStrip::CheckClick(float x, float y)
{
    if (!PtInside(x, y))
        return false;
    if (GUI_DebugNeuronList::PTheWindow && PNeuron)
        GUI_DebugNeuronList::PTheWindow->SetSituation(PNeuron);
    // A click inside the row counts as taken even when there is no list or neuron to act on.
    return true;
}

void GUI_DebugNeuronStrip::Draw()
{
    RECT inner{Rect.left + INSET, Rect.top + INSET, Rect.right - INSET, Rect.bottom - INSET};
    GEngine::GetEngine()->FillRect(&inner, FILL);
    // Its own font and flush: the effects list beside the rows draws in others.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const unsigned black = GetGame().ColorBlack;
    const float width = float(inner.right - inner.left);
    // Crops each text to the room right of its x. In the debug list a row is 380 wide, so the
    // inner width is 376 and a name at x 100 gets 276 pixels.
    auto put = [&](const std::string& s, int x, int y)
    {
        text.AddQueueString(text.GetCroppedToDots(int(width) - x, s), float(inner.left + x),
                            float(inner.top + TOP + y), black, width - float(x), LibTextEngine::ALIGN_LEFT);
    };
    put(NameLabel, LABEL_X, 0);
    put(PNeuron ? PNeuron->GUIName : std::string(), TEXT_X, 0);
    put(ValueLabel, LABEL_X, LINE);
    put(ValueText, TEXT_X, LINE);
    text.ProcessTextQueue(-1);
    if (MouseInside())
        SetCursorClickable();
}
