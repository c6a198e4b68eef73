/*
 * Draws the game's data files in memory and writes them out as a separate step. Generate fills one
 * list of paths and bytes: fonts first, then art that needs no input text, then DrawPictures,
 * which follows the sections of pictures.txt and ends with the manual. The helpers at the top
 * share one pattern: they append a finished file on success, or return false with the reason in
 * error, and the caller stops there. Sections depend on each other, so order matters: flags come
 * before the countries and compass badges that name them. WriteFiles takes the finished list and
 * replaces the files on disk one by one.
 */
#include "AssetGenerator.h"

#include "AttackArt.h"
#include "DonorArt.h"
#include "DDSWriter.h"
#include "FontBaker.h"
#include "InterfaceArt.h"
#include "JpegWriter.h"
#include "PictureArt.h"
#include "PictureList.h"
#include "ParticleArt.h"
#include "PortraitArt.h"
#include "VoterArt.h"
#include "SpeechArt.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace
{
const char* const FontTextureFolder = "bitmaps/fonts/";
const char* const FontWidthFolder = "fonts/";
const char* const InterfaceFolder = "bitmaps/interface/";
const char* const IconFolder = "bitmaps/icons/";
const char* const PictureFolder = "bitmaps/pictures/";
const char* const SectorFolder = "bitmaps/sectors/";
const char* const CountryFolder = "bitmaps/missions/";
const char* const AttackFolder = "bitmaps/attacks/";
const int JpegQuality = 88;

// An empty result from the encoder is the sign of failure, and error then comes from the encoder.
// Nothing is appended in that case, so the list doesn't gain an empty file. rgb must match width
// and height.
bool Jpeg(std::vector<AssetGenerator::File>& files, const std::string& path, const std::vector<uint8_t>& rgb,
          int width, int height, std::string& error)
{
    const std::string bytes = JpegWriter::Encode(rgb, width, height, JpegQuality, error);
    if (bytes.empty())
        return false;
    files.push_back({path, bytes});
    return true;
}

std::string Where(const PictureList::Entry& entry)
{
    return "pictures.txt:" + std::to_string(entry.Line) + ": ";
}

const char* const GLYPH_AND_COLOUR = "expected a known glyph and a colour";

// The colour of an entry that holds a glyph and a colour; false when it holds anything else.
bool EntryColour(const PictureList::Entry& entry, uint32_t& colour)
{
    // The count is tested first, so Values[1] is read only when it exists. The glyph name itself
    // isn't checked here; the drawing call that follows refuses an unknown one.
    return entry.Values.size() == 2 && PictureList::Colour(entry.Values[1], colour);
}

// Draws an entry into the canvas; false, with why, when the entry cannot be drawn.
using DrawEntry = std::function<bool(const PictureList::Entry& entry, Canvas& out, std::string& why)>;

// A section of pictures drawn from a glyph, alone or with a colour, by that member of the art.
DrawEntry Glyph(const PictureArt& art, bool (PictureArt::*draw)(const std::string&, Canvas&) const)
{
    // art is captured by reference, so the returned function must not outlive it. DrawPictures
    // uses each one within a single DrawSection call, while its art is still in scope.
    return [&art, draw](const PictureList::Entry& entry, Canvas& out, std::string& why)
    {
        // Set before the attempt because the drawing call only answers yes or no. DrawSection
        // reads why only after a false, so the text does no harm on success.
        why = "unknown glyph " + entry.Values[0];
        return (art.*draw)(entry.Values[0], out);
    };
}

DrawEntry ColouredGlyph(const PictureArt& art,
                        bool (PictureArt::*draw)(const std::string&, uint32_t, Canvas&) const)
{
    return [&art, draw](const PictureList::Entry& entry, Canvas& out, std::string& why)
    {
        uint32_t colour = 0;
        why = GLYPH_AND_COLOUR;
        // A wrong number of values, a malformed colour and an unknown glyph all end in the same
        // message, and the art isn't called unless the first two are right.
        return EntryColour(entry, colour) && (art.*draw)(entry.Values[0], colour, out);
    };
}

// Each entry of the section drawn into a texture with mip levels under the folder; the first
// entry that cannot be drawn stops the walk.
bool DrawSection(const PictureList& list, const char* section, const std::string& folder,
                 const DrawEntry& draw, std::vector<AssetGenerator::File>& files, std::string& error)
{
    for (const PictureList::Entry& entry : list.Section(section))
    {
        // The 1 by 1 size is only a start: the drawing call decides the real one, for example 128
        // by 128 for an icon and 64 by 64 for an effect. A fresh canvas per entry keeps one
        // picture out of the next.
        Canvas picture(1, 1);
        std::string why;
        if (!draw(entry, picture, why))
        {
            error = Where(entry) + why;
            return false;
        }
        // The entry's key is the file name with its extension, so "icons_incometax.dds" under
        // [icons] becomes "bitmaps/icons/icons_incometax.dds". Files drawn before a failing entry
        // stay in the list.
        files.push_back({folder + entry.Key, DDSWriter::Encode(picture, true)});
    }
    return true;
}

// A card of the report and event pictures: a glyph on a colour.
bool SceneCard(const PictureArt& art, const PictureList::Entry& entry, CairoCanvas& card, std::string& error)
{
    uint32_t colour = 0;
    if (EntryColour(entry, colour) && art.Scene(entry.Values[0], colour, card))
        return true;
    error = Where(entry) + GLYPH_AND_COLOUR;
    return false;
}

// The last flag of that name under [flags], or null.
const PictureArt::FlagDesign*
FindFlag(const std::vector<std::pair<std::string, PictureArt::FlagDesign>>& flags, const std::string& name)
{
    const PictureArt::FlagDesign* found = nullptr;
    for (const auto& known : flags)
        if (known.first == name)
            found = &known.second;
    return found;
}
} // namespace

