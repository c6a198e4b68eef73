/*
 * Shows a link between two neurons as a fading line with arrows running from the host's icon to
 * the target's. Update moves Alpha, and Draw does nothing until it is above zero. DrawLine then
 * takes the icons' current centres, works out length and angle and has SetColors judge the effect;
 * DrawSprites places the arrows from those same fields, so it must run second. The sprites are
 * shared, so a link sets their angle and colour again before drawing.
 */
#include "GUI_NeuralEffect.h"

#include "GDebugEngine.h"
#include "GUI_ChangeSense.h"
#include "GUI_Game.h"
#include "GUI_IconBase.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Neuron.h"
#include "Utilities.h"

#include <algorithm>
#include <cmath>

CTexturedSprite GUI_NeuralEffect::LineSprite;
CTexturedSprite GUI_NeuralEffect::ArrowSprite;

namespace
{
constexpr float PI = 3.1415927f, HALF_TURN = 180.0f;
// The atlas areas of the line and of the three arrows.
constexpr float LINE_UV[4] = {0.0f, 0.9375f, 0.03125f, 1.0f};
constexpr float NEGATIVE_UV[4] = {0.125f, 0.75f, 0.25f, 1.0f};
constexpr float POSITIVE_UV[4] = {0.25f, 0.75f, 0.375f, 1.0f};
constexpr float NEUTRAL_UV[4] = {0.75f, 0.75f, 0.875f, 1.0f};
// Pixels an arrow moves at full strength in each of the timer's STEP_MS.
constexpr float STEP_MS = 15.0f, STEP_PER_15MS = 4.5f;
// The arrows of the weakest link stand WEAKEST_SPACINGS base spacings apart, those of the
// strongest SPACINGS_SHED fewer.
constexpr float WEAKEST_SPACINGS = 4.0f, SPACINGS_SHED = 3.0f;

GUI_IconBase* IconOf(SIM_Neuron* neuron)
{
    return neuron ? static_cast<GUI_IconBase*>(neuron->PIcon) : nullptr;
}
} // namespace

// A null effect or a neuron without an icon leaves null pointers behind the assertions, and Draw
// then skips the link.
GUI_NeuralEffect::GUI_NeuralEffect(SIM_NeuralEffect* effect) : PEffect(effect)
{
    GAssert(effect != nullptr, __FILE__, __LINE__, "%s", "PEffect");
    PSourceIcon = effect ? IconOf(effect->PHost) : nullptr;
    GAssert(PSourceIcon != nullptr, __FILE__, __LINE__, "%s", "PSourceIcon");
    PTargetIcon = effect ? IconOf(effect->PTarget) : nullptr;
    GAssert(PTargetIcon != nullptr, __FILE__, __LINE__, "%s", "PTargetIcon");
    ArrowTimer.StartTimer();
    if (!BOpen)
        Open();
}

void GUI_NeuralEffect::Open()
{
    BOpen = true;
    LineSprite.SetTexture(ATLAS);
    LineSprite.width = LINE_WIDTH;
    LineSprite.SetUV(LINE_UV[0], LINE_UV[1], LINE_UV[2], LINE_UV[3]);
    ArrowSprite.SetTexture(ATLAS);
    ArrowSprite.width = ARROW_SIZE;
    ArrowSprite.height = ARROW_SIZE;
}

void GUI_NeuralEffect::Update(bool highlighted)
{
    // At a frame factor of 1 the fade in takes 50 frames (1 / 0.02) and the fade out about 13 (1 /
    // 0.08).
    Alpha += GUI_GetGame().FrameFactor * (highlighted ? FADE_IN : -FADE_OUT);
    Alpha = std::clamp(Alpha, 0.0f, 1.0f);
}

float GUI_NeuralEffect::SpacingFor(float effect)
{
    // Strength 1 gives 96 - 72 = 24 pixels, 0.5 gives 60, and 0 counts as 0.1 and gives 88.8.
    // DrawSprites steps by this value, so it needs strengths below 4/3, where the spacing reaches
    // zero.
    const float m = std::max(std::fabs(effect), MIN_STRENGTH);
    return BASE_SPACING * WEAKEST_SPACINGS - BASE_SPACING * m * SPACINGS_SHED;
}

