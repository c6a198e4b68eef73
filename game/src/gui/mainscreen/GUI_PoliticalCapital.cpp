/*
 * Draws the current points beside an icon, reading them afresh at each Draw, in one of two layouts
 * chosen by the top strip's scale. Resize places the icon from the counter's rectangle, and Draw
 * measures its text from the icon's edges, so Resize has to run before the text can land
 * correctly.
 */
#include "GUI_PoliticalCapital.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_Cabinet.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_Sounds.h"
#include "GUI_Tooltip.h"
#include "GUI_TopStrip.h"
#include "GUI_TutorialHighlighter.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_PoliticalCapital.h"

GUI_PoliticalCapital::GUI_PoliticalCapital()
{
    PTooltip = new GUI_Tooltip(GTranslation::GetString("POLITICAL_CAPITAL_TOOLTIP").c_str(), TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
    Icon.SetTexture(GUI_ControlPanel::ATLAS);
    Icon.SetUV(GUI_ControlPanelButton::ATLAS_ROWS, GUI_ControlPanelButton::ATLAS_COLUMNS, ICON_CELL);
    SetName(ELEMENT_NAME);
}

GUI_PoliticalCapital::~GUI_PoliticalCapital()
{
    delete PTooltip;
    PTooltip = nullptr;
}

std::string GUI_PoliticalCapital::CompactText(int points)
{
    // Sign is empty below zero because %d writes the minus itself: 5 gives "+5", 0 gives "+0" and
    // -3 gives "-3".
    return SIM_Format("%s%d", Sign(points), points);
}

void GUI_PoliticalCapital::Initialise()
{
    Icon.SetVertexColor(ICON_TINT);
}

void GUI_PoliticalCapital::Resize()
{
    // Without a top strip window the counter falls back to full size.
    const float scale = GUI_TopStrip::PTheWindow ? GUI_TopStrip::PTheWindow->Scale : 1.0f;
    const float side = float(Height) * scale;
    Icon.width = Icon.height = side;
    // Half a side in from the left edge: a Height of 60 at scale 0.5 gives a side of 30 and a
    // centre 15 pixels in.
    Icon.PlaceLocal(float(Rect.left) + side / 2.0f, float(Rect.top + Rect.bottom) / 2.0f);
    GUI_WindowBase::Resize();
}

void GUI_PoliticalCapital::Draw()
{
    // The white backing goes down first, or it would cover the icon and the points.
    if (GUI_GetTutorialHighlighter().BDrawingHighlights)
        GEngine::GetEngine()->FillRect(&Rect, VEIL_BACKING);
    if (MouseInside())
    {
        PTooltip->Ping(false);
        SetCursorClickable();
    }
    Icon.Draw();
    const int points = SIM_GetPoliticalCapital().CurrentPoints;
    const float scale = GUI_TopStrip::PTheWindow ? GUI_TopStrip::PTheWindow->Scale : 1.0f;
    const float iconRight = Icon.GetCenterX() + Icon.width / 2.0f;
    const float iconBottom = Icon.GetCenterY() + Icon.height / 2.0f;
    // The points stay within the counter, clear of the divider drawn at its right edge.
    const float right = float(Rect.right) - DIVIDER_GAP;
    LibTextEngine& text = GetTextEngine();
    APP_Game& game = GetGame();
    if (scale >= 1.0f)
    {
        game.SetFont(APP_Game::FONT_SEMIBOLD);
        text.AddQueueString(Sign(points), iconRight, iconBottom - SIGN_ABOVE, TEXT_COLOUR, 0,
                            LibTextEngine::ALIGN_LEFT);
        text.ProcessTextQueue(-1);
        game.SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
        // The width limit is what remains after the gap: with iconRight at 60 and Rect.right at
        // 150, right is 142 and the number gets 142 - 60 - 14 = 68 pixels.
        text.AddQueueStringFitted(SIM_Format("%d", points), iconRight + NUMBER_GAP, iconBottom - NUMBER_ABOVE,
                                  TEXT_COLOUR, 0, LibTextEngine::ALIGN_LEFT, right - iconRight - NUMBER_GAP);
    }
    else
    {
        game.SetFont(APP_Game::FONT_SEMIBOLD);
        text.AddQueueStringFitted(CompactText(points), iconRight + COMPACT_GAP, Icon.GetCenterY() - COMPACT_ABOVE,
                                  TEXT_COLOUR, 0, LibTextEngine::ALIGN_LEFT, right - iconRight - COMPACT_GAP);
    }
    text.ProcessTextQueue(-1);
    PTooltip->Draw();
}

bool GUI_PoliticalCapital::CheckClick(float, float)
{
    if (!MouseInside())
        return false;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    GUI_Cabinet::Create();
    return true;
}
