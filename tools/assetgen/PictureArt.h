#pragma once
// The pictures drawn with Cairo and the icon fonts: icons, the front end's title art and
// backdrops, the top strip, report and event pictures, department sectors, the countries'
// flags and pictures, and the manual. The sizes and cells are listed in PictureArt.cpp.

#include "CairoCanvas.h"
#include "PictureList.h"

#include <functional>
#include <string>
#include <vector>

class PictureArt
{
  public:
    // One flag design: a pattern over three colours with an emblem glyph.
    struct FlagDesign
    {
        std::string Pattern; // "hills", "wave", "chevron", "bands" or "cross"
        uint32_t Colours[3] = {};
        std::string Emblem;
    };

    explicit PictureArt(const Typography& type) : Type(type) {}

    // Pictures tinted by the screens are white on transparency. False when a glyph is unknown.
    bool Icon(const std::string& glyph, Canvas& out) const;       // 128 x 128
    bool EffectIcon(const std::string& glyph, Canvas& out) const; // 64 x 64, ink in the top-left 44 x 44
    Canvas Arrow() const;                                         // 32 x 32, pointing right
    Canvas Ring() const;                                          // 128 x 128
    Canvas Gear() const;                                          // 256 x 256
    Canvas PolicyKnob() const;                                    // 128 x 64
    Canvas SliderBar() const;                                     // 16 x 16
    // 64 x 64, the button in the top-left 40 x 40: the glyph in white on a disc of the colour.
    bool PolicyButton(const std::string& glyph, uint32_t colour, Canvas& out) const;
    // An achievement's badge (128 x 128): a rosette of the colour with two ribbon tails, a
    // gilt rim and the glyph in white.
    bool AchievementBadge(const std::string& glyph, uint32_t colour, Canvas& out) const;

    Canvas TopStrip() const;               // 128 x 64
    Canvas TopStripEnd() const;            // 128 x 64
    std::string TopStripSpacerBmp() const; // 8 x 64, a 24-bit BMP file
    std::string DividerBmp() const;        // 64 x 4, a 24-bit BMP file
    Canvas MenuSpacer() const;             // 4 x 256
    // 1024 x 1024: the title art, the menu pictures of the cells listed (and the glyph of the
    // social-media spot, listed as "social"), the logo.
    bool MenuAtlas(const std::vector<PictureList::Entry>& cells, Canvas& out, std::string& error) const;

    std::vector<uint8_t> Backdrop() const;  // 2048 x 2048 RGB
    std::vector<uint8_t> Cityscape() const; // 2048 x 2048 RGB
    std::vector<uint8_t> Logo() const;      // 1024 x 512 RGB

    // A picture card (256 x 256): the glyph on a scene in the colour given.
    bool Scene(const std::string& glyph, uint32_t colour, CairoCanvas& out) const;
    // A seamless 256 x 256 sector texture: faint glyphs on a light tint of the colour.
    bool Sector(const std::string& glyph, uint32_t colour, Canvas& out) const;
    bool Flag(const FlagDesign& design, int size, CairoCanvas& out) const;
    // A country's picture (512 x 512): a landscape in its colours with its flag.
    bool Country(const FlagDesign& flag, uint32_t sky, uint32_t land, CairoCanvas& out) const;

    // A 24-bit uncompressed BMP file of w x h; pixel(x, y) gives 0xRRGGBB, y from the top.
    static std::string Bmp(int w, int h, const std::function<uint32_t(int, int)>& pixel);

    // A PDF of the text: "# " lines are headings, blank lines separate paragraphs.
    std::string Manual(const std::string& text, std::string& error) const;

    // A mission's mark on the political compass (128 x 128 on transparency): its flag in a
    // round badge with a dark rim and a light edge, so that it reads on the chart's grey grid.
    bool CompassBadge(const FlagDesign& flag, CairoCanvas& out) const;

  private:
    void DrawFlag(cairo_t* cr, const FlagDesign& design, double x, double y, double size, bool& ok) const;
    const Typography& Type;
};