std::vector<Typography::IconFont> AssetGenerator::IconFonts()
{
    // These are absolute paths, unlike the text faces, which are looked up in FontFolder. Each
    // font comes with its style sheet because the picture list names glyphs as the sheet does,
    // such as "mdi-bank" or "fa-globe".
    return {
        {"mdi-", "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
         "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css"},
        {"fa-", "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
         "/usr/share/fonts-font-awesome/css/font-awesome.css"},
    };
}

const std::vector<AssetGenerator::FontSpec>& AssetGenerator::Fonts()
{
    // Built once and handed out by reference. The two numbers are the nominal size and the cell
    // size in pixels at scale 1: the first font has size 24 in cells of 30, so its double texture
    // uses cells of 60. Each advance width must stay below the cell size.
    static const std::vector<FontSpec> fonts = {
        {"Open Sans Semibold_24", "OpenSans-Semibold.ttf", 24, 30},
        {"Open Sans ExtraBold_36", "OpenSans-ExtraBold.ttf", 36, 45},
        {"Open Sans Bold_24", "OpenSans-Bold.ttf", 24, 30},
        {"Open Sans ExtraBold_32", "OpenSans-ExtraBold.ttf", 32, 36},
    };
    return fonts;
}

// Only stores the folders; a wrong one shows up as a failure of Generate, where the files are
// first read.
AssetGenerator::AssetGenerator(std::string fontFolder, std::string sourceFolder)
    : FontFolder(std::move(fontFolder)), SourceFolder(std::move(sourceFolder))
{
}

