// A loaded game is the game that was saved: the whole state of a game of the game's own content,
// dumped before a save and after the load into a released model, is the same.

#include "GRandom.h"
#include "SIM_Changelog.h"
#include "SIM_LoadFileBuffer.h"
#include "SIM_SpinManager.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"
#include "SaveTestSupport.h"
#include "StateDump.h"
#include "TextHelpers.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/stat.h>

namespace
{
// What a reload cannot give back, each with its reason; every other difference fails.
struct Allowed
{
    const char* Key;   // pattern of the item
    const char* Field; // the figure of that item that may differ; "" for any
    bool CampaignOnly;
    const char* Reason;
};

const Allowed ALLOWED[] = {
    {"voter \\d+", "grouporder", false,
     "the order in which a voter joined its groups: the file gives its weights in the groups' order"},
    {"voter \\d+", "history", false, "a voter's history: the file holds its value only; the history feeds nothing"},
    {"voter \\d+", "income", false,
     "a voter's income is not held: it is worked out again from the groups' incomes as loaded, which the "
     "running game's income lags by a turn"},
    {"voter \\d+", "incomeneuron", false, "the same income, before the voter's own position is added"},
    {"voter \\d+", "approval", true, "with the pack the approval weighs the income in (the line above)"},
    {"neuron (1|2|6|8|12|13|14|15|17):.*", "history", false,
     "the histories of policies' inputs and money, dilemmas, random values, events, groups' parts and "
     "ministers are held by no section; no link reads them (links average their own histories)"},
    {"minister .*", "history", false, "a minister's history, as above"},
    {"neuron 18:.*", "history", false,
     "without the pack the perceptions are not saved: the load's preparation gives them a new history"},
    {"neuron (8:random.*|6:.*)", "value", false,
     "the random values' last draws are not held (they draw again next turn), nor the dilemmas' values, "
     "which follow from them"},
    {"link 8:random > .*", "", false, "the links from the random values start from the data's input, as above"},
    {"neuron (13|14|17):.*", "activehistory", false,
     "the turns before a group's parts were first active count as active after a load; their links "
     "recorded nothing on those turns, so no average changes"},
    {"link (4|5):.* > .*", "input", false,
     "a link's input is its source's value when the source last pushed it; a source whose value changed "
     "later in the turn gives its present value on load"},
    {"link 5:.* > .*", "effect", false, "the effects of those links, as above"},
    {"random", "", false,
     "the load's preparation draws the perceptions' new histories and its last step shuffles the "
     "speeches; with the pack every loaded donor is made as a new one first"},
    {"donor \\d+", "", false, "without the pack the donors play no part and are not saved"},
};

// The figures of an item, split at ";".
std::map<std::string, std::string> Figures(const std::string& item)
{
    std::map<std::string, std::string> out;
    size_t at = 0;
    while (at <= item.size())
    {
        size_t end = item.find(';', at);
        if (end == std::string::npos)
            end = item.size();
        const std::string figure = item.substr(at, end - at);
        const size_t equals = figure.find('=');
        out[equals == std::string::npos ? "" : figure.substr(0, equals)] +=
            equals == std::string::npos ? figure : figure.substr(equals + 1);
        at = end + 1;
    }
    return out;
}

// Two figures agree when they hold the same text but for numbers within the file's precision:
// values are written with eight decimals, voters' weights with six, the funds with four, so a
// figure derived from them may differ in its last places.
bool Agree(const std::string& a, const std::string& b)
{
    const auto isNumber = [](const std::string& text, size_t at)
    {
        return at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) ||
                                    (text[at] == '-' && at + 1 < text.size() &&
                                     std::isdigit(static_cast<unsigned char>(text[at + 1]))));
    };
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size())
    {
        if (isNumber(a, i) && isNumber(b, j))
        {
            char* endA = nullptr;
            char* endB = nullptr;
            const double x = std::strtod(a.c_str() + i, &endA);
            const double y = std::strtod(b.c_str() + j, &endB);
            if (std::fabs(x - y) > 1e-5)
                return false;
            i = static_cast<size_t>(endA - a.c_str());
            j = static_cast<size_t>(endB - b.c_str());
            continue;
        }
        if (a[i++] != b[j++])
            return false;
    }
    return i == a.size() && j == b.size();
}

