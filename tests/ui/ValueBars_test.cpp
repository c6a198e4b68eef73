// The three value bars on a test screen: each case's fill is checked twice, as the placed pieces
// and as the colours drawn at the bar's middle row, and a plus/minus bar is clicked.
#include "APP_Game.h"
#include "GUI_ButtonText.h"
#include "GUI_PlusMinusBar.h"
#include "GUI_RoundedValueBar.h"
#include "GUI_ValueBar.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
// The panel the bars sit on, one bar a row with its case named at the left.
constexpr int BARS_PANEL_LEFT = 40, BARS_PANEL_TOP = 30, BARS_PANEL_RIGHT = 984, BARS_PANEL_BOTTOM = 740;
// The rows start at 60 and step by 34, so the 18 rows the screen test adds end with a bar at 638
// to 664, inside the panel's bottom of 740. More rows, or a larger step, must still fit above it.
constexpr int LABEL_X = 70, BAR_LEFT = 420, BAR_WIDTH = 200, ROW_TOP = 60, ROW_STEP = 34;
// A spot of the panel that nothing covers.
constexpr int PANEL_SPOT_X = 900, PANEL_SPOT_Y = 50;

// AddRow both places a bar and records its label, so the labels' count doubles as the row index.
// Draw puts the frame down first, then the bars, then the labels as queued text.
class BarPanel : public GUI_WindowBase
{
  public:
    BarPanel()
    {
        Frame.SetTexture("window_background.dds");
        SetPosition(BARS_PANEL_LEFT, BARS_PANEL_TOP, BARS_PANEL_RIGHT, BARS_PANEL_BOTTOM);
        Frame.SetPosition(Rect, 20, true);
    }
    void Draw() override
    {
        Frame.Draw();
        DrawChildren();
        GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
        for (const auto& [text, y] : Labels)
            GetTextEngine().AddQueueString(text, LABEL_X, float(y), GetGame().ColorDarkGrey, 330,
                                           LibTextEngine::ALIGN_LEFT);
        GetTextEngine().ProcessTextQueue(-1);
    }
    // A row of the given height; the bar's top.
    int AddRow(GUI_WindowBase* bar, const std::string& label, int height)
    {
        // The row number is the count of labels so far, so the label may only be appended after
        // this: the first row is at 60, the second at 94.
        const int top = ROW_TOP + int(Labels.size()) * ROW_STEP;
        bar->SetPosition(BAR_LEFT, float(top), BAR_LEFT + BAR_WIDTH, float(top + height));
        AddChild(bar);
        Labels.emplace_back(label, top + height / 2 - 14);
        return top;
    }
    GUI_WindowBackground Frame;
    std::vector<std::pair<std::string, int>> Labels;
};

// The values index known[] in Classify and names[] in BandName, so the three lists must keep one
// order.
enum BAND
{
    RED,
    AMBER,
    GREEN,
    TRACK,
    PANEL,
};

int Distance(Colour a, Colour b)
{
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
}

Colour Middle(const LibColor& top, const LibColor& bottom)
{
    // Each channel is averaged in whole numbers, giving the colour halfway down a two-colour
    // gradient, which is what the sampled middle row shows.
    return {(top.r + bottom.r) / 2, (top.g + bottom.g) / 2, (top.b + bottom.b) / 2};
}

// The nearest of the colours a value bar's middle row can show.
BAND Classify(Colour c, Colour panel)
{
    const Colour known[] = {Middle(GUI_ValueBar::RED_TOP, GUI_ValueBar::RED_BOTTOM),
                            Middle(GUI_ValueBar::AMBER_TOP, GUI_ValueBar::AMBER_BOTTOM),
                            Middle(GUI_ValueBar::GREEN_TOP, GUI_ValueBar::GREEN_BOTTOM),
                            {210, 216, 225},
                            panel};
    int best = 0;
    // Only a strictly smaller distance replaces the best, so a tie keeps the earlier band. Some
    // band is returned however far off the colour is; the answer means "nearest", not "equal".
    for (int i = 1; i < 5; ++i)
        if (Distance(c, known[i]) < Distance(c, known[best]))
            best = i;
    return BAND(best);
}

