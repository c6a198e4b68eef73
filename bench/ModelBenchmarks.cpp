// palvane_bench: how long the model takes for what the player waits on: a new game, a turn
// without and with the autosave, a save and a load. Measured on the game's own content with a
// fixed seed, the player's part played between turns as simrun plays it.
//
//   palvane_bench [--data DIR] [--mission NAME] [--benchmark_...]
//
// The data folder is PALVANE_DATA, else the source tree's; the mission PALVANE_BENCH_MISSION,
// else "varnholm". Exits 1 when a benchmark failed or anything was reported to the error log,
// 2 for unusable arguments, 3 when the game cannot start.

#include "BenchGame.h"

#include "APP_Options.h"
#include "SIM_Gameplay.h"
#include "SIM_LoadGame.h"
#include "SIM_NeuralEffect.h"
#include "SIM_SaveGame.h"
#include "SIM_Simulation.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

constexpr int EXIT_REPORTED = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_NO_GAME = 3;

constexpr int SEED = 1;
// A game is played this many turns at most before the next one starts; each repetition of a
// turn benchmark plays that many turns from the start of a game, so that every repetition, and
// every build, measures the same turns.
constexpr int TURNS_PER_GAME = 40;
// How far into a game the save and the load are measured.
constexpr int SAVE_AFTER_TURNS = 8;
constexpr const char* SAVE_NAME = "bench";
constexpr int REPETITIONS = 5;

const char* const USAGE =
    "palvane_bench options:\n"
    "  --data DIR      the data folder (default: PALVANE_DATA, else the source tree's)\n"
    "  --mission NAME  the mission (default: PALVANE_BENCH_MISSION, else varnholm)\n";

bool BFailed = false;

void Fail(benchmark::State& state, const char* reason)
{
    BFailed = true;
    state.SkipWithError(reason);
}

void SetAutosave(bool on)
{
    APP_GetOptions().Set("OPTIONS_AUTOSAVE", on ? 1 : 0);
}

void BM_NewGame(benchmark::State& state)
{
    BenchGame& game = GetBenchGame();
    SetAutosave(false);
    for (auto _ : state)
    {
        state.PauseTiming();
        game.PrepareNewGame();
        state.ResumeTiming();
        SIM_GetGameplay().MultithreadNewGame();
        state.PauseTiming();
        const bool started = game.FinishNewGame();
        game.EndGame();
        if (!started)
        {
            Fail(state, "the new game could not be set up");
            break;
        }
        state.ResumeTiming();
    }
}

// One turn an iteration; between turns, untimed, the player's part, and a new game when the
// last one has ended or has been played TURNS_PER_GAME turns.
void PlayTurns(benchmark::State& state, bool autosave)
{
    BenchGame& game = GetBenchGame();
    SetAutosave(autosave);
    if (!game.StartGame())
    {
        Fail(state, "the new game could not be set up");
        game.EndGame();
        return;
    }
    bool goesOn = true;
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!goesOn || game.TurnsPlayed() >= TURNS_PER_GAME)
        {
            game.EndGame();
            if (!game.StartGame())
            {
                Fail(state, "the new game could not be set up");
                break;
            }
        }
        game.PrepareTurn();
        state.ResumeTiming();
        SIM_GetGameplay().MultithreadNextTurn();
        state.PauseTiming();
        goesOn = game.FinishTurn();
        state.ResumeTiming();
    }
    game.EndGame();
    SetAutosave(false);
}

void BM_Turn(benchmark::State& state)
{
    PlayTurns(state, false);
}

void BM_TurnAutosave(benchmark::State& state)
{
    PlayTurns(state, true);
}

// The floor under a turn: the least work any turn must do over the same items, to which a
// turn's time is compared. Every link's effect from its host's value, every neuron's value from
// its inputs' effects, every voter-group link's effect from its group's value, and every
// voter's opinion from its links, each item read once, on a game SAVE_AFTER_TURNS turns in. It
// writes into buffers of its own: the game is left as it was.
void BM_TurnFloor(benchmark::State& state)
{
    BenchGame& game = GetBenchGame();
    SetAutosave(false);
    if (!game.StartGame())
    {
        Fail(state, "the new game could not be set up");
        game.EndGame();
        return;
    }
    game.PlayTurns(SAVE_AFTER_TURNS);
    const SIM_Simulation& simulation = SIM_GetSimulation();
    const SIM_VoterManager& voters = SIM_GetVoterManager();
    std::vector<float> effects(simulation.AllEffects.size());
    std::vector<float> values(simulation.AllNeurons.size());
    std::vector<std::vector<float>> tables(voters.Groups.size());
    std::vector<float> opinions(voters.Voters.size());
    for (auto _ : state)
    {
        for (size_t i = 0; i < simulation.AllEffects.size(); ++i)
        {
            const SIM_NeuralEffect* link = simulation.AllEffects[i];
            effects[i] = link->PHost ? link->PHost->Value * link->Scale : 0.0f;
        }
        for (size_t i = 0; i < simulation.AllNeurons.size(); ++i)
        {
            const SIM_Neuron* neuron = simulation.AllNeurons[i];
            float value = neuron->Base;
            for (const SIM_NeuralEffect* link : neuron->GetInputs())
                value += link->Effect;
            values[i] = value;
        }
        for (size_t g = 0; g < voters.Groups.size(); ++g)
        {
            const SIM_VoterType* group = voters.Groups[g];
            std::vector<float>& table = tables[g];
            table.resize(group->VoterLinks.size() + group->VoterIncomeLinks.size());
            size_t at = 0;
            for (const SIM_VoterLink& link : group->VoterLinks)
                table[at++] = group->Value * link.Scale;
            for (const SIM_VoterLink& link : group->VoterIncomeLinks)
                table[at++] = group->Income.Value * link.Scale;
        }
        // By seat, the order the tables keep their voters in.
        std::fill(opinions.begin(), opinions.end(), 0.0f);
        for (const SIM_VoterType* group : voters.Groups)
        {
            const size_t seats = std::min(group->VoterLinks.size(), opinions.size());
            for (size_t seat = 0; seat < seats; ++seat)
                opinions[seat] += group->VoterLinks[seat].Effect;
        }
        benchmark::DoNotOptimize(effects.data());
        benchmark::DoNotOptimize(values.data());
        benchmark::DoNotOptimize(opinions.data());
        benchmark::ClobberMemory();
    }
    game.EndGame();
}

