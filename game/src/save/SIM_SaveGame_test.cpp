// Saving and loading a whole game of the fixture country.

#include "SIM_ChangeEvent.h"
#include "SIM_Changelog.h"
#include "SIM_CompassProgress.h"
#include "SIM_Donor.h"
#include "SIM_FinanceManager.h"
#include "SIM_Grudge.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_Minister.h"
#include "SIM_MinisterManager.h"
#include "SIM_Party.h"
#include "SIM_PartyManager.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PolicyManager.h"
#include "SIM_SpinEvent.h"
#include "SIM_SpinManager.h"
#include "SIM_Statistics.h"
#include "SIM_Voter.h"
#include "SIM_VoterFactory.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "SaveTestSupport.h"
#include "TextHelpers.h"

#include <csignal>
#include <limits>
#include <regex>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::Replace;
using testsupport::WithoutDate;

namespace
{
// The text of the first value line of that key.
std::string ValueOf(const std::string& text, const std::string& key)
{
    // A value ends at the next '<', which works because the format escapes that mark inside
    // values. In "<milit>0.25000000</milit>" the opening tag takes 7 characters, so the copy runs
    // from 7 up to the '<' at 17. A missing key gives an empty string, just as an empty value
    // does.
    const std::string open = "<" + key + ">";
    const size_t at = text.find(open);
    if (at == std::string::npos)
        return "";
    const size_t from = at + open.size();
    return text.substr(from, text.find('<', from) - from);
}
} // namespace

class RoundTripTest : public testsupport::SaveTest
{
  protected:
    // Saved, loaded into a released model, saved again: the same file but for the date.
    void ExpectRoundTrip()
    {
        // The model is released between the two saves, so what the second save holds has come out
        // of the first one's text. The loaded game is left in place for the caller's own checks.
        const std::string first = SIM_GetSaveGame().SaveToText();
        SIM_GetGameplay().Release();
        // A failed assertion here leaves this method but not the test that called it, so the
        // checks a test makes afterwards still run.
        ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(first));
        const std::string second = SIM_GetSaveGame().SaveToText();
        EXPECT_EQ(WithoutDate(first), WithoutDate(second));
        // On a mismatch both texts go to files under Home, so that diff can print the first 40
        // lines of what differs.
        if (WithoutDate(first) != WithoutDate(second))
        {
            testsupport::WriteFile(Home / "first.xml", first);
            testsupport::WriteFile(Home / "second.xml", second);
            std::system(("diff " + Home / "first.xml" + " " + Home / "second.xml" + " | head -40").c_str());
        }
        EXPECT_EQ(ErrorLog(), "");
    }
};

class CampaignRoundTripTest : public RoundTripTest
{
  protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is already in place
    // when the base class sets up.
    CampaignRoundTripTest() { BCampaign = true; }

    void SetUp() override
    {
        RoundTripTest::SetUp();
        ReadSpinActions();
    }
};

// The country with 130 more voter groups, so that every voter's weights and the name table
// make lines of thousands of characters.
class ManyGroupsRoundTripTest : public RoundTripTest
{
  protected:
    ManyGroupsRoundTripTest()
    {
        // Both are static: the first fixture made copies and extends the country, and a later one
        // in the same process reuses the folder. The flag keeps the rows from being appended twice
        // to the same file.
        static testsupport::TempFolder game;
        static bool made = false;
        if (!made)
        {
            made = true;
            std::filesystem::copy(testsupport::CountryDir(), game.Path,
                                  std::filesystem::copy_options::recursive);
            std::string groups;
            // The rows are named Club0 to Club129. The colour is quoted because its commas would
            // otherwise split it into four columns.
            for (int i = 0; i < 130; ++i)
                groups += "#,Club" + std::to_string(i) +
                          ",Club members,People of a club,group_all.dds,0,0,0.1,club," +
                          "\"100,100,100,255\",#\n";
            // The rows go into the copy, so the country the other fixtures use keeps its own
            // groups.
            testsupport::AppendToFile(game / "data/simulation/votertypes.csv", groups);
        }
        Game = game.Path;
    }
};

