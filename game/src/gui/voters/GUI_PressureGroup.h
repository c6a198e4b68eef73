#pragma once
// One row of the intelligence window's list: an extremist badge for extremist groups, the
// group's name, a trend arrow, the number of people it stands for and a bar for its threat.
// Built once from the group as it stands when the window opens.

#include "CTexturedSprite.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>

class SIM_PressureGroupBase;

class GUI_PressureGroup : public GUI_WindowBase
{
  public:
    explicit GUI_PressureGroup(SIM_PressureGroupBase* group);

    void Draw() override;
    void Resize() override;

    // The people a group stands for: its members times the mission's population per voter,
    // scaled down for an extremist group; the minimal-membership text when it has none.
    static std::string MembershipText(const SIM_PressureGroupBase* group, float population,
                                      float extremistScalar);

    SIM_PressureGroupBase* PGroup; // not owned
    CTexturedSprite TrendArrow;
    CTexturedSprite ThreatBack;
    CTexturedSprite ThreatFill;
    CTexturedSprite ExtremistBadge; // extremist groups only
    float ThreatFraction = 0;       // the threat clamped to 0..1
    std::string Membership;

    static constexpr int ROW_FILL_ALPHA = 32;
    static constexpr int BAR_ROOM = 530; // the row's width less the bar's
    static constexpr int ARROW_SIZE = 20, ARROW_X = 365, ARROW_Y = 8;
    static constexpr int BADGE_SIZE = 24, BADGE_X = 20;
    static constexpr int NAME_X = 20, NAME_GAP = 10, MEMBERSHIP_GAP = 10;
    // The texts are drawn at three quarters of the font's size, so that a line, capitals to
    // descenders, stays inside the 21-row band; raised by the rows the font's cell leaves
    // above the capitals. The membership shrinks further when the column before the threat bar
    // is too narrow for it.
    static constexpr float TEXT_SCALE = 0.75f;
    static constexpr int TEXT_RAISE = 3;
    static inline const LibColor BADGE_TINT{22, 22, 22, 255};
    static constexpr const char* BADGE_PICTURE = "extremist.dds";
    static constexpr const char* LOW_THREAT_PICTURE = "lowthreat.bmp";
    static constexpr const char* THREAT_PICTURE = "threat.bmp";
    static constexpr const char* ARROW_UP = "arrow_up.dds";
    static constexpr const char* ARROW_DOWN = "arrow_down.dds";
    static constexpr const char* ARROW_BOTH = "arrow_both.dds";
};
