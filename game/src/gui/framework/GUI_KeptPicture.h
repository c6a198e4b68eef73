#pragma once
// Pictures of the window kept in a texture and copied back while what they were drawn from
// stays the same: for the software renderer, filling the screen's pixels is most of a frame.

#include "GEngine.h"
#include "GFrameDigest.h"

#include <cstdint>
#include <functional>

// The render target of that name, made (or made again) at least the back buffer's size; with a
// new reference, or null without a back buffer or where targets cannot be made.
GEngine::ITexture* GUI_WindowSizedTarget(const char* name);

// The digest of the calls a drawing makes (with the screen's size and the blend it starts with),
// the drawing made to the window or only worked out; the frame's own digest is left as it was.
// Worked out only, the window starts again blank after it: for the start of a frame's picture.
uint64_t GUI_DrawingDigest(const std::function<void()>& draw, bool toWindow);

// Everything a screen draws under its dialogs, kept while it draws the same. Each frame the
// drawing is first worked out without reaching the window: when it makes the same calls over
// the same textures and buffers as the picture kept, the picture is copied instead; otherwise
// it is drawn again. A drawing that changes in every frame is drawn straight away, and kept
// again once two frames in a row drew the same.
// The drawing must begin the frame's picture (it clears the screen first) and must not hold a
// render target of its own when it ends.
class GUI_LayerCache
{
  public:
    static constexpr const char* TARGET = "rt_layercache";
    void Draw(const std::function<void()>& draw);
    // How many frames were copied from the kept picture.
    int GetCopies() const { return Copies; }

  private:
    bool BKept = false;         // Kept holds the picture of KeptDigest
    bool BTryKept = false;      // the last two drawings were alike: the next is first compared
    uint64_t KeptDigest = 0;
    unsigned KeptSerial = 0; // the target the picture was kept in
    uint64_t LastDigest = 0;
    int Copies = 0;
};

GUI_LayerCache& GUI_GetLayerCache();
