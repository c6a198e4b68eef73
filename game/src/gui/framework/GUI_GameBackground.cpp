#include "GUI_GameBackground.h"

#include "GEngine.h"
#include "GUI_KeptPicture.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"

#include <algorithm>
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

std::vector<uint8_t> GUI_GameBackground::CacheKey(const CTexturedSprite* backdrop, Frames frames, Frames panels,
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
    // The own picture comes with a clear to white, another without.
    Append(key, backdrop != nullptr);
    const CTexturedSprite& picture = backdrop ? *backdrop : Sprite;
    Append(key, SerialOf(picture.Texture.GetTexture()));
    AppendSprite(key, picture);
    for (const GUI_WindowBackground* frame : frames)
        if (frame)
            AppendFrame(key, *frame);
    // A panel and a frame at the same place are not the same picture: the panels come after
    // a mark.
    Append(key, uint8_t('|'));
    for (const GUI_WindowBackground* panel : panels)
        if (panel)
            AppendFrame(key, *panel);
    return key;
}

GEngine::ITexture* GUI_GameBackground::CacheTexture() const
{
    return GUI_WindowSizedTarget(CACHE_TARGET);
}

void GUI_GameBackground::DrawBackdrop(CTexturedSprite* backdrop)
{
    if (backdrop)
        backdrop->Draw();
    else
        Draw();
}

void GUI_GameBackground::DrawUncached(CTexturedSprite* backdrop, Frames frames, Frames panels)
{
    DrawBackdrop(backdrop);
    for (GUI_WindowBackground* frame : frames)
        if (frame)
            frame->Draw();
    for (GUI_WindowBackground* panel : panels)
        if (panel)
            panel->DrawBeneath();
}

void GUI_GameBackground::Draw(Frames frames)
{
    DrawKept(nullptr, frames);
}

void GUI_GameBackground::Draw(Frames frames, Frames panels)
{
    if (BKeepPanels)
        DrawKept(nullptr, frames, panels);
    else
        DrawKept(nullptr, frames);
}

void GUI_GameBackground::Draw(Frames frames, Frames panels, const std::function<void()>& still)
{
    if (BKeepPanels)
        DrawKept(nullptr, frames, panels, &still);
    else
        DrawKept(nullptr, frames);
}

namespace
{
// Whether the sprite, drawn as it is, puts opaque colour over every pixel of the screen.
bool CoversScreen(const CTexturedSprite& sprite)
{
    const GEngine::ITexture* texture = sprite.Texture.GetTexture();
    if (!texture || !texture->IsOpaque() || sprite.angle != 0)
        return false;
    const GEngine::VideoMode& mode = GEngine::GetEngine()->CurrentMode;
    float left = sprite.vertices[0].x, top = sprite.vertices[0].y, right = left, bottom = top;
    for (const _D3DTLVERTEX& vertex : sprite.vertices)
    {
        if ((vertex.diffuse >> 24) != 0xFF)
            return false;
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        top = std::min(top, vertex.y);
        bottom = std::max(bottom, vertex.y);
    }
    return left <= 0 && top <= 0 && right >= float(mode.Width) && bottom >= float(mode.Height);
}
} // namespace

void GUI_GameBackground::Draw(CTexturedSprite& backdrop, std::initializer_list<GUI_WindowBackground*> frames)
{
    if (CoversScreen(backdrop))
        DrawKept(&backdrop, frames);
    else
    {
        DrawUncached(&backdrop, frames);
        ++CacheFills;
    }
}

void GUI_GameBackground::DrawKept(CTexturedSprite* backdrop, Frames frames, Frames panels, const Still* still)
{
    GEngine* engine = GEngine::GetEngine();
    if (!engine->DrawsToWindow())
    {
        // A frame nobody sees is worked out as usual and leaves the kept picture alone: what it
        // is kept for is compared again when a frame is drawn.
        DrawUncached(backdrop, frames, panels);
        if (still)
            (*still)();
        return;
    }
    GEngine::ITexture* cache = CacheTexture();
    std::vector<uint8_t> key = CacheKey(backdrop, frames, panels, cache);
    Append(key, still != nullptr);
    // As the drawing would leave it: the last frame's state, for what is drawn next.
    auto leaveState = [&]
    {
        GUI_WindowBackground* last = nullptr;
        for (GUI_WindowBackground* frame : frames)
            if (frame)
                last = frame;
        for (GUI_WindowBackground* panel : panels)
            if (panel)
                last = panel;
        if (last)
        {
            for (Frames list : {frames, panels})
                for (GUI_WindowBackground* frame : list)
                    if (frame && frame->PShadow)
                        engine->SetMipMapBias(0);
            engine->SetNormalBlendMode();
            last->Texture.Set();
            engine->SetLinearFilter();
        }
        else
            (backdrop ? backdrop->Texture : Sprite.Texture).Set();
    };
    bool copy = cache && key == CachedKey;
    uint64_t stillDrawn = 0;
    if (copy && still)
    {
        // Worked out over the state the frames leave, before anything reaches the window, which
        // it leaves blank for the copy to cover; it leaves the state it would leave drawn.
        leaveState();
        stillDrawn = GUI_DrawingDigest(*still, false);
        copy = stillDrawn == CachedStill;
    }
    if (copy && engine->CopyTextureToWindow(cache))
    {
        // As the drawing would: the screen starts again (after its clear to white).
        if (!backdrop)
            GetTextEngine().ScreenCleared();
        for (GUI_WindowBackground* panel : panels)
            if (panel)
                panel->BDrawnBeneath = true;
        if (!still)
            leaveState();
    }
    else
    {
        DrawUncached(backdrop, frames, panels);
        ++CacheFills;
        bool keep = cache != nullptr;
        if (still)
        {
            stillDrawn = GUI_DrawingDigest(*still, true);
            keep = keep && stillDrawn == LastStill;
        }
        if (keep && engine->CopyWindowToTexture(cache))
        {
            CachedKey = std::move(key);
            CachedStill = stillDrawn;
        }
        else
            CachedKey.clear();
    }
    if (still)
    {
        LastStill = stillDrawn;
        // The frame's digest takes the still drawing as one value, copied or drawn.
        engine->Digest().MixValues('S', stillDrawn);
    }
    if (cache)
        cache->Release();
}

GUI_GameBackground& GUI_GetGameBackground()
{
    static GUI_GameBackground background;
    return background;
}
