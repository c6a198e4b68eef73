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

    // What the page must leave uncovered now: the elements the veil shows, the one the step
    // waits for and those the page talks about, each as it stands on the screen.
    std::vector<RECT> KeepClear() const;
    // The window a click beside the page goes to: the topmost other one shown.
    static GUI_WindowBase* WindowUnder();
    // The page's place: at the step's position when nothing is under it there, else the spot
    // nearest to it, first at the step's width and then narrower, that leaves every rectangle
    // clear (by GAP); when none does, the one that covers least. Height by the text's width.
    static RECT Place(int preferredX, int preferredY, int width, int minWidth, const std::function<int(int)>& heightFor,
                      const std::vector<RECT>& keepClear, int screenWidth, int screenHeight);

    GUI_TutorialEvent* PEvent = nullptr; // not owned
    GUI_WindowBackground Background;
    CTexturedSprite AdvisorSprite;
    std::string BodyText;
    GTimer RevealTimer;
    GUI_ButtonText* PNextButton = nullptr; // owned through the button list
    GUI_ButtonText* PQuitButton = nullptr;

    // Joins or leaves the modal list as modal windows under the page come and go.
    void FollowModalWindows();
    // The rectangles the page was last placed for: when they change (the window it guides has
    // opened or moved) it is placed again.
    std::vector<RECT> PlacedFor;
    // The page joined the modal list only to stay above a modal window it guides.
    bool BModalForWindow = false;

    static constexpr int PICTURE_SIZE = 128, PICTURE_X = 74, PICTURE_Y = 94;
    static constexpr int TEXT_ROOM = 168, TITLE_X = 148, TITLE_Y = 15, BODY_X = 158, BODY_Y = 44;
    static constexpr int EXTRA_HEIGHT = 94, MIN_HEIGHT = 198, BORDER = 20;
    static constexpr int BUTTON_RAISE = 40, BUTTON_INSET = 10, QUIT_WIDTH = 190;
    // Room kept between the page and what it leaves clear; the narrowest a page is made to fit
    // beside it, and the steps of narrowing.
    static constexpr int GAP = 8, MIN_WIDTH = 420, WIDTH_STEP = 40;
    // Glyphs typed per millisecond: 100 a second.
    static constexpr double MS_PER_GLYPH = 10.0;
    static constexpr const char* PICTURE = "advisor.dds";
    static constexpr const char* BACKGROUND = "window_background.dds";
};
