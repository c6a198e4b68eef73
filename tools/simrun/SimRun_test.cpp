// simrun as a program: a fixture mission played through its elections, the same lines for the
// same arguments, and the exit status for bad arguments, missing missions and reported errors.

#include "CampaignTestSupport.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

#include "SimrunSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sstream>
#include <string>
#include <vector>


namespace
{
using Result = testsupport::SimrunResult;
using testsupport::RunSimrun;

std::string CountryData()
{
    return testsupport::SourceDir() + "/tests/fixtures/rules/country/data";
}


// A final newline adds no empty entry: "a\nb\n" gives two lines. A run's count is therefore its
// turn lines plus one for the summary.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}

// The value of key=... in a line; "" when absent.
std::string Field(const std::string& line, const std::string& key)
{
    const std::string start = key + "=";
    // The leading blank keeps a key from matching the tail of a longer one. The first field has no
    // blank before it and is compared separately. For "vote" in "turn=3 vote=0.5" the blank is at
    // 6, the key at 7 and the value starts at 12.
    size_t at = line.find(" " + start);
    at = at == std::string::npos ? (line.compare(0, start.size(), start) == 0 ? 0 : at) : at + 1;
    if (at == std::string::npos)
        return "";
    const size_t from = at + start.size();
    // For the last field find gives npos; the length is then still larger than what is left, and
    // substr stops at the end of the line.
    return line.substr(from, line.find(' ', from) - from);
}

class SimRunTest : public ::testing::Test
{
  protected:
    // Passed to each RunSimrun call, and also the place where tests write their mods and missions.
    testsupport::TempFolder Folder;
};
} // namespace

// Covers repeatability and the shape of the output together: two identical runs must agree to the
// byte, and each turn line must carry the expected fields.
TEST_F(SimRunTest, FortyTurnsOfTheFixtureMissionPrintTheSameLinesTwice)
{
    const std::vector<std::string> arguments = {"--data", CountryData(), "--mission", "marshland",
                                                "--seed", "7",           "--turns",   "40"};
    const Result first = RunSimrun(arguments, Folder);
    ASSERT_EQ(first.Status, 0) << first.Out << first.Err;
    EXPECT_EQ(first.Err, "");
    const Result second = RunSimrun(arguments, Folder);
    EXPECT_EQ(second.Status, 0);
    EXPECT_EQ(first.Out, second.Out);

    const std::vector<std::string> lines = Lines(first.Out);
    // Forty turn lines and the summary.
    ASSERT_EQ(lines.size(), 41u) << first.Out;
    for (int turn = 1; turn <= 40; ++turn)
    {
        const std::string& line = lines[static_cast<size_t>(turn - 1)];
        EXPECT_EQ(Field(line, "turn"), std::to_string(turn));
        // An empty list prints as "-", so an empty string here means that the key itself is gone
        // from the line.
        for (const char* key : {"vote", "gdp", "debt", "rating", "capital", "events", "dilemmas",
                                "situations_started", "situations_ended", "ministers", "election"})
            EXPECT_NE(Field(line, key), "") << key << " in " << line;
        // No campaign without the campaign pack.
        EXPECT_EQ(Field(line, "pledges"), "-") << line;
        // Elections after every twelve turns, and the government is returned each time.
        const std::string election = Field(line, "election");
        if (turn % 12 == 0)
            EXPECT_EQ(election.compare(0, 4, "won:"), 0) << line;
        else
            EXPECT_EQ(election, "-") << line;
    }
    // The three wins are the elections of turns 12, 24 and 36.
    EXPECT_EQ(lines.back(), "summary turns=40 ended=turns elections_won=3 errors=0 nonfinite=- status=0");

    // Another seed plays another game.
    std::vector<std::string> other = arguments;
    // Index 5 is the value after "--seed"; reordering the list above would change another argument
    // instead.
    other[5] = "8";
    EXPECT_NE(RunSimrun(other, Folder).Out, first.Out);
}

// Twenty-five turns take in two elections, at turns 12 and 24, which is the least that shows a
// pledge offered, made and then judged.
TEST_F(SimRunTest, WithTheCampaignPackPledgesAreOfferedBeforeAnElectionAndJudgedAtTheNext)
{
    // The country with the campaign's constants, and the fixture pack.
    const Result result =
        RunSimrun({"--data", testsupport::CampaignGameDir() + "/data", "--mission", "marshland", "--seed",
                   "7", "--turns", "25", "--mod", testsupport::CampaignPackDir()},
                  Folder);
    ASSERT_EQ(result.Status, 0) << result.Out << result.Err;
    EXPECT_EQ(result.Err, "");
    const std::vector<std::string> lines = Lines(result.Out);
    ASSERT_EQ(lines.size(), 26u) << result.Out;
    EXPECT_EQ(lines.back(), "summary turns=25 ended=turns elections_won=2 errors=0 nonfinite=- status=0");

    // One turn before each election the offers come; the player pledges the best before the
    // count; that pledge is judged in the turn of the next election, kept or broken.
    std::string pledged;
    for (int turn = 1; turn <= 25; ++turn)
    {
        const std::string& line = lines[static_cast<size_t>(turn - 1)];
        const std::string pledges = Field(line, "pledges");
        // The offers are printed when one turn is left until the election, hence the turns just
        // before 12 and 24.
        if (turn == 11 || turn == 23)
            EXPECT_EQ(pledges.compare(0, 8, "offered:"), 0) << line;
        else if (turn == 12)
        {
            ASSERT_EQ(pledges.compare(0, 5, "made:"), 0) << line;
            pledged = pledges.substr(5);
            // Without a comma the field holds exactly one pledge, so the text kept in pledged is a
            // single name that can be searched for at turn 24.
            EXPECT_EQ(pledged.find(','), std::string::npos) << line;
        }
        else if (turn == 24)
        {
            // Either verdict will do: the test is about the pledge being judged on time, not about
            // how the country fared.
            EXPECT_TRUE(pledges.find("kept:" + pledged) != std::string::npos ||
                        pledges.find("broken:" + pledged) != std::string::npos)
                << line;
            EXPECT_NE(pledges.find("made:"), std::string::npos) << line; // the next campaign's
        }
        else
            EXPECT_EQ(pledges, "-") << line;
    }
}

