#pragma once
// The campaign pack's test game: the rules' fixture country (copied once per test program,
// with the campaign's tuning constants and strings added) played with the fixture pack
// "tests/fixtures/rules/campaign/campaigncraft" enabled, and hooks that record what the
// campaign asks of the screens and the sounds.

#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "GRandom.h"
#include "ModelTestSupport.h"
#include "SIM_ElectionManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_Fundraising.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_IssueManager.h"
#include "SIM_ManifestoManager.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_NoticeHooks.h"
#include "SIM_PartyManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_ScreenStateHooks.h"
#include "SIM_Simulation.h"
#include "SIM_SoundHooks.h"
#include "SIM_SpeechManager.h"
#include "SIM_SpinEvent.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport
{
// The campaign pack enabled or not among the enabled mods (its Mac form never).
inline void SetCampaign(bool on)
{
    std::vector<std::string>& mods = APP_GetModSupport().EnabledMods;
    mods.erase(std::remove(mods.begin(), mods.end(), "campaigncraft"), mods.end());
    mods.erase(std::remove(mods.begin(), mods.end(), "campaigncraft_osx"), mods.end());
    if (on)
        mods.push_back("campaigncraft");
}

inline std::string CampaignPackDir()
{
    return SourceDir() + "/tests/fixtures/rules/campaign/campaigncraft";
}

// The campaign's tuning constants, added to section "config" of the country's configuration.
inline std::string CampaignConfig()
{
    return "ELECT_CAPITAL_PER_PLEDGE = 5\n"
           "ELECT_PLEDGE_DECAY = 0.8\n"
           "ELECT_PLEDGE_EFFECT = 0.5\n"
           "ELECT_BROKEN_PROMISE_DECAY = 0.85\n"
           "ELECT_BROKEN_PROMISE_EFFECT = 1.0\n"
           "ELECT_MANIFESTO_BROKEN_CYNICISM = 0.05\n"
           "ELECT_SPEECH_DECAY = 0.75\n"
           "ELECT_SPEECH_EFFECT = 0.02\n"
           "ELECT_CAPITAL_COST_SPEECH = 7\n"
           "SPIN_GRUDGE_WORKED_DECAY = 0.9\n"
           "SPIN_GRUDGE_FAILED_DECAY = 0.6\n"
           "FUNDRAISE_MEMBER_MIN = 0.001\n"
           "FUNDRAISE_MEMBER_MAX = 0.004\n"
           "DONOR_BASE_DONATION = 40\n"
           "DONOR_QUIT_LIMIT = 0.4\n"
           "DONOR_MIN_VACANCY = 2\n"
           "DONOR_NEW_CHANCE = 0.5\n"
           "DONOR_QUIT_CHANCE = 0.3\n"
           "ELECT_DONOR_SYMPATHY_INPUT = 0.8\n"
           "CAMPAIGN_FUNDS_TOTAL_IMPACT = 0.1\n";
}

inline std::string CampaignStrings()
{
    return "ELECT_PLEDGE_MADE = Promised\n"
           "ELECT_PLEDGE_BROKEN = Broken promise\n"
           "ELECT_SPEECH_GRUDGE = Stump speech\n";
}

inline void AppendToFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << text;
}

// The country with the campaign's constants and strings (each file ends in the one section the
// additions belong to); a copy per test program, as the configuration is read once per process.
inline const std::string& CampaignGameDir()
{
    static TempFolder game;
    static bool made = false;
    if (!made)
    {
        made = true;
        std::filesystem::copy(SourceDir() + "/tests/fixtures/rules/country", game.Path,
                              std::filesystem::copy_options::recursive);
        AppendToFile(game / "data/simconfig.txt", "\n" + CampaignConfig());
        AppendToFile(game / "data/strings.ini", "\n" + CampaignStrings());
    }
    return game.Path;
}

