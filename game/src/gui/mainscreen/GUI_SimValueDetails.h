#pragma once
// The full-screen explanation of one simulated value: its name, icon and description, its
// history with the changes of each turn below it, the manifesto pledge made about it, and two
// effects lists, what influences it and what it affects. A strip of either list opens the
// details of the neuron it names in its place.

#include "CTexturedSprite.h"
#include "GUI_SingleWindow.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"

#include <list>
#include <string>

class GUI_EffectsList;
class GUI_IconButton;
class GUI_NeuronGraph;
class GUI_PledgeDetails;
class GUI_TextContainer;
class GUI_TimelineCollection;
class SIM_Neuron;
class SIM_SimValue;

class GUI_SimValueDetails : public GUI_WindowBase, public GUI_SingleWindow<GUI_SimValueDetails>
{
  public:
    explicit GUI_SimValueDetails(SIM_SimValue* value);
    ~GUI_SimValueDetails() override;

    // Replaces an open window; a null value is reported and opens nothing.
    static void Create(SIM_SimValue* value);

    void UpdatePopups();
    void Draw() override;
    void Resize() override;

    // The panel for a screen, and whether the screen is wide or tall enough for the extras.
    static RECT PanelFor(int screenWidth, int screenHeight, bool& wide, bool& tall);
    // One marker stack per turn along the graph's bottom edge, the newest at the right.
    static void BuildMarkers(GUI_WindowBase* owner, std::list<GUI_TimelineCollection*>& markers, RECT graph,
                             SIM_Neuron* neuron);
    static void FreeMarkers(GUI_WindowBase* owner, std::list<GUI_TimelineCollection*>& markers);
    // The two effects lists side by side from listsTop to the panel's foot, shared with the
    // situation window.
    static void PlaceLists(GUI_EffectsList* influences, GUI_EffectsList* effects, const RECT& panel, int listsTop);
    // The round base and the icon of the wide layout, centred at the point.
    static void PlaceIcon(CTexturedSprite& base, CTexturedSprite& icon, const std::string& iconFile, float x,
                          float y);

    // The steps the situation window takes alike: it holds the same fields under the same names.
    // Full screen, modal and registered, with the close icon and the note's text.
    template <class Window> static void BuildFrame(Window& window, const char* closeName);
    // The two effects lists of the neuron, under the translated titles.
    template <class Window>
    static void AddLists(Window& window, SIM_Neuron* neuron, const char* influencesKey,
                         const char* effectsKey);
    // The whole screen, the panel for it and the close icon in its corner.
    template <class Window> static void PlaceFrame(Window& window);
    // The markers under the graph and the band behind them, on a tall screen only.
    template <class Window> static void PlaceMarkers(Window& window, const RECT& graph, SIM_Neuron* neuron);
    // The lists under the graph's foot and the panel's background.
    template <class Window> static void PlaceBelowGraph(Window& window, int graphBottom);
    // The background, the wide layout's icon, the markers' band and the name.
    template <class Window> static void DrawFrame(Window& window, const std::string& name);

    SIM_SimValue* PValue; // not owned
    RECT PanelRect{0, 0, 0, 0};
    RECT TextRect{0, 0, 0, 0};
    GUI_IconButton* PCloseButton = nullptr; // owned by the button list
    std::string GraphTitle;
    GUI_NeuronGraph* PGraph = nullptr; // a child
    GUI_WindowBackground Background;
    bool BWide = false;
    bool BTall = false;
    RECT TimelineRect{0, 0, 0, 0};
    CTexturedSprite IconSprite;
    CTexturedSprite IconBase;
    std::list<GUI_TimelineCollection*> Popups; // children
    GUI_TextContainer* PText = nullptr;        // a child
    GUI_EffectsList* PInfluences = nullptr;    // a child
    GUI_EffectsList* PEffects = nullptr;       // a child
    RECT TargetLine{0, 0, 0, 0};
    CTexturedSprite TargetMarker;
    // Made at the first layout with a pledge and only placed again after (a child).
    GUI_PledgeDetails* PPledgeBox = nullptr;

    // Layout, in pixels.
    static constexpr int WIDE_SCREEN = 1280, TALL_SCREEN = 900;
    static constexpr int HALF_WIDTH_WIDE = 620, HALF_WIDTH = 512, HALF_HEIGHT_TALL = 410, HALF_HEIGHT = 370;
    static constexpr int TEXT_LEFT_WIDE = 148, TEXT_LEFT = 20, TEXT_TOP = 54, TEXT_RIGHT = 84, TEXT_BOTTOM = 160;
    // Below a note fitted to its text, before the graph's title.
    static constexpr int NOTE_SPACE = 10;
    static constexpr float ICON_BASE_SIZE = 120.00001f, ICON_SIZE = 75;
    static constexpr int ICON_X = 74, ICON_Y = 94;
    static constexpr int GRAPH_HEIGHT_TALL = 220, GRAPH_HEIGHT = 170, GRAPH_GAP = 30, GRAPH_SIDES = 60;
    static constexpr int GRAPH_STEP = 10, PLEDGE_ROOM = 220, PLEDGE_GAP = 40, PLEDGE_RIGHT = 20;
    static constexpr float MARKER_SIZE = 32;
    // The target's marker stands this far right of the graph; its line is two pixels thick.
    static constexpr float MARKER_GAP = 5;
    static constexpr int TARGET_LINE_HALF = 1;
    static constexpr int MARKER_CELL = 14;
    static constexpr int LISTS_GAP = 20, LISTS_GAP_TALL = 50, LISTS_INSET = 20, LISTS_MIDDLE = 5;
    // The narrowest bar the lists take to keep their names whole: its two end caps.
    static constexpr int LEAST_BAR = 64;
    static constexpr int TIMELINE_HEIGHT = 40, TIMELINE_HALF = 20;
    static constexpr int NAME_X = 5, NAME_Y = 20, GRAPH_TITLE_RISE = 30;
    static constexpr unsigned TIMELINE_FILL = 0x20000000;
    static constexpr int ATLAS_ROWS = 4, ATLAS_COLUMNS = 8;
    static constexpr const char* ATLAS = "ui_atlas1.dds";
    static constexpr const char* ICON_BASE = "ui_icon_base.dds";
    static constexpr const char* CLOSE_NAME = "SIM_QUIT";
    static inline const LibColor ICON_TINT{24, 24, 24, 255};
};
