#include "GUI_ScreenHooks.h"

#include "GEngine.h"
#include "GUI_AchievementUnlocked.h"
#include "GUI_AttackDialog.h"
#include "GUI_Campaigncraft.h"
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

void GUI_ScreenHooks::Install()
{
    SIM_SetWindowHooks(this);
    SIM_SetNoticeHooks(this);
    SIM_SetScreenStateHooks(this);
}

void GUI_ScreenHooks::Open(WINDOW window)
{
    RenderLock lock;
    switch (window)
    {
    case TOP_STRIP:
        GUI_TopStrip::Open();
        break;
    case POLICY_GROUPS:
        GUI_PolicyGroupManager::Open();
        break;
    case VOTER_TYPE_CLUSTER:
        GUI_VoterTypeCluster::Open();
        break;
    case ICON_CONNECTIONS:
        GUI_GetIconConnectionManager().Open();
        break;
    case NEXT_TURN_REPORT:
        GUI_NextTurn::Create();
        break;
    case START_SCREEN:
        GUI_StartScreen::Create();
        break;
    case ELECTION_RESULTS:
        GUI_ElectionResults::Create();
        break;
    default:
        break;
    }
}

void GUI_ScreenHooks::Refresh(WINDOW window)
{
    RenderLock lock;
    switch (window)
    {
    case ICON_CONNECTIONS:
        GUI_GetIconConnectionManager().RefreshTargets();
        break;
    case NEXT_TURN_REPORT:
        GUI_NextTurn::Refresh();
        break;
    default:
        break;
    }
}

void GUI_ScreenHooks::Close(WINDOW window)
{
    RenderLock lock;
    switch (window)
    {
    case TOP_STRIP:
        GUI_TopStrip::Close();
        break;
    case POLICY_GROUPS:
        GUI_PolicyGroupManager::Close();
        break;
    case VOTER_TYPE_CLUSTER:
        GUI_VoterTypeCluster::Close();
        break;
    case ICON_CONNECTIONS:
        GUI_GetIconConnectionManager().Close();
        break;
    case ICONS:
        if (GUI_PolicyGroupManager::PTheWindow)
            GUI_PolicyGroupManager::PTheWindow->ClearAllIcons();
        break;
    case NEXT_TURN_REPORT:
        GUI_NextTurn::Close();
        break;
    case START_SCREEN:
        GUI_StartScreen::Discard();
        break;
    case ELECTION_RESULTS:
        GUI_ElectionResults::Close(0);
        break;
    case DEVELOPER_WINDOWS:
        GUI_Game::CloseDeveloperWindows();
        break;
    case POLICY_DETAILS:
        GUI_PolicyDetails::Discard();
        break;
    default:
        break;
    }
}

bool GUI_ScreenHooks::IsOpen(WINDOW window)
{
    switch (window)
    {
    case ICONS:
    {
        RenderLock lock;
        return !GUI_GetIconManager().All.empty();
    }
    case GAME_OVER:
        return GUI_GameOver::PTheWindow != nullptr;
    default:
        return false;
    }
}

void GUI_ScreenHooks::ShowAttack(SIM_Attack* attack)
{
    RenderLock lock;
    GUI_AttackDialog::Create(attack);
}

void GUI_ScreenHooks::ShowGameOver(SIM_Attack* attack)
{
    RenderLock lock;
    GUI_GameOver::Create(attack);
}

void GUI_ScreenHooks::ShowSpinResults(SIM_SpinEvent* action, bool worked, float valueBefore)
{
    RenderLock lock;
    GUI_SpinResultsDialog::Create(action, worked, valueBefore);
}

void GUI_ScreenHooks::ShowAchievementUnlocked(SIM_Achievement* achievement)
{
    GUI_AchievementUnlocked::Create(achievement);
}

void GUI_ScreenHooks::SetFlag(const std::string& picture)
{
    GUI_GetFlag().SetFlag(picture);
}

void GUI_ScreenHooks::SetManifestoPendingView(bool pending)
{
    GUI_Elect_ManifestoTab::BPendingView = pending;
}

void GUI_ScreenHooks::ForgetIconPlaces()
{
    RenderLock lock;
    GUI_PolicyGroupManager::ForgetPlaces();
}

void GUI_ScreenHooks::ForgetGameWindows()
{
    RenderLock lock;
    GUI_Campaigncraft::BRecover = false;
    GUI_PerceptionInputs::Forget();
}
