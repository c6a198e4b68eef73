#include "GUI_Game.h"

#include "APP_Game.h"
#include "GCommandLine.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_AttackDialog.h"
#include "GUI_Dialog.h"
#include "GUI_Campaigncraft.h"
#include "GUI_Cursor.h"
#include "GUI_DebugControls.h"
#include "GUI_DebugNeuronList.h"
#include "GUI_ElectionResults.h"
#include "GUI_Finance.h"
#include "GUI_GameOver.h"
#include "GUI_GrudgeList.h"
#include "GUI_IconConnectionManager.h"
#include "GUI_IconManager.h"
#include "GUI_InGameOptions.h"
#include "GUI_KeptPicture.h"
#include "GUI_NewPolicies.h"
#include "GUI_NextTurn.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyGroup.h"
#include "GUI_PolicyGroupManager.h"
#include "GUI_ResultsGraph.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SituationDetails.h"
#include "GUI_StartScreen.h"
#include "GUI_Tooltip.h"
#include "GUI_TutorialHighlighter.h"
#include "GUI_VoterDetails.h"
#include "GUI_VoterDetailsSummary.h"
#include "GUI_VoterTypeCluster.h"
#include "GUI_WindowManager.h"
#include "SIM_PlainFileName.h"
#include "SIM_Policy.h"
#include "SIM_SimValue.h"
#include "SIM_Simulation.h"
#include "SIM_Situation.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

namespace
{
// The voter details open on their membership tab for the ideology globals.
constexpr unsigned long MEMBERSHIP_TAB = 1;
constexpr unsigned long HISTORY_TAB = 2;
constexpr unsigned long PERCEPTIONS_TAB = 4;
} // namespace

GUI_Game::GUI_Game()
{
    FrameTimer.StartTimer();
}

void GUI_Game::Draw()
{
    FrameTimer.Update();
    FrameFactor = float(FrameTimer.TotalTime / FRAME_MILLISECONDS);
    FrameTimer.StartTimer();

    GEngine* engine = GEngine::GetEngine();
    if (BScreenshotPending && !GUI_NextTurn::PTheWindow)
    {
        BScreenshotPending = false;
        engine->SaveScreenshot(GetGame().ScreenshotDirectory + "/" + ScreenshotName, GEngine::IMAGEFORMAT_JPG);
    }
    GUI_WindowManager& windows = GUI_GetWindowManager();
    auto underDialogs = [&]
    {
        // What the lowest dialog's opaque panel will hide, drawn beneath it, is left out.
        GUI_Dialog* covering = dynamic_cast<GUI_Dialog*>(windows.LowestDialog());
        RECT covered{};
        const bool covers = covering && covering->BKeptBeneath && covering->CoverBeneath(covered);
        if (covers)
            engine->SetCoveredRect(&covered);
        if (!windows.HasFullscreen())
        {
            engine->ClearScreen(BACKGROUND);
            if (GUI_PolicyGroupManager::PTheWindow)
                GUI_PolicyGroupManager::PTheWindow->Draw();
            if (GUI_VoterTypeCluster::PTheWindow)
                GUI_VoterTypeCluster::PTheWindow->DrawBackground();
            DrawButtons();
            GUI_GetIconConnectionManager().Draw();
            GUI_GetIconManager().Draw();
        }
        windows.Draw(GUI_WindowManager::Part::UnderDialogs);
        if (covers)
            engine->SetCoveredRect(nullptr);
        // The lowest dialog's frame and still parts go with the picture kept under it.
        if (GUI_Dialog* lowest = dynamic_cast<GUI_Dialog*>(windows.LowestDialog()); lowest && lowest->BKeptBeneath)
            lowest->DrawBeneath();
    };
    // Under a dialog (a speech, the count, a confirmation) the screen mostly stands still: its
    // picture is kept and copied while it draws the same.
    if (windows.HasDialogOver())
        GUI_GetLayerCache().Draw(underDialogs);
    else
        underDialogs();
    windows.Draw(GUI_WindowManager::Part::Dialogs);
    GUI_GetTutorialHighlighter().Draw();
    GUI_Tooltip::DrawAll(true);
    GUI_GetCursor().Draw();
}

void GUI_Game::ProcessInput()
{
    GUI_Campaigncraft::Recover();
    // The election count moves on with its clock in every frame, whatever is drawn.
    GUI_ResultsGraph::Process();
    GUI_GetWindowManager().ProcessInput();
    GUIButtonList::ProcessInput();
}

void GUI_Game::CheckClick()
{
    // Each step may open or close windows: nothing is read after a taker.
    if (GUI_GetWindowManager().CheckClick())
        return;
    if (GUI_GetIconManager().CheckClick())
        return;
    GUIButtonList::CheckClick();
}

void GUI_Game::CheckRightClick()
{
    GUI_WindowManager& windows = GUI_GetWindowManager();
    if (windows.DialogActive() || windows.HasModal() || windows.HasFullscreen())
    {
        windows.CheckRightClick();
        return;
    }
    GUI_NewPolicies::Create();
    if (!GUI_PolicyGroupManager::PTheWindow)
        return;
    GUI_PolicyGroup* sector = GUI_PolicyGroupManager::PTheWindow->GetGroupUnderMouse();
    if (sector && GUI_NewPolicies::PTheWindow)
        GUI_NewPolicies::PTheWindow->SetCurrentGroup(sector->PGroup);
}

