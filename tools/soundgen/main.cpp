// palvane_soundgen: synthesises the game's sounds and music into the data folder.
// Usage: palvane_soundgen --data FOLDER [--list] [--verbose]
//   --list  prints the files it would write, one a line, and writes nothing.

#include "SoundGenerator.h"

#include <cstdio>
#include <string>

// Returns 0 on success, 1 when generating or writing fails and 2 for bad arguments.
int main(int argc, char** argv)
{
    std::string dataFolder;
    bool list = false, verbose = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        // A trailing --data with no value fails this test and falls through to the last branch,
        // which clears the folder and ends the loop, so the usage text appears even if a folder
        // was given earlier.
        if (arg == "--data" && i + 1 < argc)
            dataFolder = argv[++i];
        else if (arg == "--list")
            list = true;
        else if (arg == "--verbose")
            verbose = true;
        else
            dataFolder.clear(), i = argc;
    }
    if (dataFolder.empty())
    {
        std::fprintf(stderr, "usage: palvane_soundgen --data FOLDER [--list] [--verbose]\n");
        return 2;
    }
    std::vector<std::string> notes;
    // Listing still needs --data, because the paths are built from the folder.
    if (list)
    {
        for (const std::string& path : soundgen::OutputPaths(dataFolder, notes))
            std::printf("%s\n", path.c_str());
        return 0;
    }
    std::vector<soundgen::OutputFile> files;
    std::string error;
    // The short circuit means nothing is handed to WriteFiles unless Generate succeeded.
    if (!soundgen::Generate(dataFolder, files, notes, error) || !soundgen::WriteFiles(dataFolder, files, error))
    {
        std::fprintf(stderr, "palvane_soundgen: %s\n", error.c_str());
        return 1;
    }
    // Notes go to stderr, apart from the summary on stdout, and do not change the exit code.
    for (const std::string& note : notes)
        std::fprintf(stderr, "palvane_soundgen: note: %s\n", note.c_str());
    if (verbose)
    {
        for (const auto& file : files)
            std::printf("%s %zu bytes\n", file.Path.c_str(), file.Bytes.size());
    }
    std::printf("palvane_soundgen: %zu files in %s\n", files.size(), dataFolder.c_str());
    return 0;
}
