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

    // The panel's layout is the report panel's (GUI_PicturePanel); the backdrop and the sound
    // are the intelligence window's (GUI_Intel).
    static constexpr const char* FINISH_KEY = "ATTACKDIALOG_FINISH";
    static constexpr const char* FINISH_TOOLTIP_KEY = "ATTACKDIALOG_FINISH_TOOLTIP";
};
