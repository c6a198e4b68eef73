#pragma once
// One policy in the new-policies list: its icon and name on a white frame, green under the
// pointer, grey while the details show it; red when the capital option is on and the capital
// held does not pay for introducing it. A click shows it in the details.

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <string>
#include <vector>

class SIM_Policy;

class GUI_NewPolicyStrip : public GUI_WindowBase
{
  public:
    explicit GUI_NewPolicyStrip(SIM_Policy* policy);

    // Over the strip: the details show the policy (taken also without a window).
    bool CheckClick(float x, float y) override;
    void Draw() override;
    // Places the icon, decides the colours from the capital held and sets the name on one line,
    // or two where it needs them.
    void Resize() override;
    void ProcessInput() override;

    // The strip the details show, drawn grey; an unaffordable one never is.
    bool IsSelected() const;
    // Its height in a list of that width: one line's, and a line more where the name needs two,
    // so that two lines keep the margins one has.
    int HeightFor(int width) const;

    CTexturedSprite Icon;
    SIM_Policy* PPolicy; // not owned
    LibColor Colour{255, 255, 255, 255};
    LibColor MouseoverColour{255, 255, 255, 255};
    GUI_WindowBackground Background;
    bool BAffordable = true;
    std::vector<std::string> NameLines;

    // The icon is as high as a strip of one line less ICON_ROOM, whatever the strip's height.
    static constexpr int ONE_LINE_HEIGHT = 51;
    static constexpr int ICON_INSET = 4, ICON_ROOM = 8, NAME_GAP = 10, NAME_RIGHT = 10, NAME_TOP = 15;
    static constexpr int NAME_LINES = 2, LINE_HEIGHT = 24;
    static constexpr float BORDER = 16;
    static constexpr unsigned ICON_TINT = 0xff000000;
    static inline const LibColor PLAIN{255, 255, 255, 255}, PLAIN_OVER{190, 220, 190, 255};
    static inline const LibColor DEAR{200, 64, 64, 255}, DEAR_OVER{220, 84, 84, 255};
    static inline const LibColor SELECTED{200, 200, 200, 255};
    static constexpr const char* ELEMENT_NAME = "NEWPOLICYSTRIP";
};
