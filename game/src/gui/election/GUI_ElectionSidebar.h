#pragma once
// The campaign's indicators beside the count: each party's activists, each party's turnout so
// far, the votes the perceptions, the money and the cabinet swung among those counted, and what
// each party spent. It only reads the model.

#include "GUI_WindowBase.h"

#include <array>

class GUI_SidebarIndicator;

class GUI_ElectionSidebar : public GUI_WindowBase
{
  public:
    enum ROW
    {
        ROW_PLAYER_ACTIVISTS,
        ROW_OPPOSITION_ACTIVISTS,
        ROW_PLAYER_TURNOUT,
        ROW_OPPOSITION_TURNOUT,
        ROW_PERCEPTIONS,
        ROW_FUNDRAISING,
        ROW_CABINET,
        ROW_PLAYER_SPENDING,
        ROW_OPPOSITION_SPENDING,
        ROW_COUNT
    };

    // Builds the indicators from the model as it stands.
    void Initialise();
    // The turnouts so far.
    void UpdateCounts();
    // The swings among the votes counted so far; nothing before the first vote.
    void UpdateImpacts();
    void Draw() override;
    void Resize() override;

    std::array<GUI_SidebarIndicator*, ROW_COUNT> Indicators{}; // owned children

    static constexpr int LEFT_INSET = 10;
};