TEST_F(ManyGroupsRoundTripTest, LongLinesAreWrittenAndReadWhole)
{
    NewGame();
    const std::string text = SIM_GetSaveGame().SaveToText();
    // These floors prove that the lines really are long; without them the round trip could pass on
    // short lines and show nothing.
    EXPECT_GT(ValueOf(text, "hashes").size(), 1024u);
    EXPECT_GT(ValueOf(text, "groups").size(), 2048u);
    ExpectRoundTrip();
}

TEST_F(CampaignRoundTripTest, DamagedCampaignEntriesAreSkippedWithAMessage)
{
    // A fatal failure inside the helper returns only from the helper. The wrapper stops the test
    // here, before it takes the front of lists the helper was to fill.
    ASSERT_NO_FATAL_FAILURE(PlayToFirstPledge());
    SIM_ManifestoManager& manifesto = SIM_GetManifesto();
    // Triggering an action puts an <event_spun> record into the save, which is damaged below.
    SIM_GetSpinManager().Events.front()->Trigger();
    std::string text = SIM_GetSaveGame().SaveToText();
    const size_t donors = testsupport::CountOccurrences(text, "<donor>");
    // With two donors or more, one can be lost to the damage and there is still another to find in
    // its place afterwards.
    ASSERT_GE(donors, 2u);
    text = Replace(text, "<profile>", "<profile>../../", "<donor>");
    text = Replace(text, "<sym1>", "<sym1>Nobody", "</donor>");
    text = Replace(text, "<target>", "<target>Gone", "<manifesto_current>");
    text = Replace(text, "<event_spun>\n<name>", "<event_spun>\n<name>Gone");
    // Damaged entries do not make the load fail: it returns true and leaves out or mends what it
    // cannot use.
    ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(text));
    int placed = 0;
    for (const auto& donor : SIM_GetFundraising().Donors)
    {
        if (!donor)
            continue;
        ++placed;
        EXPECT_EQ(donor->Portrait.find('/'), std::string::npos);
    }
    // The profile and the sympathy are both damaged, but the count falls by one alone. The
    // profile's damage shows in the portraits above, none of which may keep a '/' from the path.
    EXPECT_EQ(static_cast<size_t>(placed), donors - 1);
    ASSERT_EQ(manifesto.CurrentPledges.size(), 1u);
    // The pledge survives with the unknown name as its target; "Gone" was put ahead of the real
    // name, so the first 4 characters are compared.
    EXPECT_EQ(manifesto.CurrentPledges.front()->Target.compare(0, 4, "Gone"), 0);
    // The one record of a used action now names nothing in the game, so no action may come back
    // marked as used.
    for (const auto& action : SIM_GetSpinManager().Events)
        EXPECT_FALSE(action->BUsed);
    for (const char* message :
         {"is not a plain file name", "sympathises with a voter group the game does not have",
          "which the game does not have, is kept without its target", "spin action [Gone"})
        EXPECT_EQ(ErrorCount(message), 1u) << message;
    // A turn is played on the loaded game, so that the pledge without a real target goes through
    // the turn's processing too.
    Turns(1);
}

// The game's own countries, with the campaign pack, through an election.
class GameDataRoundTripTest : public RoundTripTest, public ::testing::WithParamInterface<const char*>
{
  protected:
    GameDataRoundTripTest()
    {
        Game = testsupport::SourceDir();
        // Each country name given to the suite below arrives here as the parameter, and is set
        // before SetUp runs.
        Mission = GetParam();
    }

    void SetUp() override
    {
        RoundTripTest::SetUp();
        AddPack(testsupport::SourceDir() + "/data/mods/campaigncraft");
        ReadSpinActions();
        // The term is 8 turns and the test plays 9, so the save is made after the term has run
        // out.
        SIM_GetMissionOptions().TermLength = 8;
    }
};

TEST_P(GameDataRoundTripTest, ACountrySavedLoadedAndSavedAgainGivesTheSameFile)
{
    NewGame();
    Turns(9);
    ExpectRoundTrip();
}

INSTANTIATE_TEST_SUITE_P(Countries, GameDataRoundTripTest,
                         ::testing::Values("varnholm", "corvenna", "selmarra", "kaldrosk", "lorrenburg"));

