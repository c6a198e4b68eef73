// The budget window on a new game of the game's own content: the pies' lists and keys as the
// budget changes, the effectiveness figures, the pie's geometry, growth, highlight and clicks,
// the keys' bars and typing, the wide layout and its switch back, and the history chart.
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_ChartKey.h"
#include "GUI_ChartScale.h"
#include "GUI_ExpensesTab.h"
#include "GUI_Finance.h"
#include "GUI_FinanceChart.h"
#include "GUI_FinanceEffectiveness.h"
#include "GUI_GameBackground.h"
#include "GUI_IncomeTab.h"
#include "GUI_PieChart.h"
#include "GUI_PieSegment.h"
#include "GUI_PolicyDetails.h"
#include "GUI_SituationDetails.h"
#include "GUI_TimelineCollection.h"
#include "GUI_Tooltip.h"
#include "KeptPictureSupport.h"
#include "MainScreenSupport.h"
#include "NewGameFixture.h"
#include "PieSupport.h"
#include "SIM_FinanceManager.h"
#include "SIM_Format.h"
#include "SIM_Gameplay.h"
#include "SIM_MoneyText.h"
#include "SIM_Minister.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PolicyManager.h"
#include "SIM_Simulation.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace uitest;

namespace
{
SIM_Neuron* Debt()
{
    return GUI_ExpensesTab::DebtInterest();
}

// Whether a click opened the policy's window.
bool PolicyWindowAsked(const SIM_Policy* policy)
{
    return GUI_PolicyDetails::PTheWindow != nullptr && GUI_PolicyDetails::PTheWindow->PPolicy == policy;
}

// Sets every minister's effectiveness and lets each policy in force take it up.
void EveryMinister(float effectiveness)
{
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
        if (group->GetMinister())
            group->GetMinister()->Effectiveness = effectiveness;
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (policy->BActive)
            policy->CalculateValue();
}

class Budget : public NewGameTest
{
  protected:
    void TearDown() override
    {
        RenderLocked lock;
        GUI_SituationDetails::Close(0);
        GUI_Finance::Close(0);
    }
    GUI_Finance* Open(unsigned long tab)
    {
        {
            RenderLocked lock;
            GUI_Finance::Create();
            GUI_Finance::SetTab(tab);
        }
        Ui.StepFrames(40, UIHarness::Frames::Drawn); // past the wipe, the pie grown
        return GUI_Finance::PTheWindow;
    }
};
} // namespace

