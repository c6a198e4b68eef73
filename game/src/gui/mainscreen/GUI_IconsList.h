#pragma once
// The icons of one sector as the placement sees them: whether a point may hold an icon's
// centre, how far a point is from the other icons, and the two searches that spread the
// icons out (a sweep of the sector for the emptiest points, then random nudges).

#include "Utilities.h"

#include <vector>

class GUI_IconBase;
class GUI_PolicyGroup;

class GUI_IconsList
{
  public:
    explicit GUI_IconsList(GUI_PolicyGroup* group);
    virtual ~GUI_IconsList() = default;
    GUI_IconsList(const GUI_IconsList&) = delete;
    GUI_IconsList& operator=(const GUI_IconsList&) = delete;

    // The voter-group panel's rectangle; kept grown by DEFAULT_ICON_SIZE on every side.
    void SetPeoplesRect(RECT rect);
    void SetAdjacent(GUI_IconsList* previous, GUI_IconsList* next);
    void AddIcon(GUI_IconBase* icon) { Icons.push_back(icon); }
    // Every entry of it.
    void RemoveIcon(GUI_IconBase* icon);
    // Forgets the icons; deletes nothing.
    void ClearIcons() { Icons.clear(); }

    // Far enough from the screen's edges (and below the top strip) for the icon's disc, of
    // Spacing x GUI_IconBase::BASE_SCALE around the point, and not within the grown panel.
    bool PosValid(float x, float y) const;
    // At least Spacing pixels inside both edges of the sector.
    bool AngleValid(float x, float y) const;
    // The squared distance from the point to the nearest centre of every registered icon but
    // this one (MAX_SEPARATION at most).
    float GetSeparation(V2 pos, const GUI_IconBase* icon) const;
    // The same over the icons of this sector and its two neighbours only.
    float NewGetSeparation(V2 pos, const GUI_IconBase* icon) const;
    // How many icons have another centre closer than 2.2 x spacing.
    int GetOverlapCount(float spacing) const;
    // Each icon in turn to the point of the sector, between the two angles, farthest from
    // its neighbours.
    void RepositionAllIcons(float startAngle, float endAngle) { RepositionIcons(Icons, startAngle, endAngle); }
    // The same sweep for some of the icons only, the others staying where they are.
    void RepositionIcons(const std::vector<GUI_IconBase*>& icons, float startAngle, float endAngle);
    // A few random nudges of each icon, kept when they gain room.
    void JiggleAll();
    void JiggleIcon(GUI_IconBase* icon);
    // The point at that angle (degrees clockwise from up) and distance from the centre.
    static V2 GetPosition(float angle, float radius);

    std::vector<GUI_IconBase*> Icons; // not owned
    float Spacing = 0;
    GUI_PolicyGroup* PPolicyGroup = nullptr;
    GUI_IconsList* PPrevious = nullptr;
    GUI_IconsList* PNext = nullptr;
    RECT PeoplesRect{0, 0, 0, 0};

    // 999 squared: "nothing near".
    static constexpr float MAX_SEPARATION = 998001.0f;
    static constexpr float SWEEP_FIRST_RADIUS = 100, SWEEP_RADIUS_STEP = 32, SWEEP_ANGLE_STEP = 2;
    static constexpr int JIGGLE_TRIES = 6;
    static constexpr float JIGGLE_MIN = 2, JIGGLE_MAX = 12;
    // Neighbours closer than this many spacings count as crowding.
    static constexpr float CROWDING = 2.2f;

  private:
    // Within the screen margins and outside the grown panel; the angle is not tested.
    bool OnScreenAndClear(float x, float y) const;
    // The sweep's points that may hold a centre, nearest the centre first.
    std::vector<V2> SweepPoints(float startAngle, float endAngle) const;
    // The centres of the icons of this sector and its two neighbours but this one.
    std::vector<V2> NeighbourCentres(const GUI_IconBase* icon) const;
};
