// The top strip's finance summary: its labels and figures by the budget,
// its click areas and the budget tab each opens, the tutorial's gate, and the compact texts of
// a narrow screen.
#include "APP_Options.h"
#include "GTranslation.h"
#include "GUI_FeatureManager.h"
#include "GUI_Finance.h"
#include "GUI_FinanceSummary.h"
#include "GUI_TopStrip.h"
#include "MainScreenSupport.h"
#include "SIM_FinanceManager.h"
#include "SIM_MoneyText.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace uitest;

namespace
{
// The strip's summary, given that many columns and that width where the strip placed it.
GUI_FinanceSummary* Reshape(int columns, int width)
{
    RenderLocked lock;
    GUI_FinanceSummary* summary = GUI_TopStrip::PTheWindow->PFinanceSummary;
    summary->NumColumns = columns;
    const RECT r = summary->Rect;
    summary->SetPosition(float(r.left), float(r.top), float(r.left + width), float(r.bottom));
    summary->Resize();
    return summary;
}

// Back to the strip's own layout.
void Restore()
{
    RenderLocked lock;
    GUI_TopStrip::PTheWindow->Resize();
}
} // namespace

TEST(FinanceSummary, LabelsAndFiguresFollowTheBudget)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    GUI_FinanceSummary* summary = GUI_TopStrip::PTheWindow->PFinanceSummary;
    ASSERT_EQ(summary->NumColumns, 2);
    ASSERT_EQ(summary->Width, 400);
    ASSERT_FALSE(summary->BCompact);
    // The dividers as tall as the summary; the second and third only with more cells.
    EXPECT_EQ(summary->Dividers[0].height, 54.0f);
    EXPECT_FALSE(summary->DividerVisible[1] || summary->DividerVisible[2]);
    Reshape(4, 800);
    EXPECT_TRUE(summary->DividerVisible[1] && summary->DividerVisible[2]);
    Restore();
    SIM_FinanceManager& finance = SIM_GetFinanceManager();
    struct Case
    {
        float Income, Expenditure, Debt;
        const char* Balance;
        const char* DebtLabel;
        float Shown;
    };
    const Case cases[] = {
        {120, 100, 50, "FINANCE_SUMMARY_SURPLUS", "FINANCE_SUMMARY_DEBT", 20},
        {100, 100, 0, "FINANCE_SUMMARY_SURPLUS", "FINANCE_SUMMARY_RESERVES", 0},
        {90, 100, -40, "FINANCE_SUMMARY_DEFICIT", "FINANCE_SUMMARY_RESERVES", 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Balance);
        finance.Income = c.Income;
        finance.Expenditure = c.Expenditure;
        finance.Debt = c.Debt;
        summary->Refresh();
        EXPECT_EQ(summary->BalanceLabel(), GTranslation::GetString(c.Balance));
        EXPECT_EQ(summary->DebtOrReservesLabel(), GTranslation::GetString(c.DebtLabel));
        EXPECT_EQ(summary->IncomeText, SIM_MoneyText(c.Income));
        EXPECT_EQ(summary->ExpenditureText, "-" + SIM_MoneyText(c.Expenditure));
        EXPECT_EQ(summary->BalanceText, SIM_MoneyText(c.Shown));
        EXPECT_EQ(summary->DebtText, SIM_MoneyText(std::fabs(c.Debt)));
    }
    // A screen narrowed to the compact strip and widened again shows the labels again, not the
    // compact texts over the figures.
    {
        RenderLocked lock;
        GUI_TopStrip& strip = *GUI_TopStrip::PTheWindow;
        const float scale = strip.Scale;
        strip.Scale = 0.8f;
        summary->Resize();
        EXPECT_TRUE(summary->BCompact);
        strip.Scale = scale;
        summary->Resize();
        EXPECT_FALSE(summary->BCompact);
        EXPECT_EQ(summary->IncomeLabel, GTranslation::GetString("FINANCE_SUMMARY_INCOME"));
        EXPECT_EQ(summary->ExpenditureLabel, GTranslation::GetString("FINANCE_SUMMARY_EXPENDITURE"));
    }
    // The tooltip shows while the pointer rests on the summary.
    ui.MoveMouse(summary->Rect.left + 30, summary->Rect.top + 20);
    ui.StepFrames(40, UIHarness::Frames::Drawn);
    ui.SaveShot("summary_tooltip");
    EXPECT_GT(summary->PTooltip->Opacity, 0.5f);
    EXPECT_LT(DarkestIn(ui, RECT{summary->Rect.left + 10, summary->Rect.top + 20, summary->Rect.left + 120,
                                 summary->Rect.top + 40}),
              60);
}

