/*
 * Turns ten history entries into a line on a grid in three stages. Construction scales the entries
 * to fractions of the grid's height, Resize turns the fractions into screen points, and Draw
 * paints the stored points and queues the two texts. Resize therefore has to run before the first
 * Draw.
 */
#include "GUI_PartyGraph.h"

#include "APP_Game.h"
#include "GUI_SpriteLine.h"
#include "LibTextEngine.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"

#include <algorithm>
#include <utility>

GUI_PartyGraph::GUI_PartyGraph(TYPE type, SIM_Party* party, std::string title, std::string figure)
    : Type(type), PParty(party), Title(std::move(title)), Figure(std::move(figure))
{
    const int32_t* history = type == TYPE_MEMBERS ? party->MemberHistory : party->ActivistHistory;
    const int32_t largest = *std::max_element(history, history + POINTS);
    // The floor of 10 keeps the divisor above zero for an all-zero history. A largest entry of 100
    // gives a scale of 120.
    Scale = SCALE_ROOM * std::max(LEAST_SCALE, float(largest));
    for (int i = 0; i < POINTS; ++i)
        Values[i] = float(history[i]) / Scale;
    Colour = party == SIM_GetPartyManager().PlayerParty ? PLAYER_COLOUR : OPPOSITION_COLOUR;
}

void GUI_PartyGraph::Resize()
{
    // Whole grid cells only.
    const int step = int(GRID_STEP);
    const int w = Width / step * step;
    const int h = (Height - TITLE_HEIGHT) / step * step;
    const int centre = (Rect.left + Rect.right) / 2;
    GridArea = RECT{centre - w / 2, Rect.top + TITLE_HEIGHT, centre + w / 2, Rect.top + TITLE_HEIGHT + h};
    const float gridWidth = float(GridArea.right - GridArea.left);
    const float gridHeight = float(GridArea.bottom - GridArea.top);
    // Entry 0 lands POINT_INSET inside the right edge and the others follow leftwards in ninths of
    // the remaining width. Screen y grows downwards, so a value of 0 sits on the bottom edge.
    for (int i = 0; i < POINTS; ++i)
        Points[i] =
            V2{float(GridArea.right - POINT_INSET) - float(i) * (gridWidth - 2 * POINT_INSET) / (POINTS - 1),
               float(GridArea.bottom) - gridHeight * Values[i]};
    GUI_GraphBase::Resize();
}

void GUI_PartyGraph::Draw()
{
    DrawGrid(GridArea, GRID_STEP);
    GUI_SpriteLine::Draw(Points, POINTS, Colour, LINE_WIDTH);
    LibTextEngine& text = GetTextEngine();
    const uint32_t black = GetGame().ColorBlack;
    text.AddQueueString(Title, float(Rect.left), float(Rect.top), black, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(Figure, float(Rect.right - FIGURE_RIGHT), float(Rect.top), black, float(FIGURE_BOX),
                        LibTextEngine::ALIGN_RIGHT);
}