bool IsAllowed(const std::string& key, const std::string& field, bool campaign)
{
    static const std::vector<std::regex> keys = []
    {
        std::vector<std::regex> out;
        for (const Allowed& allowed : ALLOWED)
            out.emplace_back(allowed.Key);
        return out;
    }();
    for (size_t i = 0; i < std::size(ALLOWED); ++i)
    {
        const Allowed& allowed = ALLOWED[i];
        if (allowed.CampaignOnly && !campaign)
            continue;
        if (std::string(allowed.Key).rfind("donor", 0) == 0 && campaign)
            continue;
        if ((!*allowed.Field || field == allowed.Field) && std::regex_match(key, keys[i]))
            return true;
    }
    return false;
}

// Every difference that is not allowed, with both figures.
std::vector<std::string> Unexplained(const testsupport::StateDump& before, const testsupport::StateDump& after,
                                     bool campaign)
{
    std::vector<std::string> out;
    for (const auto& [key, value] : before)
    {
        auto found = after.find(key);
        if (found == after.end())
        {
            out.push_back(key + ": missing after the load");
            continue;
        }
        if (found->second == value)
            continue;
        const auto a = Figures(value);
        const auto b = Figures(found->second);
        for (const auto& [field, figure] : a)
        {
            auto other = b.find(field);
            const std::string second = other == b.end() ? "(none)" : other->second;
            if (!Agree(second, figure) && !IsAllowed(key, field, campaign))
                out.push_back(key + " " + field + ": " + figure.substr(0, 300) + " | " + second.substr(0, 300));
        }
    }
    for (const auto& [key, value] : after)
        if (!before.count(key))
            out.push_back(key + ": only after the load");
    return out;
}
} // namespace

class LoadStateTest : public testsupport::SaveTest, public ::testing::WithParamInterface<std::tuple<const char*, bool>>
{
  protected:
    LoadStateTest()
    {
        Game = testsupport::SourceDir();
        Mission = std::get<0>(GetParam());
    }

    void SetUp() override
    {
        SaveTest::SetUp();
        if (std::get<1>(GetParam()))
            AddPack(testsupport::SourceDir() + "/data/mods/campaigncraft");
        ReadSpinActions();
    }
};

TEST_P(LoadStateTest, TheStateAfterALoadIsTheStateSaved)
{
    const bool campaign = std::get<1>(GetParam());
    NewGame();
    Turns(3);
    const testsupport::StateDump before = testsupport::DumpState();
    const std::string text = SIM_GetSaveGame().SaveToText();
    SIM_GetGameplay().Release();
    ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(text));
    const std::vector<std::string> differences = Unexplained(before, testsupport::DumpState(), campaign);
    EXPECT_TRUE(differences.empty()) << differences.size() << " differences, the first:\n"
                                     << [&]
    {
        std::string out;
        for (size_t i = 0; i < differences.size() && i < 40; ++i)
            out += differences[i] + "\n";
        return out;
    }();
    EXPECT_EQ(ErrorLog(), "");
}

INSTANTIATE_TEST_SUITE_P(Countries, LoadStateTest, ::testing::Combine(::testing::Values("varnholm"), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, bool>>& info)
                         { return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "_pack" : ""); });

using testsupport::Replace;

namespace
{
// The text with the value of the first line of that key (after the first occurrence of after)
// replaced by value.
std::string WithValue(const std::string& text, const std::string& key, const std::string& value,
                      const std::string& after = "")
{
    const std::string open = "<" + key + ">";
    const size_t start = after.empty() ? 0 : text.find(after);
    const size_t at = start == std::string::npos ? start : text.find(open, start);
    const size_t end = at == std::string::npos ? at : text.find("</" + key + ">\n", at);
    EXPECT_NE(end, std::string::npos) << key;
    return end == std::string::npos ? text : text.substr(0, at + open.size()) + value + text.substr(end);
}

// Everything from the first occurrence of from up to (not including) the first occurrence of
// until after it, removed.
std::string Cut(const std::string& text, const std::string& from, const std::string& until)
{
    const size_t at = text.find(from);
    const size_t end = at == std::string::npos ? at : text.find(until, at + from.size());
    EXPECT_NE(end, std::string::npos) << from;
    return end == std::string::npos ? text : text.substr(0, at) + text.substr(end);
}
} // namespace

