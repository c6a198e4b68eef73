#pragma once
// Produces every generated data file of the game (the bitmap fonts with their width tables and
// the shared interface pictures) in memory, and writes them into a data folder.

#include <string>
#include <vector>

class AssetGenerator
{
  public:
    struct File
    {
        std::string Path; // relative to the data folder, '/' separated
        std::string Bytes;
    };

    // One bitmap font as the game loads it.
    struct FontSpec
    {
        const char* Name;     // texture name without ".dds"; the width table adds ".dds.dat"
        const char* FaceFile; // TrueType file in the font folder
        int NominalSize;
        int CellSize;
    };
    static const std::vector<FontSpec>& Fonts();

    // fontFolder holds the Open Sans faces (Debian's fonts-open-sans).
    explicit AssetGenerator(std::string fontFolder);

    // Every file, in a fixed order and with the same bytes on every run. Notes tell of glyphs
    // that were missing or drawn smaller. False with the reason when a font cannot be read.
    bool Generate(std::vector<File>& files, std::vector<std::string>& notes, std::string& error) const;

    // Writes the files under dataFolder, each through a temporary file renamed into place, so
    // an interrupted run never leaves a half-written texture behind.
    static bool WriteFiles(const std::string& dataFolder, const std::vector<File>& files, std::string& error);

  private:
    std::string FontFolder;
};
