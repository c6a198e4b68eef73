// The harness's layout check on a small screen of its own: a string past its window's edge, two
// strings over each other, a button's label outside the button's window, and a clean window with
// a wrapped paragraph and a string drawn twice in its place that gives no finding; the boxes it
// measures are those of the ink drawn.
#include "APP_Game.h"
#include "CTexturedSprite.h"
#include "GEngine.h"
#include "GUI_ButtonText.h"
#include "GUI_Tooltip.h"
#include "GUI_WindowBase.h"
#include "LibTextEngine.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
// A white card at its place on the screen, drawing its lines in black, each as its kind asks.
template <typename LineKind>
class Card : public GUI_WindowBase
{
  public:
    Card(RECT r, std::vector<LineKind> lines) : Lines(std::move(lines))
    {
        SetPosition(float(r.left), float(r.top), float(r.right), float(r.bottom));
        AddToGUI();
    }
    void Draw() override
    {
        GEngine::GetEngine()->FillRect(&Rect, 0xFFFFFFFF);
        GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
        LibTextEngine& text = GetTextEngine();
        for (const LineKind& line : Lines)
            DrawLine(text, line, float(Rect.left + line.X), float(Rect.top + line.Y));
        text.ProcessTextQueue(-1);
        DrawButtons();
    }
    std::vector<LineKind> Lines;

  protected:
    virtual void DrawLine(LibTextEngine& text, const LineKind& line, float x, float y) = 0;
};

// Plain strings, a wrapped one and one squeezed into less room than it needs.
struct TextLine
{
    std::string Text;
    int X, Y;
    int Wrap = 0; // the paragraph's width, when wrapped
    int Room = 0; // the room it is fitted into, when fitted
};

class TextCard : public Card<TextLine>
{
  public:
    using Card::Card;

  protected:
    void DrawLine(LibTextEngine& text, const TextLine& line, float x, float y) override
    {
        if (line.Wrap > 0)
            text.AddWrappedString(line.Text, x, y, float(line.Wrap), 0xFF000000, -1);
        else if (line.Room > 0)
            text.AddQueueStringFitted(line.Text, x, y, 0xFF000000, 0, LibTextEngine::ALIGN_LEFT, float(line.Room));
        else
            text.AddQueueString(line.Text, x, y, 0xFF000000, 0, LibTextEngine::ALIGN_LEFT);
    }
};

// What a player would find wrong, each in its own way: the string cut to its room (Crop: at a
// word, Dots: with "..."), drawn small, or queued in the name of another window.
struct FaultLine
{
    enum Way
    {
        Plain,
        Crop,
        Dots,
        Small,
        Squeezed, // fitted into Room per cent of its width
        Shrunk,   // drawn at Room per cent of the font's size, a size the window chose itself
        AsOwner,  // queued in this card's pass, in the name of another window
    };
    std::string Text;
    int X, Y;
    Way How;
    int Room = 0;
    const GUI_WindowBase* Owner = nullptr;
};

class FaultCard : public Card<FaultLine>
{
  public:
    using Card::Card;

  protected:
    void DrawLine(LibTextEngine& text, const FaultLine& line, float x, float y) override
    {
        const float size = text.Size;
        if (line.How == FaultLine::Small)
            text.Size = 10;
        std::string shown = line.Text;
        if (line.How == FaultLine::Crop)
            shown = text.GetCroppedString(line.Room, line.Text);
        else if (line.How == FaultLine::Dots)
            shown = text.GetCroppedToDots(line.Room, line.Text);
        const void* before = line.How == FaultLine::AsOwner ? text.SetOwner(line.Owner) : nullptr;
        if (line.How == FaultLine::Squeezed)
            text.AddQueueStringFitted(shown, x, y, 0xFF000000, 0, LibTextEngine::ALIGN_LEFT,
                                      float(text.GetStringLength(shown) * line.Room) / 100);
        else if (line.How == FaultLine::Shrunk)
        {
            text.BeginFit(size * float(line.Room) / 100);
            text.AddQueueString(shown, x, y, 0xFF000000, 0, LibTextEngine::ALIGN_LEFT);
            text.EndFit();
        }
        else
            text.AddQueueString(shown, x, y, 0xFF000000, 0, LibTextEngine::ALIGN_LEFT);
        if (line.How == FaultLine::AsOwner)
            text.SetOwner(before);
        text.Size = size;
    }
};

