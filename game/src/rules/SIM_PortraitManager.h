#pragma once
// The material of the minister portraits: the colour palettes and the number of variants of
// each layer kind, from "data/minister_colors.ini" (the game's own data, never a mod's), and
// the layer pictures that exist. Filled once per process, on first use, and then only read.

#include "LibColor.h"

#include <cstdint>
#include <string>
#include <vector>

class SIM_MinisterPortrait;

class SIM_PortraitManager
{
  public:
    static constexpr const char* ColoursFile = "data/minister_colors.ini";

    // The palettes, by the colour file's section names.
    enum COLORLISTS
    {
        COLORS_SKIN = 0,
        COLORS_BLACKSKIN = 1,
        COLORS_HAIR = 2,
        COLORS_BLACKHAIR = 3,
        COLORS_TIE = 4,
        COLORS_SHIRT = 5,
        COLORS_EYES = 6,
        COLORS_JACKET = 7,
        COLORS_FEMALEJACKET = 8,
        NUM_COLORLISTS = 9,
    };

    // The layer kinds whose variants are counted, by the keys of section "varieties".
    enum VARIETIES
    {
        VARIETY_MALE_FACES = 0,
        VARIETY_MALE_SUITS = 1,
        VARIETY_MALE_GLASSES = 2,
        VARIETY_MALE_HAIR = 3,
        VARIETY_FEMALE_FACES = 4,
        VARIETY_FEMALE_SUITS = 5,
        VARIETY_FEMALE_GLASSES = 6,
        VARIETY_FEMALE_HAIR = 7,
        VARIETY_FEMALE_EARRINGS = 8,
        NUM_VARIETIES = 9,
    };

    // Reads the colour file and lists the layer pictures; at most once per process.
    void Load();
    void LoadColors(const std::string& file, const std::string& section, COLORLISTS list);
    // Appends the bare names of the files matching the pattern; for a pattern of ".dds"
    // pictures also the ".png" pictures of the same names, which the engine takes in their
    // place.
    void AddValidResources(const std::string& pattern);
    // The name exactly, or the name with its extension (everything from the last '.') replaced
    // by ".png", is a listed layer picture.
    bool IsValidResource(const std::string& name) const;
    // A variant number from 1 to the kind's count, drawn with the C-style generator; 1 without
    // a draw when the count is below 1.
    int GetLayerChoice(VARIETIES kind);
    // A colour of the palette drawn with the C-style generator; opaque white without a draw when
    // the palette is empty (reported once per palette).
    LibColor GetRandomColor(COLORLISTS list);
    // Composes the texture of every available or serving minister's portrait, under the render
    // lock.
    void PreCacheMinisters();
    // Composes one portrait's texture unless it exists, under the render lock; true when it
    // exists after. For a minister shown after leaving office, whom the pre-cache skips.
    bool ComposeIfMissing(SIM_MinisterPortrait& portrait);

    bool BLoaded = false;
    std::vector<LibColor> ColourLists[NUM_COLORLISTS];
    int32_t VarietyCounts[NUM_VARIETIES] = {};
    std::vector<std::string> ValidResources;

  private:
    bool BReportedEmpty[NUM_COLORLISTS] = {};
};

SIM_PortraitManager& SIM_GetPortraitManager();