const char* BandName(int band)
{
    static const char* const names[] = {"red", "amber", "green", "track", "panel"};
    return names[band];
}

// The pixel columns the drawn fill pieces cover, from the placed vertices (pixel centres).
std::pair<float, float> FillSpan(const GUI_ValueBar& bar)
{
    // The span starts inside out and each placed piece widens it. With all the pieces parked it
    // would stay inside out, so the caller skips the cases that expect no fill.
    float from = 1e9f, to = -1e9f;
    for (int i = GUI_ValueBar::FILL_LEFT; i <= GUI_ValueBar::FILL_RIGHT; ++i)
    {
        const BaseSprite& piece = bar.Sprites[i];
        if (piece.vertices[0].x < -1000) // parked
            continue;
        from = std::min(from, piece.vertices[0].x);
        to = std::max(to, piece.vertices[1].x);
    }
    // Vertices sit half a pixel into their column: an x of 470.5 gives column 470, which is 50
    // from the bar's left edge.
    return {from - 0.5f, to - 0.5f};
}

float PieceWidth(const BaseSprite& piece)
{
    // A piece without width gives that width back and its vertices are not consulted.
    return piece.width > 0 ? piece.vertices[1].x - piece.vertices[0].x : piece.width;
}

int Clicks = 0, BarActions = 0;
// Starts at a value no click passes on, so the 0 expected later shows that the callback really
// ran.
unsigned long BarArgument = 99;
void OnScreenButton(unsigned long)
{
    ++Clicks;
}
void OnBar(unsigned long argument)
{
    ++BarActions;
    BarArgument = argument;
}
} // namespace

