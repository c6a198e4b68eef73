// Textures known by name: the bitmap folders, loading by extension (DDS, JPEG, BMP, PNG and
// whatever stb_image reads), the placeholder for files that cannot be decoded, and the map.
#include "CLoadedTexture.h"
#include "DDSReader.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "OGLTexture.h"
#include "RenderFiles.h"

#include <GL/glew.h>
#include <lodepng.h>
#include <stb_image.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
// Shared by all placeholders and filled at the first failed load, four bytes to a texel.
uint8_t g_dummytex[64 * 64 * 4];
bool g_dummytex_init = false;

// Gives "png" for "Image.PNG". A path without a dot comes back whole in lower case, which matches
// none of the known extensions and so goes to LoadOther.
std::string LowerExtension(const std::string& path)
{
    size_t dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? path : path.substr(dot + 1);
    // tolower is undefined for negative values, which a plain char above 127 can be, hence the
    // cast.
    for (char& c : ext)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// Fills level 0 of whichever texture is bound on the active unit, so the caller must have bound
// it. Setting the maximum level to 0 keeps the texture complete without mipmaps.
void Upload(GLenum internal, unsigned width, unsigned height, GLenum format, const void* pixels)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), GLsizei(width), GLsizei(height), 0, format,
                 GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

// Writes the error line and turns the texture into the 64 x 64 red and blue placeholder.
void Placeholder(OGLTexture* texture, const std::string& path, const std::string& reason)
{
    GetDebug().ErrorOut(("Failed to load texture (" + reason + ") : " + path).c_str());
    if (!g_dummytex_init)
    {
        for (int r = 0; r < 64; ++r)
        {
            for (int c = 0; c < 64; ++c)
            {
                uint8_t* p = &g_dummytex[(r * 64 + c) * 4];
                // Red fills the top left and bottom right quarters, blue the other two: row 0,
                // column 40 is blue and row 40, column 40 is red.
                bool red = (r < 32 && c < 32) || (r >= 32 && c >= 32);
                p[0] = red ? 255 : 0;
                p[1] = 0;
                p[2] = red ? 0 : 255;
                p[3] = 255;
            }
        }
        g_dummytex_init = true;
    }
    // The texture takes the placeholder's size, so code that reads Width and Height agrees with
    // what was uploaded.
    texture->Width = texture->Height = 64;
    texture->BHasMips = false;
    Upload(GL_RGBA, 64, 64, GL_RGBA, g_dummytex);
}

// Uploads each level the file holds, as it is where possible. A refused file still leaves a usable
// texture, the placeholder, and false tells the two outcomes apart.
bool LoadDDS(GEngine* engine, OGLTexture* texture, const std::string& path, const std::vector<uint8_t>& bytes)
{
    DDSReader reader;
    if (!reader.Parse(bytes.data(), bytes.size()))
    {
        engine->Debug("DDS refused (%s): %s", reader.GetError().c_str(), path.c_str());
        Placeholder(texture, path, "Bad DDS File");
        return false;
    }
    unsigned format = reader.GetFormat();
    int levels = reader.GetLevelCount();
    for (int i = 0; i < levels; ++i)
    {
        const DDSReader::Level& level = reader.GetLevel(i);
        GLsizei w = GLsizei(level.Width), h = GLsizei(level.Height);
        if (!reader.IsCompressed())
        {
            // The internal format says what GL stores, while format describes the bytes in the
            // file. BGR is only a byte order, so it is stored as RGB.
            GLenum internal = format == DDSReader::FORMAT_LUMINANCE_ALPHA ? GL_LUMINANCE_ALPHA
                              : format == DDSReader::FORMAT_BGR           ? GL_RGB
                                                                          : GL_RGBA;
            glTexImage2D(GL_TEXTURE_2D, i, GLint(internal), w, h, 0, format, GL_UNSIGNED_BYTE, level.Data);
        }
        else if (engine->BS3TCSupported)
            glCompressedTexImage2D(GL_TEXTURE_2D, i, format, w, h, 0, GLsizei(level.Size), level.Data);
        else
        {
            // No S3TC in the driver: decode in software and upload the texels.
            std::vector<uint8_t> rgba;
            DDSReader::DecodeS3TC(format, level.Data, level.Size, level.Width, level.Height, rgba);
            glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        }
    }
    // The file's mipmap chain may stop before 1 x 1. With 5 levels the maximum becomes 4, and GL
    // does not treat the texture as incomplete for lack of smaller ones.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    texture->Width = reader.GetWidth();
    texture->Height = reader.GetHeight();
    texture->BHasMips = levels > 1;
    return true;
}

