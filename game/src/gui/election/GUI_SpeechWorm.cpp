/*
 * Works out how average approval would change as each chosen soundbyte is heard, and draws that
 * change as a line revealed over time. Initialise makes the cards, fills Points and lays out the
 * chart. Points holds changes from the starting approval, and Scale fits them to the chart's half
 * height for both DrawWorm and GetRelativeHappiness, so the crowd follows the same line the player
 * sees. The voters are only read. Drawing the line or asking for the happiness needs an open
 * GUI_SpeechProgress, which supplies the progress.
 */
#include "GUI_SpeechWorm.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GRandom.h"
#include "GUI_SoundByte.h"
#include "GUI_SpeechProgress.h"
#include "LibTextEngine.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Soundbyte.h"
#include "SIM_SpeechManager.h"
#include "SIM_Voter.h"
#include "SIM_VoterManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void GUI_SpeechWorm::Initialise()
{
    // The cards keep the order of Chosen, which is also the order in which the samples are worked
    // out, so each card belongs to its own stretch of the line.
    for (SIM_Soundbyte* soundbyte : SIM_GetSpeechManager().Chosen)
    {
        auto* card = new GUI_SoundByte(soundbyte, GUI_SoundByte::STYLE_CHART);
        card->Initialise();
        AddChild(card);
        SoundbyteCards.push_back(card);
    }
    CalculateChartPoints();
    Resize();
}

float GUI_SpeechWorm::GetCurrentApproval()
{
    const std::vector<SIM_Voter*>& voters = SIM_GetVoterManager().Voters;
    // Without voters there is no average, and the division below would be by zero.
    if (voters.empty())
        return 0;
    double total = 0;
    for (const SIM_Voter* voter : voters)
        total += voter->Value;
    return float(total / double(voters.size()));
}

float GUI_SpeechWorm::Lerp(float a, float b, float t)
{
    const float rise = b - a;
    const float wobble = rise < FLAT_RISE ? GRandom::UIRandReal(-FLAT_WOBBLE, FLAT_WOBBLE)
                                          : GRandom::UIRandReal(-RISE_WOBBLE, RISE_WOBBLE) * rise;
    // The wobble is added to the straight-line value: halfway from 0 to 0.2 is 0.1 before it.
    return a + t * rise + wobble;
}

void GUI_SpeechWorm::CalculateChartPoints()
{
    std::fill(std::begin(Points), std::end(Points), -1.0f);
    // Subtracted from each sample below, so the line starts at 0 and shows change, not approval
    // itself.
    const float a0 = GetCurrentApproval();
    Points[0] = 0;
    const std::vector<SIM_Soundbyte*>& chosen = SIM_GetSpeechManager().Chosen;
    const std::vector<SIM_Voter*>& voters = SIM_GetVoterManager().Voters;
    const float effect = SIM_GetSimConfig().Get(EFFECT_CONSTANT);
    // The only opener gives 1 to 4 soundbytes; more would not fit the bands.
    const int n = std::min(int(chosen.size()), GUI_SoundByte::MAX_SELECTED);
    if (n == 0)
    {
        std::fill(std::begin(Points), std::end(Points), 0.0f);
        ScaleToPoints();
        return;
    }
    const int step = POINTS / n;
    for (int k = 0; k < n; ++k)
    {
        double total = 0;
        for (const SIM_Voter* voter : voters)
        {
            float x = voter->Value;
            // Adds up soundbytes 0 to k, starting again from the voter's present value, so sample
            // k holds the joint effect of all heard so far. A strength of 2, a membership of 1 and
            // an effect of 0.01 move the voter by 0.02.
            for (int j = 0; j <= k; ++j)
            {
                const SIM_Soundbyte* s = chosen[size_t(j)];
                if (s->POpposite)
                    x -= s->NegativeStrength * voter->GetMembership(s->POpposite) * effect;
                if (s->PTarget)
                    x += s->PositiveStrength * voter->GetMembership(s->PTarget) * effect;
            }
            // Clamped once after the whole sum, so a voter at 0.95 with gains of 0.08 counts as 1
            // and not 1.03.
            total += std::clamp(x, -1.0f, 1.0f);
        }
        Points[SampleIndex(k, n)] = voters.empty() ? 0.0f : float(total / double(voters.size())) - a0;
    }
    Points[1] = Lerp(Points[0], Points[2], 0.5f);
    for (int k = 0; k < n; ++k)
    {
        const int at = SampleIndex(k, n);
        // Holds the line near the soundbyte's sample until the next one. Each wobble starts from
        // the sample itself, not from the point before, so the line does not drift away.
        for (int i = 1; i < step; ++i)
        {
            const float wobble = GRandom::UIRandReal(-HOLD_WOBBLE, HOLD_WOBBLE);
            // Counted from the sample's index, the last stretch may reach past the end of the
            // array.
            if (at + i < POINTS)
                Points[at + i] = Points[at] + wobble;
        }
    }
    ScaleToPoints();
}

void GUI_SpeechWorm::ScaleToPoints()
{
    float largest = 0;
    for (float p : Points)
        largest = std::max(largest, std::fabs(p));
    // A flat worm has no excursion to scale by: it keeps the scale of 1 and labels of 0%.
    const float span = HEADROOM * largest;
    // A span of 0.05 gives a scale of 20: a point of 0.02 is drawn at 0.4 of the half height, and
    // the labels read +5% and -5%.
    Scale = span > 0 ? 1.0f / span : 1.0f;
    char label[32];
    std::snprintf(label, sizeof label, "+%.0f%%", double(span * 100));
    TopLabel = label;
    std::snprintf(label, sizeof label, "-%.0f%%", double(span * 100));
    BottomLabel = label;
}

