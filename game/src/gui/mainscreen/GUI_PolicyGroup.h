#pragma once
// One sector of the main screen: the angular slice of a department of government, holding the
// icons of its situations in force, its policies in force and its simulated values. It lays
// its icons out at its first draw after being built or resized, drawing from the screens' own
// random stream, and draws its edges and, under the pointer, its tinted slice. Built again on a
// screen of a size it was laid out on, it puts each icon it showed there back where it was and
// finds places around them for the icons that are new.

#include "RenderTypes.h"
#include "SmartTexture.h"

#include <vector>

class GUI_IconBase;
class GUI_IconsList;
class SIM_PolicyGroup;

class GUI_PolicyGroup
{
  public:
    explicit GUI_PolicyGroup(SIM_PolicyGroup* group);
    // Deletes the icons.
    virtual ~GUI_PolicyGroup();
    GUI_PolicyGroup(const GUI_PolicyGroup&) = delete;
    GUI_PolicyGroup& operator=(const GUI_PolicyGroup&) = delete;

    // Deletes the icons and builds them again from the department, each at its kept place or,
    // when it has none, at a random one.
    void BuildIcons();
    void Refresh() { BuildIcons(); }
    // The sector's corners from the screen size; lays out again at the next draw.
    void Resize();
    // The layout: sweeps and nudges with ever smaller icons until none crowds another.
    void Jiggle();
    // Puts the icons back at their kept places (an icon that comes back after a while, only when
    // its place is still clear) and lays out only the others around them, shrinking the
    // sector's icons where they need room; false, with nothing done, when nothing is kept of
    // this sector for this screen size or none of its icons has a kept place.
    bool PlaceAroundKept();
    // The layout the sector makes by itself (built, resized, given a new icon): around the
    // kept places when there are any, else afresh. Only 'j' lays out a kept web afresh.
    void LayOut();
    void Draw();
    // A random place in the sector for a new icon's centre.
    V2 GetRandomPosition();
    void ClearIcons();
    void AddIcon(GUI_IconBase* icon);
    void RemoveIcon(GUI_IconBase* icon);
    // The angle lies in the sector, both edges included.
    bool ContainsAngle(float angle) const;

    SIM_PolicyGroup* PGroup = nullptr; // not owned
    float StartAngle = 0;
    float EndAngle = 0;
    GUI_IconsList* PIconsList = nullptr; // owned
    float IconSpacing = DEFAULT_ICON_SIZE;
    bool BNeedsLayout = true;
    std::vector<GUI_IconBase*> Icons; // owned, in the order built
    static constexpr int CORNERS = 3; // the slice is one triangle
    _D3DTLVERTEX Vertices[CORNERS];   // far point of the start edge, of the end edge, the centre
    SmartTexture Texture;

    static constexpr float DEFAULT_ICON_SIZE = 60.0f;
    static constexpr int RANDOM_TRIES = 200;
    // A seventh of the circle: how far past its start a new icon may be put.
    static constexpr float RANDOM_ARC = 51.42857f;
    static constexpr float RANDOM_MIN_RADIUS = 120, RANDOM_MAX_RADIUS = 500;
    static constexpr float SPACING_STEP = 2.0f;
    static constexpr unsigned SLICE_COLOUR = 0x17ffffff;
    static constexpr unsigned EDGE_RGB = 0x646464;
};
