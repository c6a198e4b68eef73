#include "GUI_GameBackground.h"

#include "GEngine.h"
#include "GUI_KeptPicture.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"

#include <cstring>

namespace
{
template <typename T> void Append(std::vector<uint8_t>& key, const T& value)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&value);
    key.insert(key.end(), bytes, bytes + sizeof(T));
}

void AppendSprite(std::vector<uint8_t>& key, const BaseSprite& sprite)
{
    for (const _D3DTLVERTEX& vertex : sprite.vertices)
        Append(key, vertex);
}

unsigned SerialOf(const GEngine::ITexture* texture)
{
    return texture ? texture->Serial : 0;
}

void AppendFrame(std::vector<uint8_t>& key, const GUI_WindowBackground& frame)
{
    Append(key, SerialOf(frame.Texture.GetTexture()));
    Append(key, frame.BDrawCentre);
    for (const BaseSprite& cell : frame.Cells)
        AppendSprite(key, cell);
    Append(key, frame.PShadow != nullptr);
    if (frame.PShadow)
        AppendFrame(key, *frame.PShadow);
}
} // namespace

GUI_GameBackground::GUI_GameBackground()
{
    Sprite.SetTexture("ui_mainmenu_backdrop.jpg");
    Resize();
}

void GUI_GameBackground::Resize()
{
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    float side = float(mode.Width > MIN_SIDE ? mode.Width : MIN_SIDE);
    Sprite.width = side;
    Sprite.height = side;
    Sprite.PlaceLocal(float(mode.Width / 2), float(mode.Height / 2));
}

void GUI_GameBackground::Draw()
{
    GEngine::GetEngine()->ClearScreen(0xFFFFFFFF);
    Sprite.Draw();
}

std::vector<uint8_t> GUI_GameBackground::CacheKey(std::initializer_list<GUI_WindowBackground*> frames,
                                                  const GEngine::ITexture* cache) const
{
    GEngine* engine = GEngine::GetEngine();
    std::vector<uint8_t> key;
    key.reserve(2048);
    Append(key, SerialOf(cache));
    Append(key, engine->CurrentMode.Width);
    Append(key, engine->CurrentMode.Height);
    // The picture is drawn with whatever blend is set when the window begins.
    Append(key, engine->BlendMode);
    Append(key, SerialOf(Sprite.Texture.GetTexture()));
    AppendSprite(key, Sprite);
    for (const GUI_WindowBackground* frame : frames)
        if (frame)
            AppendFrame(key, *frame);
    return key;
}

GEngine::ITexture* GUI_GameBackground::CacheTexture() const
{
    return GUI_WindowSizedTarget(CACHE_TARGET);
}

void GUI_GameBackground::DrawUncached(std::initializer_list<GUI_WindowBackground*> frames)
{
    Draw();
    for (GUI_WindowBackground* frame : frames)
        if (frame)
            frame->Draw();
}

void GUI_GameBackground::Draw(std::initializer_list<GUI_WindowBackground*> frames)
{
    GEngine* engine = GEngine::GetEngine();
    if (!engine->DrawsToWindow())
    {
        // A frame nobody sees is worked out as usual and leaves the kept picture alone: what it
        // is kept for is compared again when a frame is drawn.
        DrawUncached(frames);
        return;
    }
    GEngine::ITexture* cache = CacheTexture();
    std::vector<uint8_t> key = CacheKey(frames, cache);
    if (cache && key == CachedKey && engine->CopyTextureToWindow(cache))
    {
        // As the drawing would: the screen starts again, and the last frame's state is left.
        GetTextEngine().ScreenCleared();
        GUI_WindowBackground* last = nullptr;
        for (GUI_WindowBackground* frame : frames)
            if (frame)
                last = frame;
        if (last)
        {
            for (GUI_WindowBackground* frame : frames)
                if (frame && frame->PShadow)
                    engine->SetMipMapBias(0);
            engine->SetNormalBlendMode();
            last->Texture.Set();
            engine->SetLinearFilter();
        }
        else
            Sprite.Texture.Set();
    }
    else
    {
        DrawUncached(frames);
        ++CacheFills;
        if (cache && engine->CopyWindowToTexture(cache))
            CachedKey = std::move(key);
        else
            CachedKey.clear();
    }
    if (cache)
        cache->Release();
}

GUI_GameBackground& GUI_GetGameBackground()
{
    static GUI_GameBackground background;
    return background;
}
