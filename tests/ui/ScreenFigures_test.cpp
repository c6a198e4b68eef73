// A figure a screen draws beside a name is the model's figure of that name: on a game of the
// first mission played four turns with the campaign pack, the report's cards and every screen
// that shows the model's figures (the top strip's budget, the polls' voter groups and policies,
// the budget's expenses and income, the voting intentions, the campaign's parties and
// perceptions, the count's sidebar, the intelligence window, the cabinet's capital and posts, the
// policy window, the voter-group details) are opened in turn. Each figure is read from the
// strings the layout recorder noted (found beside, below or in its label, as a player finds it)
// and compared with the model's value, allowing one unit of the last digit drawn (the screens'
// formats round or truncate). One table of screens and their figures; each screen costs one
// frame that is worked out but not drawn, as the strings are all it reads.
#include "APP_ModSupport.h"
#include "CReportableItem.h"
#include "FrontEndSupport.h"
#include "GClock.h"
#include "GTranslation.h"
#include "GUI_Cabinet.h"
#include "GUI_CabinetCapital.h"
#include "GUI_CabinetPost.h"
#include "GUI_Campaigncraft.h"
#include "GUI_ChartKey.h"
#include "GUI_CurrentCabinet.h"
#include "GUI_Dilemma.h"
#include "GUI_DilemmaOption.h"
#include "GUI_ElectPerceptionsTab.h"
#include "GUI_Elect_PartysTab.h"
#include "GUI_ElectionSidebar.h"
#include "GUI_ExpensesTab.h"
#include "GUI_Finance.h"
#include "GUI_FinanceSummary.h"
#include "GUI_Implementation.h"
#include "GUI_IncomeTab.h"
#include "GUI_Intel.h"
#include "GUI_Issue.h"
#include "GUI_NextTurn.h"
#include "GUI_NextTurnItem.h"
#include "GUI_Party.h"
#include "GUI_PartyGraph.h"
#include "GUI_Perception.h"
#include "GUI_PerceptionValue.h"
#include "GUI_PieSegment.h"
#include "GUI_PieTab.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyFinances.h"
#include "GUI_PolicyMinister.h"
#include "GUI_PolicyPopularity.h"
#include "GUI_PolicySlider.h"
#include "GUI_Polls.h"
#include "GUI_PollsPolicies.h"
#include "GUI_PollsPopularity.h"
#include "GUI_PollsVoterType.h"
#include "GUI_PollsVoterTypes.h"
#include "GUI_PressureGroup.h"
#include "GUI_PressureGroupList.h"
#include "GUI_SidebarIndicator.h"
#include "GUI_TextContainer.h"
#include "GUI_TopStrip.h"
#include "GUI_VoterDetails.h"
#include "GUI_VoterDetailsSummary.h"
#include "GUI_VotingIntentions.h"
#include "MainScreenSupport.h"
#include "SIM_CampaignContent.h"
#include "SIM_ElectionResults.h"
#include "SIM_FinanceManager.h"
#include "SIM_Fundraising.h"
#include "SIM_IssueManager.h"
#include "SIM_Minister.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_PollsManager.h"
#include "SIM_PressureGroupBase.h"
#include "SIM_Simulation.h"
#include "SIM_SimulationConfig.h"
#include "SIM_Situation.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
constexpr int TURNS = 4;
// The budget's chart keys type their texts out a glyph every 30 ms; the count's sidebar shows
// its figures after a quarter second.
constexpr double KEYS_TYPED_MS = 3000, SIDEBAR_REFRESH_MS = 300;

// A number as a player reads it off the screen: the first one in the text, thousands
// separators dropped, "Bn" read as thousands of millions; its unit is the place of its last
// digit.
struct Reading
{
    double Number = 0;
    double Unit = 1;
};

