#pragma once
// One little voter in the count's queue: it waits in its cell, moves one cell towards the front
// at each shuffle, and from the front slides along the top to above its column, then drops into
// it and fades out. Its column is the voter's likely vote as the model last worked it out, drawn
// from the screens' own random stream: the figure never casts a ballot, so the queue leaves the
// count and the game untouched.

#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_WindowBase.h"

#include <vector>

class SIM_Voter;
class SIM_VoterType;

class GUI_ElectionVoterIcon : public GUI_WindowBase
{
  public:
    enum STATE
    {
        STATE_WAITING = 0,
        STATE_FLYING = 1,
        STATE_DROPPING = 2,
        STATE_FINISHED = 3,
    };

    GUI_ElectionVoterIcon(int row, int column, SIM_Voter* voter);

    // Centres the figure on its cell of the queue.
    void Place();
    // One cell towards the front; from the front cell the flight starts.
    void Shuffle();
    // The horizontal centre of the graph's column for the vote.
    float GetDestX() const;
    void Draw() override;
    void Resize() override;
    // The parts of the rectangle outside every one of the holes, as up to four pieces per hole.
    static std::vector<RECT> PiecesOutside(const RECT& whole, const std::vector<RECT>& holes);

    // The voter group whose picture shows the voter, or null for a voter of no group but
    // everyone's, who gets no figure.
    static SIM_VoterType* FigureGroup(const SIM_Voter* voter);

    SIM_Voter* PVoter = nullptr; // not owned
    int State = STATE_WAITING;
    CTexturedSprite Figure;
    GTimer FlightClock;
    int Row = 0, Column = 0;
    int Vote = 2; // 0 player, 1 opposition, 2 abstained
    float StartX = 0, StartY = 0;

    static constexpr float FIGURE_WIDTH = 21, FIGURE_HEIGHT = 42;
    static constexpr float FLIGHT_TIME = 500; // milliseconds: half sliding, half dropping
};
