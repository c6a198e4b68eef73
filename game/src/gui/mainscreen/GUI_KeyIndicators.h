#pragma once
// The six key indicators of the country in rows of Columns cells (two rows of three unless the
// holder asks for two columns): GDP, health, education, unemployment, crime and poverty. Shown
// by the quarterly report and the new game's briefing, each of which gives the panel its
// rectangle (about 180 pixels tall for two rows, 260 for three).

#include "GUI_WindowBase.h"

class GUI_KeyIndicator;

class GUI_KeyIndicators : public GUI_WindowBase
{
  public:
    GUI_KeyIndicators() = default;

    // Builds the six cells and lays them out. A value missing from the model is reported and
    // leaves its place empty.
    void Initialise();
    void Draw() override;
    void Resize() override;

    static constexpr int COUNT = 6;
    static constexpr const char* NAMES[COUNT] = {"GDP",          "Health",    "Education",
                                                 "Unemployment", "CrimeRate", "PovertyRate"};
    static constexpr float SIDE_INSET = 30, TOP_INSET = 10, CELL_HEIGHT = 64, ROW_STEP = 88;

    GUI_KeyIndicator* Indicators[COUNT] = {}; // children; null where the value is missing
    int Columns = 3;
};