float GUI_NeuralEffect::AdvanceFor(float effect, float milliseconds)
{
    const float m = std::max(std::fabs(effect), MIN_STRENGTH);
    // The cap comes before the strength: at strength 0.5 a frame of 15 ms moves 2.25 pixels and
    // one of 60 ms or more moves 9.
    return std::min(milliseconds / STEP_MS * STEP_PER_15MS, MAX_STEP) * m;
}

void GUI_NeuralEffect::Draw()
{
    if (Alpha <= 0)
        return;
    GAssert(PSourceIcon != nullptr, __FILE__, __LINE__, "%s", "PSourceIcon");
    GAssert(PTargetIcon != nullptr, __FILE__, __LINE__, "%s", "PTargetIcon");
    // A line built without both icons is never drawn.
    if (!PSourceIcon || !PTargetIcon || !PEffect)
        return;
    DrawLine();
    PTargetIcon->Touch();
    PSourceIcon->Touch();
    DrawSprites();
}

void GUI_NeuralEffect::DrawLine()
{
    SourceX = PSourceIcon->CentreX();
    SourceY = PSourceIcon->CentreY();
    TargetX = PTargetIcon->CentreX();
    TargetY = PTargetIcon->CentreY();
    Length = GetDist(SourceX, SourceY, TargetX, TargetY);
    Angle = AngleToObject(SourceX, SourceY, TargetX, TargetY);
    AngleRadians = Angle * PI / HALF_TURN;
    SetColors();
    LineSprite.height = Length;
    LineSprite.angle = Angle;
    LineSprite.SetVertexColor(Colour);
    LineSprite.PlaceLocal((SourceX + TargetX) * 0.5f, (SourceY + TargetY) * 0.5f);
    LineSprite.Draw();
}

void GUI_NeuralEffect::SetColors()
{
    const uint32_t a = static_cast<uint32_t>(static_cast<int>(Alpha * 255.0f));
    // Green for an effect that is good for its target, red for a bad one, grey for neither.
    const GUI_ChangeSense::JUDGEMENT judgement = Judgement();
    const float* uv = GUI_ChangeSense::Pick(judgement, POSITIVE_UV, NEGATIVE_UV, NEUTRAL_UV);
    ArrowSprite.SetUV(uv[0], uv[1], uv[2], uv[3]);
    Colour = (a << 24) | GUI_ChangeSense::Pick(judgement, GREEN, RED, GREY);
    ArrowSprite.SetVertexColor(255, 255, 255, static_cast<int>(a));
}

GUI_ChangeSense::JUDGEMENT GUI_NeuralEffect::Judgement() const
{
    return PEffect ? GUI_ChangeSense::Of(PEffect->PTarget, PEffect->GetEffect()) : GUI_ChangeSense::NEUTRAL;
}

void GUI_NeuralEffect::DrawSprites()
{
    ArrowTimer.Update();
    const float ms = ArrowTimer.FrameTime;
    const float e = PEffect ? PEffect->GetEffect() : 0.0f;
    const float spacing = SpacingFor(e);
    ArrowOffset += AdvanceFor(e, ms);
    // One subtraction is enough for a steady effect of strength up to 1, since the largest step,
    // 18 times the strength, is shorter than the spacing.
    if (ArrowOffset > spacing)
        ArrowOffset -= spacing;
    ArrowSprite.angle = Angle;
    ArrowsDrawn = 0;
    // Angle 0 points up the screen and 90 degrees to the right, hence the sine for x and the
    // subtracted cosine for y.
    const float s = std::sin(AngleRadians), c = std::cos(AngleRadians);
    for (float d = ArrowOffset; d < Length; d += spacing)
    {
        ArrowSprite.PlaceLocal(SourceX + s * d, SourceY - c * d);
        ArrowSprite.Draw();
        ++ArrowsDrawn;
    }
}

void GUI_NeuralEffect::Highlight()
{
    // The icons are looked up again, so a neuron whose icon has been replaced gets the ring on the
    // new one; DrawLine uses these pointers afterwards too.
    PSourceIcon = PEffect ? IconOf(PEffect->PHost) : nullptr;
    PTargetIcon = PEffect ? IconOf(PEffect->PTarget) : nullptr;
    // A neutral effect counts as positive here, although its line is grey.
    const bool positive = Judgement() != GUI_ChangeSense::BAD;
    for (GUI_IconBase* icon : {PTargetIcon, PSourceIcon})
        if (icon)
        {
            icon->Highlight();
            icon->RingColour = positive ? icon->PositiveColour : icon->NegativeColour;
        }
}