// A card that shows tooltips of its own while it draws, each with its top left corner given
// (kept on the screen, as a tooltip keeps itself) or, with BForced, put there as it is.
class TipCard : public TextCard
{
  public:
    struct Tip
    {
        std::string Text;
        int X, Y;
        bool BForced = false;
    };
    TipCard(RECT r, const std::vector<Tip>& tips) : TextCard(r, {})
    {
        for (const Tip& tip : tips)
        {
            auto* shown = new GUI_Tooltip(tip.Text.c_str(), 0);
            shown->ReCalcPosition(float(tip.X), float(tip.Y));
            if (tip.BForced)
                shown->GUI_BaseElement::SetPosition(float(tip.X), float(tip.Y));
            Tips.emplace_back(shown);
        }
    }
    void Draw() override
    {
        TextCard::Draw();
        for (const auto& tip : Tips)
        {
            tip->Opacity = 1;
            tip->Draw();
        }
    }
    std::vector<std::unique_ptr<GUI_Tooltip>> Tips;
};

// A card with a label and a picture placed in it: drawn under the label, over it, or over it
// with the label drawn again on top.
class PictureCard : public GUI_WindowBase
{
  public:
    enum Order
    {
        Under,
        Over,
        OverThenTextAgain,
    };
    PictureCard(RECT r, std::string label, RECT picture, Order order) : Label(std::move(label)), How(order)
    {
        SetPosition(float(r.left), float(r.top), float(r.right), float(r.bottom));
        Picture.SetTexture("advisor.dds");
        Picture.PlaceVerts(float(picture.left), float(picture.top), float(picture.right), float(picture.bottom));
        AddToGUI();
    }
    void Draw() override
    {
        GEngine::GetEngine()->FillRect(&Rect, 0xFFFFFFFF);
        GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
        if (How == Under)
            Picture.Draw();
        DrawLabel();
        if (How != Under)
            Picture.Draw();
        if (How == OverThenTextAgain)
            DrawLabel();
    }
    std::string Label;
    Order How;
    CTexturedSprite Picture;

  private:
    void DrawLabel()
    {
        GetTextEngine().AddQueueString(Label, float(Rect.left + 10), float(Rect.top + 10), 0xFF000000, 0,
                                       LibTextEngine::ALIGN_LEFT);
        GetTextEngine().ProcessTextQueue(-1);
    }
};

GUI_ButtonText* AddButton(GUI_WindowBase* window, RECT r, const std::string& label)
{
    auto* button = new GUI_ButtonText(label, nullptr, 0);
    button->SetPosition(float(r.left), float(r.top), float(r.right), float(r.bottom));
    window->AddButton(button);
    return button;
}

// The box of the dark pixels of the last frame within the rectangle.
RECT DarkPixels(const UIHarness& ui, RECT around)
{
    RECT found{around.right, around.bottom, around.left, around.top};
    for (int y = around.top; y < around.bottom; ++y)
        for (int x = around.left; x < around.right; ++x)
            if (ui.PixelAt(x, y).R >= 0 && ui.PixelAt(x, y).R < 192)
            {
                found.left = std::min(found.left, x);
                found.top = std::min(found.top, y);
                found.right = std::max(found.right, x + 1);
                found.bottom = std::max(found.bottom, y + 1);
            }
    return found;
}

// A screen of its own with the layout recorded, and the cards a test puts on it.
class LayoutCheck : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ui.RecordLayout();
        ASSERT_TRUE(ui.Start());
    }
    void TearDown() override
    {
        DeleteCards();
        EXPECT_EQ(ui.Close(), 0);
    }
    void DeleteCards()
    {
        RenderLocked lock;
        for (GUI_WindowBase* card : cards)
            delete card;
        cards.clear();
    }
    WidgetScreen screen;
    UIHarness ui{800, 600};
    std::vector<GUI_WindowBase*> cards;
};