TEST_F(RoundTripTest, AGameSavedLoadedAndSavedAgainGivesTheSameFile)
{
    NewGame();
    Turns(6);
    // The policies checked below are those of the loaded game, because this call released the one
    // that was played.
    ExpectRoundTrip();
    // Each policy's setting comes back as the one recorded at the end of the last turn, against
    // which the player's next change is judged.
    for (const SIM_Policy* policy : SIM_GetPolicyManager().Policies)
        EXPECT_FLOAT_EQ(policy->PPlayerInputNeuron->History[0], policy->GetSlider()) << policy->Name;
}

TEST_F(CampaignRoundTripTest, TheCampaignSectionsComeBackToo)
{
    ASSERT_NO_FATAL_FAILURE(PlayToFirstPledge());
    SIM_ManifestoManager& manifesto = SIM_GetManifesto();
    ASSERT_FALSE(SIM_GetSpinManager().Events.empty());
    SIM_GetSpinManager().Events.front()->Trigger();
    const std::string text = SIM_GetSaveGame().SaveToText();
    // The sections must hold entries before the round trip means anything: two saves with empty
    // sections would also be equal.
    for (const char* held :
         {"<manifesto_current>\n<pledge>", "<status>0</status>", "<donor>", "<event_spun>", "<perceptions>"})
        EXPECT_NE(text.find(held), std::string::npos) << held;
    ExpectRoundTrip();
    EXPECT_EQ(manifesto.CurrentPledges.size(), 1u);
}

class SaveGameTest : public testsupport::SaveTest
{
  protected:
    // The game as it would be saved, less its date.
    static std::string State() { return WithoutDate(SIM_GetSaveGame().SaveToText()); }
};

TEST_F(SaveGameTest, TextsComeBackWhateverTheyHold)
{
    SIM_MissionOptions& options = SIM_GetMissionOptions();
    // The longest name the customisation takes, with the marks the format escapes.
    const std::string ending = "eeds <> Rushes \xA3  ";
    // The name is padded with 'R' to exactly the limit: the ending has 18 characters, so the
    // padding is the limit less 18. The ending holds markup, a byte outside ASCII and two trailing
    // blanks, which must not be trimmed.
    const std::string player = std::string(TYPED_NAME_MAX_LENGTH - ending.size(), 'R') + ending;
    options.PlayerPartyName = player;
    options.OppositionPartyName = "0";
    // The party names have to be in the options before the new game starts, as its parties take
    // them from there.
    NewGame();
    options.AddOption("ODD<&>,\"OPTION\"");
    // Longer than any line a buffer of the format's sizes could hold.
    const std::string event = std::string(3000, 'Q') + "uay, \"ambush\" & <raid>";
    SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_ATTACK, event, nullptr);
    // A comma inside a name, an empty name and a name in angle brackets: the list must come back
    // as three targets, neither split at the comma nor shortened by the empty one.
    SIM_GetChangelog().Entries.back().Targets = {"a,b", "", "<c>"};
    const size_t opposition = SIM_GetPartyManager().OppositionParty->Members.size();
    const std::string text = SIM_GetSaveGame().SaveToText();
    // The name's raw brackets must not reach the file, where a reader would take '<' for the start
    // of a tag.
    EXPECT_EQ(text.find("eeds <>"), std::string::npos);

    SIM_GetGameplay().Release();
    // With the list emptied, the option can be active again after the load only if the file
    // brought it back.
    options.ActiveOptions.clear();
    ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(text));
    EXPECT_EQ(SIM_GetPartyManager().PlayerParty->Name, player);
    EXPECT_EQ(SIM_GetPartyManager().OppositionParty->Name, "0");
    // A party named "0" keeps its members: "0" alone means no party.
    EXPECT_EQ(SIM_GetPartyManager().OppositionParty->Members.size(), opposition);
    EXPECT_TRUE(options.IsOptionActive("ODD<&>,\"OPTION\""));
    const SIM_ChangeEvent& entry = SIM_GetChangelog().Entries.back();
    EXPECT_EQ(entry.Name, event);
    EXPECT_EQ(entry.Targets, (std::vector<std::string>{"a,b", "", "<c>"}));
    EXPECT_EQ(State(), WithoutDate(text));
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(SaveGameTest, EveryTruncatedSaveIsRefusedAndTheGameStaysAsItWas)
{
    NewGame();
    Turns(1);
    const std::string text = SIM_GetSaveGame().SaveToText();
    const std::string before = WithoutDate(text);
    // Every section's first and last line, cut before and after; and a spread of other places.
    std::vector<size_t> lengths = {0, 1, text.size() - 2, text.size() - 3, text.size() - 7, text.size() - 8};
    for (size_t at = text.find("\n<"); at != std::string::npos; at = text.find("\n<", at + 1))
    {
        // For "\n<voters>\n" found at 0 the '>' is at 8, so the tag is the 6 characters from 2,
        // "voters". A newline straight after the '>' marks a tag alone on its line, which opens or
        // closes a container; a value line has its value there.
        const size_t end = text.find('>', at);
        const std::string tag = text.substr(at + 2, end - at - 2);
        const bool container = text[end + 1] == '\n';
        // The records of voters, organisations and suits add no cuts of their own. With them, each
        // such record would add four lengths, and each length costs an attempt to load.
        if (container && tag != "voter" && tag != "/voter" && tag != "orgs" && tag != "/orgs" &&
            tag != "org" && tag != "/org" && tag != "suit" && tag != "/suit")
        {
            // The first cut falls just before the tag, with the line before it complete; the
            // second falls just after the tag's own newline.
            lengths.push_back(at + 1);
            lengths.push_back(end + 2);
        }
    }
    // This adds 63 cuts across the file. In a text of 64000 characters they run from 1001 to
    // 63063; the added i shifts each cut by a different amount.
    for (size_t i = 1; i < 64; ++i)
        lengths.push_back(text.size() * i / 64 + i);
    size_t refused = 0;
    for (size_t length : lengths)
    {
        // A text that lacks just its last newline still has the whole "</xml>", so it does not
        // count as truncated. The full length, which the closing tag's own line adds above, is
        // passed over here as well.
        if (length >= text.size() - 1)
            continue;
        EXPECT_FALSE(SIM_GetLoadGame().ProcessGameText(text.substr(0, length))) << length;
        ++refused;
    }
    // The fixed lengths and the spread give at most 69 cuts, so more than 150 proves that the
    // search for section lines found its share.
    EXPECT_GT(refused, 150u);
    EXPECT_EQ(State(), before);
    // One message for each refused text, no fewer and no more. A complaint about a missing tag
    // would mean that a cut text had got as far as having its sections read.
    EXPECT_EQ(ErrorCount("cannot be loaded"), refused);
    EXPECT_EQ(ErrorCount("missing tag"), 0u);
}

