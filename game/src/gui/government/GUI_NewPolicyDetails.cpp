/*
 * Shows one policy and offers the button that introduces it. SetPolicy turns the policy's figures
 * into strings and settles the button's state; Draw only lays those strings out, so a later change
 * in capital or money shows after the next SetPolicy. The button calls the static Implement, which
 * asks the model, refreshes the sector's icons, closes the list and opens the policy's own window.
 * The popularity child is rebuilt for each policy and hangs from the panel's bottom edge.
 */
#include "GUI_NewPolicyDetails.h"

#include "APP_Game.h"
#include "APP_Options.h"
#include "GDebugEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_IconConnectionManager.h"
#include "GUI_NewPolicies.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyGroup.h"
#include "GUI_PolicyGroupManager.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"
#include "SIM_MoneyText.h"
#include "SIM_Policy.h"
#include "SIM_PolicyActions.h"
#include "SIM_PoliticalCapital.h"

#include <algorithm>

// The popularity panel is one of the policy window's panels, which come with that window; the
// panel shows none until they do.
#include "GUI_PolicyPopularity.h"

GUI_NewPolicyDetails::GUI_NewPolicyDetails()
{
    Icon.SetVertexColor(ICON_TINT);
    ImplementationLabel = GTranslation::GetString("NEWPOLICY_IMPLEMENTATION");
    CapitalLabel = GTranslation::GetString("NEWPOLICY_CAPITAL");
    QuartersText = GTranslation::GetString("NEWPOLICY_QUARTERS");
    CostsLabel = GTranslation::GetString("NEWPOLICY_COSTS");
    IncomeLabel = GTranslation::GetString("NEWPOLICY_INCOME");
    // Implement receives this address as a plain number and casts it back to the same type, so the
    // two casts must change together.
    PImplementButton = new GUI_ButtonText(IMPLEMENT_KEY, Implement, reinterpret_cast<unsigned long>(this));
    PImplementButton->ClickSound = SOUND_HEAVYCLICK;
    PImplementButton->SetName(BUTTON_NAME);
    AddButton(PImplementButton);
    SetName(ELEMENT_NAME);
}

void GUI_NewPolicyDetails::Initialise()
{
    Background.SetTexture(GUI_WindowBackground::PANEL);
}

std::string GUI_NewPolicyDetails::MoneyRange(float atZero, float atOne)
{
    // The casts drop the fraction before the test, so 0.4 and 0.9 both count as 0 and give the
    // "none" text, while 0 and 12.7 give a range from 0 to 12.
    const int low = int(atZero), high = int(atOne);
    if (low == 0 && high == 0)
        return GTranslation::GetString("NEWPOLICY_NONE");
    return SIM_MoneyText(float(low)) + " - " + SIM_MoneyText(float(high));
}

void GUI_NewPolicyDetails::SetPolicy(SIM_Policy* policy)
{
    GAssert(policy != nullptr, __FILE__, __LINE__, "%s", "ppol");
    if (!policy)
        return;
    // Set before ReplacePopularity, which builds its panel from PPolicy. The strips of the list
    // compare this pointer with their own to tell whether they are selected.
    PPolicy = policy;
    Icon.SetTexture(policy->IconFile);
    ImplementationValue = SIM_Format("%d %s", int(policy->ImplementationDelay), QuartersText.c_str());

    // Kept in a member so that Draw shows the row only when its text was made under the same
    // reading of the option. With the option off, CapitalValue keeps its old text, which is not
    // drawn.
    BCapitalShown = APP_GetOptions().GetBool(CAPITAL_OPTION);
    if (BCapitalShown)
        CapitalValue =
            SIM_Format("%d / %d", int(policy->IntroduceCost), int(SIM_GetPoliticalCapital().CurrentPoints));
    // This only sets how the button looks and responds; Implement asks the model again, and that
    // answer decides.
    const bool possible = SIM_PolicyActions::CanIntroduce(policy);
    PImplementButton->BEnabled = possible;
    PImplementButton->SetText(possible ? IMPLEMENT_KEY : CANT_IMPLEMENT_KEY);

    // The money neurons scale the figures: brought up to date before they are read.
    policy->CostNeuron.CalculateValue();
    policy->IncomeNeuron.CalculateValue();
    CostsValue = MoneyRange(policy->GetCostAtVal(0), policy->GetCostAtVal(1));
    IncomeValue = MoneyRange(policy->GetIncomeAtVal(0), policy->GetIncomeAtVal(1));
    ReplacePopularity();
}

void GUI_NewPolicyDetails::ReplacePopularity()
{
    if (PPopularity)
    {
        // Taken out of the child list before it is deleted, so that the list keeps no pointer to a
        // dead panel.
        RemoveChild(PPopularity);
        delete PPopularity;
        PPopularity = nullptr;
    }
    PPopularity = new GUI_PolicyPopularity(PPolicy);
    // The rectangle comes first, so that the child's Resize works from its final place.
    PlacePopularity();
    PPopularity->Resize();
    AddChild(PPopularity);
}

