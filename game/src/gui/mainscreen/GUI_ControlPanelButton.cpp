/*
 * Draws a control panel button in layers: the tutorial backing first, then the hover band, then
 * the picture from the atlas. The user data given at construction is the button's index in the
 * panel, and Draw uses it to recognise the next-turn button.
 */
#include "GUI_ControlPanelButton.h"

#include "GEngine.h"
#include "GUI_ControlPanel.h"
#include "GUI_TopStrip.h"
#include "GUI_TutorialHighlighter.h"

GUI_ControlPanelButton::GUI_ControlPanelButton(const char* texture, void (*callback)(unsigned long),
                                               int userData)
    : GUI_IconButton(texture, callback, static_cast<unsigned long>(userData))
{
}

void GUI_ControlPanelButton::SetCells(int normal, int highlight)
{
    NormalCell = normal;
    HighlightCell = highlight;
    Sprite.SetUV(ATLAS_ROWS, ATLAS_COLUMNS, normal);
    HighlightSprite.SetUV(ATLAS_ROWS, ATLAS_COLUMNS, highlight);
}

void GUI_ControlPanelButton::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    const bool nextTurn = UserData == GUI_ControlPanel::NEXT_TURN;
    if (GUI_GetTutorialHighlighter().BDrawingHighlights)
    {
        // The next-turn button is backed by the strip's own end piece, drawn again, instead of a
        // plain rectangle.
        if (!nextTurn)
            engine->FillRect(&Rect, VEIL_BACKING);
        else if (GUI_TopStrip::PTheWindow)
            GUI_TopStrip::PTheWindow->RightEnd.Draw();
    }
    if (!nextTurn && BEnabled && MouseInside())
    {
        RECT band = Rect;
        // A button 50 pixels wide gets a band of 46.
        band.left += HOVER_INSET;
        band.right -= HOVER_INSET;
        engine->FillRect(&band, HOVER_FILL);
    }
    GUI_IconButton::Draw();
}

void GUI_ControlPanelButton::SetTooltipKey(const char* key, int delay)
{
    TooltipKey = key;
    SetTooltip(key, delay);
}
