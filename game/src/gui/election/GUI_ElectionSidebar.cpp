/*
 * Fills a column of labelled indicators with the election's figures and keeps some of them moving
 * while votes are counted. Initialise creates the indicators, takes a first value and text for
 * each from the parties, the results and the funds, then places them through Resize. After that,
 * Draw pulls fresh numbers from the results model through UpdateCounts and UpdateImpacts before it
 * paints the children. Activist strength and spending are read only in Initialise, so later
 * changes to them do not reach the column. Rows are addressed by index throughout.
 */
#include "GUI_ElectionSidebar.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_SidebarIndicator.h"
#include "LibTextEngine.h"
#include "SIM_ElectionResults.h"
#include "SIM_Format.h"
#include "SIM_Fundraising.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"

#include <algorithm>

namespace
{
struct RowText
{
    const char* Label;
    const char* Tooltip;
};

// A row's position here is its index in Indicators and in the values and texts arrays of
// Initialise, so moving a row means moving it in all of them and in the ROW_ constants.
constexpr RowText ROWS[GUI_ElectionSidebar::ROW_COUNT] = {
    {"RESULTS_PLAYER_ACTIVIST", "ELECT_ACT_BOOST_TT"}, {"RESULTS_OPP_ACTIVIST", "ELECT_OPP_ACT_BOOST_TT"},
    {"RESULTS_PLAYER_TURNOUT", "ELECT_TURNOUT_TT"},    {"RESULTS_OPPOSITION_TURNOUT", "ELECT_OPP_TURNOUT_TT"},
    {"ELECT_PERC_IMPACT", "ELECT_PERC_IMPACT_TT"},     {"ELECT_FUND_IMPACT", "ELECT_FUND_IMPACT_TT"},
    {"ELECT_CAMP_IMPACT", "ELECT_CAMP_IMPACT_TT"},     {"ELECT_SPENDING", "ELECT_SPENDING_TT"},
    {"ELECT_OPP_SPENDING", "ELECT_OPP_SPENDING_TT"},
};

// Takes a fraction, not a percentage: 0.405 becomes "40.50%".
std::string SidebarPercent(float share)
{
    return SIM_Format("%.2f%%", share * 100);
}
} // namespace

// Meant to run once per sidebar, since each call allocates and adds another full set of children.
// A missing party counts as zero activists.
void GUI_ElectionSidebar::Initialise()
{
    SIM_PartyManager& parties = SIM_GetPartyManager();
    SIM_ElectionResults& results = SIM_GetElectionResults();
    SIM_Fundraising& funds = SIM_GetFundraising();
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    const float playerActivists = parties.PlayerParty ? parties.PlayerParty->ActivistStrength : 0;
    const float oppositionActivists = parties.OppositionParty ? parties.OppositionParty->ActivistStrength : 0;
    // The bigger spender's bar is full; below 1 (million) both show their amounts as they are.
    const float most = std::max({1.0f, funds.PlayerFunds, funds.OpponentFunds});
    // Without a current mission the amount is written as a plain number with two decimals.
    auto amount = [&](float x) { return mission ? mission->GetGUIAmount(x) : SIM_Format("%.2f", x); };
    // For funds of 4 and 2 the spending bars get 1 and 0.5. The three impact rows start at 0 with
    // "?" as text, and keep that until a vote has been counted.
    const float values[ROW_COUNT] = {playerActivists,
                                     oppositionActivists,
                                     results.GetPlayerTurnout(),
                                     results.GetOppositionTurnout(),
                                     0,
                                     0,
                                     0,
                                     funds.PlayerFunds / most,
                                     funds.OpponentFunds / most};
    const std::string texts[ROW_COUNT] = {SidebarPercent(playerActivists),
                                          SidebarPercent(oppositionActivists),
                                          SidebarPercent(results.GetPlayerTurnout()),
                                          SidebarPercent(results.GetOppositionTurnout()),
                                          "?",
                                          "?",
                                          "?",
                                          amount(funds.PlayerFunds),
                                          amount(funds.OpponentFunds)};
    for (int i = 0; i < ROW_COUNT; ++i)
    {
        Indicators[i] = new GUI_SidebarIndicator;
        AddChild(Indicators[i]);
    }
    // These rows hold a net swing that can fall below zero, unlike the shares in the others.
    for (int i : {ROW_PERCEPTIONS, ROW_FUNDRAISING, ROW_CABINET})
        Indicators[i]->SetPlusMinus();
    for (int i = 0; i < ROW_COUNT; ++i)
        Indicators[i]->Initialise(GTranslation::GetString(ROWS[i].Label),
                                  GTranslation::GetString(ROWS[i].Tooltip), texts[i], values[i]);
    Resize();
}

void GUI_ElectionSidebar::UpdateCounts()
{
    // The indicators are created together, so checking the first is enough to tell whether
    // Initialise has run.
    if (!Indicators[0])
        return;
    const SIM_ElectionResults& results = SIM_GetElectionResults();
    auto set = [&](int row, float turnout)
    {
        Indicators[row]->Value = turnout;
        Indicators[row]->ValueText = SIM_Format("%0.2f%%", turnout * 100);
    };
    set(ROW_PLAYER_TURNOUT, results.GetPlayerTurnout());
    set(ROW_OPPOSITION_TURNOUT, results.GetOppositionTurnout());
    UpdateImpacts();
}

void GUI_ElectionSidebar::UpdateImpacts()
{
    const SIM_ElectionResults& results = SIM_GetElectionResults();
    const int32_t counted = results.PlayerVotes + results.OppositionVotes;
    // Also keeps the division below from a zero divisor.
    if (counted <= 0 || !Indicators[0])
        return;
    auto set = [&](int row, int32_t won, int32_t lost)
    {
        // Net votes as a share of those counted for both parties: 30 gained and 10 lost out of
        // 1000 give 0.02, shown as "+2.00%". A loss brings its own minus sign, and zero stays
        // unsigned.
        const float swing = float(won - lost) / float(counted);
        Indicators[row]->Value = swing;
        Indicators[row]->ValueText = SIM_Format(swing > 0 ? "+%.2f%%" : "%.2f%%", swing * 100);
    };
    set(ROW_PERCEPTIONS, results.PerceptionVotesGained, results.PerceptionVotesLost);
    set(ROW_FUNDRAISING, results.FundingVotesGained, results.FundingVotesLost);
    set(ROW_CABINET, results.MinisterVotesGained, results.MinisterVotesLost);
}

void GUI_ElectionSidebar::Resize()
{
    // Whole pixels only: a height of 500 over nine rows gives 55 each and leaves 5 unused at the
    // bottom.
    const int row = Height / ROW_COUNT;
    for (int i = 0; i < ROW_COUNT; ++i)
        if (Indicators[i])
            Indicators[i]->SetPosition(float(Rect.left + LEFT_INSET), float(Rect.top + i * row),
                                       float(Rect.right), float(Rect.top + (i + 1) * row));
    GUI_WindowBase::Resize();
}

void GUI_ElectionSidebar::Draw()
{
    // Refreshed on each draw, so the figures follow the count without the model having to notify
    // the sidebar.
    UpdateCounts();
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    DrawChildren();
    GetTextEngine().ProcessTextQueue(-1);
}