// The bars are built and their vertices checked with the render lock held; then the lock is
// released, the frames are drawn and the same cases are checked again as pixels. The tops kept for
// each row tie the second half to the first.
TEST(ValueBars, FillsAndBandsOnScreen)
{
    // The screen registers itself as the program's first mode when constructed, so it has to exist
    // before the harness starts.
    WidgetScreen screen;
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    auto* panel = new BarPanel;

    // Value bars: the fill's columns [From, To) from the bar's left edge, and its band.
    struct Case
    {
        const char* Label;
        int Form;
        bool HideAtZero;
        float Input;
        bool Invert;
        float Stored;
        BAND Band; // PANEL: no fill drawn
        // Form 0 fills from the left, 0.5 of 200 pixels being 0 to 100. Form 1 grows from the
        // centre at 100 with 100 pixels to a side, so -0.3 covers 70 to 100 and 0.8 covers 100 to
        // 180. A PANEL case's columns are not read.
        int From, To;
    };
    const Case cases[] = {
        {"0.5: amber", 0, false, 0.5f, false, 0.5f, AMBER, 0, 100},
        {"0.2 inverted: green", 0, false, 0.2f, true, 0.2f, GREEN, 0, 40},
        {"0.2: red", 0, false, 0.2f, false, 0.2f, RED, 0, 40},
        {"1.7: stored as 1", 0, false, 1.7f, false, 1.0f, GREEN, 0, 200},
        {"-0.3: stored as 0, two caps", 0, false, -0.3f, false, 0.0f, RED, 0, 16},
        {"0, hidden at zero", 0, true, 0.0f, false, 0.0f, PANEL, 0, 16},
        {"-0.3 plus/minus: kept", 1, false, -0.3f, false, -0.3f, RED, 70, 100},
        {"-0.5 plus/minus", 1, false, -0.5f, false, -0.5f, RED, 50, 100},
        {"0.8 plus/minus", 1, false, 0.8f, false, 0.8f, GREEN, 100, 180},
        {"1.7 plus/minus: stored as 1", 1, false, 1.7f, false, 1.0f, GREEN, 100, 200},
    };
    std::vector<GUI_ValueBar*> bars;
    std::vector<int> tops;
    std::vector<GUI_RoundedValueBar*> roundBars;
    std::vector<int> roundTops;
    std::vector<int> pmTops;
    const int cx = BAR_LEFT + BAR_WIDTH / 2;
    int fadedTop = 0, forcedTop = 0;
    // The bars take their textures as they are built.
    std::optional<RenderLocked> lock;
    // Held in an optional so that it can be released part-way through the test, before the frames
    // are stepped, while the bars' lists stay in scope.
    lock.emplace();
    for (const Case& c : cases)
    {
        auto* bar = new GUI_ValueBar;
        tops.push_back(panel->AddRow(bar, c.Label, int(GUI_ValueBar::HEIGHT)));
        // The place, the form and the hiding flag are all set before SetPercentage, which lays out
        // the fill pieces: their vertices are checked below before any frame is drawn.
        bar->PlusMinusForm = c.Form;
        bar->BHideAtZero = c.HideAtZero;
        bar->SetPercentage(c.Input, c.Invert);
        bars.push_back(bar);
    }
    // Faded out, then set again: the fill comes back opaque, the track stays clear.
    auto* faded = new GUI_ValueBar;
    fadedTop = panel->AddRow(faded, "faded, then 0.7", int(GUI_ValueBar::HEIGHT));
    faded->SetPercentage(0.4f, false);
    faded->SetBrightness(0);
    EXPECT_EQ(faded->FillTop.a, 0);
    // The top byte of a packed colour is its alpha.
    EXPECT_EQ(faded->Sprites[GUI_ValueBar::FILL_MIDDLE].vertices[0].diffuse >> 24, 0u);
    faded->SetPercentage(0.7f, false);
    EXPECT_EQ(faded->FillTop.a, 255);
    EXPECT_EQ(faded->FillBottom.a, 255);
    EXPECT_EQ(faded->Background.a, 0);
    EXPECT_EQ(faded->Sprites[GUI_ValueBar::BG_MIDDLE].vertices[0].diffuse >> 24, 0u);

    // A forced gradient replaces the band's until the next SetPercentage.
    auto* forced = new GUI_ValueBar;
    forcedTop = panel->AddRow(forced, "0.6, forced blue", int(GUI_ValueBar::HEIGHT));
    forced->SetPercentage(0.6f, false);
    forced->ForceColors(LibColor(60, 110, 230, 255), LibColor(30, 60, 170, 255));
    // Vertex 0 carries the gradient's top colour and vertex 3 its bottom one.
    EXPECT_EQ(forced->Sprites[GUI_ValueBar::FILL_LEFT].vertices[0].diffuse,
              LibColor(60, 110, 230, 255).Packed());
    EXPECT_EQ(forced->Sprites[GUI_ValueBar::FILL_RIGHT].vertices[3].diffuse,
              LibColor(30, 60, 170, 255).Packed());

    // The plus/minus form at -0.5 on 200 pixels: 50 to the left, a 42-pixel middle and the
    // 8-pixel left cap; the right cap is parked off screen.
    const GUI_ValueBar& half = *bars[7];
    // bars[7] is the "-0.5 plus/minus" row; a case inserted before it in the table moves this
    // index.
    EXPECT_FLOAT_EQ(PieceWidth(half.Sprites[GUI_ValueBar::FILL_MIDDLE]), 42);
    EXPECT_FLOAT_EQ(PieceWidth(half.Sprites[GUI_ValueBar::FILL_LEFT]), 8);
    EXPECT_FLOAT_EQ(half.Sprites[GUI_ValueBar::FILL_LEFT].vertices[0].x, BAR_LEFT + 50 + 0.5f);
    EXPECT_LT(half.Sprites[GUI_ValueBar::FILL_RIGHT].vertices[1].x, -1000);

    // Rounded bars in a blue gradient.
    struct Rounded
    {
        const char* Label;
        float Fraction;
        // The widths add up to the fraction of 200 pixels: 10% is 20, a whole 16-pixel left cap
        // and 4 of the right one; 5% is 10, less than one cap, so the left cap itself is cut; 60%
        // is 120, which leaves 88 between two whole caps.
        float Left, Middle, Right; // widths of the fill pieces
        // A cap's u grows by 1/64 a pixel, from 0 on the left cap and from 0.75 on the right: 10
        // pixels of the left end at 0.15625, 4 pixels of the right at 0.75 + 0.0625 = 0.8125.
        // Cutting thus crops the picture and does not squeeze it.
        float LeftU1, RightU1;
    };
    const Rounded rounded[] = {
        {"rounded 10%: cut right cap", 0.10f, 16, 0, 4, 0.25f, 0.8125f},
        {"rounded 5%: cut left cap", 0.05f, 10, 0, 0, 0.15625f, 0.75f},
        {"rounded 60%", 0.60f, 16, 88, 16, 0.25f, 1.0f},
    };
    for (const Rounded& r : rounded)
    {
        auto* bar = new GUI_RoundedValueBar;
        roundTops.push_back(panel->AddRow(bar, r.Label, int(GUI_RoundedValueBar::HEIGHT)));
        bar->SetColor(LibColor(60, 110, 230, 255), LibColor(30, 60, 170, 255));
        bar->SetPercentage(r.Fraction);
        // Resize comes after the colour and the fraction, and before the pieces are read.
        bar->Resize();
        roundBars.push_back(bar);
        SCOPED_TRACE(r.Label);
        // The three fill pieces follow one another in Sprites, so fill[0], fill[1] and fill[2] are
        // left, middle and right.
        const BaseSprite* fill = &bar->Sprites[GUI_RoundedValueBar::FILL_LEFT];
        EXPECT_FLOAT_EQ(fill[0].width, r.Left);
        EXPECT_FLOAT_EQ(fill[1].width, r.Middle);
        EXPECT_FLOAT_EQ(fill[2].width, r.Right);
        EXPECT_FLOAT_EQ(fill[0].vertices[1].u, r.LeftU1);
        EXPECT_FLOAT_EQ(fill[2].vertices[1].u, r.RightU1);
        EXPECT_FLOAT_EQ(fill[0].vertices[0].x, BAR_LEFT + 0.5f);
    }

    // Plus/minus bars: one switched through its values, then three to look at.
    {
        GUI_PlusMinusBar bar;
        bar.SetPosition(BAR_LEFT, 0, BAR_LEFT + BAR_WIDTH, 26);
        struct Step
        {
            float Value;
            float Inner, Middle, Outer;
        };
        // The pieces share |value| x 100 pixels, the outer end first: 10 is a cut outer end, 20 is
        // 16 + 4, 50 is 16 + 26 + 8. The last step repeats the first to show that pieces grown for
        // 0.5 shrink back to nothing.
        const Step steps[] = {{0.1f, 0, 0, 10}, {0.2f, 0, 4, 16}, {0.5f, 8, 26, 16}, {0.1f, 0, 0, 10}};
        for (const Step& s : steps)
        {
            SCOPED_TRACE(s.Value);
            bar.SetValue(s.Value);
            // The pieces are laid out again from the new value here, so each SetValue is followed
            // by it before widths are read.
            bar.Initialise();
            EXPECT_FLOAT_EQ(bar.Sprites[GUI_PlusMinusBar::FILL_INNER].width, s.Inner);
            EXPECT_FLOAT_EQ(bar.Sprites[GUI_PlusMinusBar::FILL_MIDDLE].width, s.Middle);
            EXPECT_FLOAT_EQ(bar.Sprites[GUI_PlusMinusBar::FILL_OUTER].width, s.Outer);
            // The outer end always reaches a = |value| x 100 from the centre.
            EXPECT_FLOAT_EQ(bar.Sprites[GUI_PlusMinusBar::FILL_OUTER].vertices[1].x, cx + s.Value * 100);
        }
        // The bar still holds 0.1 from the last step. Its 10-pixel outer piece starts at u =
        // 0.6875 and runs to the tip, so the cut is taken from the inner side.
        EXPECT_FLOAT_EQ(bar.Sprites[GUI_PlusMinusBar::FILL_OUTER].vertices[0].u, 1 - 10.0f / 32);
        // A negative value grows left, mirrored; its colour is the red one.
        bar.SetValue(-0.5f);
        bar.Initialise();
        const BaseSprite& outer = bar.Sprites[GUI_PlusMinusBar::FILL_OUTER];
        // At -0.5 the tip is the piece's left edge, 50 pixels left of the centre. Its u runs
        // backwards from 1 to 0.5, 16 pixels at 1/32 each, which is the mirroring.
        EXPECT_FLOAT_EQ(outer.vertices[0].x, cx - 50);
        EXPECT_FLOAT_EQ(outer.vertices[0].u, 1);
        EXPECT_FLOAT_EQ(outer.vertices[1].u, 0.5f);
        EXPECT_FLOAT_EQ(bar.Sprites[GUI_PlusMinusBar::FILL_INNER].vertices[1].x, cx);
        EXPECT_EQ(outer.vertices[0].diffuse, GUI_PlusMinusBar::MINUS_TOP.Packed());
    }
    const float plusMinus[] = {0.5f, -0.5f, 0.1f};
    for (float value : plusMinus)
    {
        auto* bar = new GUI_PlusMinusBar;
        char label[32];
        std::snprintf(label, sizeof label, "effect %+.1f", value);
        pmTops.push_back(panel->AddRow(bar, label, 26));
        bar->SetValue(value);
        bar->Initialise();
    }
    lock.reset();
    panel->AddToGUI();
    // The pointer is parked outside the panel, whose corner is at 40, 30.
    ui.MoveMouse(5, 5);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("value_bars");

    // The panel is textured, so its colour is read from the drawn frame instead of being written
    // down as a constant.
    const Colour panelColour = ui.PixelAt(PANEL_SPOT_X, PANEL_SPOT_Y);
    auto expectBand = [&](int x, int y, BAND band, const char* label)
    {
        // On two const char pointers EXPECT_EQ compares addresses. That works because both come
        // from BandName's single static table, and a failure then prints the bands' names.
        EXPECT_EQ(BandName(Classify(ui.PixelAt(x, y), panelColour)), BandName(band))
            << label << " at column " << x - BAR_LEFT;
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Label);
        EXPECT_FLOAT_EQ(bars[i]->Value, c.Stored);
        const int y = tops[i] + 8;
        if (c.Band == PANEL)
        {
            // Column 6 lies within the 16 pixels the two caps cover at zero when they are not
            // hidden, so track there shows that the caps are gone.
            expectBand(BAR_LEFT + 6, y, TRACK, c.Label);
            expectBand(BAR_LEFT + 100, y, TRACK, c.Label);
            continue;
        }
        const auto [from, to] = FillSpan(*bars[i]);
        EXPECT_FLOAT_EQ(from, BAR_LEFT + c.From);
        EXPECT_FLOAT_EQ(to, BAR_LEFT + c.To);
        // The samples keep three columns clear of either end of the fill: for 0 to 16 they are
        // columns 3 and 12.
        expectBand(BAR_LEFT + c.From + 3, y, c.Band, c.Label);
        expectBand(BAR_LEFT + c.To - 4, y, c.Band, c.Label);
        // The track is sampled beside the fill only where there is room: a fill ending at 180 is
        // checked at 183, one ending at 200 is not, and one starting at 0 has no track to its
        // left.
        if (c.To + 3 < BAR_WIDTH - 4)
            expectBand(BAR_LEFT + c.To + 3, y, TRACK, c.Label);
        if (c.From - 3 > 4)
            expectBand(BAR_LEFT + c.From - 3, y, TRACK, c.Label);
    }
    // 0.7 fills 140 pixels, so column 100 is fill. Column 170 is past it, where the clear track
    // lets the panel show through.
    expectBand(BAR_LEFT + 100, fadedTop + 8, GREEN, "faded");
    expectBand(BAR_LEFT + 170, fadedTop + 8, PANEL, "faded");
    const Colour blue = ui.PixelAt(BAR_LEFT + 60, forcedTop + 8);
    EXPECT_GT(blue.B, blue.R + 80) << "forced colours";

    // The margin of 80 tells the fill from the track, whose blue is only 15 above its red; the
    // gradient's middle, 45, 85, 200, passes easily.
    auto isBlue = [](Colour c) { return c.B > c.R + 80; };
    for (size_t i = 0; i < std::size(rounded); ++i)
    {
        SCOPED_TRACE(rounded[i].Label);
        const int y = roundTops[i] + 13;
        // The fills end at 20, 10 and 120 pixels; each is sampled halfway along and 4 pixels past
        // its end.
        const int end = int(rounded[i].Fraction * BAR_WIDTH);
        EXPECT_TRUE(isBlue(ui.PixelAt(BAR_LEFT + end / 2, y)));
        EXPECT_FALSE(isBlue(ui.PixelAt(BAR_LEFT + end + 4, y)));
    }

    auto isGreen = [](Colour c) { return c.G > c.R + 40 && c.G > c.B + 40; };
    auto isRed = [](Colour c) { return c.R > c.G + 80; };
    // 13 is half of the 26-pixel height these rows were given.
    const int y0 = pmTops[0] + 13, y1 = pmTops[1] + 13, y2 = pmTops[2] + 13;
    // 0.5 reaches 50 pixels right of the centre, so 25 and 46 are green while 56 and the left side
    // are not. The -0.5 bar mirrors this in red, and 0.1 reaches 10, between the samples at 5 and
    // 14.
    EXPECT_TRUE(isGreen(ui.PixelAt(cx + 25, y0)));
    EXPECT_TRUE(isGreen(ui.PixelAt(cx + 46, y0)));
    EXPECT_FALSE(isGreen(ui.PixelAt(cx + 56, y0)));
    EXPECT_FALSE(isGreen(ui.PixelAt(cx - 25, y0)));
    EXPECT_TRUE(isRed(ui.PixelAt(cx - 25, y1)));
    EXPECT_FALSE(isRed(ui.PixelAt(cx + 25, y1)));
    EXPECT_TRUE(isGreen(ui.PixelAt(cx + 5, y2)));
    EXPECT_FALSE(isGreen(ui.PixelAt(cx + 14, y2)));
    delete panel;
}

