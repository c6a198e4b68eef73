// palvane_assetgen: writes the generated fonts, pictures and manual into the data folder.
// Usage: palvane_assetgen --data FOLDER [--fonts FOLDER] [--sources FOLDER] [--verbose]
// The sources folder holds the picture list and the manual's text (this tool's own folder).

#include "AssetGenerator.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string dataFolder;
    std::string fontFolder = "/usr/share/fonts/truetype/open-sans";
    std::string sourceFolder = PALVANE_ASSETGEN_SOURCES;
    bool verbose = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc)
            dataFolder = argv[++i];
        else if (arg == "--fonts" && i + 1 < argc)
            fontFolder = argv[++i];
        else if (arg == "--sources" && i + 1 < argc)
            sourceFolder = argv[++i];
        else if (arg == "--verbose")
            verbose = true;
        else
        {
            std::fprintf(
                stderr,
                "usage: palvane_assetgen --data FOLDER [--fonts FOLDER] [--sources FOLDER] [--verbose]\n");
            return 2;
        }
    }
    if (dataFolder.empty())
    {
        std::fprintf(
            stderr,
            "usage: palvane_assetgen --data FOLDER [--fonts FOLDER] [--sources FOLDER] [--verbose]\n");
        return 2;
    }

    AssetGenerator generator(fontFolder, sourceFolder);
    std::vector<AssetGenerator::File> files;
    std::vector<std::string> notes;
    std::string error;
    if (!generator.Generate(files, notes, error) || !AssetGenerator::WriteFiles(dataFolder, files, error))
    {
        std::fprintf(stderr, "palvane_assetgen: %s\n", error.c_str());
        return 1;
    }
    // Notes tell how each font was laid out and which glyphs were drawn smaller to fit.
    if (verbose)
    {
        for (const std::string& note : notes)
            std::printf("note: %s\n", note.c_str());
    }
    std::printf("palvane_assetgen: %zu files in %s\n", files.size(), dataFolder.c_str());
    return 0;
}
