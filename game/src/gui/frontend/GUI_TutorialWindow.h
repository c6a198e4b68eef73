#pragma once
// The advisor window of one tutorial step: the advisor's picture, the step's title and text
// typing themselves out, a Next button (when the step shows one) and a Quit button. At most
// one is open; closing it, however that happens, runs the step's finish script.

#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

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
    void Resize() override;
    bool IsDialog() override { return true; }

    GUI_TutorialEvent* PEvent = nullptr; // not owned
    GUI_WindowBackground Background;
    CTexturedSprite AdvisorSprite;
    std::string BodyText;
    GTimer RevealTimer;
    GUI_ButtonText* PNextButton = nullptr; // owned through the button list
    GUI_ButtonText* PQuitButton = nullptr;

    static constexpr int PICTURE_SIZE = 128, PICTURE_X = 74, PICTURE_Y = 94;
    static constexpr int TEXT_ROOM = 168, TITLE_X = 148, TITLE_Y = 15, BODY_X = 158, BODY_Y = 44;
    static constexpr int EXTRA_HEIGHT = 94, MIN_HEIGHT = 198, BORDER = 20;
    static constexpr int BUTTON_RAISE = 40, BUTTON_INSET = 10, QUIT_WIDTH = 190;
    // Glyphs typed per millisecond: 100 a second.
    static constexpr double MS_PER_GLYPH = 10.0;
    static constexpr const char* PICTURE = "advisor.dds";
    static constexpr const char* BACKGROUND = "window_background.dds";
};
