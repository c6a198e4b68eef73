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
#include <string>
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
    // The labels shown this frame, the hovered icon's first, each beside its own icon: under it
    // where that is free, else the cheapest free place of those LabelSpots offers (above it, to
    // its right or left, on one line or on two). Free means on the screen below the top strip,
    // clear of the labels placed before, of the see-through windows above the web and of every
    // lit icon (the one pointed at and the ends of its lines, which the player is following);
    // of its own icon it covers only the foot that a label under it reaches into. A label with
    // no free place by its icon is not shown (pointing at that icon places it first), nor one
    // over a window that hides the web (or whose icon lies under one): labels are never piled
    // on each other or moved away from their icons.
    void ArrangeLabels();
    static RECT LabelPanel(const GUI_Tooltip& label);
    // What a label keeps off: an icon's drawn disc (its base, the largest of its sprites), or a
    // strip's rectangle.
    struct Obstacle
    {
        RECT Box{0, 0, 0, 0};
        bool BRound = false;
        bool Meets(const RECT& panel) const;
    };
    static Obstacle ObstacleOf(const GUI_IconBase& icon);
    // A label's panel of w x h beside an icon's square, each with its cost: under it (where
    // PlaceLabel puts it, or just clear of the square), above it (likewise), to its right, to
    // its left, each slid along that side in steps of LABEL_SLIDE as long as it still reaches
    // the icon's middle, a slide or a step off the square costing its length.
    struct Spot
    {
        RECT Panel{0, 0, 0, 0};
        int Cost = 0;
    };
    static std::vector<Spot> LabelSpots(const RECT& square, int w, int h);
    // The cheapest spot on the screen below the top strip that meets neither a placed rectangle
    // (by LABEL_GAP) nor an obstacle, by its index; none where every spot does.
    static std::optional<size_t> FreeSpot(const std::vector<Spot>& spots, const std::vector<RECT>& placed,
                                        const std::vector<Obstacle>& icons);
    // The name split into two lines at the space that leaves the wider of them narrowest, in the
    // labels' font; empty for a single word.
    static std::vector<std::string> TwoLines(const std::string& name);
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
    static constexpr int LABEL_GAP = 2; // between a label and what it keeps off
    // A label's slide along a side of its icon, in steps; what a place above, beside or on two
    // lines costs more than one under the icon, in pixels of slide.
    static constexpr int LABEL_SLIDE = 4, ABOVE_COST = 12, SIDE_COST = 24, TWO_LINES_COST = 36;
};

GUI_IconManager& GUI_GetIconManager();
