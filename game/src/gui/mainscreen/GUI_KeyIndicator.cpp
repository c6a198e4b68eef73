/*
 * Shows one value as a cell whose parts are fixed at different times. The constructor settles the
 * arrow, its direction and its colour from the value's last change, so a later change needs a new
 * cell. Initialise copies the level to the bar, Resize places the parts around the cell's middle
 * line, and Draw paints them and queues the name.
 */
#include "GUI_KeyIndicator.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GUI_ChangeSense.h"
#include "GUI_InputManager.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SimValueIcon.h"
#include "GUI_Sounds.h"
#include "GUI_ValueBar.h"
#include "LibTextEngine.h"
#include "SIM_SimValue.h"

#include <cmath>

const LibColor GUI_KeyIndicator::GOOD(6, 192, 6, 224);
const LibColor GUI_KeyIndicator::BAD(192, 6, 6, 224);
const LibColor GUI_KeyIndicator::NEUTRAL(110, 110, 110, 224);

GUI_KeyIndicator::GUI_KeyIndicator(SIM_SimValue* value) : PValue(value)
{
    Arrow.SetTexture(ARROW_TEXTURE);
    Arrow.width = Arrow.height = ARROW_SIZE;
    Arrow.angle = ARROW_ANGLE;
    Badge.SetTexture(BADGE_TEXTURE);
    Badge.width = Badge.height = BADGE_SIZE;
    Badge.SetColorGradient(GUI_SimValueIcon::DISC_TOP, GUI_SimValueIcon::DISC_BOTTOM);
    Ring.SetTexture(RING_TEXTURE);
    Ring.width = Ring.height = RING_SIZE;
    Icon.width = Icon.height = ICON_SIZE;
    if (value)
        Icon.SetTexture(value->IconFile);
    // Made before the early returns below, since Resize and Draw use the bar without a null test.
    PBar = AddNewChild<GUI_ValueBar>();
    if (!value)
        return;
    // Health going from 0.47 to 0.42 changes by -0.05: the arrow shows, mirrored, in BAD. The same
    // fall in crime gets GOOD.
    const double change = double(value->Value) - double(value->History[1]);
    BShowArrow = ShowsArrowFor(change);
    if (!BShowArrow)
        return;
    // The arrow points the way the value went and is coloured by what that means: a rise of
    // crime points up in red.
    if (change > 0)
        Arrow.SetUV(0.0f, 0.0f, 1.0f, 1.0f);
    else
        Arrow.SetUV(1.0f, 0.0f, 0.0f, 1.0f);
    Arrow.SetVertexColor(
        GUI_ChangeSense::Pick(GUI_ChangeSense::Of(value, float(change)), GOOD, BAD, NEUTRAL));
}

bool GUI_KeyIndicator::ShowsArrowFor(double change)
{
    // The sign is ignored: 0.05 and -0.05 both pass 0.03001, while 0.03 does not.
    return std::fabs(change) > TREND_LIMIT + TREND_SLACK;
}

bool GUI_KeyIndicator::Inverted(const SIM_SimValue* value)
{
    return value && GUI_ChangeSense::OfRise(value) == GUI_ChangeSense::BAD;
}

void GUI_KeyIndicator::Initialise()
{
    if (PValue)
        PBar->SetPercentage(PValue->Value, Inverted(PValue));
}

void GUI_KeyIndicator::Resize()
{
    const float middle = float(Rect.top + Rect.bottom) / 2.0f;
    const float x = float(Rect.left) + BADGE_X;
    Badge.PlaceLocal(x, middle);
    Icon.PlaceLocal(x, middle);
    Ring.PlaceLocal(x, middle);
    // With the badge's centre at 60 and half its size 42, the bar starts 60 + 42 + 10 = 112 from
    // the cell's left edge.
    const float barLeft = x + BADGE_SIZE / 2.0f + BAR_GAP;
    // The bar is placed before the arrow, which takes its height from the bar's rectangle.
    PBar->SetPosition(barLeft, middle + BAR_TOP, float(Rect.right) - BAR_RIGHT_INSET, middle + BAR_BOTTOM);
    if (BShowArrow)
        Arrow.PlaceLocal(float(Rect.right) - ARROW_RIGHT_INSET,
                         float(PBar->Rect.top + PBar->Rect.bottom) / 2.0f);
    GUI_WindowBase::Resize();
}

void GUI_KeyIndicator::Draw()
{
    GEngine::GetEngine()->FillRect(&Rect, FILL);
    PBar->Draw();
    Badge.Draw();
    Icon.Draw();
    Ring.Draw();
    if (BShowArrow)
        Arrow.Draw();
    if (PValue)
        GetTextEngine().AddQueueStringFitted(
            PValue->GUIName, float(PBar->Rect.left), float(PBar->Rect.top) - NAME_RISE, GetGame().ColorBlack,
            -1, LibTextEngine::ALIGN_LEFT, float(Rect.right) - NAME_RIGHT_MARGIN - float(PBar->Rect.left));
}

void GUI_KeyIndicator::ProcessInput()
{
    GUI_InputManager& input = GUI_GetInput();
    // Leaves the mouse alone when another window has already captured it this pass.
    if (!BVisible || input.BMouseCaptured || !MouseInside())
        return;
    SetCursorClickable();
    input.BMouseCaptured = true;
    input.PCaptureWindow = this;
}

bool GUI_KeyIndicator::CheckClick(float, float)
{
    // The arguments are ignored; the mouse's own position decides.
    if (!MouseInside())
        return false;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    if (PValue)
        GUI_SimValueDetails::Create(PValue);
    return true;
}