TEST_F(SaveGameTest, AFileThatFailsTheCheckIsRefusedWithItsReason)
{
    NewGame();
    const std::string text = SIM_GetSaveGame().SaveToText();
    const std::string before = WithoutDate(text);
    const size_t voters = text.find("<voters>");
    // The 10 is the length of "</voters>\n", so the section is cut out together with its last
    // newline and the lines around it stay whole.
    const size_t votersEnd = text.find("</voters>\n") + 10;
    // The second text loses "\n</xml>\n", 8 characters, and gets its newline back: all its lines
    // are complete and just the closing tag is absent. The others end properly and are refused for
    // what is inside them.
    const std::pair<std::string, const char*> files[] = {
        {"", "does not end with"},
        {text.substr(0, text.size() - 8) + "\n", "does not end with"},
        {text.substr(0, voters) + text.substr(votersEnd), "the section \"voters\" is missing"},
        {Replace(text, "<name>marshland</name>", "<name>atlantis</name>"),
         "its mission [atlantis] is not installed"},
        {Replace(text, "</changelog>", "</changelo>"), "closes what is not open: [</changelo>]"},
    };
    for (const auto& [file, reason] : files)
    {
        // Two of the texts share the reason "does not end with", so the count must grow by one for
        // each text rather than equal one.
        const size_t reported = ErrorCount(reason);
        EXPECT_FALSE(SIM_GetLoadGame().ProcessGameText(file)) << reason;
        EXPECT_EQ(ErrorCount(reason), reported + 1) << reason;
    }
    EXPECT_EQ(State(), before);
}