// The fixture country, a turn in: every damaged file is refused with its reason and the running
// game stays as it was.
class DamagedFileTest : public testsupport::SaveTest
{
  protected:
    struct Case
    {
        std::string File;
        std::string Reason;
        bool BBeforeRelease = false; // found before the running game is let go, or while the file is read
    };

    // Each file refused with its reason, the running game (saved as text) the same afterwards.
    void ExpectEachRefused(const std::string& text, const std::vector<Case>& cases)
    {
        const testsupport::StateDump before = testsupport::DumpState();
        const std::string saved = testsupport::WithoutDate(text);
        for (const Case& damaged : cases)
        {
            SCOPED_TRACE(damaged.Reason);
            const size_t reported = ErrorCount(damaged.Reason);
            const size_t refused = ErrorCount("cannot be loaded");
            EXPECT_FALSE(SIM_GetLoadGame().ProcessGameText(damaged.File));
            EXPECT_GT(ErrorCount(damaged.Reason), reported) << SIM_GetLoadGame().Refusal;
            EXPECT_EQ(ErrorCount("cannot be loaded"), refused + 1);
            EXPECT_EQ(testsupport::WithoutDate(SIM_GetSaveGame().SaveToText()), saved);
            // Refused before anything changed, the game is the very same; refused while it was
            // read, the game is put back from itself, with the differences a load has (listed
            // above).
            if (damaged.BBeforeRelease)
                EXPECT_EQ(testsupport::DumpDifferences(before, testsupport::DumpState()), std::vector<std::string>{});
            else
                EXPECT_EQ(Unexplained(before, testsupport::DumpState(), false), std::vector<std::string>{});
        }
        EXPECT_EQ(ErrorCount("could not be restored"), 0u);
    }
};

