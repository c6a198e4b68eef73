#pragma once
// The playback of a speech already given: for twenty seconds the approval line crawls across
// the chart under the chosen soundbytes while three crowd sounds (booing, applause, cheering)
// follow it; then the effect on each voter group shows and Continue closes the dialog. It
// changes nothing in the model. The speech waits while a tutorial page is open.

#include "GTimer.h"
#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

#include <string>

class GUI_ButtonText;
class GUI_SpeechEffects;
class GUI_SpeechWorm;

class GUI_SpeechProgress : public GUI_Dialog, public GUI_SingleWindow<GUI_SpeechProgress>
{
  public:
    // Through Create only.
    GUI_SpeechProgress();
    ~GUI_SpeechProgress() override;

    void Draw() override;
    void Resize() override;

  protected:
    // The chart's grid and the effects' panel.
    void DrawStill() override;

  public:

    // Replaces an open playback with a new one of the speech manager's chosen soundbytes.
    static void Create();
    // The Continue button's action: deletes the open dialog.
    static void Continue(unsigned long);
    // 0..1: the speech's elapsed time over its length; 0 before it starts.
    static float GetProgress();

    void StartSounds();
    void UpdateSounds();

    // The crowd's target volumes for a relative happiness h (-1..1): full applause when flat,
    // cheering as it rises, booing as it falls.
    static void CrowdTargets(float h, float& boo, float& applause, float& cheer);
    // One frame's step of a volume towards its target, never past it.
    static float StepVolume(float volume, float target);

    GUI_SpeechWorm* PWorm = nullptr;       // a child
    GUI_SpeechEffects* PEffects = nullptr; // a child
    GTimer SpeechTimer;
    bool BStarted = false;
    bool BFinished = false;
    GUI_ButtonText* PContinueButton = nullptr; // owned by the button list
    int BooSound = 0, ApplauseSound = 0, CheerSound = 0;
    float BooTarget = 0, ApplauseTarget = 0, CheerTarget = 0;
    float BooVolume = 0, ApplauseVolume = 0, CheerVolume = 0;
    GTimer SoundTimer;
    bool BFirstDraw = true;
    // Drawn by the dialog itself; the title bar stays empty.
    std::string TitleText;

    static constexpr double SPEECH_MS = 20000.0;
    static constexpr double TARGET_MS = 100.0;
    static constexpr float VOLUME_STEP = 0.01f;
    static constexpr int MAX_WIDTH = 1200, HEIGHT = 640;
    static constexpr float BORDER_SIDE = 16, BORDER_TOP_BOTTOM = 56;
    static constexpr int EFFECTS_HEIGHT = 200, TITLE_TOP = 10;
    static constexpr int BUTTON_W = 300, BUTTON_BOTTOM = 50, BUTTON_BOTTOM_GAP = 20;
    static constexpr const char* TITLE_KEY = "ELECT_SPEECH_RECEPTION";
    static constexpr const char* CONTINUE_KEY = "ELECT_SPEECH_CONTINUE";
    static constexpr const char* TUTORIAL = "Speech Results";
    static constexpr const char* WORM_NAME = "SPEECH_LINE";
    static constexpr const char* EFFECTS_NAME = "SPEECH_EFFECTS";
    static constexpr const char* CONTINUE_NAME = "SPEECH_CONTINUE";
    static constexpr const char* BOO_SOUND = "speech_boo.ogg";
    static constexpr const char* APPLAUSE_SOUND = "speech_applause.ogg";
    static constexpr const char* CHEER_SOUND = "speech_cheer.ogg";
};
