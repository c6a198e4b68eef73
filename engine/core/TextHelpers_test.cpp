/*
 * Checks the text helpers mostly with tables of inputs and expected results, each row compared in
 * a loop that names the failing text. One test goes further: it reads a small CSV file row by row
 * with a GDataSource open and then looks in the error log for the file, line and field of the bad
 * number.
 */
#include "CSV.h"
#include "CSpreadsheet.h"
#include "GDebugEngine.h"
#include "TextHelpers.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

TEST(TextHelpersTest, TrimEndDropsOnlySpacesCrAndLf)
{
    struct Case
    {
        std::string Text, Expected;
    };
    // Trimming stops at the first character from the end that is not a space, CR or LF, so in "a
    // \t " the tab shields the space before it. A text of nothing but these becomes empty.
    const Case cases[] = {
        {"text \r\n", "text"},
        {"text\t", "text\t"},
        {" lead", " lead"},
        {"", ""},
        {" \r\n ", ""},
        {"a \t ", "a \t"},
        {"mid dle  ", "mid dle"},
        {std::string(3000, 'x') + "  \r\n", std::string(3000, 'x')}, // long texts are trimmed too
    };
    // Prints at most 20 characters, so the text of 3000 does not flood the report.
    for (const Case& c : cases)
        EXPECT_EQ(TrimEnd(c.Text), c.Expected) << "text: " << c.Text.substr(0, 20);
}

TEST(TextHelpersTest, StripSpacesRemovesEverySpaceButNoOtherWhiteSpace)
{
    EXPECT_EQ(StripSpaces(" a b  c "), "abc");
    EXPECT_EQ(StripSpaces("a\tb\r\n"), "a\tb\r\n");
}

TEST(TextHelpersTest, SplitKeyValue)
{
    struct Case
    {
        std::string Line;
        bool Split;
        std::string Key, Value;
    };
    const Case cases[] = {
        {"key = value  \r\n", true, "key", "value"},
        {"  key=a=b", true, "  key", "a=b"},        // leading spaces of the key stay
        {"key =\t value", true, "key", "\t value"}, // only spaces are skipped before the value
        {"key=", true, "key", ""},
        {"=value", true, "", "value"},
        {"no equals", false, "", ""},
    };
    for (const Case& c : cases)
    {
        // Fresh strings for each case: for the line without '=' the expected empty values show
        // that nothing was written to them.
        std::string key, value;
        EXPECT_EQ(SplitKeyValue(c.Line, key, value), c.Split) << c.Line;
        EXPECT_EQ(key, c.Key) << c.Line;
        EXPECT_EQ(value, c.Value) << c.Line;
    }
}

TEST(TextHelpersTest, NumbersFromText)
{
    EXPECT_EQ(TextToInt(" 12 "), 12);
    EXPECT_EQ(TextToInt("abc"), 0);
    // Twenty digits exceed even a 64-bit long, so the parser's own limit is met first and the
    // clamp to int follows.
    EXPECT_EQ(TextToInt("99999999999999999999"), 2147483647);
    // Written as a subtraction because 2147483648 itself does not fit an int.
    EXPECT_EQ(TextToInt("-99999999999999999999"), -2147483647 - 1);
    // Reading stops at the x and keeps the number before it.
    EXPECT_FLOAT_EQ(TextToFloat("2.5x", "test"), 2.5f);
    EXPECT_FLOAT_EQ(TextToFloat("abc", "test"), 0.0f);
}