TEST_F(LayoutCheck, FindsTextPastItsWindowAndTextOverTextAndNothingInACleanWindow)
{
    {
        RenderLocked lock;
        cards.push_back(new TextCard({40, 40, 240, 120}, {{"Beyond the edge", 140, 20}}));
        cards.push_back(
            new TextCard({300, 40, 600, 160}, {{"Upper words", 20, 20}, {"Lower words", 30, 30}}));
        cards.push_back(new TextCard({40, 200, 240, 300}, {}));
        AddButton(cards.back(), {180, 220, 320, 260}, "Outside");
        cards.push_back(new TextCard(
            {300, 200, 760, 560},
            {{"A clean window", 20, 10},
             {"A paragraph long enough to be wrapped over several lines, each line under the one before it, "
              "none of them over another.",
              20, 50, 300},
             {"Squeezed to fit", 20, 200, 0, 120},
             // FindDrawn again in its place, as the tutorial's veil redraws what it highlights.
             {"FindDrawn twice", 20, 250},
             {"FindDrawn twice", 20, 250}}));
        AddButton(cards.back(), {20 + 300, 300 + 200, 180 + 300, 340 + 200}, "Fine");
    }
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("cards");

    const std::vector<std::string> findings = ui.LayoutFindings();
    std::string all;
    for (const std::string& finding : findings)
        all += finding + "\n";
    ASSERT_EQ(findings.size(), 3u) << all;
    EXPECT_NE(findings[0].find("\"Beyond the edge\""), std::string::npos) << all;
    EXPECT_NE(findings[0].find("right by"), std::string::npos) << all;
    EXPECT_NE(findings[1].find("\"Outside\""), std::string::npos) << all;
    EXPECT_NE(findings[1].find("GUI_ButtonText"), std::string::npos) << all;
    EXPECT_NE(findings[2].find("\"Upper words\""), std::string::npos) << all;
    EXPECT_NE(findings[2].find("\"Lower words\""), std::string::npos) << all;
    EXPECT_NE(findings[2].find("overlap"), std::string::npos) << all;
    for (const char* clean : {"clean", "paragraph", "Squeezed", "Fine", "twice"})
        EXPECT_EQ(all.find(clean), std::string::npos) << clean << " in\n" << all;

    // The boxes are those of the ink as drawn, also for a string drawn smaller to fit: the dark
    // pixels of the frame around each box fill it to the pixel.
    for (const char* text : {"A clean window", "Squeezed to fit"})
    {
        const UIHarness::DrawnText* drawn = FindDrawn(ui, text);
        ASSERT_NE(drawn, nullptr) << text;
        RECT around = drawn->Ink;
        InflateRect(&around, 6, 6);
        const RECT dark = DarkPixels(ui, around);
        EXPECT_NEAR(dark.left, drawn->Ink.left, 1) << text;
        EXPECT_NEAR(dark.top, drawn->Ink.top, 1) << text;
        EXPECT_NEAR(dark.right, drawn->Ink.right, 1) << text;
        EXPECT_NEAR(dark.bottom, drawn->Ink.bottom, 1) << text;
    }
    const UIHarness::DrawnText* squeezed = FindDrawn(ui, "Squeezed to fit");
    ASSERT_NE(squeezed, nullptr);
    EXPECT_LE(squeezed->Ink.right - squeezed->Ink.left, 120 + UIHarness::LAYOUT_TOLERANCE);
    DeleteCards();
    // The findings name each element and its bound as the frame drew them, also once the
    // elements are gone (they are described only when asked).
    const std::vector<std::string> afterwards = ui.LayoutFindings();
    ASSERT_EQ(afterwards, findings);
    EXPECT_NE(findings[0].find("TextCard [40,40 - 240,120] runs past its window [40,40 - 240,120]"),
              std::string::npos)
        << all;
    EXPECT_NE(findings[1].find("of GUI_ButtonText [180,220 - 320,260] runs past its button's window "
                               "(anonymous namespace)::TextCard [40,200 - 240,300]"),
              std::string::npos)
        << all;
}

