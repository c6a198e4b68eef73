#pragma once
// One voter group's election result: its name, its share of the vote and its turnout, and a bar
// split into the part of its members who voted for the player, for the opposition and who
// stayed at home. Computed from the model at every draw, so it always matches the model.

#include "BaseSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>

class SIM_VoterType;

class GUI_VoterTypeResults : public GUI_WindowBase
{
  public:
    explicit GUI_VoterTypeResults(SIM_VoterType* group);

    // The texts and the three bars from the group's share of the vote and turnout.
    void CalculateData();

    void Draw() override;
    void Resize() override;

    SIM_VoterType* PGroup; // not owned
    std::string ShareText;
    std::string TurnoutText;
    BaseSprite PlayerBar;
    BaseSprite OppositionBar;
    BaseSprite AbstainedBar;
    GUI_WindowBackground Background;

    // The bar sits low enough in the box for the texts above it at the font's own size, with a
    // few pixels between the figures' feet and its top.
    static constexpr int BAR_HEIGHT = 16, BAR_SIDE = 10, BAR_UP = 9;
    static constexpr int BACKGROUND_GROWTH = 6;
    // The name sits a little higher and the texts a little lower than a small font would need,
    // and the two texts shrink alike only where both and the gap would not fit the box.
    static constexpr int NAME_TOP = 0, TEXT_SIDE = 12, TEXT_TOP = 25, TEXT_GAP = 10;
    static constexpr uint32_t NAME_COLOUR = 0xFF3D3D3D; // (61,61,61)
    // Each bar's gradient, top to bottom.
    static inline const LibColor PLAYER_TOP{32, 200, 32, 255}, PLAYER_BOTTOM{20, 120, 20, 255};
    static inline const LibColor OPPOSITION_TOP{200, 32, 32, 255}, OPPOSITION_BOTTOM{120, 20, 20, 255};
    static inline const LibColor ABSTAINED_TOP{160, 160, 160, 255}, ABSTAINED_BOTTOM{100, 100, 100, 255};
};