std::optional<Reading> ReadFigure(const std::string& text)
{
    size_t at = 0;
    while (at < text.size() && !isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    if (at == text.size())
        return std::nullopt;
    const bool negative = at > 0 && text[at - 1] == '-';
    std::string digits;
    bool point = false;
    int decimals = 0;
    for (; at < text.size(); ++at)
    {
        const char c = text[at];
        if (isdigit(static_cast<unsigned char>(c)))
        {
            digits += c;
            decimals += point ? 1 : 0;
        }
        else if (c == '.' && !point)
        {
            digits += c;
            point = true;
        }
        else if (c != ',')
            break;
    }
    Reading reading{std::stod(digits) * (negative ? -1 : 1), std::pow(10.0, -decimals)};
    while (at < text.size() && text[at] == ' ')
        ++at;
    if (text.compare(at, 2, "Bn") == 0)
    {
        reading.Number *= 1000;
        reading.Unit *= 1000;
    }
    return reading;
}

// A string belongs to the area its ink's middle lies in: a row's texts may hang a few pixels
// below it (the layout check is where their bounds are held to account).
bool Inside(const RECT& ink, const RECT& area)
{
    const int x = (ink.left + ink.right) / 2, y = (ink.top + ink.bottom) / 2;
    return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}

bool HasDigit(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return isdigit(c); });
}

// Where a figure stands to its label.
enum class Place
{
    RIGHT,  // on the label's row, to its right: the nearest, or as many on as the column says
    BELOW,  // under the label, the nearest figure overlapping it across
    WITH,   // in the string that begins with the label
    INSIDE, // the one string with a figure drawn inside the area
    // In the label itself: a text box's own text, whose lines the layout recorder notes only in
    // the frame that lays them out (the box draws them from its cache after that).
    TEXT,
};

// One figure of a screen: where its label is drawn (the area the figure lies in too), the label,
// where the figure stands to it, and the model's value in the screen's unit.
struct Figure
{
    std::string What;
    RECT Area;
    std::string Label;
    Place Where;
    double Model;
    size_t Column = 0;
};

// The text of the figure the last frame drew for it; empty when none.
std::string DrawnFigure(const UIHarness& ui, const Figure& figure)
{
    std::vector<const UIHarness::DrawnText*> inArea;
    const UIHarness::DrawnText* label = nullptr;
    for (const UIHarness::DrawnText& drawn : ui.LastStrings())
        if (Inside(drawn.Ink, figure.Area))
        {
            if (figure.Where == Place::WITH && drawn.Text.rfind(figure.Label, 0) == 0)
                return drawn.Text.substr(figure.Label.size());
            if (!label && drawn.Text == figure.Label)
                label = &drawn;
            else if (HasDigit(drawn.Text))
                inArea.push_back(&drawn);
        }
    if (figure.Where == Place::TEXT)
        return figure.Label;
    if (figure.Where == Place::INSIDE)
        return inArea.size() == 1 ? inArea.front()->Text : "";
    if (!label || figure.Where == Place::WITH)
        return "";
    const RECT& l = label->Ink;
    std::vector<const UIHarness::DrawnText*> found;
    for (const UIHarness::DrawnText* drawn : inArea)
    {
        const RECT& r = drawn->Ink;
        const int middle = (r.top + r.bottom) / 2;
        if (figure.Where == Place::RIGHT ? middle >= l.top && middle <= l.bottom && r.left >= l.right - 1
                                         : r.top >= l.bottom - 1 && r.left < l.right && r.right > l.left)
            found.push_back(drawn);
    }
    // Nearest first: leftmost on the row, topmost below.
    std::sort(found.begin(), found.end(),
              [&](const auto* a, const auto* b)
              { return figure.Where == Place::RIGHT ? a->Ink.left < b->Ink.left : a->Ink.top < b->Ink.top; });
    return figure.Column < found.size() ? found[figure.Column]->Text : "";
}

int FiguresCompared = 0;

