#pragma once
// One card of the manifesto tab: the target's icon on its base, its name and the promise.
// An offered pledge has a button that makes it, with its capital cost; a made one shows its
// remaining turns, the current value and the target, and once its election has passed it is
// tinted by whether the promise is kept. A click on the icon leaves the campaign dialog for
// the target's details; the dialog comes back on this tab when they close.

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>

class GUI_ButtonText;
class GUI_Tooltip;
class SIM_ManifestoPledge;
class SIM_Neuron;

class GUI_ManifestoPledge : public GUI_WindowBase
{
  public:
    explicit GUI_ManifestoPledge(SIM_ManifestoPledge* pledge);
    ~GUI_ManifestoPledge() override;

    bool CheckClick(float x, float y) override;
    void Draw() override;
    void Resize() override;
    void ProcessInput() override;

    // The card's state and texts from the pledge as it is now; on every placement.
    void Initialise();
    // The pledge button's action; the user data is the card. The tab is rebuilt by it, the
    // card and its button included.
    static void MakePledge(unsigned long card);

    // The pledge's wording by its kind (cut and raise with their share in whole percent).
    static std::string PledgeText(const SIM_ManifestoPledge& pledge);
    bool IconHit(float x, float y) const;

    std::string PledgeString;
    std::string Title;
    std::string RemainingText, CurrentText, TargetText;
    SIM_ManifestoPledge* PPledge = nullptr; // not owned
    SIM_Neuron* PTarget = nullptr;          // null when the pledge names nothing the game has
    CTexturedSprite Icon;
    CTexturedSprite IconBase;
    bool BHasIcon = false; // a policy or a simulated value: the others have no icon to show
    bool BOffered = false;
    RECT InnerArea{0, 0, 0, 0};
    GUI_WindowBackground Background;
    GUI_ButtonText* PPledgeButton = nullptr; // owned by the button list
    std::string CostText;
    CTexturedSprite CapitalIcon;
    GUI_Tooltip* PTooltip = nullptr; // owned

    // At most this many pledges in one campaign.
    static constexpr int INSET = 8, BORDER = 8, TOOLTIP_DELAY = 10;
    static constexpr float ICON_SHARE = 0.75f, BASE_SHARE = 1.2f;
    static constexpr int ICON_LEFT = 10, TEXT_GAP = 10, TITLE_TOP = 10, PLEDGE_TOP = 36; // the title's line is 26 high
    static constexpr int BUTTON_WIDTH = 300, BUTTON_HEIGHT = 30;
    static constexpr int CAPITAL_INSET = 10, CAPITAL_SHRINK = 4, COST_GAP = 4, COST_BOX = 60, COST_RAISE = 13;
    static constexpr int STATUS_LEFT = 310, STATUS_WIDTH = 300;
    static constexpr int REMAINING_Y = -30, CURRENT_Y = -10, TARGET_Y = 10;
    static constexpr float CAPITAL_ASPECT = 28.0f / 31.0f;
    static constexpr float CAPITAL_U0 = 0.75f, CAPITAL_V0 = 0.5f, CAPITAL_U1 = 0.859375f, CAPITAL_V1 = 0.7421875f;
    static inline const LibColor ICON_TINT{24, 24, 24, 255};
    static inline const LibColor VALUE_TOP{94, 193, 255, 255}, VALUE_BOTTOM{30, 142, 223, 255};
    static inline const LibColor POLICY_TOP{255, 255, 255, 255}, POLICY_BOTTOM{212, 212, 212, 255};
    static inline const LibColor MET{200, 255, 200, 255}, MISSED{255, 200, 200, 255};
    static constexpr uint32_t COST_DISABLED = 0x80808080;
    static constexpr uint32_t CAPITAL_TINT = 0xff000000;
    static constexpr const char* ICON_BASE = "ui_icon_base.dds";
    static constexpr const char* ATLAS = "ui_atlas1.dds";
    static constexpr const char* BUTTON_KEY = "ELECT_MAKE_PLEDGE";
};
