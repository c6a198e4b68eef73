/*
 * Shows one manifesto pledge as a card, with its target's icon and name, its wording, and at the
 * right either a button with the cost or the progress of a pledge already made. The constructor
 * looks up the target and prepares what stays fixed; Initialise then chooses between the two forms
 * through BOffered and lays the card out, and Draw follows that choice. A click on the icon leaves
 * the campaign dialog for the target's details, while the button goes to MakePledge, which
 * confirms the pledge and refreshes the manifesto tab.
 */
#include "GUI_ManifestoPledge.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Campaigncraft.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_Elect_PledgeMade.h"
#include "GUI_InputManager.h"
#include "GUI_PolicyDetails.h"
#include "GUI_SimValueDetails.h"
#include "GUI_Tooltip.h"
#include "LibTextEngine.h"
#include "SIM_ElectionManager.h"
#include "SIM_Format.h"
#include "SIM_ManifestoManager.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"
#include "SIM_SimValue.h"
#include "Utilities.h"

namespace
{
// The pledge's target, reported when the game has none of that name.
SIM_Neuron* FindTarget(const SIM_ManifestoPledge* pledge)
{
    SIM_Neuron* target = SIM_Neuron::GetNeuronFromName(pledge->Target);
    // The assertion only reports; null is still returned, so callers have to cope with a missing
    // target.
    GAssert(target != nullptr, __FILE__, __LINE__, "%s", "ptarg");
    return target;
}
} // namespace

