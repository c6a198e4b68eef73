#pragma once
// One row of the intelligence side panel: a pressure group's name, the badge of an extremist
// group and a bar filled by the group's threat.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

#include <string>

class SIM_PressureGroupBase;

class GUI_VoterIntelStrip : public GUI_WindowBase
{
  public:
    explicit GUI_VoterIntelStrip(SIM_PressureGroupBase* group) : PGroup(group) {}

    // Lays the row out in its rectangle.
    void Initialise();
    // The name's width at the label size.
    float NameWidth() const;
    // The bar's width in a row of that width whose widest name needs that room (with the gap
    // and the badge's square): what the name leaves, no more than the usual share of the row
    // and no less than a short bar.
    static float BarWidth(float width, float need);
    void Draw() override;

    bool IsExtremist() const;

    SIM_PressureGroupBase* PGroup; // not owned
    std::string Label;
    float LabelRoom = 0; // the room the panel's widest name needs; 0 for this row's own
    CTexturedSprite BarBack, BarFill, Badge;

    // The names are drawn smaller than the panel's title, just below the row's top, so that a row of 20
    // pixels holds them clear of the title's descenders.
    static constexpr float LABEL_SCALE = 0.65f;
    static constexpr float BAR_SHARE = 0.5f, SHORTEST_BAR = 24;
    static constexpr int BAR_LESS = 30, LABEL_GAP = 10, BAR_INSET = 4, LABEL_DROP = 2;
    static inline const LibColor BACK_TINT{255, 255, 255, 32};
    static inline const LibColor BADGE_TINT{22, 22, 22, 255};
    static constexpr const char* PROTEST_PICTURE = "lowthreat.bmp";
    static constexpr const char* EXTREMIST_PICTURE = "threat.bmp";
    static constexpr const char* BADGE_PICTURE = "extremist.dds";
};
