#pragma once
// The words the program was started with, so that start-up code anywhere can ask
// whether a switch was given.

#include <string>
#include <vector>

class GCommandLine
{
  public:
    GCommandLine() = default;
    virtual ~GCommandLine() = default;

    // Appends argv[1] to argv[argc - 1], each with every space removed.
    void Initialise(int argc, const char* const* argv);
    // Exact, case-sensitive match against one word.
    bool HasLine(const std::string& word) const;

  private:
    std::vector<std::string> Words;
    std::string Text;
};

GCommandLine& GGetCommandLine();