void GUI_Game::MouseWheelUp()
{
    GUI_GetWindowManager().MouseWheelUp();
}

void GUI_Game::MouseWheelDown()
{
    GUI_GetWindowManager().MouseWheelDown();
}

void GUI_Game::HandleKey(unsigned int scancode)
{
    if (PKeyboardHandler)
        PKeyboardHandler->HandleKey(scancode);
    if (scancode != SCANCODE_ESCAPE || GUI_ElectionResults::PTheWindow || GUI_GameOver::PTheWindow)
        return;
    GUI_WindowManager& windows = GUI_GetWindowManager();
    // The tutorial's adviser beside the screen stays: Escape acts on what the player works in.
    if (windows.CloseTopDialog())
        return;
    if (!windows.HasFullscreen())
        GUI_InGameOptions::Create();
    else
        windows.CloseFullscreen();
}

void GUI_Game::HandleCharacter(char c)
{
    // A modal dialog (the save dialog's name box among them) keeps the game's own keys.
    if (c == 'j' && GUI_PolicyGroupManager::PTheWindow && !GUI_GetWindowManager().HasModal())
        GUI_PolicyGroupManager::PTheWindow->JiggleAll();
    if (PKeyboardHandler)
        PKeyboardHandler->HandleCharacter(c);
}

void GUI_Game::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    SetSize(float(screen.Width), float(screen.Height));
    GUI_BaseElement::SetPosition(0.0f, 0.0f);
    if (GUI_VoterTypeCluster::PTheWindow)
        GUI_VoterTypeCluster::PTheWindow->Resize();
    if (GUI_PolicyGroupManager::PTheWindow)
        GUI_PolicyGroupManager::PTheWindow->Resize();
}

void GUI_Game::Activate()
{
    GUI_GameModeBase::Activate();
    if (GGetCommandLine().HasLine(GUI_DebugControls::SWITCH))
        GUI_DebugControls::Create();
}

void GUI_Game::Deactivate()
{
    GUI_GameModeBase::Deactivate();
    // The briefing without its wipe, and the policy window without committing: each has its own
    // way out, taken before the rest of the full-screen windows go.
    GUI_StartScreen::Discard();
    GUI_PolicyDetails::Discard();
    GUI_NextTurn::Close();
    GUI_AttackDialog::Close(0);
    GUI_WindowManager& windows = GUI_GetWindowManager();
    windows.CloseAllDialogs();
    windows.CloseFullscreens();
    CloseDeveloperWindows();
}

void GUI_Game::CloseDeveloperWindows()
{
    GUI_GrudgeList::Close(0);
    GUI_DebugNeuronList::Close(0);
    GUI_DebugControls::Close();
}

void GUI_Game::PrepareScreenshot(std::string name)
{
    if (name.empty() || !SIM_IsPlainFileName(name))
    {
        GetDebug().Error("Screenshot name [%s] is not a plain file name; no screenshot is taken", name.c_str());
        return;
    }
    ScreenshotName = std::move(name);
    BScreenshotPending = true;
}

void GUI_Game::ShowDetails(SIM_Neuron* neuron, float effect)
{
    if (!neuron)
        return;
    SIM_Neuron* const* globals = SIM_GetSimulation().Globals;
    const SIM_VoterManager& voters = SIM_GetVoterManager();
    if (neuron == globals[SIM_Simulation::GLOBAL_SOCIALISM] || neuron == globals[SIM_Simulation::GLOBAL_LIBERALISM])
    {
        SIM_VoterType* group = nullptr;
        if (neuron == globals[SIM_Simulation::GLOBAL_SOCIALISM])
            group = effect > 0 ? voters.Socialist : voters.Capitalist;
        else
            group = effect > 0 ? voters.Liberal : voters.Conservatives;
        if (!group)
            return;
        GUI_VoterDetails::Create(group);
        if (GUI_VoterDetailsSummary::PTheWindow)
            GUI_VoterDetailsSummary::PTheWindow->SetTab(MEMBERSHIP_TAB);
        return;
    }
    if (neuron == globals[SIM_Simulation::GLOBAL_ECONOMY])
    {
        GUI_Finance::Create();
        GUI_Finance::SetTab(HISTORY_TAB);
        return;
    }
    // By kind; a neuron whose class does not match its kind (the hidden globals are plain
    // neurons of the value kind) opens nothing.
    switch (neuron->Type)
    {
    case NEURON_SITUATION:
        if (auto* situation = dynamic_cast<SIM_Situation*>(neuron))
            GUI_SituationDetails::Create(situation);
        break;
    case NEURON_SIMVALUE:
        if (auto* value = dynamic_cast<SIM_SimValue*>(neuron))
            GUI_SimValueDetails::Create(value);
        break;
    case NEURON_VOTERTYPE:
        if (auto* group = dynamic_cast<SIM_VoterType*>(neuron))
            GUI_VoterDetails::Create(group);
        break;
    case NEURON_POLICY:
        if (auto* policy = dynamic_cast<SIM_Policy*>(neuron))
            GUI_PolicyDetails::Create(policy, false);
        break;
    case NEURON_PERCEPTION:
        GUI_Campaigncraft::Create();
        GUI_Campaigncraft::SetTab(PERCEPTIONS_TAB);
        break;
    default:
        break;
    }
}

GUI_Game& GUI_GetGame()
{
    static GUI_Game mode;
    return mode;
}