void GUI_NewPolicyDetails::PlacePopularity()
{
    // Resize may come before the first SetPolicy, when there is no child yet. The offsets count up
    // from the bottom: with Rect.bottom at 700 the child spans 590 to 640, just above the button
    // at 650 to 680.
    if (PPopularity)
        PPopularity->SetPosition(float(Rect.left + TEXT_LEFT), float(Rect.bottom - POPULARITY_TOP),
                                 float(Rect.right - TEXT_LEFT), float(Rect.bottom - POPULARITY_BOTTOM));
}

// Once the list is closed, only the local policy pointer may be used, not self.
void GUI_NewPolicyDetails::Implement(unsigned long panel)
{
    // Taken first: the panel goes with the list's window below.
    auto* self = reinterpret_cast<GUI_NewPolicyDetails*>(panel);
    SIM_Policy* policy = self ? self->PPolicy : nullptr;
    if (!policy)
        return;
    // The model refuses a policy already in force: nothing is charged, logged or laid out.
    if (!SIM_PolicyActions::Introduce(policy))
        return;
    GUI_PolicyGroupManager* sectors = GUI_PolicyGroupManager::PTheWindow;
    GAssert(sectors != nullptr, __FILE__, __LINE__, "%s", "GUI_PolicyGroupManager::PTheWindow");
    if (sectors)
    {
        GUI_PolicyGroup* pgui = sectors->GetGroup(policy->PGroup);
        GAssert(pgui != nullptr, __FILE__, __LINE__, "%s", "pgui");
        // The new icon finds room among the others, which keep their places.
        if (pgui)
        {
            pgui->Refresh();
            pgui->LayOut();
        }
    }
    GUI_GetIconConnectionManager().Open();
    GUI_NewPolicies::Close(0);
    GUI_PolicyDetails::Create(policy, true);
}

void GUI_NewPolicyDetails::Resize()
{
    Icon.width = Icon.height = ICON_SIZE;
    // PlaceLocal is given the icon's centre, hence the half size: with Rect.left at 100, x is 100
    // + 20 + 64 = 184.
    Icon.PlaceLocal(float(Rect.left + ICON_LEFT) + ICON_SIZE / 2, float(Rect.top + ICON_TOP) + ICON_SIZE / 2);
    const int x = (Rect.left + Rect.right) / 2;
    PImplementButton->SetPosition(float(x - BUTTON_HALF_WIDTH), float(Rect.bottom - BUTTON_TOP),
                                  float(x + BUTTON_HALF_WIDTH), float(Rect.bottom - BUTTON_BOTTOM));
    Background.SetPosition(Rect, GUI_WindowBackground::PANEL_BORDER, true);
    PlacePopularity();
    GUI_WindowBase::Resize();
}

void GUI_NewPolicyDetails::Draw()
{
    Background.Draw();
    // Before the first SetPolicy only the background appears: no button, no children.
    if (!PPolicy)
        return;
    Icon.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    const uint32_t black = game.ColorBlack;
    GUI_TitleBar::DrawTitle(PPolicy->GUIName, float(Rect.right - NAME_RIGHT), float(Rect.top + NAME_TOP),
                            black, float(NAME_WIDTH), LibTextEngine::ALIGN_RIGHT);

    game.SetFont(APP_Game::FONT_SEMIBOLD);
    const float iconBottom = float(Rect.top + ICON_TOP) + ICON_SIZE;
    const float below =
        text.AddWrappedString(PPolicy->Description, float(Rect.left + TEXT_LEFT),
                              iconBottom + DESCRIPTION_GAP, float(Width - 2 * TEXT_LEFT), black, -1);
    // A long description pushes the rows down, a short one leaves them at a fixed place. With
    // Rect.top at 100 the icon ends at 273, so the rows start at 473 unless the description ends
    // below 453.
    int y = int(std::max(below + ROWS_GAP, iconBottom + ROWS_BELOW_ICON));
    // The value's box starts 400 left of the right edge and is 380 wide, so right-aligned values
    // end 20 pixels inside it, the same margin the labels have on the left.
    auto row = [&](const std::string& label, const std::string& value, int at)
    {
        text.AddQueueString(label, float(Rect.left + TEXT_LEFT), float(at), black, float(VALUE_WIDTH),
                            LibTextEngine::ALIGN_LEFT);
        text.AddQueueString(value, float(Rect.right - VALUE_RIGHT), float(at), black, float(VALUE_WIDTH),
                            LibTextEngine::ALIGN_RIGHT);
    };
    ImplementationRowY = y;
    row(ImplementationLabel, ImplementationValue, y);
    y += ROW_HEIGHT;
    if (BCapitalShown)
    {
        row(CapitalLabel, CapitalValue, y);
        y += ROW_HEIGHT;
    }
    // Without the capital row the money rows move up by one: from a first row at 473, costs stand
    // at 503 instead of 533.
    CostsRowY = y;
    row(CostsLabel, CostsValue, y);
    row(IncomeLabel, IncomeValue, y + ROW_HEIGHT);
    text.ProcessTextQueue(-1);
    DrawButtons();
    DrawChildren();
}
