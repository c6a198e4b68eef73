#pragma once
// Both parties' campaign funds over the current term as two lines on a grid, newest turn at the
// right edge, revealed from the left over a second, with the money up its left edge and the
// turns under it; beside it one pie per party splitting its funds into members' money (bright)
// and donors' money (dark), the richer party's pie on top.

#include "BaseSprite.h"
#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"
#include "SIM_Fundraising.h"

#include <string>
#include <vector>

class GUI_SimplePieChartSegment;

class GUI_FundraisingChart : public GUI_WindowBase
{
  public:
    enum SEGMENT
    {
        PLAYER_MEMBERS = 0,
        PLAYER_DONORS = 1,
        OPPONENT_MEMBERS = 2,
        OPPONENT_DONORS = 3,
        SEGMENT_COUNT = 4,
    };

    GUI_FundraisingChart();

    void Draw() override;
    void Resize() override;
    // Once, before the first layout: the texts and the vertical scale of the term's funds.
    virtual void Initialise();

    void DrawGrid();
    void DrawLine();
    // The pixels between two turns' points, the newest at the right edge.
    int TurnStep() const;

    // The donors' part of a party's funds, 0..1; 0 without funds.
    static float DonorShare(float funds, float donations);

    std::string Title, YouLabel, OpponentLabel, MemberLabel, DonorLabel;
    float Scale = MIN_SCALE;
    int Turns = 0;                  // the term's turns the histories can tell, 0..HISTORY_SIZE
    std::vector<float> ScaleValues; // the money marked up the grid's left edge
    RECT Area{0, 0, 0, 0};
    int MidY = 0;
    float PlayerLine[SIM_Fundraising::HISTORY_SIZE] = {}; // screen y, newest first
    float OpponentLine[SIM_Fundraising::HISTORY_SIZE] = {};
    CTexturedSprite Picture;
    GUI_SimplePieChartSegment* PSegments[SEGMENT_COUNT] = {}; // children
    RECT Swatches[SEGMENT_COUNT] = {};
    POINT KeyTexts[SEGMENT_COUNT] = {}; // where each swatch's label starts
    // The boxes too short for a pie between its keys: each pie has its keys to its right.
    bool BKeysBeside = false;
    GTimer RevealTimer;
    bool BRevealStarted = false;
    RECT PlayerBox{0, 0, 0, 0}, OpponentBox{0, 0, 0, 0};
    RECT PlayerPanel{0, 0, 0, 0}, OpponentPanel{0, 0, 0, 0};
    int PlayerMid = 0, OpponentMid = 0; // the key lines' y
    BaseSprite PlayerConnector, OpponentConnector;

    static constexpr float MIN_SCALE = 0.01f, SCALE_ROOM = 1.1f;
    // A pie runs a full turn of degrees; the reveal timer counts milliseconds.
    static constexpr float FULL_TURN = 360.0f;
    static constexpr double MS_PER_SECOND = 1000.0;
    // The grid leaves AREA_LEFT and its scale's widest value on the left, TURNS_ROOM under it
    // for the turns' numbers.
    static constexpr int GRID_STEP = 10, AREA_LEFT = 10, AREA_TOP = 40, RIGHT_ROOM = 310, TURNS_ROOM = 30;
    static constexpr int SCALE_STEPS = 4, TURNS_DROP = 2;
    static constexpr int TITLE_ABOVE = 30;
    static constexpr int BOX_LEFT = 140, BOX_EDGE = 20, BOX_GAP = 30, PANEL_EXTRA = 23, RADIUS_ROOM = 40;
    static constexpr int KEY_START = 10, KEY_END = 70, KEY_HALF = 2, LABEL_ABOVE = 30;
    static constexpr int SWATCH_WIDTH = 18, SWATCH_GAP = 2, SWATCH_TOP = 21, SWATCH_BOTTOM = 23;
    static constexpr int LEGEND_LEFT = 22, LEGEND_ABOVE = 23;
    // The least pie read as one with its keys above and below; with the keys beside it: the
    // room kept under the pies, between them and around each, the gap to the keys, the keys'
    // rows above and below the middle and a swatch's half height.
    static constexpr int MIN_RADIUS = 20;
    static constexpr int BESIDE_EDGE = 4, BESIDE_GAP = 10, PIE_MARGIN = 4, KEY_GAP = 6, KEY_ROW = 14,
                         SWATCH_HALF = 9;
    static constexpr float LINE_WIDTH = 4, REVEAL_SECONDS = 1;
    static constexpr unsigned PLAYER_LINE = 0xff18c818, OPPONENT_LINE = 0xff1818c8;
    static constexpr unsigned PLAYER_PANEL = 0x2020f020, OPPONENT_PANEL = 0x202020f0;
    static constexpr unsigned AREA_FILL = 0xfff3f3f3, GRID_LINE = 0xffd3d3d3;
    static constexpr int PICTURE_ALPHA = 64;
    static inline const LibColor PIE_COLOURS[SEGMENT_COUNT] = {
        {32, 240, 32, 255}, {16, 150, 16, 255}, {240, 32, 32, 255}, {150, 16, 16, 255}};
    static inline const LibColor PLAYER_CONNECTOR{32, 240, 32, 32}, OPPONENT_CONNECTOR{240, 32, 32, 32};
    static constexpr const char* PICTURE = "fundraising.jpg";
    // The pies' name, for a tutorial page that talks about them.
    static constexpr const char* PIE_NAME = "FUNDRAISING_PIE";
};
