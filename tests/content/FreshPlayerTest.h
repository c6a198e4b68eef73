#pragma once
// A game of the game's own data played in process, as a new player starts it: a fresh user
// folder and every option at the value the game starts with; the model is released after.

#include "APP_Game.h"
#include "APP_Options.h"
#include "ContentSupport.h"
#include "HeadlessPlayer.h"
#include "HeadlessScreens.h"
#include "SIM_Gameplay.h"
#include "SIM_MissionManager.h"
#include "UserFolderSupport.h"

namespace content
{
class FreshPlayerTest : public ContentTest
{
  protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        Folder.Use(Home.Path);
        APP_Options defaults("");
        defaults.EnsureDefaults();
        for (const APP_Options::SIM_GVAR& option : defaults.GetVariables())
            APP_GetOptions().Set(option.Name, option.Value);
    }

    void TearDown() override
    {
        SIM_GetGameplay().Release();
        HeadlessScreens::Remove();
        Folder.Restore();
        ContentTest::TearDown();
    }

    HeadlessScreens Screens; // the screens' part of a game without a window
    testsupport::UserFolder Folder;
};

// The same, with the campaign pack switched on as the game starts it, its missions read again.
class FreshPackPlayerTest : public FreshPlayerTest
{
  protected:
    void SetUp() override
    {
        FreshPlayerTest::SetUp();
        HeadlessPlayer::UseModFolders({CampaignFolder()});
        SIM_GetMissions().LoadMissions();
    }

    void TearDown() override
    {
        FreshPlayerTest::TearDown();
        HeadlessPlayer::UseModFolders({});
    }
};
} // namespace content
