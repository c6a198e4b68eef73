/*
 * Draws two fitted lines of text, the second ending in the number of turns, and shows a tooltip
 * that ProcessInput pings while the pointer is inside.
 */
#include "GUI_PolicyDelay.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_Tooltip.h"
#include "LibTextEngine.h"

GUI_PolicyDelay::GUI_PolicyDelay(int turns)
    : Line1(GTranslation::GetString("POLICY_DELAY_LINE1")),
      Line2(GTranslation::GetString("POLICY_DELAY_LINE2") + " " + std::to_string(turns))
{
    PTooltip = new GUI_Tooltip(GTranslation::GetString("POLICY_DELAY_TOOLTIP").c_str(), TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
}

GUI_PolicyDelay::~GUI_PolicyDelay()
{
    delete PTooltip;
}

void GUI_PolicyDelay::ProcessInput()
{
    // A hidden panel must not ping, as its rectangle can still hold the pointer.
    if (BVisible && MouseInside())
        PTooltip->Ping(false);
    GUI_WindowBase::ProcessInput();
}

void GUI_PolicyDelay::Draw()
{
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const float x = float(Rect.left + TEXT_LEFT), room = float(Width - TEXT_LEFT);
    text.AddQueueStringFitted(Line1, x, float(Rect.top), ACCENT, 0, LibTextEngine::ALIGN_LEFT, room);
    text.AddQueueStringFitted(Line2, x, float(Rect.top + LINE_GAP), ACCENT, 0, LibTextEngine::ALIGN_LEFT,
                              room);
    text.ProcessTextQueue(-1);
    // Drawn after the text queue is emptied, so that the tooltip lies over the two lines.
    PTooltip->Draw();
}
