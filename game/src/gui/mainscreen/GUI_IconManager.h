#pragma once
// Every icon of the main screen (the icon web's and the voter-group strips): the per-frame
// hover test, the fade of every icon that is not highlighted, the batched drawing, the cache
// of the pictures in one render target, and the dispatch of clicks. It owns no icon: an icon
// joins in its constructor and leaves in its destructor.

#include "BaseSprite.h"
#include "GTimer.h"
#include "GUI_TexturedSpriteList.h"
#include "Utilities.h"

#include <optional>
#include <vector>

class GUI_IconBase;
class GUI_Tooltip;
class SIM_Neuron;

class GUI_IconManager
{
  public:
    enum FADEMODE
    {
        FADE_OUT = 0,
        FADE_IN = 1,
        FADE_STEADY = 2,
    };

    GUI_IconManager() = default;
    virtual ~GUI_IconManager() = default;
    GUI_IconManager(const GUI_IconManager&) = delete;
    GUI_IconManager& operator=(const GUI_IconManager&) = delete;

    void AddIcon(GUI_IconBase* icon);
    // Every entry of it.
    void RemoveIcon(GUI_IconBase* icon);
    // The first icon of the neuron, or null.
    GUI_IconBase* GetIcon(const SIM_Neuron* neuron) const;
    // Deletes every registered icon.
    void Release();

    // An icon highlighted itself this frame.
    void RefreshHighlightTimer() { BNoHighlight = false; }
    // The frame's pass: fade, hover tests, discs, pictures from the cache, rings.
    virtual void Draw();
    // The labels shown this frame, the hovered icon's first, each under its icon or, where that
    // meets a label placed before it or a see-through window above the web, at the nearest free
    // spot beside one; a label with no free spot, or over a window that hides the web (or whose
    // icon lies under one), is not shown.
    void ArrangeLabels();
    static RECT LabelPanel(const GUI_Tooltip& label);
    // The label's panel where it is, or moved clear of every placed rectangle, on the screen and
    // below the top strip; none where no spot beside one is free.
    static std::optional<RECT> FreeSpot(const RECT& natural, const std::vector<RECT>& placed);
    // The rectangles of the visible windows that do not hide the web, other than the icon's own.
    static std::vector<RECT> SeeThroughWindows(const GUI_IconBase& icon);
    static bool UnderAWindow(const GUI_IconBase& icon, const RECT& label);
    // Offers the click to the first icon under the pointer that the tutorial's gate lets
    // through; true when one took it.
    bool CheckClick();

    // Draws every picture, in black, at its place into "rt_iconcache".
    void CacheIcons();
    // Every picture from the cache, in one submission.
    void NewDraw();
    // Queues the sprite with texture coordinates at its own place in the cache.
    void DrawIcon(BaseSprite& sprite);
    void PreUpdateFadeMode();
    void PostUpdateFadeMode();

    std::vector<GUI_IconBase*> All; // in order of construction; not owned
    GUI_TexturedSpriteList BaseSprites;
    GUI_TexturedSpriteList RingSprites;
    int FadeMode = FADE_STEADY;
    float FadeTime = 1000.0f; // milliseconds of a whole fade
    float Fade = 0;
    GTimer FadeTimer;
    bool BNoHighlight = true;
    bool BCacheValid = false;

    static constexpr const char* CACHE_TARGET = "rt_iconcache";
    static constexpr int LABEL_GAP = 2; // between two labels moved apart
};

GUI_IconManager& GUI_GetIconManager();