GUI_ManifestoPledge::GUI_ManifestoPledge(SIM_ManifestoPledge* pledge) : PPledge(pledge)
{
    Background.SetTexture(GUI_WindowBackground::PANEL);
    Icon.SetVertexColor(ICON_TINT);
    IconBase.SetTexture(ICON_BASE);
    PTarget = FindTarget(pledge);
    // Without a target the card still opens, titled with the raw name held in the pledge, and gets
    // neither icon nor button.
    Title = PTarget ? PTarget->GUIName : pledge->Target;
    if (PTarget && PTarget->Type == NEURON_SIMVALUE)
    {
        if (auto* value = dynamic_cast<SIM_SimValue*>(PTarget))
            Icon.SetTexture(value->IconFile);
        IconBase.SetColorGradient(VALUE_TOP, VALUE_BOTTOM);
        BHasIcon = true;
    }
    else if (PTarget && PTarget->Type == NEURON_POLICY)
    {
        if (auto* policy = dynamic_cast<SIM_Policy*>(PTarget))
            Icon.SetTexture(policy->IconFile);
        IconBase.SetColorGradient(POLICY_TOP, POLICY_BOTTOM);
        BHasIcon = true;
    }
    CostText = std::to_string(SIM_ManifestoManager::PledgeCost());
    PPledgeButton = AddNewButton<GUI_ButtonText>(BUTTON_KEY, MakePledge, reinterpret_cast<unsigned long>(this));
    CapitalIcon.SetTexture(ATLAS);
    CapitalIcon.SetUV(CAPITAL_U0, CAPITAL_V0, CAPITAL_U1, CAPITAL_V1);
    CapitalIcon.SetVertexColor(CAPITAL_TINT);
    PledgeString = PledgeText(*pledge);
    const std::string current = GTranslation::GetString("PLEDGE_CURRENT_VALUE");
    // The value is formatted once, here: 0.47 reads as 47%, and the tooltip keeps that figure for
    // the card's life even if the target moves. A missing target gives a question mark.
    PTooltip = new GUI_Tooltip(
        (PTarget ? SIM_Format("%s %.0f%%", current.c_str(), double(PTarget->Value * 100.0f)) : current + " ?")
            .c_str(),
        TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
    // Only a made pledge with no more than one term's turns left is coloured by whether it is met.
    // With a term of 16 turns, one with 20 left keeps the plain background.
    if (pledge->Status == SIM_ManifestoPledge::PLEDGE_MADE && pledge->Turns <= SIM_GetElections().TermLength)
        Background.SetColor(pledge->PledgeMet() ? MET : MISSED);
}

GUI_ManifestoPledge::~GUI_ManifestoPledge()
{
    // The tooltip is created with new in the constructor and belongs to the card; the button came
    // from AddNewButton and is not deleted here.
    delete PTooltip;
}

std::string GUI_ManifestoPledge::PledgeText(const SIM_ManifestoPledge& pledge)
{
    switch (pledge.Type)
    {
    case PLEDGE_DONOTLOWER:
        return GTranslation::GetString("ELECT_PLEDGE_DONOTLOWER");
    case PLEDGE_DONOTRAISE:
        return GTranslation::GetString("ELECT_PLEDGE_DONOTRAISE");
    case PLEDGE_CUT:
        // Amount is a signed fraction, negative for a cut, so the factor of -100 makes the shown
        // figure positive. The cast drops decimals: -0.125 gives 12.5 and shows 12%.
        return SIM_Format("%s %d%%", GTranslation::GetString("ELECT_PLEDGE_CUT").c_str(),
                          int(pledge.Amount * -100.0f));
    case PLEDGE_RAISE:
        return SIM_Format("%s %d%%", GTranslation::GetString("ELECT_PLEDGE_RAISE").c_str(),
                          int(pledge.Amount * 100.0f));
    default:
        // A type without wording gives an empty line on the card rather than an error.
        return "";
    }
}

void GUI_ManifestoPledge::Initialise()
{
    // An offered pledge whose target is missing falls to the other branch: it cannot be made, so
    // its button is hidden, and having no progress it gets no status texts either.
    if (PPledge->Status == SIM_ManifestoPledge::PLEDGE_OFFERED && PTarget)
    {
        BOffered = true;
        PPledgeButton->BVisible = true;
        // Read here and not at each frame, so the button and the cost's colour in Draw keep this
        // answer until Initialise runs again.
        PPledgeButton->BEnabled = SIM_GetManifesto().CanMakePledge();
    }
    else
    {
        BOffered = false;
        PPledgeButton->BVisible = false;
        PPledgeButton->BEnabled = false;
        if (PPledge->Status != SIM_ManifestoPledge::PLEDGE_OFFERED)
        {
            // Looked up afresh rather than through PTarget, so a missing target is reported again
            // here and its current value becomes a question mark.
            SIM_Neuron* target = FindTarget(PPledge);
            RemainingText = SIM_Format(
                "%s %d", GTranslation::GetString("ELECT_PLEDGE_TURNS_REMAINING").c_str(), PPledge->Turns);
            const std::string current = GTranslation::GetString("ELECT_PLEDGE_CURRENT");
            CurrentText = target ? SIM_Format("%s %.0f%%", current.c_str(), double(target->Value * 100.0f))
                                 : current + " ?";
            TargetText = SIM_Format("%s %.0f%%", GTranslation::GetString("ELECT_PLEDGE_TARGET").c_str(),
                                    double(PPledge->TargVal * 100.0f));
        }
    }
    // Rect and Height must be set by now, because all positions are derived from them.
    Resize();
}

void GUI_ManifestoPledge::Resize()
{
    InnerArea = Rect;
    InflateRect(&InnerArea, -INSET, -INSET);
    Background.SetPosition(Rect, float(BORDER), true);
    const float h = float(Height - 2 * INSET);
    Icon.width = Icon.height = h * ICON_SHARE;
    IconBase.width = IconBase.height = h * BASE_SHARE;
    // The icon and its base share this centre. IconHit repeats the same sums, so a change here has
    // to be made there too or clicks will miss the picture.
    const float cx = float(InnerArea.left + ICON_LEFT) + Icon.width * 0.5f;
    const float cy = float(Rect.top + Rect.bottom) * 0.5f;
    Icon.PlaceLocal(cx, cy);
    IconBase.PlaceLocal(cx, cy);
    PPledgeButton->SetPosition(float(InnerArea.right - BUTTON_WIDTH), float(InnerArea.bottom - BUTTON_HEIGHT),
                               float(InnerArea.right), float(InnerArea.bottom));
    const RECT b = PPledgeButton->Rect;
    // Sized from the button's Rect, so the button has to be placed first; the width follows from
    // the height to keep the icon's proportions.
    CapitalIcon.height = float(b.bottom - b.top - CAPITAL_SHRINK);
    CapitalIcon.width = CapitalIcon.height * CAPITAL_ASPECT;
    // Beside the button rather than on it: the cost and the icon would cover the end of its label.
    CapitalIcon.PlaceLocal(float(b.left - CAPITAL_INSET) - CapitalIcon.width * 0.5f,
                           float(b.top + b.bottom) * 0.5f);
    GUI_WindowBase::Resize();
}

bool GUI_ManifestoPledge::IconHit(float x, float y) const
{
    const float cx = float(InnerArea.left + ICON_LEFT) + Icon.width * 0.5f;
    const float cy = float(Rect.top + Rect.bottom) * 0.5f;
    const float half = IconBase.width * 0.5f;
    // The hit area is the square of the icon's base, with left and top edges inside and right and
    // bottom outside: for a centre of 100 and a half width of 20, x runs from 80 to just under
    // 120.
    return x >= cx - half && x < cx + half && y >= cy - half && y < cy + half;
}

bool GUI_ManifestoPledge::CheckClick(float x, float y)
{
    // The icon is tested before the base class sees the click, so a hit on it never reaches the
    // button handling.
    if (PTarget && PtInside(x, y) && IconHit(x, y))
    {
        // The dialog, and this card with it, goes at Close: nothing of the card after it.
        SIM_Neuron* target = FindTarget(PPledge);
        if (target && target->Type == NEURON_SIMVALUE)
        {
            if (auto* value = dynamic_cast<SIM_SimValue*>(target))
            {
                GUI_Campaigncraft::Close();
                GUI_Campaigncraft::BRecover = true;
                GUI_SimValueDetails::Create(value);
            }
        }
        else if (target && target->Type == NEURON_POLICY)
        {
            if (auto* policy = dynamic_cast<SIM_Policy*>(target))
            {
                GUI_Campaigncraft::Close();
                GUI_Campaigncraft::BRecover = true;
                GUI_PolicyDetails::Create(policy, false);
            }
        }
        // The click counts as handled even when the target is neither a value nor a policy and
        // nothing opened. No member is touched here, as the card may be gone.
        return true;
    }
    return GUI_WindowBase::CheckClick(x, y);
}

void GUI_ManifestoPledge::ProcessInput()
{
    if (MouseInside())
        PTooltip->Ping(false);
    // Same condition as in CheckClick, so the cursor changes just where a click would be taken;
    // the tooltip, by contrast, answers to the whole card.
    if (PTarget && IconHit(GUI_GetInput().MouseX, GUI_GetInput().MouseY))
        SetCursorClickable();
    GUI_WindowBase::ProcessInput();
}

void GUI_ManifestoPledge::Draw()
{
    Background.Draw();
    if (BHasIcon)
    {
        IconBase.Draw();
        Icon.Draw();
    }
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    // Resize places the base whether or not it is drawn, so the text starts at the same column on
    // cards without an icon.
    const int textLeft = int(IconBase.vertices[0].x + IconBase.width) + TEXT_GAP;
    text.AddQueueString(Title, float(textLeft), float(InnerArea.top + TITLE_TOP), game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    text.AddWrappedString(PledgeString, float(textLeft), float(InnerArea.top + PLEDGE_TOP),
                          float(InnerArea.right - textLeft - TEXT_GAP), game.ColorBlack, -1);
    const int middle = (Rect.top + Rect.bottom) / 2;
    if (BOffered)
    {
        // One colour serves the cost and its icon, so both fade with the button; it replaces the
        // tint set in the constructor.
        const uint32_t colour = PPledgeButton->BEnabled ? game.ColorDarkGrey : COST_DISABLED;
        DrawButtons();
        CapitalIcon.SetVertexColor(colour);
        CapitalIcon.Draw();
        const RECT b = PPledgeButton->Rect;
        game.SetFont(APP_Game::FONT_SEMIBOLD);
        // Right-aligned in a box that ends COST_GAP before the icon, so a longer number grows to
        // the left and never into the icon.
        text.AddQueueString(CostText, CapitalIcon.vertices[0].x - float(COST_GAP) - float(COST_BOX),
                            float((b.top + b.bottom) / 2 - COST_RAISE), colour, float(COST_BOX),
                            LibTextEngine::ALIGN_RIGHT);
    }
    else
    {
        const float left = float(InnerArea.right - STATUS_LEFT);
        text.AddQueueString(RemainingText, left, float(middle + REMAINING_Y), game.ColorBlack,
                            float(STATUS_WIDTH), LibTextEngine::ALIGN_RIGHT);
        text.AddQueueString(CurrentText, left, float(middle + CURRENT_Y), game.ColorBlack,
                            float(STATUS_WIDTH), LibTextEngine::ALIGN_RIGHT);
        text.AddQueueString(TargetText, left, float(middle + TARGET_Y), game.ColorBlack, float(STATUS_WIDTH),
                            LibTextEngine::ALIGN_RIGHT);
    }
    // Flushes the strings queued above before the tooltip is drawn, which keeps the tooltip on top
    // of them.
    text.ProcessTextQueue(-1);
    if (BHasIcon)
    {
        IconBase.Draw();
        Icon.Draw();
    }
    PTooltip->Draw();
}

void GUI_ManifestoPledge::MakePledge(unsigned long userData)
{
    auto* card = reinterpret_cast<GUI_ManifestoPledge*>(userData);
    // Taken out of the card first: from here on only the pledge is used, so nothing below depends
    // on the card surviving the tab's Refresh.
    SIM_ManifestoPledge* pledge = card->PPledge;
    // A pledge the rules refuse is not confirmed as made.
    if (!pledge->MakePledge())
        return;
    GUI_Elect_PledgeMade::Create(pledge);
    if (GUI_Elect_ManifestoTab::PTheWindow)
        GUI_Elect_ManifestoTab::PTheWindow->Refresh();
}
