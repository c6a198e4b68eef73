#pragma once
// Produces every generated data file of the game (the bitmap fonts with their width tables, the
// interface pictures, icons, report and event pictures, sectors, flags and the manual) in
// memory, and writes them into a data folder.

#include "CairoCanvas.h"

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

    // Where the icon fonts and their style sheets are (Debian's fonts-materialdesignicons-webfont
    // and fonts-font-awesome).
    static std::vector<Typography::IconFont> IconFonts();

    // fontFolder holds the Open Sans faces (Debian's fonts-open-sans); sourceFolder the picture
    // list "pictures.txt" and the manual's text "manual.txt".
    AssetGenerator(std::string fontFolder, std::string sourceFolder);

    // Every file, in a fixed order and with the same bytes on every run. Notes tell of glyphs
    // that were missing or drawn smaller. False with the reason when a font cannot be read.
    bool Generate(std::vector<File>& files, std::vector<std::string>& notes, std::string& error) const;

    // Writes the files under dataFolder, each through a temporary file renamed into place, so
    // an interrupted run never leaves a half-written texture behind.
    static bool WriteFiles(const std::string& dataFolder, const std::vector<File>& files, std::string& error);

  private:
    bool DrawPictures(std::vector<File>& files, std::string& error) const;

    std::string FontFolder;
    std::string SourceFolder;
};
