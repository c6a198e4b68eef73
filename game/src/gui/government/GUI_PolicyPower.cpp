/*
 * Takes the capital held, the three costs and their colours from the model once, at construction,
 * so the panel shows the state at the time it was built. Resize places the icon, and Draw lays out
 * the rows from the icon's placed corners, so Resize has to come before the first Draw. Whether
 * the cancel row appears is asked of the policy again at each Draw.
 */
#include "GUI_PolicyPower.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_PolicyDetails.h"
#include "GUI_Tooltip.h"
#include "LibTextEngine.h"
#include "SIM_Policy.h"
#include "SIM_PoliticalCapital.h"

GUI_PolicyPower::GUI_PolicyPower(SIM_Policy* policy) : PPolicy(policy)
{
    RaiseLabel = GTranslation::GetString("RESTRICTPOWER_RAISE");
    LowerLabel = GTranslation::GetString("RESTRICTPOWER_LOWER");
    CancelLabel = GTranslation::GetString("RESTRICTPOWER_CANCEL");
    const int capital = SIM_GetPoliticalCapital().CurrentPoints;
    CapitalText = "+" + std::to_string(capital);
    FreeText = GTranslation::GetString("RESTRICTPOWER_FREE");
    CapitalIcon.SetTexture(ATLAS);
    CapitalIcon.SetUV(ICON_U0, ICON_V0, ICON_U1, ICON_V1);
    CapitalIcon.width = ICON_WIDTH;
    CapitalIcon.height = ICON_HEIGHT;
    CapitalIcon.SetVertexColor(ICON_TINT);
    // The policy window is asked for its new-policy flag here, so that flag has to be set before
    // this panel is built. Without a window the real costs are shown.
    if (GUI_PolicyDetails::PTheWindow && GUI_PolicyDetails::PTheWindow->BNewPolicy)
        RaiseValue = LowerValue = CancelValue = FreeText;
    else
    {
        RaiseValue = std::to_string(policy->RaiseCost);
        LowerValue = std::to_string(policy->LowerCost);
        CancelValue = std::to_string(policy->CancelCost);
    }
    // By the costs, also where they read as free.
    const SIM_PoliticalCapital& held = SIM_GetPoliticalCapital();
    RaiseColour = held.CanAfford(policy->RaiseCost) ? AFFORDABLE : UNAFFORDABLE;
    LowerColour = held.CanAfford(policy->LowerCost) ? AFFORDABLE : UNAFFORDABLE;
    CancelColour = held.CanAfford(policy->CancelCost) ? AFFORDABLE : UNAFFORDABLE;
    PTooltip = new GUI_Tooltip(GTranslation::GetString("POLICY_POLITICAL_CAPITAL").c_str(), TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
}

GUI_PolicyPower::~GUI_PolicyPower()
{
    delete PTooltip;
}

void GUI_PolicyPower::Resize()
{
    CapitalIcon.PlaceLocal(float(Rect.left + ICON_X), float(Rect.top + ICON_Y));
    CapitalIcon.ClampTexelsToPixels();
    GUI_WindowBase::Resize();
}

void GUI_PolicyPower::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    // Point filtering is for the icon alone; linear filtering is put back before the text and
    // whatever is drawn next.
    engine->SetPointFilter();
    CapitalIcon.Draw();
    engine->SetLinearFilter();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const float iconLeft = CapitalIcon.vertices[0].x, iconRight = CapitalIcon.vertices[1].x;
    const float iconBottom = CapitalIcon.vertices[2].y;
    const float x = iconRight + TEXT_GAP;
    // Label and value share one box, aligned to its opposite sides. It runs from 10 pixels right
    // of the icon to 14 pixels inside the panel's right edge.
    const float w = float(Rect.right - RIGHT_INSET) - x;
    auto row = [&](const std::string& label, const std::string& value, const LibColor& colour, int y)
    {
        text.AddQueueString(label, x, float(Rect.top + y), colour.Packed(), w, LibTextEngine::ALIGN_LEFT);
        text.AddQueueString(value, x, float(Rect.top + y), colour.Packed(), w, LibTextEngine::ALIGN_RIGHT);
    };
    row(RaiseLabel, RaiseValue, RaiseColour, RAISE_Y);
    row(LowerLabel, LowerValue, LowerColour, LOWER_Y);
    if (PPolicy->CanBeCancelled())
        row(CancelLabel, CancelValue, CancelColour, CANCEL_Y);
    text.AddQueueString(CapitalText, iconLeft, iconBottom, GetGame().ColorBlack, iconRight - iconLeft,
                        LibTextEngine::ALIGN_CENTER);
    text.ProcessTextQueue(-1);
    // The tooltip is pinged only while the mouse is inside, but drawn every frame, after the text
    // queue has been processed.
    if (MouseInside())
        PTooltip->Ping(false);
    PTooltip->Draw();
}