// Checks only that the run succeeds and prints three turns and a summary; it does not look for a
// save file.
TEST_F(SimRunTest, AutosaveIsAcceptedAndTheGameGoesOn)
{
    const Result result = RunSimrun(
        {"--data", CountryData(), "--mission", "marshland", "--seed", "7", "--turns", "3", "--autosave"},
        Folder);
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(Lines(result.Out).size(), 4u);
}

// Goes through the stages at which a run can stop: status 2 comes from Parse, before a game is
// tried, and status 3 from Run, when the mission, the setup or the data folder fails.
TEST_F(SimRunTest, BadArgumentsAndMissingMissionsStopBeforeAGame)
{
    // In order: nothing at all, no --turns, a negative seed, a seed with a trailing letter, an
    // unknown option, and an option without its value.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--data", CountryData(), "--mission", "marshland", "--seed", "7"},
        {"--data", CountryData(), "--mission", "marshland", "--seed", "-1", "--turns", "1"},
        {"--data", CountryData(), "--mission", "marshland", "--seed", "1x", "--turns", "1"},
        {"--data", CountryData(), "--mission", "marshland", "--seed", "1", "--turns", "1", "--fast"},
        {"--data", CountryData(), "--mission", "marshland", "--seed", "1", "--turns"},
    };
    for (const auto& arguments : bad)
    {
        const Result result = RunSimrun(arguments, Folder);
        EXPECT_EQ(result.Status, 2);
        EXPECT_NE(result.Err.find("usage: simrun"), std::string::npos);
        // The usage text goes to the error stream, so a reader of the turn lines gets nothing to
        // misread.
        EXPECT_EQ(result.Out, "");
    }
    Result result =
        RunSimrun({"--data", CountryData(), "--mission", "nowhere", "--seed", "1", "--turns", "1"}, Folder);
    EXPECT_EQ(result.Status, 3);
    EXPECT_NE(result.Err.find("no mission named nowhere"), std::string::npos);
    // A mission whose data lacks what every game needs: reported, and no game is played.
    testsupport::WriteFile(Folder / "bare/data/missions/bare/bare.txt", "[config]\nname = bare\n");
    result = RunSimrun({"--data", Folder / "bare/data", "--mission", "bare", "--seed", "1", "--turns", "1"},
                       Folder);
    EXPECT_EQ(result.Status, 3);
    EXPECT_NE(result.Err.find("the new game could not be set up"), std::string::npos);
    // The log's lines are passed on even though no game began, since the run's folder, log
    // included, is removed at the end.
    EXPECT_NE(result.Err.find("simrun: reported: "), std::string::npos);
    EXPECT_EQ(result.Out, "");
    result = RunSimrun({"--data", Folder / "absent", "--mission", "marshland", "--seed", "1", "--turns", "1"},
                       Folder);
    // This one stops at the check of the data folder, before a user folder is made.
    EXPECT_EQ(result.Status, 3);
}

// The error does not stop the game: both turns and the summary are printed, and only the exit
// status turns from 0 to 1.
TEST_F(SimRunTest, AReportedErrorMakesTheRunFail)
{
    // A mod whose policy names a department the game lacks: reported when the game is set up.
    testsupport::WriteFile(
        Folder / "brokenmod/data/simulation/policies.csv",
        "#,Lighthouses,Lighthouses,OnOff,Lights on the coast.,,5,5,1,1,Harbours,10,20,,1,0,0,,"
        "#Effects\n");
    const Result result = RunSimrun({"--data", CountryData(), "--mission", "marshland", "--seed", "1",
                                     "--turns", "2", "--mod", Folder / "brokenmod"},
                                    Folder);
    EXPECT_EQ(result.Status, 1);
    const std::vector<std::string> lines = Lines(result.Out);
    ASSERT_EQ(lines.size(), 3u);
    // Together the two checks ask for a count that is present and not zero, without fixing how
    // many lines one bad policy produces.
    EXPECT_NE(lines.back().find("errors="), std::string::npos);
    EXPECT_EQ(lines.back().find("errors=0"), std::string::npos);
    EXPECT_NE(result.Err.find("simrun: reported:"), std::string::npos);
}

// Depends on the mod folders being set before the mission is looked up; in the other order
// "fenland" would not be found.
TEST_F(SimRunTest, AMissionFromAModFolderIsPlayed)
{
    // The fixture's mission under another name, in a mod of its own.
    std::string mission = testsupport::ReadFile(CountryData() + "/missions/marshland/marshland.txt");
    // 16 is the length of "name = marshland". If the fixture lacked that text, find would give
    // npos and replace would throw, failing the test.
    mission.replace(mission.find("name = marshland"), 16, "name = fenland");
    testsupport::WriteFile(Folder / "fenmod/data/missions/fenland/fenland.txt", mission);
    const Result result = RunSimrun({"--data", CountryData(), "--mission", "fenland", "--seed", "3", "--turns", "1",
                                     "--mod", Folder / "fenmod"},
                                    Folder);
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(Lines(result.Out).size(), 2u) << result.Out;
}