TEST_F(DamagedFileTest, EachIsRefusedWithItsReasonAndTheRunningGameStaysAsItWas)
{
    NewGame();
    Turns(1);
    const std::string text = SIM_GetSaveGame().SaveToText();
    const size_t voters = text.find("<voter>\n");
    const std::string voter = text.substr(voters, text.find("</voter>\n", voters) + 9 - voters);
    std::string manyVoters = voter;
    for (int i = 0; i < 11; ++i)
        manyVoters += manyVoters; // 2048 of them
    // Those found before the running game is let go come first: the game is then the very same.
    const std::vector<Case> cases = {
        // Cut short, with and without an end line.
        {text.substr(0, text.size() / 2), "does not end with", true},
        {text.substr(0, text.find("\n", text.size() / 2) + 1) + "</xml>\n", "is not closed", true},
        {text.substr(0, text.find("</voter>\n") + 9) + text.substr(text.find("</policies>\n")),
         "closes what is not open: [</policies>]", true},
        // A stray container.
        {Replace(text, "</policies>\n", "</policies>\n<extra>\n</extra>\n"), "\"situations\" is missing", true},
        // A record cut short: its closing line is there, its last lines are not.
        {Cut(text, "<groups>", "</voter>"), "expected <groups> but found </voter>", false},
        // Counts that disagree with the lines that follow.
        {Replace(text, "<num_options>0</num_options>", "<num_options>2</num_options>"),
         "expected <0> but found </mission>", false},
        // Whole numbers out of their range.
        {Replace(text, "<currentturn>1</currentturn>", "<currentturn>2147483647</currentturn>"),
         "<currentturn> 2147483647 is outside", false},
        {Replace(text, "<churn>", "<churn>-"), "the whole number <churn> -", false},
        {Replace(text, "<lastvote>", "<lastvote>7"), "<lastvote> 7", false},
        {Replace(text, "<turnssincelastevent>", "<turnssincelastevent>99999999"),
         "<turnssincelastevent> 99999999", false},
        // Numbers that are not finite.
        {WithValue(text, "milit", "nan"), "not finite ('nan", false},
        {WithValue(text, "val", "1e39", "<policy>"), "not finite ('1e39", false},
        // A stray line among records.
        {Replace(text, "</policy>\n", "</policy>\n<note>x</note>\n"), "unexpected <note> before </policies>",
         false},
        // What every game has.
        {Cut(text, "<voter>\n", "</voters>"), "holds no voters", false},
        {Replace(text, "</voters>", manyVoters + "</voters>"), "more voters than the pool", false},
        {Cut(text, "<party>\n", "<party>\n"), "has no opposition party", false},
        // Whole numbers in lists, checked as single ones are.
        {WithValue(text, "member_history", "99999999999,0,0,0,0,0,0,0,0,0,"), "<member_history> 99999999999 is outside",
         false},
        {WithValue(text, "activist_history", "0,-1000001,"), "<activist_history> -1000001 is outside", false},
        {WithValue(text, "activehistory", "1,0,2147483648,"), "<activehistory> 2147483648 is outside", false},
        // Values that are no numbers at all, or nothing.
        {WithValue(text, "currentturn", "abc"), "<currentturn> 'abc' is not a number", false},
        {WithValue(text, "turnssincelastevent", ""), "<turnssincelastevent> '' is not a number", false},
        {WithValue(text, "memberslastturn", "12x"), "<memberslastturn> '12x' is not a number", false},
        {WithValue(text, "difficulty", ""), "the number <difficulty> '' is not a number", false},
        {WithValue(text, "member_history", "1,,3,"), "<member_history> '' is not a number", false},
        {WithValue(text, "history", "0.5,x,", "<policy>"), "the number <history> 'x' is not a number", false},
        // Empty lists, which the game never writes.
        {WithValue(text, "history", "", "<policy>"), "the list <history> is empty", false},
        {WithValue(text, "member_history", ""), "the list <member_history> is empty", false},
        // Party names no player could have typed.
        {WithValue(text, "guiname", std::string(TYPED_NAME_MAX_LENGTH + 1, 'n'), "<party>"),
         "is 1000 characters long, more than 999", false},
        {WithValue(text, "guiname", std::string("Heron\0League", 12), "<party>"), "holds the character 0", false},
        {WithValue(text, "guiname", "Heron\x07League", "<party>"), "holds the character 7", false},
        {WithValue(text, "guiname", "Heron\xe9League", "<party>"), "holds the character 233", false},
    };
    ExpectEachRefused(text, cases);
}

