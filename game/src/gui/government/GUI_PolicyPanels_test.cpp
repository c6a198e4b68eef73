// The policy window's panels on a new game: the popularity's colour bands, the minister's
// figures and a vacant post, the capital table's rows, the effects list's choice, scrolling and
// sound, and the finances panel with its history dialog.

#include "APP_Options.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_ChartScale.h"
#include "GUI_EffectStrip.h"
#include "GUI_GameBackground.h"
#include "GUI_NewPolicies.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyEffects.h"
#include "GUI_PolicyFinanceHistory.h"
#include "GUI_PolicyFinances.h"
#include "GUI_PolicyMinister.h"
#include "GUI_PolicyPopularity.h"
#include "GUI_PolicyPower.h"
#include "GUI_ScrollingWindow.h"
#include "KeptPictureSupport.h"
#include "MainScreenSupport.h"
#include "PolicyWindowSupport.h"
#include "SIM_Gameplay.h"
#include "SIM_Minister.h"
#include "SIM_MoneyText.h"
#include "SIM_NeuralEffect.h"
#include "SIM_PolicyGroup.h"
#include "SIM_Situation.h"
#include "SoundSupport.h"
#include "NewGameFixture.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace uitest;

namespace
{
class PolicyPanels : public NewGameTest
{
  protected:
    PolicyPanels() : NewGameTest(1280, 800, Pointer::LeftAlone) {}
    void SetUp() override
    {
        NewGameTest::SetUp();
        if (HasFatalFailure())
            return;
        APP_GetOptions().Set("OPTIONS_TRANSITIONS", 0);
    }
};
} // namespace

