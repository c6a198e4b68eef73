// The reader's scanner over small texts: tags, values, record loops, lists and the name table.

#include "SIM_LoadGame.h"

#include "ModelTestSupport.h"
#include "SIM_Neuron.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

// Each test puts a small save text into the one Reader the fixture holds and then calls its
// scanning methods in the order a loader would, checking the values that come back. Failures show
// in two places: Refusal holds the reason a file is turned down, while the error log collects
// reports such as missing tags, which tests count with ErrorCount. The scanner only moves forward
// through its text, so the order of calls in a test is part of what it checks. The number tests
// skip the tags and hand strings straight to the converters.
class ScannerTest : public testsupport::ModelTest
{
  protected:
    // Returns the fixture's own Reader, not a new one, so a second Read in the same test replaces
    // the text under references taken earlier. It sets nothing but the buffer itself.
    SIM_LoadGame& Read(const std::string& text)
    {
        Reader.Buffer.LoadText(text);
        return Reader;
    }

    SIM_LoadGame Reader;
};

TEST_F(ScannerTest, ValuesAreReadByTheirKeyInOrderAndALineOutOfOrderRefusesTheFile)
{
    SIM_LoadGame& reader =
        Read("<a>\n<x>1</x>\n<y>-2.5</y>\n<name>  Fen &amp; Reed  </name>\n<raw>keep   </raw>\n</a>\n");
    EXPECT_TRUE(reader.Seek("a"));
    EXPECT_EQ(reader.ReadInt("x"), 1);
    EXPECT_FLOAT_EQ(reader.ReadFloat("y"), -2.5f);
    // By default the trailing blanks are cut, the leading ones stay and the entity is decoded;
    // passing false, as for raw below, keeps the trailing blanks too.
    EXPECT_EQ(reader.ReadText("name"), "  Fen & Reed");
    EXPECT_EQ(reader.ReadText("raw", false), "keep   ");
    EXPECT_TRUE(reader.Seek("/a"));
    EXPECT_FALSE(reader.IsRefused());
    EXPECT_EQ(ErrorLog(), "");

    // A line the reader does not take where a key belongs: the value is still found, but the
    // file is refused with the line named.
    SIM_LoadGame& extra = Read("<a>\n<extra>9</extra>\n<x>1</x>\n</a>\n");
    EXPECT_TRUE(extra.Seek("a"));
    EXPECT_EQ(extra.ReadInt("x"), 1);
    EXPECT_EQ(extra.Refusal, "expected <x> but found <extra>");
}

TEST_F(ScannerTest, AMissingTagIsReportedAndLeavesTheScannerAtTheEnd)
{
    SIM_LoadGame& reader = Read("<a>\n<x>7</x>\n</a>\n<b>\n<z>3</z>\n</b>\n");
    // The search for a key that isn't there runs through the whole text and gives 0. That uses up
    // the text, which is why the later search for b fails although <b> stands in it.
    EXPECT_EQ(reader.ReadInt("missing"), 0);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.Seek("b"));
    // With true as the second argument a failed search stays out of the log, so the count for c
    // below is 0 while b is counted once.
    EXPECT_FALSE(reader.Seek("c", true));
    EXPECT_EQ(ErrorCount("missing tag: missing"), 1u);
    EXPECT_EQ(ErrorCount("missing tag: b"), 1u);
    EXPECT_EQ(ErrorCount("missing tag: c"), 0u);
}

