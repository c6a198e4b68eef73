// The same game with and without the autosave: simrun plays each of the game's countries, with
// and without the campaign pack, once reloading the autosave at the end of every turn and once
// not. Their lines agree for the turns the differences of a reload allow, and no fewer.
//
// Why they part at all: the reload draws from the random streams where the game's load does
// (the perceptions' new histories, the speeches' shuffle, with the pack the donors made anew),
// so the next turn's draws differ; and a few figures the saved game does not hold (the random
// values' last draws, the voters' income lag) are worked out again on load.

#include "ModelTestSupport.h"
#include "SimrunSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace
{
struct Mission
{
    const char* Name;
    bool BPack;
    size_t AgreedTurns; // the turns whose lines agree, as the reload stands now
};

// The turn lines of a run.
std::vector<std::string> TurnLines(const std::string& out)
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("turn=", 0) == 0)
            lines.push_back(line);
    return lines;
}

constexpr int TURNS = 6;
} // namespace

class AutosaveAgreementTest : public ::testing::TestWithParam<Mission>
{
  protected:
    std::vector<std::string> Play(bool autosave)
    {
        const Mission& mission = GetParam();
        const std::string data = testsupport::SourceDir() + "/data";
        std::vector<std::string> arguments = {"--data",  data, "--mission", mission.Name, "--seed", "1",
                                              "--turns", std::to_string(TURNS)};
        if (mission.BPack)
            arguments.insert(arguments.end(), {"--mod", data + "/mods/campaigncraft"});
        if (autosave)
            arguments.push_back("--autosave");
        testsupport::TempFolder folder;
        const testsupport::SimrunResult result = testsupport::RunSimrun(arguments, folder);
        EXPECT_EQ(result.Status, 0) << result.Err;
        return TurnLines(result.Out);
    }
};

TEST_P(AutosaveAgreementTest, TheLinesAgreeForTheTurnsTheReloadAllows)
{
    const std::vector<std::string> plain = Play(false);
    const std::vector<std::string> reloaded = Play(true);
    ASSERT_EQ(plain.size(), static_cast<size_t>(TURNS));
    ASSERT_EQ(reloaded.size(), static_cast<size_t>(TURNS));
    size_t agreed = 0;
    while (agreed < plain.size() && plain[agreed] == reloaded[agreed])
        ++agreed;
    EXPECT_GE(agreed, GetParam().AgreedTurns) << "the first line apart:\n"
                                              << (agreed < plain.size() ? plain[agreed] : "") << "\n"
                                              << (agreed < reloaded.size() ? reloaded[agreed] : "");
    // Printed for the record of how far they agree.
    std::printf("%s%s: %zu of %d turns agree\n", GetParam().Name, GetParam().BPack ? " with the pack" : "", agreed,
                TURNS);
}

INSTANTIATE_TEST_SUITE_P(Countries, AutosaveAgreementTest,
                         ::testing::Values(Mission{"varnholm", false, 1}, Mission{"varnholm", true, 1},
                                           Mission{"corvenna", false, 1}, Mission{"corvenna", true, 1},
                                           Mission{"selmarra", false, 1}, Mission{"selmarra", true, 1}),
                         [](const ::testing::TestParamInfo<Mission>& info)
                         { return std::string(info.param.Name) + (info.param.BPack ? "_pack" : ""); });
