// A headless game of the government test country with its cabinet, events, dilemmas and
// budget: a new game forms the cabinet and settles the finances, then forty turns run with the
// player answering every dilemma and filling every vacant post, the report written after each.

#include "CabinetTestSupport.h"
#include "SIM_ChangeEvent.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaManager.h"
#include "SIM_DilemmaOption.h"
#include "SIM_Event.h"
#include "SIM_EventManager.h"
#include "SIM_FinanceManager.h"
#include "SIM_Grudge.h"
#include "SIM_GrudgeManager.h"
#include "SIM_Minister.h"
#include "SIM_NeuralEffect.h"
#include "SIM_ReportManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using testsupport::ModelTest;
using testsupport::ReadFile;
using testsupport::SourceDir;
using testsupport::TempFolder;
using testsupport::WriteFile;

namespace
{
// The government test country with the cabinet country's configuration, strings, events,
// dilemmas, scripts and portraits added, and one event and one dilemma pressing enough to
// come up in play.
void MakeCountry(const std::string& game)
{
    namespace fs = std::filesystem;
    const std::string gov = SourceDir() + "/tests/fixtures/sim/gov/data";
    const std::string cabinet = SourceDir() + "/tests/fixtures/rules/cabinet/data";
    // Copied first, because the cabinet folders are merged into this tree. A copy without an
    // overwrite option fails on a file that already exists, so the two countries must not share
    // file names in those folders.
    fs::copy(gov, game + "/data", fs::copy_options::recursive);
    for (const char* folder : {"simulation/events", "simulation/dilemmas", "simulation/scripts"})
        fs::copy(cabinet + "/" + folder, game + "/data/" + folder, fs::copy_options::recursive);
    fs::copy(cabinet + "/minister_colors.ini", game + "/data/minister_colors.ini");
    testsupport::WritePortraitLayers(game);
    // Earlier keys win: the government country's own settings stay.
    const std::string extraConfig =
        ReadFile(cabinet + "/simconfig.txt").substr(std::string("[config]\n").size());
    // The added text has had its section header cut off, so its keys continue the section that the
    // government file ends with. That works as long as the cabinet file begins with exactly that
    // header line.
    WriteFile(game + "/data/simconfig.txt", ReadFile(gov + "/simconfig.txt") + extraConfig);
    const std::string extraStrings =
        ReadFile(cabinet + "/strings.ini").substr(std::string("[strings]\n").size());
    // Joined in the same way, with the strings header cut from the second file.
    WriteFile(game + "/data/strings.ini", ReadFile(gov + "/strings.ini") + extraStrings);
    // A constant influence of 0.8 makes the gala press harder than the bridge dilemma with its
    // 0.6. It spends money and leaves a grudge, so playing it touches both the budget and the
    // network.
    WriteFile(
        game + "/data/simulation/events/z_gala.txt",
        "[config]\nName = Gala\nGUIName = A Civic Gala\nDescription = Lanterns on the quay.\n"
        "Texture = event_gala.jpg\nOnImplement = SpendAdjusted(10);CreateGrudge(Gala,gala,Young,0.05,0.5);\n"
        "[influences]\n1 = _default_,0.8\n");
    // One option costs money and the other creates a grudge. The spending tag in the description
    // is there to be replaced by an amount when the text is read.
    WriteFile(game + "/data/simulation/dilemmas/z_bridge.txt",
              "[dilemma]\nname = Bridge\nguiname = The Old Bridge\ndescription = Mending it costs "
              "<SPENDADJUST:30>.\n[influences]\n0 = _default_,0.6\n[option0]\nName = Mend it\n"
              "Description = <MaleName> leads the work.\nOnImplement = SpendAdjusted(30);\n[option1]\n"
              "Name = Close it\nDescription = <FemaleName> objects.\nOnImplement = "
              "CreateGrudge(Closed bridge,closed_bridge,Motorists,-0.1,0.8);\n");
}

// Runs the game inside a temporary copy of the country, with a mission whose figures are fixed
// here. Its helpers return a description of the first fault they meet, so a failed comparison
// prints what is wrong. The checks cover the numbers and the links between posts, ministers and
// grudges.
class CabinetGameTest : public ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Static, so the country is built once for the whole process and the folder outlives each
        // single test.
        static TempFolder game;
        static bool made = false;
        if (!made)
        {
            made = true;
            MakeCountry(game.Path);
        }
        Previous = std::filesystem::current_path();
        // The game opens its files by relative paths such as "data/missions", so the working
        // folder has to be the country. Previous brings the old one back in TearDown.
        std::filesystem::current_path(game.Path);
        APP_GetModSupport().EnabledFolders.clear();
        APP_GetModSupport().EnabledMods.clear();
        APP_GetOptions().Set("OPTIONS_RANDOMSTART", 0);
        APP_GetOptions().Set("OPTIONS_DILEMMAS", 1);
        ASSERT_TRUE(Mission.Load("data/missions/electorate/electorate.txt"));
        // Set after loading, since values read from the mission file would otherwise replace
        // these.
        Mission.WealthMod = 1;
        Mission.StartingDebt = 200;
        Mission.MinGDP = 400;
        Mission.MaxGDP = 1200;
        Mission.TermLength = 16;
        Mission.Currency = "$";
        Mission.Population = 1000;
        // The manager is given the address of a fixture member, so the mission lives as long as
        // the test does.
        SIM_GetMissions().SetCurrent(&Mission);
        SIM_MissionOptions& options = SIM_GetMissionOptions();
        options.Difficulty = 0.5f;
        options.Apathy = 0.3f;
        options.Socialism = 0.5f;
        options.Liberalism = 0.5f;
        options.ActiveOptions.clear();
        options.PlayerPartyName = "Lantern Party";
        options.OppositionPartyName = "Anchor League";
        SIM_GetGameplay().CurrentTurn = 0;
        SIM_GetChangelog().Clear();
        // Comes last, once the mission and its starting debt are in place.
        SIM_GetFinanceManager().Initialise();
    }

    void TearDown() override
    {
        SIM_GetReports().Release();
        ModelTest::TearDown();
        // The working folder is restored after the model is gone, so the teardown still runs
        // inside the country.
        std::filesystem::current_path(Previous);
    }

    // The first number of the model or the budget that is not finite, or "".
    static std::string FirstNonFinite()
    {
        // The network is checked first, as a bad value there can spread into the budget and the
        // ministers.
        const std::string network = testsupport::FirstNonFiniteInNetwork();
        if (!network.empty())
            return network;
        const SIM_FinanceManager& f = SIM_GetFinanceManager();
        for (float x : {f.Balance, f.Expenditure, f.Income, f.InterestRate, f.InterestPayment, f.Debt,
                        f.DebtRatio, f.HistoryPeak})
            if (!std::isfinite(x))
                return "the budget";
        for (const SIM_Minister* minister : SIM_GetMinisters().Ministers)
        {
            for (float x : {minister->Loyalty, minister->Experience, minister->Effectiveness,
                            minister->MinisterialEffect})
                if (!std::isfinite(x))
                    return "minister " + minister->FullName;
        }
        return "";
    }

    // Every post and its minister agree; a minister in office holds its two influences, alive.
    static std::string FirstCabinetFault()
    {
        const std::vector<SIM_Grudge*>& grudges = SIM_GetGrudgeManager().Grudges;
        // Looks the pointer up in the manager's list without following it, so a grudge that was
        // already deleted is reported rather than read.
        auto alive = [&](const SIM_Grudge* grudge)
        { return grudge && std::find(grudges.begin(), grudges.end(), grudge) != grudges.end(); };
        for (const SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
        {
            // A vacant post is fine; a filled one must be the very post its minister names as the
            // current job.
            if (group->PMinister && group->PMinister->GetCurrentJob() != group)
                return "post of " + group->Name;
        }
        for (const SIM_Minister* minister : SIM_GetMinisters().Ministers)
        {
            const bool serving = minister->GetCurrentJob() != nullptr;
            // Having a job and being in the cabinet must go together; either one without the other
            // is a fault.
            if (serving != (minister->Status == SIM_Minister::STATUS_IN_CABINET))
                return "status of " + minister->FullName;
            if (serving && (!alive(minister->PSympathyGrudge1) || !alive(minister->PSympathyGrudge2)))
                return "influences of " + minister->FullName;
            // Leaving office has to clear both pointers, even if the grudges themselves are gone.
            if (!serving && (minister->PSympathyGrudge1 || minister->PSympathyGrudge2))
                return "influences left to " + minister->FullName;
        }
        return "";
    }

    // The player fills each vacant post with the first available minister.
    static void FillVacancies()
    {
        for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
        {
            if (group->PMinister)
                continue;
            for (SIM_Minister* minister : SIM_GetMinisters().Ministers)
            {
                if (minister->Status == SIM_Minister::STATUS_AVAILABLE)
                {
                    // Both directions of the link are set, as FirstCabinetFault compares them. If
                    // nobody is available, the post stays vacant.
                    group->SetMinister(minister);
                    minister->SetCurrentJob(group);
                    break;
                }
            }
        }
    }

    std::filesystem::path Previous;
    SIM_Mission Mission;
};
} // namespace

