#pragma once
// A panel listing the display modes of at least the game object's minimum size, one strip a
// mode, with a full-screen box and an Apply button. Each pick and the box write "prefs.ini" at
// once; Apply restarts the program silently so that the choice takes effect. No screen opens
// it yet: its owner places it, calls Initialise and registers it.

#include "GEngine.h"
#include "GUI_ScrollList.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "LibColor.h"

#include <vector>

class GUI_ButtonText;
class GUI_CheckButton;
class GUI_ResolutionStrip;

class GUI_ResolutionPicker : public GUI_ScrollList, public GUI_SingleWindow<GUI_ResolutionPicker>
{
  public:
    GUI_ResolutionPicker();
    ~GUI_ResolutionPicker() override;

    void Initialise();
    // The engine's modes, the small ones and repeats left out.
    void Populate();
    // The current mode from the display; the choice reset to it.
    void RefreshDimensions();
    // A strip's pick.
    void SetDesired(const GEngine::VideoMode& mode);
    void UpdateApplyButton();
    void WritePrefs();
    bool AlreadyAdded(const GEngine::VideoMode& mode) const;
    void ClearStrips();
    // The strips in view from the scroll position on.
    void ArrangeIcons();

    static void Fullscreen(unsigned long);
    static void ApplyChanges(unsigned long);

    void Draw() override;
    void Resize() override;

    std::vector<GEngine::VideoMode> Modes;
    std::vector<GUI_ResolutionStrip*> Strips; // children
    GEngine::VideoMode DesiredMode;
    bool BDesiredWindowed = true;
    GEngine::VideoMode CurrentMode{0, 0, 0, "UNDEFINED"};
    bool BCurrentWindowed = true;
    RECT ListRect{0, 0, 0, 0};
    GUI_ButtonText* PApplyButton = nullptr;     // in the button list
    GUI_CheckButton* PFullscreenBox = nullptr;  // in the button list
    GUI_WindowBackground Background;

    static constexpr int PAGE = 16; // modes the scroll bar's page holds
    static constexpr int TOOLTIP_DELAY = 60;
    // Layout, from the picker's rectangle.
    static constexpr int LIST_INSET = 2, LIST_BOTTOM = 80;
    static constexpr int BAR_RIGHT = 30, BAR_RIGHT_INSET = 10, BAR_INSET = 10;
    static constexpr int APPLY_SIDE = 10, APPLY_TOP = 40, APPLY_BOTTOM = 10;
    static constexpr int BOX_ABOVE = 45, BOX_BELOW = 11;
    // A strip holds one line of the semibold font: 28 pixels with its descenders.
    static constexpr int STRIP_FIRST = 6, STRIP_HEIGHT = 28, STRIP_LEFT = 10, STRIP_GAP = 5, STRIP_ROOM = 26;
    static constexpr float BORDER = 8;
    static inline const LibColor PANEL_TINT{100, 100, 100, 255};
};
