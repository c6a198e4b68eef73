#pragma once
// The policy window's middle band: a scrolling list of the policy's effects on values, voter
// groups and their membership and income, perceptions and situations in force, as
// cause-and-effect strips that follow the slider while it moves.

#include "GUI_ScrollList.h"
#include "GUI_WindowBackground.h"

#include <vector>

class GUI_EffectStrip;
class SIM_Policy;

class GUI_PolicyEffects : public GUI_ScrollList
{
  public:
    explicit GUI_PolicyEffects(SIM_Policy* policy);
    // Deletes every strip, laid out or not.
    ~GUI_PolicyEffects() override;

    // The scroll bar, the strips, the background's shadow.
    void Initialise();
    // A strip for every listed effect, in the policy's output order; then the layout.
    void Populate();
    // Lays out the strips from the scroll position down to the bottom edge.
    void RefreshList();

    void Draw() override;
    void Resize() override;
    // Nothing while another window has the pointer; the mouse-over sound on entering a strip.
    void ProcessInput() override;

    std::vector<GUI_EffectStrip*> AllStrips; // owned
    std::vector<GUI_EffectStrip*> ShownStrips;
    SIM_Policy* PPolicy;                       // not owned
    GUI_WindowBackground Background;
    GUI_EffectStrip* PLastHovered = nullptr;

    static constexpr const char* ELEMENT_NAME = "POLICY_EFFECTS";
    static constexpr int LIST_TOP = 20, STRIP_HEIGHT = 32, BOTTOM_ROOM = 52;
    static constexpr int STRIP_LEFT = 20, STRIP_RIGHT = 45;
    static constexpr int SCROLL_RIGHT = 40, SCROLL_WIDTH = 15, SCROLL_INSET = 25;
    static constexpr float BORDER = 32;
};