TEST_F(CabinetGameTest, ANewGameFormsTheCabinetAndPlaysFortyTurns)
{
    // A fatal failure inside StartGame leaves just that function; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(StartGame());

    SIM_MinisterManager& ministers = SIM_GetMinisters();
    EXPECT_EQ(ministers.Ministers.size(), 20u);
    for (const SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
        EXPECT_NE(group->PMinister, nullptr) << group->Name;
    EXPECT_EQ(FirstCabinetFault(), "");
    EXPECT_NE(SIM_GetEventManager().GetEvent("_MinisterialResignation"), nullptr);
    ASSERT_NE(SIM_GetDilemmaManager().GetDilemma("Bridge"), nullptr);
    // The tag for 30 becomes "$30.00 Mn " with the mission's currency. Its trailing space explains
    // the gap before the full stop.
    EXPECT_EQ(SIM_GetDilemmaManager().GetDilemma("Bridge")->Description, "Mending it costs $30.00 Mn .");

    // The budget of a new game: the mission's debt moved by one quarter, a history behind it.
    const SIM_FinanceManager& finance = SIM_GetFinanceManager();
    EXPECT_GT(finance.Expenditure, 0.0f);
    EXPECT_GT(finance.Debt, 0.0f);
    EXPECT_GT(finance.DebtRatio, 0.0f);
    EXPECT_GT(finance.HistoryPeak, 0.0f);
    // Entry 0 of the history is the current debt.
    EXPECT_EQ(finance.DebtHistory[0], finance.Debt);
    EXPECT_EQ(FirstNonFinite(), "");

    int dilemmasAnswered = 0;
    for (int turn = 0; turn < 40; ++turn)
    {
        PlayTurn();
        // Fatal on purpose: once a number is not finite, later turns would only repeat the fault,
        // and the message names the turn it began.
        ASSERT_EQ(FirstNonFinite(), "") << "turn " << turn;
        ASSERT_EQ(FirstCabinetFault(), "") << "turn " << turn;

        SIM_ReportManager& report = SIM_GetReports();
        report.GenerateReport();
        std::vector<int> types;
        for (const auto& item : report.Items)
            types.push_back(item->Type);
        for (int always :
             {CReportableItem::ITEM_BUDGET, CReportableItem::ITEM_POLLS, CReportableItem::ITEM_CABINET})
            EXPECT_NE(std::find(types.begin(), types.end(), always), types.end()) << "turn " << turn;

        // The player's actions between turns.
        while (SIM_Dilemma* dilemma = SIM_GetIssueManager().GetFirstDilemma())
        {
            // The count of answers alternates the choice, so the first dilemma takes option 0 and
            // a second would take option 1.
            SIM_DilemmaOption* option = dilemma->Options[static_cast<size_t>(dilemmasAnswered % 2)];
            // Choosing must settle the dilemma, or the loop would be handed the same one again.
            ASSERT_TRUE(option->Choose());
            ++dilemmasAnswered;
        }
        FillVacancies();
        if (turn == 20)
        {
            // A dismissal between turns.
            SIM_Minister* fired = SIM_GetPolicyGroupManager().Groups[0]->PMinister;
            // FillVacancies has just run, so an empty first post here means that no minister was
            // available.
            ASSERT_NE(fired, nullptr);
            fired->Fire();
            EXPECT_EQ(fired->Status, SIM_Minister::STATUS_FIRED);
            EXPECT_GE(ministers.GetAvailableMinisters(), 1);
            // Fills the post again at once, so the next turn starts with a full cabinet.
            FillVacancies();
        }
    }

    // The gala came every third turn; the bridge once: it rests for 32 countdowns, and the
    // gala's turns pause them.
    int galas = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const SIM_ChangeEvent& entry : SIM_GetChangelog().Entries)
        galas += entry.Type == SIM_ChangeEvent::CHANGE_EVENT && entry.Name == "Gala";
    // Every third of 40 turns makes about 13, so 12 leaves room for where the cycle starts.
    EXPECT_GE(galas, 12);
    EXPECT_EQ(dilemmasAnswered, 1);
    // The last pass of the loop ended by filling the vacancies, so no post may be open now.
    EXPECT_FALSE(SIM_GetPolicyGroupManager().IsMinisterJobAvailable());
    // Eight turns of renewal five times over, and spawning whenever few were left.
    EXPECT_GT(ministers.Ministers.size(), 20u);
    EXPECT_EQ(FirstCabinetFault(), "");
}
