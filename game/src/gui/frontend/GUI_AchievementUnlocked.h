#pragma once
// The pop-up that cheers an achievement just unlocked: over the country's flag, its icon, name
// and description, the overall progress, a crowd's cheer and fireworks. Made by the model when
// an achievement unlocks, often on the worker during a turn; several may stand at once, the
// newest on top. Everything that needs the main thread (textures, the bar, the close button,
// the sound and the fireworks) waits for the first draw.

#include "CTexturedSprite.h"
#include "GUI_Dialog.h"

#include <vector>

class GUI_AchievementProgress;
class GUI_IconButton;
class SIM_Achievement;

class GUI_AchievementUnlocked : public GUI_Dialog
{
  public:
    explicit GUI_AchievementUnlocked(SIM_Achievement* achievement);
    // Stops the fireworks' launches and the cheer, and leaves ActiveWindows.
    ~GUI_AchievementUnlocked() override;

    // From any thread: a new pop-up, built under the render lock. Nothing is closed first.
    static void Create(SIM_Achievement* achievement);
    // The close button; the user data is the pop-up. After the last one, a deferred return to
    // the main menu ends the game.
    static void Close(unsigned long popup);
    // The shut-down: every pop-up still standing goes, with nothing else done (nobody holds
    // them but the window lists, which the exit would drop).
    static void CloseAll();

    // Escape closes the pop-up as its button does, so that the last one still ends a game the
    // election sent back to the menu.
    void CloseFromEscape() override { Close(reinterpret_cast<unsigned long>(this)); }
    void Draw() override;
    void Resize() override;

    // The close button, in the button list from the first draw (the dialog's own close button
    // stays unmade: this one carries the pop-up's own action).
    GUI_IconButton* PCloseButtonIcon = nullptr;
    CTexturedSprite IconSprite;
    SIM_Achievement* PAchievement = nullptr;      // not owned
    GUI_AchievementProgress* PProgress = nullptr; // a child from the first draw
    bool BInitialised = false;
    int CheerSoundID = -1;

    // The pop-ups open now, oldest first. Appended under the render lock, otherwise used on the
    // main thread only.
    static inline std::vector<GUI_AchievementUnlocked*> ActiveWindows;
    // Set by the election's way back to the menu while pop-ups stand: closing the last one
    // goes to the main menu and ends the game.
    static inline bool BQuitToMain = false;

    static constexpr int WIDTH = 600, HEIGHT = 280;
    static constexpr float ICON_SIZE = 128;
    // The icon's centre from the client area's top-left corner; the texts' gap right of it.
    static constexpr int ICON_CENTRE_X = 64, ICON_CENTRE_Y = 84, TEXT_GAP = 20;
    static constexpr int NAME_TOP = 15, DESCRIPTION_TOP = 38, DESCRIPTION_RIGHT = 10;
    static constexpr int PROGRESS_HEIGHT = 40;
    static constexpr float FIREWORKS_MS = 6000;
    static constexpr const char* CHEER_SOUND = "qz_crowd_cheer.ogg";
};
