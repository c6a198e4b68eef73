/*
 * Lets the player change a policy's setting by dragging a knob or holding the arrow keys, and
 * draws the bar, notches, knobs and pledge marker around it. After construction, Initialise adds
 * the capital panel if that option is on and makes the first layout. Input is handled inside Draw,
 * through Process, so the slider reacts only in frames where it is drawn. The policy holds the
 * setting; Value is a copy read again each frame, and every change goes through ApplyChange. The
 * details window is told of changes so that closing can confirm and charge them.
 */
#include "GUI_PolicySlider.h"

#include "APP_Game.h"
#include "APP_Options.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_BarPieces.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_FeatureManager.h"
#include "GUI_InputManager.h"
#include "GUI_PledgeDetails.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyFinances.h"
#include "GUI_PolicyPower.h"
#include "GUI_PolicySliderConfig.h"
#include "GUI_PolicySliderManager.h"
#include "GUI_Tooltip.h"
#include "GUI_TutorialHighlighter.h"
#include "LibTextEngine.h"
#include "PlatformUtils.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Policy.h"

#include <algorithm>

namespace
{
float Unit(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}
} // namespace

GUI_PolicySlider::GUI_PolicySlider(SIM_Policy* policy, GUI_PolicyDetails* details)
    : PPolicy(policy), PDetails(details)
{
    PSliderConfig = GUI_GetPolicySliders().GetConfig(policy->SliderName);
    if (!PSliderConfig)
    {
        // The model has reported the missing configuration when it read the policy.
        FallbackConfig = std::make_unique<GUI_PolicySliderConfig>(FALLBACK_ROW);
        // PSliderConfig points either at the shared configuration or at this slider's own
        // fallback, so later code can use it without a null check.
        PSliderConfig = FallbackConfig.get();
    }
    PTooltip = new GUI_Tooltip(GTranslation::GetString("TOOLTIP_SLIDER").c_str(), TOOLTIP_DELAY);
    LastTicks = float(PlatformUtils::GetTicks());
    for (CTexturedSprite* knob : {&Knob, &GhostKnob})
    {
        knob->SetTexture(KNOB_TEXTURE);
        knob->SetUV(0.0f, 0.0f, KNOB_U1, KNOB_V1);
        knob->width = KNOB_WIDTH;
        knob->height = KNOB_HEIGHT;
    }
    Knob.SetColorGradient(KNOB_TOP, KNOB_BOTTOM);
    GhostKnob.SetVertexColor(GHOST_TINT);
    Value = policy->GetSlider();
    PFinances = AddNewChild<GUI_PolicyFinances>(policy);
    BarLeft.SetTexture(BAR_TEXTURE);
    BarLeft.SetUV(0.0f, 0.0f, GUI_BarPieces::LEFT_CAP_U1, 1.0f);
    BarMiddle.SetTexture(BAR_TEXTURE);
    BarMiddle.SetUV(GUI_BarPieces::MIDDLE_U0, 0.0f, GUI_BarPieces::MIDDLE_U1, 1.0f);
    BarRight.SetTexture(BAR_TEXTURE);
    BarRight.SetUV(GUI_BarPieces::RIGHT_CAP_U0, 0.0f, 1.0f, 1.0f);
    // The end caps keep a fixed width; the middle piece gets its width in Resize, once the bar's
    // length is known.
    BarLeft.width = BarRight.width = CAP_WIDTH;
    BarLeft.height = BarMiddle.height = BarRight.height = BAR_PIECE_HEIGHT;
    for (CTexturedSprite* divider : {&Divider1, &Divider2, &Divider3})
    {
        divider->SetTexture(DIVIDER_TEXTURE);
        divider->height = DIVIDER_THICKNESS;
    }
    Divider3.angle = UPRIGHT;
    Background.SetTexture("window_background.dds");
    Background.AddShadow();
    if (policy->PPledge)
    {
        BPledge = true;
        PledgeMarker.SetTexture(ATLAS);
        PledgeMarker.SetUV(ATLAS_ROWS, ATLAS_COLUMNS, MARKER_CELL);
        PledgeMarker.width = PledgeMarker.height = MARKER_SIZE;
    }
    SetName(ELEMENT_NAME);
}

