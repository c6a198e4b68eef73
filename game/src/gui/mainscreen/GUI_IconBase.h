#pragma once
// A round icon of the main screen showing one neuron: a shaded disc, the neuron's picture and,
// while highlighted, a ring. Every icon registers itself with the icon registry, which tests
// the pointer against it, fades it, draws it and hands it clicks; the picture itself is drawn
// from the registry's cache. Each icon owns the connector holding its links' lines.

#include "CTexturedSprite.h"
#include "GUI_ButtonBase.h"
#include "LibColor.h"

class GUI_IconConnector;
class SIM_Neuron;

class GUI_IconBase : public GUI_ButtonBase
{
  public:
    GUI_IconBase();
    // Leaves the registry, deletes the connector, and clears the neuron's icon pointer when
    // it still points here, so that nothing reads a freed icon through the neuron.
    ~GUI_IconBase() override;

    // Queues the disc and, when highlighted, the ring for the registry's batches (or draws
    // them at once above the tutorial's veil), then the tooltip.
    void Draw() override;
    // The square of the icon; the disc, picture and ring are sized from it and the tooltip
    // is placed under its middle.
    void SetPosition(float left, float top, float right, float bottom) override;
    using GUI_BaseElement::SetPosition;

    // Full brightness this frame, the ring shown.
    virtual void Highlight();
    // Back to the registry's fade, ring colour and lines reset; every frame.
    virtual void UnHighlight();
    // The hover test of each frame.
    virtual void Update();
    // Shows the tooltip at once (for the icons at the ends of a visible line).
    virtual void Touch();
    // The label (the tooltip) centred under the icon, its top a little up into the square.
    void PlaceLabel();
    // Within the round icon.
    virtual bool PointInside(float x, float y);
    // A round icon of the web, which draws its label; a strip of the voter panel is neither.
    virtual bool IsRound() const { return true; }
    // Resting the pointer on the icon lights it, its lines and its label: not while the
    // tutorial's veil covers it, where they would stand dim beneath the veil.
    bool LightsWhenPointedAt() const;

    // Shows the neuron: its name as the tooltip, and the neuron points back at this icon.
    void SetNeuron(SIM_Neuron* neuron);
    // The picture, tinted and faded, from the registry's cache.
    void DrawCachedIcon();
    float CentreX() const { return float(Rect.left + Rect.right) / 2.0f; }
    float CentreY() const { return float(Rect.top + Rect.bottom) / 2.0f; }
    // 255 when highlighted, else the registry's fade as 0..255.
    int CurrentAlpha() const;

    SIM_Neuron* PNeuron = nullptr; // not owned
    CTexturedSprite IconBase;
    CTexturedSprite HighlightRing;
    CTexturedSprite Icon;
    GUI_IconConnector* PConnector = nullptr; // owned
    float Brightness = 1.0f;
    bool BHighlight = false;
    LibColor BottomColour{255, 255, 255, 255};
    LibColor TopColour{255, 255, 255, 255};
    LibColor IconColour{24, 24, 24, 255};
    LibColor MouseoverColour{48, 128, 180, 255};
    LibColor NegativeColour{197, 34, 3, 255};
    LibColor PositiveColour{78, 181, 6, 255};
    LibColor RingColour{255, 255, 255, 0};
    LibColor DefaultRingColour{255, 255, 255, 0};

    static constexpr const char* BASE_TEXTURE = "ui_icon_base.dds";
    static constexpr const char* RING_TEXTURE = "circ_highlight.dds";
    // The sprites' sizes against the icon's square.
    static constexpr float BASE_SCALE = 1.2f, PICTURE_SCALE = 0.75f, RING_SCALE = 1.05f;
    static constexpr int TOOLTIP_DELAY = 60;
    // The label's top stands the square's height / LABEL_RISE_SHARE above the square's bottom.
    static constexpr float LABEL_RISE_SHARE = 8;
    // Frames the pointer must rest (more than this) before an icon highlights.
    static constexpr int HOVER_FRAMES = 50;
};