// Each figure found and within one unit of its last digit of the model's value (the formats
// round or truncate).
void CheckFigures(const UIHarness& ui, const std::string& screen, const std::vector<Figure>& figures)
{
    FiguresCompared += int(figures.size());
    for (const Figure& figure : figures)
    {
        const std::string drawn = DrawnFigure(ui, figure);
        const std::optional<Reading> reading = ReadFigure(drawn);
        if (!reading)
        {
            std::string area;
            for (const UIHarness::DrawnText& text : ui.LastStrings())
                if (Inside(text.Ink, figure.Area))
                    area += " \"" + text.Text + "\"";
            ADD_FAILURE() << screen << ": " << figure.What << " is not drawn (label \"" << figure.Label
                          << "\"); its area holds" << (area.empty() ? " nothing" : area);
            continue;
        }
        // One unit of the last digit, and what single precision loses of a large figure.
        const double allowed = reading->Unit * 1.001 + 1e-6 * std::fabs(figure.Model);
        EXPECT_LE(std::fabs(reading->Number - figure.Model), allowed)
            << screen << ": " << figure.What << " reads \"" << drawn << "\", the model's is " << figure.Model;
    }
}

// A screen of the table: how it opens (under the render lock), the figures it shows once open,
// and how it closes; and, for a screen whose texts come in over time (typed out, or refreshed
// every so often), how long they take on the harness's clock from the first frame drawn.
struct Screen
{
    std::string Name;
    std::function<void()> Open;
    std::function<std::vector<Figure>()> Figures;
    std::function<void()> Close;
    double SettleMs = 0;
};

double Percent(double share)
{
    return 100 * share;
}

double Citizens(double voters)
{
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    return voters * (mission ? mission->Population : 1.0);
}

std::vector<Figure> PollsVoterGroups()
{
    std::vector<Figure> figures;
    for (const GUI_PollsVoterType* row : GUI_PollsVoterTypes::PTheWindow->Rows)
    {
        const SIM_VoterType* group = row->PVoterType;
        const std::string name = group->GUIName;
        // The row's three columns, left to right after the name.
        figures.push_back(
            {name + " membership", row->Rect, name, Place::RIGHT, Percent(group->GetPercentage()), 0});
        figures.push_back(
            {name + " cynicism", row->Rect, name, Place::RIGHT, Percent(group->Cynicism.Value), 1});
        figures.push_back(
            {name + " apathy", row->Rect, name, Place::RIGHT, Percent(group->Complacency.Value), 2});
    }
    return figures;
}

// The policies tab's tiles in view: how many of the voters each policy affects it pleases.
std::vector<Figure> PollsPolicies()
{
    std::vector<Figure> figures;
    const std::string label = GTranslation::GetString("POLLSPOPULARITY") + ":";
    for (const GUI_PollsPopularity* tile : GUI_Polls::PTheWindow->PPolicies->VisibleTiles)
        if (tile->PPolicy->BActive)
            figures.push_back({tile->PPolicy->Name + " popularity", tile->Rect, label, Place::WITH,
                               Percent(SIM_GetVoterManager().GetPopularity(tile->PPolicy))});
    return figures;
}

std::vector<Figure> PartyPanels()
{
    std::vector<Figure> figures;
    const GUI_Elect_PartysTab* tab = GUI_Campaigncraft::PTheWindow->PPartysTab;
    for (const GUI_Party* panel : {tab->PPlayer, tab->POpposition})
    {
        const SIM_Party* party = panel->PParty;
        figures.push_back({party->Name + " members", panel->PMembersGraph->Rect, panel->PMembersGraph->Title,
                           Place::RIGHT, Citizens(double(party->Members.size()))});
        figures.push_back({party->Name + " activists", panel->PActivistsGraph->Rect,
                           panel->PActivistsGraph->Title, Place::RIGHT, Citizens(party->Activists)});
        figures.push_back({party->Name + " turnout", panel->Rect,
                           GTranslation::GetString("PARTY_TURNOUT_ENCOURAGEMENT"), Place::RIGHT,
                           Percent(party->ActivistStrength)});
    }
    return figures;
}

std::vector<Figure> Perceptions()
{
    std::vector<Figure> figures;
    for (const GUI_Perception* row : GUI_Campaigncraft::PTheWindow->PPerceptionsTab->Icons)
        figures.push_back({row->PValue->PPerception->GUIName, row->PValue->Rect, "", Place::INSIDE,
                           Percent(row->PValue->PPerception->Value - 0.5)});
    return figures;
}

