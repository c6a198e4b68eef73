/*
 * Builds and draws a panel for a party, with its title, a turnout percentage and two graphs side
 * by side, members on the left and activists on the right. AddBoth makes the player's and the
 * opposition's panels, hands each to the owner window and then initialises it, which creates the
 * graphs. The texts are worked out once, in the constructor and in Initialise, so drawing does not
 * follow later changes in the party's numbers. Resize shares the panel's width between the graphs.
 */
#include "GUI_Party.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GTranslation.h"
#include "GUI_PartyGraph.h"
#include "LibTextEngine.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "Utilities.h"

#include <cmath>
#include <cstdio>

// The party must not be null, since its strength and name are read here. The strength is a
// fraction shown in whole percent: 0.256 gives "26%".
GUI_Party::GUI_Party(SIM_Party* party) : PParty(party)
{
    Background.SetTexture(GUI_WindowBackground::PANEL);
    TurnoutLabel = GTranslation::GetString("PARTY_TURNOUT_ENCOURAGEMENT");
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.0f%%", double(party->ActivistStrength) * 100.0);
    TurnoutFigure = figure;
    // The translations carry their own leading blank.
    Title = party->Name + GTranslation::GetString(party == SIM_GetPartyManager().PlayerParty
                                                      ? "PARTY_CHART_TITLE_PLAYER"
                                                      : "PARTY_CHART_TITLE_OPPOSITION");
}

// Scales a count in the simulation up to the mission's population: 250 with a Population of 1000
// stands for 250000 citizens. With no current mission the factor is 1 and the plain count is
// shown.
std::string GUI_Party::Citizens(float count)
{
    const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
    const float citizens = count * (mission ? mission->Population : 1.0f);
    // Truncated; a figure the data makes absurd shows as 0 rather than overflowing the cast.
    if (!std::isfinite(citizens) || std::fabs(citizens) >= 9.2e18f)
        return "0";
    return NumToDelimitedChar(long(citizens));
}

// A missing party leaves the caller's pointer as it was, so the caller should set both to null
// beforehand.
void GUI_Party::AddBoth(GUI_WindowBase* owner, GUI_Party*& player, GUI_Party*& opposition)
{
    SIM_PartyManager& parties = SIM_GetPartyManager();
    SIM_Party* const models[2] = {parties.PlayerParty, parties.OppositionParty};
    GUI_Party** const panels[2] = {&player, &opposition};
    for (int k = 0; k < 2; ++k)
    {
        GAssert(models[k] != nullptr, "game/src/GUI_Party", __LINE__, "%s", k == 0 ? "pplayer" : "popp");
        // A panel without its party would have nothing to read.
        if (!models[k])
            continue;
        *panels[k] = new GUI_Party(models[k]);
        owner->AddChild(*panels[k]);
        (*panels[k])->Initialise();
    }
}

// Call once per panel: each call creates and adds another pair of graphs. The closing Resize
// places them, as they did not exist at any earlier one.
void GUI_Party::Initialise()
{
    PMembersGraph =
        new GUI_PartyGraph(GUI_PartyGraph::TYPE_MEMBERS, PParty, GTranslation::GetString("PARTY_MEMBERS"),
                           Citizens(float(PParty->Members.size())));
    AddChild(PMembersGraph);
    PMembersGraph->SetName(MEMBERS_NAME); // a tutorial page keeps clear of the graphs
    PActivistsGraph =
        new GUI_PartyGraph(GUI_PartyGraph::TYPE_ACTIVISTS, PParty, GTranslation::GetString("PARTY_ACTIVISTS"),
                           Citizens(float(PParty->Activists)));
    AddChild(PActivistsGraph);
    PActivistsGraph->SetName(ACTIVISTS_NAME);
    Resize();
}

void GUI_Party::Resize()
{
    // With Rect from 100 to 700 the centre is 400, and the graphs end and start GRAPH_GAP to
    // either side of it.
    const float centre = float(Rect.left + Rect.right) / 2;
    if (PMembersGraph)
        PMembersGraph->SetPosition(float(Rect.left + GRAPH_SIDE), float(Rect.top + GRAPH_TOP),
                                   centre - GRAPH_GAP, float(Rect.bottom - GRAPH_BOTTOM));
    if (PActivistsGraph)
        PActivistsGraph->SetPosition(centre + GRAPH_GAP, float(Rect.top + GRAPH_TOP),
                                     float(Rect.right - GRAPH_SIDE), float(Rect.bottom - GRAPH_BOTTOM));
    Background.SetPosition(Rect, BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_Party::Draw()
{
    if (!BVisible)
        return;
    Background.Draw();
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    text.AddQueueString(Title, float(Rect.left), float(Rect.top + TITLE_TOP), game.ColorBlack, float(Width),
                        LibTextEngine::ALIGN_CENTER);
    // Under compulsory voting the turnout line is left out; the title and graphs stay.
    if (!SIM_GetMissionOptions().IsOptionActive(COMPULSORY_VOTING))
    {
        const float y = float(Rect.top + TURNOUT_TOP);
        text.AddQueueString(TurnoutLabel, float(Rect.left + TURNOUT_LEFT), y, game.ColorBlack, 0,
                            LibTextEngine::ALIGN_LEFT);
        text.AddQueueString(TurnoutFigure, float(Rect.right - TURNOUT_RIGHT), y, game.ColorBlack,
                            float(TURNOUT_BOX), LibTextEngine::ALIGN_RIGHT);
    }
    // Flushed before the children draw, so the panel's own texts lie over its background and
    // beneath the graphs.
    text.ProcessTextQueue(-1);
    DrawChildren();
}
