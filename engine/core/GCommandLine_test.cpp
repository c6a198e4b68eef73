/*
 * Checks that words are stored without spaces, matched whole and by case, and added to by a second
 * Initialise.
 */
#include "GCommandLine.h"

#include <gtest/gtest.h>

TEST(GCommandLine, KeepsWordsWithoutSpacesAndMatchesExactly)
{
    GCommandLine commandLine;
    const char* argv[] = {"palvane", "-silent", "x y", " -a b ", nullptr};
    commandLine.Initialise(4, argv);
    // "x y" is not found because only the stored words lose their spaces, not the word asked for.
    // "palvane" is argv[0], which is skipped.
    const std::pair<const char*, bool> cases[] = {
        {"-silent", true}, {"xy", true},       {"-ab", true}, {"-SILENT", false},
        {"x y", false},    {"palvane", false}, {"", false},   {"-sil", false},
    };
    for (const auto& [word, found] : cases)
        EXPECT_EQ(commandLine.HasLine(word), found) << word;
}

TEST(GCommandLine, SecondInitialiseAppends)
{
    GCommandLine commandLine;
    const char* first[] = {"palvane", "-one"};
    const char* second[] = {"palvane", "-two"};
    commandLine.Initialise(2, first);
    commandLine.Initialise(2, second);
    EXPECT_TRUE(commandLine.HasLine("-one"));
    EXPECT_TRUE(commandLine.HasLine("-two"));
}

TEST(GCommandLine, WithoutArgumentsNothingMatches)
{
    const char* argv[] = {"palvane"};
    // These calls add no words, so the shared object stays unchanged for other tests.
    GGetCommandLine().Initialise(1, argv);
    GGetCommandLine().Initialise(0, nullptr);
    EXPECT_FALSE(GGetCommandLine().HasLine("palvane"));
    EXPECT_FALSE(GGetCommandLine().HasLine(""));
    EXPECT_EQ(&GGetCommandLine(), &GGetCommandLine());
}
