/*
 * Draws a legend entry in stages: texts and geometry are settled while the key is built and
 * placed, and drawing then animates them from a timer. WholeWidth lets a caller size the key
 * before it is placed, while Initialise needs the final rectangle and crops the name to the room
 * left. ReAnimate holds the timer still until the next Draw releases it. DrawStripBeneath and Draw
 * share a flag so that the strip is laid once.
 */
#include "GUI_ChartKey.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_ChartScale.h"
#include "GUI_InputManager.h"
#include "GUI_PieChart.h"
#include "GUI_PieSegment.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_MoneyText.h"

#include <algorithm>

GUI_ChartKey::GUI_ChartKey(GUI_PieSegment* segment, float amount, float share)
    : GUI_ButtonBase(nullptr, 0), PSegment(segment), BarFraction(share)
{
    GAssert(segment != nullptr, "game/src/GUI_ChartKey", __LINE__, "%s", "psegment");
    KeySprite.SetTexture(FRAME);
    KeySprite.width = KeySprite.height = FRAME_SIZE;
    Swatch.width = Swatch.height = SWATCH_SIZE;
    if (segment)
        Swatch.SetVertexColor(segment->Packed());
    // The percentage is the segment's own Fraction, while share goes only into BarFraction, so
    // rescaling the bar leaves the text as it is: a Fraction of 0.125 reads 12.5%.
    if (amount > 0 && segment)
        ValueText =
            SIM_Format("%s (%.1f%%)", SIM_MoneyText(amount).c_str(), double(segment->Fraction) * 100.0)
                .substr(0, MAX_VALUE_TEXT);
}

int GUI_ChartKey::FrameEdge() const
{
    return int(KeySprite.GetCenterX() + KeySprite.width * 0.5f);
}

namespace
{
// The texts' line, its ink centred on the key's height.
constexpr int TEXT_DROP = (GUI_ChartKey::HEIGHT - GUI_ChartScale::INK_TOP - GUI_ChartScale::INK_BOTTOM) / 2;
} // namespace

int GUI_ChartKey::WholeWidth() const
{
    GUI_ChartScale::UseFont();
    const LibTextEngine& text = GetTextEngine();
    const int name = PSegment ? text.GetStringLength(PSegment->Name) : 0;
    // Built from the constants instead of FrameEdge, so it holds before the sprites are placed.
    // The terms mirror Initialise: 20 + 11 gives 31 to the frame's edge, then 10, the name, 15 and
    // the value, so a key exactly this wide leaves the name its full length.
    const int whole = int(float(SWATCH_X) + FRAME_SIZE * 0.5f) + LABEL_GAP + name + LABEL_SPACE +
                      text.GetStringLength(ValueText);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    return whole;
}

void GUI_ChartKey::Initialise()
{
    const float middle = float(Rect.top + Rect.bottom) * 0.5f;
    Swatch.PlaceLocal(float(Rect.left + SWATCH_X), middle);
    KeySprite.PlaceLocal(Swatch.GetCenterX(), Swatch.GetCenterY());
    GUI_ChartScale::UseFont();
    LibTextEngine& text = GetTextEngine();
    const int room =
        Width - LABEL_SPACE - text.GetStringLength(ValueText) - (FrameEdge() + LABEL_GAP - Rect.left);
    Label = PSegment ? text.GetCroppedToDots(room, PSegment->Name) : std::string();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
}

void GUI_ChartKey::ReAnimate()
{
    Timer.StartTimer();
    Timer.PauseTimer();
}

void GUI_ChartKey::DrawStripBeneath()
{
    const bool hovered = PtInside(GUI_GetInput().MouseX, GUI_GetInput().MouseY);
    const RECT strip{FrameEdge() + BAR_GAP, Rect.top, Rect.right, Rect.bottom};
    GEngine::GetEngine()->FillRect(&strip, hovered ? STRIP_HOVER : STRIP);
    BStripDrawnBeneath = true;
}

void GUI_ChartKey::Draw()
{
    if (Timer.BPaused)
        Timer.UnPauseTimer();
    Timer.Update();
    const float elapsed = float(Timer.GetTotalTime());
    const bool hovered = PtInside(GUI_GetInput().MouseX, GUI_GetInput().MouseY);
    GEngine* engine = GEngine::GetEngine();
    BarRect = RECT{FrameEdge() + BAR_GAP, Rect.top, Rect.right, Rect.bottom};
    // The flag lasts for one Draw, so DrawStripBeneath has to run again before the next one to
    // keep the strip out of it.
    if (BStripDrawnBeneath)
        BStripDrawnBeneath = false;
    else
        engine->FillRect(&BarRect, hovered ? STRIP_HOVER : STRIP);
    if (BarFraction > 0)
    {
        // At 250 ms the growth is 0.5; with a BarFraction of 0.5 on a strip 200 pixels wide the
        // bar is 50 pixels. After 500 ms the clamp holds it at its full length.
        const float grown = std::clamp(elapsed / GROWTH_MS, 0.0f, 1.0f);
        RECT bar = BarRect;
        bar.right = bar.left + int(grown * BarFraction * float(BarRect.right - BarRect.left));
        engine->FillRect(&bar, hovered ? BAR_HOVER : BAR);
    }
    engine->SetTexture(nullptr);
    Swatch.Draw();
    KeySprite.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_ChartScale::UseFont();
    text.AddQueueString(Label, float(FrameEdge() + LABEL_GAP), float(Rect.top + TEXT_DROP), game.ColorBlack,
                        0, LibTextEngine::ALIGN_LEFT);
    if (!ValueText.empty())
        text.AddQueueString(ValueText, float(Rect.left), float(Rect.top + TEXT_DROP), game.ColorBlack,
                            float(Width - VALUE_MARGIN), LibTextEngine::ALIGN_RIGHT);
    if (hovered)
        engine->FrameRect(&BarRect, FRAME_HOVER);
    // The texts type themselves out, one glyph every MS_PER_GLYPH.
    text.ProcessTextQueue(int(elapsed / MS_PER_GLYPH));
    game.SetFont(APP_Game::FONT_SEMIBOLD);
}

void GUI_ChartKey::Click()
{
    if (!PSegment || !PSegment->PNeuron)
        return;
    // The sound comes before OpenItem because this key may be gone once that returns.
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    // May delete the budget window, and this key with it.
    GUI_PieChart::OpenItem(PSegment->PNeuron);
}