// The screen offers a click to the window manager first and to its own buttons only when no window
// takes it, so the button's count shows whether the bar took the click. The counts run on through
// the whole test.
TEST(ValueBars, PlusMinusBarTakesItsClicks)
{
    WidgetScreen screen;
    UIHarness ui(800, 600);
    ASSERT_TRUE(ui.Start());
    // A button of the screen lies under the bar and beside it.
    auto* under = new GUI_ButtonText("", OnScreenButton, 0);
    // The button spans 100 to 700 and the bar 200 to 400 within it: x = 300 and 250 hit both, x =
    // 600 only the button.
    under->SetPosition(100, 100, 700, 160);
    screen.AddButton(under);
    auto* bar = new GUI_PlusMinusBar;
    {
        // The lock covers the bar's placing and layout and ends with this block, before a frame is
        // stepped.
        RenderLocked lock;
        bar->SetPosition(200, 117, 400, 143);
        bar->SetValue(0.3f);
        bar->Initialise();
    }
    bar->AddToGUI();
    ui.StepFrames(1);

    ui.Click(300, 130);
    EXPECT_EQ(Clicks, 0) << "consumed without an action";
    ui.Click(600, 130);
    EXPECT_EQ(Clicks, 1) << "beside the bar the screen's button is clicked";

    bar->PCallback = OnBar;
    ui.Click(250, 130);
    EXPECT_EQ(BarActions, 1);
    EXPECT_EQ(BarArgument, 0u);
    EXPECT_EQ(Clicks, 1);

    // A hidden bar takes nothing.
    bar->BVisible = false;
    ui.Click(250, 130);
    EXPECT_EQ(BarActions, 1);
    // The same spot that the bar answered a moment ago now reaches the button under it.
    EXPECT_EQ(Clicks, 2);
    delete bar;
}