TEST_F(Budget, TheListsFollowTheBudgetAndItemsBeyondTheKeysFallToTheFiller)
{
    GUI_Finance* window = Open(0);
    ASSERT_NE(window, nullptr);
    Ui.SaveShot("expenses");
    GUI_ExpensesTab* expenses = window->PExpensesTab;
    GUI_IncomeTab* income = window->PIncomeTab;
    // A 740-pixel window: a 690-pixel tab with 24 rows, 23 items and the filler.
    EXPECT_EQ(expenses->Rect.bottom - expenses->Rect.top, 690);
    EXPECT_EQ(expenses->NumRows, 24);
    ASSERT_GT(expenses->ExpenditureList.size(), 23u) << "the content spends on more than the keys hold";
    ASSERT_EQ(expenses->ChartKeys.size(), 24u);
    ASSERT_EQ(expenses->PPieChart->Segments.size(), 24u);
    const GUI_PieSegment* filler = expenses->PPieChart->Segments.back();
    EXPECT_EQ(filler->Name, GTranslation::GetString("GRAPH_OTHER"));
    EXPECT_EQ(filler->PNeuron, nullptr);
    EXPECT_NEAR(filler->EndAngle, 360.0f, 0.01f);
    // The filler is what the 23 largest leave: the 24th and smaller items.
    float rest = 0;
    for (size_t i = 23; i < expenses->ExpenditureList.size(); ++i)
        rest += GUI_ExpensesTab::GetCost(expenses->ExpenditureList[i]);
    EXPECT_NEAR(filler->Fraction, rest / SIM_GetFinanceManager().Expenditure, 0.002f);
    for (size_t i = 1; i < expenses->ExpenditureList.size(); ++i)
        EXPECT_GE(GUI_ExpensesTab::GetCost(expenses->ExpenditureList[i - 1]),
                  GUI_ExpensesTab::GetCost(expenses->ExpenditureList[i]));

    SIM_FinanceManager& finance = SIM_GetFinanceManager();
    const float spent = finance.Expenditure, raised = finance.Income, interest = finance.InterestPayment;
    const float third = GUI_ExpensesTab::GetCost(expenses->ExpenditureList[2]);
    ASSERT_GT(third, GUI_ExpensesTab::GetCost(expenses->ExpenditureList[3]));
    struct Case
    {
        const char* What;
        float Interest, Income, Expenditure;
        int DebtAt;             // the debt's key, -1 for none
        bool Borrowing;         // the income pie has the borrowing item
        float IncomeTotal;      // what the income shares are of
        int ExpenseSegments;    // -1: as many as the keys hold
        bool NegativeFiller;    // the shares pass the whole circle
    };
    const Case cases[] = {
        {"no debt", 0, raised, spent, -1, spent > raised, std::max(spent, raised), -1, false},
        // Equal to the third item: after it, as the debt comes after every policy.
        {"a debt as costly as the third item", third, raised, spent - interest + third, 3,
         spent - interest + third > raised, std::max(spent - interest + third, raised), -1, false},
        {"a deficit", interest, spent * 0.5f, spent, -2, true, spent, -1, false},
        {"a surplus", interest, spent * 2, spent, -2, false, spent * 2, -1, false},
        {"no money at all", interest, 0, 0, -1, false, 0, 0, false},
        {"the live costs past the stored total", interest, raised, spent * 0.5f, -2, spent * 0.5f > raised,
         std::max(raised, spent * 0.5f), -1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        finance.InterestPayment = c.Interest;
        finance.Income = c.Income;
        finance.Expenditure = c.Expenditure;
        {
            RenderLocked lock;
            window->Refresh();
        }
        const GUI_PieChart* pie = expenses->PPieChart;
        const int segments = int(pie->Segments.size()) - 1;
        EXPECT_EQ(segments, c.ExpenseSegments < 0 ? 23 : c.ExpenseSegments);
        EXPECT_EQ(int(expenses->ChartKeys.size()), segments + 1) << "every segment and the filler";
        int debtAt = -1;
        for (int i = 0; i < segments; ++i)
            if (pie->Segments[size_t(i)]->PNeuron == Debt())
                debtAt = i;
        if (c.DebtAt != -2)
        {
            EXPECT_EQ(debtAt, c.DebtAt);
        }
        const GUI_PieSegment* rest = pie->Segments.back();
        if (c.ExpenseSegments == 0)
        {
            EXPECT_FLOAT_EQ(rest->Sweep, 360.0f) << "the filler takes the whole circle";
            EXPECT_NE(rest->PTooltip, nullptr);
        }
        EXPECT_EQ(rest->Sweep < 0, c.NegativeFiller);
        if (c.NegativeFiller)
        {
            EXPECT_EQ(rest->PTooltip, nullptr);
            EXPECT_EQ(GUI_PieChart::Steps(rest->Sweep), 1);
        }
        for (const GUI_PieSegment* s : pie->Segments)
            EXPECT_TRUE(std::isfinite(s->StartAngle) && std::isfinite(s->EndAngle));

        bool borrowing = false;
        for (const auto& item : income->IncomeList)
            if (!item.PNeuron)
            {
                borrowing = true;
                EXPECT_FLOAT_EQ(item.Value, c.Expenditure - c.Income);
            }
        EXPECT_EQ(borrowing, c.Borrowing);
        const GUI_PieChart* incomePie = income->PPieChart;
        if (c.IncomeTotal > 0)
        {
            ASSERT_GT(incomePie->Segments.size(), 1u);
            EXPECT_NEAR(incomePie->Segments[0]->Fraction, income->IncomeList[0].Value / c.IncomeTotal, 1e-5f);
        }
        else
        {
            ASSERT_EQ(incomePie->Segments.size(), 1u);
            EXPECT_FLOAT_EQ(incomePie->Segments[0]->Sweep, 360.0f);
        }
        EXPECT_EQ(income->ChartKeys.size(), incomePie->Segments.size() - 1) << "the income filler has no key";
    }
    finance.InterestPayment = interest;
    finance.Income = raised;
    finance.Expenditure = spent;
}

TEST_F(Budget, EffectivenessFollowsTheMinistersAndTheTaxDepartment)
{
    SIM_PolicyGroupManager& groups = SIM_GetPolicyGroupManager();
    ASSERT_EQ(groups.GetGroupByName("TAX"), nullptr) << "the game's taxes stand under another department";
    // The multipliers 0.875 + 0.25e (income) and 1.125 - 0.25e (costs): both figures are
    // (0.875 + 0.25e) x 100 when every minister has the same effectiveness.
    for (float e : {0.0f, 0.25f, 0.5f, 1.0f})
    {
        EveryMinister(e);
        const float expected = (0.875f + 0.25f * e) * 100.0f;
        EXPECT_NEAR(GUI_FinanceEffectiveness::GetExpensesEffectiveness(), expected, 0.01f) << e;
        EXPECT_NEAR(GUI_FinanceEffectiveness::GetIncomeEffectiveness(), expected, 0.01f) << e;
    }

    // The department that raises the most speaks for the taxes; another, renamed "TAX", takes
    // its place. A department without a policy in force counts for nothing in the spending.
    SIM_PolicyGroup* richest = nullptr;
    SIM_PolicyGroup* other = nullptr;
    float best = 0;
    for (SIM_PolicyGroup* group : groups.Groups)
    {
        float raised = 0;
        for (SIM_Policy* policy : group->Policies)
            raised += policy->GetIncome();
        if (raised > best)
        {
            best = raised;
            other = richest ? richest : other;
            richest = group;
        }
        else if (!other && !group->Policies.empty())
            other = group;
    }
    ASSERT_TRUE(richest && other && richest != other);
    EveryMinister(1.0f);
    other->GetMinister()->Effectiveness = 0;
    for (SIM_Policy* policy : other->Policies)
        policy->CalculateValue();
    EXPECT_NEAR(GUI_FinanceEffectiveness::GetIncomeEffectiveness(), 112.5f, 0.01f);
    const std::string name = other->Name;
    other->Name = "TAX";
    EXPECT_NEAR(GUI_FinanceEffectiveness::GetIncomeEffectiveness(), 87.5f, 0.01f);
    other->Name = name;
    std::vector<SIM_Policy*> inForce;
    inForce.swap(other->Policies);
    EXPECT_NEAR(GUI_FinanceEffectiveness::GetExpensesEffectiveness(), 112.5f, 0.01f);
    // With no policy in force anywhere, both are average.
    std::vector<std::vector<SIM_Policy*>> all;
    for (SIM_PolicyGroup* group : groups.Groups)
    {
        all.emplace_back();
        all.back().swap(group->Policies);
    }
    EXPECT_FLOAT_EQ(GUI_FinanceEffectiveness::GetExpensesEffectiveness(), 100.0f);
    EXPECT_FLOAT_EQ(GUI_FinanceEffectiveness::GetIncomeEffectiveness(), 100.0f);
    for (size_t i = 0; i < groups.Groups.size(); ++i)
        groups.Groups[i]->Policies.swap(all[i]);
    other->Policies.swap(inForce);

    // The line shows the figure taken when the window opened.
    GUI_Finance* window = Open(0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->PExpensesTab->PEffectiveness->Text,
              SIM_Format("%s : %.0f%%", GTranslation::GetString("FINANCE_EFFECTIVENESS_EXPENSES").c_str(),
                         double(GUI_FinanceEffectiveness::GetExpensesEffectiveness())));
}

TEST_F(Budget, ThePieGrowsHighlightsAndOpensItsItemsAndTheKeysTypeTheirTexts)
{
    GUI_Finance* window = Open(0);
    ASSERT_NE(window, nullptr);
    GUI_ExpensesTab* tab = window->PExpensesTab;
    GUI_PieChart* pie = tab->PPieChart;

    // The keys: the value text from the segment's own fraction, the bar from the share rescaled
    // to the largest; the filler's key has neither.
    ASSERT_GE(tab->ChartKeys.size(), 3u);
    const GUI_ChartKey* first = tab->ChartKeys[0];
    const GUI_ChartKey* second = tab->ChartKeys[1];
    EXPECT_FLOAT_EQ(first->BarFraction, 1.0f);
    EXPECT_NEAR(second->BarFraction, second->PSegment->Fraction / first->PSegment->Fraction, 1e-5f);
    EXPECT_NE(second->ValueText.find(SIM_Format("(%.1f%%)", double(second->PSegment->Fraction) * 100.0)),
              std::string::npos)
        << second->ValueText;
    EXPECT_EQ(tab->ChartKeys.back()->ValueText, "");
    EXPECT_EQ(tab->ChartKeys.back()->BarFraction, 0.0f);

    // The keys type their texts at one glyph per 30 ms, and the pie grows over 500 ms of each
    // segment's own time (0.8 to 1.2 of the clock): a frame after the tab is shown again
    // neither label nor the pie's outer ring is drawn; a second later both are.
    const RECT label{first->FrameEdge() + 12, first->Rect.top + 4, first->FrameEdge() + 60, first->Rect.bottom - 4};
    const POINT ring = Inside(pie, pie->Segments[0], 0.9f);
    const Colour before = Ui.PixelAt(ring.x, ring.y);
    {
        RenderLocked lock;
        GUI_Finance::SetTab(1);
        GUI_Finance::SetTab(0);
    }
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_GT(DarkestIn(Ui, label), 150) << "no glyph in the first frame";
    EXPECT_FALSE(Near(Ui.PixelAt(ring.x, ring.y), before, 12)) << "the segment has not reached the ring yet";
    Ui.StepFrames(60, UIHarness::Frames::Drawn);
    EXPECT_LT(DarkestIn(Ui, label), 80) << "the label typed out";
    EXPECT_TRUE(Near(Ui.PixelAt(ring.x, ring.y), before, 12));
    for (const GUI_PieSegment* s : pie->Segments)
        EXPECT_NEAR(s->Timer.GetTotalTime(), 60 * 1000.0 / 60.0 * s->Timer.Multiplier, 1.0);

    // A click on a policy's slice asks for its window; on a situation's, opens it; the debt's
    // key selects the history tab.
    SIM_Policy* policy = nullptr;
    for (SIM_Policy* p : SIM_GetPolicyManager().Policies)
        if (p->BActive && !policy)
            policy = p;
    SIM_Situation* situation = SIM_GetSituationsManager().Situations.front();
    {
        RenderLocked lock;
        pie->Clear();
        pie->AddSegment(nullptr, 0.25f, "policy", "a policy", policy);
        pie->AddSegment(nullptr, 0.25f, "situation", "a situation", situation);
        pie->AddSegment(nullptr, 0.25f, "debt", "the debt", Debt());
        pie->AddFiller("rest");
    }
    POINT p = Inside(pie, pie->Segments[0]);
    // The shot is of the wipe's first frame, which shows the slice clicked.
    Ui.BDrawWipeStarts = true;
    Ui.Click(p.x, p.y, UIHarness::Frames::Drawn);
    Ui.BDrawWipeStarts = false;
    EXPECT_TRUE(PolicyWindowAsked(policy));
    Ui.SaveShot("policy_slice");
    {
        RenderLocked lock;
        GUI_PolicyDetails::AttemptClose(0);
    }
    Ui.StepFrames(1);
    p = Inside(pie, pie->Segments[1]);
    Ui.Click(p.x, p.y);
    ASSERT_NE(GUI_SituationDetails::PTheWindow, nullptr);
    EXPECT_EQ(GUI_SituationDetails::PTheWindow->PSituation, situation);
    {
        RenderLocked lock;
        GUI_SituationDetails::Close(0);
    }
    Ui.StepFrames(1);
    p = Inside(pie, pie->Segments[2]);
    Ui.Click(p.x, p.y);
    EXPECT_EQ(window->CurrentTab, 2);
    {
        RenderLocked lock;
        GUI_Finance::SetTab(0);
    }
    ASSERT_EQ(GUI_Finance::PTheWindow, window);
    // The outline of the segment under the pointer, white along its start edge, drawn last.
    Ui.MoveMouse(Inside(pie, pie->Segments[1]).x, Inside(pie, pie->Segments[1]).y);
    Ui.StepFrames(40, UIHarness::Frames::Drawn); // grown again after the tab came back
    Ui.SaveShot("highlighted");
    EXPECT_TRUE(pie->Segments[1]->BHighlighted);
    const V2 edge = pie->PointAt(90.0f, pie->Radius * 0.6f);
    int brightest = 0;
    for (int dy = -1; dy <= 1; ++dy)
    {
        const Colour c = Ui.PixelAt(int(edge.x), int(edge.y) + dy);
        brightest = std::max(brightest, std::min({c.R, c.G, c.B}));
    }
    EXPECT_GT(brightest, 230) << "the white outline";
    // The colour of the second segment (palette entry 1: 128, 128, 0) inside it.
    const Colour olive = Ui.PixelAt(Inside(pie, pie->Segments[1], 0.7f).x, Inside(pie, pie->Segments[1], 0.7f).y);
    EXPECT_TRUE(olive.R > olive.B + 50 && olive.G > olive.B + 50) << olive.R << "," << olive.G << "," << olive.B;
    {
        RenderLocked lock;
        tab->Refresh();
    }
    bool debtKey = false;
    for (GUI_ChartKey* key : tab->ChartKeys)
    {
        if (key->PSegment->PNeuron != Debt())
            continue;
        Ui.Click((key->Rect.left + key->Rect.right) / 2, (key->Rect.top + key->Rect.bottom) / 2);
        EXPECT_EQ(window->CurrentTab, 2);
        debtKey = true;
        break;
    }
    EXPECT_TRUE(debtKey) << "the new game pays interest on its debt";
}

// The legend's strips are kept with the backdrop once the pie has grown and the texts typed:
// each frame, copied or drawn, shows what the keys draw themselves, and a key lit by the pointer
// shows in the first frame after the move. On both pie tabs.
TEST_F(Budget, TheLegendsStripsKeptWithTheBackdropShowWhatTheKeysDrew)
{
    Ui.MoveMouse(2, 2);
    GUI_GameBackground& background = GUI_GetGameBackground();
    for (unsigned long which : {0ul, 1ul})
    {
        SCOPED_TRACE(which == 0 ? "expenses" : "income");
        GUI_Finance* window = Open(which);
        ASSERT_NE(window, nullptr);
        GUI_PieTab* tab = which == 0 ? static_cast<GUI_PieTab*>(window->PExpensesTab)
                                     : static_cast<GUI_PieTab*>(window->PIncomeTab);
        ASSERT_GE(tab->ChartKeys.size(), 2u);
        Ui.StepFrames(240, UIHarness::Frames::NotDrawn); // every text typed
        const std::vector<uint8_t> copied = SettledKeptFrame(Ui, "legend");
        const std::vector<uint8_t> away = OwnDrawnFrame(Ui);
        EXPECT_TRUE(copied == away) << "the kept strips differ from the keys' own drawing";
        // A key under the pointer lights its strip: the picture kept before is not copied.
        const GUI_ChartKey* key = tab->ChartKeys[1];
        const int fills = background.GetCacheFills();
        Ui.MoveMouse(key->Rect.right - 4, (key->Rect.top + key->Rect.bottom) / 2);
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        EXPECT_GT(background.GetCacheFills(), fills) << "the lit strip was copied from the picture kept before";
        Ui.StepFrames(120, UIHarness::Frames::NotDrawn); // the pie's highlight and the tooltip settle
        const std::vector<uint8_t> litCopied = SettledKeptFrame(Ui, "legend");
        const std::vector<uint8_t> lit = OwnDrawnFrame(Ui);
        EXPECT_TRUE(litCopied == lit) << "the kept lit strip differs from the keys' own drawing";
        Ui.SaveShot(std::string("kept_legend_") + (which == 0 ? "expenses" : "income"));
        Ui.MoveMouse(2, 2);
        {
            RenderLocked lock;
            GUI_Finance::Close(0);
        }
        Ui.StepFrames(40, UIHarness::Frames::NotDrawn);
    }
}

TEST_F(Budget, SegmentsTakeThePaletteInOrderAndOnlyStrictlyInsideAWideSegmentIsHit)
{
    GUI_Finance* window = Open(0);
    ASSERT_NE(window, nullptr);
    GUI_PieChart* pie = window->PExpensesTab->PPieChart;
    RenderLocked lock;
    pie->Clear();
    for (int i = 0; i < 61; ++i)
        pie->AddSegment(nullptr, 1.0f / 61.0f, "s", "s", nullptr);
    ASSERT_EQ(pie->Segments.size(), 61u);
    const int palette[3][3] = {{128, 0, 0}, {128, 128, 0}, {128, 0, 128}};
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(pie->Segments[size_t(k)]->Red, palette[k][0]);
        EXPECT_EQ(pie->Segments[size_t(k)]->Green, palette[k][1]);
        EXPECT_EQ(pie->Segments[size_t(k)]->Blue, palette[k][2]);
        EXPECT_EQ(pie->Segments[size_t(k)]->Alpha, 160);
    }
    EXPECT_EQ(pie->Segments[30]->Red, 128) << "the second thirty repeat the first";
    EXPECT_EQ(pie->Segments[59]->Blue, 50);
    const GUI_PieSegment* last = pie->Segments[60];
    EXPECT_TRUE(last->Red == 255 && last->Green == 0 && last->Blue == 0 && last->Alpha == 128);
    EXPECT_NEAR(pie->Segments[1]->StartAngle, 360.0f / 61.0f, 1e-4f);

    // After Clear the first segment starts straight up again; 2 degrees have no tooltip.
    pie->Clear();
    EXPECT_EQ(pie->TotalAngle, 0.0f);
    GUI_PieSegment* narrow = pie->AddSegment(nullptr, 2.0f / 360.0f, "narrow", "narrow", Debt());
    GUI_PieSegment* wide = pie->AddSegment(nullptr, 0.25f, "wide", "wide", Debt());
    EXPECT_EQ(narrow->StartAngle, 0.0f);
    EXPECT_EQ(narrow->PTooltip, nullptr);
    EXPECT_NE(wide->PTooltip, nullptr);
    EXPECT_FLOAT_EQ(wide->StartAngle, 2.0f);
    // Strict: the centre, the rim, the boundary and the narrow one select nothing.
    const float cx = pie->CentreX, cy = pie->CentreY, r = pie->Radius;
    EXPECT_EQ(pie->SegmentAt(cx, cy), nullptr) << "the centre";
    EXPECT_EQ(pie->SegmentAt(cx, cy - r * 0.5f), nullptr) << "straight up, where the narrow one starts";
    const V2 inNarrow = pie->PointAt(1.0f, r * 0.5f);
    EXPECT_EQ(pie->SegmentAt(inNarrow.x, inNarrow.y), nullptr);
    const V2 inWide = pie->PointAt(45.0f, r * 0.5f);
    EXPECT_EQ(pie->SegmentAt(inWide.x, inWide.y), wide);
    const V2 rim = pie->PointAt(45.0f, r);
    EXPECT_EQ(pie->SegmentAt(rim.x, rim.y), nullptr) << "the rim";

    // A sweep far past the circle is drawn in no more steps than the vertices hold.
    pie->Clear();
    GUI_PieSegment* huge = pie->AddSegment(nullptr, 700.0f / 360.0f, "huge", "huge", Debt());
    EXPECT_EQ(GUI_PieChart::Steps(huge->Sweep), GUI_PieChart::MAX_VERTICES - 2);
    EXPECT_EQ(GUI_PieChart::Steps(std::nanf("")), 1);
    GUI_PieSegment* odd = pie->AddSegment(nullptr, std::nanf(""), "odd", "odd", nullptr);
    EXPECT_EQ(odd->Sweep, 0.0f) << "a share that is no number counts as none";
    huge->BHighlighted = true;
    pie->Draw();
}