// Every name and text of a save keeps to the rule of the texts the game makes (a typed name for
// people, a shown text for the rest), and every history to the range its values can take: a
// file that breaks either is refused, naming the field, and the running game stays as it was.
TEST_F(DamagedFileTest, NamesTextsAndHistoriesTheGameCannotHaveWrittenAreRefused)
{
    NewGame();
    Turns(1);
    SIM_GetChangelog().AddEvent(SIM_ChangeEvent::CHANGE_ATTACK, "Raid", nullptr);
    const std::string text = SIM_GetSaveGame().SaveToText();
    const std::string huge(65536, 'n');
    // The fund-raising section is read whenever a file holds it: one donor, after the empty
    // manifesto that comes before it.
    const std::string group = SIM_GetVoterManager().Groups.at(0)->Name;
    const std::string other = SIM_GetVoterManager().Groups.at(1)->Name;
    const auto withDonor = [&](const std::string& name, const std::string& profile)
    {
        return Replace(text, "</xml>",
                       "<manifesto_current>\n</manifesto_current>\n<manifesto_potential>\n</manifesto_potential>\n"
                       "<fundraising>\n<player>0,</player>\n<opponent>0,</opponent>\n"
                       "<vacant_timer_0>0</vacant_timer_0>\n<vacant_timer_1>0</vacant_timer_1>\n"
                       "<vacant_timer_2>0</vacant_timer_2>\n<vacant_timer_3>0</vacant_timer_3>\n<donor>\n<name>" +
                           name + "</name>\n<profile>" + profile +
                           "</profile>\n<gen>0.5</gen>\n<hap>0.5</hap>\n<gender>0</gender>\n<sym1>" + group +
                           "</sym1>\n<sym2>" + other +
                           "</sym2>\n</donor>\n<playerdonor>0</playerdonor>\n<opponentdonor>0</opponentdonor>\n"
                           "</fundraising>\n</xml>");
    };
    ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(withDonor("Ada Quill", "donor_1.png")))
        << SIM_GetLoadGame().Refusal;
    ASSERT_NE(text.find("<grudge>"), std::string::npos);
    ASSERT_NE(text.find("<issue>"), std::string::npos);
    ASSERT_NE(text.find("<ev>"), std::string::npos);
    const std::vector<Case> cases = {
        // A person's name of every bad kind: none, far too long, a BEL as written raw, an ESC as
        // the writer would escape it; the donors' names keep to the same rule.
        {WithValue(text, "fullname", ""), "the minister's name <fullname> is empty"},
        {WithValue(text, "fullname", huge), "the minister's name <fullname> is 65536 characters long, more than 999"},
        {WithValue(text, "fullname", "Ada\x07Quill"), "the minister's name <fullname> holds the character 7"},
        {WithValue(text, "fullname", "Ada&#27;[31mQuill"), "the minister's name <fullname> holds the character 27"},
        {withDonor("Ada&#27;Quill", "donor_1.png"), "the donor's name <name> holds the character 27"},
        // A shown text of every bad kind, in the fields that hold one: a grudge's target (which
        // every grudge has), the report's cards and the change log.
        {WithValue(text, "target", "", "<grudge>"), "the grudge's target <target> is empty"},
        {WithValue(text, "target", huge, "<grudge>"), "the grudge's target <target> is 65536 characters long, more than 7992"},
        {WithValue(text, "title", "Alarm&#7;\x1b", "<issue>"), "the issue's title <title> holds the character 7"},
        {WithValue(text, "data", "1,0,Bell&#7;", "<ev>"), "the change's name <data> holds the character 7"},
        {WithValue(text, "data", "-3,0,Taxes", "<ev>"), "the turn <data> -3 is before the first"},
        // Histories beyond what their values can be: a share, money, a rate and neurons' records.
        {WithValue(text, "history", "0.5,2.5,", "<polls>"), "the number <history> 2.5 is outside"},
        {WithValue(text, "exphist", "99999999999,"), "the number <exphist> 1e+11 is outside"},
        {WithValue(text, "inthist", "0.04,3,"), "the number <inthist> 3 is outside"},
        {WithValue(text, "perc_history", "0.2,1.5,"), "the number <perc_history> 1.5 is outside"},
        {WithValue(text, "0_hist", "0,-7,"), "the number <0_hist> -7 is outside"},
        {Replace(withDonor("Ada Quill", "donor_1.png"), "<player>0,</player>", "<player>-2e9,</player>"),
         "the number <player> -2e+09 is outside"},
    };
    ExpectEachRefused(text, cases);
}