std::vector<Figure> VoterDetails(const SIM_VoterType* group)
{
    const RECT area = GUI_VoterDetailsSummary::PTheWindow->Rect;
    return {{group->GUIName + " membership", area, GTranslation::GetString("VOTTYPE_PERCENTAGE"),
             Place::BELOW, Percent(group->GetPercentage())}};
}

std::vector<Figure> TopStripBudget()
{
    const GUI_FinanceSummary* summary = GUI_TopStrip::PTheWindow->PFinanceSummary;
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    const RECT area = summary->Rect;
    // Each cell's figure under its label; the balance and the debt without their signs (the
    // labels say surplus or deficit, debt or reserves). Narrower strips show the first cells.
    std::vector<Figure> figures = {
        {"income", area, summary->IncomeLabel, Place::BELOW, finance.Income},
        {"spending", area, summary->ExpenditureLabel, Place::BELOW, finance.Expenditure},
        {"balance", area, summary->BalanceLabel(), Place::BELOW,
         std::fabs(finance.Income - finance.Expenditure)},
        {"debt", area, summary->DebtOrReservesLabel(), Place::BELOW, std::fabs(finance.Debt)}};
    figures.resize(std::min(figures.size(), size_t(std::max(summary->NumColumns, 0))));
    return figures;
}

// The budget's chart keys: each item's amount this quarter, what a policy or situation in force
// costs or brings in, or the interest on the debt.
std::vector<Figure> BudgetKeys(bool expenses)
{
    const GUI_Finance* window = GUI_Finance::PTheWindow;
    const GUI_PieTab* tab =
        expenses ? static_cast<const GUI_PieTab*>(window->PExpensesTab) : window->PIncomeTab;
    const SIM_Neuron* debt = SIM_GetSimulation().Globals[SIM_Simulation::GLOBAL_EFFECTIVE_DEBT];
    std::vector<Figure> figures;
    for (const GUI_ChartKey* key : tab->ChartKeys)
    {
        SIM_Neuron* item = key->PSegment ? key->PSegment->PNeuron : nullptr;
        if (!item || key->ValueText.empty()) // the rest of the circle
            continue;
        double model = 0;
        if (item == debt)
            model = SIM_GetFinanceManager().InterestPayment;
        else if (item->Type == NEURON_SITUATION)
            model = expenses ? static_cast<SIM_Situation*>(item)->GetCost()
                             : static_cast<SIM_Situation*>(item)->GetIncome();
        else if (item->Type == NEURON_POLICY)
            model = expenses ? static_cast<SIM_Policy*>(item)->GetCost()
                             : static_cast<SIM_Policy*>(item)->GetIncome();
        figures.push_back(
            {item->Name + (expenses ? " cost" : " income"), key->Rect, "", Place::INSIDE, model});
    }
    return figures;
}

std::vector<Figure> VotingIntentions()
{
    const RECT area = GUI_VotingIntentions::PTheWindow->Rect;
    const SIM_PollsManager& polls = SIM_GetPollsManager();
    return {{"voting intention now", area, GTranslation::GetString("VOTE_INTENT_CURR"), Place::WITH,
             Percent(polls.PotentialVoteRate)},
            {"best voting intention", area, GTranslation::GetString("VOTE_INTENT_PEAK"), Place::WITH,
             Percent(polls.PeakVoteRate)}};
}

// The report's cards that name a figure of the model, as far as the report shows them.
std::vector<Figure> ReportCards()
{
    const SIM_PollsManager& polls = SIM_GetPollsManager();
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    const SIM_PartyManager& parties = SIM_GetPartyManager();
    std::vector<Figure> figures;
    for (const GUI_NextTurnItem* card : GUI_NextTurn::PTheWindow->Cards)
    {
        if (!card->BVisible || !card->PItem)
            continue;
        const RECT area = card->Rect;
        const std::string& text = card->PTextBox->Text;
        switch (card->PItem->Type)
        {
        case CReportableItem::ITEM_POLLS:
            figures.push_back({"the polls' card", area, text, Place::TEXT, Percent(polls.PotentialVoteRate)});
            break;
        case CReportableItem::ITEM_BUDGET:
            // A good credit rating is named instead of the balance.
            if (finance.CreditRating < SIM_FinanceManager::RATING_BBB)
                figures.push_back({"the budget's card", area, text, Place::TEXT, std::fabs(finance.Balance)});
            break;
        case CReportableItem::ITEM_ELECTION:
            figures.push_back({"the election's card", area, text, Place::TEXT,
                               Citizens(double(parties.PlayerParty->Members.size()))});
            break;
        default:
            break;
        }
    }
    return figures;
}

