#pragma once
// A minister's face as a recipe of eleven layered pictures: which picture each layer uses, the
// colour it is tinted with, whether the face is mirrored, and the name of the texture the
// composed face is cached in. Drawn at random when the minister is made, then only saved and
// restored; the screens compose it through the renderer.

#include "LibColor.h"

#include <string>

class SIM_Minister;

class SIM_MinisterPortrait
{
  public:
    static constexpr int NUM_LAYERS = 11;

    // The layers in drawing order.
    enum LAYER
    {
        LAYER_HAIR_BEHIND = 0,
        LAYER_JACKET = 1,
        LAYER_SKIN = 2,
        LAYER_SHIRT = 3,
        LAYER_TIE = 4,
        LAYER_FACE = 5,
        LAYER_EYE_WHITES = 6,
        LAYER_EYES = 7,
        LAYER_HAIR = 8,
        LAYER_GLASSES = 9,
        LAYER_EARRINGS = 10,
    };

    // Every layer empty and colourless, not mirrored, not cached.
    SIM_MinisterPortrait();

    // Draws a new recipe for the minister, whose gender and skin tone it follows.
    void Initialise(const SIM_Minister* minister);
    void InitialiseMale();
    void InitialiseFemale();
    // Draws a cached name of six digits and ".dds" that no other portrait of the pool has.
    void ChooseRandomFilename();
    // Whether the renderer already holds the cached texture.
    void CheckCached();

    // "layer,r,g,b,a," for each layer, then "mirrored,cachedname".
    std::string GetSaveData() const;
    // Reads the saved form back. A layer the portrait data does not know, and a cached name not
    // of the generated form, are dropped with a warning; a dropped cached name is drawn anew.
    void ApplyLoadData(const std::string& data);

    // Six decimal digits followed by ".dds".
    static bool IsGeneratedFilename(const std::string& name);

    std::string Layers[NUM_LAYERS];
    LibColor Colours[NUM_LAYERS];
    bool BMirrored = false;
    bool BGlasses = false; // read only while the recipe is drawn; not saved
    bool BCached = false;
    std::string CachedFilename;

  private:
    // Whether another minister of the pool has a portrait of that cached name.
    bool IsCachedNameTaken(const std::string& name) const;
};