// A game SAVE_AFTER_TURNS turns in.
bool StartPlayedGame(benchmark::State& state)
{
    BenchGame& game = GetBenchGame();
    SetAutosave(false);
    if (!game.StartGame())
    {
        Fail(state, "the new game could not be set up");
        game.EndGame();
        return false;
    }
    game.PlayTurns(SAVE_AFTER_TURNS);
    return true;
}

void BM_Save(benchmark::State& state)
{
    if (!StartPlayedGame(state))
        return;
    for (auto _ : state)
    {
        if (!SIM_GetSaveGame().SaveGame(SAVE_NAME))
        {
            Fail(state, "the game could not be saved");
            break;
        }
    }
    GetBenchGame().EndGame();
}

void BM_Load(benchmark::State& state)
{
    if (!StartPlayedGame(state))
        return;
    if (!SIM_GetSaveGame().SaveGame(SAVE_NAME))
    {
        Fail(state, "the game could not be saved");
        GetBenchGame().EndGame();
        return;
    }
    SIM_LoadGame& reader = SIM_GetLoadGame();
    for (auto _ : state)
    {
        reader.SaveName = SAVE_NAME;
        if (!reader.ProcessGameLoad())
        {
            Fail(state, "the saved game could not be loaded");
            break;
        }
    }
    GetBenchGame().EndGame();
}

// Wall-clock time: it is what the player waits, and the autosave, the save and the load spend
// part of it on files.
void Configure(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Repetitions(REPETITIONS)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

BENCHMARK(BM_NewGame)->Apply(Configure);
BENCHMARK(BM_Turn)->Apply(Configure)->Iterations(TURNS_PER_GAME);
BENCHMARK(BM_TurnAutosave)->Apply(Configure)->Iterations(TURNS_PER_GAME);
BENCHMARK(BM_TurnFloor)->Apply(Configure)->Iterations(TURNS_PER_GAME);
BENCHMARK(BM_Save)->Apply(Configure);
BENCHMARK(BM_Load)->Apply(Configure);

std::string FromEnvironment(const char* name, const std::string& otherwise)
{
    const char* value = getenv(name);
    return value && *value ? value : otherwise;
}

// Takes the bench's own arguments out of the list, leaving Google Benchmark's.
bool TakeOwnArguments(int& argc, char** argv, BenchGame::Settings& settings, std::string& error)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        std::string* target = nullptr;
        std::string name;
        for (const char* option : {"--data", "--mission"})
        {
            const std::string prefix = std::string(option) + "=";
            if (argument == option || argument.compare(0, prefix.size(), prefix) == 0)
            {
                name = option;
                target = name == "--data" ? &settings.Data : &settings.Mission;
            }
        }
        if (!target)
        {
            if (argument == "--help")
                fputs(USAGE, stdout);
            argv[kept++] = argv[i];
            continue;
        }
        if (argument == name)
        {
            if (i + 1 >= argc)
            {
                error = name + " needs a value";
                return false;
            }
            *target = argv[++i];
        }
        else
            *target = argument.substr(name.size() + 1);
        if (target->empty())
        {
            error = name + " needs a value";
            return false;
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    BenchGame::Settings settings;
    settings.Data = FromEnvironment("PALVANE_DATA", PALVANE_BENCH_DATA);
    settings.Mission = FromEnvironment("PALVANE_BENCH_MISSION", "varnholm");
    settings.Seed = SEED;
    std::string error;
    if (!TakeOwnArguments(argc, argv, settings, error))
    {
        fprintf(stderr, "palvane_bench: %s\n%s", error.c_str(), USAGE);
        return EXIT_USAGE;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_USAGE;

    std::error_code ec;
    const fs::path data = fs::absolute(settings.Data, ec).lexically_normal();
    if (ec || !fs::is_directory(data))
    {
        fprintf(stderr, "palvane_bench: no data folder at %s\n", settings.Data.c_str());
        return EXIT_NO_GAME;
    }
    settings.Data = data.string();

    BenchGame& game = GetBenchGame();
    int status = 0;
    if (!game.Open(settings, error))
    {
        fprintf(stderr, "palvane_bench: %s\n", error.c_str());
        status = EXIT_NO_GAME;
    }
    else
    {
        benchmark::AddCustomContext("mission", settings.Mission);
        benchmark::AddCustomContext("seed", std::to_string(settings.Seed));
        benchmark::AddCustomContext("data", settings.Data);
        benchmark::RunSpecifiedBenchmarks();
        if (BFailed)
            status = EXIT_REPORTED;
    }
    benchmark::Shutdown();

    // The logs go with the user folder: what was reported is passed on.
    const std::vector<std::string> reports = game.Reported();
    for (const std::string& line : reports)
        fprintf(stderr, "palvane_bench: reported: %s\n", line.c_str());
    if (status == 0 && !reports.empty())
        status = EXIT_REPORTED;
    game.Close();
    if (status != 0)
        fprintf(stderr, "palvane_bench: failed (exit status %d)\n", status);
    return status;
}
