/*
 * Draws one display mode as a row of the resolution picker and passes a click on it to the picker.
 * It keeps no selected state: each drawing compares its mode with the picker's DesiredMode, so a
 * new pick moves the highlight by itself.
 */
#include "GUI_ResolutionStrip.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GUI_ResolutionPicker.h"
#include "GUI_Sounds.h"
#include "GUI_TextOwner.h"
#include "LibTextEngine.h"

GUI_ResolutionStrip::GUI_ResolutionStrip(const GEngine::VideoMode& mode) : Mode(mode)
{
    Background.SetTexture(GUI_WindowBackground::PANEL);
}

bool GUI_ResolutionStrip::CheckClick(float, float)
{
    // The pointer test decides, not the coordinates passed in.
    if (!MouseInside())
        return false;
    if (GUI_ResolutionPicker::PTheWindow)
    {
        GUI_ResolutionPicker::PTheWindow->SetDesired(Mode);
        GUI_GetSounds().PlayGUISound(SOUND_HEAVYCLICK, 1.0f);
    }
    return true;
}

void GUI_ResolutionStrip::Draw()
{
    GUI_TextOwner owner(this);
    GUI_ResolutionPicker* picker = GUI_ResolutionPicker::PTheWindow;
    GAssert(picker != nullptr, "game/src/GUI_ResolutionPicker", __LINE__, "GUI_ResolutionPicker::PTheWindow");
    // Without a picker, only the pointer can brighten the strip.
    const bool bright = (picker && picker->DesiredMode == Mode) || MouseInside();
    Background.SetColor(bright ? BRIGHT : DIM);
    Background.SetPosition(Rect, BORDER, true);
    Background.Draw();
    APP_Game& game = GetGame();
    // Only queued here; the picker's Draw processes the queue after its children have drawn.
    GetTextEngine().AddQueueString(Mode.Name, float(Rect.left + TEXT_LEFT), float(Rect.top), game.ColorBlack, 0,
                                   LibTextEngine::ALIGN_LEFT);
}

void GUI_ResolutionStrip::ProcessInput()
{
    if (MouseInside())
        SetCursorClickable();
    GUI_WindowBase::ProcessInput();
}
