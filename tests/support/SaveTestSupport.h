#pragma once
// Helpers for the saved-game tests: the fixture country played for a few turns through the
// game's own jobs, a save folder of the test's own, and the saved text without its date.

#include "APP_Game.h"
#include "APP_LoadingScreen.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "CampaignTestSupport.h"
#include "GRandom.h"
#include "JobTestSupport.h"
#include "ModelTestSupport.h"
#include "RulesTestSupport.h"
#include "SIM_Fundraising.h"
#include "SIM_Gameplay.h"
#include "SIM_LoadGame.h"
#include "SIM_ManifestoManager.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_SaveGame.h"
#include "SIM_Simulation.h"
#include "SIM_SpinManager.h"
#include "SIM_ThreadManager.h"
#include "UserFolderSupport.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace testsupport
{
inline std::string CountryDir()
{
    return SourceDir() + "/tests/fixtures/rules/country";
}

// The saved text less its date line, which is the only line two saves of one game differ in.
inline std::string WithoutDate(const std::string& text)
{
    const size_t date = text.find("<date>");
    if (date == std::string::npos)
        return text;
    const size_t end = text.find('\n', date);
    return text.substr(0, date) + text.substr(end == std::string::npos ? text.size() : end + 1);
}

// The text with the first occurrence of from (after the first occurrence of after, if given)
// replaced by to; the test fails when it is not there.
inline std::string Replace(const std::string& text, const std::string& from, const std::string& to,
                           const std::string& after = "")
{
    const size_t start = after.empty() ? 0 : text.find(after);
    const size_t at = start == std::string::npos ? std::string::npos : text.find(from, start);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.substr(0, at) + to + text.substr(at + from.size());
}

// With campaign set, the country carries the campaign's constants and the fixture campaign pack
// is enabled.
class SaveTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(!Game.empty() ? Game : BCampaign ? CampaignGameDir() : CountryDir());
        Folder.Use(Home.Path);
        if (BCampaign)
            AddPack(CampaignPackDir());
        APP_Options& options = APP_GetOptions();
        options.Set("OPTIONS_AUTOSAVE", 0);
        options.Set("OPTIONS_ASSASSINATIONS", 1);
        options.Set("OPTIONS_DILEMMAS", 1);
        GRandom::Init(40000, 1);
        ASSERT_NE(ChooseCountryMission(Mission, 16), nullptr);
    }

    void TearDown() override
    {
        SIM_GetGameplay().Release();
        SIM_GetManifesto().Initialise();
        SIM_GetFundraising().Clear();
        APP_GetModSupport().EnabledFolders.clear();
        APP_GetModSupport().EnabledMods.clear();
        SIM_GetSimulation().ChosenSeed.reset();
        Folder.Restore();
        std::filesystem::current_path(Previous);
        ModelTest::TearDown();
    }

    // Adds the campaign pack of that folder to the enabled mods.
    static void AddPack(const std::string& folder)
    {
        APP_GetModSupport().EnabledFolders.push_back(folder);
        APP_GetModSupport().EnabledMods.push_back("campaigncraft");
    }

    // The spin actions are looked for once per run: a test whose pack is enabled only now reads
    // them again.
    static void ReadSpinActions()
    {
        SIM_SpinManager& spin = SIM_GetSpinManager();
        spin.Events.clear();
        spin.BLoaded = false;
        spin.Initialise();
    }

    // Lets the loading screen notice the end of the job, as its drawing step does each frame.
    static void FinishJob() { testsupport::WaitForJobEnd(); }

    void NewGame() { PlayNewGameJob(); }

    void Turns(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            SIM_GetGameplay().NextTurn();
            FinishJob();
            APP_GetLoadingScreen().Click();
        }
    }

    // Fifteen turns into a new game, with the first pledge on offer made.
    void PlayToFirstPledge()
    {
        NewGame();
        Turns(15);
        SIM_ManifestoManager& manifesto = SIM_GetManifesto();
        ASSERT_FALSE(manifesto.PotentialPledges.empty());
        ASSERT_TRUE(manifesto.PotentialPledges.front()->MakePledge());
    }

    std::string SavePath(const std::string& name) const
    {
        return GetGame().SaveDirectory + "/" + name + ".xml";
    }

    bool BCampaign = false; // set by a derived test's constructor
    std::string Game;       // another game folder than the country, set the same way
    std::string Mission = "marshland";
    std::filesystem::path Previous;
    UserFolder Folder;
    RecordingHooks Hooks;
};
} // namespace testsupport
