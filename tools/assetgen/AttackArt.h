#pragma once
// The pictures of election night and of a game's violent end: the light bar the count's
// columns tint, and the standing figure the game-over window shows beside an attack's text,
// a dark silhouette against a dusky sky.

#include <cstdint>
#include <string>
#include <vector>

namespace AttackArt
{
// The count's column bar, a 24-bit BMP: near white, with a soft sheen running down it so that
// a tinted column reads as rounded.
constexpr int BAR_W = 64, BAR_H = 128;
std::string ResultsBar();

// An attacker: a figure drawn in silhouette, rim-lit from the left by the glow of the horizon,
// over a sky that darkens from the glow upwards. Colours are 0xRRGGBB.
constexpr int PROTAGONIST_W = 256, PROTAGONIST_H = 512;
struct Scene
{
    std::string Figure;
    uint32_t Sky = 0, Glow = 0;
};
// The figures known: "marksman", "bomber", "archer", "gunman".
const std::vector<std::string>& Figures();
// RGB rows top first; false when the figure is unknown.
bool Protagonist(const Scene& scene, std::vector<uint8_t>& rgb);
} // namespace AttackArt
