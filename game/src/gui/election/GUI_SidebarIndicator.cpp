/*
 * Shows a label, a value text and a bar whose contents lag behind the fields that feed them. Value
 * and ValueText may change at any time, while UpdateValue copies them to the bar and to ShownText,
 * at once from Initialise and later from Draw when the refresh clock has run out. The refresh
 * therefore depends on the indicator being drawn.
 */
#include "GUI_SidebarIndicator.h"

#include "GEngine.h"
#include "GUI_Tooltip.h"
#include "GUI_ValueBar.h"
#include "LibTextEngine.h"

#include <utility>

GUI_SidebarIndicator::GUI_SidebarIndicator()
{
    PBar = AddNewChild<GUI_ValueBar>();
    BSolid = false;
}

GUI_SidebarIndicator::~GUI_SidebarIndicator()
{
    // The tooltip is not added as a child, so it is deleted here by hand.
    delete PTooltip;
}

void GUI_SidebarIndicator::Initialise(std::string label, std::string tooltip, std::string valueText,
                                      float value)
{
    // Lets Initialise be called again without leaking the earlier tooltip.
    delete PTooltip;
    PTooltip = new GUI_Tooltip(tooltip.c_str(), 0);
    PTooltip->BAutoPosition = 1;
    Label = std::move(label);
    Value = value;
    ValueText = std::move(valueText);
    RefreshClock.StartTimer();
    UpdateValue();
    Resize();
}

void GUI_SidebarIndicator::SetPlusMinus()
{
    // Sets the form alone; the gain or loss colours follow at the next UpdateValue.
    BSigned = true;
    PBar->PlusMinusForm = 1;
    PBar->BHideAtZero = true;
}

void GUI_SidebarIndicator::UpdateValue()
{
    ShownText = ValueText;
    PBar->SetPercentage(Value, false);
    if (!BSigned)
        PBar->ForceColors(PLAIN_TOP, PLAIN_BOTTOM);
    else if (Value >= 0)
        PBar->ForceColors(GAIN_TOP, GAIN_BOTTOM);
    else
        PBar->ForceColors(LOSS_TOP, LOSS_BOTTOM);
    // Restarting here makes the next interval run from this refresh, whoever asked for it.
    RefreshClock.StartTimer();
}

void GUI_SidebarIndicator::Resize()
{
    Inner = RECT{Rect.left + INSET, Rect.top + INSET, Rect.right - INSET, Rect.bottom - INSET};
    PBar->SetPosition(float(Inner.left + BAR_SIDE), float(Inner.top + BAR_TOP), float(Inner.right - BAR_SIDE),
                      float(Inner.bottom - BAR_BOTTOM));
    GUI_WindowBase::Resize();
}

void GUI_SidebarIndicator::ProcessInput()
{
    if (BVisible && PTooltip && MouseInside())
        PTooltip->Ping(false);
    GUI_WindowBase::ProcessInput();
}

void GUI_SidebarIndicator::Draw()
{
    GEngine::GetEngine()->FillRect(&Inner, FILL);
    if (PTooltip)
        PTooltip->Draw();
    RefreshClock.Update();
    if (RefreshClock.GetTotalTime() > REFRESH_TIME)
        UpdateValue();
    DrawChildren();
    LibTextEngine& text = GetTextEngine();
    const float width = float(Inner.right - Inner.left - TEXT_LEFT);
    // Both strings are just queued; this method leaves processing the queue to its caller.
    text.AddQueueString(Label, float(Inner.left + TEXT_LEFT), float(Inner.top + LABEL_TOP), TEXT_COLOUR,
                        width, LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(ShownText, float(Inner.left + TEXT_LEFT), float(Inner.bottom - VALUE_RAISE),
                        TEXT_COLOUR, width, LibTextEngine::ALIGN_LEFT);
}