// Started in a 1920 x 1080 window, then narrowed to 1280 x 800 as a player drags it.
TEST(BudgetWide, TwoColumnsOfKeysOnAWideScreenOneAfterNarrowingAndTheHistoryChart)
{
    UIHarness ui(1920, 1200);
    ui.WritePrefs(1920, 1080, 0, true);
    ASSERT_TRUE(ui.Start());
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    if (mode.Width != 1920 || mode.Height != 1080)
    {
        SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), 1920, 1080);
        ASSERT_TRUE(ui.RunUntil([&] { return mode.Width == 1920 && mode.Height == 1080; }, 60));
    }
    ASSERT_TRUE(ui.StartNewGame());
    // Every policy counted, in force or not, so that there is more to show than two columns hold.
    std::vector<SIM_Policy*> switched;
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (!policy->BActive && policy->GetCost() > 0)
        {
            policy->BActive = true;
            switched.push_back(policy);
        }
    {
        RenderLocked lock;
        GUI_Finance::Create();
    }
    ui.StepFrames(40, UIHarness::Frames::Drawn);
    ui.SaveShot("wide");
    GUI_Finance* window = GUI_Finance::PTheWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->BWide);
    GUI_ExpensesTab* tab = window->PExpensesTab;
    ASSERT_GT(tab->ExpenditureList.size(), 47u);
    ASSERT_EQ(tab->ChartKeys.size(), 48u) << "47 items and the filler";
    const RECT panel = tab->Rect;
    EXPECT_EQ(panel.right - panel.left, 1500);
    EXPECT_FLOAT_EQ(tab->PPieChart->CentreX, float(panel.left + panel.right) * 0.5f);
    // Two full columns from the top, either side of the pie.
    const GUI_ChartKey* left = tab->ChartKeys[0];
    const GUI_ChartKey* right = tab->ChartKeys[24];
    EXPECT_EQ(left->Rect.top, panel.top + 20);
    EXPECT_EQ(right->Rect.top, panel.top + 20);
    EXPECT_EQ(left->Rect.left, panel.left + 30);
    const float radius = tab->PPieChart->Radius;
    EXPECT_LE(left->Rect.right, int(tab->PPieChart->CentreX - radius));
    EXPECT_GE(right->Rect.left, int(tab->PPieChart->CentreX + radius));
    EXPECT_EQ(tab->ChartKeys[23]->Rect.top, panel.top + 20 + 23 * 24);
    // The pie gives up size so that every key's name and amount read whole beside it.
    auto everyKeyWhole = [&]
    {
        EXPECT_GE(tab->PPieChart->Radius, GUI_PieTab::MIN_RADIUS);
        EXPECT_LE(tab->PPieChart->Radius, GUI_PieTab::RADIUS);
        for (const GUI_ChartKey* key : tab->ChartKeys)
        {
            EXPECT_EQ(key->Label, key->PSegment->Name);
            EXPECT_LE(key->WholeWidth(), key->Rect.right - key->Rect.left) << key->PSegment->Name;
        }
    };
    everyKeyWhole();

    // Narrowed: one column right of the pie, which moves left; 23 items and the filler.
    SDL_SetWindowSize(GEngine::GetEngine()->GetWindow(), 1280, 800);
    ASSERT_TRUE(ui.RunUntil([&] { return mode.Width == 1280 && mode.Height == 800; }, 60));
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("narrowed");
    ASSERT_EQ(GUI_Finance::PTheWindow, window);
    EXPECT_FALSE(window->BWide);
    ASSERT_EQ(tab->ChartKeys.size(), 24u);
    EXPECT_FLOAT_EQ(tab->PPieChart->CentreX, float(tab->Rect.left + 30) + tab->PPieChart->Radius);
    for (const GUI_ChartKey* key : tab->ChartKeys)
        EXPECT_EQ(key->Rect.left, int(tab->PPieChart->CentreX + tab->PPieChart->Radius + 30));
    everyKeyWhole();
    // A name longer than the smallest pie leaves room for ends in dots, the pie at its smallest.
    {
        SIM_Neuron* item = tab->ChartKeys[0]->PSegment->PNeuron;
        ASSERT_NE(item, nullptr);
        const std::string name = item->GUIName;
        item->GUIName = name + " and " + name + " and " + name;
        {
            RenderLocked lock;
            tab->Refresh();
        }
        EXPECT_FLOAT_EQ(tab->PPieChart->Radius, GUI_PieTab::MIN_RADIUS);
        const std::string& label = tab->ChartKeys[0]->Label;
        EXPECT_TRUE(label.size() > 3 && label.compare(label.size() - 3, 3, "...") == 0) << label;
        item->GUIName = name;
        RenderLocked lock;
        tab->Refresh();
    }
    for (SIM_Policy* policy : switched)
        policy->BActive = false;

    // The history chart on a 1024 x 690 panel: whole cells of the grid from the scale's widest
    // value to 214 px short of the right (210 for the legend, 4 to whole cells), 505 px high so
    // that 95 are left under it for the markers and the turns.
    {
        RenderLocked lock;
        GUI_Finance::SetTab(2);
    }
    GUI_FinanceChart* chart = window->PChartTab;
    EXPECT_EQ(chart->Rect.right - chart->Rect.left, 1024);
    EXPECT_EQ(chart->Rect.bottom - chart->Rect.top, 690);
    const RECT graph = chart->GraphRect;
    EXPECT_EQ(graph.right, chart->Rect.right - 214);
    EXPECT_EQ((graph.right - graph.left) % 10, 0);
    EXPECT_GE(graph.left, chart->Rect.left + 20 +
                              GUI_ChartScale::WidestValue(chart->ScaleValues, SIM_MoneyText) +
                              GUI_ChartScale::GAP);
    EXPECT_LT(graph.left - 10, chart->Rect.left + 20 +
                                   GUI_ChartScale::WidestValue(chart->ScaleValues, SIM_MoneyText) +
                                   GUI_ChartScale::GAP);
    EXPECT_EQ(graph.bottom - graph.top, 505);
    // Each turn's markers keep to its turn's width, under the chart.
    for (int i = 0; i < GUI_FinanceChart::POPUPS; ++i)
    {
        const RECT m = chart->Popups[i]->Rect;
        EXPECT_EQ(m.bottom, graph.bottom + GUI_FinanceChart::MARKER_DROP + chart->MarkerSize) << i;
        if (i > 0)
        {
            EXPECT_LT(m.right, chart->Popups[i - 1]->Rect.left) << i;
        }
    }
    ui.RecordLayout();

    SIM_FinanceManager& finance = SIM_GetFinanceManager();
    ASSERT_GT(finance.Debt, 0) << "the new game starts in debt";
    const float peak = finance.HistoryPeak;
    struct Case
    {
        const char* What;
        float Peak;
        int Turn;
    };
    for (const Case& c : {Case{"turn 0", peak, 0}, Case{"turn 19", peak, 19}, Case{"a tiny scale", peak * 0.01f, 5},
                          Case{"no scale at all", 0, 30}})
    {
        SCOPED_TRACE(c.What);
        finance.HistoryPeak = c.Peak;
        SIM_GetGameplay().CurrentTurn = c.Turn;
        {
            RenderLocked lock;
            chart->Refresh();
        }
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        ui.SaveShot(std::string("chart ") + c.What);
        // The money up the left edge, from 0 to the top of the scale; the turns under the
        // markers, the latest under the right edge and none before the first.
        // The chart's left edge follows the widest value.
        const RECT now = chart->GraphRect;
        const float top = GUI_FinanceChart::ScaleTop();
        ASSERT_FALSE(chart->ScaleValues.empty());
        EXPECT_LE(chart->ScaleValues.back(), top * 1.0001f);
        for (float v : chart->ScaleValues)
        {
            const UIHarness::DrawnText* value = FindDrawn(ui, SIM_MoneyText(v));
            EXPECT_EQ(value != nullptr, top > 0) << SIM_MoneyText(v);
            if (value)
            {
                EXPECT_LE(value->Ink.right, now.left) << value->Text;
                EXPECT_GE(value->Ink.top, now.top - 1);
                EXPECT_LE(value->Ink.bottom, now.bottom + 1);
            }
        }
        if (top > 0)
        {
            EXPECT_GT(chart->ScaleValues.back(), top * 0.5f) << "the scale reaches past the middle";
        }
        const UIHarness::DrawnText* turn = FindDrawn(ui, GUI_ChartScale::TurnText(c.Turn));
        ASSERT_NE(turn, nullptr);
        EXPECT_NEAR((turn->Ink.left + turn->Ink.right) / 2, now.right, 4);
        EXPECT_GE(turn->Ink.top, chart->Popups[0]->Rect.bottom);
        EXPECT_LE(turn->Ink.bottom, chart->Rect.bottom);
        EXPECT_EQ(FindDrawn(ui, GUI_ChartScale::TurnText(-1)), nullptr);
        const GUI_FinanceChart::Line& debt = chart->Lines[GUI_FinanceChart::LINE_DEBT];
        const GUI_FinanceChart::Line& reserves = chart->Lines[GUI_FinanceChart::LINE_RESERVES];
        const GUI_FinanceChart::Line& income = chart->Lines[GUI_FinanceChart::LINE_INCOME];
        for (int i = 0; i < GUI_FinanceChart::POINTS; ++i)
        {
            // In debt the reserves lie on the bottom edge; nothing ever leaves the chart.
            EXPECT_FLOAT_EQ(reserves.Points[i].y, float(graph.bottom)) << i;
            EXPECT_GE(income.Points[i].y, float(graph.top));
            if (c.Peak == 0)
            {
                EXPECT_FLOAT_EQ(debt.Points[i].y, float(graph.bottom)) << i;
            }
            else if (c.Peak < peak)
            {
                EXPECT_FLOAT_EQ(income.Points[i].y, float(graph.top)) << "above the scale: on the top edge";
            }
        }
        EXPECT_FLOAT_EQ(income.Points[19].x, float(graph.right));
        // The latest quarter in full colour; at turn 0 every earlier one faded, from turn 19 none.
        if (c.Peak != peak)
            continue;
        const V2 latest = income.Points[19], earlier = income.Points[10];
        const Colour full = ui.PixelAt(int(latest.x), int(latest.y));
        const Colour back = ui.PixelAt(int(earlier.x), int(earlier.y));
        EXPECT_GT(full.G, full.R + 100);
        EXPECT_EQ(back.G > back.R + 100, c.Turn >= 19) << back.R << "," << back.G << "," << back.B;
    }
    SIM_GetGameplay().CurrentTurn = 0;
    finance.HistoryPeak = peak;

    // The summary: a balance of exactly 0 is a surplus; debt, or reserves below 0.
    using Chart = GUI_FinanceChart;
    const float raised = finance.Income, debt = finance.Debt;
    finance.Income = finance.Expenditure;
    EXPECT_EQ(Chart::SummaryLabel(Chart::SUMMARY_BALANCE),
              GTranslation::GetString("FINANCE_SUMMARY_SURPLUS"));
    EXPECT_EQ(Chart::SummaryValue(Chart::SUMMARY_BALANCE),
              SIM_MoneyText(0) + "/" + GTranslation::GetString("QTR"));
    finance.Income = finance.Expenditure - 1;
    EXPECT_EQ(Chart::SummaryLabel(Chart::SUMMARY_BALANCE),
              GTranslation::GetString("FINANCE_SUMMARY_DEFICIT"));
    EXPECT_EQ(Chart::SummaryValue(Chart::SUMMARY_BALANCE),
              SIM_MoneyText(1) + "/" + GTranslation::GetString("QTR"));
    finance.Debt = -5;
    EXPECT_EQ(Chart::SummaryLabel(Chart::SUMMARY_DEBT), GTranslation::GetString("FINANCE_SUMMARY_RESERVES"));
    EXPECT_EQ(Chart::SummaryValue(Chart::SUMMARY_DEBT), SIM_MoneyText(5));
    EXPECT_EQ(Chart::SummaryValue(Chart::SUMMARY_SPENDING),
              "-" + SIM_MoneyText(finance.Expenditure) + "/" + GTranslation::GetString("QTR"));
    finance.Income = raised;
    finance.Debt = debt;
    // Every summary text is drawn whole at this width.
    for (int k = 0; k < 2 * GUI_FinanceChart::SUMMARY_ITEMS; ++k)
        EXPECT_EQ(chart->SummaryCells[k].find("..."), std::string::npos) << chart->SummaryCells[k];
    {
        RenderLocked lock;
        GUI_Finance::Close(0);
    }
}

