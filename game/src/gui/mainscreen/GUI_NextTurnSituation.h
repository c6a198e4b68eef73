#pragma once
// The report's card of a situation that began or ended: the situation's icon on a round badge,
// green for a good situation and red for a bad one, beside its name and the card's text.

#include "GUI_Issue.h"
#include "LibColor.h"

class SIM_Situation;

class GUI_NextTurnSituation : public GUI_Issue
{
  public:
    explicit GUI_NextTurnSituation(SIM_Issue* issue);

    void Draw() override;

    SIM_Situation* PSituation = nullptr; // not owned
    CTexturedSprite Icon;
    CTexturedSprite Ring;

    static constexpr const char* BADGE_TEXTURE = "ui_icon_base.dds";
    static constexpr const char* RING_TEXTURE = "circ_highlight.dds";
    static constexpr float ICON_SCALE = 0.625f, RING_SCALE = 0.875f;
    // The name stands where every card's title stands: any lower, the descenders of a bold
    // name touch the first line of the text below it.
    static constexpr int BADGE_X = 5, TITLE_TOP = GUI_NextTurnItem::TITLE_TOP;
    static const LibColor ICON_TINT;
};
