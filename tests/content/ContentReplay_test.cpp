// The game plays as a recorded build played it. simrun's lines for every mission of the game's
// data, seeds 1 to 3, with and without the campaign pack and the autosave, against the copies in
// tests/fixtures/replays; and the whole state of the model after forty turns (every neuron, link,
// voter, party, minister and donor and the random streams, as the state dump reads them), against
// a digest of it per kind of item. A change meant to leave the game as it is (a faster model, a
// tidier reader) must pass both; a change to the game records them again from the build before
// it: scripts/record-replays.
//
// Each game is played by simrun's own code, optimised, in the test's process: run together in
// one process, as they are when the program is started without a filter, each still plays as
// it would alone, and one test plays a game before and after another to make sure of it.

#include "SimRun.h"
#include "StateDump.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

constexpr int TURNS = 40;
constexpr int SEEDS = 3;
// The game whose whole state is compared.
constexpr const char* STATE_MISSION = "varnholm";
constexpr int STATE_SEED = 1;

std::string SourceDir()
{
    return fs::path(PALVANE_TEST_SOURCE_DIR).lexically_normal().string();
}

std::string RecordFolder()
{
    return SourceDir() + "/tests/fixtures/replays";
}

// Set to a folder, the state tests write their digests there instead of comparing them.
const char* Recording()
{
    const char* folder = getenv("PALVANE_RECORD_REPLAYS");
    return folder && *folder ? folder : nullptr;
}

std::vector<std::string> Missions()
{
    std::vector<std::string> missions;
    for (const auto& entry : fs::directory_iterator(SourceDir() + "/data/missions"))
    {
        if (entry.is_directory())
            missions.push_back(entry.path().filename().string());
    }
    std::sort(missions.begin(), missions.end());
    return missions;
}

struct Game
{
    std::string Mission;
    int Seed = 1;
    bool BPack = false;
    bool BAutosave = false;
    int Turns = TURNS;
    // A saved game to play on from, in place of a new game.
    std::string Load = "";

    // "varnholm-1-pack-autosave", the name of its recorded copy.
    std::string Name() const
    {
        return Mission + "-" + std::to_string(Seed) + (BPack ? "-pack" : "") + (BAutosave ? "-autosave" : "");
    }

    // Plays it in this process, as simrun would, whatever this process played before; its
    // lines, and its exit status in status. atEnd runs after the last turn, before the game is
    // released.
    std::string Play(int& status, const std::function<void()>& atEnd = {}) const
    {
        SimRun::Arguments arguments;
        arguments.Data = SourceDir() + "/data";
        arguments.Mission = Mission;
        arguments.Seed = Seed;
        arguments.Turns = Turns;
        arguments.BAutosave = BAutosave;
        arguments.Load = Load;
        if (BPack)
            arguments.Mods.push_back(SourceDir() + "/data/mods/campaigncraft");
        testsupport::TempFolder folder;
        const std::string path = folder / "out.txt";
        FILE* out = fopen(path.c_str(), "w");
        if (!out)
        {
            status = -1;
            return "";
        }
        SimRun run;
        status = run.Run(arguments, out, atEnd);
        fclose(out);
        return testsupport::ReadFile(path);
    }
};

std::vector<Game> Rows()
{
    std::vector<Game> rows;
    for (const std::string& mission : Missions())
        for (int seed = 1; seed <= SEEDS; ++seed)
            for (bool pack : {false, true})
                for (bool autosave : {false, true})
                    rows.push_back({mission, seed, pack, autosave});
    return rows;
}

std::string TestName(const ::testing::TestParamInfo<Game>& info)
{
    std::string name = info.param.Name();
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The first line where two texts part, both ways.
std::string FirstDifference(const std::string& recorded, const std::string& played)
{
    std::istringstream a(recorded);
    std::istringstream b(played);
    std::string x;
    std::string y;
    for (int line = 1;; ++line)
    {
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB)
            return "";
        if (!moreA || !moreB || x != y)
            return "line " + std::to_string(line) + "\n  recorded: " + (moreA ? x : "(none)") +
                   "\n  played:   " + (moreB ? y : "(none)");
    }
}

