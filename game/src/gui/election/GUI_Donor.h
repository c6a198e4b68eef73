#pragma once
// One donor place: the donor's portrait, name, the two voter groups the donor sympathises with,
// and generosity and happiness as bars that grow over a second. An empty place shows its
// outline only. The texts and colours are taken when the row is built.

#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_DonorSympathy;
class SIM_Donor;

class GUI_Donor : public GUI_WindowBase
{
  public:
    // A null donor is an empty place.
    explicit GUI_Donor(SIM_Donor* donor);

    // The bar colours and the sympathy marks.
    void Initialise();
    void Draw() override;
    void Resize() override;

    // Red, amber or green in three equal steps above the quit limit (or above 0).
    static unsigned GetColor(float value, bool withQuitLimit);
    // The same for a given limit.
    static unsigned ColorAbove(float value, float quitLimit);
    static unsigned GenerosityColor(float generosity);
    // Happiness above the quit limit as a share of the room above it, 0..1.
    static float HappinessShare(float happiness, float quitLimit);

    SIM_Donor* PDonor; // not owned; null for an empty place
    CTexturedSprite Portrait;
    bool BHasPortrait = false;
    RECT Inner{0, 0, 0, 0};
    RECT PortraitFrame{0, 0, 0, 0};
    RECT HappinessBar{0, 0, 0, 0}, GenerosityBar{0, 0, 0, 0};
    unsigned HappinessColour = RED, GenerosityColour = RED;
    std::string NameLabel, HappinessLabel, GenerosityLabel, SympathyLabel;
    std::string Name, HappinessText, GenerosityText;
    int TextLeft = 0, ValueLeft = 0;
    GTimer GrowTimer;
    bool BGrowStarted = false;
    GUI_DonorSympathy* PMarks[2] = {}; // children

    static constexpr unsigned RED = 0x802727ea, AMBER = 0x8029c5ff, GREEN = 0x803fda76;
    static constexpr unsigned OUTLINE = 0x20000000;
    static constexpr float GENEROSITY_LOW = 0.33333334f, GENEROSITY_HIGH = 0.6666666f;
    static constexpr int INSET = 4, PORTRAIT_SPARE = 10, PORTRAIT_LEFT = 5, COLUMN_GAP = 10, RIGHT_GAP = 10;
    static constexpr int BARS_TOP = 66, BAR_TOP = 1, BAR_BOTTOM = 19, BAR2_TOP = 21, BAR2_BOTTOM = 39;
    // The voter groups' names are drawn on the rows' lines (TEXT_TOP + SYMPATHY_ROW, and 20 below),
    // but their ink, descenders included, begins MARK_INK_TOP lower and fills the 20 pixels
    // after it: the marks' boxes cover the ink, not the lines.
    static constexpr int MARK_INK_TOP = 3;
    static constexpr int MARK1_TOP = 26 + MARK_INK_TOP, MARK2_TOP = 46 + MARK_INK_TOP,
                         MARK2_BOTTOM = 66 + MARK_INK_TOP;
    static constexpr int TEXT_TOP = 6, SYMPATHY_ROW = 20, GENEROSITY_ROW = 60, HAPPINESS_ROW = 80;
    static constexpr float GROW_SECONDS = 1;
    // The row's texts, as a share of the font's size, and the room kept between a label and its value.
    static constexpr float TEXT_SCALE = 0.8f;
    static constexpr int LABEL_GAP = 4;
    // From the widest label to the values.
    static constexpr int VALUE_GAP = 16;
};
