/*
 * Lays out a chart's value and turn labels. Values picks round steps, WidestValue lets a chart
 * measure the space they need, and QueueValues and QueueTurns put the texts into the text engine's
 * queue, which the caller must still have processed. They share the engine's current font and
 * size, so each measurement follows a call to UseFont.
 */
#include "GUI_ChartScale.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "LibTextEngine.h"

#include <algorithm>
#include <cmath>

void GUI_ChartScale::UseFont()
{
    // SetFont restores the full size first; without it, repeated calls would shrink the text
    // further each time.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    text.Size *= TEXT_SCALE;
}

std::vector<float> GUI_ChartScale::Values(float top, int maxSteps)
{
    std::vector<float> values{0.0f};
    // Written as !(top > 0) so that a NaN is turned away as well.
    if (!std::isfinite(top) || !(top > 0) || maxSteps < 1)
        return values;
    // The smallest round step that reaches the top in no more than maxSteps steps.
    const double rough = double(top) / double(maxSteps);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Stands when even 5 is too small: top 35 in 5 steps gives a rough step of 7, so the step is
    // 10 and the values are 0, 10, 20, 30.
    double step = 10 * power;
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * power >= rough)
        {
            step = m * power;
            break;
        }
    // The small tolerance keeps a top value that float rounding puts just below its step multiple,
    // such as 0.01f with steps of 0.0025.
    for (int k = 1; k <= maxSteps && k * step <= double(top) * (1 + 1e-6); ++k)
        values.push_back(float(k * step));
    return values;
}

int GUI_ChartScale::WidestValue(const std::vector<float>& values,
                                const std::function<std::string(float)>& format)
{
    UseFont();
    int widest = 0;
    for (float v : values)
        widest = std::max(widest, GetTextEngine().GetStringLength(format(v)));
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    return widest;
}

void GUI_ChartScale::QueueValues(const RECT& area, float top, const std::vector<float>& values,
                                 const std::function<std::string(float)>& format, unsigned colour)
{
    if (!(top > 0))
        return;
    UseFont();
    LibTextEngine& text = GetTextEngine();
    const float height = float(area.bottom - area.top);
    const float middle = float(INK_TOP + INK_BOTTOM) * 0.5f;
    std::string previous;
    for (float v : values)
    {
        // A scale finer than the texts' precision would repeat a text: it is written once.
        const std::string label = format(v);
        if (label == previous)
            continue;
        previous = label;
        const float y = float(area.bottom) - v / top * height;
        // The ink's middle is 13.5 below the drawing point. Value 0 would start at bottom - 13.5
        // and is raised to bottom - 24. std::clamp needs ordered bounds, so the area must be at
        // least 21 pixels high.
        const float drawn =
            std::clamp(y - middle, float(area.top - INK_TOP), float(area.bottom - INK_BOTTOM));
        text.AddQueueString(label, float(area.left - GAP - text.GetStringLength(label)), drawn, colour, 0,
                            LibTextEngine::ALIGN_LEFT);
    }
}

std::string GUI_ChartScale::TurnText(int turn)
{
    std::string label = GTranslation::GetString("CHART_TURN");
    GTranslation::ReplaceToken(label, "<TURN>", long(turn));
    return label;
}

int GUI_ChartScale::TurnStride(int widest, float step)
{
    if (!(step > 0))
        return 1;
    // Rounded up to whole turns: a text 50 wide plus the gap of 8 at 10 pixels a turn is 5.8, so
    // every 6th turn is labelled.
    return std::max(1, int(std::ceil(float(widest + GAP) / step)));
}

void GUI_ChartScale::QueueTurns(const RECT& area, float step, int count, int latestTurn, float y,
                                unsigned colour)
{
    if (count < 1)
        return;
    UseFont();
    LibTextEngine& text = GetTextEngine();
    // The widest label is that of the latest turn, which has the most digits.
    const int stride = count > 1 ? TurnStride(text.GetStringLength(TurnText(latestTurn)), step) : 1;
    // Latest turn 3 with a stride of 2 labels turns 3 and 1, then stops before going negative.
    for (int back = 0; back < count && latestTurn - back >= 0; back += stride)
    {
        const float x = float(area.right) - float(back) * step;
        text.AddQueueString(TurnText(latestTurn - back), x, y, colour, 0, LibTextEngine::ALIGN_CENTER);
    }
}
