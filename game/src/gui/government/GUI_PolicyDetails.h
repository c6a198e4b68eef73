#pragma once
// The full-screen window of one policy, opened by a click on the policy anywhere: its
// description, time to take effect, progress and popularity, its minister, its effects, and the
// slider that sets it. The slider writes the setting into the model at once; closing decides
// what that costs: a change needs political capital and a confirmation, a refused or withdrawn
// one is put back, a confirmed one is charged and recorded, a cancellation removes the policy,
// and a policy introduced a moment ago takes its chosen setting at once and free. The model's
// own decisions (SIM_PolicyActions) carry each of these out when the window closed through
// Close is deleted; a window deleted any other way (the game ending, the game mode left)
// commits nothing.

#include "CTexturedSprite.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

class GUI_IconButton;
class GUI_IconTextButton;
class GUI_Implementation;
class GUI_PolicyDelay;
class GUI_PolicyEffects;
class GUI_PolicyMinister;
class GUI_PolicyPopularity;
class GUI_PolicySlider;
class GUI_TextContainer;
class SIM_Policy;

class GUI_PolicyDetails : public GUI_WindowBase, public GUI_SingleWindow<GUI_PolicyDetails>
{
  public:
    // newPolicy: the policy was introduced a moment ago.
    GUI_PolicyDetails(SIM_Policy* policy, bool newPolicy);
    // Commits the decision of a window closed through Close.
    ~GUI_PolicyDetails() override;

    // Opens the window of a policy (newPolicy for one introduced a moment ago). A null policy,
    // or a policy window already open, is reported and opens nothing: callers close first.
    static void Create(SIM_Policy* policy, bool newPolicy);
    // AttemptToClose on the open window; the close and Apply buttons' action, and Escape's.
    static void AttemptClose(unsigned long);
    // Closes the open window so that its destructor commits; the change confirmation's OK.
    static void Close(unsigned long);
    // Escape asks as the close button does.
    void CloseFromEscape() override { AttemptClose(0); }
    // Asks whether to cancel the policy; the Cancel button's action.
    static void AttemptCancel(unsigned long);
    // The cancel confirmation's OK: the setting put back, then closed to cancel the policy.
    static void CancelPolicy(unsigned long);
    // The setting back to where it stood when the window opened; the Revert button's action
    // and the change confirmation's Cancel.
    static void RevertChanges(unsigned long);
    // Deletes the open window without committing anything: its game is going.
    static void Discard();

    // Closes when nothing needs asking (true); otherwise leaves a message or a confirmation
    // over the window and answers false.
    bool AttemptToClose();
    // Whether the player has changed the setting; Apply and Revert follow it.
    void SetChangesMade(bool changed);

    void Resize() override;
    void Draw() override;

    SIM_Policy* PPolicy;                    // not owned
    GUI_IconButton* PCloseButton = nullptr; // owned by the button list
    RECT WindowRect{0, 0, 0, 0};
    RECT DescRect{0, 0, 0, 0};
    RECT UpperRect{0, 0, 0, 0};
    RECT CornerRect{0, 0, 0, 0};
    float InitialSetting = 0;
    GUI_IconTextButton* PCancelButton = nullptr; // owned by the button list
    GUI_IconTextButton* PRevertButton = nullptr;
    GUI_IconTextButton* PApplyButton = nullptr;
    bool BChangesMade = false;
    bool BCancelPolicy = false;
    int PendingCost = 0;
    bool BNewPolicy = false;
    CTexturedSprite Divider1, Divider2, Divider3;
    GUI_WindowBackground UpperBackground, CornerBackground;
    bool BWide = false;
    CTexturedSprite Icon;
    CTexturedSprite IconBase;
    GUI_PolicyEffects* PEffects = nullptr; // children
    GUI_PolicyMinister* PMinister = nullptr;
    GUI_PolicySlider* PSlider = nullptr;
    GUI_TextContainer* PDescription = nullptr;
    GUI_PolicyDelay* PDelay = nullptr;
    GUI_Implementation* PImplementation = nullptr;
    GUI_PolicyPopularity* PPopularity = nullptr;
    // Set by Close: only then does the destructor commit.
    bool BClosed = false;

    // Layout, in pixels.
    static constexpr int WIDE_SCREEN = 1280, HALF_WIDTH_WIDE = 620, HALF_WIDTH = 512, HALF_HEIGHT = 370;
    static constexpr int MINISTER_WIDTH = 320, UPPER_HEIGHT = 245, CORNER_WIDTH = 260, CORNER_HEIGHT = 190;
    static constexpr int CLOSE_RIGHT = 74, CLOSE_TOP = 10, CLOSE_SIZE = 64;
    static constexpr int DESC_LEFT = 20, DESC_LEFT_WIDE = 148, DESC_TOP = 45, DESC_RIGHT = 20,
                         DESC_BOTTOM = 74;
    static constexpr int ICON_X = 74, ICON_Y = 94;
    static constexpr float ICON_SIZE = 75, ICON_BASE_SIZE = 120;
    static constexpr int BAND_LEFT = 20, BAND_TOP = 70, BAND_BOTTOM = 15, BAND_RIGHT_ROOM = 200;
    // The delay's panel as wide as its lines need ("Quarters: 12"); the separators stand midway
    // in the gaps between the three panels.
    // Popularity takes POPULARITY_SHARE more of the band than half of what the delay leaves, so
    // that "Est. popularity" and its figure stand whole on a 1024-pixel window.
    static constexpr int DELAY_WIDTH = 160, PANEL_GAP = 20, POPULARITY_RIGHT = 10, POPULARITY_SHARE = 20;
    static constexpr int BUTTON_INSET = 20, BUTTONS_TOP = 20, BUTTONS_ROOM = 35, BUTTON_GAP = 5;
    static constexpr int DIVIDER_INSET = 16, DIVIDER_RISE = 5, PLEDGE_SHIFT = 180, SEPARATOR_X = 190;
    static constexpr int SEPARATOR_RISE = 7;
    static constexpr int NAME_X = 5, NAME_Y = 12;
    static constexpr float BORDER = 32, DIVIDER_THICKNESS = 2;
    static constexpr float DIVIDER_UPRIGHT = 90; // degrees: the second and third dividers stand upright
    static constexpr const char* ICON_BASE = "ui_icon_base.dds";
    static constexpr const char* BACKGROUND = "window_background.dds";
    static constexpr const char* DIVIDER_TEXTURE = "divider.bmp";
    static constexpr const char* CLOSE_NAME = "QUIT_POLICY";
    static constexpr const char* REVERT_NAME = "REVERT_CHANGES";
    static constexpr const char* APPLY_NAME = "POLICY_APPLY";
    static constexpr const char* DESCRIPTION_NAME = "POLICY_DESCRIPTION";
    static constexpr const char* MINISTER_NAME = "POLICY_MINISTER";
    static inline const LibColor ICON_TINT{24, 24, 24, 255};
    static inline const LibColor BASE_TOP{255, 255, 255, 255}, BASE_BOTTOM{212, 212, 212, 255};
};
