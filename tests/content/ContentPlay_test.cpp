// Every country of the game's data played by simrun for two terms with its starting policies,
// with three seeds, with and without the campaign pack: the game runs without a report and with
// every number finite, things happen (situations, events, a dilemma), and the first election is
// a contest, not a foregone conclusion.

#include "ContentSupport.h"

#include "SimrunSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using Result = testsupport::SimrunResult;
using testsupport::RunSimrun;

// The value of " key=" in a line; "" when absent.
std::string Field(const std::string& line, const std::string& key)
{
    const std::string start = key + "=";
    size_t at = line.compare(0, start.size(), start) == 0 ? 0 : line.find(" " + start);
    if (at == std::string::npos)
        return "";
    at += at == 0 ? start.size() : start.size() + 1;
    return line.substr(at, line.find(' ', at) - at);
}

std::vector<std::string> Items(const std::string& list)
{
    std::vector<std::string> items;
    if (list.empty() || list == "-")
        return items;
    size_t from = 0;
    while (from <= list.size())
    {
        const size_t comma = list.find(',', from);
        items.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return items;
}

class ContentPlayTest : public content::ContentTest,
                        public ::testing::WithParamInterface<std::tuple<std::string, int, bool>>
{
};
} // namespace

TEST_P(ContentPlayTest, TwoTermsWithTheStartingPoliciesAreAContest)
{
    const auto& [mission, seed, campaign] = GetParam();
    const int term = atoi(
        content::Value("data/missions/" + mission + "/" + mission + ".txt", "config", "term_length").c_str());
    ASSERT_GT(term, 0);
    std::vector<std::string> arguments = {"--data",    "data",
                                          "--mission", mission,
                                          "--seed",    std::to_string(seed),
                                          "--turns",   std::to_string(2 * term)};
    if (campaign)
        arguments.insert(arguments.end(), {"--mod", content::CampaignFolder()});
    const Result run = RunSimrun(arguments, Home);
    ASSERT_EQ(run.Status, 0) << run.Out << run.Err;
    const std::vector<std::string> lines = content::Lines(run.Out);
    ASSERT_FALSE(lines.empty());
    const std::string& summary = lines.back();
    ASSERT_EQ(summary.compare(0, 8, "summary "), 0) << summary;
    EXPECT_EQ(Field(summary, "errors"), "0");
    EXPECT_EQ(Field(summary, "nonfinite"), "-");
    const std::string ended = Field(summary, "ended");
    EXPECT_TRUE(ended == "turns" || ended == "termlimit" || ended == "defeat") << summary;

    std::set<std::string> situations;
    int events = 0;
    int dilemmas = 0;
    std::string firstElection;
    int turns = 0;
    for (const std::string& line : lines)
    {
        if (line.compare(0, 5, "turn=") != 0)
            continue;
        ++turns;
        events += static_cast<int>(Items(Field(line, "events")).size());
        dilemmas += static_cast<int>(Items(Field(line, "dilemmas")).size());
        for (const char* key : {"situations_started", "situations_ended"})
            for (const std::string& situation : Items(Field(line, key)))
                situations.insert(situation);
        if (firstElection.empty() && Field(line, "election") != "-")
            firstElection = Field(line, "election");
    }
    // A lost election ends the game early: one event in every six turns played.
    EXPECT_GE(events, std::max(2, turns / 6)) << run.Out;
    EXPECT_GE(dilemmas, 1) << run.Out;
    // Situations that begin or end during play; those in force throughout are counted by the
    // in-process game.
    EXPECT_GE(situations.size(), 2u) << run.Out;

    // "won:player-opposition-abstentions" or "lost:..."
    ASSERT_FALSE(firstElection.empty()) << run.Out;
    const size_t colon = firstElection.find(':');
    const size_t dash = firstElection.find('-', colon);
    const float player = strtof(firstElection.substr(colon + 1, dash - colon - 1).c_str(), nullptr);
    const float opposition = strtof(firstElection.substr(dash + 1).c_str(), nullptr);
    ASSERT_GT(player + opposition, 0);
    const float share = player / (player + opposition);
    EXPECT_GE(share, 0.2f) << firstElection;
    EXPECT_LE(share, 0.8f) << firstElection;
}

INSTANTIATE_TEST_SUITE_P(Countries, ContentPlayTest,
                         ::testing::Combine(::testing::Values("varnholm", "corvenna", "selmarra", "kaldrosk",
                                                              "lorrenburg"),
                                            ::testing::Values(1, 2, 3), ::testing::Bool()),
                         [](const auto& info)
                         {
                             return std::get<0>(info.param) + "_seed" +
                                    std::to_string(std::get<1>(info.param)) +
                                    (std::get<2>(info.param) ? "_campaign" : "");
                         });
