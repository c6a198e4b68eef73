#pragma once
// The budget's animated pie: segments drawn as textured fans that grow from the centre when
// shown, the one under the pointer lifted to the full radius with a white outline and its
// tooltip, and a click on a segment opening what it stands for (a policy's window, a
// situation's, or the history tab for the interest on the debt).

#include "GUI_WindowBase.h"
#include "RenderTypes.h"
#include "SmartTexture.h"

#include <string>
#include <vector>

class GUI_PieSegment;
class SIM_Neuron;

class GUI_PieChart : public GUI_WindowBase
{
  public:
    static constexpr int PALETTE_SIZE = 60, PALETTE_COLOURS = 30;
    static constexpr int MAX_VERTICES = 128;
    // One fan step per STEP_DEGREES, never more than MAX_STEPS: centre and rim fill the vertices.
    static constexpr float STEP_DEGREES = 5.0f;
    static constexpr int MAX_STEPS = MAX_VERTICES - 2;
    static constexpr float GROWTH_MS = 500.0f, RESTING_SCALE = 0.95f;
    static constexpr const char* TEXTURE = "money_pie.dds";
    // Segments past the palette.
    static constexpr int OVERFLOW_RED = 255, OVERFLOW_GREEN = 0, OVERFLOW_BLUE = 0, OVERFLOW_ALPHA = 128;
    static constexpr unsigned OUTLINE = 0xFFFFFFFF;

    GUI_PieChart();
    ~GUI_PieChart() override;

    // A segment of fraction x 360 degrees after the last; a fraction that is not a finite
    // number counts as 0.
    GUI_PieSegment* AddSegment(void* userData, float fraction, const char* name, const char* tooltipText,
                               SIM_Neuron* neuron);
    // The rest of the circle (negative when the segments already pass 360 degrees).
    GUI_PieSegment* AddFiller(const char* name);
    // Deletes every segment; the next starts again at 0 degrees.
    void Clear();
    using GUI_BaseElement::SetPosition;
    // The centre. The rectangle follows the circle, so that what keeps clear of the chart (a
    // tutorial page) sees where it is drawn.
    void SetPosition(float x, float y)
    {
        CentreX = x, CentreY = y;
        FitRect();
    }
    void SetRadius(float radius)
    {
        Radius = radius;
        FitRect();
    }
    // Every segment grows again from its next draw.
    void ReAnimate();

    void Draw() override;
    void DrawSegment(GUI_PieSegment* segment);
    void DrawHighlighted(GUI_PieSegment* segment);
    // Lifts the segment under the pointer; the window's own input step is not run.
    void ProcessInput() override;
    // Uses the pointer, not the arguments; true when a segment's item was opened.
    bool CheckClick(float x, float y) override;

    // The segment whose tooltip-bearing sweep strictly holds the point, the last in list order;
    // null at the centre, at or beyond the rim, and on a boundary.
    GUI_PieSegment* SegmentAt(float x, float y) const;
    // The fan steps of a sweep.
    static int Steps(float sweep);
    // Opens what the neuron stands for: the situation's or the policy's window, or the budget's
    // history tab for the interest on the debt.
    static void OpenItem(SIM_Neuron* neuron);
    // The screen point at that angle and distance from the centre.
    V2 PointAt(float angle, float distance) const;

    std::vector<GUI_PieSegment*> Segments; // owned
    float Radius = 0;
    float CentreX = 0, CentreY = 0;
    float TotalAngle = 0;
    int Colours[PALETTE_SIZE][4] = {};
    SmartTexture Texture;
    _D3DTLVERTEX Vertices[MAX_VERTICES];

  private:
    void FitRect()
    {
        Rect = RECT{int(CentreX - Radius), int(CentreY - Radius), int(CentreX + Radius), int(CentreY + Radius)};
        Width = Rect.right - Rect.left;
        Height = Rect.bottom - Rect.top;
    }
    GUI_PieSegment* NewSegment();
    bool Hit(const GUI_PieSegment* segment, float angle, float distance) const;
};
