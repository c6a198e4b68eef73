#pragma once
// The pictures of the voter screens: the polls' change arrows, key swatch and popularity disc,
// the security report's threat gauges, extremist badge, trend arrows and backdrop, and one
// standing figure for each voter group. Pictures the screens tint are white (or white and
// greys); the rest carry their own colours.

#include "CairoCanvas.h"

#include <string>
#include <vector>

namespace VoterArt
{
Canvas ArrowBoth();  // 32 x 32, white: one shaft with a head at each end, up and down
Canvas ArrowWhite(); // 32 x 32, white: pointing up (the screens turn it by 180 degrees for a fall)
Canvas ArrowUp();    // 20 x 20, green, pointing up
Canvas ArrowDown();  // 20 x 20, red, pointing down
Canvas Disc();       // 128 x 128, a white disc touching the picture's edges
// 64 x 32: white in the top-left 42 x 19 texels (u 0-0.65625, v 0-0.59375), clear elsewhere.
Canvas Swatch();
Canvas ExtremistBadge(); // 64 x 64, white and greys, drawn small under a dark tint

// The threat gauges, 256 x 16 24-bit BMP files drawn left to right as the threat rises:
// amber for protest groups, red for extremist groups.
constexpr int GAUGE_W = 256, GAUGE_H = 16;
std::string ThreatGauge(bool extremist);

constexpr int BACKDROP_SIZE = 2048;
std::vector<uint8_t> IntelBackdrop(); // RGB: a security room at night

// A voter group's figure, 256 x 512, feet near the bottom edge: a recipe of clothes and props
// worn in the colours given (0xRRGGBB).
constexpr int FIGURE_W = 256, FIGURE_H = 512;
struct Look
{
    std::string Recipe;
    uint32_t Top = 0, Bottom = 0, Skin = 0, Hair = 0;
};
const std::vector<std::string>& Recipes();
// False when the recipe is unknown.
bool Figure(const Look& look, Canvas& out);
} // namespace VoterArt