TEST(TextHelpersTest, NonFiniteNumbersBecomeZeroAndAreReportedWithTheirFileAndLine)
{
    // In the error log, where a broken mod is seen, not only in the debug log.
    TempFolder home;
    // Sends the logs into the temporary folder, where the test reads them back.
    GetDebug().Initialise(home.Path);
    // No source is open here, so these reports begin directly with the context, "policy cost".
    // 1e39 is too large only for a float, 1e400 for a double as well.
    for (const char* text : {"nan", "inf", "-infinity", "1e39", "1e400"})
        EXPECT_EQ(TextToFloat(text, "policy cost"), 0.0f) << text;
    WriteFile(home / "rows.csv", "name,cost\n#,Ferries,0.5\n\n#,Tolls,nan\n");
    std::unique_ptr<CSpreadsheet> sheet = CSpreadsheet::Create(home / "rows.csv");
    ASSERT_EQ(sheet->Rows.size(), 2u);
    EXPECT_EQ(sheet->Where(1), home / "rows.csv line 4");
    for (size_t i = 0; i < sheet->Rows.size(); ++i)
    {
        // Lives for one round of the loop, so each row's numbers are reported under its own line
        // and no source remains open afterwards.
        const GDataSource source(sheet->Where(i));
        CSV csv;
        csv.Initialise(sheet->Rows[i], ',');
        // Passes over the "#" and the name to reach the cost in the third field.
        csv.SkipNextToken();
        csv.SkipNextToken();
        EXPECT_EQ(csv.GetNextFloat(), i == 0 ? 0.5f : 0.0f);
    }
    EXPECT_EQ(GDataSource::Current(), "");
    // The log is closed before its file is read.
    GetDebug().Shutdown();
    const std::string errors = ReadFile(home / "debug/errors.txt");
    EXPECT_NE(errors.find(" - policy cost: number 'nan' is not a finite float, read as 0"), std::string::npos);
    EXPECT_NE(errors.find("'1e39'"), std::string::npos);
    EXPECT_NE(errors.find(home / "rows.csv line 4: CSV field: number 'nan' is not a finite float"),
              std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("line 2:"), std::string::npos);
}

// Names a player could type and texts the screens show: one rule for what each may hold.
TEST(TextHelpersTest, TextFaultsNameWhatIsWrong)
{
    struct Case
    {
        std::string Text;
        GTextRule Rule;
        bool Required;
        std::string Fault;
    };
    // Lengths are tried at the limit and one past it: 999 and 1000 for names, 7993 against 8 x 999
    // = 7992 for shown texts. The apostrophe, character 39, is refused in a name but accepted in a
    // shown text, as are the quotes, the & and the byte E9. Where a character is at fault, the
    // first bad one is named.
    const Case cases[] = {
        {"", GTextRule::TypedName, false, ""},
        {"", GTextRule::ShownText, true, "is empty"},
        {"Heron League (North) - 2nd", GTextRule::TypedName, true, ""},
        {std::string(TYPED_NAME_MAX_LENGTH, 'n'), GTextRule::TypedName, true, ""},
        {std::string(TYPED_NAME_MAX_LENGTH + 1, 'n'), GTextRule::TypedName, true, "is 1000 characters long, more than 999"},
        {"D'Arcy", GTextRule::TypedName, true, "holds the character 39, which a name cannot hold"},
        {"D'Arcy \"caf\xe9\" & co.", GTextRule::ShownText, true, ""},
        {std::string(SHOWN_TEXT_MAX_LENGTH + 1, 't'), GTextRule::ShownText, true, "is 7993 characters long, more than 7992"},
        {"bell\x07", GTextRule::ShownText, true, "holds the character 7, which a text cannot hold"},
        {"\x1b[2J", GTextRule::TypedName, true, "holds the character 27, which a name cannot hold"},
        {"tab\there", GTextRule::ShownText, true, "holds the character 9, which a text cannot hold"},
        {"del\x7f", GTextRule::ShownText, true, "holds the character 127, which a text cannot hold"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TextFault(c.Text, c.Rule, c.Required), c.Fault) << c.Text.substr(0, 40);
        // IsTypedName treats empty as acceptable, so it is compared only with rows that do not
        // require a text.
        if (c.Rule == GTextRule::TypedName && !c.Required)
        {
            EXPECT_EQ(IsTypedName(c.Text), c.Fault.empty());
        }
    }
}