GUI_PolicySlider::~GUI_PolicySlider()
{
    delete PTooltip;
}

void GUI_PolicySlider::Initialise()
{
    PFinances->Initialise();
    if (APP_GetOptions().GetBool("OPTIONS_POLITICAL_CAPITAL"))
    {
        // PPolicyPower stays null when the option is off, which is why Resize tests it before
        // placing it.
        PPolicyPower = AddNewChild<GUI_PolicyPower>(PPolicy);
    }
    Resize();
}

float GUI_PolicySlider::SettingX(float v) const
{
    // Maps a setting to a screen x: with a track from 100 to 500, 0.25 gives 200. Values outside 0
    // to 1 would land off the track, so callers clamp first.
    return float(SliderRect.left) + float(SliderRect.right - SliderRect.left) * v;
}

// Order matters here: the bar gives the track, the finances panel's rectangle gives the dividers,
// and the marker and knobs need the finished track.
void GUI_PolicySlider::Resize()
{
    const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom;
    int a = l;
    if (BPledge)
    {
        // Built once, at the first layout; later calls only move it and initialise it again.
        if (!PPledgeBox)
        {
            PPledgeBox = AddNewChild<GUI_PledgeDetails>(PPolicy->PPledge);
        }
        PPledgeBox->SetPosition(float(l + PLEDGE_LEFT), float(t + PLEDGE_TOP), float(l + PLEDGE_RIGHT),
                                float(b - PLEDGE_BOTTOM));
        PPledgeBox->Initialise();
        // With a pledge, the bar and the finances panel start at the right edge of the pledge box
        // instead of the window's left edge.
        a = l + PLEDGE_RIGHT;
    }
    BarRect = RECT{a + BAR_LEFT, t + BAR_TOP, r - BAR_RIGHT, t + BAR_BOTTOM};
    const int m = (BarRect.top + BarRect.bottom) / 2;
    BarMiddle.width = float(BarRect.right - BarRect.left) - 2 * CAP_WIDTH;
    BarLeft.PlaceLocal(float(BarRect.left + CAP_CENTRE), float(m));
    BarRight.PlaceLocal(float(BarRect.right - CAP_CENTRE), float(m));
    BarMiddle.PlaceLocal(float((BarRect.left + BarRect.right) / 2), float(m));
    // Half the knob stays a real number until each end is truncated (right - 41.5 is right - 42).
    const float k = KNOB_WIDTH / 2;
    // The track is shorter than the bar by about half a knob at each end, because knobs are placed
    // by their centre and should stay on the bar at settings 0 and 1.
    SliderRect =
        RECT{int(float(BarRect.left) + k), BarRect.top, int(float(BarRect.right) - (k - KNOB_RIGHT_SLACK)), BarRect.bottom};

    PFinances->SetPosition(float(a + FINANCES_LEFT), float(t + FINANCES_TOP), float(r - FINANCES_RIGHT),
                           float(b));
    if (PPolicyPower)
        PPolicyPower->SetPosition(float(r - POWER_LEFT), float(b - POWER_TOP), float(r - POWER_RIGHT),
                                  float(b));

    const RECT& money = PFinances->Rect;
    const float moneyMiddle = float(money.top + money.bottom) / 2;
    if (BPledge)
    {
        Divider1.width = float(Width - DIVIDER1_INSET - PLEDGE_RIGHT);
        Divider1.PlaceLocal(float(l + PLEDGE_RIGHT + r) / 2, float(money.top - DIVIDER1_RISE));
    }
    else
    {
        Divider1.width = float(Width - DIVIDER1_INSET);
        Divider1.PlaceLocal(float(l + r) / 2, float(money.top - DIVIDER1_RISE));
    }
    Divider2.width = float(PFinances->Width - DIVIDER2_INSET);
    Divider2.PlaceLocal(float(money.left + money.right) / 2, moneyMiddle - DIVIDER2_RISE);
    // This divider is turned upright, so its width is its length down the finances panel.
    Divider3.width = float(PFinances->Height);
    Divider3.PlaceLocal(float(money.right), moneyMiddle - DIVIDER3_RISE);
    Background.SetPosition(Rect, BORDER, true);
    if (BPledge)
        PledgeMarker.PlaceLocal(SettingX(Unit(PPolicy->PPledge->TargVal)),
                                float(SliderRect.top + SliderRect.bottom) / 2);
    PlaceKnobs();
    GUI_WindowBase::Resize();
}

