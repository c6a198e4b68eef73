#pragma once
// The confirmation of a pledge just made: a modal dialog titled with the pledge's target that
// shows, for each voter group the target affects, the change of the group's feeling the pledge
// is predicted to bring, then the current value, the target and the turns left to keep it.

#include "GUI_Dialog.h"
#include "GUI_SingleWindow.h"

#include <string>
#include <vector>

class GUI_PledgeEffect;
class GUI_TextContainer;
class SIM_ManifestoPledge;

class GUI_Elect_PledgeMade : public GUI_Dialog, public GUI_SingleWindow<GUI_Elect_PledgeMade>
{
  public:
    explicit GUI_Elect_PledgeMade(SIM_ManifestoPledge* pledge);
    ~GUI_Elect_PledgeMade() override;

    void Draw() override;

    // Replaces an open confirmation with one for this pledge.
    static void Create(SIM_ManifestoPledge* pledge);

    GUI_TextContainer* PDescription = nullptr; // a child
    SIM_ManifestoPledge* PPledge = nullptr;    // not owned
    std::vector<GUI_PledgeEffect*> Bars;       // children; the list only refers to them
    std::string RemainingText, CurrentText, TargetText;

    // Layout, in pixels: the height is BAR_HEIGHT per bar plus the rest.
    static constexpr int WIDTH = 800, BAR_HEIGHT = 35, BARS_TOP = 80, FIXED_HEIGHT = 100, FOOTER = 45;
    static constexpr int SIDE = 10, DESCRIPTION_HEIGHT = 80, FIRST_LINE = 45, SECOND_LINE = 25;
    static constexpr const char* DESCRIPTION_KEY = "ELECT_PLEDGE_MADE_DESC";
};