TEST_F(PolicyPanels, EachPanelShowsWhatTheModelHoldsAndFollowsTheSlider)
{
    SIM_Policy* cancellable = NotchedPolicy();
    SIM_Policy* fixed = FindPolicy([](SIM_Policy* p) { return p->BActive && !p->CanBeCancelled(); });
    ASSERT_TRUE(cancellable && fixed);
    {
        SIM_Policy* policy = cancellable;
        RenderLocked lock;

        // Grey from 0.4 to 0.6 inclusive, red below, green above.
        struct Band
        {
            float Popularity;
            LibColor Text;
            const char* Shown;
        };
        for (const Band& band : {Band{0.39f, GUI_PolicyPopularity::LOW_TEXT, "39%"},
                                 Band{0.4f, GUI_PolicyPopularity::MID_TEXT, "40%"},
                                 Band{0.6f, GUI_PolicyPopularity::MID_TEXT, "60%"},
                                 Band{0.61f, GUI_PolicyPopularity::HIGH_TEXT, "61%"}})
        {
            policy->Popularity = band.Popularity;
            policy->BPopularityCached = true;
            GUI_PolicyPopularity panel(policy);
            EXPECT_EQ(panel.TextColour.Packed(), band.Text.Packed()) << band.Popularity;
            EXPECT_EQ(panel.ValueText, band.Shown);
            EXPECT_EQ(panel.Label, GTranslation::GetString("POLICY_POPULARITY"));
        }

        // The minister's effect as signed changes, opposite for the time to put it in place.
        SIM_Minister* minister = policy->PGroup->GetMinister();
        ASSERT_NE(minister, nullptr);
        const float effect = minister->MinisterialEffect;
        for (const auto& [m, impact, implementation] :
             {std::tuple{0.9f, "-10%", "+10%"}, std::tuple{1.2f, "+20%", "-20%"}})
        {
            minister->MinisterialEffect = m;
            GUI_PolicyMinister panel(minister, policy);
            EXPECT_EQ(panel.EffectImpactValue, impact) << m;
            EXPECT_EQ(panel.ImplementationImpactValue, implementation) << m;
            EXPECT_EQ(panel.Name, minister->FullName);
        }
        minister->MinisterialEffect = effect;
        // A vacant post: its text for the name, no figures, no impact rows.
        GUI_PolicyMinister vacant(nullptr, policy);
        EXPECT_EQ(vacant.Name, GTranslation::GetString("GUI_POLICYSUMMARY_NOMINISTER"));
        EXPECT_TRUE(vacant.EffectivenessValue.empty() && vacant.CostValue.empty() &&
                    vacant.IncomeValue.empty());
        EXPECT_TRUE(vacant.EffectImpactLabel.empty() && vacant.EffectImpactValue.empty());
        EXPECT_TRUE(vacant.ImplementationImpactLabel.empty() && vacant.ImplementationImpactValue.empty());
        // Money changes only for the money the policy has: a policy without income has no income row.
        const GUI_PolicyMinister spending(
            minister,
            FindPolicy([](SIM_Policy* p) { return p->BActive && p->GetIncome() <= 0 && p->GetCost() > 0; }));
        EXPECT_TRUE(spending.IncomeValue.empty());
        EXPECT_FALSE(spending.CostValue.empty());
    }

    // The cancel row's text, present for a policy that can be cancelled only.
    for (SIM_Policy* policy : {cancellable, fixed})
    {
        GUI_PolicyDetails* window = OpenPolicyWindow(Ui, policy);
        Ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
        const GUI_PolicyPower* power = window->PSlider->PPolicyPower;
        ASSERT_NE(power, nullptr);
        const RECT row{power->Rect.left + 80, power->Rect.top + GUI_PolicyPower::CANCEL_Y + 4,
                       power->Rect.right - 14, power->Rect.top + GUI_PolicyPower::CANCEL_Y + 20};
        EXPECT_EQ(DarkestIn(Ui, row) < 100, policy->CanBeCancelled()) << policy->Name;
        DiscardPolicyWindow(Ui);
    }
    // Without the capital option the table is not there.
    APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 0);
    EXPECT_EQ(OpenPolicyWindow(Ui, fixed)->PSlider->PPolicyPower, nullptr);
    DiscardPolicyWindow(Ui);
    APP_GetOptions().Set("OPTIONS_POLITICAL_CAPITAL", 1);

    // The effects list: values, groups and situations in force; a situation out of force is left
    // out. Twelve effects in room for eight show eight, and one step re-lays from the second.
    SIM_Policy* policy = nullptr;
    SIM_Situation* situation = nullptr;
    for (SIM_Policy* candidate : SIM_GetPolicyManager().Policies)
    {
        for (SIM_NeuralEffect* link : candidate->Outputs)
            if (link->PTarget && link->PTarget->Type == NEURON_SITUATION)
                situation = static_cast<SIM_Situation*>(link->PTarget);
        if (situation)
        {
            policy = candidate;
            break;
        }
    }
    ASSERT_NE(policy, nullptr);
    const bool wasActive = situation->BActive;
    auto lists = [&](GUI_PolicyEffects* effects)
    {
        return std::any_of(effects->AllStrips.begin(), effects->AllStrips.end(),
                           [&](GUI_EffectStrip* s) { return s->PEffect->PTarget == situation; });
    };
    for (bool active : {false, true})
    {
        situation->BActive = active;
        EXPECT_EQ(lists(OpenPolicyWindow(Ui, policy)->PEffects), active);
        DiscardPolicyWindow(Ui);
    }
    situation->BActive = wasActive;

    // A shown value that reads the slider itself (the voters' expectations) is one of the
    // policy's effects too.
    std::vector<SIM_NeuralEffect*>& readers = policy->PPlayerInputNeuron->Outputs;
    const std::vector<SIM_NeuralEffect*> ownReaders = readers;
    const auto reader = std::find_if(readers.begin(), readers.end(), [&](SIM_NeuralEffect* link)
                                     { return link->PTarget != policy && !link->PTarget->BHidden; });
    ASSERT_NE(reader, readers.end()) << policy->Name << "'s slider is read by no shown value";
    {
        GUI_PolicyEffects* effects = OpenPolicyWindow(Ui, policy)->PEffects;
        EXPECT_TRUE(std::any_of(effects->AllStrips.begin(), effects->AllStrips.end(),
                                [&](GUI_EffectStrip* s) { return s->PEffect == *reader; }));
        DiscardPolicyWindow(Ui);
    }
    // The slider's readers left out for the count below.
    readers.erase(std::remove_if(readers.begin(), readers.end(),
                                 [&](SIM_NeuralEffect* link) { return link->PTarget != policy; }),
                  readers.end());

    std::vector<SIM_NeuralEffect*>& outputs = policy->Outputs;
    const std::vector<SIM_NeuralEffect*> own = outputs;
    std::vector<SIM_NeuralEffect*> shown;
    for (SIM_NeuralEffect* link : own)
        if (link->PTarget->Type == NEURON_SIMVALUE || link->PTarget->Type == NEURON_VOTERTYPE)
            shown.push_back(link);
    ASSERT_FALSE(shown.empty());
    outputs.clear();
    for (size_t i = 0; i < 12; ++i)
        outputs.push_back(shown[i % shown.size()]);
    GUI_PolicyDetails* window = OpenPolicyWindow(Ui, policy, false, UIHarness::Frames::Drawn);
    outputs = own;
    readers = ownReaders;
    GUI_PolicyEffects* effects = window->PEffects;
    ASSERT_EQ(effects->AllStrips.size(), 12u);
    ASSERT_EQ(effects->ShownStrips.size(), 8u);
    EXPECT_TRUE(effects->PScrollBar->BVisible);
    EXPECT_EQ(effects->PScrollBar->GetMaxScrollPos(), 4);
    Ui.SaveShot("twelve_effects");
    // The mouse-over sound once for each strip entered, not again for the same one.
    ForgetSounds();
    auto onStrip = [&](size_t i)
    {
        const RECT& r = effects->ShownStrips[i]->Rect;
        Ui.MoveMouse(r.left + 40, (r.top + r.bottom) / 2);
    };
    onStrip(0);
    EXPECT_EQ(StartedCount(SOUND_MOUSEOVER), 1);
    Ui.MoveMouse(effects->Rect.left + 5, effects->Rect.top + 5);
    onStrip(0);
    EXPECT_EQ(StartedCount(SOUND_MOUSEOVER), 1);
    onStrip(1);
    EXPECT_EQ(StartedCount(SOUND_MOUSEOVER), 2);
    Ui.Wheel(-1);
    Ui.StepFrames(1);
    EXPECT_EQ(effects->ShownStrips.front(), effects->AllStrips[1]);
    EXPECT_EQ(effects->ShownStrips.front()->Rect.top, effects->AllStrips[0]->Rect.top);
    DiscardPolicyWindow(Ui);

    // The finances: the amounts follow the slider at once; a money the policy never has shows
    // no history button and reads 0 without the per-quarter suffix.
    SIM_Policy* spending = FindPolicy(
        [](SIM_Policy* p)
        {
            return p->BActive && p->Finance.IncomeAtZero == 0 && p->Finance.IncomeAtOne == 0 &&
                   p->Finance.CostAtOne > p->Finance.CostAtZero && p->PSliderConfig &&
                   p->PSliderConfig->NotchCount >= 3;
        });
    ASSERT_NE(spending, nullptr);
    const float setting = spending->GetSlider();
    window = OpenPolicyWindow(Ui, spending);
    GUI_PolicyFinances* finances = window->PSlider->PFinances;
    EXPECT_FALSE(finances->PIncomeButton->BVisible || finances->PIncomeButton->BEnabled);
    EXPECT_TRUE(finances->PCostButton->BVisible);
    EXPECT_EQ(finances->AmountText(0), SIM_MoneyText(0));
    EXPECT_EQ(finances->AmountText(12),
              SIM_MoneyText(12) + " / " + GTranslation::GetString("POLICYSLIDER_TURN"));
    Ui.MoveMouse(2, 2, UIHarness::Frames::Drawn);
    const RECT costText{finances->Rect.left + GUI_PolicyFinances::AMOUNT_LEFT, finances->Rect.top + 8,
                        finances->Rect.right - GUI_PolicyFinances::BUTTON_LEFT, finances->Rect.top + 34};
    auto pixels = [&]
    {
        std::vector<int> row;
        for (int x = costText.left; x < costText.right; ++x)
            row.push_back(Luminance(Ui.PixelAt(x, (costText.top + costText.bottom) / 2)));
        return row;
    };
    const std::vector<int> before = pixels();
    spending->SetSlider(setting == 1.0f ? 0.0f : 1.0f);
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_NE(pixels(), before) << "the cost text follows the setting";
    spending->SetSlider(setting);

    // The history: a cost peak of 50 gives a scale of 99; a money neuron without inputs gives
    // the narrow dialog without a list, one with inputs the wide one with its list.
    float saved[GUI_PolicyFinanceHistory::POINTS];
    std::copy(std::begin(spending->CostHistory), std::end(spending->CostHistory), saved);
    std::fill(std::begin(spending->CostHistory), std::end(spending->CostHistory), 20.0f);
    spending->CostHistory[7] = 50;
    Ui.ClickTextButton("POLICY_COST_BUT");
    GUI_PolicyFinanceHistory* history = GUI_PolicyFinanceHistory::PTheWindow;
    ASSERT_NE(history, nullptr);
    EXPECT_NEAR(history->MaxValue, 99.0f, 1e-3f);
    EXPECT_EQ(history->MaxLabel, SIM_MoneyText(history->MaxValue));
    EXPECT_FLOAT_EQ(history->Points[0].x, float(history->GraphRect.right));
    EXPECT_FLOAT_EQ(history->Points[19].x, float(history->GraphRect.left));
    EXPECT_EQ(history->PInfluences != nullptr, !spending->CostNeuron.GetInputs().empty());
    EXPECT_EQ(history->Width, history->PInfluences ? GUI_PolicyFinanceHistory::WIDE_WIDTH
                                                   : GUI_PolicyFinanceHistory::NARROW_CLIENT + 32);
    Ui.RecordLayout();
    Ui.StepFrames(1, UIHarness::Frames::Drawn);
    Ui.SaveShot("cost_history");
    Ui.CheckLayout("cost history");
    // Its amounts whole and full-sized beside the graph, before the list or the frame; the
    // latest turn under the graph's right edge.
    const int limit = (history->PInfluences ? history->ListRect.left : history->Rect.right) -
                      GUI_PolicyFinanceHistory::LABEL_EDGE;
    auto ofHistory = [&](const std::string& text) -> const UIHarness::DrawnText*
    {
        for (const UIHarness::DrawnText& drawn : Ui.LastStrings())
            if (drawn.Text == text && drawn.Window == history)
                return &drawn;
        return nullptr;
    };
    for (const std::string& amount : {history->MinLabel, history->MaxLabel})
    {
        const UIHarness::DrawnText* drawn = ofHistory(amount);
        ASSERT_NE(drawn, nullptr) << amount;
        EXPECT_TRUE(drawn->Asked.empty()) << amount;
        EXPECT_GE(drawn->Pixels, UIHarness::SMALLEST_READABLE_PX);
        EXPECT_GE(drawn->Ink.left, history->GraphRect.right);
        EXPECT_LE(drawn->Ink.right, limit);
    }
    const UIHarness::DrawnText* turn = ofHistory(GUI_ChartScale::TurnText(SIM_GetGameplay().CurrentTurn));
    ASSERT_NE(turn, nullptr);
    EXPECT_NEAR((turn->Ink.left + turn->Ink.right) / 2, history->GraphRect.right, 4);
    EXPECT_GE(turn->Ink.top, history->GraphRect.bottom);
    for (SIM_Policy* other : SIM_GetPolicyManager().Policies)
        for (auto type : {GUI_PolicyFinanceHistory::HISTORY_COST, GUI_PolicyFinanceHistory::HISTORY_INCOME})
        {
            RenderLocked lock;
            GUI_PolicyFinanceHistory::Create(other, type);
            const GUI_PolicyFinanceHistory* made = GUI_PolicyFinanceHistory::PTheWindow;
            EXPECT_EQ(made->PInfluences != nullptr, !made->MoneyNeuron().GetInputs().empty());
            EXPECT_EQ(made->Width, made->PInfluences ? 1020 : 532) << other->Name;
        }
    // The window's closing closes the history with it.
    DiscardPolicyWindow(Ui);
    EXPECT_EQ(GUI_PolicyFinanceHistory::PTheWindow, nullptr);
    std::copy(std::begin(saved), std::end(saved), spending->CostHistory);
}

// The policy window's and the new-policies window's panels are kept with the backdrop and frames:
// each frame shows what the panels drawn by their parts in their own places showed.
TEST_F(PolicyPanels, PanelsKeptWithTheBackdropShowWhatTheirPartsDrew)
{
    // A frame with the panels kept, then one with them left to their parts.
    auto keptAndOwn = [this](const char* what)
    {
        SCOPED_TRACE(what);
        Ui.StepFrames(30, UIHarness::Frames::Drawn);
        const std::vector<uint8_t> kept = Ui.Frame();
        const std::vector<uint8_t> own = OwnDrawnFrame(Ui);
        EXPECT_TRUE(kept == own) << "the kept panels differ from their parts' own drawing";
        Ui.SaveShot(std::string("kept_panels_") + what);
    };
    ASSERT_NE(OpenPolicyWindow(Ui, NotchedPolicy(), false, UIHarness::Frames::Drawn), nullptr);
    keptAndOwn("policy_window");
    DiscardPolicyWindow(Ui);
    {
        RenderLocked lock;
        GUI_NewPolicies::Create();
    }
    keptAndOwn("new_policies");
}
