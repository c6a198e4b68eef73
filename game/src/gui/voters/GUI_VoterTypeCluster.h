#pragma once
// The voter-group panel in the middle of the main screen: one strip per voter group in the
// order of "votertypes.csv", three to a row, with the polls bar along its bottom. The sectors
// of the icon web lie around it. Its background fades with the icons; the strips are icons
// of the icon registry, which draws them.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <vector>

class GUI_PollsBar;
class GUI_VoterTypeStrip;

class GUI_VoterTypeCluster : public GUI_WindowBase, public GUI_SingleWindow<GUI_VoterTypeCluster>
{
  public:
    // Replaces an open panel.
    static void Open();

    GUI_VoterTypeCluster();
    ~GUI_VoterTypeCluster() override;

    // The first strip under the pointer takes the click; otherwise the panel swallows any
    // click inside it.
    bool CheckClick(float x, float y) override;
    // The polls bar; the strips are drawn by the icon registry.
    void Draw() override;
    // The panel in the middle of the screen, the polls bar along its bottom, the strips in
    // reading order.
    void Resize() override;

    // Under everything else of the main screen, every frame.
    void DrawBackground();
    void Refresh();
    void ArrangeStrips();
    void AddStrips();

    std::vector<GUI_VoterTypeStrip*> Strips; // owned
    RECT BackgroundRect{0, 0, 0, 0};
    GUI_WindowBackground Background;
    GUI_PollsBar* PPollsBar = nullptr; // a child

    static constexpr int PANEL_WIDTH = 480;
    static constexpr float HALF_HEIGHT = 160.5f;
    static constexpr int CELL_WIDTH = 160, CELL_HEIGHT = 42, STRIP_INSET = 2, STRIPS_PER_ROW = 3;
    static constexpr int POLLSBAR_HEIGHT = 27;
    static constexpr int BACKGROUND_GROW = 15;
    static constexpr float BACKGROUND_BORDER = 32;
    static constexpr const char* BACKGROUND_TEXTURE = "window_background.dds";
};
