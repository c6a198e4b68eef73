/*
 * Shows how far the term has run, as an icon followed by a bar that is forced to blue. Resize
 * places both around the vertical middle of Rect, and Draw reads the progress afresh each time.
 * The tooltip's text is fixed in the constructor, and it is drawn from ProcessInput, not from
 * Draw.
 */
#include "GUI_TimeLine.h"

#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ControlPanel.h"
#include "GUI_InputManager.h"
#include "GUI_Tooltip.h"
#include "GUI_ValueBar.h"
#include "SIM_ElectionManager.h"
#include "SIM_Format.h"

namespace
{
const LibColor BAR_TOP(44, 158, 255, 255);
const LibColor BAR_BOTTOM(4, 110, 160, 255);
} // namespace

GUI_TimeLine::GUI_TimeLine()
{
    const std::string text =
        SIM_Format("%s (%d %s)", GTranslation::GetString("TOOLTIP_TIMELINE").c_str(),
                   SIM_GetElections().TurnsUntilElection, GTranslation::GetString("TIMELINE_TURNS").c_str());
    PTooltip = new GUI_Tooltip(text.c_str(), TOOLTIP_DELAY);
    Icon.SetTexture(GUI_ControlPanel::ATLAS);
    Icon.SetUV(ICON_ATLAS_ROWS, ICON_ATLAS_COLUMNS, ICON_CELL);
    Icon.width = Icon.height = ICON_SIZE;
    Icon.SetVertexColor(ICON_TINT);
    PBar = AddNewChild<GUI_ValueBar>();
}

GUI_TimeLine::~GUI_TimeLine()
{
    // The bar belongs to the window as a child, so only the tooltip is deleted here.
    delete PTooltip;
    PTooltip = nullptr;
}

void GUI_TimeLine::Initialise()
{
    PBar->ForceColors(BAR_TOP, BAR_BOTTOM);
}

void GUI_TimeLine::Resize()
{
    const float midY = float(Rect.top + Rect.bottom) / 2.0f;
    // The icon's centre lies 10 + 16 = 26 pixels from the left edge, and the bar starts 16 + 10
    // further on, at 52.
    const float iconX = float(Rect.left) + ICON_INSET + ICON_SIZE / 2.0f;
    Icon.PlaceLocal(iconX, midY);
    Icon.ClampTexelsToPixels();
    PBar->SetPosition(iconX + ICON_SIZE / 2.0f + BAR_GAP, midY - BAR_HALF_HEIGHT, float(Rect.right) - BAR_GAP,
                      midY + BAR_HALF_HEIGHT);
    GUI_WindowBase::Resize();
}

void GUI_TimeLine::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    engine->SetPointFilter();
    Icon.Draw();
    // The point filter is for the icon alone; the bar is drawn with the linear one.
    engine->SetLinearFilter();
    // A value makes the bar choose its colour by the value; the timeline keeps its blue.
    PBar->SetPercentage(SIM_GetElections().GetProgress(), false);
    PBar->ForceColors(BAR_TOP, BAR_BOTTOM);
    DrawChildren();
}

void GUI_TimeLine::ProcessInput()
{
    if (!MouseInside())
        return;
    GUI_InputManager& input = GUI_GetInput();
    PTooltip->Ping(false);
    PTooltip->ReCalcPosition(input.MouseX + TOOLTIP_OFFSET, input.MouseY - TOOLTIP_OFFSET);
    PTooltip->Draw();
}
