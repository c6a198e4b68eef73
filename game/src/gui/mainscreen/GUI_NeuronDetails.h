#pragma once
// What the full-screen explanations of a simulated value and of a situation share: the panel
// centred on the screen, the note, the icon of the wide layout, the turn markers under the graph
// on a tall screen, the two effects lists, the close icon and the name. Each window places its
// own graph between the note and the lists.

#include "CTexturedSprite.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowBase.h"
#include "LibColor.h"

#include <list>
#include <string>

class GUI_EffectsList;
class GUI_IconButton;
class GUI_TextContainer;
class GUI_TimelineCollection;
class SIM_Neuron;

class GUI_NeuronDetails : public GUI_WindowBase
{
  public:
    // The markers under the window's own graph.
    virtual void UpdatePopups() = 0;

    // The panel for a screen, and whether the screen is wide or tall enough for the extras.
    static RECT PanelFor(int screenWidth, int screenHeight, bool& wide, bool& tall);
    // One marker stack per turn along the graph's bottom edge, the newest at the right.
    static void BuildMarkers(GUI_WindowBase* owner, std::list<GUI_TimelineCollection*>& markers, RECT graph,
                             SIM_Neuron* neuron);
    static void FreeMarkers(GUI_WindowBase* owner, std::list<GUI_TimelineCollection*>& markers);
    // The two effects lists side by side from listsTop to the panel's foot.
    static void PlaceLists(GUI_EffectsList* influences, GUI_EffectsList* effects, const RECT& panel,
                           int listsTop);
    // The round base and the icon of the wide layout, centred at the point.
    static void PlaceIcon(CTexturedSprite& base, CTexturedSprite& icon, const std::string& iconFile, float x,
                          float y);

    RECT PanelRect{0, 0, 0, 0};
    RECT TextRect{0, 0, 0, 0};
    GUI_IconButton* PCloseButton = nullptr; // owned by the button list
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

    // Layout, in pixels.
    static constexpr int WIDE_SCREEN = 1280, TALL_SCREEN = 900;
    static constexpr int HALF_WIDTH_WIDE = 620, HALF_WIDTH = 512, HALF_HEIGHT_TALL = 410, HALF_HEIGHT = 370;
    static constexpr int TEXT_LEFT_WIDE = 148, TEXT_LEFT = 20, TEXT_TOP = 54, TEXT_RIGHT = 84,
                         TEXT_BOTTOM = 160;
    static constexpr float ICON_BASE_SIZE = 120.00001f, ICON_SIZE = 75;
    static constexpr int ICON_X = 74, ICON_Y = 94;
    static constexpr int LISTS_GAP = 20, LISTS_GAP_TALL = 50, LISTS_INSET = 20, LISTS_MIDDLE = 5;
    // The narrowest bar the lists take to keep their names whole: its two end caps.
    static constexpr int LEAST_BAR = 64;
    static constexpr int TIMELINE_HEIGHT = 40, TIMELINE_HALF = 20;
    static constexpr int NAME_X = 5, NAME_Y = 20;
    static constexpr unsigned TIMELINE_FILL = 0x20000000;
    static constexpr const char* ICON_BASE = "ui_icon_base.dds";
    static inline const LibColor ICON_TINT{24, 24, 24, 255};

  protected:
    // Full screen, modal and registered, with the close icon and the note's text.
    void BuildFrame(void (*close)(unsigned long), const char* closeName);
    // The two effects lists of the neuron, under the translated titles.
    void AddLists(SIM_Neuron* neuron, const char* influencesKey, const char* effectsKey);
    // The whole screen, the panel for it and the close icon in its corner.
    void PlaceFrame();
    // The markers under the graph and the band behind them, on a tall screen only.
    void PlaceMarkers(const RECT& graph, SIM_Neuron* neuron);
    // The lists under the graph's foot and the panel's background.
    void PlaceBelowGraph(int graphBottom);
    // The background, the wide layout's icon, the markers' band and the name.
    void DrawFrame(const std::string& name);
};