float GUI_SpeechWorm::GetRelativeHappiness() const
{
    GASSERT(GUI_SpeechProgress::PTheWindow);
    // A progress of 1 would give the index POINTS, one past the end, so it is held at the last
    // point.
    const int i = std::min(int(GUI_SpeechProgress::GetProgress() * POINTS), POINTS - 1);
    return std::clamp(Points[i] * Scale, -1.0f, 1.0f);
}

void GUI_SpeechWorm::Resize()
{
    const int L = Rect.left, T = Rect.top, R = Rect.right, B = Rect.bottom;
    const int height = std::max(0, B - T - CHART_TOP);
    // Width and height are cut down to whole multiples of GRID, so that the grid's last lines fall
    // on the chart's edges. If GRID were 20, a height of 210 would become 200.
    ChartRect = {L + CHART_LEFT, T + CHART_TOP, R - CHART_RIGHT - ((R - L - CHART_LEFT - CHART_RIGHT) % GRID),
                 T + CHART_TOP + GRID * (height / GRID)};
    const int n = int(SoundbyteCards.size());
    if (n > 0)
    {
        // The same whole-number division as the bands in DrawChartGrid, so each card stands
        // exactly over its band.
        const int w = (ChartRect.right - ChartRect.left) / n;
        for (int k = 0; k < n; ++k)
        {
            SoundbyteCards[size_t(k)]->SetPosition(float(ChartRect.left + k * w), float(T),
                                                   float(ChartRect.left + (k + 1) * w), float(T + CARD_HEIGHT));
        }
    }
    GUI_WindowBase::Resize();
}

void GUI_SpeechWorm::DrawChartGrid()
{
    GEngine* engine = GEngine::GetEngine();
    const RECT& c = ChartRect;
    const int mid = (c.top + c.bottom) / 2;
    engine->FillRect(&c, CHART_FILL);
    for (int y = c.bottom; y >= c.top; y -= GRID)
        engine->RenderLine(float(c.left), float(y), float(c.right), float(y), GRID_LINE);
    for (int x = c.left; x <= c.right; x += GRID)
        engine->RenderLine(float(x), float(c.top), float(x), float(c.bottom), GRID_LINE);
    const int n = std::max(1, int(SoundbyteCards.size()));
    const int band = (c.right - c.left) / n;
    // Shades every second band, starting with the second, so neighbouring soundbytes can be told
    // apart. A single soundbyte gets no shading.
    for (int k = 1; k < n; k += 2)
    {
        const RECT shade{c.left + k * band, c.top, c.left + (k + 1) * band, c.bottom};
        engine->FillRect(&shade, BAND_SHADOW);
    }
    engine->RenderThickLine(V2{float(c.left), float(mid)}, V2{float(c.right), float(mid)}, ZERO_LINE_WIDTH, ZERO_LINE);
    engine->FrameRect(&c, ZERO_LINE);
}

void GUI_SpeechWorm::DrawGridBeneath()
{
    DrawChartGrid();
    BGridDrawnBeneath = true;
}

void GUI_SpeechWorm::DrawWorm()
{
    GASSERT(GUI_SpeechProgress::PTheWindow);
    GEngine* engine = GEngine::GetEngine();
    const RECT& c = ChartRect;
    const int mid = (c.top + c.bottom) / 2;
    const int half = (c.bottom - c.top) / 2;
    // POINTS points have POINTS - 1 gaps between them, which puts the last point on the chart's
    // right edge.
    const float dx = float(c.right - c.left) / float(POINTS - 1);
    const float p = GUI_SpeechProgress::GetProgress();
    // The whole line is drawn each time and the clip reveals it from the left: at progress 0.25 a
    // chart 800 wide shows its first 200 pixels.
    const RECT clip{c.left, c.top, int(float(c.left) + float(c.right - c.left) * p), c.bottom};
    // Returns before the viewport is clipped, so there is nothing to restore.
    if (clip.right <= clip.left)
        return;
    engine->ClipViewport(clip);
    // Plain colour, whatever was drawn before it (the grid may have been drawn beneath).
    engine->SetTexture(0, nullptr);
    // Screen y grows downwards, so a gain is subtracted from the middle: a scaled 1 lies on the
    // top edge, 0 on the zero line and -1 at the bottom.
    auto y = [&](int j) { return float(mid) - std::clamp(Points[j] * Scale, -1.0f, 1.0f) * float(half); };
    for (int i = 0; i + 1 < POINTS; ++i)
        engine->RenderThickLine(V2{float(c.left) + float(i) * dx, y(i)}, V2{float(c.left) + float(i + 1) * dx, y(i + 1)},
                                WORM_WIDTH, WORM_COLOUR);
    engine->RestoreViewport();
}

void GUI_SpeechWorm::Draw()
{
    if (!BVisible)
        return;
    DrawChildren();
    // The mark is good for one Draw only. If DrawGridBeneath has not run again before the next
    // one, the grid is drawn here, between the cards and the line.
    if (BGridDrawnBeneath)
        BGridDrawnBeneath = false;
    else
        DrawChartGrid();
    DrawWorm();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddQueueString(TopLabel, float(ChartRect.left - LABEL_OFFSET), float(ChartRect.top + TOP_LABEL_Y),
                        game.ColorBlack, float(LABEL_WIDTH), LibTextEngine::ALIGN_RIGHT);
    text.AddQueueString(BottomLabel, float(ChartRect.left - LABEL_OFFSET), float(ChartRect.bottom - BOTTOM_LABEL_Y),
                        game.ColorBlack, float(LABEL_WIDTH), LibTextEngine::ALIGN_RIGHT);
    text.ProcessTextQueue(-1);
}