TEST_F(DamagedFileTest, OnlyARegularFileOfASaneSizeIsRead)
{
    NewGame();
    const std::string folder = GetGame().SaveDirectory;
    ASSERT_EQ(mkfifo((folder + "/pipe.xml").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder + "/zero.xml");
    std::filesystem::create_directory(folder + "/folder.xml");
    {
        // Sparse: no disk is used for it.
        std::ofstream big(folder + "/big.xml");
        big.seekp(static_cast<std::streamoff>(SIM_LoadFileBuffer::MAX_SIZE));
        big << "</xml>\n";
    }
    // A whole save outside the save folder, behind a link in it; a link to a save inside it is
    // a save like any other.
    ASSERT_TRUE(SIM_GetSaveGame().SaveGame("inside"));
    std::filesystem::copy_file(folder + "/inside.xml", Home / "outside.xml");
    std::filesystem::create_symlink(Home / "outside.xml", folder + "/outside.xml");
    std::filesystem::create_symlink("inside.xml", folder + "/alias.xml");
    const testsupport::StateDump before = testsupport::DumpState();
    const std::pair<const char*, const char*> files[] = {
        {"pipe", "is not a regular file"},
        {"zero", "is not a regular file"},
        {"folder", "is not a regular file"},
        {"big", "is larger than 64 MB"},
        {"outside", "real path lies outside"},
    };
    for (const auto& [name, reason] : files)
    {
        const size_t reported = ErrorCount(reason);
        SIM_GetLoadGame().SaveName = name;
        EXPECT_FALSE(SIM_GetLoadGame().ProcessGameLoad()) << name;
        // The rule's refusal, and the load's, which the player is shown.
        EXPECT_EQ(ErrorCount(reason), reported + 2) << name;
        EXPECT_NE(SIM_GetLoadGame().Refusal.find(reason), std::string::npos) << name;
        // Nor has it a date for the lists.
        EXPECT_EQ(SIM_GetLoadGame().LoadDateFromFile(name), "") << name;
        EXPECT_EQ(ErrorCount(reason), reported + 3) << name;
        // The lists of the load screen and the save dialog go by the same rule.
        EXPECT_EQ(SIM_LoadGame::ListedDate(folder + "/" + name + ".xml"), "") << name;
        EXPECT_EQ(ErrorCount(reason), reported + 4) << name;
    }
    EXPECT_EQ(testsupport::DumpDifferences(before, testsupport::DumpState()), std::vector<std::string>{});
    EXPECT_NE(SIM_GetLoadGame().LoadDateFromFile("alias"), "");
    EXPECT_EQ(SIM_LoadGame::ListedDate(folder + "/alias.xml"), SIM_GetLoadGame().LoadDateFromFile("alias"));
    SIM_GetLoadGame().SaveName = "alias";
    EXPECT_TRUE(SIM_GetLoadGame().ProcessGameLoad());
}

// The voters as the game writes them are read in one pass; written in any other way the reader
// accepts (blanks about the numbers, a sign, weights without the blanks about "="), they are
// read by the general reader. Every second voter written otherwise, the two readers take turns
// in one file, and the game is the very same.
TEST_F(DamagedFileTest, VotersWrittenOtherwiseLoadAsTheGameWroteThem)
{
    NewGame();
    Turns(1);
    const std::string text = SIM_GetSaveGame().SaveToText();
    // A load draws from the random streams (what the data makes afresh): each starts from the
    // same place.
    const GRandom::Position streams = GRandom::GetPosition();
    ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(text));
    const testsupport::StateDump plain = testsupport::DumpState();
    const std::string saved = testsupport::WithoutDate(SIM_GetSaveGame().SaveToText());
    const std::pair<std::string, std::string> forms[] = {
        {"<value>", "<value> "}, // a blank before a number
        {"<milit>", "<milit>+"}, // a sign (militancy is never negative)
        {"<sur>", "<sur> +"},    // a whole number with both
        {" = ", "="},            // weights without the blanks
    };
    std::string other;
    size_t voters = 0;
    for (size_t at = 0; at < text.size();)
    {
        const size_t next = std::min(text.find("<voter>\n", at + 1), text.size());
        std::string part = text.substr(at, next - at);
        if (part.rfind("<voter>\n", 0) == 0 && voters++ % 2 == 1)
        {
            for (const auto& [from, to] : forms)
            {
                const size_t found = part.find(from);
                ASSERT_NE(found, std::string::npos) << from;
                for (size_t place = found; place != std::string::npos;
                     place = part.find(from, place + to.size()))
                    part.replace(place, from.size(), to);
            }
        }
        other += part;
        at = next;
    }
    ASSERT_GT(voters, 1u);
    GRandom::SetPosition(streams);
    ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(other)) << SIM_GetLoadGame().Refusal;
    EXPECT_EQ(testsupport::DumpDifferences(plain, testsupport::DumpState()), std::vector<std::string>{});
    EXPECT_EQ(testsupport::WithoutDate(SIM_GetSaveGame().SaveToText()), saved);
    EXPECT_EQ(ErrorLog(), "");
}
