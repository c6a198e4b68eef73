/*
 * Shows a policy's cost and income at the slider's present setting, with a button to the history
 * of each. Draw asks the policy for both predictions every time, so the amounts follow the slider
 * without being told of a change. The buttons carry the panel's address as their user data, which
 * the static handlers cast back to reach the policy. Initialise hides the buttons that have
 * nothing to show, Resize places them, and Draw fits the amounts into the space to their left.
 */
#include "GUI_PolicyFinances.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_PolicyFinanceHistory.h"
#include "LibTextEngine.h"
#include "SIM_MoneyText.h"
#include "SIM_Policy.h"

GUI_PolicyFinances::GUI_PolicyFinances(SIM_Policy* policy) : PPolicy(policy)
{
    CostLabel = GTranslation::GetString("COST");
    IncomeLabel = GTranslation::GetString("INCOME");
    PerTurn = GTranslation::GetString("POLICYSLIDER_TURN");
    // The handler is a static function with no object of its own, so the panel passes itself as
    // the number that ShowCost casts back.
    PCostButton = new GUI_ButtonText("POLICY_COST_BUT", ShowCost, reinterpret_cast<unsigned long>(this));
    PCostButton->SetTooltip("POLICY_COST_BUT_TT", TOOLTIP_DELAY);
    AddButton(PCostButton);
    PIncomeButton =
        new GUI_ButtonText("POLICY_INCOME_BUT", ShowIncome, reinterpret_cast<unsigned long>(this));
    PIncomeButton->SetTooltip("POLICY_INCOME_BUT_TT", TOOLTIP_DELAY);
    AddButton(PIncomeButton);
}

void GUI_PolicyFinances::Initialise()
{
    const SIM_FinanceObject& money = PPolicy->Finance;
    // Both ends have to be zero: a policy costing 0 at one end and 50 at the other keeps its
    // button, whatever the slider's setting now.
    if (money.CostAtZero == 0 && money.CostAtOne == 0)
        PCostButton->BVisible = PCostButton->BEnabled = false;
    if (money.IncomeAtZero == 0 && money.IncomeAtOne == 0)
        PIncomeButton->BVisible = PIncomeButton->BEnabled = false;
}

void GUI_PolicyFinances::ShowCost(unsigned long panel)
{
    GUI_PolicyFinanceHistory::Create(reinterpret_cast<GUI_PolicyFinances*>(panel)->PPolicy,
                                     GUI_PolicyFinanceHistory::HISTORY_COST);
}

void GUI_PolicyFinances::ShowIncome(unsigned long panel)
{
    GUI_PolicyFinanceHistory::Create(reinterpret_cast<GUI_PolicyFinances*>(panel)->PPolicy,
                                     GUI_PolicyFinanceHistory::HISTORY_INCOME);
}

void GUI_PolicyFinances::Resize()
{
    // BUTTON_LEFT and BUTTON_RIGHT are both distances back from the panel's right edge, which
    // makes the button 165 - 5 = 160 wide.
    PCostButton->SetPosition(float(Rect.right - BUTTON_LEFT), float(Rect.top + COST_BUTTON_Y),
                             float(Rect.right - BUTTON_RIGHT),
                             float(Rect.top + COST_BUTTON_Y + BUTTON_HEIGHT));
    PIncomeButton->SetPosition(float(Rect.right - BUTTON_LEFT), float(Rect.top + INCOME_BUTTON_Y),
                               float(Rect.right - BUTTON_RIGHT),
                               float(Rect.top + INCOME_BUTTON_Y + BUTTON_HEIGHT));
    GUI_WindowBase::Resize();
}

std::string GUI_PolicyFinances::AmountText(float amount, bool perTurn) const
{
    const std::string money = SIM_MoneyText(amount);
    // An amount of zero or below goes without the suffix even when perTurn is set.
    return amount > 0 && perTurn ? money + " / " + PerTurn : money;
}

void GUI_PolicyFinances::Draw()
{
    APP_Game& game = GetGame();
    // The font is set before the amounts are measured, since their lengths decide whether the
    // suffix fits.
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const float left = float(Rect.left);
    const float setting = PPolicy->GetSlider();
    // The amounts keep clear of the history buttons. A panel narrowed beside a pledge's box has
    // no room for both labels and amounts: the bare amounts take the labels' place, the history
    // buttons beside them still saying which is which.
    float amountLeft = left + AMOUNT_LEFT;
    // This comes to the panel's width less 165 + 120 + 5 = 290, so a panel under 390 wide counts
    // as narrow. At 380 the room is 90; moving the amounts to the labels' place raises it to 190.
    float room = float(Rect.right - BUTTON_LEFT) - amountLeft - AMOUNT_GAP;
    const bool narrow = room < MIN_AMOUNT_ROOM;
    if (narrow)
    {
        amountLeft = left + LABEL_LEFT;
        room = float(Rect.right - BUTTON_LEFT) - amountLeft - AMOUNT_GAP;
    }
    else
    {
        text.AddQueueString(CostLabel, left + LABEL_LEFT, float(Rect.top + COST_Y), game.ColorBlack, 0,
                            LibTextEngine::ALIGN_LEFT);
        text.AddQueueString(IncomeLabel, left + LABEL_LEFT, float(Rect.top + INCOME_Y), game.ColorBlack, 0,
                            LibTextEngine::ALIGN_LEFT);
    }
    // An amount keeps its "per quarter" where the room holds the whole of it, else goes without;
    // only a bare amount wider than the room is drawn smaller.
    const auto amount = [&](float value)
    {
        // In a narrow panel the full text is already the bare one, so both branches give the same
        // string.
        const std::string full = AmountText(value, !narrow);
        return float(text.GetStringLength(full)) <= room ? full : AmountText(value, false);
    };
    // Cost and income share the same left edge and room, but each is tested for its suffix
    // separately, so one may show it while the other does not.
    text.AddQueueStringFitted(amount(PPolicy->PredictQuarterlyCost(setting)), amountLeft, float(Rect.top + COST_Y),
                              game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT, room);
    text.AddQueueStringFitted(amount(PPolicy->PredictQuarterlyIncome(setting)), amountLeft,
                              float(Rect.top + INCOME_Y), game.ColorBlack, 0, LibTextEngine::ALIGN_LEFT, room);
    text.ProcessTextQueue(-1);
    DrawButtons();
}