TEST_F(SaveGameTest, EntriesTheGamesDataLacksAreSkippedWithAMessageAndTheGamePlaysOn)
{
    NewGame();
    Turns(2);
    std::string text = SIM_GetSaveGame().SaveToText();
    // The search starts at the first <minister> because other records, such as donors, have a
    // <sym1> too. The value found is the group number that is replaced below.
    const std::string sympathy = ValueOf(text.substr(text.find("<minister>")), "sym1");
    const int ministers = static_cast<int>(SIM_GetMinisters().Ministers.size());
    text = Replace(text, "<party>Reed Party</party>", "<party>Nobody</party>");
    // Weights are written as "number = weight,", so this makes one voter's entry point to a group
    // number that the name table does not hold.
    text = Replace(text, "<groups>0 = ", "<groups>99 = ");
    text = Replace(text, "<org>\n<name>", "<org>\n<name>Nowhere");
    // Putting a word ahead of a name makes a name that the game's data lacks while the record
    // stays well formed. The checks below therefore look for the start of the message, such as
    // "policy [Gone", with the rest of the real name following.
    text = Replace(text, "<policy>\n<name>", "<policy>\n<name>Gone");
    text = Replace(text, "<event>\n<name>", "<event>\n<name>Gone");
    text = Replace(text, "<votertype>\n<name>", "<votertype>\n<name>Gone");
    text = Replace(text, "<sym1>" + sympathy + "</sym1>", "<sym1>99</sym1>", "<minister>");
    text = Replace(text, "<throttle>", "<throttle>Nowhere_");
    // The second number of the entry's data is its kind, and 42 is not one the loader knows.
    text = Replace(text, "<changelog>\n",
                   "<changelog>\n<ev>\n<data>3,42,Weird</data>\n<targets></targets>\n</ev>\n");
    text = Replace(text, "<grudges>\n",
                   "<grudges>\n<grudge>\n<name>x</name>\n<guiname>Stray</guiname>\n"
                   "<decay>0.5</decay>\n<value>0.5</value>\n<target>Nowhere</target>\n</grudge>\n");

    ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(text));
    // The minister whose first sympathy became 99 is dropped, and that one alone: the other damage
    // costs no ministers.
    EXPECT_EQ(static_cast<int>(SIM_GetMinisters().Ministers.size()), ministers - 1);
    for (const char* message :
         {"party [Nobody] does not exist", "number 99 is not a voter group", "pressure group [Nowhere",
          "policy [Gone", "event [Gone", "votertype [Gone", "lacks a voter group to sympathise with",
          "[Nowhere_", "unknown kind 42", "grudge [Stray] acts on [Nowhere]"})
        EXPECT_EQ(ErrorCount(message), 1u) << message;
    // One message box for the load, not one for each problem.
    EXPECT_EQ(ErrorCount("Assertion failure"), 1u);

    Turns(1);
    EXPECT_TRUE(SIM_GetSimulation().BInitialised);
    EXPECT_FALSE(SIM_GetSaveGame().SaveToText().empty());
}

TEST_F(SaveGameTest, TheOptionalSectionsMayBeMissing)
{
    NewGame();
    Turns(1);
    // The statistic is given a value other than 0, so that the 0 expected after the load shows
    // that a missing section resets it rather than leaving what the running game held.
    SIM_GetStatistics().RestoreStatistic("ELECTIONS_APATHY", 2);
    std::string text = SIM_GetSaveGame().SaveToText();
    // Everything from <compass_progress> on is cut off, and the closing tag is put back because a
    // text without it is refused outright.
    text = text.substr(0, text.find("<compass_progress>")) + "</xml>\n";
    ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(text));
    EXPECT_TRUE(SIM_GetCompassProgress().Entries.empty());
    EXPECT_EQ(SIM_GetStatistics().GetStatistic("ELECTIONS_APATHY"), 0);
    EXPECT_EQ(ErrorLog(), "");
}

