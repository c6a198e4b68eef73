#pragma once
// A small line graph of one party's last ten turns, members or activists, newest on the right.
// It reads the history once, when it is built; its title and figure are queued in the current
// font and flushed by its owner.

#include "GUI_GraphBase.h"

#include <string>

class SIM_Party;

class GUI_PartyGraph : public GUI_GraphBase
{
  public:
    enum TYPE
    {
        TYPE_MEMBERS = 0,
        TYPE_ACTIVISTS = 1,
    };
    static constexpr int POINTS = 10;

    GUI_PartyGraph(TYPE type, SIM_Party* party, std::string title, std::string figure);

    void Draw() override;
    void Resize() override;

    TYPE Type;
    SIM_Party* PParty; // not owned
    std::string Title;
    std::string Figure;
    RECT GridArea{0, 0, 0, 0};
    float Values[POINTS] = {}; // entry / Scale, newest first
    float Scale = 0;
    V2 Points[POINTS] = {};
    unsigned Colour = PLAYER_COLOUR;

    // The largest entry stands at 1 / SCALE_ROOM of the height, and never less than LEAST_SCALE
    // is shown.
    static constexpr float LEAST_SCALE = 10, SCALE_ROOM = 1.2f;
    static constexpr int TITLE_HEIGHT = 30, POINT_INSET = 4, FIGURE_RIGHT = 200, FIGURE_BOX = 190;
    static constexpr float GRID_STEP = 10, LINE_WIDTH = 3;
    static constexpr unsigned PLAYER_COLOUR = 0xff18c818;     // (24, 200, 24)
    static constexpr unsigned OPPOSITION_COLOUR = 0xff1818c8; // (200, 24, 24)
};