// 64-bit FNV-1a.
uint64_t Hash(uint64_t hash, const std::string& text)
{
    for (unsigned char c : text)
    {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The dump as one line per kind of item (the key's first word): its count and the hash of its
// items and figures, in the dump's order.
std::string Digest(const testsupport::StateDump& dump)
{
    std::map<std::string, std::pair<size_t, uint64_t>> kinds;
    for (const auto& [key, value] : dump)
    {
        auto& [count, hash] = kinds.try_emplace(key.substr(0, key.find(' ')), 0, 14695981039346656037ull).first->second;
        ++count;
        hash = Hash(hash, key + "=" + value + "\n");
    }
    std::string out;
    char line[128];
    for (const auto& [kind, figures] : kinds)
    {
        snprintf(line, sizeof line, "%s %zu %016llx\n", kind.c_str(), figures.first,
                 static_cast<unsigned long long>(figures.second));
        out += line;
    }
    return out;
}

// Plays the game and compares its lines with the recorded copy.
void ExpectPlayedAsRecorded(const Game& game)
{
    const std::string path = RecordFolder() + "/" + game.Name() + ".txt";
    ASSERT_TRUE(fs::exists(path)) << "no recorded copy of " << game.Name() << ": scripts/record-replays";
    int status = 0;
    const std::string played = game.Play(status);
    // The exit status is in the summary line.
    EXPECT_EQ(FirstDifference(testsupport::ReadFile(path), played), "") << game.Name();
}

// Plays the game and compares the whole state after its last turn with the recorded digest, or
// records it.
void ExpectRecordedState(const Game& game)
{
    int status = 0;
    testsupport::StateDump dump;
    game.Play(status, [&] { dump = testsupport::DumpState(); });
    ASSERT_EQ(status, 0);
    const std::string digest = Digest(dump);
    ASSERT_FALSE(digest.empty());
    std::string full;
    for (const auto& [key, value] : dump)
        full += key + "=" + value + "\n";
    const std::string name = "state-" + game.Name() + ".txt";
    if (const char* into = Recording())
    {
        testsupport::WriteFile(std::string(into) + "/" + name, digest);
        // The whole dump beside it, for comparing two builds item by item.
        testsupport::WriteFile(std::string(into) + "/" + game.Name() + ".dump", full);
        return;
    }
    const std::string path = RecordFolder() + "/" + name;
    ASSERT_TRUE(fs::exists(path)) << "no recorded state of " << game.Name() << ": scripts/record-replays";
    const std::string recorded = testsupport::ReadFile(path);
    if (recorded != digest)
    {
        // The whole dump is kept for a comparison with the recording build's.
        const std::string kept = (fs::temp_directory_path() / ("palvane-" + game.Name() + ".dump")).string();
        testsupport::WriteFile(kept, full);
        ADD_FAILURE() << "the state differs from the recorded one, per kind of item:\nrecorded:\n"
                      << recorded << "played:\n"
                      << digest << "the whole state: " << kept
                      << " (scripts/record-replays --build DIR writes the recording build's)";
    }
}

class ReplayTest : public ::testing::TestWithParam<Game>
{
};

class StateReplayTest : public ::testing::TestWithParam<Game>
{
};
} // namespace

TEST_P(ReplayTest, PlaysAsRecorded)
{
    ExpectPlayedAsRecorded(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Games, ReplayTest, ::testing::ValuesIn(Rows()), TestName);

// A game played after another in the same process plays as recorded alone, whatever the game
// before it left in the process's services (its turn, its campaign's figures, the pack's
// pictures it found, its achievements and statistics): the pack and the autosave go on and off
// between the two, and each game passes an election. The second ends in the recorded state too.
TEST(OneProcessTest, AGamePlayedAfterAnotherPlaysAsRecorded)
{
    const Game before[] = {{"varnholm", 2, true, false, 24}, {"selmarra", 1, false, true, 24}};
    const Game after[] = {{"corvenna", 2, false, false}, {STATE_MISSION, STATE_SEED, true, true}};
    int status = 0;
    before[0].Play(status);
    ASSERT_EQ(status, 0);
    ExpectPlayedAsRecorded(after[0]);
    before[1].Play(status);
    ASSERT_EQ(status, 0);
    ExpectRecordedState(after[1]);
}

// A saved game loaded after another game plays on as it does loaded first in the process, as in a
// program started afresh: the load starts from the random streams a start fills, not from those
// the last game left.
TEST(OneProcessTest, ASavedGameLoadedAfterAnotherPlaysOnAsLoadedFirst)
{
    Game loaded{"", 0, true, false, 8};
    loaded.Load = SourceDir() + "/tests/fixtures/saves/campaign_pack.xml";
    int status = 0;
    const std::string first = loaded.Play(status);
    ASSERT_EQ(status, 0) << first;
    Game{"kaldrosk", 1, false, true, 6}.Play(status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(FirstDifference(first, loaded.Play(status)), "");
}

TEST_P(StateReplayTest, EndsInTheRecordedState)
{
    ExpectRecordedState(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Games, StateReplayTest,
                         ::testing::Values(Game{STATE_MISSION, STATE_SEED, true, false},
                                           Game{STATE_MISSION, STATE_SEED, true, true}),
                         TestName);
