/*
 * Stores the program's arguments as words without spaces in one shared object, which Initialise
 * fills and HasLine searches.
 */
#include "GCommandLine.h"

#include <algorithm>

namespace
{
std::string WithoutSpaces(const char* text)
{
    std::string word = text;
    // remove only moves the kept characters forward; erase then cuts off the leftover tail.
    word.erase(std::remove(word.begin(), word.end(), ' '), word.end());
    return word;
}
} // namespace

void GCommandLine::Initialise(int argc, const char* const* argv)
{
    if (!argv)
        return;
    for (int i = 1; i < argc && argv[i]; ++i)
        Words.push_back(WithoutSpaces(argv[i]));
}

bool GCommandLine::HasLine(const std::string& word) const
{
    return std::find(Words.begin(), Words.end(), word) != Words.end();
}

GCommandLine& GGetCommandLine()
{
    static GCommandLine commandLine;
    return commandLine;
}
