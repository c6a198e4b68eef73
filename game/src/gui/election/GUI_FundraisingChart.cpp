/*
 * Draws both parties' fundraising histories as lines over a grid, with a pie for each party that
 * splits its funds between members and donors. Initialise fixes Turns, Scale and the scale's
 * values, which Resize needs to turn the model's figures into stored rectangles, line heights and
 * pie segments. Draw paints from those stored results, so changed funds or histories show only
 * after another layout. The constructor makes the segments once and Resize merely sets them up
 * again, so repeated layouts add no children.
 */
#include "GUI_FundraisingChart.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ChartScale.h"
#include "GUI_SimplePieChartSegment.h"
#include "LibTextEngine.h"
#include "SIM_ElectionManager.h"
#include "SIM_Gameplay.h"
#include "SIM_MoneyText.h"

#include <algorithm>
#include <cmath>

GUI_FundraisingChart::GUI_FundraisingChart()
{
    for (auto*& segment : PSegments)
    {
        segment = AddNewChild<GUI_SimplePieChartSegment>();
        segment->SetName(PIE_NAME);
    }
    Picture.SetTexture(PICTURE);
    Picture.SetVertexColor(255, 255, 255, PICTURE_ALPHA);
    YouLabel = GTranslation::GetString("ELECT_FUNDRAISE_YOU");
    OpponentLabel = GTranslation::GetString("ELECT_FUNDRAISE_OPPONENT");
    MemberLabel = GTranslation::GetString("FUND_CHART_MEMBER");
    DonorLabel = GTranslation::GetString("FUND_CHART_DONOR");
}

// Donations of 30 in funds of 120 give 0.25, and donations above the funds give 1. The negated
// test also turns away a NaN, and funds of zero or less give 0, which draws the pie as all
// members.
float GUI_FundraisingChart::DonorShare(float funds, float donations)
{
    if (!(funds > 0) || !std::isfinite(funds) || !std::isfinite(donations))
        return 0;
    return std::clamp(donations / funds, 0.0f, 1.0f);
}

void GUI_FundraisingChart::Initialise()
{
    Title = GTranslation::GetString("ELECT_FUNDRAISING_HISTORY");
    // The player's own term length; the histories hold no more than their size, so a longer
    // term shows the turns they hold across the whole chart.
    Turns = std::clamp(int(SIM_GetElections().TermLength), 0, int(SIM_Fundraising::HISTORY_SIZE));
    const SIM_Fundraising& funds = SIM_GetFundraising();
    // Starting from 0 means negative entries never count, and entries that are not finite are
    // skipped so that one of them cannot spoil the scale for the rest.
    float largest = 0;
    for (int i = 0; i < Turns; ++i)
    {
        if (std::isfinite(funds.PlayerHistory[i]))
            largest = std::max(largest, funds.PlayerHistory[i]);
        if (std::isfinite(funds.OpponentHistory[i]))
            largest = std::max(largest, funds.OpponentHistory[i]);
    }
    Scale = SCALE_ROOM * largest;
    // Resize divides by Scale, so a history of zeros must not leave it at 0. The negated
    // comparison would catch a NaN as well.
    if (!(Scale >= MIN_SCALE))
        Scale = MIN_SCALE;
    ScaleValues = GUI_ChartScale::Values(Scale, SCALE_STEPS);
    PlayerConnector.SetVertexColor(PLAYER_CONNECTOR);
    OpponentConnector.SetVertexColor(OPPONENT_CONNECTOR);
    Resize();
}

namespace
{
// Shapes the quad as a wedge: a short upright edge at x, 2 * half high and centred on cy, widening
// to the full left edge of the panel. With cy 100 and half 4 the short edge runs from 96 to 104.
void PlaceConnector(BaseSprite& quad, int x, int cy, const RECT& panel, int half)
{
    quad.vertices[0].x = float(x);
    quad.vertices[0].y = float(cy - half);
    quad.vertices[1].x = float(panel.left);
    quad.vertices[1].y = float(panel.top);
    quad.vertices[2].x = float(x);
    quad.vertices[2].y = float(cy + half);
    quad.vertices[3].x = float(panel.left);
    quad.vertices[3].y = float(panel.bottom);
}

RECT Panel(const RECT& box, int extra)
{
    return RECT{box.left, box.top - extra, box.right, box.bottom + extra};
}
} // namespace

