/*
 * Gives the icons of the web their shared behaviour: a base disc, a picture, a highlight ring, a
 * label and a connector for the lines. Update lights the icon under a resting pointer, and the
 * drawing then takes its opacity from the highlight or from the fade that the icon manager keeps
 * for all icons. Normally bases and rings go into the manager's batches and DrawCachedIcon adds
 * the picture separately, while the tutorial's highlights are drawn at once.
 */
#include "GUI_IconBase.h"

#include "GDebugEngine.h"
#include "GUI_Cursor.h"
#include "GUI_FeatureManager.h"
#include "GUI_IconConnector.h"
#include "GUI_IconManager.h"
#include "GUI_InputManager.h"
#include "GUI_Tooltip.h"
#include "GUI_TutorialHighlighter.h"
#include "SIM_Neuron.h"

GUI_IconBase::GUI_IconBase() : GUI_ButtonBase(nullptr, 0)
{
    IconBase.SetTexture(BASE_TEXTURE);
    HighlightRing.SetTexture(RING_TEXTURE);
    PConnector = new GUI_IconConnector(this);
    GUI_GetIconManager().AddIcon(this);
    // Starts with an empty text, which SetNeuron replaces with the neuron's name.
    SetRawTooltip("", TOOLTIP_DELAY);
}

GUI_IconBase::~GUI_IconBase()
{
    delete PConnector;
    PConnector = nullptr;
    GUI_GetIconManager().RemoveIcon(this);
    // The neuron may have been given another icon since, and that link must stay.
    if (PNeuron && PNeuron->PIcon == this)
        PNeuron->PIcon = nullptr;
}

void GUI_IconBase::SetNeuron(SIM_Neuron* neuron)
{
    PNeuron = neuron;
    if (!neuron)
        return;
    if (PTooltip)
        PTooltip->SetText(neuron->GUIName.c_str());
    neuron->PIcon = this;
}

void GUI_IconBase::SetPosition(float left, float top, float right, float bottom)
{
    GUI_BaseElement::SetPosition(left, top, right, bottom);
    const float x = CentreX(), y = CentreY();
    const float w = float(Width), h = float(Height);
    // The label and the three sprites don't follow the element by themselves, so each move or
    // resize places them again around the new centre.
    PlaceLabel();
    IconBase.width = w * BASE_SCALE;
    IconBase.height = h * BASE_SCALE;
    IconBase.PlaceLocal(x, y);
    Icon.width = w * PICTURE_SCALE;
    Icon.height = h * PICTURE_SCALE;
    Icon.PlaceLocal(x, y);
    HighlightRing.width = w * RING_SCALE;
    HighlightRing.height = h * RING_SCALE;
    HighlightRing.PlaceLocal(x, y);
}

void GUI_IconBase::PlaceLabel()
{
    if (PTooltip)
        PTooltip->ReCalcPosition(CentreX() - PTooltip->CalcWidth() / 2.0f,
                                 float(Rect.bottom) - float(Height) / LABEL_RISE_SHARE);
}

bool GUI_IconBase::PointInside(float x, float y)
{
    // The icon counts as a circle, not as its rectangle. The half width is a whole number: a width
    // of 51 gives a radius of 25.
    return GetDist(x, y, CentreX(), CentreY()) <= float(Width / 2);
}

bool GUI_IconBase::LightsWhenPointedAt() const
{
    return !GUI_GetFeatureManager().IsDisabled("ICON_MOUSEOVERS") && !GUI_GetTutorialHighlighter().Veils(*this);
}

void GUI_IconBase::Highlight()
{
    if (!PConnector)
        return;
    BHighlight = true;
    Brightness = 1.0f;
    GUI_GetIconManager().RefreshHighlightTimer();
}

void GUI_IconBase::UnHighlight()
{
    BHighlight = false;
    Brightness = GUI_GetIconManager().Fade;
    if (PConnector)
        PConnector->UnHighlight();
    RingColour = DefaultRingColour;
}

void GUI_IconBase::Touch()
{
    if (PTooltip)
        PTooltip->Ping(true);
}

void GUI_IconBase::Update()
{
    GUI_InputManager& input = GUI_GetInput();
    if (!PointInside(input.MouseX, input.MouseY))
        return;
    if (input.BMouseCaptured)
        return;
    // The light waits until the pointer has rested, so sweeping across the web doesn't make it
    // flicker. The hand cursor below doesn't wait.
    if (input.StillFrames > HOVER_FRAMES)
    {
        if (LightsWhenPointedAt())
        {
            if (PConnector)
                PConnector->Highlight();
            Highlight();
        }
        RingColour = MouseoverColour;
    }
    GUI_GetCursor().SetCursorStyle(GUI_Cursor::CURSOR_HAND);
}

int GUI_IconBase::CurrentAlpha() const
{
    // A fade of 0.5 gives 127, as the fraction is cut off.
    return BHighlight ? 255 : static_cast<int>(GUI_GetIconManager().Fade * 255.0f);
}

void GUI_IconBase::Draw()
{
    GUI_IconManager& icons = GUI_GetIconManager();
    Brightness = BHighlight ? 1.0f : icons.Fade;
    const int alpha = CurrentAlpha();
    // A fully faded icon skips everything, its label included.
    if (alpha < 1)
        return;
    TopColour.a = BottomColour.a = RingColour.a = IconColour.a = alpha;
    IconBase.SetColorGradient(TopColour, BottomColour);
    Icon.SetVertexColor(IconColour);
    HighlightRing.SetVertexColor(RingColour);
    if (GUI_GetTutorialHighlighter().BDrawingHighlights)
    {
        IconBase.Draw();
        Icon.Draw();
        if (BHighlight)
            HighlightRing.Draw();
    }
    else
    {
        // The picture is not queued here, DrawCachedIcon draws it.
        icons.BaseSprites.Add(&IconBase);
        if (BHighlight)
            icons.RingSprites.Add(&HighlightRing);
    }
    // Under the tutorial's veil a label is shown only with its icon above the veil (an icon the
    // veil shows, or the end of a line it shows), not for an icon the veil covers.
    const GUI_TutorialHighlighter& veil = GUI_GetTutorialHighlighter();
    if (PTooltip && (veil.BDrawingHighlights || !veil.Veils(*this)))
        PTooltip->Draw();
}

void GUI_IconBase::DrawCachedIcon()
{
    // Worked out again by the same rule as in Draw, so the picture fades together with its base.
    const int alpha = CurrentAlpha();
    if (alpha < 1)
        return;
    IconColour.a = alpha;
    Icon.SetVertexColor(IconColour);
    GUI_GetIconManager().DrawIcon(Icon);
}
