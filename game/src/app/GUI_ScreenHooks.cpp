#include "GUI_ScreenHooks.h"

#include "GEngine.h"
#include "GUI_AchievementUnlocked.h"
#include "GUI_AttackDialog.h"
#include "GUI_Campaigncraft.h"
#include "GUI_Dilemma.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_ElectionResults.h"
#include "GUI_Flag.h"
#include "GUI_Game.h"
#include "GUI_GameOver.h"
#include "GUI_IconConnectionManager.h"
#include "GUI_IconManager.h"
#include "GUI_NextTurn.h"
#include "GUI_PerceptionInputs.h"
#include "GUI_PolicyDetails.h"
#include "GUI_PolicyGroupManager.h"
#include "GUI_SpinResultsDialog.h"
#include "GUI_StartScreen.h"
#include "GUI_TopStrip.h"
#include "GUI_VoterTypeCluster.h"

namespace
{
class RenderLock
{
  public:
    RenderLock() { GEngine::GetEngine()->LockRenderer("GUI_ScreenHooks", __LINE__); }
    ~RenderLock() { GEngine::GetEngine()->UnlockRenderer(); }
    RenderLock(const RenderLock&) = delete;
    RenderLock& operator=(const RenderLock&) = delete;
};
} // namespace

void GUI_ScreenHooks::RefreshIconConnections()
{
    RenderLock lock;
    GUI_GetIconConnectionManager().RefreshTargets();
}

void GUI_ScreenHooks::OpenIconConnections()
{
    RenderLock lock;
    GUI_GetIconConnectionManager().Open();
}

void GUI_ScreenHooks::CloseIconConnections()
{
    RenderLock lock;
    GUI_GetIconConnectionManager().Close();
}

void GUI_ScreenHooks::OpenTopStrip()
{
    RenderLock lock;
    GUI_TopStrip::Open();
}

void GUI_ScreenHooks::CloseTopStrip()
{
    RenderLock lock;
    GUI_TopStrip::Close();
}

void GUI_ScreenHooks::OpenPolicyGroups()
{
    RenderLock lock;
    GUI_PolicyGroupManager::Open();
}

void GUI_ScreenHooks::ClosePolicyGroups()
{
    RenderLock lock;
    GUI_PolicyGroupManager::Close();
}

bool GUI_ScreenHooks::IsPolicyGroupsOpen()
{
    RenderLock lock;
    return GUI_PolicyGroupManager::PTheWindow != nullptr;
}

void GUI_ScreenHooks::ClearPolicyGroupIcons()
{
    RenderLock lock;
    if (GUI_PolicyGroupManager::PTheWindow)
        GUI_PolicyGroupManager::PTheWindow->ClearAllIcons();
}

void GUI_ScreenHooks::ForgetIconPlaces()
{
    RenderLock lock;
    GUI_PolicyGroupManager::ForgetPlaces();
}

bool GUI_ScreenHooks::IsIconWebEmpty()
{
    RenderLock lock;
    return GUI_GetIconManager().All.empty();
}

void GUI_ScreenHooks::OpenVoterTypeCluster()
{
    RenderLock lock;
    GUI_VoterTypeCluster::Open();
}

void GUI_ScreenHooks::CloseVoterTypeCluster()
{
    RenderLock lock;
    GUI_VoterTypeCluster::Close();
}

bool GUI_ScreenHooks::IsGameOverOpen()
{
    return GUI_GameOver::PTheWindow != nullptr;
}

void GUI_ScreenHooks::CreateNextTurnReport()
{
    RenderLock lock;
    GUI_NextTurn::Create();
}

void GUI_ScreenHooks::RefreshNextTurnReport()
{
    RenderLock lock;
    GUI_NextTurn::Refresh();
}

void GUI_ScreenHooks::CloseNextTurnReport()
{
    RenderLock lock;
    GUI_NextTurn::Close();
}

void GUI_ScreenHooks::CreateDilemmaWindow(SIM_Dilemma* dilemma)
{
    RenderLock lock;
    GUI_Dilemma::Create(dilemma);
}

void GUI_ScreenHooks::CreateAttackDialog(SIM_Attack* attack)
{
    RenderLock lock;
    GUI_AttackDialog::Create(attack);
}

void GUI_ScreenHooks::SetFlag(const std::string& picture)
{
    GUI_GetFlag().SetFlag(picture);
}

void GUI_ScreenHooks::CreateStartScreen()
{
    RenderLock lock;
    GUI_StartScreen::Create();
}

void GUI_ScreenHooks::CloseStartScreen()
{
    RenderLock lock;
    GUI_StartScreen::Discard();
}

void GUI_ScreenHooks::CloseDeveloperWindows()
{
    RenderLock lock;
    GUI_Game::CloseDeveloperWindows();
}

void GUI_ScreenHooks::DiscardPolicyWindow()
{
    RenderLock lock;
    GUI_PolicyDetails::Discard();
}

void GUI_ScreenHooks::SetManifestoPendingView()
{
    GUI_Elect_ManifestoTab::BPendingView = true;
}

void GUI_ScreenHooks::ClearManifestoPendingView()
{
    GUI_Elect_ManifestoTab::BPendingView = false;
}

void GUI_ScreenHooks::CreateElectionResults()
{
    RenderLock lock;
    GUI_ElectionResults::Create();
}

void GUI_ScreenHooks::CloseElectionResults()
{
    RenderLock lock;
    GUI_ElectionResults::Close(0);
}

void GUI_ScreenHooks::CreateGameOver(SIM_Attack* attack)
{
    RenderLock lock;
    GUI_GameOver::Create(attack);
}

void GUI_ScreenHooks::ForgetGameWindows()
{
    RenderLock lock;
    GUI_Campaigncraft::BRecover = false;
    GUI_PerceptionInputs::Forget();
}

// Spin.
void GUI_ScreenHooks::CreateSpinResults(SIM_SpinEvent* action, bool worked, float valueBefore)
{
    RenderLock lock;
    GUI_SpinResultsDialog::Create(action, worked, valueBefore);
}

// Achievements.
void GUI_ScreenHooks::CreateAchievementUnlocked(SIM_Achievement* achievement)
{
    GUI_AchievementUnlocked::Create(achievement);
}