// Works from the grid outwards: the grid's size leaves the room for the pies, the pies' radius
// decides where the keys go, and keys beside the pies may narrow the grid again. Whatever hangs
// from Area.right or from the two boxes therefore has to come after that choice.
void GUI_FundraisingChart::Resize()
{
    const int scale = GUI_ChartScale::WidestValue(ScaleValues, SIM_MoneyText) + GUI_ChartScale::GAP;
    // Rounds the room down to whole grid steps, so that lines fall exactly on the edges; a window
    // too small gives an empty grid instead of a negative size.
    const int gh = GRID_STEP * std::max(0, (Height - AREA_TOP - TURNS_ROOM) / GRID_STEP);
    int gw = GRID_STEP * std::max(0, (Width - RIGHT_ROOM - scale) / GRID_STEP);
    const int left = Rect.left + AREA_LEFT + scale;
    Area = RECT{left, Rect.top + AREA_TOP, left + gw, Rect.top + AREA_TOP + gh};

    // The pies keep the whole height beside the grid, the turns' room under it included, less
    // what the lower key's swatch and label reach below the lower pie's box beyond its edge.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    // The font is chosen first because the line height here and the key widths measured below
    // depend on it.
    const LibTextEngine& text = GetTextEngine();
    const int lineHeight = int(std::ceil(text.Size));
    const int keyBelow = std::max(SWATCH_BOTTOM, lineHeight) - BOX_EDGE;
    const int pieTop = Area.top,
              pieBottom =
                  pieTop + GRID_STEP * std::max(0, (Height - AREA_TOP - std::max(0, keyBelow)) / GRID_STEP);
    const int pieMid = (pieTop + pieBottom) / 2;
    RECT upper{Area.right + BOX_LEFT, pieTop + BOX_EDGE, Rect.right, pieMid - BOX_GAP};
    RECT lower{Area.right + BOX_LEFT, pieMid + BOX_GAP, Rect.right, pieBottom - BOX_EDGE};
    // The pie stays inside its box, between the keys above and below it (a tall box no longer
    // gives a pie wider than itself).
    const int boxHeight = upper.bottom - upper.top, boxWidth = upper.right - upper.left;
    // The tightest of three limits wins. With a box 120 high and 90 wide, half the height allows
    // 60 and half the width 45, so the radius is at most 45.
    float radius = float(std::min({boxHeight - RADIUS_ROOM, boxHeight / 2, boxWidth / 2}));
    BKeysBeside = radius < MIN_RADIUS;
    if (BKeysBeside)
    {
        // Too short for keys above and below a pie (the chart squeezed above a tutorial page's
        // band): each party's pie takes half the height beside the grid with its keys to its
        // right, and the grid gives up the width they need.
        const int top = Area.top, bottom = Rect.bottom - BESIDE_EDGE, mid = (top + bottom) / 2;
        const int half = std::max(0, mid - BESIDE_GAP / 2 - top);
        // Half of the party's share of the height, less a margin: a share of 60 with a margin of 4
        // gives a radius of 26.
        radius = float(std::max(0, half / 2 - PIE_MARGIN));
        const int keys = std::max(text.GetStringLength(MemberLabel), text.GetStringLength(DonorLabel));
        // The width one party needs from left to right: the pie between its two margins, the gap,
        // then the offset from swatch to label and the wider of the two labels. The x of the
        // swatches below adds up the same parts.
        const int room = 2 * PIE_MARGIN + 2 * int(radius) + KEY_GAP + LEGEND_LEFT + keys;
        // The grid can only shrink here, again to whole steps, and Area.right must follow before
        // the boxes are laid against it.
        gw = std::min(gw, GRID_STEP * std::max(0, (Width - AREA_LEFT - scale - BOX_LEFT - room) / GRID_STEP));
        Area.right = Area.left + gw;
        upper = RECT{Area.right + BOX_LEFT, top, Rect.right, mid - BESIDE_GAP / 2};
        // Taking the rest of the gap instead of a second half keeps an odd gap whole: 5 splits
        // into 2 above the middle and 3 below.
        lower = RECT{Area.right + BOX_LEFT, mid + BESIDE_GAP - BESIDE_GAP / 2, Rect.right, bottom};
    }
    MidY = (Area.top + Area.bottom) / 2;

    // The picture is twice as wide as the grid is high whatever the grid's width; DrawGrid clips
    // what sticks out.
    Picture.width = float(2 * gh);
    Picture.height = float(gh);
    Picture.PlaceLocal(float(Area.left + Area.right) / 2, float(MidY));

    const SIM_Fundraising& funds = SIM_GetFundraising();
    // Heights are measured up from the bottom edge. With the bottom at 300, a span of 200 and
    // funds of half the scale, the point lies at 200. An entry that is not finite is drawn as 0.
    const float span = float(Area.bottom - Area.top);
    for (int i = 0; i < Turns; ++i)
    {
        const float p = std::isfinite(funds.PlayerHistory[i]) ? funds.PlayerHistory[i] : 0.0f;
        const float o = std::isfinite(funds.OpponentHistory[i]) ? funds.OpponentHistory[i] : 0.0f;
        PlayerLine[i] = float(Area.bottom) - span * p / Scale;
        OpponentLine[i] = float(Area.bottom) - span * o / Scale;
    }

    // Equal funds put the opposition on top: the player must be ahead to lead.
    const bool playerAhead = funds.PlayerFunds > funds.OpponentFunds;
    // Only the boxes change places with the lead. Panels, pies, keys, labels and connectors are
    // all derived from them below, so each party's parts move together.
    PlayerBox = playerAhead ? upper : lower;
    OpponentBox = playerAhead ? lower : upper;
    const int extra = BKeysBeside ? 0 : PANEL_EXTRA;
    PlayerPanel = Panel(PlayerBox, extra);
    OpponentPanel = Panel(OpponentBox, extra);

    // A box too short for any pie shows none rather than the one an earlier, taller layout left.
    for (GUI_SimplePieChartSegment* segment : PSegments)
        segment->BVisible = radius > 0;
    // Shared by the pies and the keys, so that keys beside a pie line up with its centre.
    auto centreOf = [&](const RECT& box)
    {
        if (BKeysBeside)
            return V2{float(box.left + PIE_MARGIN) + radius, float((box.top + box.bottom) / 2)};
        return V2{float((box.left + box.right) / 2), float((box.top + box.bottom) / 2)};
    };
    if (radius > 0)
    {
        auto pie = [&](const RECT& box, float share, SEGMENT bright, SEGMENT dark)
        {
            const V2 centre = centreOf(box);
            // Members take the turn from 0 up to the split and donors the rest: a donor share of
            // 0.25 puts the split at three quarters of the turn.
            const float split = (1 - share) * FULL_TURN;
            PSegments[bright]->Init(centre, 0, split, PIE_COLOURS[bright], radius);
            PSegments[dark]->Init(centre, split, FULL_TURN, PIE_COLOURS[dark], radius);
        };
        pie(PlayerBox, DonorShare(funds.PlayerFunds, funds.PlayerDonations), PLAYER_MEMBERS, PLAYER_DONORS);
        pie(OpponentBox, DonorShare(funds.OpponentFunds, funds.OpponentDonations), OPPONENT_MEMBERS,
            OPPONENT_DONORS);
    }

    // The keys: above and below the box, or one over the other to the right of the pie.
    auto keys = [&](const RECT& box, SEGMENT bright, SEGMENT dark)
    {
        if (BKeysBeside)
        {
            const V2 centre = centreOf(box);
            const int x = int(centre.x + radius) + PIE_MARGIN + KEY_GAP, cy = int(centre.y);
            Swatches[bright] = RECT{x, cy - KEY_ROW - SWATCH_HALF, x + SWATCH_WIDTH, cy - KEY_ROW + SWATCH_HALF};
            Swatches[dark] = RECT{x, cy + KEY_ROW - SWATCH_HALF, x + SWATCH_WIDTH, cy + KEY_ROW + SWATCH_HALF};
            // Centres the line of text on its swatch: a swatch from 100 to 110 and a line height
            // of 16 put the text's top at 97.
            for (const SEGMENT k : {bright, dark})
                KeyTexts[k] = POINT{x + LEGEND_LEFT, (Swatches[k].top + Swatches[k].bottom - lineHeight) / 2};
            return;
        }
        Swatches[bright] = RECT{box.left, box.top - SWATCH_TOP, box.left + SWATCH_WIDTH, box.top - SWATCH_GAP};
        Swatches[dark] =
            RECT{box.left, box.bottom + SWATCH_GAP, box.left + SWATCH_WIDTH, box.bottom + SWATCH_BOTTOM};
        KeyTexts[bright] = POINT{box.left + LEGEND_LEFT, box.top - LEGEND_ABOVE};
        KeyTexts[dark] = POINT{box.left + LEGEND_LEFT, box.bottom};
    };
    keys(PlayerBox, PLAYER_MEMBERS, PLAYER_DONORS);
    keys(OpponentBox, OPPONENT_MEMBERS, OPPONENT_DONORS);

    PlayerMid = (PlayerBox.top + PlayerBox.bottom) / 2;
    OpponentMid = (OpponentBox.top + OpponentBox.bottom) / 2;
    PlaceConnector(PlayerConnector, Area.right + KEY_END, PlayerMid, PlayerPanel, KEY_HALF);
    PlaceConnector(OpponentConnector, Area.right + KEY_END, OpponentMid, OpponentPanel, KEY_HALF);
    GUI_WindowBase::Resize();
}