// Each failure ends in the placeholder with the decoder's own message, and the decoder is
// destroyed on every way out once it exists.
void LoadJPEG(OGLTexture* texture, const std::string& path, const std::vector<uint8_t>& bytes)
{
    tjhandle decoder = tjInitDecompress();
    if (!decoder)
    {
        Placeholder(texture, path, tjGetErrorStr2(nullptr));
        return;
    }
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    // Only the header is read here, to learn the size. Sizes of 0 or less are turned away before
    // they are used to reserve memory.
    if (tjDecompressHeader3(decoder, bytes.data(), bytes.size(), &width, &height, &subsampling,
                            &colourspace) != 0 ||
        width <= 0 || height <= 0)
    {
        // The message belongs to the decoder, so it is used before tjDestroy.
        Placeholder(texture, path, tjGetErrorStr2(decoder));
        tjDestroy(decoder);
        return;
    }
    // Left uncleared: the decoder writes every byte.
    const auto pixels = std::make_unique_for_overwrite<uint8_t[]>(size_t(width) * size_t(height) * 3);
    // Rows are packed at width * 3 bytes without padding, which fits the unpack alignment of 1 set
    // in MakeImageTexture.
    if (tjDecompress2(decoder, bytes.data(), bytes.size(), pixels.get(), width, width * 3, height, TJPF_RGB,
                      0) != 0)
    {
        Placeholder(texture, path, tjGetErrorStr2(decoder));
        tjDestroy(decoder);
        return;
    }
    tjDestroy(decoder);
    texture->Width = unsigned(width);
    texture->Height = unsigned(height);
    Upload(GL_RGB, texture->Width, texture->Height, GL_RGB, pixels.get());
    // JPEG has no alpha, so TexelsOpaque can answer without reading the texture back.
    texture->BOpaque = true;
}

void LoadBMP(OGLTexture* texture, const std::string& path)
{
    SDL_Surface* surface = SDL_LoadBMP(path.c_str());
    // SDL_LoadBMP returns the file's own pixel layout. Converting to RGB24 gives three bytes in
    // the order that GL_RGB expects.
    SDL_Surface* converted = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
    if (!converted)
    {
        // SDL's message is taken before the surface is freed, as a later SDL call could replace
        // it. The surface may exist even though the conversion failed.
        Placeholder(texture, path, SDL_GetError());
        if (surface)
            SDL_FreeSurface(surface);
        return;
    }
    // SDL pads rows to its own pitch: copy them tight.
    size_t row = size_t(converted->w) * 3;
    // A row of 3 pixels holds 9 bytes but may have a pitch of 12. Only the 9 are copied, so the
    // next row starts straight after them.
    std::vector<uint8_t> pixels(row * size_t(converted->h));
    const uint8_t* source = static_cast<const uint8_t*>(converted->pixels);
    for (int y = 0; y < converted->h; ++y)
        std::memcpy(&pixels[size_t(y) * row], source + size_t(y) * size_t(converted->pitch), row);
    texture->Width = unsigned(converted->w);
    texture->Height = unsigned(converted->h);
    Upload(GL_RGB, texture->Width, texture->Height, GL_RGB, pixels.data());
    texture->BOpaque = true;
    SDL_FreeSurface(converted);
    SDL_FreeSurface(surface);
}

