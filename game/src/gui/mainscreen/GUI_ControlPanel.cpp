/*
 * Runs a row of buttons that open the game's main windows, plus a separate one that advances the
 * turn. The constructor builds them from a table, Initialise hands them to the panel, and a click
 * comes back to CPClick as the button's index. GetNextTurnState reads the simulation and is the
 * one source for both the next-turn button's look, set in Refresh, and its action, chosen in
 * CPClick. The look changes only when Refresh is called.
 */
#include "GUI_ControlPanel.h"

#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_Achievements.h"
#include "GUI_Cabinet.h"
#include "GUI_Campaigncraft.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_Dilemma.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_Finance.h"
#include "GUI_InGameOptions.h"
#include "GUI_Intel.h"
#include "GUI_NewPolicies.h"
#include "GUI_NextTurn.h"
#include "GUI_PartyManager.h"
#include "GUI_Polls.h"
#include "GUI_Sounds.h"
#include "GUI_TopStrip.h"
#include "GUI_Transition.h"
#include "SIM_ElectionManager.h"
#include "SIM_Gameplay.h"
#include "SIM_IssueManager.h"
#include "SIM_PolicyGroupManager.h"

// The position in this table is the button's index: the constructor passes it on as the callback's
// argument and CPClick switches on it. A new order here needs the same change there and in REPORT
// and NEXT_TURN.
const GUI_ControlPanel::ButtonInfo GUI_ControlPanel::BUTTONS[NUM_BUTTONS] = {
    {8, 9, "CPANEL_SECURITY_TT", ""},     {18, 19, "CPANEL_POLLS_TT", ""},
    {6, 7, "CPANEL_FINANCE_TT", ""},      {16, 17, "CPANEL_POLICIES_TT", "NEWPOLICYBUTTON"},
    {0, 1, "CPANEL_ACHIEVEMENTS_TT", ""}, {2, 3, "CPANEL_CABINET_TT", ""},
    {12, 13, "CPANEL_OPTIONS_TT", ""},    {14, 15, "CPANEL_PARTIES_TT", ""},
    {20, 21, "CPANEL_REPORT_TT", ""},     {10, 11, "CPANEL_NEXTTURN_TT", "NEXTTURNBUTTON"},
};

namespace
{
// Indexed directly by NEXTTURNSTATE, so the entries must keep the enum's order.
const GUI_ControlPanel::ButtonInfo NEXT_TURN_LOOKS[] = {
    {4, 5, "CPANEL_NEXTTURN_DIL_TT", "NEXTTURNBUTTON"},
    {14, 15, "ELECT_MANIFESTO_NEXTTURN_TT", "NEXTTURNBUTTON"},
    {2, 3, "CPANEL_NEXTTURN_CAB_TT", "NEXTTURNBUTTON"},
    {10, 11, "CPANEL_NEXTTURN_TT", "NEXTTURNBUTTON"},
};
} // namespace

GUI_ControlPanel::GUI_ControlPanel()
{
    for (int i = 0; i < NUM_BUTTONS; ++i)
    {
        const ButtonInfo& info = BUTTONS[i];
        auto* button = new GUI_ControlPanelButton(ATLAS, CPClick, i);
        button->SetCells(info.Normal, info.Highlight);
        button->SetTooltipKey(info.Tooltip, TOOLTIP_DELAY);
        if (info.Name[0])
            button->SetName(info.Name);
        Buttons[i] = button;
    }
    // The next turn's steps play their own sounds.
    Buttons[NEXT_TURN]->BSilent = true;
    Refresh();
}

void GUI_ControlPanel::Initialise()
{
    for (GUI_ControlPanelButton* button : Buttons)
        AddButton(button);
    for (CTexturedSprite& spacer : Spacers)
    {
        spacer.SetTexture(GUI_TopStrip::SPACER);
        spacer.SetUV(0.0f, 0.0f, 0.5f, 1.0f);
        spacer.width = SPACER_WIDTH;
    }
}

// The first match wins, so a pending dilemma hides a due manifesto, and both hide a vacant
// ministry. A manifesto still to be viewed counts only with one turn or less to go: at 2 turns the
// test moves on to the ministries.
GUI_ControlPanel::NEXTTURNSTATE GUI_ControlPanel::GetNextTurnState()
{
    if (SIM_GetIssueManager().DilemmasPending())
        return NEXTTURN_DILEMMA;
    if (SIM_GetElections().TurnsUntilElection <= 1 && GUI_Elect_ManifestoTab::BPendingView)
        return NEXTTURN_MANIFESTO;
    if (SIM_GetPolicyGroupManager().IsMinisterJobAvailable())
        return NEXTTURN_CABINET;
    return NEXTTURN_READY;
}

