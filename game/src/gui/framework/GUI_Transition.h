#pragma once
// The circular wipe between two screens: the picture from just before a change stays on
// screen outside a circle that grows from the centre over 550 ms, and the new screen shows
// inside it. Drawn by the frame over everything else.

#include "BaseSprite.h"
#include "GTimer.h"
#include "RenderTypes.h"
#include "SmartTexture.h"

class GUI_Transition
{
  public:
    GUI_Transition();
    virtual ~GUI_Transition() = default;

    // Captures the current screen and starts the wipe (again from the start when one runs,
    // unless BHoldTransition keeps the first picture).
    void InitiateTransition();
    void StartTransition();
    void CopyScreenToTransition();
    // Once per frame after the screen mode has drawn.
    virtual void Draw();
    // After the window and the render targets change size.
    virtual void Resize();
    void DrawCircular(float progress);
    float UFromX(float x) const;
    float VFromY(float y) const;

    static constexpr float DURATION = 550.0f;
    static constexpr int STYLE_CIRCULAR = 1;
    // Played once as the transition starts, quietly.
    static constexpr const char* SOUND = "qz_transition.ogg";
    static constexpr float SOUND_VOLUME = 0.25f;

    GTimer Timer;
    float Duration = 0;
    bool BInTransition = false;
    bool BHoldTransition = false;
    // Off, a wipe starting now does not draw the screen it starts from (the UI tests' harness
    // turns it off for the frames it does not draw: only a frame of the wipe drawn into the
    // window would show that picture). The wipe runs as ever; BStartNotDrawn says, while it
    // runs, that its picture is missing.
    bool BDrawStart = true;
    bool BStartNotDrawn = false;
    BaseSprite Bands[4]; // top, left, right, bottom
    _D3DTLVERTEX2 HoleVertices[4]; // top-left, top-right, bottom-left, bottom-right
    SmartTexture Mask;
    float Radius = 0;
    bool BStarting = false;
    int Style = STYLE_CIRCULAR;
    float UScale = 1, VScale = 1;

  private:
    void End();

    bool BCaptureFailed = false;
};

GUI_Transition& GUI_GetTransition();
