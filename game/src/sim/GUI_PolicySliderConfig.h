#pragma once
// How a policy's 0..1 slider is shown and where it may stop: a row of notches, each with a
// text ("DISCRETE"), or a continuous range shown as a percentage ("PERCENTAGE"). Read from one
// row of "data/simulation/sliders.csv". The class carries the screen prefix but belongs to
// the model, which snaps the slider values it sets at the start of a game.

#include <cstdint>
#include <string>
#include <vector>

class GUI_PolicySliderConfig
{
  public:
    enum KIND : int32_t
    {
        KIND_UNKNOWN = -1, // a kind cell that is neither of the two: no snapping, no text
        KIND_DISCRETE = 0,
        KIND_PERCENTAGE = 1,
    };

    explicit GUI_PolicySliderConfig(const std::string& row);

    // The allowed value nearest to v; halfway between two notches goes to the upper one.
    float GetNotchSnap(float v) const;
    // The text for the slider at v.
    std::string GetString(float v) const;

    int32_t NotchCount = 0; // 0 for a percentage slider
    std::string Name;
    std::vector<std::string> Descriptions; // discrete: from value 0 to value 1
    int32_t Kind = KIND_UNKNOWN;
    float Minimum = 0; // percentage: number shown at value 0
    float Maximum = 0; // percentage: number shown at value 1
};
