#pragma once
// The polls window's first tab: how each voter group has felt about the government over the
// last ten turns, a line each on a grid, with the change markers of the last nine turns along
// its bottom and a row per group beside it (the group that likes the government most first).
// Each row's swatch switches the group's line on or off; the choice is a player option
// ("POLLTOGGLE_" + the group's name) saved at once. Lives only inside the polls window.

#include "GUI_SingleWindow.h"
#include "GUI_WindowBase.h"

#include <string>
#include <vector>

class GUI_NeuronGraph;
class GUI_PollsVoterType;
class GUI_TimelineCollection;
class SIM_VoterType;

// The group that likes the government strictly more first.
bool SortPollsVoterTypes(GUI_PollsVoterType* a, GUI_PollsVoterType* b);

class GUI_PollsVoterTypes : public GUI_WindowBase, public GUI_SingleWindow<GUI_PollsVoterTypes>
{
  public:
    struct GUI_PollToggle
    {
        SIM_VoterType* PType = nullptr; // not owned
        bool BOn = true;
    };

    GUI_PollsVoterTypes();
    ~GUI_PollsVoterTypes() override;

    // The toggles, the rows, then the markers.
    void Initialise();
    void InitToggles();
    void InitVoterButtons();
    void InitPopups();

    // The group's toggle; for a group without one, a report and false.
    bool GetToggle(SIM_VoterType* group);
    // Sets the toggle and saves it in the options file at once; nothing for a group without one.
    void SetToggle(SIM_VoterType* group, bool on);
    // Ties the end of the group's line to its row.
    void DrawKeyLine(SIM_VoterType* group);
    void UpdateMouseover();

    // What stands still between frames (the grid, the groups' lines and key lines, the rows'
    // panels), drawn into the polls window's kept picture; this tab's next Draw leaves it out.
    void DrawStill();
    // The grid, then each group's line and key line.
    void DrawLines();
    void Draw() override;
    void Resize() override;

    // The option that keeps the group's toggle.
    static std::string OptionName(const SIM_VoterType* group);
    // The graph's rectangle in a panel of that place and size, beside rows that need that width.
    static RECT GraphRectFor(const RECT& panel, int width, int height, int rowWidth);

    GUI_NeuronGraph* PGraph = nullptr; // owned, not a child
    RECT GraphRect{0, 0, 0, 0};
    GUI_BaseElement GraphArea; // where the graph stands, named for the tutorial
    static constexpr const char* GRAPH_NAME = "POLLS_GRAPH";
    static constexpr const char* ROW_NAME = "POLLS_ROW";
    std::string Title;
    std::string KeyHeading;
    std::vector<GUI_PollToggle> Toggles;   // the voter manager's order
    std::vector<GUI_PollsVoterType*> Rows; // children, sorted
    GUI_PollsVoterType* PLastHovered = nullptr;
    GUI_PollsVoterType* PHovered = nullptr;
    bool BStillDrawnBeneath = false; // by DrawStill, until the next Draw
    static constexpr int MARKER_COUNT = 9;
    GUI_TimelineCollection* Markers[MARKER_COUNT] = {}; // children

    static constexpr const char* OPTION_PREFIX = "POLLTOGGLE_";
    static constexpr int HISTORY_POINTS = 10;
    // Turns up to this one draw the line faint over the whole graph and solid over the turns played.
    static constexpr int LAST_SHORT_TURN = 32;
    static constexpr int FAINT_ALPHA = 32;
    static constexpr float LINE_WIDTH = 3, HOVERED_LINE_WIDTH = 5, KEY_LINE_WIDTH = 2;
    static constexpr int GRAPH_ROOM = 70, HEADING_ROOM = 10;
    static constexpr int GRAPH_LEFT = 30, GRAPH_TOP = 60, GRID = 20;
    static constexpr int ROWS_GAP = 20, ROWS_RIGHT = 30, KEY_LINE_INSET = 4;
    static constexpr int MARKER_SIZE = 56;
    // Placed 4 above the panel, the title's ink stays inside it.
    static constexpr int TITLE_LEFT = 20, TITLE_RAISE = 4;
    static constexpr int KEY_RIGHT = 200, KEY_WIDTH = 170, KEY_RAISE = 15;
};