void GUI_FundraisingChart::DrawGrid()
{
    GEngine* engine = GEngine::GetEngine();
    engine->FillRect(&Area, AREA_FILL);
    // The clip holds for the picture alone and is lifted before the lines, some of which lie right
    // on the area's edges.
    engine->ClipViewport(Area);
    Picture.Draw();
    engine->RestoreViewport();
    engine->SetTexture(nullptr);
    // The last row is the first at or above the top edge.
    int y = Area.bottom;
    engine->RenderLine(float(Area.left), float(y), float(Area.right), float(y), GRID_LINE);
    while (y > Area.top)
    {
        y -= GRID_STEP;
        engine->RenderLine(float(Area.left), float(y), float(Area.right), float(y), GRID_LINE);
    }
    // The width is a whole number of steps in both layouts, so the last line falls on the right
    // edge.
    for (int x = Area.left; x <= Area.right; x += GRID_STEP)
        engine->RenderLine(float(x), float(Area.top), float(x), float(Area.bottom), GRID_LINE);
}

// The distance between turns, used for the lines and the turn labels alike so that they stay
// aligned. The division drops the fraction and 1 is added: 400 units over 30 turns give 14. No
// turns give 0 rather than a division by zero.
int GUI_FundraisingChart::TurnStep() const
{
    return Turns > 0 ? (Area.right - Area.left) / Turns + 1 : 0;
}

