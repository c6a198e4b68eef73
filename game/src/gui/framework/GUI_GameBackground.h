#pragma once
// The plain backdrop picture behind the front-end screens and the full-screen windows.

#include "CTexturedSprite.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class GUI_WindowBackground;

class GUI_GameBackground
{
  public:
    GUI_GameBackground();
    virtual ~GUI_GameBackground() = default;

    // 2048 pixels square, or as wide as a wider screen; centred, overflowing the screen.
    void Resize();
    // Clears to white, then draws the picture.
    void Draw();
    // Draws the picture and then those window frames over it, as a full-screen window begins
    // its frame. The result is kept in a screen-sized texture and copied from there while
    // nothing of it changes (the screen's size, the frames' places, colours and textures), so
    // that a still window does not fill the screen three times over every frame.
    void Draw(std::initializer_list<GUI_WindowBackground*> frames);
    // The same, then the panels of the window's parts over them, kept in the same picture;
    // each panel's own next Draw leaves it out (GUI_WindowBackground::DrawBeneath). For panels
    // that nothing the window draws before them overlaps.
    void Draw(std::initializer_list<GUI_WindowBackground*> frames, std::initializer_list<GUI_WindowBackground*> panels);
    // The same, then a still drawing over the panels (a chart's grid, its lines), kept in the same
    // picture while it makes the same calls as when it was kept: each frame it is first worked
    // out without reaching the window, and copied with the rest where it would draw the same. It
    // draws no text, and what it draws lies under nothing the window drew before it; its owner
    // leaves it out of its own drawing in the frame (it is always done, drawn or copied, when
    // this returns), unless BKeepPanels is off, when it is not called at all. A still drawing that
    // changes in every frame is drawn and not kept, until two frames in a row drew it alike.
    void Draw(std::initializer_list<GUI_WindowBackground*> frames, std::initializer_list<GUI_WindowBackground*> panels,
              const std::function<void()>& still);
    // A window with one part that stands still (a tab's chart): the frames with that part's
    // DrawStill while it is shown, the frames alone when part is null.
    template <class Part> void DrawKeeping(std::initializer_list<GUI_WindowBackground*> frames, Part* part)
    {
        if (part)
            Draw(frames, {}, [part] { part->DrawStill(); });
        else
            Draw(frames);
    }
    // The same over another picture (the country's flag) drawn as it is, without the clear to
    // white. Kept only while that picture is opaque and covers the whole screen, so that the
    // kept copy hides what was drawn before it exactly as the picture itself would; otherwise
    // the picture and the frames are drawn every time. For full-screen windows only, of which
    // one is drawn at a time: one kept picture serves them all.
    void Draw(CTexturedSprite& backdrop, std::initializer_list<GUI_WindowBackground*> frames);
    // Forgets the kept picture: the next Draw with frames draws them again.
    void ForgetCache() { CachedKey.clear(); }
    // How many times that Draw drew the picture and its frames (rather than copying them).
    int GetCacheFills() const { return CacheFills; }

    // Off, panels are left to their owners, drawn in their own place: the picture to compare
    // the kept one with.
    static inline bool BKeepPanels = true;

    static constexpr int MIN_SIDE = 2048;
    static constexpr const char* CACHE_TARGET = "rt_backdropcache";

    CTexturedSprite Sprite;

  private:
    // The backdrop's own picture with the clear to white, or another picture drawn as it is.
    void DrawBackdrop(CTexturedSprite* backdrop);
    using Frames = std::initializer_list<GUI_WindowBackground*>;
    using Still = std::function<void()>;
    void DrawUncached(CTexturedSprite* backdrop, Frames frames, Frames panels = {});
    void DrawKept(CTexturedSprite* backdrop, Frames frames, Frames panels = {}, const Still* still = nullptr);
    // Everything the picture, the frames and the panels are drawn from, as bytes to compare.
    std::vector<uint8_t> CacheKey(const CTexturedSprite* backdrop, Frames frames, Frames panels,
                                  const GEngine::ITexture* cache) const;
    // The screen-sized texture the drawing is kept in, made at the first need and again when
    // the screen outgrows it; with a reference for the caller, or none.
    GEngine::ITexture* CacheTexture() const;

    std::vector<uint8_t> CachedKey;
    uint64_t CachedStill = 0; // the digest of the still drawing kept with CachedKey
    uint64_t LastStill = 0;   // that of the last still drawing drawn or copied
    int CacheFills = 0;
};

GUI_GameBackground& GUI_GetGameBackground();
