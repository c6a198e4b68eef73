#pragma once
// The voting intentions: how the share of voters who would back the government has moved over
// the last twenty turns, its current and best value, and a way on to the full polls. A modal
// window opened from the polls bar and the quarterly report.

#include "GUI_NeuronGraph.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"
#include "SIM_PollsManager.h"
#include "Utilities.h"

#include <array>
#include <string>

class GUI_ButtonText;
class GUI_IconButton;
class GUI_TextContainer;

class GUI_VotingIntentions : public GUI_WindowBase, public GUI_SingleWindow<GUI_VotingIntentions>
{
  public:
    GUI_VotingIntentions();
    ~GUI_VotingIntentions() override;

    // Replaces an open window.
    static void Create();
    // Leaves for the polls window.
    static void Polls(unsigned long);

    void Draw() override;
    void Resize() override;
    void DrawGraph();

    // The chart's rectangle inside the window, and its twenty points, the newest at the right.
    RECT ChartRect() const;
    static std::array<V2, SIM_PollsManager::HISTORY_SIZE> ChartPoints(RECT chart, const float* history);

    GUI_IconButton* PCloseButton = nullptr; // owned by the button list
    std::string Description, Current, Best, Title;
    // Used only for its grid; never a child and never given a neuron.
    GUI_NeuronGraph GridDrawer;
    GUI_WindowBackground Background;
    GUI_ButtonText* PPollsButton = nullptr;    // owned by the button list
    GUI_TextContainer* PDescription = nullptr; // a child

    // Layout, in pixels.
    static constexpr int WIDTH = 650, HEIGHT = 610;
    static constexpr float BORDER = 32;
    static constexpr int CLOSE_RIGHT = 74, CLOSE_TOP = 10, CLOSE_SIZE = 64;
    static constexpr int POLLS_WIDTH = 300, POLLS_TOP = 60, POLLS_BOTTOM = 30;
    static constexpr int TEXT_SIDE = 20, TEXT_TOP = 84, TEXT_BOTTOM = 280;
    static constexpr int TITLE_X = 20, TITLE_Y = 25;
    static constexpr int LINES_X = 30, LINES_Y = 180, BEST_RIGHT = 200, BEST_WIDTH = 170;
    static constexpr int CHART_SIDE = 30, CHART_TOP = 230, CHART_BOTTOM = 70;
    static constexpr float GRID_STEP = 10, LINE_WIDTH = 3;
    static inline const LibColor HALF_LINE{255, 32, 32, 212};
    static inline const LibColor LINE{64, 64, 255, 255};
    static inline const LibColor DESCRIPTION_TEXT{110, 110, 110, 255};
    static constexpr const char* BACKGROUND = "window_background.dds";
    static constexpr const char* NAME = "VOTINGINTENTIONS";
    static constexpr const char* CLOSE_NAME = "VOTINGINTENTIONS_CLOSE";
    static constexpr const char* POLLS_NAME = "VOTINGINTENTIONS_POLLS";
    static constexpr const char* CHART_NAME = "VOTINGINTENTIONS_CHART";
    static constexpr const char* DESCRIPTION_NAME = "VOTINGINTENTIONS_DESCRIPTION";
    // Where the chart stands, named for the tutorial.
    GUI_BaseElement ChartArea;
};