// A save copies the voters' numbers it wrote before where their bits are the same: a number
// changed since, if only in its sign (0 and -0 compare equal), is written anew, and a save
// that copies writes what a save that works every number out writes.
TEST_F(SaveGameTest, AVotersNumbersChangedSinceTheLastSaveAreWrittenAnew)
{
    NewGame();
    SIM_SaveGame& writer = SIM_GetSaveGame();
    SIM_Voter* voter = SIM_GetVoterManager().Voters.front();
    SIM_VoterType* group = SIM_GetVoterManager().Groups.front();
    // Known starting values: one that will change plainly, and two zeros that will change in their
    // sign alone.
    voter->Militancy = 0.5f;
    voter->OppositionSympathy = 0.0f;
    ASSERT_TRUE(voter->SetRawWeight(group, 0.0f));
    const std::string before = writer.SaveToText();
    // The first voter's record is the first of the file; its weight in the first group comes
    // first in its list.
    const std::string entry = ValueOf(before, "groups").substr(0, ValueOf(before, "groups").find('=') + 2);
    // The entry is the group's number with " = ", for instance "0 = ", 4 characters. The 9 more
    // are "0.000000,"; after the change below it takes 10, for the minus sign.
    ASSERT_EQ(ValueOf(before, "groups").compare(0, entry.size() + 9, entry + "0.000000,"), 0);

    voter->Militancy = 0.25f;
    voter->OppositionSympathy = -0.0f;
    ASSERT_TRUE(voter->SetRawWeight(group, -0.0f));
    const std::string copied = writer.SaveToText();
    EXPECT_EQ(ValueOf(copied, "milit"), "0.25000000");
    EXPECT_EQ(ValueOf(copied, "oppsymp"), "-0.00000000");
    EXPECT_EQ(ValueOf(copied, "groups").compare(0, entry.size() + 10, entry + "-0.000000,"), 0);
    // With the kept numbers gone, the next save has to work them all out, and its text must equal
    // the one that could copy.
    writer.KeptVoterNumbers.clear();
    EXPECT_EQ(WithoutDate(copied), State());
    EXPECT_EQ(ErrorLog(), "");
}

// A voter's number or weight, or a number of a history, that is not finite is written as 0 in
// its place, the save reports it once, and the record around it stands whole: the file loads.
TEST_F(SaveGameTest, AVotersNumbersThatAreNotFiniteAreWrittenAsZeroAndReportedOnce)
{
    NewGame();
    SIM_Policy* policy = SIM_GetPolicyManager().Policies.front();
    // The second number of the history is spoilt, so further down the check looks just after the
    // first comma.
    policy->History[1] = std::numeric_limits<float>::infinity();
    SIM_Voter* voter = SIM_GetVoterManager().Voters.front();
    SIM_VoterType* group = SIM_GetVoterManager().Groups.front();
    voter->Militancy = std::numeric_limits<float>::quiet_NaN();
    voter->Value = std::numeric_limits<float>::infinity();
    ASSERT_TRUE(voter->SetRawWeight(group, -std::numeric_limits<float>::infinity()));
    const std::string text = SIM_GetSaveGame().SaveToText();
    // The record is cut out first, so that a key missing from this voter cannot be found in the
    // next one.
    const size_t from = text.find("<voter>\n");
    const std::string record = text.substr(from, text.find("</voter>\n", from) - from);
    EXPECT_EQ(ValueOf(record, "milit"), "0.00000000");
    EXPECT_EQ(ValueOf(record, "value"), "0.00000000");
    // A number that was left alone must still have its text.
    EXPECT_NE(ValueOf(record, "invotech"), "");
    const std::string groups = ValueOf(record, "groups");
    EXPECT_EQ(groups.substr(groups.find('=') + 2, 9), "0.000000,");
    // The search for the history starts at the policy's own name line, because other records have
    // a <history> as well.
    const size_t named = text.find("<name>" + policy->Name + "</name>");
    ASSERT_NE(named, std::string::npos);
    const std::string history = ValueOf(text.substr(named), "history");
    EXPECT_EQ(history.substr(history.find(',') + 1, 6), "0.000,");
    // Four numbers were spoilt, one in the history and three on the voter, yet the save makes a
    // single report.
    EXPECT_EQ(ErrorCount("not a finite number"), 1u);
    ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(text));
    EXPECT_EQ(SIM_GetVoterManager().Voters.front()->Militancy, 0.0f);
}

TEST_F(SaveGameTest, LoadingDoesNotWriteTheStatisticsFile)
{
    NewGame();
    SIM_Statistics& statistics = SIM_GetStatistics();
    statistics.SetStatistic("ELECTIONS_APATHY", 1);
    statistics.SetStatistic("ELECTIONS_APATHY", 1); // held now: the next change is written at once
    // The file must be there before it is removed; otherwise its absence after the load would
    // prove nothing.
    ASSERT_TRUE(std::filesystem::exists(Home / "stats.ini"));
    std::filesystem::remove(Home / "stats.ini");
    ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(SIM_GetSaveGame().SaveToText()));
    EXPECT_EQ(statistics.GetStatistic("ELECTIONS_APATHY"), 1);
    EXPECT_FALSE(std::filesystem::exists(Home / "stats.ini"));
}

