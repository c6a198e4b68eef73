#pragma once
// The campaign dialog's tab of perceptions: how trustworthy, strong and compassionate the
// public finds the government, a row each, with the spin to change it. The rows show the values
// of the dialog's opening and follow a spin through Refresh.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_Perception;
class GUI_TextContainer;

class GUI_ElectPerceptionsTab : public GUI_WindowBase, public GUI_SingleWindow<GUI_ElectPerceptionsTab>
{
  public:
    GUI_ElectPerceptionsTab();
    ~GUI_ElectPerceptionsTab() override;

    void Draw() override;
    void Resize() override;

    // Called once by the dialog right after construction, before the panel becomes its child.
    void Initialise();
    // Every row shows its perception's value now.
    void Refresh();

    GUI_WindowBackground Background;
    RECT Inner{0, 0, 0, 0};
    std::string Explanation;
    GUI_TextContainer* PExplanation = nullptr; // children
    std::vector<GUI_Perception*> Icons;        // the rows, in the perceptions' order

    bool BFirstDraw = true;

    // The tab while it exists; a spin refreshes it.

    static constexpr int INSET = 8, TEXT_SIDE = 10, TEXT_BOTTOM = 90, ROWS_TOP = 100;
    static constexpr int ROWS = 3; // the room below ROWS_TOP is shared by the three perceptions
    static constexpr float BORDER = 21;
    static constexpr const char* TUTORIAL = "Perceptions";
    static constexpr const char* ROW_NAME = "PERCEPTION_ROW";
};