void GUI_FundraisingChart::DrawLine()
{
    // The reveal is timed from the first draw, not from Initialise; Draw returns early while the
    // chart is hidden, so the animation does not run out unseen.
    if (!BRevealStarted)
    {
        BRevealStarted = true;
        RevealTimer.StartTimer();
    }
    RevealTimer.Update();
    const float t = std::clamp(float(RevealTimer.GetTotalTime() / MS_PER_SECOND) / REVEAL_SECONDS, 0.0f, 1.0f);
    GEngine* engine = GEngine::GetEngine();
    const bool clipped = t < 1;
    // Uncovers the area from its left edge: halfway through the reveal, a grid 400 wide shows its
    // left 200.
    if (clipped)
        engine->ClipViewport(
            RECT{Area.left, Area.top, Area.left + int(float(Area.right - Area.left) * t), Area.bottom});
    // A line needs two points, so a single turn draws none. Entry 0 lies at the right edge and
    // higher entries follow leftwards.
    if (Turns > 1)
    {
        int x = Area.right;
        const int step = TurnStep();
        for (int i = 0; i + 1 < Turns; ++i)
        {
            engine->RenderThickLine(V2{float(x), PlayerLine[i]}, V2{float(x - step), PlayerLine[i + 1]}, LINE_WIDTH,
                                    PLAYER_LINE);
            engine->RenderThickLine(V2{float(x), OpponentLine[i]}, V2{float(x - step), OpponentLine[i + 1]},
                                    LINE_WIDTH, OPPONENT_LINE);
            x -= step;
        }
    }
    // Must match the condition above, so that the viewport is restored only when it was clipped
    // here.
    if (clipped)
        engine->RestoreViewport();
}