TEST_F(ScannerTest, RecordLoopsReadEachRecordAndStopAtTheContainersEnd)
{
    // The first list is empty; the second has a <note> between its two items.
    SIM_LoadGame& reader = Read("<list>\n</list>\n<list>\n<item>\n<v>1</v>\n</item>\n<note>x</note>\n"
                                "<item>\n<v>2</v>\n</item>\n</list>\n");
    // The number expected from each pass is also the number of the pass: no records from the first
    // list, one from the second.
    for (int expected : {0, 1})
    {
        EXPECT_TRUE(reader.Seek("list"));
        std::vector<int> values;
        // CheckNextTag only looks ahead: the item's tag is still there for the Seek that follows.
        // Each turn must move past </item>, or the next check would not start at the next record.
        while (reader.CheckNextTag("item"))
        {
            reader.Seek("item");
            values.push_back(reader.ReadInt("v"));
            reader.Seek("/item");
        }
        // After the early stop at <note> this search passes over the second item, so v = 2 is
        // never read.
        EXPECT_TRUE(reader.Seek("/list"));
        // The line between the records ends the loop, and refuses the file: the records after
        // it were not read.
        EXPECT_EQ(values.size(), static_cast<size_t>(expected));
        EXPECT_EQ(reader.Refusal, expected == 0 ? "" : "unexpected <note> before </list>");
    }
}

TEST_F(ScannerTest, AValueThatHoldsALessThanSignEndsThereInAnOlderSave)
{
    // The value stops at the first "<", giving "a"; the leftover "b" and the closing tag must not
    // keep the next key from being found.
    SIM_LoadGame& reader = Read("<r>\n<name>a<b</name>\n<next>5</next>\n</r>\n");
    EXPECT_EQ(reader.ReadText("name"), "a");
    EXPECT_EQ(reader.ReadInt("next"), 5);
}

TEST_F(ScannerTest, TagsThatNeverCloseAreNoTags)
{
    SIM_LoadGame& reader = Read("<a>\n<x>1</x>\n<unfinished");
    EXPECT_TRUE(reader.Seek("a"));
    EXPECT_EQ(reader.ReadInt("x"), 1);
    EXPECT_FALSE(reader.CheckNextTag("unfinished"));
    reader.LoadNextTag();
    EXPECT_EQ(reader.Value, "");
    EXPECT_TRUE(reader.AtEnd());
}

TEST_F(ScannerTest, ListsAndHistoriesTakeTheirCountAndNumbersThatAreNotFiniteBecomeZero)
{
    // 1e39 is a valid decimal but is above the largest float, about 3.4e38, so it counts as not
    // finite just as nan and -inf do.
    SIM_LoadGame& reader = Read("<h>0.5,nan,-inf,1e39,0.25,</h>\n<l>1,2,</l>\n<a>1,0,1,</a>\n");
    SIM_Neuron neuron;
    neuron.History[10] = 0.75f;
    reader.LoadHistory(&neuron, "h");
    EXPECT_FLOAT_EQ(neuron.History[0], 0.5f);
    EXPECT_EQ(neuron.History[1], 0.0f);
    EXPECT_EQ(neuron.History[2], 0.0f);
    EXPECT_EQ(neuron.History[3], 0.0f);
    EXPECT_FLOAT_EQ(neuron.History[4], 0.25f);
    EXPECT_FLOAT_EQ(neuron.History[10], 0.75f); // past the list: kept
    // Filled with nines to show that LoadFloatList, unlike LoadHistory, sets the entries past the
    // end of the list to zero.
    float list[4] = {9, 9, 9, 9};
    reader.LoadFloatList("l", list, 4);
    EXPECT_EQ(std::vector<float>(list, list + 4), (std::vector<float>{1, 2, 0, 0}));
    reader.LoadActiveHistory(&neuron, "a");
    EXPECT_TRUE(neuron.ActiveHistory[0]);
    EXPECT_FALSE(neuron.ActiveHistory[1]);
    EXPECT_TRUE(neuron.ActiveHistory[2]);
    EXPECT_EQ(ErrorCount("not finite"), 1u); // once per load
}

