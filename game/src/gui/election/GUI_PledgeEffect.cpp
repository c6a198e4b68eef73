/*
 * Animates one bar by deriving everything from CurrentValue: Draw reads the timer, interpolates
 * the value, lets SetLook choose colour and text and Resize place the fill, then paints the
 * result. The timer starts in the constructor, so the growth is timed from creation and not from
 * the first drawing. Once the end is reached, Draw repaints the settled state.
 */
#include "GUI_PledgeEffect.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_Percent.h"
#include "LibTextEngine.h"

#include <utility>

GUI_PledgeEffect::GUI_PledgeEffect(std::string name, float start, float end)
    : StartValue(start), EndValue(end), CurrentValue(start), Name(std::move(name))
{
    Timer.StartTimer();
    SetLook(CurrentValue);
}

GUI_PledgeEffect::~GUI_PledgeEffect() = default;

void GUI_PledgeEffect::SetLook(float value)
{
    // Zero counts as a gain.
    Colour = value < 0 ? LOSS : GAIN;
    ValueText = GUI_SignedPercent(value);
}

void GUI_PledgeEffect::Resize()
{
    BarArea = RECT{Rect.left + BAR_LEFT, Rect.top + BAR_TOP, Rect.right - BAR_RIGHT, Rect.bottom - BAR_BOTTOM};
    const int centre = (BarArea.left + BarArea.right) / 2;
    const int half = (BarArea.right - BarArea.left) / 2;
    // A bar area from 410 to 870 has its centre at 640 and a half of 230, so 0.5 ends the fill at
    // 755 and -0.2 at 594.
    const int end = int(CurrentValue * float(half) + float(centre));
    if (CurrentValue < 0)
        Fill = RECT{end, BarArea.top, centre, BarArea.bottom};
    else
        Fill = RECT{centre, BarArea.top, end, BarArea.bottom};
    CentreMark = RECT{centre - 1, BarArea.top - MARK_OVERHANG, centre + 1, BarArea.bottom + MARK_OVERHANG};
    GUI_WindowBase::Resize();
}

void GUI_PledgeEffect::Draw()
{
    if (BAnimating)
    {
        Timer.Update();
        float t = float(Timer.GetTotalTime()) / ANIMATION_MS;
        if (t >= 1)
        {
            // A late frame can overshoot the duration; capping t stops the bar at EndValue.
            BAnimating = false;
            t = 1;
        }
        CurrentValue = StartValue + (EndValue - StartValue) * t;
        SetLook(CurrentValue);
        // The fill depends on CurrentValue, so each step needs a new layout.
        Resize();
    }
    GEngine* engine = GEngine::GetEngine();
    engine->SetTexture(nullptr);
    engine->FillRect(&BarArea, TRACK);
    engine->FillRect(&Fill, Colour);
    engine->FillRect(&CentreMark, MARK);
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    const int middle = (Rect.top + Rect.bottom) / 2;
    game.SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    text.AddQueueString(ValueText, float(BarArea.right), float(middle - VALUE_RAISE), Colour,
                        float(Rect.right - VALUE_RIGHT - BarArea.right), LibTextEngine::ALIGN_CENTER);
    text.ProcessTextQueue(-1);
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddQueueString(Name, float(Rect.left), float(middle - NAME_RAISE), game.ColorBlack, float(NAME_WIDTH),
                        LibTextEngine::ALIGN_RIGHT);
    text.ProcessTextQueue(-1);
}
