#include "GUI_KeptPicture.h"

#include "LibTextEngine.h"

GEngine::ITexture* GUI_WindowSizedTarget(const char* name)
{
    GEngine* engine = GEngine::GetEngine();
    int width = 0, height = 0;
    engine->GetBackbufferPixels(width, height);
    if (width <= 0 || height <= 0)
        return nullptr;
    GEngine::ITexture* texture = engine->HasTexture(name) ? engine->GetTexture(name) : nullptr;
    if (texture && (texture->Width >= unsigned(width) && texture->Height >= unsigned(height)))
        return texture;
    if (texture)
    {
        texture->Release();
        engine->ReleaseTexture(name);
    }
    engine->CreateRenderTarget(GEngine::GetRenderTargetDimension(width), GEngine::GetRenderTargetDimension(height),
                               name, true);
    return engine->HasTexture(name) ? engine->GetTexture(name) : nullptr;
}

uint64_t GUI_DrawingDigest(const std::function<void()>& draw, bool toWindow)
{
    GEngine* engine = GEngine::GetEngine();
    GFrameDigest& digest = engine->Digest();
    const GFrameDigest frame = digest;
    digest.Reset();
    // The picture also depends on the screen's size and on the blend the drawing starts with.
    digest.MixValues(engine->CurrentMode.Width, engine->CurrentMode.Height, engine->BlendMode);
    const bool turnOff = toWindow != engine->DrawsToWindow();
    if (turnOff)
        engine->SetWindowDrawing(false);
    draw();
    if (turnOff)
        engine->SetWindowDrawing(true); // the window starts again blank
    const uint64_t drawn = digest.Value();
    digest = frame;
    return drawn;
}

void GUI_LayerCache::Draw(const std::function<void()>& draw)
{
    GEngine* engine = GEngine::GetEngine();
    // The frame's own digest takes this drawing as one value, however it was reached, so that
    // a frame at rest and a drawn one compare alike.
    const GFrameDigest frame = engine->Digest();
    GEngine::ITexture* target = engine->DrawsToWindow() ? GUI_WindowSizedTarget(TARGET) : nullptr;
    uint64_t drawn = 0;
    if (!target)
    {
        // A frame nobody sees is worked out as usual; the kept picture waits for the next one.
        drawn = GUI_DrawingDigest(draw, engine->DrawsToWindow());
        engine->Digest() = frame;
        engine->Digest().MixValues('L', drawn);
        return;
    }
    // A target made again (a resize) holds nothing kept.
    if (target->Serial != KeptSerial)
        BKept = false;
    bool copied = false;
    if (BTryKept && BKept)
    {
        const LibTextEngine::NotesMark mark = GetTextEngine().MarkNotes();
        drawn = GUI_DrawingDigest(draw, false);
        copied = drawn == KeptDigest && engine->CopyTextureToWindow(target);
        // Drawn again below: the strings of the comparison are not seen twice.
        if (!copied)
            GetTextEngine().ForgetNotesSince(mark);
    }
    if (copied)
        ++Copies;
    else
    {
        drawn = GUI_DrawingDigest(draw, true);
        // Kept once two drawings in a row were alike, which a still screen's are.
        BTryKept = drawn == LastDigest;
        if (BTryKept && !(BKept && KeptDigest == drawn))
        {
            BKept = engine->CopyWindowToTexture(target);
            KeptDigest = drawn;
            KeptSerial = target->Serial;
        }
    }
    LastDigest = drawn;
    engine->Digest() = frame;
    engine->Digest().MixValues('L', drawn);
    target->Release();
}

GUI_LayerCache& GUI_GetLayerCache()
{
    static GUI_LayerCache cache;
    return cache;
}