void GUI_PolicySlider::PlaceKnobs()
{
    const float y = float(BarRect.top + KNOB_RISE);
    SIM_NeuralEffect* link = PPolicy->GetInputLink();
    // The ghost knob stands where the policy's input link predicts the value will end up, or at
    // the slider's setting if there is no link. The solid knob shows the policy's present value.
    // Both are clamped and snapped to a notch.
    const float heading = link ? link->PredictFinalEffect() : PPolicy->GetSlider();
    GhostKnob.PlaceLocal(SettingX(PSliderConfig->GetNotchSnap(Unit(heading))), y);
    GhostKnob.ClampTexelsToPixels();
    Knob.PlaceLocal(SettingX(PSliderConfig->GetNotchSnap(Unit(PPolicy->Value))), y);
    Knob.ClampTexelsToPixels();
}

// Updates the copy, the knob and the policy together. Moving the knob at once lets the mouse tests
// later in Process use its new place. It does not record the change with the details window; the
// callers see to that.
void GUI_PolicySlider::ApplyChange(float s)
{
    Value = Unit(s);
    Knob.PlaceLocal(SettingX(Value), float(BarRect.top + KNOB_RISE));
    PPolicy->SetSlider(Value);
}

void GUI_PolicySlider::UpdateSliderDragging()
{
    const GUI_InputManager& input = GUI_GetInput();
    // Permission is checked only when the knob is grabbed. From then on the drag lasts until the
    // button is released, even when the pointer leaves the knob.
    if (!BDragging && input.BLeftDown && Knob.IsPointInside(input.MouseX, input.MouseY) &&
        GUI_GetFeatureManager().IsButtonAllowed(ELEMENT_NAME))
    {
        BDragging = true;
        // The grab alone counts as a change, whether or not the setting then moves.
        PDetails->SetChangesMade(true);
    }
    else if (BDragging && !input.BLeftDown)
        BDragging = false;
}

void GUI_PolicySlider::Process()
{
    const float now = float(PlatformUtils::GetTicks());
    GUI_InputManager& input = GUI_GetInput();
    // While a confirmation stands over the window, the slider waits: what OK charges is what
    // the slider shows.
    if (GUI_ConfirmDialog::PTheWindow)
    {
        BDragging = false;
        // The clock is kept up to date while waiting; otherwise a key held as the dialog closes
        // would move the slider by the whole time it stood open.
        LastTicks = now;
        return;
    }
    Value = PPolicy->GetSlider();
    UpdateSliderDragging();
    if (BDragging)
    {
        const float travel = float(SliderRect.right - SliderRect.left);
        // The pointer's place along the track becomes a setting: on a track from 100 to 500, x =
        // 300 gives 0.5 and x = 600 is clamped to 1. A track without width gives 0 instead of
        // dividing by zero.
        const float p = travel > 0 ? Unit((input.MouseX - float(SliderRect.left)) / travel) : 0.0f;
        const float s = PSliderConfig->GetNotchSnap(p);
        if (s != Value)
            ApplyChange(s);
    }
    else
    {
        // Key movement is scaled by the time since the last frame, so its speed does not depend on
        // the frame rate.
        const float steps = (now - LastTicks) / TICKS_PER_STEP;
        const bool allowed = GUI_GetFeatureManager().IsButtonAllowed(ELEMENT_NAME);
        auto key = [&](int scancode, float direction)
        {
            if (!allowed || !input.KeyDown(scancode))
                return;
            const float s = PSliderConfig->GetNotchSnap(Unit(Value + direction * KEY_STEP * steps));
            // A move that snaps back to the present setting is dropped, so it is not recorded as a
            // change.
            if (s == Value)
                return;
            ApplyChange(s);
            // A change made with the keys is a change like a grab: closing confirms and charges it.
            PDetails->SetChangesMade(true);
        };
        key(KEY_LEFT, -1);
        // With both keys held, this one starts from the Value that the left key has just set.
        key(KEY_RIGHT, +1);
        if (Knob.IsPointInside(input.MouseX, input.MouseY) ||
            GhostKnob.IsPointInside(input.MouseX, input.MouseY))
        {
            PTooltip->Ping(false);
            PTooltip->ReCalcPosition(input.MouseX + TOOLTIP_OFFSET, input.MouseY - TOOLTIP_OFFSET);
            PTooltip->Draw();
        }
    }
    LastTicks = now;
    if (Knob.IsPointInside(input.MouseX, input.MouseY))
        SetCursorClickable();
}