// Clears files but appends to notes, so notes from an earlier call remain. After a false, files
// holds whatever was made before the failure and is not a complete set to write.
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
            // Gives "Open Sans Bold_24.dds" at scale 1 and "Open Sans Bold_24x2.dds" at scale 2.
            // The same name starts each note, so a reader can tell which size a glyph problem
            // belongs to.
            const std::string texture = std::string(font.Name) + (scale == 2 ? "x2" : "") + ".dds";
            for (const std::string& note : baked.Notes)
                notes.push_back(texture + ": " + note);
            files.push_back({FontTextureFolder + texture, DDSWriter::Encode(baked.Texture, false)});
            // The width table is written at scale 1 only, as its values are in pixels of the
            // single-size cell. It keeps the texture's full name, giving "Open Sans
            // Bold_24.dds.dat".
            if (scale == 1)
                files.push_back({FontWidthFolder + texture + ".dat", FontBaker::EncodeWidths(baked.Widths)});
        }
    }

    for (const InterfaceArt::Picture& picture : InterfaceArt::DrawTextures())
        files.push_back({InterfaceFolder + picture.Name, DDSWriter::Encode(picture.Image, picture.MipMaps)});
    files.push_back({ParticleArt::FILE_NAME, DDSWriter::Encode(ParticleArt::SoftDot(), true)});
    for (const ParticleArt::Spark& spark : ParticleArt::SPARKS)
        files.push_back({spark.FileName, DDSWriter::Encode(ParticleArt::SparkDot(spark.Tint), true)});

    // The ministers' portrait layers (drawn 256 for 256 into the portrait compositor: no mip
    // levels), the empty post, and the budget's pie shading and key frame.
    for (const PortraitArt::Layer& layer : PortraitArt::Layers())
        files.push_back({layer.Path, DDSWriter::Encode(PortraitArt::Draw(layer), false)});
    // One operand has to be a std::string, because two plain character pointers can't be joined
    // with +. The same holds for the similar lines below.
    if (!Jpeg(files, InterfaceFolder + std::string("minister_unknown.jpg"), PortraitArt::EmptyPost(),
              PortraitArt::SIZE, PortraitArt::SIZE, error))
        return false;
    files.push_back({InterfaceFolder + std::string("money_pie.dds"), DDSWriter::Encode(PortraitArt::MoneyPie(), true)});
    files.push_back({InterfaceFolder + std::string("chartkey.dds"), DDSWriter::Encode(PortraitArt::ChartKey(), true)});
    files.push_back({InterfaceFolder + std::string("advisor.dds"), DDSWriter::Encode(PortraitArt::Advisor(), true)});

    // The fundraising tab's backdrop, and the campaign pack's donor portraits in its own folder.
    if (!Jpeg(files, InterfaceFolder + std::string("fundraising.jpg"), DonorArt::Backdrop(), DonorArt::BACKDROP_W,
              DonorArt::BACKDROP_H, error))
        return false;
    // The nested loops fix the order of the portraits, which keeps the list the same from run to
    // run. Portrait returns finished file bytes, so no encoder is called here.
    for (bool female : {false, true})
        for (int i = 0; i < DonorArt::PORTRAITS; ++i)
            files.push_back({DonorArt::PortraitPath(female, i), DonorArt::Portrait(female, i)});

    // Comes last, so a mistake in the picture list is reported only after the fonts and the fixed
    // art have been made.
    return DrawPictures(files, error);
}

