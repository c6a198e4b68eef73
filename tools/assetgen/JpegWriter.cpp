/*
 * Compresses tightly packed RGB texels to JPEG bytes, with a separate turbojpeg handle for each
 * call.
 */
#include "JpegWriter.h"

#include <turbojpeg.h>

std::string JpegWriter::Encode(const std::vector<uint8_t>& rgb, int width, int height, int quality,
                               std::string& error)
{
    // The encoder gets no buffer length, so the size must match exactly: 2 x 2 texels need 12
    // bytes.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3)
    {
        error = "JPEG picture has the wrong size";
        return {};
    }
    tjhandle handle = tjInitCompress();
    if (!handle)
    {
        error = "JPEG encoder could not start";
        return {};
    }
    // Starting null makes turbojpeg allocate the output, which tjFree must release.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::string out;
    if (tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &buffer, &size, TJSAMP_444, quality,
                    TJFLAG_ACCURATEDCT) == 0)
        out.assign(reinterpret_cast<const char*>(buffer), size);
    else
        error = std::string("JPEG encoding failed: ") + tjGetErrorStr2(handle);
    tjFree(buffer);
    tjDestroy(handle);
    return out;
}
