/*
 * Keeps a picture of the old screen and draws it over the new one with a growing hole.
 * InitiateTransition has the current mode draw itself, copies the result into the rt_transition
 * texture and sets the flags. The clock starts only in the first Draw; from then on Draw turns
 * elapsed time into progress, until End clears the flags. Resize has to run after a change of
 * size, because the radius and the texture scales come from it. With the option off, nothing is
 * captured or started.
 */
#include "GUI_Transition.h"

#include "APP_Game.h"
#include "APP_Options.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_GameModeBase.h"
#include "GUI_ShaderManager.h"
#include "GUI_Sounds.h"

#include <algorithm>
#include <cmath>

namespace
{
bool TransitionsOn()
{
    return APP_GetOptions().Get("OPTIONS_TRANSITIONS") > 0;
}

} // namespace

GUI_Transition::GUI_Transition()
{
    // The mask's corners in triangle strip order. They stay fixed, while DrawCircular sets the
    // positions and the first pair of coordinates anew in each frame.
    static const float second[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i)
    {
        HoleVertices[i].z = 0;
        HoleVertices[i].rhw = 1;
        HoleVertices[i].diffuse = 0xFFFFFFFF;
        HoleVertices[i].u2 = second[i][0];
        HoleVertices[i].v2 = second[i][1];
    }
    Mask.SetTexture("circular_wipe.dds");
    Style = STYLE_CIRCULAR;
    Resize();
}

// The picture fills only the top left part of a target larger than the screen, and the scales are
// the share in use. Radius is half the diagonal, where the circle reaches the corners: for 1024 by
// 768, sqrt(512 * 512 + 384 * 384) = 640.
void GUI_Transition::Resize()
{
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    APP_Game& game = GetGame();
    int w = mode.Width, h = mode.Height;
    UScale = game.RenderTargetWidth > 0 ? float(w) / float(game.RenderTargetWidth) : 1.0f;
    VScale = game.RenderTargetHeight > 0 ? float(h) / float(game.RenderTargetHeight) : 1.0f;
    int hw = w / 2, hh = h / 2;
    Radius = std::sqrt(float(hh * hh + hw * hw));
}

float GUI_Transition::UFromX(float x) const
{
    float w = float(GEngine::GetEngine()->CurrentMode.Width);
    // On a screen 1024 wide with a target of 2048, UScale is 0.5 and x = 512 gives 0.25.
    return w > 0 ? x / w * UScale : 0;
}

float GUI_Transition::VFromY(float y) const
{
    float h = float(GEngine::GetEngine()->CurrentMode.Height);
    return h > 0 ? y / h * VScale : 0;
}

void GUI_Transition::InitiateTransition()
{
    // Holding protects only a wipe that is running; with none running, a new one still starts.
    if (BInTransition && BHoldTransition)
        return;
    // Without wipes nothing shows the screen wiped from: drawing it would be a whole frame's
    // work for nothing.
    if (!TransitionsOn())
        return;
    if (!BDrawStart)
    {
        BStartNotDrawn = true;
        StartTransition();
        return;
    }
    BStartNotDrawn = false;
    GEngine* engine = GEngine::GetEngine();
    GUI_GameModeBase* mode = GetGame().PCurrentMode;
    // The screen wiped from is drawn for the wipe even in a frame that does not reach the
    // window.
    const bool drawsToWindow = engine->DrawsToWindow();
    engine->SetWindowDrawing(true);
    // Inside a frame the mode can draw at once; outside, a frame has to be opened and closed
    // around both the drawing and the copy.
    if (engine->BInFrame)
    {
        if (mode)
            mode->Draw();
        CopyScreenToTransition();
    }
    else
    {
        engine->BeginRender();
        if (mode)
            mode->Draw();
        CopyScreenToTransition();
        engine->EndRender();
    }
    // Restored before the check below, so that a failed capture leaves the caller's setting in
    // place too.
    engine->SetWindowDrawing(drawsToWindow);
    if (BCaptureFailed)
    {
        // Without the back buffer or the picture's target there is nothing to wipe from.
        End();
        return;
    }
    StartTransition();
}

void GUI_Transition::StartTransition()
{
    if (!TransitionsOn())
        return;
    BInTransition = true;
    Duration = DURATION;
    // Draw starts the timer when it sees this, so time spent before the first drawn frame does not
    // shorten the wipe. Setting it during a wipe takes that wipe back to progress 0.
    BStarting = true;
}

void GUI_Transition::CopyScreenToTransition()
{
    BCaptureFailed = false;
    if (!TransitionsOn())
        return;
    GEngine* engine = GEngine::GetEngine();
    engine->SetNormalBlendMode();
    GEngine::IRenderTarget* pbackbuffer = engine->GetCurrentRenderTarget(0);
    GAssert(pbackbuffer != nullptr, __FILE__, __LINE__, "%s", "pbackbuffer");
    GEngine::ITexture* ptex = engine->GetTexture("rt_transition");
    GAssert(ptex != nullptr, __FILE__, __LINE__, "%s", "ptex");
    if (!pbackbuffer || !ptex)
    {
        // One may have been obtained without the other, and whichever was has to be released.
        if (pbackbuffer)
            pbackbuffer->Release();
        if (ptex)
            ptex->Release();
        BCaptureFailed = true;
        return;
    }
    GEngine::IRenderTarget* target = ptex->GetRenderTarget();
    const GEngine::VideoMode& mode = engine->CurrentMode;
    // The same area on both sides: the picture lands unscaled in the target's top left corner, as
    // UFromX and VFromY expect.
    RECT area{0, 0, mode.Width, mode.Height};
    if (!target || engine->StretchRect(pbackbuffer, &area, target, &area, GEngine::TEXF_LINEAR) != 0)
        engine->Error(0, "Failed copying transition buffer");
    if (target)
        target->Release();
    pbackbuffer->Release();
    ptex->Release();
    engine->ClearScreen(0xFF000000);
}

