#pragma once
// The playback's chart: the chosen soundbytes as cards above their bands, and the approval
// "worm", 40 points of the change in the average voter's approval as each soundbyte lands,
// revealed from left to right as the speech runs.

#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_SoundByte;

class GUI_SpeechWorm : public GUI_WindowBase
{
  public:
    GUI_SpeechWorm() = default;
    // The cards are children: the base deletes them.
    ~GUI_SpeechWorm() override = default;

    void Draw() override;
    void Resize() override;

    // A card per chosen soundbyte, then the points.
    void Initialise();
    void CalculateChartPoints();
    // Scale and labels from the points: the chart spans 1.2 times the largest excursion.
    void ScaleToPoints();
    // The mean value of all voters (0 without voters).
    static float GetCurrentApproval();
    // The worm's scaled value at the speech's progress, -1..1.
    float GetRelativeHappiness() const;
    void DrawChartGrid();
    // Draws the grid now, with the picture kept beneath the dialog, and leaves it out of the
    // next Draw.
    void DrawGridBeneath();
    void DrawWorm();
    // a + t (b - a), with a wobble from the interface's random stream.
    static float Lerp(float a, float b, float t);

    // The point at which the k-th of n soundbytes lands.
    static int SampleIndex(int k, int n) { return 2 + k * (POINTS / n); }

    static constexpr int POINTS = 40;

    RECT ChartRect{0, 0, 0, 0};
    float Points[POINTS] = {};
    float Scale = 1.0f;
    std::string TopLabel, BottomLabel;
    std::vector<GUI_SoundByte*> SoundbyteCards; // also children
    bool BGridDrawnBeneath = false;

    static constexpr int CHART_LEFT = 60, CHART_TOP = 80, CHART_RIGHT = 20, GRID = 10, CARD_HEIGHT = 70;
    static constexpr int LABEL_OFFSET = 200, LABEL_WIDTH = 190, TOP_LABEL_Y = 10, BOTTOM_LABEL_Y = 30;
    static constexpr float WORM_WIDTH = 4, ZERO_LINE_WIDTH = 2, HEADROOM = 1.2f;
    // The worm wobbles: a rise below FLAT_RISE by up to FLAT_WOBBLE, a larger one by up to
    // RISE_WOBBLE of itself, and the points held after each soundbyte's by up to HOLD_WOBBLE.
    static constexpr float FLAT_RISE = 0.1f, FLAT_WOBBLE = 0.02f, RISE_WOBBLE = 0.2f, HOLD_WOBBLE = 0.005f;
    static constexpr unsigned CHART_FILL = 0xFFF3F3F3, GRID_LINE = 0xFFD3D3D3, BAND_SHADOW = 0x20000000;
    static constexpr unsigned ZERO_LINE = 0xFF080808, WORM_COLOUR = 0xFF0C0CFF;
    static constexpr const char* EFFECT_CONSTANT = "ELECT_SPEECH_EFFECT";
};