TEST_F(SaveGameTest, ASaveReplacesTheOldFileWholeAndAFailedOneLeavesIt)
{
    NewGame();
    ASSERT_TRUE(SIM_GetSaveGame().SaveGame("slot"));
    const std::string first = testsupport::ReadFile(SavePath("slot"));
    EXPECT_EQ(first.substr(first.size() - 7), "</xml>\n");
    // The turn makes the next save differ from the first, so the old file can be told from a new
    // one.
    Turns(1);

    // A full disk: in a child process whose files may not grow past a few kilobytes.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Growing a file past the limit raises SIGXFSZ, which by default kills the process. With
        // the signal ignored the write fails instead, and SaveGame gets to return false.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit leaves without running destructors or exit handlers, so the child does not clean
        // up folders the parent still uses. Its code is 0 for a save that succeeded and 7 for one
        // that failed.
        _exit(SIM_GetSaveGame().SaveGame("slot") ? 0 : 7);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_EQ(testsupport::ReadFile(SavePath("slot")), first);
    // The failed save must not leave a half-written file beside the old one.
    EXPECT_EQ(testsupport::Listing(GetGame().SaveDirectory), std::vector<std::string>{"slot.xml"});
    EXPECT_EQ(ErrorCount("Failed to write save game file"), 1u);

    // A save folder that is not a folder.
    const std::string folder = GetGame().SaveDirectory;
    testsupport::WriteFile(Home / "notafolder", "x");
    // The save directory now names a plain file, so no file can be created beneath it. The real
    // folder is put back afterwards for the last save.
    GetGame().SaveDirectory = Home / "notafolder";
    EXPECT_FALSE(SIM_GetSaveGame().SaveGame("slot"));
    EXPECT_EQ(ErrorCount("Failed to write save game file"), 2u);
    GetGame().SaveDirectory = folder;

    // The same name again replaces the file.
    ASSERT_TRUE(SIM_GetSaveGame().SaveGame("slot"));
    EXPECT_NE(WithoutDate(testsupport::ReadFile(SavePath("slot"))), WithoutDate(first));
    EXPECT_EQ(testsupport::Listing(GetGame().SaveDirectory), std::vector<std::string>{"slot.xml"});
}

TEST_F(SaveGameTest, SaveNamesAreCheckedByTheSaverAndTheLoader)
{
    NewGame();
    for (const char* name : {"../escaped", "sub/dir", ".hidden", "", "bad\nname"})
    {
        // Each name is tried three ways: saving, loading and reading the date. With five names
        // that makes the 15 messages counted below.
        EXPECT_FALSE(SIM_GetSaveGame().SaveGame(name)) << name;
        SIM_GetLoadGame().SaveName = name;
        EXPECT_FALSE(SIM_GetLoadGame().ProcessGameLoad()) << name;
        EXPECT_EQ(SIM_GetLoadGame().LoadDateFromFile(name), "") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(Home / "escaped.xml"));
    EXPECT_EQ(testsupport::Listing(GetGame().SaveDirectory), std::vector<std::string>{});
    EXPECT_EQ(ErrorCount("is not a plain file name"), 15u);
    EXPECT_TRUE(SIM_GetSimulation().BInitialised);
}

TEST_F(SaveGameTest, TheDateOfASaveIsReadForTheLists)
{
    EXPECT_FALSE(SIM_GetSaveGame().SaveGame("nothing")); // no game is running
    NewGame();
    ASSERT_TRUE(SIM_GetSaveGame().SaveGame("dated"));
    const std::string date = SIM_GetLoadGame().LoadDateFromFile("dated");
    EXPECT_TRUE(
        std::regex_match(date, std::regex(R"(\d{1,2}/\d{1,2}/\d{4} \(DD-MM-YYYY\) - \d{1,2}:\d{1,2})")))
        << date;
    EXPECT_EQ(SIM_GetLoadGame().LoadDateFromFile("absent"), "");
    EXPECT_EQ(ErrorCount("Failed to open save game"), 1u);
    // The lists ask it of every save: only the beginning of the file, where it stands, is read.
    SIM_LoadGame lookup;
    ASSERT_TRUE(lookup.OpenSavedFile("dated", SIM_LoadGame::HEADER_LIMIT));
    // The buffer holds exactly the limit although the file is more than ten times that size, so
    // the rest was not read.
    EXPECT_EQ(lookup.Buffer.Size, SIM_LoadGame::HEADER_LIMIT);
    EXPECT_GT(std::filesystem::file_size(SavePath("dated")), 10 * SIM_LoadGame::HEADER_LIMIT);
}