// What a player meets and the placement check passes: each finding as seen on a card made to
// show it, and the same kinds of text drawn well giving none.
TEST_F(LayoutCheck, FindsCutSmallCoveredAndMisplacedTextAsAPlayerSeesIt)
{
    {
        RenderLocked lock;
        cards.push_back(
            new FaultCard({20, 20, 420, 260}, {{"Hospital waiting lists grow", 20, 10, FaultLine::Crop, 150},
                                               {"Infrastructure", 20, 60, FaultLine::Dots, 90},
                                               {"Tiny print", 20, 110, FaultLine::Small},
                                               {"Squeezed in", 220, 60, FaultLine::Squeezed, 70},
                                               {"Nearly whole", 220, 110, FaultLine::Squeezed, 95},
                                               {"Shrunk by it", 20, 200, FaultLine::Shrunk, 70},
                                               {"Barely less", 220, 200, FaultLine::Shrunk, 95},
                                               {"Under the button", 150, 160, FaultLine::Plain}}));
        AddButton(cards.back(), {20, 150, 200, 200}, "Go");
        // Well drawn: a crop to "..." hemmed in by its neighbour.
        cards.push_back(new FaultCard({440, 20, 780, 140}, {{"Foreign Affairs and Trade", 20, 10, FaultLine::Dots, 120},
                                                            {"Next door", 150, 10, FaultLine::Plain}}));
        // A lower card, a card above it, and a label of the lower one queued after the upper
        // began: drawn over the window that stands above its own.
        auto* lower = new TextCard({20, 300, 300, 560}, {{"Lower card", 20, 10}});
        cards.push_back(lower);
        cards.push_back(new FaultCard({160, 340, 420, 500}, {{"Late label", 20, 40, FaultLine::AsOwner, 0, lower}}));
        // Past the screen's edge.
        cards.push_back(new TextCard({700, 400, 900, 480}, {{"Edge", 10, 10}}));
    }
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("faults");

    std::string all;
    for (const std::string& finding : ui.LayoutFindings(UIHarness::Findings::AsSeen))
        all += finding + "\n";
    auto has = [&](const std::string& text, const std::string& words)
    {
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
        {
            const size_t end = all.find('\n', at);
            if (all.substr(at, end - at).find(words) != std::string::npos)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(has("\"Hospital waiting", "without \"...\"")) << all;
    EXPECT_TRUE(has("\"Infras", "has room for \"Infrastructure\"")) << all;
    EXPECT_TRUE(has("\"Tiny print\"", "below the smallest readable 14 px")) << all;
    EXPECT_TRUE(has("\"Under the button\"", "lies over the control")) << all;
    EXPECT_TRUE(has("\"Squeezed in\"", "% of its font's")) << all;
    EXPECT_TRUE(has("\"Shrunk by it\"", "% of its font's")) << all;
    EXPECT_TRUE(has("\"Late label\"", "which stands above its own window")) << all;
    EXPECT_TRUE(has("TextCard", "runs past the screen:")) << all;
    for (const char* clean :
         {"\"Lower card\"", "\"Next door\"", "\"Foreign", "\"Go\"", "\"Nearly whole\"", "\"Barely less\""})
        EXPECT_EQ(all.find(clean), std::string::npos) << clean << " in\n" << all;
    // The placement check alone finds none of these.
    EXPECT_TRUE(ui.LayoutFindings().empty()) << all;

    // A kind the screens are clear of fails the test: here the label over the window above.
    DeleteCards();
    {
        RenderLocked lock;
        auto* lower = new TextCard({20, 300, 300, 560}, {{"Lower card", 20, 10}});
        cards.push_back(lower);
        cards.push_back(new FaultCard({160, 340, 420, 500}, {{"Late label", 20, 40, FaultLine::AsOwner, 0, lower}}));
    }
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    EXPECT_NONFATAL_FAILURE(ui.CheckLayout("the late label"), "which stands above its own window");

    // And text squeezed to fit its room, which a player reads as a smaller, cramped label.
    DeleteCards();
    {
        RenderLocked lock;
        cards.push_back(
            new FaultCard({20, 20, 420, 260}, {{"Squeezed in", 220, 60, FaultLine::Squeezed, 70}}));
    }
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    EXPECT_NONFATAL_FAILURE(ui.CheckLayout("the squeezed label"), "of its font's");
}

// A tooltip is drawn after every window, but one shown by a lower window may not lie over a
// window above it, nor over another tooltip, nor past the screen; one shown by the upper window
// over the lower one is what a tooltip is for.
TEST_F(LayoutCheck, FindsATooltipOverAWindowAboveItsOwnerOverAnotherTooltipOrPastTheScreen)
{
    screen.BAllTooltips = true;
    {
        RenderLocked lock;
        cards.push_back(new TipCard({20, 20, 400, 300}, {{"Under the top card", 250, 60},
                                                         {"Free of the rest", 40, 200},
                                                         {"First of a pair", 40, 250},
                                                         {"Second of a pair", 60, 256}}));
        cards.push_back(new TipCard({300, 40, 600, 200}, {{"Over the lower card", 150, 150}}));
        cards.push_back(new TipCard({420, 400, 600, 500}, {{"Off the edge", 760, 560, true}}));
    }
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("tooltips");

    std::string all;
    for (const std::string& finding : ui.LayoutFindings(UIHarness::Findings::AsSeen))
        all += finding + "\n";
    auto lineOf = [&](const std::string& text)
    {
        const size_t at = all.find("\"" + text + "\"");
        return at == std::string::npos ? std::string() : all.substr(at, all.find('\n', at) - at);
    };
    EXPECT_NE(lineOf("Under the top card").find("which stands above the tooltip's owner"), std::string::npos)
        << all;
    EXPECT_NE(lineOf("Under the top card").find("TipCard [300,40 - 600,200]"), std::string::npos) << all;
    EXPECT_NE(lineOf("Second of a pair").find("of another tooltip"), std::string::npos) << all;
    EXPECT_NE(lineOf("First of a pair").find("of another tooltip"), std::string::npos) << all;
    EXPECT_NE(all.find("of \"Off the edge\""), std::string::npos) << all;
    EXPECT_NE(all.find("runs past the screen: right by"), std::string::npos) << all;
    for (const char* clean : {"Free of the rest", "Over the lower card"})
        EXPECT_EQ(lineOf(clean), "") << clean << " in\n" << all;

    // Each kind fails the check, alone on the screen.
    struct Alone
    {
        std::vector<TipCard::Tip> Lower, Upper;
        const char* Words;
    };
    for (const Alone& alone : {Alone{{{"Under the top card", 250, 60}}, {}, "which stands above the tooltip's owner"},
                               Alone{{{"First of a pair", 40, 250}, {"Second of a pair", 60, 256}}, {},
                                     "of another tooltip"}})
    {
        DeleteCards();
        {
            RenderLocked lock;
            cards.push_back(new TipCard({20, 20, 400, 300}, alone.Lower));
            cards.push_back(new TipCard({300, 40, 600, 200}, alone.Upper));
        }
        ui.StepFrames(2, UIHarness::Frames::Drawn);
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            ui.CheckLayout("the tooltips");
        }
        ASSERT_GT(failures.size(), 0) << alone.Words;
        for (int i = 0; i < failures.size(); ++i)
            EXPECT_NE(std::string(failures.GetTestPartResult(i).message()).find(alone.Words), std::string::npos)
                << failures.GetTestPartResult(i).message();
    }
}

// A picture drawn after a text of its window, over it, hides it; one drawn under the text, one
// over which the text is drawn again and one beside the text hide nothing.
TEST_F(LayoutCheck, FindsTextThatAPictureOfItsWindowIsDrawnOver)
{
    {
        RenderLocked lock;
        cards.push_back(new PictureCard({20, 20, 380, 120}, "Crossed by a figure", {60, 25, 90, 70}, PictureCard::Over));
        cards.push_back(new PictureCard({20, 140, 380, 240}, "Over its backdrop", {20, 140, 380, 240}, PictureCard::Under));
        cards.push_back(
            new PictureCard({20, 260, 380, 360}, "Drawn again on top", {60, 265, 90, 310}, PictureCard::OverThenTextAgain));
        cards.push_back(new PictureCard({420, 20, 780, 120}, "Beside the figure", {700, 20, 780, 120}, PictureCard::Over));
    }
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("pictures");
    std::vector<std::string> crossed;
    for (const std::string& finding : ui.LayoutFindings(UIHarness::Findings::AsSeen))
        if (finding.find("drawn over it in its window") != std::string::npos)
            crossed.push_back(finding);
    ASSERT_EQ(crossed.size(), 1u) << (crossed.empty() ? "" : crossed.back());
    EXPECT_NE(crossed[0].find("\"Crossed by a figure\""), std::string::npos) << crossed[0];
    EXPECT_NE(crossed[0].find("\"advisor.dds\" [60,25 - 90,70]"), std::string::npos) << crossed[0];
    EXPECT_NONFATAL_FAILURE(ui.CheckLayout("the figure"), "drawn over it in its window");
}
} // namespace
