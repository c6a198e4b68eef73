#pragma once
// The box that describes a manifesto pledge beside a pledged policy's slider or a pledged
// value's history: the current value, the target and the turns left, on white while the
// campaign runs and, once the election has passed, on light green when the promise is kept or
// light red when it is not. The callers create it, add it to their children, give it its
// rectangle and then call Initialise(); it takes no input.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>

class SIM_ManifestoPledge;

class GUI_PledgeDetails : public GUI_WindowBase
{
  public:
    // Takes the texts from the pledge as it is now.
    explicit GUI_PledgeDetails(SIM_ManifestoPledge* pledge);
    ~GUI_PledgeDetails() override;

    void Draw() override;
    void Resize() override;
    // Chooses the fill from the pledge's state, then lays the box out.
    void Initialise();

    CTexturedSprite Picture;
    std::string CurrentLabel, CurrentValue, TargetLabel, TargetValue, TurnsLabel, TurnsValue, Title;
    SIM_ManifestoPledge* PPledge; // not owned
    int Fill[4] = {255, 255, 255, 255};

    static constexpr const char* ATLAS = "ui_atlas1.dds";
    static constexpr int ATLAS_ROWS = 4, ATLAS_COLUMNS = 8, PICTURE_CELL = 14;
    static constexpr int PICTURE_SIZE = 64, PICTURE_TOP = 40, TITLE_TOP = 5, LABEL_LEFT = 10, VALUE_RIGHT = 10;
    // The current value, the target and the turns left, each a label and its value.
    static constexpr int ROWS = 3, ROW_STEP = 20, VALUE_GAP = 6;
    static inline const LibColor RUNNING{255, 255, 255, 255}, MET{200, 255, 200, 255}, MISSED{255, 200, 200, 255};
};