void LoadPNG(OGLTexture* texture, const std::string& path, const std::vector<uint8_t>& bytes)
{
    unsigned char* pixels = nullptr;
    unsigned width = 0, height = 0;
    // The decoder always yields RGBA, whatever the file stores. Its buffer comes from malloc and
    // is returned with free, also on failure, where a null pointer does no harm.
    if (lodepng_decode32(&pixels, &width, &height, bytes.data(), bytes.size()) != 0 || !pixels)
    {
        free(pixels);
        Placeholder(texture, path, "Invalid PNG");
        return;
    }
    texture->Width = width;
    texture->Height = height;
    Upload(GL_RGBA, width, height, GL_RGBA, pixels);
    // Starts as opaque and is cleared by the first alpha below 255, which also ends the loop. The
    // alpha bytes sit at 3, 7, 11 and so on.
    texture->BOpaque = true;
    for (size_t i = 3; i < size_t(width) * size_t(height) * 4 && texture->BOpaque; i += 4)
        texture->BOpaque = pixels[i] == 255;
    free(pixels);
}

void LoadOther(OGLTexture* texture, const std::string& path, const std::vector<uint8_t>& bytes)
{
    int width = 0, height = 0, channels = 0;
    // stb_image takes the length as an int, so a larger file would be passed with a wrong length.
    if (bytes.size() > size_t(INT32_MAX))
    {
        Placeholder(texture, path, "file too large");
        return;
    }
    // The final 0 asks for as many channels as the file has, and the choices below depend on that
    // count.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 0);
    if (!pixels)
    {
        const char* reason = stbi_failure_reason();
        Placeholder(texture, path, reason ? reason : "");
        return;
    }
    texture->Width = unsigned(width);
    texture->Height = unsigned(height);
    // One channel is grey and three are RGB, neither with alpha. Files with 2 or 4 channels count
    // as not opaque without a look at their texels.
    texture->BOpaque = channels == 1 || channels == 3;
    if (channels == 3)
        Upload(GL_RGB, texture->Width, texture->Height, GL_RGB, pixels);
    else if (channels == 4)
        Upload(GL_RGBA, texture->Width, texture->Height, GL_RGBA, pixels);
    else
    {
        // Grey, or grey and alpha: expanded to four channels.
        size_t count = size_t(width) * size_t(height);
        std::vector<uint8_t> rgba(count * 4);
        for (size_t i = 0; i < count; ++i)
        {
            // Grey 128 with alpha 64 becomes 128, 128, 128, 64. Without an alpha channel the
            // fourth byte is 255.
            uint8_t grey = pixels[i * size_t(channels)];
            rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = grey;
            rgba[i * 4 + 3] = channels == 2 ? pixels[i * 2 + 1] : 255;
        }
        Upload(GL_RGBA, texture->Width, texture->Height, GL_RGBA, rgba.data());
    }
    stbi_image_free(pixels);
}
} // namespace