// Every number is read to the float strtod gives, bit for bit, whichever way the reader takes
// it: the game's own decimals (the quick whole-number way), longer ones, exponents, a "+",
// blanks before it, the signed zeros.
TEST_F(ScannerTest, NumbersAreReadExactlyAsStrtodReadsThem)
{
    // The fixed texts include 15 and 16 digits, the largest finite float written out in full,
    // which must not be taken for an overflow, and forms with a bare point or leading zeros.
    std::vector<std::string> texts = {"0", "-0", "-0.000000", "5.", ".5", "-.5", "0.1", "0.30000000",
                                      "123456789012345", "1234567890123456", "0.000000000000001",
                                      "99999.99999999", "340282346638528859811704183484516925440.0",
                                      "1e5", "+2.5", "  -7.25", "0.100000001490116119384765625",
                                      " 0.333278", "\t1.5", "00000000000000012.5", "-1."};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> values(-20000.0f, 20000.0f);
    char text[64];
    for (int i = 0; i < 3000; ++i)
    {
        // Dividing by 1 up to 524288 spreads the sizes from thousands down to values that print as
        // zero at three decimals, some with a minus sign.
        const float value = values(random) / static_cast<float>(1 << (i % 20));
        for (const int decimals : {3, 6, 8})
        {
            snprintf(text, sizeof(text), "%.*f", decimals, static_cast<double>(value));
            texts.push_back(text);
        }
        // Up to 8 digits before the point and 10 after it, so many of these have more than 15
        // digits.
        snprintf(text, sizeof(text), "%llu.%llu", static_cast<unsigned long long>(random() % 100000000),
                 static_cast<unsigned long long>(random()));
        texts.push_back(text);
    }
    for (const std::string& number : texts)
    {
        const float expected = static_cast<float>(std::strtod(number.c_str(), nullptr));
        // The bits are compared because 0.0 == -0.0 would let a lost sign pass.
        EXPECT_EQ(std::bit_cast<uint32_t>(Reader.ToFloat(number, "n")), std::bit_cast<uint32_t>(expected)) << number;
    }
    EXPECT_FALSE(Reader.IsRefused()) << Reader.Refusal;
}

// The voters' numbers are read in place, where the text after a number may be looked at too:
// each number is read to what PlainFloat reads from it alone, whatever follows it (a comma, a
// tag, digits past its end), and a text PlainFloat refuses is taken as no number.
TEST_F(ScannerTest, NumbersReadInPlaceAreThoseReadAlone)
{
    std::vector<std::string> texts = {"0.", "5", "-0.000000", "0.000000", "1.000000", "-1.5", "0.12345678",
                                      "1.123456789", "12345678.1234567", "1234567.12345678", "123456789012.1234",
                                      "1234567890123456", "0.1234567890123456", "-", ".5", "", "0.5e3", "1.2.3",
                                      "00000000000000012.5", "7.0000000x"};
    std::mt19937 random(11);
    std::uniform_real_distribution<float> values(-2.0f, 2.0f);
    char text[64];
    for (int i = 0; i < 4000; ++i)
    {
        // The factor reaches 2^23, so sizes go up to 16777216; with eight decimals that makes 16
        // digits.
        const float value = values(random) * static_cast<float>(1 << (i % 24));
        for (const int decimals : {3, 6, 8})
        {
            snprintf(text, sizeof(text), "%.*f", decimals, static_cast<double>(value));
            texts.push_back(text);
        }
    }
    for (const std::string& number : texts)
    {
        float alone = 0;
        const bool plain = SIM_LoadGame::PlainFloat(number, alone);
        for (const std::string after : {",0 = 1.0,", "</value>", "98765432", ""})
        {
            const std::string buffer = number + after;
            const char* const begin = buffer.data();
            const char* const stop = begin + number.size();
            // The scan runs once without a readable end and once with the end of the buffer; both
            // must agree. Digits behind stop must not join the number: "5" followed by "98765432"
            // is still 5.
            for (const char* readable : {static_cast<const char*>(nullptr), begin + buffer.size()})
            {
                double value = 0;
                const char* end = SIM_LoadGame::ScanPlainDecimal(begin, stop, value, readable);
                // Reaching stop exactly is the sign that the whole text was taken as a number; a
                // scan that ends anywhere else must match a refusal by PlainFloat.
                const bool whole = end == stop;
                EXPECT_EQ(whole, plain) << number << after;
                if (whole && plain)
                    EXPECT_EQ(std::bit_cast<uint32_t>(static_cast<float>(value)), std::bit_cast<uint32_t>(alone))
                        << number << after;
            }
        }
    }
}