TEST(FinanceSummary, EachCellOpensItsBudgetTabAndTheGateTakesRefusedClicks)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    struct Case
    {
        int Columns, Width, ThirdWidth;
    };
    for (const Case& c : {Case{2, 300, 0}, Case{2, 301, 1}, Case{4, 800, 400}})
    {
        SCOPED_TRACE(std::to_string(c.Columns) + " columns, " + std::to_string(c.Width));
        GUI_FinanceSummary* summary = Reshape(c.Columns, c.Width);
        const RECT* rects = summary->ClickRects;
        EXPECT_EQ(rects[0].right - rects[0].left, c.Width / c.Columns);
        EXPECT_EQ(rects[2].right - rects[2].left, c.ThirdWidth);
        for (int k = 0; k < 3; ++k)
        {
            if (rects[k].right <= rects[k].left + 1)
                continue;
            const POINT p = Centre(rects[k]);
            ui.Click(p.x, p.y);
            ASSERT_NE(GUI_Finance::PTheWindow, nullptr) << k;
            EXPECT_EQ(GUI_Finance::PTheWindow->CurrentTab, int(GUI_FinanceSummary::TAB_OF_CELL[k])) << k;
            {
                RenderLocked lock;
                GUI_Finance::Close(0);
            }
            ui.StepFrames(1);
        }
    }
    Restore();

    // While the tutorial allows only the next-turn button, a click is taken and opens nothing.
    GUI_FinanceSummary* summary = GUI_TopStrip::PTheWindow->PFinanceSummary;
    GUI_GetFeatureManager().AddAllowedButton("NEXTTURNBUTTON");
    const POINT p = Centre(summary->ClickRects[0]);
    ui.MoveMouse(p.x, p.y);
    EXPECT_TRUE(summary->CheckClick(0, 0));
    EXPECT_EQ(GUI_Finance::PTheWindow, nullptr);
    GUI_GetFeatureManager().ClearAllowedButtons();
    ui.MoveMouse(p.x, 300);
    EXPECT_FALSE(summary->CheckClick(float(p.x), float(p.y)));
}

TEST(FinanceSummary, ANarrowScreenShowsTheTwoCompactTexts)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    SIM_FinanceManager& finance = SIM_GetFinanceManager();
    // The new game's own figures, one line over the other at the font's size, clear of the
    // summary's ends. (Without the capital counter, whose figure stands just left of the summary.)
    APP_GetOptions().Set(GUI_TopStrip::CAPITAL_OPTION, 0.0f);
    {
        RenderLocked lock;
        GUI_TopStrip::Open();
    }
    ui.MoveMouse(600, 600);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("compact_game_figures");
    {
        const RECT r = GUI_TopStrip::PTheWindow->PFinanceSummary->Rect;
        const int y = (r.top + r.bottom) / 2;
        int columns = 0;
        // The timeline's picture begins at the summary's right end.
        for (int x = std::max(0, r.left - 20); x < r.right; ++x)
        {
            if (DarkestIn(ui, RECT{x, y - 12, x + 1, y + 8}) >= 170)
                continue;
            ++columns;
            EXPECT_TRUE(x > r.left && x < r.right - 2) << x << " outside " << r.left << ".." << r.right;
        }
        EXPECT_GT(columns, 40);
    }
    APP_GetOptions().Set(GUI_TopStrip::CAPITAL_OPTION, 1.0f);
    {
        RenderLocked lock;
        GUI_TopStrip::Open();
    }
    finance.Income = 250;
    finance.Expenditure = 260;
    GUI_FinanceSummary* summary = GUI_TopStrip::PTheWindow->PFinanceSummary;
    {
        RenderLocked lock;
        summary->Resize();
    }
    EXPECT_TRUE(summary->BCompact);
    EXPECT_EQ(summary->IncomeLabel, "Inc: " + SIM_MoneyText(250));
    EXPECT_EQ(summary->ExpenditureLabel, "Exp: -" + SIM_MoneyText(260));
    ui.MoveMouse(600, 600);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("compact");
    // Grey text on each of the two lines, centred across the whole summary (side by side, each
    // half was too narrow for its amount).
    const RECT& r = summary->Rect;
    const int mid = (r.left + r.right) / 2;
    for (const RECT band : {RECT{mid - 40, r.top + 4, mid + 40, r.top + 20},
                            RECT{mid - 40, r.bottom - 22, mid + 40, r.bottom - 6}})
        EXPECT_LT(DarkestIn(ui, band), 160) << band.top;
}