// A policy in force, its window open: how many voters it pleases, how far it is carried out,
// and what it costs and brings in at its setting.
std::vector<Figure> PolicyWindow(SIM_Policy* policy)
{
    const GUI_PolicyDetails* window = GUI_PolicyDetails::PTheWindow;
    std::vector<Figure> figures = {
        {policy->Name + " popularity", window->PPopularity->Rect, window->PPopularity->ShownLabel,
         Place::RIGHT, Percent(SIM_GetVoterManager().GetPopularity(policy))},
        {policy->Name + " implementation", window->PImplementation->Rect, window->PImplementation->Label,
         Place::RIGHT, Percent(policy->Implementation)}};
    // The minister of the department: competence, what it does to the policy's money, and how
    // much stronger (and slower) the department's policies act.
    const SIM_Minister* minister = policy->PGroup ? policy->PGroup->GetMinister() : nullptr;
    if (const GUI_PolicyMinister* panel = window->PMinister; panel && minister)
    {
        const RECT area = panel->Rect;
        const double effect = Percent(minister->MinisterialEffect - 1);
        figures.push_back({policy->Name + " minister's effectiveness", area, panel->EffectivenessLabel,
                           Place::RIGHT, Percent(minister->Effectiveness)});
        figures.push_back(
            {policy->Name + " minister's effect", area, panel->EffectImpactLabel, Place::RIGHT, effect});
        figures.push_back({policy->Name + " minister's speed", area, panel->ImplementationImpactLabel,
                           Place::RIGHT, -effect});
        if (policy->GetCost() > 0)
            figures.push_back({policy->Name + " minister's cost", area, panel->CostLabel, Place::RIGHT,
                               Percent(policy->Finance.CostMultiplier - 1)});
        if (policy->GetIncome() > 0)
            figures.push_back({policy->Name + " minister's income", area, panel->IncomeLabel, Place::RIGHT,
                               Percent(policy->Finance.IncomeMultiplier - 1)});
    }
    // The amounts are those of the slider's setting: the model's own while no change waits.
    const GUI_PolicyFinances* money = window->PSlider->PFinances;
    if (policy->GetSlider() == policy->Value)
    {
        figures.push_back({policy->Name + " cost", money->Rect, money->CostLabel, Place::RIGHT,
                           std::max(0.0f, policy->GetCost())});
        figures.push_back(
            {policy->Name + " income", money->Rect, money->IncomeLabel, Place::RIGHT, policy->GetIncome()});
    }
    return figures;
}

// The political capital, and what each minister in office brings of it a turn.
std::vector<Figure> Cabinet()
{
    const GUI_Cabinet* window = GUI_Cabinet::PTheWindow;
    const RECT area = window->PCapital->Rect;
    const SIM_PoliticalCapital& capital = SIM_GetPoliticalCapital();
    std::vector<Figure> figures = {
        {"capital per turn", area, window->PCapital->PerTurnLabel, Place::RIGHT,
         double(capital.CalcNewPoints())},
        {"capital now", area, window->PCapital->CurrentLabel, Place::RIGHT, double(capital.CurrentPoints)},
        {"capital at most", area, window->PCapital->MaximumLabel, Place::RIGHT, double(capital.Maximum)}};
    for (const GUI_CabinetPost* post : window->PCurrentCabinet->Posts)
        if (post->PMinister)
            figures.push_back({post->PMinister->FullName + "'s capital", post->Rect, "", Place::INSIDE,
                               post->PMinister->GetPoliticalCapital()});
    return figures;
}