// Returns with the new texture bound on unit 0, ready for an upload. The caller must afterwards
// bind again what State records for that unit, as CreateRenderTarget and MakeImageTexture do.
OGLTexture* GEngine::NewLinearTexture(const std::string& name)
{
    OGLTexture* texture = new OGLTexture();
    texture->Name = name;
    // A texture made (an image loaded, a target made) changes the next frame whatever its
    // address: an address may be reused by a texture with other pixels.
    static uint64_t made = 0;
    DrawDigest.MixValues('N', ++made);
    glActiveTexture(GL_TEXTURE0);
    glGenTextures(1, &texture->GLName);
    glBindTexture(GL_TEXTURE_2D, texture->GLName);
    // GL's default minifying filter needs mipmaps, and a texture with only level 0 would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Always returns a texture: a missing or broken file gives the placeholder. The texture is not yet
// in the map; CreateTexture puts it there.
OGLTexture* GEngine::MakeImageTexture(const std::string& name, const std::string& path)
{
    OGLTexture* texture = NewLinearTexture(name);
    // GL expects rows to start at multiples of 4 by default. A tight RGB row of 3 pixels is 9
    // bytes, and GL would skip 3 more before reading the next one, slanting the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    std::string ext = LowerExtension(path);
    // SDL opens the BMP by its path, so the file is not read into memory here as it is for the
    // other formats.
    if (ext == "bmp")
        LoadBMP(texture, path);
    else
    {
        std::vector<uint8_t> bytes;
        if (!RenderFiles::ReadAll(path, bytes))
            Placeholder(texture, path, "File not found");
        else if (ext == "dds")
            LoadDDS(this, texture, path, bytes);
        else if (ext == "jpg")
            LoadJPEG(texture, path, bytes);
        else if (ext == "png")
            LoadPNG(texture, path, bytes);
        else
            LoadOther(texture, path, bytes);
    }
    // Unit 0 keeps the binding the device record believes it has.
    OGLTexture* applied = State ? State->Units[0].AppliedTexture : nullptr;
    glBindTexture(GL_TEXTURE_2D, applied ? applied->GLName : 0);
    return texture;
}

// Adds the folder and then everything beneath it, parents before their subfolders. LoadOnDemand
// searches in this order, so it decides which of two files with the same name is used. A folder
// already listed is skipped together with its subfolders.
void GEngine::AddBitmapDirectories(const std::string& directory)
{
    if (std::find(BitmapDirectories.begin(), BitmapDirectories.end(), directory) != BitmapDirectories.end())
        return;
    BitmapDirectories.push_back(directory);
    for (const std::string& sub : RenderFiles::SubFolders(directory))
        AddBitmapDirectories(directory + "/" + sub);
}

bool GEngine::LoadOnDemand(const std::string& name)
{
    if (name.empty())
    {
        DebugOut("Attempt to create blank texture");
        return false;
    }
    if (!RenderFiles::IsSafeName(name))
    {
        // Names come from data, mods and saves: they stay inside the bitmap folders.
        GWarning(("Texture name refused: " + name).c_str(), __FILE__, __LINE__);
        return false;
    }
    for (const std::string& directory : BitmapDirectories)
    {
        // The first folder that has the file wins. The empty last argument makes CreateTexture use
        // the name as the file name.
        if (RenderFiles::Exists(directory + "/" + name))
            return CreateTexture(name, directory, "");
    }
    Debug("Failed to create texture: %s ", name.c_str());
    return false;
}

// Loads the image at the first request. The caller gets its own reference and must Release it,
// while the map keeps the texture. Null means that the name was refused or no folder has the file.
GEngine::ITexture* GEngine::GetTexture(const std::string& name)
{
    auto found = Textures.find(name);
    if (found == Textures.end())
    {
        if (!LoadOnDemand(name))
            return nullptr;
        found = Textures.find(name);
        if (found == Textures.end())
            return nullptr;
    }
    found->second->AddRef();
    return found->second;
}

// Works like GetTexture but hands no reference to the caller. If the name cannot be found, the
// texture on unit 0 is left unchanged.
void GEngine::SetTextureByName(const std::string& name)
{
    auto found = Textures.find(name);
    if (found == Textures.end() && LoadOnDemand(name))
        found = Textures.find(name);
    if (found == Textures.end())
    {
        Debug("Failed to locate texture: %s", name.c_str());
        return;
    }
    SetTexture(0, found->second);
}

// Looks only at what is already in the map and does not try to load.
bool GEngine::HasTexture(const std::string& name) const
{
    return Textures.count(name) != 0;
}

void GEngine::ReleaseTexture(const std::string& name)
{
    CLoadedTexture::RemoveByName(name);
    auto found = Textures.find(name);
    if (found == Textures.end())
        return;
    // The pointer is copied out first because erase invalidates the iterator. Release then gives
    // up the map's reference, and the texture lives on if others still hold it.
    ITexture* texture = found->second;
    Textures.erase(found);
    texture->Release();
}

// True means that the name is now in the map, not that the image decoded: a placeholder is filed
// in the same way.
bool GEngine::CreateTexture(const std::string& name, const std::string& directory, const std::string& file)
{
    std::string path = directory + "/" + (file.empty() ? name : file);
    OGLTexture* texture = MakeImageTexture(name, path);
    // The texture already under this name stays, since others may be using it, and the one just
    // loaded is dropped.
    if (Textures.count(name))
    {
        texture->Release();
        return true;
    }
    Textures[name] = texture;
    return true;
}

// No reference is added, yet ReleaseTexture later releases one, so the caller's reference passes
// to the map. When the texture is null or its name is taken, nothing changes hands.
void GEngine::AddTexturePointer(ITexture* texture)
{
    if (!texture || Textures.count(texture->Name))
        return;
    Textures[texture->Name] = texture;
}

OGLTexture::OGLTexture()
{
    // The same wrapping and filtering that NewLinearTexture sets in GL, so the record and the real
    // state agree from the start.
    Params = {GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, GL_LINEAR, GL_LINEAR, 0.0f};
}

OGLTexture::~OGLTexture()
{
    // The device record must not keep a pointer that a later texture could reuse.
    if (GEngine::TInternalState* state = GEngine::GetEngine()->GetState())
    {
        for (GEngine::TInternalState::TextureUnit& unit : state->Units)
        {
            if (unit.AppliedTexture == this)
                unit.AppliedTexture = nullptr;
            if (unit.RequestedTexture == this)
                unit.RequestedTexture = nullptr;
        }
    }
    // Gives up the reference that GetRenderTarget kept for the texture itself, before the GL
    // texture it draws into is deleted.
    if (PRenderTarget)
    {
        PRenderTarget->Release();
        PRenderTarget = nullptr;
    }
    if (GLName && SDL_AtomicGet(&isActive) == 1)
        glDeleteTextures(1, &GLName);
}

// True only when each texel of the rectangle, both end columns and rows included, has alpha 255.
// If that cannot be determined, the answer is false, so the caller treats the area as see-through.
bool GEngine::TexelsOpaque(ITexture* texture, int x0, int y0, int x1, int y1)
{
    OGLTexture* own = dynamic_cast<OGLTexture*>(texture);
    if (!own || !State || own->Width == 0 || own->Height == 0)
        return false;
    if (own->BOpaque)
        return true;
    const int width = int(own->Width), height = int(own->Height);
    // Reading a texture back is slow, so its alpha is kept until Version changes, which
    // SetCurrentRenderTarget causes when the texture becomes the target. The size test catches a
    // cache that has not been filled yet.
    if (own->AlphaVersion != own->Version || own->Alpha.size() != size_t(width) * size_t(height))
    {
        std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, own->GLName);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Unit 0 keeps the binding the device record believes it has.
        const OGLTexture* applied = State->Units[0].AppliedTexture;
        glBindTexture(GL_TEXTURE_2D, applied ? applied->GLName : 0);
        own->Alpha.resize(size_t(width) * size_t(height));
        // Only the fourth byte of each texel is kept, a quarter of what was read.
        for (size_t i = 0; i < own->Alpha.size(); ++i)
            own->Alpha[i] = pixels[i * 4 + 3];
        own->AlphaVersion = own->Version;
    }
    // With a width of 64, columns -5 to 100 become 0 to 63. A rectangle wholly outside is judged
    // by the nearest edge texels. Callers should pass x0 <= x1 and y0 <= y1, because a reversed
    // range visits no texel and gives true.
    x0 = std::clamp(x0, 0, width - 1);
    x1 = std::clamp(x1, 0, width - 1);
    y0 = std::clamp(y0, 0, height - 1);
    y1 = std::clamp(y1, 0, height - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (own->Alpha[size_t(y) * size_t(width) + size_t(x)] != 255)
                return false;
    return true;
}