// Reads the list and loads the typefaces before drawing anything, as nearly every later step needs
// one or both. Each failure returns at once with error set by the step that failed. The order of
// the steps is the order of the files in the result.
bool AssetGenerator::DrawPictures(std::vector<File>& files, std::string& error) const
{
    PictureList list;
    if (!list.Read(SourceFolder + "/pictures.txt", error))
        return false;
    Typography type;
    if (!type.Load(FontFolder, IconFonts(), error))
        return false;
    const PictureArt art(type);
    const std::string interface = InterfaceFolder;

    // The || chain stops at the first section that fails, so error keeps that section's message
    // and later sections aren't drawn.
    if (!DrawSection(list, "icons", IconFolder, Glyph(art, &PictureArt::Icon), files, error) ||
        !DrawSection(list, "achievements", IconFolder, ColouredGlyph(art, &PictureArt::AchievementBadge),
                     files, error) ||
        !DrawSection(list, "effects", interface, Glyph(art, &PictureArt::EffectIcon), files, error))
        return false;
    files.push_back({interface + "gui_arrow.dds", DDSWriter::Encode(art.Arrow(), true)});
    files.push_back({interface + "circ_highlight.dds", DDSWriter::Encode(art.Ring(), true)});
    files.push_back({interface + "loading_gear.dds", DDSWriter::Encode(art.Gear(), true)});
    files.push_back({interface + "ui_policy_slider.dds", DDSWriter::Encode(art.PolicyKnob(), true)});
    files.push_back({interface + "slider_bar.dds", DDSWriter::Encode(art.SliderBar(), true)});
    // DividerBmp already returns a whole BMP file, so its bytes go in as they are: 54 bytes of
    // header and 64 x 4 pixels of 3 bytes, 822 in all.
    files.push_back({interface + "divider.bmp", art.DividerBmp()});
    if (!DrawSection(list, "buttons", interface, ColouredGlyph(art, &PictureArt::PolicyButton), files, error))
        return false;
    files.push_back({interface + "ui_topstrip_bg.dds", DDSWriter::Encode(art.TopStrip(), false)});
    files.push_back({interface + "ui_topstrip_rightmost.dds", DDSWriter::Encode(art.TopStripEnd(), false)});
    files.push_back({interface + "ui_topstrip_spacer.bmp", art.TopStripSpacerBmp()});
    files.push_back({interface + "mainmenu_spacer.dds", DDSWriter::Encode(art.MenuSpacer(), false)});
    Canvas atlas(1, 1);
    // The menu section is passed as a whole rather than entry by entry, because its entries share
    // a single texture. MenuAtlas supplies the error text itself.
    if (!art.MenuAtlas(list.Section("menu"), atlas, error))
        return false;
    files.push_back({interface + "mainmenu_atlas.dds", DDSWriter::Encode(atlas, false)});
    // The sizes given here must equal those the art draws at, since the pixel data carries no
    // dimensions of its own.
    if (!Jpeg(files, interface + "ui_mainmenu_backdrop.jpg", art.Backdrop(), 2048, 2048, error) ||
        !Jpeg(files, interface + "cityscape.jpg", art.Cityscape(), 2048, 2048, error) ||
        !Jpeg(files, interface + "Orvelle-Logo2013_1024.jpg", art.Logo(), 1024, 512, error))
        return false;

    for (const PictureList::Entry& entry : list.Section("scenes"))
    {
        CairoCanvas card(256, 256);
        if (!SceneCard(art, entry, card, error))
            return false;
        const std::string path = PictureFolder + entry.Key;
        // The extension picks the format: "a.png" is stored as PNG, anything else as JPEG. The
        // length test must come first, because for a key shorter than four characters size() - 4
        // would wrap round and compare would throw. The match is case-sensitive, so "a.PNG" takes
        // the JPEG branch.
        if (entry.Key.size() > 4 && entry.Key.compare(entry.Key.size() - 4, 4, ".png") == 0)
            files.push_back({path, card.ToPng()});
        else if (!Jpeg(files, path, card.ToRGB(), 256, 256, error))
            return false;
    }
    if (!DrawSection(list, "sectors", SectorFolder, ColouredGlyph(art, &PictureArt::Sector), files, error))
        return false;

    // Keeps each parsed design under its key, so that countries and compass badges can draw the
    // same flag again without parsing it twice.
    std::vector<std::pair<std::string, PictureArt::FlagDesign>> flags;
    for (const PictureList::Entry& entry : list.Section("flags"))
    {
        PictureArt::FlagDesign design;
        bool ok = entry.Values.size() == 5;
        if (ok)
        {
            design.Pattern = entry.Values[0];
            design.Emblem = entry.Values[4];
            // Reads Values[1] to Values[3] into Colours[0] to Colours[2]. Once ok is false the &&
            // skips the remaining colours.
            for (int i = 0; i < 3; ++i)
                ok = ok && PictureList::Colour(entry.Values[1 + i], design.Colours[i]);
        }
        CairoCanvas flag(2048, 2048);
        // Testing ok first keeps a half-filled design away from Flag.
        if (!ok || !art.Flag(design, 2048, flag))
        {
            error = Where(entry) + "expected a pattern, three colours and a known emblem glyph";
            return false;
        }
        if (!Jpeg(files, CountryFolder + entry.Key, flag.ToRGB(), 2048, 2048, error))
            return false;
        // Stored only after the flag has been drawn and encoded, so a design found later is known
        // to be drawable. Its name is the full key, extension included, and other sections must
        // spell it that way.
        flags.emplace_back(entry.Key, design);
    }
    for (const PictureList::Entry& entry : list.Section("countries"))
    {
        const PictureArt::FlagDesign* flag = FindFlag(flags, entry.Values[0]);
        uint32_t sky = 0, land = 0;
        CairoCanvas picture(512, 512);
        // The tests run from left to right: the count is confirmed before Values[1] and Values[2]
        // are read, and the flag is known to exist before it is dereferenced for Country.
        if (!flag || entry.Values.size() != 3 || !PictureList::Colour(entry.Values[1], sky) ||
            !PictureList::Colour(entry.Values[2], land) || !art.Country(*flag, sky, land, picture))
        {
            error = Where(entry) + "expected a flag listed under [flags], a sky and a land colour";
            return false;
        }
        if (!Jpeg(files, CountryFolder + entry.Key, picture.ToRGB(), 512, 512, error))
            return false;
    }

    // Each mission's mark on the political compass: its flag, named under [flags], in a badge.
    for (const PictureList::Entry& entry : list.Section("compass"))
    {
        // An entry with more than one value gets a null flag too, so it is refused with the same
        // message as an unknown name.
        const PictureArt::FlagDesign* flag =
            entry.Values.size() == 1 ? FindFlag(flags, entry.Values[0]) : nullptr;
        CairoCanvas badge(128, 128);
        if (!flag || !art.CompassBadge(*flag, badge))
        {
            error = Where(entry) + "expected a flag listed under [flags]";
            return false;
        }
        files.push_back({CountryFolder + entry.Key, DDSWriter::Encode(badge.ToCanvas(), true)});
    }

    // The voter screens: arrows, swatch, disc, gauges, badge, backdrop and the groups' figures.
    files.push_back({interface + "arrow_both.dds", DDSWriter::Encode(VoterArt::ArrowBoth(), true)});
    files.push_back({interface + "arrow_white.dds", DDSWriter::Encode(VoterArt::ArrowWhite(), true)});
    // The trend arrows get no mip levels: they are 20 by 20 and shown texel for texel at that
    // size.
    files.push_back({interface + "arrow_up.dds", DDSWriter::Encode(VoterArt::ArrowUp(), false)});
    files.push_back({interface + "arrow_down.dds", DDSWriter::Encode(VoterArt::ArrowDown(), false)});
    files.push_back({interface + "blue_circicon.dds", DDSWriter::Encode(VoterArt::Disc(), true)});
    files.push_back({interface + "polls_key.dds", DDSWriter::Encode(VoterArt::Swatch(), false)});
    files.push_back({interface + "extremist.dds", DDSWriter::Encode(VoterArt::ExtremistBadge(), true)});
    // The argument chooses the gauge: false gives the milder one, true the one whose right end is
    // redder. Both come back as finished BMP files.
    files.push_back({interface + "lowthreat.bmp", VoterArt::ThreatGauge(false)});
    files.push_back({interface + "threat.bmp", VoterArt::ThreatGauge(true)});
    if (!Jpeg(files, interface + "intel.jpg", VoterArt::IntelBackdrop(), VoterArt::BACKDROP_SIZE,
              VoterArt::BACKDROP_SIZE, error))
        return false;
    for (const PictureList::Entry& entry : list.Section("voters"))
    {
        VoterArt::Look look;
        bool ok = entry.Values.size() == 5;
        if (ok)
        {
            look.Recipe = entry.Values[0];
            // The order of values is fixed: figure, upper clothes, lower clothes, skin, hair. The
            // head-shots below read the same positions, so a change here must be made there as
            // well.
            ok = PictureList::Colour(entry.Values[1], look.Top) && PictureList::Colour(entry.Values[2], look.Bottom) &&
                 PictureList::Colour(entry.Values[3], look.Skin) && PictureList::Colour(entry.Values[4], look.Hair);
        }
        Canvas figure(1, 1);
        if (!ok || !VoterArt::Figure(look, figure))
        {
            error = Where(entry) + "expected a known figure and four colours (clothes above and below, skin, hair)";
            return false;
        }
        files.push_back({IconFolder + entry.Key, DDSWriter::Encode(figure, true)});
    }

    // The speeches: the soundbyte card's and the tab's pictures, and a head-shot of each voter
    // group in the colours of the figure it names.
    files.push_back({interface + "soundbyte.dds", DDSWriter::Encode(SpeechArt::Soundbyte(), true)});
    files.push_back({interface + "speech.dds", DDSWriter::Encode(SpeechArt::Speech(), true)});
    for (const PictureList::Entry& entry : list.Section("headshots"))
    {
        const PictureList::Entry* figure = nullptr;
        // Looks for the voter entry whose key equals the single value given. With no value or
        // several, nothing matches and figure stays null.
        for (const PictureList::Entry& voter : list.Section("voters"))
            if (entry.Values.size() == 1 && voter.Key == entry.Values[0])
                figure = &voter;
        SpeechArt::Face face;
        // The variant comes from the head-shot's own key, not from the voter's, so two head-shots
        // may name one figure and still be told apart by key.
        face.Variant = SpeechArt::VariantOf(entry.Key);
        // Values[2], the lower clothes, is passed over because a face has no field for it. The
        // voters loop above has already refused bad counts and colours, so what fails here is a
        // figure that wasn't found; the calls are still needed to fill the face.
        if (!figure || figure->Values.size() != 5 || !PictureList::Colour(figure->Values[1], face.Top) ||
            !PictureList::Colour(figure->Values[3], face.Skin) || !PictureList::Colour(figure->Values[4], face.Hair))
        {
            error = Where(entry) + "expected the figure of a voter group listed under [voters]";
            return false;
        }
        files.push_back({interface + entry.Key, DDSWriter::Encode(SpeechArt::Headshot(face), true)});
    }

    // Election night's column bar, and the attackers the game-over window shows.
    files.push_back({interface + "election_results_bar.bmp", AttackArt::ResultsBar()});
    for (const PictureList::Entry& entry : list.Section("protagonists"))
    {
        AttackArt::Scene scene;
        bool ok = entry.Values.size() == 3;
        if (ok)
        {
            scene.Figure = entry.Values[0];
            ok = PictureList::Colour(entry.Values[1], scene.Sky) && PictureList::Colour(entry.Values[2], scene.Glow);
        }
        // Left empty for Protagonist to fill with PROTAGONIST_W x PROTAGONIST_H pixels of three
        // bytes, the size passed to the encoder below.
        std::vector<uint8_t> rgb;
        if (!ok || !AttackArt::Protagonist(scene, rgb))
        {
            error = Where(entry) + "expected a known figure, a sky and a glow colour";
            return false;
        }
        if (!Jpeg(files, AttackFolder + entry.Key, rgb, AttackArt::PROTAGONIST_W, AttackArt::PROTAGONIST_H, error))
            return false;
    }

    // The campaign pack: the perceptions' pictures in the game's data, the spin actions' in the
    // pack's own folder.
    const std::pair<const char*, std::string> campaignSections[] = {
        {"perceptions", PictureFolder}, {"spin", "mods/campaigncraft/data/bitmaps/spin/"}};
    for (const auto& [section, folder] : campaignSections)
        for (const PictureList::Entry& entry : list.Section(section))
        {
            CairoCanvas card(256, 256);
            if (!SceneCard(art, entry, card, error))
                return false;
            files.push_back({folder + entry.Key, DDSWriter::Encode(card.ToCanvas(), true)});
        }

    std::ifstream manualText(SourceFolder + "/manual.txt", std::ios::binary);
    std::stringstream text;
    text << manualText.rdbuf();
    // A file that couldn't be opened leaves manualText in a failed state, which is what this
    // catches. An empty file passes, and Manual is then given an empty string.
    if (!manualText)
    {
        error = "cannot read " + SourceFolder + "/manual.txt";
        return false;
    }
    const std::string manual = art.Manual(text.str(), error);
    // As with the JPEG encoder, an empty result means failure and error is already set.
    if (manual.empty())
        return false;
    files.push_back({"QZManual.pdf", manual});
    return true;
}

// Stops at the first failure. Files renamed before it keep their new contents, and those after it
// aren't touched.
bool AssetGenerator::WriteFiles(const std::string& dataFolder, const std::vector<File>& files,
                                std::string& error)
{
    namespace fs = std::filesystem;
    for (const File& file : files)
    {
        const fs::path target = fs::path(dataFolder) / file.Path;
        // The temporary sits beside its target, as in "divider.bmp.tmp", so the rename stays
        // within one folder and needn't copy between file systems.
        const fs::path temporary = target.string() + ".tmp";
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        // The error code is tested rather than the return value, since create_directories also
        // returns false when the folder already exists.
        if (ec)
        {
            error = "cannot create " + target.parent_path().string() + ": " + ec.message();
            return false;
        }
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(file.Bytes.data(), static_cast<std::streamsize>(file.Bytes.size()));
            // Closing flushes what is still buffered, so a full disk shows in the stream's state
            // before the test below. A failed open is caught by the same test. The file must also
            // be closed before it is renamed.
            out.close();
            if (!out)
            {
                fs::remove(temporary, ec);
                error = "cannot write " + temporary.string();
                return false;
            }
        }
        // The target is replaced only now that the bytes are complete; if the rename fails, the
        // temporary is removed.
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