// Paints from back to front: panels and connectors, then the grid and the lines, then the texts,
// and last the pies and swatches. Texts are only queued on the way, and the colours of lines, pies
// and swatches rely on no texture being set.
void GUI_FundraisingChart::Draw()
{
    if (!BVisible)
        return;
    GEngine* engine = GEngine::GetEngine();
    engine->SetTexture(nullptr);
    engine->FillRect(&PlayerPanel, PLAYER_PANEL);
    engine->FillRect(&OpponentPanel, OPPONENT_PANEL);
    engine->SetTexture(nullptr);
    PlayerConnector.Draw();
    OpponentConnector.Draw();

    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    const uint32_t black = game.ColorBlack;
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddQueueString(Title, float(Area.left), float(Area.top - TITLE_ABOVE), black, 0, LibTextEngine::ALIGN_LEFT);

    DrawGrid();
    DrawLine();
    GUI_ChartScale::QueueValues(Area, Scale, ScaleValues, SIM_MoneyText, black);
    GUI_ChartScale::QueueTurns(Area, float(TurnStep()), Turns, SIM_GetGameplay().CurrentTurn,
                               float(Area.bottom + TURNS_DROP), black);
    // Chosen again so that the labels below do not depend on the font the scale's helpers leave
    // behind.
    game.SetFont(APP_Game::FONT_SEMIBOLD);

    const float keyLeft = float(Area.right + KEY_START), keyRight = float(Area.right + KEY_END);
    engine->RenderThickLine(V2{keyLeft, float(PlayerMid)}, V2{keyRight, float(PlayerMid)}, LINE_WIDTH, PLAYER_LINE);
    engine->RenderThickLine(V2{keyLeft, float(OpponentMid)}, V2{keyRight, float(OpponentMid)}, LINE_WIDTH,
                            OPPONENT_LINE);
    text.AddQueueString(YouLabel, keyLeft, float(PlayerMid - LABEL_ABOVE), black, 0, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(OpponentLabel, keyLeft, float(OpponentMid - LABEL_ABOVE), black, 0,
                        LibTextEngine::ALIGN_LEFT);
    for (int k = 0; k < SEGMENT_COUNT; ++k)
    {
        // The key's texts have only the room to the chart's edge: a longer one is drawn smaller.
        const std::string& label = (k == PLAYER_MEMBERS || k == OPPONENT_MEMBERS) ? MemberLabel : DonorLabel;
        text.AddQueueStringFitted(label, float(KeyTexts[k].x), float(KeyTexts[k].y), black, 0,
                                  LibTextEngine::ALIGN_LEFT, float(Rect.right - KeyTexts[k].x));
    }
    // Flushes the queued texts now, before the pies and swatches are painted.
    text.ProcessTextQueue(-1);

    DrawChildren();
    // Drawing the children may leave a texture set, which the plain swatches must not pick up.
    engine->SetTexture(nullptr);
    for (int k = 0; k < SEGMENT_COUNT; ++k)
        engine->FillRect(&Swatches[k], PIE_COLOURS[k].Packed());
}