void GUI_Transition::End()
{
    // Timer is left alone, so its last TotalTime can still be read after the wipe.
    BInTransition = false;
    BStartNotDrawn = false;
    BStarting = false;
    Style = STYLE_CIRCULAR;
}

void GUI_Transition::Draw()
{
    if (!BInTransition)
        return;
    if (BStarting)
    {
        GUI_GetSounds().Play2DSound(SOUND, SOUND_VOLUME, false, false);
        Timer.StartTimer();
        BStarting = false;
    }
    Timer.Update();
    // 275 of 550 ms gives 0.5; a Duration of 0 counts as finished.
    float progress = Duration > 0 ? float(Timer.TotalTime) / Duration : 1.0f;
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (progress >= 1.0f)
    {
        End();
        return;
    }
    GEngine* engine = GEngine::GetEngine();
    // The bands and the hole are given in screen pixels, so the view offset is lifted while they
    // are drawn.
    engine->SetModelViewIdentity();
    DrawCircular(progress);
    engine->RestoreModelViewOffset();
}

void GUI_Transition::DrawCircular(float p)
{
    GEngine* engine = GEngine::GetEngine();
    bool ptex = engine->HasTexture("rt_transition");
    GAssert(ptex, __FILE__, __LINE__, "%s", "ptex");
    GShaderEffect* peffect = GUI_GetShaderManager().GetShader("circleblend.fx");
    GAssert(peffect && peffect->IsLoaded(), __FILE__, __LINE__, "%s", "peffect");
    if (!ptex || !peffect || !peffect->IsLoaded())
    {
        // Nothing sensible can be drawn without the captured picture or the blend.
        End();
        return;
    }

    const GEngine::VideoMode& mode = engine->CurrentMode;
    float W = float(mode.Width), H = float(mode.Height);
    float hw = float(mode.Width / 2), hh = float(mode.Height / 2);
    // For 1024 by 768 at p = 0.25, r is 160, band 224, side 352 and middle 320, so the hole is a
    // square of 320 around the centre. From p = 0.6 on, band is no longer positive: at 0.75 it is
    // -96, and the top and bottom bands lie beyond the screen's edges.
    float r = p * Radius;
    float band = hh - r; // height of the top and bottom bands
    float side = hw - r; // width of the left and right bands
    float middle = H - 2 * band;

    engine->SetTextureByName("rt_transition");
    BaseSprite& top = Bands[0];
    BaseSprite& left = Bands[1];
    BaseSprite& right = Bands[2];
    BaseSprite& bottom = Bands[3];

    // The top and bottom bands take the full width and the side bands only the middle, so no part
    // of the old picture is drawn twice.
    top.width = W, top.height = band;
    top.PlaceLocal(hw, band * 0.5f);
    top.SetUV(0, 0, UScale, VFromY(band));
    top.DrawNoChecks();

    bottom.width = W, bottom.height = band;
    bottom.PlaceLocal(hw, H - band * 0.5f);
    bottom.SetUV(0, VFromY(H - band), UScale, VScale);
    bottom.DrawNoChecks();

    left.width = side, left.height = middle;
    left.PlaceLocal(side * 0.5f, hh);
    left.SetUV(0, VFromY(band), UFromX(side), VFromY(band + middle));
    left.DrawNoChecks();

    right.width = side, right.height = middle;
    right.PlaceLocal(W - side * 0.5f, hh);
    right.SetUV(UFromX(W - side), VFromY(band), UScale, VFromY(band + middle));
    right.DrawNoChecks();

    // The hole between the bands, where the mask's circle lets the new frame through.
    float xs[2] = {side, W - side};
    float ys[2] = {band, band + middle};
    for (int i = 0; i < 4; ++i)
    {
        _D3DTLVERTEX2& v = HoleVertices[i];
        // Bit 0 of i chooses left or right and bit 1 top or bottom: i = 2 is the bottom left
        // corner.
        v.x = xs[i & 1];
        v.y = ys[i >> 1];
        v.u = UFromX(v.x);
        v.v = VFromY(v.y);
    }
    engine->SetNormalBlendMode();
    Mask.Set(1);
    peffect->Begin();
    engine->SetVertexFormat(GEngine::FVF_TLVERTEX2);
    engine->DrawPrimitiveUP(GEngine::PT_TRIANGLESTRIP, 2, HoleVertices, sizeof(_D3DTLVERTEX2));
    // Back to the usual vertex format and an empty second stage, so that later drawing does not
    // pick up the mask.
    engine->SetVertexFormat(GEngine::FVF_TLVERTEX);
    engine->SetTexture(1, nullptr);
    peffect->End();
}

GUI_Transition& GUI_GetTransition()
{
    // Built at the first call, and the constructor calls Resize, so the engine must exist by then.
    static GUI_Transition transition;
    return transition;
}
