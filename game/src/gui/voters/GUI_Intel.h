#pragma once
// The security services' report, full screen over the intelligence backdrop: every pressure
// group with its membership and threat, then how effective the security services are and the
// policies that feed security as gauges that open them. Built once when it opens; its sound
// starts at the first draw and stops when it closes.

#include "CTexturedSprite.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>

class GUI_IconButton;
class GUI_IntelInputs;
class GUI_PressureGroupList;

class GUI_Intel : public GUI_WindowBase, public GUI_SingleWindow<GUI_Intel>
{
  public:
    GUI_Intel();
    ~GUI_Intel() override;

    // Replaces an open window, with the screen transition.
    static void Create();

    void Draw() override;
    void Resize() override;
    bool IsDialog() override { return true; }

    // The list's height for that many groups: 25 pixels each, cut where the panel stops
    // growing; the list's own scroll bar reaches the rest.
    static int ListHeight(int groups);

    RECT Panel{0, 0, 0, 0};
    RECT ListRect{0, 0, 0, 0};
    GUI_IconButton* PCloseButton = nullptr; // owned by the button list
    CTexturedSprite Backdrop;
    std::string GroupHeading, MembershipHeading, ThreatHeading, Title, Effectiveness;
    GUI_WindowBackground Background;
    int SoundId = -1;
    bool BSoundPending = true;
    GUI_IntelInputs* PInputs = nullptr;               // a child
    GUI_PressureGroupList* PPressureGroups = nullptr; // a child

    // Layout, in pixels.
    static constexpr int HALF_WIDTH = 512, MAX_HEIGHT = 760, FRAME_HEIGHT = 195, ROW_HEIGHT = 25;
    static constexpr int LIST_TOP = 85;
    static constexpr int TITLE_TOP = 10, HEADING_TOP = 55;
    static constexpr int GROUP_X = 50, MEMBERSHIP_X = 350, THREAT_X = 550;
    static constexpr int INPUTS_GAP = 60, INPUTS_TOP = 10, INPUTS_RIGHT = 30, INPUTS_BOTTOM = 10;
    static constexpr int EFFECTIVENESS_X = 30;
    static constexpr int BACKDROP_SIZE = 2048;
    static constexpr float SOUND_VOLUME = 0.5f;
    static constexpr const char* BACKDROP = "intel.jpg";
    static constexpr const char* SOUND = "qz_intel.ogg";
    static constexpr const char* CLOSE_NAME = "INTEL_CLOSE";
    static constexpr const char* GROUPS_NAME = "INTEL_GROUPS";
    static constexpr const char* GAUGES_NAME = "INTEL_GAUGES";
    static constexpr const char* BANDS = "security effectiveness";
};