// Each slice's tooltip, at the size the budget opens on, keeps the slice's amount whole on one
// line: the wrap parted "(Kr" from its figure.
TEST_F(Budget, EverySlicesTooltipKeepsItsAmountWhole)
{
    GUI_Finance* window = Open(1);
    ASSERT_NE(window, nullptr);
    Ui.RecordLayout();
    int checked = 0;
    for (const GUI_PieTab* tab : std::initializer_list<const GUI_PieTab*>{window->PIncomeTab, window->PExpensesTab})
    {
        {
            RenderLocked lock;
            GUI_Finance::SetTab(tab == window->PIncomeTab ? 1 : 0);
        }
        Ui.StepFrames(40);
        const GUI_PieChart* pie = tab->PPieChart;
        for (const GUI_ChartKey* key : tab->ChartKeys)
        {
            if (!key->PSegment->PTooltip || key->ValueText.empty())
                continue;
            // The key's text is the amount, then its share in brackets.
            const std::string amount = key->ValueText.substr(0, key->ValueText.rfind(" ("));
            const POINT p = Inside(pie, key->PSegment);
            Ui.MoveMouse(p.x, p.y);
            Ui.StepFrames(4);
            bool whole = false;
            for (const UIHarness::DrawnText& drawn : Ui.LastStrings())
                whole = whole || (drawn.Owner().rfind("GUI_Tooltip", 0) == 0 &&
                                  drawn.Text.find(amount) != std::string::npos);
            EXPECT_TRUE(whole) << key->PSegment->Name << ": " << amount;
            ++checked;
            Ui.MoveMouse(2, 2);
            Ui.StepFrames(20);
        }
    }
    EXPECT_GE(checked, 6);
    Ui.CheckLayout("slices' tooltips");
}
