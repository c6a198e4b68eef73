#pragma once
// The ten buttons at the right of the top strip: security, polls, budget, new policies,
// achievements, cabinet, options, parties and the last report, then, apart, the next-turn
// button. The next-turn button first sends the player to what must be dealt with (a pending
// dilemma, a manifesto due before the election, a vacant ministry) and starts the turn only
// when nothing is left; its picture and tooltip say which.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"

class GUI_ControlPanelButton;

class GUI_ControlPanel : public GUI_WindowBase
{
  public:
    // What the next-turn button does now, in the order it tests.
    enum NEXTTURNSTATE
    {
        NEXTTURN_DILEMMA = 0,
        NEXTTURN_MANIFESTO = 1,
        NEXTTURN_CABINET = 2,
        NEXTTURN_READY = 3,
    };
    struct ButtonInfo
    {
        int Normal, Highlight;
        const char* Tooltip;
        const char* Name;
    };

    // Builds the buttons and sets their states.
    GUI_ControlPanel();

    // The buttons join the panel; the spacers are set up.
    void Initialise();
    // The report button only after the first turn; the next-turn button's look and tooltip.
    void Refresh();
    void Resize() override;
    void Draw() override;

    // The action of every button, by its index.
    static void CPClick(unsigned long index);
    static NEXTTURNSTATE GetNextTurnState();
    // Cells and tooltip of the next-turn button in that state.
    static const ButtonInfo& NextTurnLook(NEXTTURNSTATE state);

    static constexpr int NUM_BUTTONS = 10;
    // The buttons before the next-turn one, each a cell of the row, and the spacers between them.
    static constexpr int ROW_CELLS = NUM_BUTTONS - 1, NUM_SPACERS = ROW_CELLS - 1;
    // The spacers stand this much above the panel's middle.
    static constexpr float SPACER_LIFT = 1;

    GUI_ControlPanelButton* Buttons[NUM_BUTTONS] = {}; // owned by the button list
    CTexturedSprite Spacers[NUM_SPACERS];

    static constexpr unsigned long REPORT = 8, NEXT_TURN = 9;
    static constexpr const char* ATLAS = "ui_atlas1.dds";
    static constexpr int TOOLTIP_DELAY = 60;
    // The panel's end holds the next-turn button and the strip's slanted end piece, whose band
    // begins 44 pixels in from the strip's right (15 of them beyond the screen's edge): the
    // button keeps 3 pixels clear of it, wholly on the light strip and on the screen.
    static constexpr int END_WIDTH = 104, BUTTON_TOP = 2, NEXT_TURN_CLEAR_OF_RIGHT = 47;
    static constexpr float SPACER_WIDTH = 4, SPACER_HEIGHT = 48;
    static const ButtonInfo BUTTONS[NUM_BUTTONS];
};
