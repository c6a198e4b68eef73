#include "AssetGenerator.h"

#include "DDSWriter.h"
#include "FontBaker.h"
#include "InterfaceArt.h"
#include "JpegWriter.h"
#include "ParticleArt.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace
{
const char* const FontTextureFolder = "bitmaps/fonts/";
const char* const FontWidthFolder = "fonts/";
const char* const InterfaceFolder = "bitmaps/interface/";
} // namespace

const std::vector<AssetGenerator::FontSpec>& AssetGenerator::Fonts()
{
    static const std::vector<FontSpec> fonts = {
        {"Open Sans Semibold_24", "OpenSans-Semibold.ttf", 24, 30},
        {"Open Sans ExtraBold_36", "OpenSans-ExtraBold.ttf", 36, 45},
        {"Open Sans Bold_24", "OpenSans-Bold.ttf", 24, 30},
        {"Open Sans ExtraBold_32", "OpenSans-ExtraBold.ttf", 32, 36},
    };
    return fonts;
}

AssetGenerator::AssetGenerator(std::string fontFolder) : FontFolder(std::move(fontFolder)) {}

bool AssetGenerator::Generate(std::vector<File>& files, std::vector<std::string>& notes,
                              std::string& error) const
{
    files.clear();
    for (const FontSpec& font : Fonts())
    {
        const std::string face = FontFolder + "/" + font.FaceFile;
        for (int scale : {1, 2})
        {
            FontBaker::Result baked;
            if (!FontBaker::Bake(face, font.NominalSize, font.CellSize, scale, baked, error))
                return false;
            const std::string texture = std::string(font.Name) + (scale == 2 ? "x2" : "") + ".dds";
            for (const std::string& note : baked.Notes)
                notes.push_back(texture + ": " + note);
            files.push_back({FontTextureFolder + texture, DDSWriter::Encode(baked.Texture, false)});
            if (scale == 1)
                files.push_back({FontWidthFolder + texture + ".dat", FontBaker::EncodeWidths(baked.Widths)});
        }
    }

    for (const InterfaceArt::Picture& picture : InterfaceArt::DrawTextures())
        files.push_back({InterfaceFolder + picture.Name, DDSWriter::Encode(picture.Image, picture.MipMaps)});
    files.push_back({ParticleArt::FILE_NAME, DDSWriter::Encode(ParticleArt::SoftDot(), true)});

    const Canvas backdrop = InterfaceArt::DrawBackdrop();
    const std::string jpeg = JpegWriter::Encode(backdrop.ToRGB(Colour{1, 1, 1, 1}), backdrop.Width(),
                                                backdrop.Height(), 85, error);
    if (jpeg.empty())
        return false;
    files.push_back({std::string(InterfaceFolder) + "ui_mainmenu_backdrop.jpg", jpeg});
    return true;
}

bool AssetGenerator::WriteFiles(const std::string& dataFolder, const std::vector<File>& files,
                                std::string& error)
{
    namespace fs = std::filesystem;
    for (const File& file : files)
    {
        const fs::path target = fs::path(dataFolder) / file.Path;
        const fs::path temporary = target.string() + ".tmp";
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (ec)
        {
            error = "cannot create " + target.parent_path().string() + ": " + ec.message();
            return false;
        }
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(file.Bytes.data(), static_cast<std::streamsize>(file.Bytes.size()));
            out.close();
            if (!out)
            {
                fs::remove(temporary, ec);
                error = "cannot write " + temporary.string();
                return false;
            }
        }
        fs::rename(temporary, target, ec);
        if (ec)
        {
            fs::remove(temporary, ec);
            error = "cannot replace " + target.string();
            return false;
        }
    }
    return true;
}
