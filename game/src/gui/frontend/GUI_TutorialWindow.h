#pragma once
// The advisor window of one tutorial step: the advisor's picture, the step's title and text
// typing themselves out, a Next button (when the step shows one) and a Quit button. At most
// one is open; closing it, however that happens, runs the step's finish script.

#include "CTexturedSprite.h"
#include "Utilities.h"
#include "GTimer.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <functional>
#include <string>
#include <vector>

class GUI_ButtonText;
class GUI_TutorialEvent;

class GUI_TutorialWindow : public GUI_WindowBase, public GUI_SingleWindow<GUI_TutorialWindow>
{
  public:
    explicit GUI_TutorialWindow(GUI_TutorialEvent* event);
    // Runs the step's finish script.
    ~GUI_TutorialWindow() override;

    // Deletes the open advisor window first, so that no window of an older step stays.
    static void Create(GUI_TutorialEvent* event);
    static void Next(unsigned long);
    static void Quit(unsigned long);

    void Draw() override;
    // Sizes the page to its whole text and places it where it covers nothing it must not.
    void Resize() override;
    bool IsDialog() override { return true; }
    // A page that does not hold the game passes a click beside it to the window it guides.
    bool CheckClick(float x, float y) override;

    // A line of the web the page keeps clear of, from one icon's centre to another's.
    struct Line
    {
        float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        bool operator==(const Line&) const = default;
    };
    // What the page must leave uncovered now: the elements the veil shows, the one the step
    // waits for and those the page talks about, each as it stands on the screen; and the lines
    // of the icon the pointer rests on, when it is one of them.
    std::vector<RECT> KeepClear(std::vector<Line>* lines = nullptr) const;
    // The part of an element its top-level window shows: a list's last row may reach below it.
    static RECT SeenPart(const GUI_BaseElement* element);
    // The window a click beside the page goes to: the topmost other one shown.
    static GUI_WindowBase* WindowUnder();
    // The page with the advisor's picture beside its text; a band without it, its buttons
    // beside the text; a column without it, the text over the buttons.
    enum class Shape
    {
        Picture,
        Band,
        Column
    };
    struct Placement
    {
        RECT Rect{0, 0, 0, 0};
        Shape PageShape = Shape::Picture;
        // The area of the rectangles it covers: 0 when it leaves them all clear.
        long long Covered = 0;
    };
    // The page's place and shape: at the step's position when nothing is under it there, else
    // the spot nearest to it that leaves every rectangle clear (by GAP), trying the shapes in
    // turn: the step's width and narrower with the picture, then a band across the screen, then
    // a column; when none is clear, the one that covers least. The height follows the text
    // wrapped to the width the shape leaves it. Lines are kept clear as bands LINE_HALF wide on
    // either side; their cover is the length under the page times the band's width.
    static Placement Place(int preferredX, int preferredY, int width, const std::function<int(int, Shape)>& heightFor,
                           const std::vector<RECT>& keepClear, int screenWidth, int screenHeight,
                           const std::vector<Line>& lines = {});
    // The length of the line within the rectangle.
    static float LengthWithin(const Line& line, const RECT& r);
    // Room beside the body text: the picture's, the buttons' or the page's margins.
    static constexpr int TextRoom(Shape shape)
    {
        return shape == Shape::Picture ? TEXT_ROOM
               : shape == Shape::Band  ? 2 * TEXT_INSET + QUIT_WIDTH + BUTTON_INSET
                                       : 2 * TEXT_INSET;
    }

    GUI_TutorialEvent* PEvent = nullptr; // not owned
    GUI_WindowBackground Background;
    CTexturedSprite AdvisorSprite;
    std::string BodyText;
    Shape PageShape = Shape::Picture;
    GTimer RevealTimer;
    GUI_ButtonText* PNextButton = nullptr; // owned through the button list
    GUI_ButtonText* PQuitButton = nullptr;

    // Joins or leaves the modal list as modal windows under the page come and go.
    void FollowModalWindows();
    // The rectangles the page was last placed for: when they change (the window it guides has
    // opened or moved) it is placed again.
    std::vector<RECT> PlacedFor;
    std::vector<Line> PlacedForLines;
    // The page joined the modal list only to stay above a modal window it guides.
    bool BModalForWindow = false;
    // The page holds the band at the screen's bottom (the window manager's PageBand).
    bool BBandTaken = false;

    static constexpr int PICTURE_SIZE = 128, PICTURE_X = 74, PICTURE_Y = 94;
    static constexpr int TEXT_ROOM = 168, TITLE_X = 148, TITLE_Y = 15, BODY_X = 158, BODY_Y = 44;
    static constexpr int EXTRA_HEIGHT = 94, MIN_HEIGHT = 198, BORDER = 20;
    static constexpr int BUTTON_RAISE = 40, BUTTON_INSET = 10, QUIT_WIDTH = 190;
    // Room kept between the page and what it leaves clear; the narrowest a page is made to fit
    // beside it, and the steps of narrowing.
    static constexpr int GAP = 8, MIN_WIDTH = 420, WIDTH_STEP = 40;
    // Half the width of a web line with its arrows; the step of the spots tried between lines,
    // which run at any angle and leave no edges to start from.
    static constexpr int LINE_HALF = 11, LINE_SPOT_STEP = 16;
    // The shapes without the picture: the widths of the band and of the column, their least
    // heights, the margin of their text and the room under the band's text.
    // A column may be narrower than a page with the picture: it fits beside a list whose
    // window fills a small screen.
    static constexpr int BAND_WIDTH = 1200, MIN_BAND_WIDTH = 640, MAX_COLUMN_WIDTH = 560, MIN_COLUMN_WIDTH = 360;
    static constexpr int MIN_BAND_HEIGHT = 2 * BUTTON_RAISE + BUTTON_INSET, MIN_COLUMN_HEIGHT = 130;
    static constexpr int TEXT_INSET = 20, BAND_TEXT_BELOW = 8;
    // The band is kept low: its title and text stand higher than on the other shapes.
    static constexpr int BAND_TITLE_Y = 8, BAND_BODY_Y = 36;
    // Glyphs typed per millisecond: 100 a second.
    static constexpr double MS_PER_GLYPH = 10.0;
    static constexpr const char* PICTURE = "advisor.dds";
    static constexpr const char* BACKGROUND = "window_background.dds";
};
