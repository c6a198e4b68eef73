/*
 * Serialises a picture as an uncompressed 32-bit DDS file held in a string. The Canvas overload
 * builds the chain of levels, and the other writes the header from the first level followed by the
 * texels of each.
 */
#include "DDSWriter.h"

#include "Canvas.h"
#include "DDSFormat.h"

using namespace DDSFormat;

namespace
{
// Writes the lowest byte first whatever the machine's own byte order, as DDS requires.
void PutU32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
} // namespace

// The order of the writes below is the file layout, so no field may be moved or dropped. Levels
// must come largest first; no levels gives an empty string.
std::string DDSWriter::Encode(const std::vector<Level>& levels)
{
    std::string out;
    if (levels.empty())
        return out;
    const Level& top = levels.front();
    const bool mipmapped = levels.size() > 1;

    uint32_t flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT;
    if (mipmapped)
        flags |= DDSD_MIPMAPCOUNT;
    uint32_t caps = DDSCAPS_TEXTURE;
    if (mipmapped)
        caps |= DDSCAPS_COMPLEX | DDSCAPS_MIPMAP;

    PutU32(out, MAGIC);
    PutU32(out, HEADER_SIZE);
    PutU32(out, flags);
    PutU32(out, static_cast<uint32_t>(top.Height));
    PutU32(out, static_cast<uint32_t>(top.Width));
    PutU32(out, static_cast<uint32_t>(top.Width) * 4); // pitch of an uncompressed row
    PutU32(out, 0);                                    // depth
    // The count, the flag and the caps bits all follow from mipmapped and must agree.
    PutU32(out, mipmapped ? static_cast<uint32_t>(levels.size()) : 0);
    for (int i = 0; i < 11; ++i)
        PutU32(out, 0); // reserved
    PutU32(out, PIXEL_FORMAT_SIZE);
    PutU32(out, DDPF_RGB | DDPF_ALPHAPIXELS);
    PutU32(out, 0);  // no FourCC: uncompressed
    PutU32(out, 32); // bits per texel
    PutU32(out, MASK_RED);
    PutU32(out, MASK_GREEN);
    PutU32(out, MASK_BLUE);
    PutU32(out, MASK_ALPHA);
    PutU32(out, caps);
    PutU32(out, 0); // caps2
    PutU32(out, 0); // caps3
    PutU32(out, 0); // caps4
    PutU32(out, 0); // reserved2

    // Levels follow one another without sizes or padding, so a reader has to work out each one's
    // extent from the top level's.
    for (const Level& level : levels)
        out.append(reinterpret_cast<const char*>(level.BGRA.data()), level.BGRA.size());
    return out;
}

std::string DDSWriter::Encode(const Canvas& canvas, bool withMipMaps)
{
    std::vector<Level> levels;
    levels.push_back({canvas.Width(), canvas.Height(), canvas.ToBGRA()});
    if (withMipMaps)
    {
        Canvas current = canvas;
        // Halves until both sides are 1: a picture of 8 by 2 yields 8x2, 4x1, 2x1 and 1x1, four
        // levels in all.
        while (current.Width() > 1 || current.Height() > 1)
        {
            current = current.HalfSize();
            levels.push_back({current.Width(), current.Height(), current.ToBGRA()});
        }
    }
    return Encode(levels);
}