TEST_F(SaveGameTest, MinistersComeBackWithTheirPostsAndInfluences)
{
    NewGame();
    Turns(2);
    std::vector<std::pair<std::string, std::string>> cabinet;
    // A group without a minister is recorded with an empty name, so a post that was vacant must
    // come back vacant.
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
        cabinet.emplace_back(group->Name, group->GetMinister() ? group->GetMinister()->FullName : "");
    ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(SIM_GetSaveGame().SaveToText()));
    std::vector<std::pair<std::string, std::string>> loaded;
    for (SIM_PolicyGroup* group : SIM_GetPolicyGroupManager().Groups)
    {
        SIM_Minister* minister = group->GetMinister();
        loaded.emplace_back(group->Name, minister ? minister->FullName : "");
        if (!minister)
            continue;
        // The link has to hold in both directions: the group knows its minister and the minister
        // knows the post.
        EXPECT_EQ(minister->PCurrentJob, group);
        ASSERT_NE(minister->PSympathyGrudge1, nullptr);
        ASSERT_NE(minister->PSympathyGrudge2, nullptr);
        // The two sympathies need a grudge object each; if both pointers led to one object, one
        // influence would be lost.
        EXPECT_NE(minister->PSympathyGrudge1, minister->PSympathyGrudge2);
        EXPECT_EQ(minister->PSympathyGrudge1->Target, minister->PSympathyGroup1->Name);
    }
    EXPECT_EQ(loaded, cabinet);
    EXPECT_EQ(ErrorLog(), "");
}

// Saved voters name their party, so the customisation refuses two parties of one name; every
// other pair of names, an empty one among them, comes back whole.
TEST_F(SaveGameTest, PartiesComeBackWholeUnlessTheyShareAName)
{
    struct Case
    {
        const char* What;
        std::string Player, Opposition;
        bool Accepted;
    };
    const Case cases[] = {
        {"distinct", "Civic Alliance", "Common Ground", true},
        {"the player's empty", "", "Common Ground", true},
        {"the opposition's empty", "Civic Alliance", "", true},
        {"the same", "Common Ground", "Common Ground", false},
        {"both empty", "", "", false},
    };
    SIM_MissionOptions& options = SIM_GetMissionOptions();
    for (const Case& c : cases)
    {
        EXPECT_EQ(SIM_PartyManager::NamesCanBeSaved(c.Player, c.Opposition), c.Accepted) << c.What;
        options.PlayerPartyName = c.Player;
        options.OppositionPartyName = c.Opposition;
        NewGame();
        SIM_PartyManager& parties = SIM_GetPartyManager();
        const size_t player = parties.PlayerParty->Members.size();
        const size_t opposition = parties.OppositionParty->Members.size();
        // With no members in either party the counts compared below would be equal whatever the
        // load did.
        ASSERT_GT(player + opposition, 0u) << c.What;
        const std::string text = SIM_GetSaveGame().SaveToText();
        SIM_GetGameplay().Release();
        // Even a pair that the customisation refuses loads without an error; what goes wrong shows
        // in the member counts alone.
        ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(text)) << c.What;
        EXPECT_EQ(parties.PlayerParty->Name, c.Player) << c.What;
        EXPECT_EQ(parties.OppositionParty->Name, c.Opposition) << c.What;
        // A refused pair is refused for a reason: its voters all join the first party of the name.
        const bool whole =
            parties.PlayerParty->Members.size() == player && parties.OppositionParty->Members.size() == opposition;
        EXPECT_EQ(whole, c.Accepted) << c.What;
        // The loaded game is released so that the next case starts its new game from an empty
        // model.
        SIM_GetGameplay().Release();
    }
}