// The intelligence window's organisations in view: how many citizens each has, those of an
// extremist group scaled down as its Part gives (one with no member is "minimal", in words).
std::vector<Figure> Intelligence()
{
    const GUI_PressureGroupList* list = GUI_Intel::PTheWindow->PPressureGroups;
    const double scalar = SIM_GetSimConfig().Get("EXTREMIST_GROUP_MEMBERSHIP_SCALAR");
    std::vector<Figure> figures;
    for (const GUI_PressureGroup* row : list->Rows)
    {
        const SIM_PressureGroupBase* group = row->PGroup;
        const bool shown =
            std::find(list->Children.begin(), list->Children.end(), row) != list->Children.end();
        if (!shown || group->GetMembership() < 1)
            continue;
        const bool extremist = group->OrganisationType == SIM_PressureGroupBase::ORGANISATION_EXTREMIST;
        figures.push_back({group->Name + " members", row->Rect, "", Place::INSIDE,
                           Citizens(group->GetMembership()) * (extremist ? scalar : 1.0)});
    }
    return figures;
}

// The count's sidebar as the count screen builds it, in a bare window where that screen puts it;
// its texts show once their quarter second has passed on the harness's clock.
std::unique_ptr<PanelHostWindow> SidebarHost;

void OpenSidebar(int screenWidth, int screenHeight)
{
    const int left = screenWidth / 2 - 512, top = screenHeight / 2 - 280;
    SidebarHost = std::make_unique<PanelHostWindow>(RECT{left, top - 10, left + 340, top + 610});
    auto* sidebar = new GUI_ElectionSidebar;
    SidebarHost->AddChild(sidebar);
    sidebar->SetPosition(float(left), float(top), float(left + 320), float(top + 600));
    sidebar->Initialise();
}

// The rows fixed when the sidebar is built, and the turnouts before any vote is counted.
std::vector<Figure> Sidebar()
{
    const SIM_PartyManager& parties = SIM_GetPartyManager();
    const SIM_Fundraising& funds = SIM_GetFundraising();
    const SIM_ElectionResults& results = SIM_GetElectionResults();
    const GUI_ElectionSidebar* sidebar = nullptr;
    for (GUI_WindowBase* child : SidebarHost->Children)
        sidebar = sidebar ? sidebar : dynamic_cast<GUI_ElectionSidebar*>(child);
    const double models[GUI_ElectionSidebar::ROW_COUNT] = {Percent(parties.PlayerParty->ActivistStrength),
                                                           Percent(parties.OppositionParty->ActivistStrength),
                                                           Percent(results.GetPlayerTurnout()),
                                                           Percent(results.GetOppositionTurnout()),
                                                           0,
                                                           0,
                                                           0,
                                                           funds.PlayerFunds,
                                                           funds.OpponentFunds};
    std::vector<Figure> figures;
    for (int row : {0, 1, 2, 3, 7, 8})
    {
        const GUI_SidebarIndicator* indicator = sidebar->Indicators[size_t(row)];
        figures.push_back({indicator->Label, indicator->Rect, indicator->Label, Place::BELOW, models[row]});
    }
    return figures;
}

// One turn through the next-turn button and its report, each dilemma answered with its first
// option; the report closed when asked.
void PlayTurn(UIHarness& ui, bool closeReport)
{
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight / 2));
    ASSERT_NE(GUI_NextTurn::PTheWindow, nullptr);
    ASSERT_NO_FATAL_FAILURE(AnswerDilemmasWithFirstOption(ui));
    if (!closeReport)
        return;
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
}
} // namespace

