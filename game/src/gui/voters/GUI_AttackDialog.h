#pragma once
// The report of a successful plot against the government: a modal panel over the intelligence
// backdrop with the plot's title and text, the picture of the voter group the plotters recruit
// from standing half out of its left edge, and one button that closes it.
//
// The turn opens it on the worker thread under the render lock; from then on it lives on the
// main thread. A second report replaces the first.

#include "CTexturedSprite.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_ButtonText;
class SIM_Attack;

class GUI_AttackDialog : public GUI_WindowBase, public GUI_SingleWindow<GUI_AttackDialog>
{
  public:
    explicit GUI_AttackDialog(SIM_Attack* attack);
    ~GUI_AttackDialog() override;

    // Replaces an open report (without a transition: the new one takes its place at once) and
    // shows the new one. A null attack is reported and opens nothing. The caller holds the
    // render lock.
    static void Create(SIM_Attack* attack);

    void Draw() override;
    void Resize() override;
    bool IsDialog() override { return true; }

    // The picture of the voter group the attack's pressure group recruits from; "" when none.
    static std::string PictureOf(const SIM_Attack* attack);

    GUI_ButtonText* PFinishButton = nullptr; // owned by the button list
    CTexturedSprite Backdrop;
    CTexturedSprite Picture;
    GUI_WindowBackground Background;
    std::string Title, Body;
    int SoundId = -1;
    bool BSoundPending = true;
    bool BTransitionOnClose = true;

    // Layout, in pixels.
    static constexpr int WIDTH = 550, FRAME_HEIGHT = 120, TEXT_WIDTH = 382;
    static constexpr int BUTTON_INSET = 150, BUTTON_TOP = 50, BUTTON_BOTTOM = 20;
    static constexpr int TITLE_TOP = 20, BODY_LEFT = 84, BODY_TOP = 60;
    static constexpr int PICTURE_WIDTH = 256, PICTURE_HEIGHT = 512, BACKDROP_SIZE = 2048;
    static constexpr int TOOLTIP_DELAY = 60;
    static constexpr float BORDER = 32;
    static constexpr float SOUND_VOLUME = 0.5f;
    static constexpr const char* BACKGROUND = "window_background.dds";
    static constexpr const char* BACKDROP = "intel.jpg";
    static constexpr const char* SOUND = "qz_intel.ogg";
    static constexpr const char* FINISH_KEY = "ATTACKDIALOG_FINISH";
    static constexpr const char* FINISH_TOOLTIP_KEY = "ATTACKDIALOG_FINISH_TOOLTIP";
};
