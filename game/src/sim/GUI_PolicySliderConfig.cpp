/*
 * Parses one row of the slider table into fields, then answers from them where a value may stop
 * and which text it shows. The constructor alone fills the fields; both queries are const.
 * Snapping divides the range by NotchCount but texts divide it by the number of descriptions, so
 * the two need not agree.
 */
#include "GUI_PolicySliderConfig.h"

#include "CSV.h"
#include "GDebugEngine.h"
#include "SIM_Format.h"

#include <algorithm>
#include <cmath>

namespace
{
// Only reports: the callers carry on afterwards and bring a bad value into range themselves. NaN
// fails both comparisons.
void AssertUnit(float value)
{
    GAssert(value >= 0, __FILE__, __LINE__, "%s", "value >= 0");
    GAssert(value <= 1.0f, __FILE__, __LINE__, "%s", "value <= 1.0f");
}
} // namespace

GUI_PolicySliderConfig::GUI_PolicySliderConfig(const std::string& row)
{
    CSV csv;
    csv.Initialise(row, ',');
    std::string check = csv.GetNextString();
    GAssert(check == "#", __FILE__, __LINE__, "%s", "strcmp(\"#\",check.c_str()) == 0");
    Name = csv.GetNextString();
    std::string kind = csv.GetNextString();
    if (kind == "DISCRETE")
    {
        Kind = KIND_DISCRETE;
        NotchCount = csv.GetNextInt();
        // Empty cells add no text, so a trailing comma does not lengthen the list and shift the
        // steps between texts.
        while (!csv.Finished())
        {
            std::string description = csv.GetNextString();
            if (!description.empty())
                Descriptions.push_back(description);
        }
    }
    else if (kind == "PERCENTAGE")
    {
        Kind = KIND_PERCENTAGE;
        Minimum = csv.GetNextFloat();
        Maximum = csv.GetNextFloat();
    }
    else
    {
        // Kind and NotchCount keep their defaults here, which makes both queries fall through to
        // their neutral answers.
        GWarning(SIM_Format("Slider configuration [%s] has the unknown kind [%s]", Name.c_str(), kind.c_str())
                     .c_str(),
                 __FILE__, __LINE__);
    }
}

float GUI_PolicySliderConfig::GetNotchSnap(float v) const
{
    AssertUnit(v);
    // NaN would pass through the clamp below unchanged.
    if (!std::isfinite(v))
        v = 0;
    int n = NotchCount;
    // Percentage sliders leave here too, as their count stays 0; a single notch would make the
    // step a division by 0.
    if (n < 2)
        return v;
    // With five notches the step is 0.25: 0.3 is 1.2 steps, so it falls back to 0.25, while 0.375
    // is exactly 1.5 steps and goes up to 0.5.
    float step = 1.0f / static_cast<float>(n - 1);
    float notch = std::trunc(v / step);
    float lower = notch * step;
    float result = (v - lower) / step < 0.5f ? lower : (notch + 1) * step;
    return std::clamp(result, 0.0f, 1.0f);
}

std::string GUI_PolicySliderConfig::GetString(float v) const
{
    AssertUnit(v);
    if (!std::isfinite(v))
        v = 0;
    if (Kind == KIND_PERCENTAGE)
        return SIM_Format("%.0f%%", Minimum + v * (Maximum - Minimum));
    if (Kind != KIND_DISCRETE)
        return std::string();
    if (Descriptions.empty())
        return "not set";
    size_t count = Descriptions.size();
    // One description answers every value (its step would be a division by 0).
    if (count == 1)
        return Descriptions[0];
    // Five texts lie 0.25 apart: 0.2 gives 0.8, whose fraction rounds up to index 1.
    float e = v / (1.0f / static_cast<float>(count - 1));
    float whole = std::trunc(e);
    long choice = static_cast<long>(whole) + (e - whole >= 0.5f ? 1 : 0);
    GAssert(choice >= 0, __FILE__, __LINE__, "%s", "choice >= 0");
    GAssert(choice < static_cast<long>(count), __FILE__, __LINE__, "%s", "choice < Descriptions.size()");
    // A value outside 0..1 is outside the contract; it still never reads past the list.
    choice = std::clamp(choice, 0L, static_cast<long>(count) - 1);
    return Descriptions[static_cast<size_t>(choice)];
}
