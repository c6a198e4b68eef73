/*
 * Reads the policy's popularity once, in the constructor, and fixes the figure, bar length and
 * colours from it, so a later change in the model shows only in a newly built panel. Resize then
 * fits the label beside the figure, and Draw puts both over the bar.
 */
#include "GUI_PolicyPopularity.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_RoundedValueBar.h"
#include "LibTextEngine.h"
#include "SIM_Policy.h"

GUI_PolicyPopularity::GUI_PolicyPopularity(SIM_Policy* policy) : PPolicy(policy)
{
    Label = GTranslation::GetString(policy->BActive ? "POLICY_POPULARITY" : "POLICY_POPULARITY_EST");
    Popularity = policy->GetPopularity();
    // The figure is cut, not rounded, while the colour goes by the exact value: 0.605 reads 60%
    // yet is green.
    ValueText = std::to_string(int(Popularity * 100)) + "%";
    PBar = new GUI_RoundedValueBar;
    PBar->SetPercentage(Popularity);
    if (Popularity < LOW)
    {
        PBar->SetColor(LOW_TOP, LOW_BOTTOM);
        TextColour = LOW_TEXT;
    }
    else if (Popularity > HIGH)
    {
        PBar->SetColor(HIGH_TOP, HIGH_BOTTOM);
        TextColour = HIGH_TEXT;
    }
    else
    {
        PBar->SetColor(MID_TOP, MID_BOTTOM);
        TextColour = MID_TEXT;
    }
    AddChild(PBar);
}

void GUI_PolicyPopularity::Resize()
{
    PBar->SetPosition(float(Rect.left), float(Rect.top + BAR_TOP), float(Rect.right),
                      float(Rect.bottom - BAR_BOTTOM));
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const LibTextEngine& text = GetTextEngine();
    // The font is set first because both widths are measured in it, and Draw uses the same one.
    ShownLabel = text.GetCroppedToDots(Width - text.GetStringLength(ValueText) - LABEL_GAP, Label);
    GUI_WindowBase::Resize();
}

void GUI_PolicyPopularity::Draw()
{
    DrawChildren();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const unsigned colour = TextColour.Packed();
    text.AddQueueString(ShownLabel, float(Rect.left), float(Rect.top), colour, float(Width),
                        LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(ValueText, float(Rect.left), float(Rect.top), colour, float(Width),
                        LibTextEngine::ALIGN_RIGHT);
    text.ProcessTextQueue(-1);
}