void GUI_PolicySlider::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    if (GUI_GetTutorialHighlighter().BDrawingHighlights)
        engine->FillRect(&Rect, HIGHLIGHT_FILL);
    // Runs before the drawing so that the description, marker colour and knobs show this frame's
    // setting.
    Process();
    Background.Draw();
    Divider1.Draw();
    Divider2.Draw();
    Divider3.Draw();
    DrawDesc();
    BarLeft.Draw();
    BarMiddle.Draw();
    BarRight.Draw();
    DrawNotches();
    DrawSliders();
    if (BPledge)
    {
        const SIM_ManifestoPledge* pledge = PPolicy->PPledge;
        // A cut is met at or below the target, a raise at or above it: with a target of 0.4, a
        // setting of 0.35 meets a cut and misses a raise. Exactly 0.4 meets either.
        if (pledge && pledge->Type == PLEDGE_CUT)
            PledgeMarker.SetVertexColor(Value <= pledge->TargVal ? PLEDGE_MET : PLEDGE_MISSED);
        else if (pledge && pledge->Type == PLEDGE_RAISE)
            PledgeMarker.SetVertexColor(Value >= pledge->TargVal ? PLEDGE_MET : PLEDGE_MISSED);
        PledgeMarker.Draw();
    }
    DrawChildren();
}

void GUI_PolicySlider::DrawDesc()
{
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    // The text is cropped to the room right of the bar, measured in the font set above, and only
    // queued here; it appears when the queue is processed.
    const std::string desc = text.GetCroppedToDots(Rect.right - BarRect.right - DESC_ROOM,
                                                   PSliderConfig->GetString(Unit(PPolicy->GetSlider())));
    text.AddQueueString(desc, float(BarRect.right + DESC_GAP),
                        float((BarRect.top + BarRect.bottom) / 2 - DESC_RISE), game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
}

void GUI_PolicySlider::DrawNotches()
{
    const int n = PSliderConfig->NotchCount;
    if (n < 1)
        return;
    GEngine* engine = GEngine::GetEngine();
    // Whole pixels: the last mark may stand a little left of the knob's place at 1.
    const int step = n >= 2 ? (SliderRect.right - SliderRect.left) / (n - 1) : 0;
    int x = SliderRect.left;
    for (int i = 0; i < n; ++i, x += step)
    {
        RECT mark{x - NOTCH_HALF_WIDTH, BarRect.top - NOTCH_OVERHANG, x + NOTCH_HALF_WIDTH,
                  BarRect.bottom + NOTCH_OVERHANG};
        engine->FillRect(&mark, NOTCH_FILL);
        engine->FrameRect(&mark, NOTCH_FRAME);
    }
}

void GUI_PolicySlider::DrawSliders()
{
    GEngine* engine = GEngine::GetEngine();
    engine->SetPointFilter();
    PlaceKnobs();
    // The ghost goes first so that the solid knob covers it where the two meet.
    GhostKnob.Draw();
    Knob.Draw();
    engine->SetLinearFilter();
}
