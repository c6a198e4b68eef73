/*
 * Shows a value as a bar growing left or right from a centre mark, with its signed percentage in
 * the margin on the same side. Initialise derives offset, colour and text and then calls Resize,
 * which computes the rectangles that Draw fills. During a glide each Draw first passes an
 * interpolated value through that same path, so the bar moves only as it is drawn.
 */
#include "GUI_PerceptionValue.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_Percent.h"
#include "GUI_PerceptionInputs.h"
#include "GUI_Sounds.h"
#include "GUI_TextureCache.h"
#include "LibTextEngine.h"
#include "SIM_Perception.h"

GUI_PerceptionValue::GUI_PerceptionValue(SIM_Perception* perception) : PPerception(perception)
{
    Background.SetTexture(GUI_TextureCache::TEXTURECACHE_WINDOW);
}

// A value of exactly 0.5 counts as positive: green, "+0%" and a bar of no width. Resize has to
// come last, since the bar's end depends on Offset.
void GUI_PerceptionValue::Initialise(float value)
{
    Offset = value - 0.5f;
    BarColour = Offset < 0 ? RED : GREEN;
    Text = GUI_SignedPercent(Offset);
    Resize();
}

// Without a perception the bar keeps what it last showed.
void GUI_PerceptionValue::Refresh()
{
    if (PPerception)
        Initialise(PPerception->Value);
}

void GUI_PerceptionValue::ShowChange(float from, float to)
{
    BAnimating = true;
    From = from;
    To = to;
    ChangeTimer.StartTimer();
}

void GUI_PerceptionValue::UpdateChange()
{
    ChangeTimer.Update();
    double t = ChangeTimer.GetTotalTime() / CHANGE_MS;
    // The frame that passes the end is clamped, so the glide lands on To and never overshoots.
    // From 0.2 to 0.8, 500 ms gives t = 0.25 and the value 0.35.
    if (t >= 1)
    {
        BAnimating = false;
        t = 1;
    }
    Initialise(From + (To - From) * float(t));
}

void GUI_PerceptionValue::Resize()
{
    Background.SetPosition(Rect, BORDER, true);
    Area = RECT{Rect.left + AREA_SIDE, Rect.top + AREA_TOP, Rect.right - AREA_SIDE, Rect.bottom - AREA_BOTTOM};
    const int cx = (Area.left + Area.right) / 2;
    const int half = (Area.right - Area.left) / 2;
    // An offset of 0.5 reaches half of the half width: the bar stays in the middle half.
    const int end = int(Offset * float(half) + float(cx));
    // The moving end becomes the left edge for a negative offset, which keeps left from exceeding
    // right. In a window 600 wide, half is 210, so an offset of -0.5 ends 105 pixels left of the
    // centre.
    if (Offset < 0)
        Bar = RECT{end, Area.top, cx, Area.bottom};
    else
        Bar = RECT{cx, Area.top, end, Area.bottom};
    Centre = RECT{cx - 1, Area.top - CENTRE_RISE, cx + 1, Area.bottom + CENTRE_RISE};
    GUI_WindowBase::Resize();
}

void GUI_PerceptionValue::Draw()
{
    // Runs before any painting because it rewrites the bar, its colour and the text used below.
    if (BAnimating)
        UpdateChange();
    Background.Draw();
    GEngine* engine = GEngine::GetEngine();
    engine->FillRect(&Area, AREA_COLOUR);
    engine->FillRect(&Bar, BarColour);
    engine->FillRect(&Centre, CENTRE_COLOUR);
    GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
    const float y = float(Rect.top + Rect.bottom) * 0.5f - TEXT_RISE;
    LibTextEngine& text = GetTextEngine();
    if (Offset < 0)
        text.AddQueueString(Text, float(Rect.left + TEXT_MARGIN), y, BarColour,
                            float(Area.left - Rect.left - TEXT_MARGIN), LibTextEngine::ALIGN_CENTER);
    else
        text.AddQueueString(Text, float(Area.right), y, BarColour, float(Rect.right - Area.right - TEXT_MARGIN),
                            LibTextEngine::ALIGN_CENTER);
    text.ProcessTextQueue(-1);
}

void GUI_PerceptionValue::ProcessInput()
{
    if (!MouseInside())
        return;
    SetCursorClickable();
    GUI_WindowBase::ProcessInput();
}

bool GUI_PerceptionValue::CheckClick(float x, float y)
{
    if (!PtInside(x, y))
        return false;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    GUI_PerceptionInputs::Create(PPerception);
    return true;
}
