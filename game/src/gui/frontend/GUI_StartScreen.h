#pragma once
// The briefing that opens every new game: the country's flag over the whole screen and, on it,
// a dialog with the player's job, the years until the next election, the population, the six
// key indicators and one button that uncovers the game. It is made by the new game's
// completion while the loading screen still shows, and appears with the game screen.

#include "GUI_WindowBase.h"

class GUI_StartDialog;

class GUI_StartScreen : public GUI_WindowBase
{
  public:
    GUI_StartScreen();
    // Starts a transition.
    ~GUI_StartScreen() override;

    // Once per new game; does not close an open one.
    static void Create();
    // The OK button's action: deletes the open start screen.
    static void Close(unsigned long);
    // Deletes the open start screen without a transition, when its game goes (a load, the
    // end of the game): its key indicators show that game's values.
    static void Discard();

    // The flag, then the dialog.
    void Draw() override;
    void Resize() override;

    static inline GUI_StartScreen* PTheWin = nullptr; // the open start screen, or null
    // Set while Discard deletes it: neither the screen nor its dialog starts a transition.
    static inline bool BDiscarding = false;

    GUI_StartDialog* PDialog = nullptr; // a child

    // Tall enough for the briefing and three rows of key indicators.
    static constexpr int DIALOG_HALF_WIDTH = 400, DIALOG_HALF_HEIGHT = 270;
};
