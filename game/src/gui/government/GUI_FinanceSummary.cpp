/*
 * Shows the quarter's budget as a row of cells and opens the budget window when one is clicked.
 * Resize leads: it chooses the compact or the wide form from the strip's scale, has Refresh
 * rebuild the texts for that form, then lays out the click areas and dividers. Draw works from
 * those stored texts and positions, so new figures appear only after another Refresh. CheckClick
 * looks the pointer up in the click areas to choose the tab.
 */
#include "GUI_FinanceSummary.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_FeatureManager.h"
#include "GUI_Finance.h"
#include "GUI_InputManager.h"
#include "GUI_Sounds.h"
#include "GUI_Tooltip.h"
#include "GUI_TopStrip.h"
#include "LibTextEngine.h"
#include "SIM_FinanceManager.h"
#include "SIM_Format.h"
#include "SIM_MoneyText.h"

#include <cmath>

GUI_FinanceSummary::GUI_FinanceSummary(int numColumns) : NumColumns(numColumns)
{
    PTooltip = new GUI_Tooltip(GTranslation::GetString("FINANCE_SUMMARY_TOOLTIP").c_str(), TOOLTIP_DELAY);
    PTooltip->BAutoPosition = 1;
    // These four labels read the same whenever they are shown, so they are taken once; the income
    // and expenditure labels change with the form and are set in Refresh.
    DebtLabel = GTranslation::GetString("FINANCE_SUMMARY_DEBT");
    ReservesLabel = GTranslation::GetString("FINANCE_SUMMARY_RESERVES");
    SurplusLabel = GTranslation::GetString("FINANCE_SUMMARY_SURPLUS");
    DeficitLabel = GTranslation::GetString("FINANCE_SUMMARY_DEFICIT");
    SetName(ELEMENT_NAME);
}

GUI_FinanceSummary::~GUI_FinanceSummary()
{
    delete PTooltip;
    PTooltip = nullptr;
}

void GUI_FinanceSummary::Initialise()
{
    for (CTexturedSprite& divider : Dividers)
    {
        divider.SetTexture(DIVIDER_TEXTURE);
        divider.SetUV(0.0f, 0.0f, DIVIDER_U, 1.0f);
        divider.width = DIVIDER_WIDTH;
        divider.height = float(Height);
    }
    // Resize sets only the other two dividers, so the first depends on this call to be shown at
    // all.
    DividerVisible[0] = true;
    DividerVisible[1] = DividerVisible[2] = false;
}

void GUI_FinanceSummary::Refresh()
{
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    if (BCompact)
    {
        // Fixed English texts: the compact form has no room for the translated labels.
        IncomeLabel = SIM_Format("Inc: %s", SIM_MoneyText(finance.Income).c_str());
        ExpenditureLabel = SIM_Format("Exp: -%s", SIM_MoneyText(finance.Expenditure).c_str());
        // The wide form's figures keep their old values here; Draw does not read them while
        // compact, and Resize calls Refresh again when the form changes.
        return;
    }
    // Back from the compact form (the screen widened), the labels are the translated words again.
    IncomeLabel = GTranslation::GetString("FINANCE_SUMMARY_INCOME");
    ExpenditureLabel = GTranslation::GetString("FINANCE_SUMMARY_EXPENDITURE");
    const float balance = finance.Income - finance.Expenditure;
    IncomeText = SIM_MoneyText(finance.Income);
    ExpenditureText = "-" + SIM_MoneyText(finance.Expenditure);
    BSurplus = balance >= 0;
    // The sign is told by the label, not the figure: an income of 80 against a spending of 100
    // shows 20 under the deficit label, which BSurplus selects.
    BalanceText = SIM_MoneyText(std::fabs(balance));
    DebtText = SIM_MoneyText(std::fabs(finance.Debt));
}

const std::string& GUI_FinanceSummary::DebtOrReservesLabel() const
{
    return SIM_GetFinanceManager().Debt > 0 ? DebtLabel : ReservesLabel;
}

void GUI_FinanceSummary::Resize()
{
    // Without a strip window the scale is worked out from the screen's width instead.
    const float scale = GUI_TopStrip::PTheWindow
                            ? GUI_TopStrip::PTheWindow->Scale
                            : GUI_TopStrip::ScaleFor(GEngine::GetEngine()->CurrentMode.Width);
    BCompact = scale < 1.0f;
    // Must follow the setting of BCompact, which decides the texts that Refresh builds.
    Refresh();
    const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom;
    // The division drops the remainder, and the last click area takes it up by running to the
    // right edge: 410 wide in 4 columns gives cells of 102 and click areas from 0, 102 and 204,
    // the last ending at 410.
    const int c = NumColumns > 0 ? Width / NumColumns : Width;
    ClickRects[0] = RECT{l, t, l + c, b};
    ClickRects[1] = RECT{l + c, t, l + 2 * c, b};
    ClickRects[2] = RECT{l + 2 * c, t, r, b};
    const float y = float(t + b) * 0.5f - DIVIDER_RISE;
    for (int k = 0; k < DIVIDERS; ++k)
    {
        // As tall as the summary: the strip places it after the dividers were made.
        Dividers[k].height = float(Height);
        Dividers[k].PlaceLocal(float(l + (k + 1) * c), y);
    }
    // Divider k stands before column k + 1, hence the column less one as its index.
    DividerVisible[BALANCE_COLUMN - 1] = Shows(BALANCE_COLUMN);
    DividerVisible[DEBT_COLUMN - 1] = Shows(DEBT_COLUMN);
    if (NumColumns >= 2)
        for (int k = 0; k < NumColumns - 1 && k < DIVIDERS; ++k)
            Dividers[k].ClampTexelsToPixels();
    GUI_WindowBase::Resize();
}

