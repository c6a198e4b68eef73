/*
 * Draws a bracketed number and, while the pointer is over it, the tooltip that explains it. The
 * tooltip is not a child window, so this class draws and deletes it itself.
 */
#include "GUI_Inertia.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_Tooltip.h"
#include "LibTextEngine.h"

GUI_Inertia::GUI_Inertia(int turns) : Text("(" + std::to_string(turns) + ")")
{
    PTooltip = new GUI_Tooltip(GTranslation::GetString(TOOLTIP_KEY).c_str(), TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
    // It only explains itself: the strip under it keeps the pointer and the clicks.
    BCaptureMouse = false;
    BSolid = false;
    BRaiseOnClick = false;
}

GUI_Inertia::~GUI_Inertia()
{
    delete PTooltip;
}

void GUI_Inertia::Draw()
{
    if (!BVisible)
        return;
    // A hidden window returns before this point, so its tooltip is neither pinged nor drawn.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    text.AddQueueString(Text, float(Rect.left), float(Rect.top + TEXT_TOP), GetGame().ColorBlack,
                        float(Width), LibTextEngine::ALIGN_CENTER);
    text.ProcessTextQueue(-1);
    if (MouseInside())
        PTooltip->Ping(false);
    // Drawn after the text queue is flushed, so that the tooltip lies over the number.
    PTooltip->Draw();
}