// Records the campaign's calls into the screens and the sounds, one line each, in order.
class CampaignHooks : public SIM_NoticeHooks, public SIM_ScreenStateHooks, public SIM_SoundHooks
{
  public:
    CampaignHooks()
    {
        SIM_SetNoticeHooks(this);
        SIM_SetScreenStateHooks(this);
        SIM_SetSoundHooks(this);
    }
    ~CampaignHooks() override
    {
        SIM_SetNoticeHooks(nullptr);
        SIM_SetScreenStateHooks(nullptr);
        SIM_SetSoundHooks(nullptr);
    }

    void SetManifestoPendingView(bool pending) override
    {
        Calls.push_back(std::string("SetManifestoPendingView(") + (pending ? "true" : "false") + ")");
    }
    void ShowSpinResults(SIM_SpinEvent* action, bool worked, float before) override
    {
        Calls.push_back("ShowSpinResults(" + (action ? action->Name : std::string("null")) + "," +
                        (worked ? "worked" : "failed") + ")");
        Before = before;
    }
    int Play2DSound(const std::string& name, float volume) override
    {
        Calls.push_back("Play2DSound(" + name + "," + std::to_string(volume) + ")");
        return -1;
    }

    std::vector<std::string> Calls;
    float Before = -1;
};

class CampaignTest : public ModelTest
{
  protected:
    // The grudges of that name the players bear now.
    static std::vector<SIM_Grudge*> Grudges(const std::string& name)
    {
        std::vector<SIM_Grudge*> found;
        for (SIM_Grudge* grudge : SIM_GetGrudgeManager().Grudges)
        {
            if (grudge->Name == name)
                found.push_back(grudge);
        }
        return found;
    }

    void SetUp() override
    {
        ModelTest::SetUp();
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(CampaignGameDir());
        SavedUserDirectory = GetGame().UserDirectory;
        GetGame().UserDirectory = Home.Path;
        EnablePack(CampaignPackDir());
        APP_Options& options = APP_GetOptions();
        options.Set("OPTIONS_AUTOSAVE", 0);
        options.Set("OPTIONS_POLITICAL_CAPITAL", 1);
        GRandom::Init(40000, 1);
        ASSERT_NE(ChooseCountryMission("marshland", 12), nullptr);
        SIM_GetIssueManager().Initialise();
        SIM_GetManifesto().Initialise();
    }

    void TearDown() override
    {
        SIM_GetManifesto().Initialise();
        SIM_GetSpeechManager().Close();
        SIM_GetFundraising().Clear();
        SIM_GetIssueManager().Initialise();
        SIM_GetSimulation().ChosenSeed.reset();
        ModelTest::TearDown();
        GetGame().UserDirectory = SavedUserDirectory;
        APP_GetModSupport().EnabledFolders.clear();
        APP_GetModSupport().EnabledMods.clear();
        std::filesystem::current_path(Previous);
    }

    // Enables one campaign pack folder (or, with "", none).
    static void EnablePack(const std::string& folder)
    {
        APP_ModSupport& mods = APP_GetModSupport();
        mods.EnabledFolders.clear();
        mods.EnabledMods.clear();
        if (folder.empty())
            return;
        mods.EnabledFolders.push_back(folder);
        mods.EnabledMods.push_back("campaigncraft");
    }

    // The new-game steps the campaign relies on, on this thread, with capital enough for every
    // campaign action of a test.
    bool NewGame()
    {
        SIM_GetFinanceManager().Initialise();
        SIM_Simulation& simulation = SIM_GetSimulation();
        simulation.Initialise();
        if (!simulation.BInitialised)
            return false;
        SIM_GetPartyManager().CalculateActivists();
        SIM_GetPoliticalCapital().Initialise();
        SIM_GetPoliticalCapital().CurrentPoints = 100;
        SIM_GetElections().Initialise();
        SIM_GetIssueManager().Initialise();
        return true;
    }

    static int Capital() { return SIM_GetPoliticalCapital().CurrentPoints; }

    std::filesystem::path Previous;
    std::string SavedUserDirectory;
    CampaignHooks Hooks;
};
} // namespace testsupport