const GUI_ControlPanel::ButtonInfo& GUI_ControlPanel::NextTurnLook(NEXTTURNSTATE state)
{
    return NEXT_TURN_LOOKS[state];
}

void GUI_ControlPanel::Refresh()
{
    Buttons[REPORT]->BEnabled = SIM_GetGameplay().CurrentTurn != 0;
    GUI_ControlPanelButton* next = Buttons[NEXT_TURN];
    next->Sprite.SetTexture(ATLAS);
    next->HighlightSprite.SetTexture(ATLAS);
    const ButtonInfo& look = NextTurnLook(GetNextTurnState());
    next->SetCells(look.Normal, look.Highlight);
    next->SetTooltipKey(look.Tooltip, TOOLTIP_DELAY);
}

void GUI_ControlPanel::Resize()
{
    // Whole pixels per cell, used for both the width and the height of a button. A panel 560 wide
    // gives (560 - 104) / 9 = 50, so the row ends at 450 and the next-turn button runs from 463 to
    // 513, 47 short of the right edge.
    const int a = (Width - END_WIDTH) / ROW_CELLS;
    const float cell = float(a);
    const float left = float(Rect.left), top = float(Rect.top);
    for (int i = 0; i < NUM_BUTTONS; ++i)
        Buttons[i]->SetPosition(left + float(i) * cell, top + float(BUTTON_TOP), left + float(i + 1) * cell,
                                top + cell + float(BUTTON_TOP));
    const float centre = float(Rect.right - NEXT_TURN_CLEAR_OF_RIGHT) - cell / 2.0f;
    // Replaces the position the loop gave this button, directly after the row.
    Buttons[NEXT_TURN]->SetPosition(centre - cell / 2.0f, top + float(BUTTON_TOP), centre + cell / 2.0f,
                                    top + cell + float(BUTTON_TOP));
    const float scale = GUI_TopStrip::PTheWindow ? GUI_TopStrip::PTheWindow->Scale : 1.0f;
    for (int k = 0; k < NUM_SPACERS; ++k)
    {
        Spacers[k].height = scale * SPACER_HEIGHT;
        // Spacer k stands on the boundary between buttons k and k + 1, so there is none between
        // the report and the next-turn button.
        Spacers[k].PlaceLocal(left + float(k + 1) * cell, float(Rect.top + Rect.bottom) / 2.0f - SPACER_LIFT);
    }
    GUI_WindowBase::Resize();
}

void GUI_ControlPanel::Draw()
{
    DrawButtons();
    // Drawn after the buttons so that a hover band does not cover them.
    for (CTexturedSprite& spacer : Spacers)
        spacer.Draw();
}

void GUI_ControlPanel::CPClick(unsigned long index)
{
    switch (index)
    {
    case 0:
        GUI_Intel::Create();
        break;
    case 1:
        GUI_Polls::Create();
        break;
    case 2:
        GUI_Finance::Create();
        break;
    case 3:
        GUI_NewPolicies::Create();
        break;
    case 4:
        GUI_Achievements::Create();
        break;
    case 5:
        GUI_Cabinet::Create();
        break;
    case 6:
        GUI_InGameOptions::Create();
        break;
    case 7:
        GUI_PartyManager::Create();
        break;
    case REPORT:
        GUI_GetTransition().InitiateTransition();
        GUI_NextTurn::Create();
        break;
    case NEXT_TURN:
    {
        // The button itself is silent, so each branch plays its own sound: a click when a matter
        // is still open, a heavy click when the turn starts.
        GUI_Sounds& sounds = GUI_GetSounds();
        // The model is tested again here: the button's look may lag behind it.
        switch (GetNextTurnState())
        {
        case NEXTTURN_DILEMMA:
        {
            SIM_Dilemma* pd = SIM_GetIssueManager().GetFirstDilemma();
            // If execution goes on after a failed assert, a null dilemma opens no window and only
            // the click is heard.
            GAssert(pd != nullptr, __FILE__, __LINE__, "%s", "pd");
            if (pd)
                GUI_Dilemma::Create(pd);
            sounds.PlayGUISound(SOUND_CLICK, 1.0f);
            break;
        }
        case NEXTTURN_MANIFESTO:
            GUI_Campaigncraft::Create();
            GUI_Campaigncraft::SetTab(1);
            sounds.PlayGUISound(SOUND_CLICK, 1.0f);
            break;
        case NEXTTURN_CABINET:
            sounds.PlayGUISound(SOUND_CLICK, 1.0f);
            GUI_Cabinet::Create();
            break;
        case NEXTTURN_READY:
            sounds.PlayGUISound(SOUND_HEAVYCLICK, 1.0f);
            SIM_GetGameplay().NextTurn();
            break;
        }
        break;
    }
    default:
        break;
    }
}
