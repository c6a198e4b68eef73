#pragma once
// A minister's face: the portrait description's layers (up to eleven pictures, each with a
// tint) composed once into a 256 x 256 texture registered under the description's cached name,
// then drawn as one quad stretched to the widget. Every later widget of the same minister only
// binds that texture. Composing draws into render targets, so it needs the render lock (held
// by the frame; the pre-cache on the worker takes it itself).

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

#include <vector>

class SIM_MinisterPortrait;

class GUI_MinisterPortrait : public GUI_WindowBase
{
  public:
    static constexpr int NUM_LAYERS = 11;
    static constexpr int SIZE = 256;
    static constexpr const char* COMPOSITOR = "rt_minister_compositor"; // 512 x 256: two passes side by side
    static constexpr const char* SHADER = "ministercacher.fx";
    static constexpr float UV_OFFSET = 0.5f; // from a point of the left pass to the same point of the right

    // Joins All; draws nothing until given a portrait.
    GUI_MinisterPortrait();
    // Leaves All. The composed texture stays registered for the other widgets of the minister.
    ~GUI_MinisterPortrait() override;

    // Binds the widget to the description and composes its texture unless it is cached.
    void SetMinister(SIM_MinisterPortrait* portrait);
    // The final sprite stretched over the widget's rectangle.
    void Draw() override;

    // The two steps of a composition: the layers twice into the compositor (blended normally on
    // its left half, added up on its right half), then the compositor's halves through the
    // shader into the minister's own texture.
    void CacheSprite();
    void CombineSprite();

    CTexturedSprite* LayerSprites[NUM_LAYERS] = {}; // owned; null until first needed
    bool LayerPresent[NUM_LAYERS] = {};
    CTexturedSprite* PFinalSprite = nullptr;  // owned; shows the composed texture
    SIM_MinisterPortrait* PSource = nullptr; // not owned: it lives in its minister

    // Every live widget, in order of construction. Used by the frame and by the pre-cache,
    // never at the same time: the pre-cache holds the render lock throughout.
    static std::vector<GUI_MinisterPortrait*> All;
};
