// fixturesaves: plays a game without a screen up to one turn before its first election, leans
// the electorate hard one way, and writes the game with the game's own save writer; then plays
// the election turn and counts it to prove the save does what its name says.
//
//   fixturesaves --data DIR --out FILE --outcome won|lost|lastterm|campaign [--mission NAME] [--seed N]
//                [--mod DIR]
//
// "won" and "lost": an election certain to go that way; "lastterm": certain to be won in the
// last term the game allows, so the win ends the game; "campaign" (with the campaign pack): two
// turns before the election, with the first spin action used and the others not, proved by the
// donors in office and the spin actions' states read back from the written save. Exit status 0 when the save was written
// and the count went as promised. scripts/make-fixture-saves writes the three fixtures.
#include "APP_LoadingScreen.h"
#include "APP_Options.h"
#include "HeadlessPlayer.h"
#include "HeadlessScreens.h"
#include "HeadlessUserFolder.h"
#include "SIM_ElectionManager.h"
#include "SIM_ElectionResults.h"
#include "SIM_Fundraising.h"
#include "SIM_Gameplay.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_SaveGame.h"
#include "SIM_Script.h"
#include "SIM_Simulation.h"
#include "SIM_SpinManager.h"
#include "SIM_LoadGame.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

void WaitForJob()
{
    APP_LoadingScreen& screen = APP_GetLoadingScreen();
    while (!screen.NoticeJobEnd())
        screen.WaitForJobDone();
}

// A grudge of the whole electorate, strong and slow to fade, for (+) or against (-) the
// government: no turn of the model turns it round before the count.
std::string Lean(bool forPlayer)
{
    return std::string("CreateGrudge(") + (forPlayer ? "A Golden Quarter" : "A Bitter Quarter") +
           ",_hidden_,_All_," + (forPlayer ? "1" : "-1") + ",0.99)";
}

int Donors()
{
    int count = 0;
    for (const auto& donor : SIM_GetFundraising().Donors)
        count += donor != nullptr;
    return count;
}

// The first spin action used, the save written, then read back: it must hold the donors, the
// used action and an unused one, two turns before the election.
int WriteCampaign(const std::string& out)
{
    std::vector<std::unique_ptr<SIM_SpinEvent>>& actions = SIM_GetSpinManager().Events;
    if (actions.size() < 2 || !actions[0]->Trigger())
        return 1;
    const int donors = Donors();
    SIM_SaveGame writer;
    if (!writer.SaveGame("fixture"))
        return 1;
    std::error_code ec;
    fs::copy_file(SIM_SaveGame::GetSavePath("fixture"), out, fs::copy_options::overwrite_existing, ec);
    if (ec)
        return 1;
    SIM_GetGameplay().Release();
    SIM_GetLoadGame().LoadGame("fixture");
    WaitForJob();
    APP_GetLoadingScreen().Click();
    const int used = int(std::count_if(actions.begin(), actions.end(), [](const auto& a) { return a->BUsed; }));
    printf("fixturesaves: %s turns-left=%d donors=%d spin-used=%d of %zu\n", out.c_str(),
           SIM_GetElections().TurnsUntilElection, Donors(), used, actions.size());
    return SIM_GetElections().TurnsUntilElection == 2 && donors > 0 && Donors() == donors && used == 1 &&
                   actions[0]->BUsed
               ? 0
               : 1;
}

int Usage()
{
    fprintf(stderr, "usage: fixturesaves --data DIR --out FILE --outcome won|lost|lastterm|campaign [--mission NAME] "
                    "[--seed N] [--mod DIR]\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::string data, out, outcome, mod, missionName = "varnholm";
    int seed = 1;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--data")
            data = value;
        else if (name == "--out")
            out = value;
        else if (name == "--outcome")
            outcome = value;
        else if (name == "--mission")
            missionName = value;
        else if (name == "--seed")
            seed = std::stoi(value);
        else if (name == "--mod")
            mod = fs::absolute(value).lexically_normal().string();
        else
            return Usage();
    }
    if (argc % 2 == 0 || data.empty() || out.empty() ||
        (outcome != "won" && outcome != "lost" && outcome != "lastterm" && outcome != "campaign") ||
        (outcome == "campaign" && mod.empty()))
        return Usage();
    const bool campaign = outcome == "campaign";
    const int32_t stopAt = campaign ? 2 : 1;
    const bool win = outcome != "lost";

    HeadlessUserFolder home;
    if (!home.Make("fixturesaves") || !home.Start(fs::absolute(data).lexically_normal().string()))
    {
        fprintf(stderr, "fixturesaves: the user folder or the data folder cannot be used\n");
        return 3;
    }
    HeadlessScreens screens;
    screens.Install();
    int status = 0;
    SIM_Mission* mission = SIM_GetMissions().GetByName(missionName);
    if (!mission)
        status = 3;
    else
    {
        APP_GetOptions().Set("OPTIONS_AUTOSAVE", 0);
        APP_GetOptions().Set("OPTIONS_RANDOMSTART", 0);
        // A mod such as the campaign pack, enabled as the game enables it.
        HeadlessPlayer::UseModFolders(mod.empty() ? std::vector<std::string>() : std::vector<std::string>{mod});
        HeadlessPlayer::PrepareNewGame(mission, seed);
        SIM_Gameplay& gameplay = SIM_GetGameplay();
        gameplay.NewGame();
        WaitForJob();
        if (!SIM_GetSimulation().BInitialised)
            status = 3;
        else
            APP_GetLoadingScreen().Click();
        SIM_ElectionManager& elections = SIM_GetElections();
        std::vector<std::string> choices, appointed;
        while (status == 0 && elections.TurnsUntilElection > stopAt && !screens.BGameOver)
        {
            HeadlessPlayer::PlayBetweenTurns(choices, appointed);
            gameplay.NextTurn();
            WaitForJob();
            APP_GetLoadingScreen().Click();
        }
        if (status == 0 && campaign && !screens.BGameOver)
            status = WriteCampaign(out);
        else if (status == 0 && !screens.BGameOver)
        {
            HeadlessPlayer::PlayBetweenTurns(choices, appointed);
            SIM_GetScript().RunScript(Lean(win));
            if (outcome == "lastterm")
            {
                // This term is the last one the game allows.
                SIM_GetMissionOptions().TermLimit = elections.CurrentTerm + 1;
                elections.TermLimit = elections.CurrentTerm + 1;
            }
            SIM_SaveGame writer;
            if (!writer.SaveGame("fixture"))
                status = 1;
            else
            {
                std::error_code ec;
                fs::copy_file(SIM_SaveGame::GetSavePath("fixture"), out, fs::copy_options::overwrite_existing,
                              ec);
                if (ec)
                    status = 1;
            }
            // The proof: the election turn, and its count.
            screens.ClearTurn();
            gameplay.NextTurn();
            WaitForJob();
            std::string result = "no election";
            bool goesOn = true;
            if (screens.BElection)
                goesOn = HeadlessPlayer::CountElection(result);
            const bool won = SIM_GetElectionResults().Result == SIM_ElectionResults::RESULT_WON;
            printf("fixturesaves: %s turn=%d %s\n", out.c_str(), gameplay.CurrentTurn, result.c_str());
            if (!screens.BElection || won != win || (outcome == "lastterm" && goesOn) ||
                (outcome == "won" && !goesOn))
                status = 1;
        }
        else if (status == 0)
            status = 1;
        SIM_GetGameplay().Release();
    }
    HeadlessScreens::Remove();
    for (const std::string& line : home.Reported())
        fprintf(stderr, "fixturesaves: reported: %s\n", line.c_str());
    home.Remove();
    return status;
}