void GUI_FinanceSummary::Draw()
{
    const bool inside = MouseInside();
    if (inside)
    {
        SetCursorClickable();
        PTooltip->Ping(false);
    }
    for (int k = 0; k < DIVIDERS; ++k)
        if (DividerVisible[k])
            Dividers[k].Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    const float l = float(Rect.left), t = float(Rect.top), w = float(Width);
    if (BCompact)
    {
        game.SetFont(APP_Game::FONT_BOLD);
        // One over the other on the two lines of the wide form: side by side, each half was too
        // narrow for its amount at the font's size. Only a text wider than the whole summary is
        // drawn smaller, so that it never runs over the capital counter or the timeline.
        const float room = w - float(2 * CELL_INSET);
        text.AddQueueStringFitted(IncomeLabel, l, t + float(LABEL_Y), game.ColorMidGrey, w,
                                  LibTextEngine::ALIGN_CENTER, room);
        text.AddQueueStringFitted(ExpenditureLabel, l, t + float(COMPACT_SECOND_Y), game.ColorMidGrey, w,
                                  LibTextEngine::ALIGN_CENTER, room);
    }
    else
    {
        // The same cell width as in Resize, so that the texts line up with the dividers and click
        // areas.
        const int c = NumColumns > 0 ? Width / NumColumns : Width;
        auto cellX = [&](int k) { return l + float(CELL_INSET + k * c); };
        // A figure too wide for its cell (a large debt) is drawn smaller rather than over the next.
        const float room = float(c - CELL_INSET);
        auto queue = [&](const std::string& line, int k, float y, unsigned colour)
        { text.AddQueueStringFitted(line, cellX(k), y, colour, 0, LibTextEngine::ALIGN_LEFT, room); };
        game.SetFont(APP_Game::FONT_BOLD);
        const float ly = t + float(LABEL_Y);
        queue(IncomeLabel, INCOME_COLUMN, ly, game.ColorMidGrey);
        queue(ExpenditureLabel, EXPENDITURE_COLUMN, ly, game.ColorMidGrey);
        if (Shows(BALANCE_COLUMN))
            queue(BalanceLabel(), BALANCE_COLUMN, ly, game.ColorMidGrey);
        if (Shows(DEBT_COLUMN))
            queue(DebtOrReservesLabel(), DEBT_COLUMN, ly, game.ColorMidGrey);
        // The labels are flushed before the font changes, so that labels and figures are each
        // drawn in their own font.
        text.ProcessTextQueue(-1);
        game.SetFont(APP_Game::FONT_EXTRABOLD);
        const float fy = t + float(FIGURE_Y);
        queue(IncomeText, INCOME_COLUMN, fy, game.ColorBlack);
        queue(ExpenditureText, EXPENDITURE_COLUMN, fy, game.ColorBlack);
        if (Shows(BALANCE_COLUMN))
            queue(BalanceText, BALANCE_COLUMN, fy, game.ColorBlack);
        if (Shows(DEBT_COLUMN))
            queue(DebtText, DEBT_COLUMN, fy, game.ColorBlack);
    }
    text.ProcessTextQueue(-1);
    PTooltip->Draw();
}

bool GUI_FinanceSummary::CheckClick(float, float)
{
    if (!MouseInside())
        return false;
    // The click is still taken when the button is not allowed, but nothing opens.
    if (!GUI_GetFeatureManager().IsButtonAllowed(ELEMENT_NAME))
        return true;
    GUI_GetSounds().PlayGUISound(SOUND_CLICK, 1.0f);
    GUI_Finance::Create();
    const POINT mouse{int(GUI_GetInput().MouseX), int(GUI_GetInput().MouseY)};
    // PtInRect leaves out the right and bottom edges, so a point on the border of two cells
    // belongs to the right one. With four columns of 100, a click at 350 falls in the third area,
    // 200 to 400, and opens tab 2.
    for (int k = 0; k < CLICK_CELLS; ++k)
        if (PtInRect(&ClickRects[k], mouse))
        {
            GUI_Finance::SetTab(TAB_OF_CELL[k]);
            break;
        }
    return true;
}
