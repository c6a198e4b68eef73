/*
 * Turns a group's net soundbyte strength into a percentage and draws it on a card beside the
 * head-shot. The constructor works out the number, its text and the arrow's look, and Resize
 * places the pictures. Draw shows either the polling text or the result, depending on BShowData,
 * which the owning panel sets when the speech ends.
 */
#include "GUI_SpeechEffect.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_SoundByte.h"
#include "GUI_SoundByteVoter.h"
#include "LibTextEngine.h"
#include "SIM_SimulationConfig.h"
#include "SIM_VoterType.h"

#include <cstdio>

std::string GUI_SpeechEffect::FormatEffect(float value)
{
    char text[64];
    // printf writes the minus sign itself, so only a gain needs one added: 0.0123 gives "+1.23%"
    // and -0.004 gives "-0.40%".
    std::snprintf(text, sizeof text, value > 0 ? "+%.2f%%" : "%.2f%%", double(value * 100));
    return text;
}

GUI_SpeechEffect::GUI_SpeechEffect(SIM_VoterType* group, float strength) : PVoterType(group)
{
    // The chart's line uses the same constant for its samples, so the card and the line share one
    // scale.
    const float value = SIM_GetSimConfig().Get(EFFECT_CONSTANT) * strength;
    Headshot.SetTexture(GUI_SoundByteVoter::HeadshotName(group));
    Background.SetTexture(GUI_SoundByte::BACKGROUND);
    Arrow.SetTexture(GUI_SoundByte::ARROW_PICTURE);
    Arrow.angle = ARROW_ANGLE;
    Arrow.width = float(ARROW_SIZE);
    Arrow.height = float(ARROW_SIZE);
    if (value > 0)
    {
        Arrow.SetVertexColor(GUI_SoundByte::GAIN_ARROW);
        Arrow.SetUV(0, 0, 1, 1);
    }
    else
    {
        Arrow.SetVertexColor(GUI_SoundByte::LOSS_ARROW);
        // Swapped left and right texture edges mirror the arrow, while the angle stays the same
        // for both cases. An effect of exactly 0 also comes here.
        Arrow.SetUV(1, 0, 0, 1);
    }
    EffectText = FormatEffect(value);
    PollingText = GTranslation::GetString(POLLING_KEY);
}

void GUI_SpeechEffect::Resize()
{
    const RECT& k = Rect;
    const float side = float(k.bottom - k.top - HEAD_MARGIN);
    const float cy = (k.top + k.bottom) * 0.5f;
    Headshot.width = side;
    Headshot.height = side;
    Headshot.PlaceLocal(float(k.left + HEAD_LEFT) + side * 0.5f, cy);
    Arrow.PlaceLocal(float(k.left + HEAD_LEFT) + side + ARROW_GAP, cy + ARROW_DROP);
    Background.SetPosition(k, BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_SpeechEffect::Draw()
{
    if (!BVisible)
        return;
    Background.Draw();
    // The head-shot's right edge, from which the texts are placed. The width is set by Resize,
    // which must therefore have run first.
    const float hr = float(Rect.left + HEAD_LEFT) + Headshot.width;
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    if (BShowData)
    {
        Headshot.Draw();
        Arrow.Draw();
        const float room = float(Rect.right - NAME_GAP) - (hr + NAME_GAP);
        text.AddQueueStringFitted(PVoterType->GUIName, hr + NAME_GAP, float(Rect.top + NAME_TOP), game.ColorBlack,
                                  room, LibTextEngine::ALIGN_LEFT, room);
        // This text starts 30 further right than the name (40 against 10), so its room is 30 less
        // and both end at the same right edge.
        text.AddQueueStringFitted(EffectText, hr + EFFECT_GAP, float(Rect.top + EFFECT_TOP), game.ColorBlack,
                                  room - (EFFECT_GAP - NAME_GAP), LibTextEngine::ALIGN_LEFT,
                                  room - (EFFECT_GAP - NAME_GAP));
    }
    else
    {
        const float room = float(Rect.right - NAME_GAP) - (hr + NAME_GAP);
        text.AddQueueStringFitted(PollingText, hr + NAME_GAP, float(Rect.top + NAME_TOP), POLLING_COLOUR, room,
                                  LibTextEngine::ALIGN_LEFT, room);
    }
}