TEST_F(ScannerTest, WholeNumbersAreReadAsStrtollReadsThemWithinTheLimit)
{
    // The limit itself is accepted and one past it is not. Leading blanks, zeros and a plus sign
    // are allowed, a trailing blank is not. The 20-digit number is too big even for 64 bits, yet
    // must be reported as outside the range with its digits intact.
    const struct
    {
        const char* Text;
        int32_t Value;
        const char* Refusal; // "" when read
    } cases[] = {
        {"0", 0, ""},
        {"-0", 0, ""},
        {"007", 7, ""},
        {"-42", -42, ""},
        {"1000000", 1000000, ""},
        {"-1000000", -1000000, ""},
        {"+5", 5, ""},
        {" 5", 5, ""},
        {"1000001", 0, "the whole number <n> 1000001 is outside -1000000..1000000"},
        {"-999999999", 0, "the whole number <n> -999999999 is outside -1000000..1000000"},
        {"99999999999999999999", 0, "the whole number <n> 99999999999999999999 is outside -1000000..1000000"},
        {"5 ", 0, "the whole number <n> '5 ' is not a number"},
        {"-", 0, "the whole number <n> '-' is not a number"},
        {"", 0, "the whole number <n> '' is not a number"},
        {"1.0", 0, "the whole number <n> '1.0' is not a number"},
    };
    for (const auto& c : cases)
    {
        // A new reader for each case, so that Refusal holds only what this text caused. A refused
        // text also gives 0, so the value alone can't tell it from a real "0".
        SIM_LoadGame reader;
        EXPECT_EQ(reader.ToWhole(c.Text, "n"), c.Value) << c.Text;
        EXPECT_EQ(reader.Refusal, c.Refusal) << c.Text;
    }
}

TEST_F(ScannerTest, TheNameTableAnswersItsOwnNumbersOnly)
{
    SIM_LoadGame& reader = Read("");
    reader.AddHash("Farmers", 3);
    reader.AddHash("Greens", 4);
    EXPECT_EQ(reader.HashToText(3), "Farmers");
    EXPECT_EQ(reader.HashToText(4), "Greens");
    // A number not in the table gives an empty name and one log entry; the two known numbers above
    // add none.
    EXPECT_EQ(reader.HashToText(-1), "");
    EXPECT_EQ(ErrorCount("Save hash not found"), 1u);
}

TEST_F(ScannerTest, OlderGermanSavesNamesBecomeTheirKeys)
{
    // The literal is split after \xb8 because a hex escape takes in every hex digit that follows,
    // and the "c" is one. "Richter Ernennen" differs from its neighbour only in a capital and
    // stays as it is: matching is by exact case, and names that aren't known pass through
    // unchanged.
    const std::pair<const char*, const char*> names[] = {
        {"Religi\xcb\x86se Verurteilung", "Religious Condemnation"},
        {"_Ministerieller R\xc2\xb8"
         "cktritt",
         "_MinisterialResignation"},
        {"CCONTROVERSIALMARCH", "CONTROVERSIAL MARCH"},
        {"Tierversuche verbieten", "BanAnimalTesting"},
        {"ALKOHOlWERBUNG VERBIETEN", "BAN ALCOHOL ADVERTS"},
        {"FIRMENRETTUNGSAKTION", "BAILOUTCOMPANY"},
        {"Richter ernennen", "AppointJudge"},
        {"Botschafter ernennen", "AppointAmbassador"},
        {"Richter Ernennen", "Richter Ernennen"},
        {"EelQuota", "EelQuota"},
    };
    for (const auto& [german, key] : names)
    {
        EXPECT_EQ(SIM_LoadGame::FixupGermanName(german), key);
        // The member form rewrites Value in place and must agree with the static one.
        Reader.Value = german;
        Reader.FixupGerman();
        EXPECT_EQ(Reader.Value, key);
    }
}
