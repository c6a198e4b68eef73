// libFuzzer target for the saved-game loader, over the rules' fixture country with a small
// electorate. A valid save to start the corpus from is written where PALVANE_FUZZ_SEED names,
// for example:
//   mkdir corpus && PALVANE_FUZZ_SEED=corpus/seed.xml ./fuzz_load_game -max_len=2000000 corpus
// The game reads its data relative to the working folder, which becomes the fixture's: the
// corpus folders named on the command line are made absolute first; give flags that name
// files (such as -artifact_prefix) absolute paths.
#include "LoadGameFuzz.h"

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "GDebugEngine.h"
#include "GRandom.h"
#include "SIM_Gameplay.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_MissionOptions.h"
#include "SIM_SaveGame.h"
#include "SIM_VoterManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    namespace fs = std::filesystem;
    for (int i = 1; i < *argc; ++i)
    {
        const char* argument = (*argv)[i];
        if (argument[0] == '-')
            continue;
        // Kept for the whole run, as libFuzzer keeps the arguments.
        static std::vector<std::string> absolute;
        absolute.reserve(static_cast<size_t>(*argc));
        absolute.push_back(fs::absolute(argument).string());
        (*argv)[i] = absolute.back().data();
    }
    if (const char* seed = getenv("PALVANE_FUZZ_SEED"))
        setenv("PALVANE_FUZZ_SEED", fs::absolute(seed).c_str(), 1);
    std::string home = (fs::temp_directory_path() / "palvane-fuzz-XXXXXX").string();
    if (!mkdtemp(home.data()))
        abort();
    setenv("PALVANE_HOME", home.c_str(), 1);
    setenv("PALVANE_NO_DIALOGS", "1", 1);
    GetDebug().Initialise(home);
    fs::current_path(PALVANE_FUZZ_GAME);
    APP_Game& game = GetGame();
    game.UserDirectory = home;
    game.SaveDirectory = home + "/savegames";
    fs::create_directories(game.SaveDirectory);
    APP_GetModSupport().EnabledFolders.clear();
    APP_GetModSupport().EnabledMods.clear();
    APP_GetOptions().Set("OPTIONS_AUTOSAVE", 0);
    GRandom::Init(40000, 1);
    SIM_Mission* mission = SIM_GetMissions().GetByName("marshland");
    if (!mission)
        abort();
    SIM_GetMissions().SetCurrent(mission);
    SIM_MissionOptions& options = SIM_GetMissionOptions();
    options.Initialise(mission);
    options.PlayerPartyName = "Reed Party";
    options.OppositionPartyName = "Heron League";
    options.TermLength = 16;
    options.TermLimit = -1;
    SIM_GetSimulation().ChosenSeed = 1;
    // A small electorate keeps the seed save small and each input quick to read.
    SIM_GetVoterManager().VoterCount = 40;
    SIM_GetGameplay().MultithreadNewGame();
    // The game standing at the end is released as the program's shut-down would, and the
    // run's user folder goes.
    static std::string folder = home;
    atexit(
        []
        {
            SIM_GetGameplay().Release();
            GetDebug().Shutdown();
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
    if (const char* seed = getenv("PALVANE_FUZZ_SEED"))
    {
        const std::string text = SIM_GetSaveGame().SaveToText();
        if (FILE* file = fopen(seed, "wb"))
        {
            fwrite(text.data(), 1, text.size(), file);
            fclose(file);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SIM_FuzzLoadGame(data, size);
    return 0;
}