TEST(ScreenFigures, EveryFigureAScreenDrawsIsTheModelsFigure)
{
    UIHarness ui(1280, 800);
    ui.WriteHomeFile("config.txt", "[config]\nOPTIONS_AUTOSAVE = 0.00\nOPTIONS_TRANSITIONS = 0.00\n");
    ui.RecordLayout();
    ui.BCaptureFrames = false;
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame("varnholm", 1));
    ASSERT_TRUE(SIM_IsCampaignEnabled());
    for (int turn = 1; turn <= TURNS; ++turn)
        ASSERT_NO_FATAL_FAILURE(PlayTurn(ui, turn < TURNS));
    // The last turn's report, as it opens.
    ui.MoveMouse(2, 2);
    ui.StepFrames(1);
    CheckFigures(ui, "the report", ReportCards());
    ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
    ui.MoveMouse(2, 2);

    std::vector<Screen> screens = {
        {"the top strip's budget", [] {}, TopStripBudget, [] {}},
        {"the budget's expenses", [] { GUI_Finance::Create(); }, [] { return BudgetKeys(true); },
         [] { GUI_Finance::Close(0); }, KEYS_TYPED_MS},
        {"the budget's income",
         []
         {
             GUI_Finance::Create();
             GUI_Finance::SetTab(1);
         },
         [] { return BudgetKeys(false); }, [] { GUI_Finance::Close(0); }, KEYS_TYPED_MS},
        {"the polls' voter groups", [] { GUI_Polls::Create(); }, PollsVoterGroups,
         [] { GUI_Polls::Close(0); }},
        {"the polls' policies",
         []
         {
             GUI_Polls::Create();
             GUI_Polls::ClickTab(GUI_Polls::TAB_POLICIES);
         },
         PollsPolicies, [] { GUI_Polls::Close(0); }},
        {"the voting intentions", [] { GUI_VotingIntentions::Create(); }, VotingIntentions,
         [] { GUI_VotingIntentions::Close(0); }},
        {"the campaign's parties", [] { GUI_Campaigncraft::Create(); }, PartyPanels,
         [] { GUI_Campaigncraft::Close(); }},
        {"the campaign's perceptions",
         []
         {
             GUI_Campaigncraft::Create();
             GUI_Campaigncraft::SetTab(GUI_Campaigncraft::TAB_PERCEPTIONS);
         },
         Perceptions, [] { GUI_Campaigncraft::Close(); }},
        {"the election sidebar", [&ui] { OpenSidebar(ui.ScreenWidth, ui.ScreenHeight); }, Sidebar,
         [] { SidebarHost.reset(); }, SIDEBAR_REFRESH_MS},
        {"the intelligence window", [] { GUI_Intel::Create(); }, Intelligence, [] { GUI_Intel::Close(0); }},
        {"the cabinet's capital", [] { GUI_Cabinet::Create(); }, Cabinet, [] { GUI_Cabinet::Close(0); }},
    };
    // The windows are dear under the sanitizers: one policy in force of each department, and the
    // groups every mission has (everyone, an income band, an age group); the polls' tabs above
    // compare the popularity and membership of all of them.
    std::set<const SIM_PolicyGroup*> departments;
    for (SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        if (policy->BActive && departments.insert(policy->PGroup).second)
            screens.push_back(
                {"the window of " + policy->Name, [policy] { GUI_PolicyDetails::Create(policy, false); },
                 [policy] { return PolicyWindow(policy); }, [] { GUI_PolicyDetails::Close(0); }});
    for (const char* name : {"_All_", "Poor", "Retired"})
    {
        SIM_VoterType* group = SIM_GetVoterManager().GetVoterTypeByName(name);
        ASSERT_NE(group, nullptr) << name;
        screens.push_back({"the details of " + group->Name, [group] { GUI_VoterDetails::Create(group); },
                           [group] { return VoterDetails(group); }, [] { GUI_VoterDetails::Close(0); }});
    }

    for (const Screen& screen : screens)
    {
        {
            RenderLocked lock;
            screen.Open();
        }
        ui.StepFrames(1);
        if (screen.SettleMs > 0)
        {
            GClock::Advance(screen.SettleMs);
            ui.StepFrames(1);
        }
        CheckFigures(ui, screen.Name, screen.Figures());
        RenderLocked lock;
        screen.Close();
    }
    // For the record: how much the walk compared.
    printf("%d figures compared on %zu screens and the report\n", FiguresCompared, screens.size());
}
