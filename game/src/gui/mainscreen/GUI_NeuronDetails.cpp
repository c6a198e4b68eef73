/*
 * Builds, lays out and draws the frame that the detail windows derive from, while each of them
 * supplies its own graph. BuildFrame and AddLists create the children that the layout methods
 * place. In a layout PlaceFrame comes first, since it sets PanelRect, BWide and BTall, which the
 * later steps read. PlaceBelowGraph then calls the window's UpdatePopups, where PlaceMarkers can
 * rebuild the turn markers, and places the lists and the background. DrawFrame uses the rectangles
 * left by that layout.
 */
#include "GUI_NeuronDetails.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_CloseButton.h"
#include "GUI_CloseIcon.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_GameBackground.h"
#include "GUI_IconButton.h"
#include "GUI_TextContainer.h"
#include "GUI_TimelineCollection.h"
#include "GUI_TitleBar.h"
#include "LibTextEngine.h"
#include "SIM_Gameplay.h"
#include "SIM_Neuron.h"

#include <algorithm>

void GUI_NeuronDetails::BuildFrame(void (*close)(unsigned long), const char* closeName)
{
    BFullscreen = true;
    SetModal(true);
    AddToGUI();
    PCloseButton = GUI_CloseIcon::Add(*this, close, closeName);
    PText = new GUI_TextContainer;
    AddChild(PText);
    PText->Colour = GetGame().ColorMidGrey;
    Background.AddShadow();
    Background.SetTexture(GUI_WindowBackground::PANEL);
}

void GUI_NeuronDetails::AddLists(SIM_Neuron* neuron, const char* influencesKey, const char* effectsKey)
{
    PInfluences = new GUI_EffectsList(neuron);
    AddChild(PInfluences);
    PInfluences->Initialise(GTranslation::GetString(influencesKey), GUI_EffectsList::TYPE_INPUTS);
    PEffects = new GUI_EffectsList(neuron);
    AddChild(PEffects);
    PEffects->Initialise(GTranslation::GetString(effectsKey), GUI_EffectsList::TYPE_OUTPUTS);
}

void GUI_NeuronDetails::PlaceFrame()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    SetSize(float(screen.Width), float(screen.Height));
    PlaceCentral();
    PanelRect = PanelFor(screen.Width, screen.Height, BWide, BTall);
    const RECT& panel = PanelRect;
    GUI_CloseButton::PlaceAtCorner(*PCloseButton, panel);
}

void GUI_NeuronDetails::PlaceMarkers(const RECT& graph, SIM_Neuron* neuron)
{
    // The old markers go even when the screen is not tall, so none stay behind after a change of
    // screen mode.
    FreeMarkers(this, Popups);
    if (!BTall)
        return;
    TimelineRect = RECT{graph.left, graph.bottom, graph.right, graph.bottom + TIMELINE_HEIGHT};
    BuildMarkers(this, Popups, graph, neuron);
}

void GUI_NeuronDetails::PlaceBelowGraph(int graphBottom)
{
    const int listsTop = graphBottom + (BTall ? LISTS_GAP_TALL : LISTS_GAP);
    UpdatePopups();
    PlaceLists(PInfluences, PEffects, PanelRect, listsTop);
    Background.SetPosition(PanelRect, GUI_WindowBackground::PANEL_BORDER, true);
}

void GUI_NeuronDetails::DrawFrame(const std::string& name)
{
    // Drawn from back to front: the background, the icon on its base, the band, then the name.
    // TextRect is only read here, so the deriving window must have set it.
    GUI_GetGameBackground().Draw({&Background});
    if (BWide)
    {
        IconBase.Draw();
        IconSprite.Draw();
    }
    if (BTall)
        GEngine::GetEngine()->FillRect(&TimelineRect, TIMELINE_FILL);
    GUI_TitleBar::DrawTitle(name, float(TextRect.left + NAME_X), float(PanelRect.top + NAME_Y),
                            GetGame().ColorBlack, float(PanelRect.right - TextRect.left),
                            LibTextEngine::ALIGN_LEFT);
}

// The panel has a fixed size for each layout and is not shrunk to the screen. A 1920 x 1080 screen
// is wide and tall and gives 340, 130 to 1580, 950; 1024 x 768 is neither and gives 0, 14 to 1024,
// 754.
RECT GUI_NeuronDetails::PanelFor(int screenWidth, int screenHeight, bool& wide, bool& tall)
{
    wide = screenWidth >= WIDE_SCREEN;
    tall = screenHeight >= TALL_SCREEN;
    const int halfWidth = wide ? HALF_WIDTH_WIDE : HALF_WIDTH;
    const int halfHeight = tall ? HALF_HEIGHT_TALL : HALF_HEIGHT;
    return RECT{screenWidth / 2 - halfWidth, screenHeight / 2 - halfHeight, screenWidth / 2 + halfWidth,
                screenHeight / 2 + halfHeight};
}

void GUI_NeuronDetails::PlaceIcon(CTexturedSprite& base, CTexturedSprite& icon, const std::string& iconFile,
                                  float x, float y)
{
    base.SetTexture(ICON_BASE);
    base.width = base.height = ICON_BASE_SIZE;
    base.PlaceLocal(x, y);
    icon.SetTexture(iconFile);
    icon.SetVertexColor(ICON_TINT);
    icon.width = icon.height = ICON_SIZE;
    icon.PlaceLocal(x, y);
}

void GUI_NeuronDetails::FreeMarkers(GUI_WindowBase* owner, std::list<GUI_TimelineCollection*>& markers)
{
    for (GUI_TimelineCollection* marker : markers)
    {
        // The owner must forget the marker before it is deleted, or its child list would keep a
        // dangling pointer.
        owner->RemoveChild(marker);
        delete marker;
    }
    markers.clear();
}

void GUI_NeuronDetails::BuildMarkers(GUI_WindowBase* owner, std::list<GUI_TimelineCollection*>& markers,
                                     RECT graph, SIM_Neuron* neuron)
{
    // Whole pixels per turn. At zero the loop below would never move x towards the left edge,
    // hence the return.
    const int step = (graph.right - graph.left) / SIM_Neuron::HISTORY_SIZE;
    // A graph narrower than its turns has no room for markers.
    if (step <= 0)
        return;
    int turn = SIM_GetGameplay().CurrentTurn;
    // Both edges get a marker, so a graph exactly HISTORY_SIZE steps wide has HISTORY_SIZE + 1 of
    // them, from the current turn at the right back to HISTORY_SIZE turns ago at the left.
    for (int x = graph.right; x >= graph.left; x -= step, --turn)
    {
        auto* marker = new GUI_TimelineCollection;
        marker->SetPosition(float(x - TIMELINE_HALF), float(graph.bottom), float(x + TIMELINE_HALF),
                            float(graph.bottom + TIMELINE_HEIGHT));
        owner->AddChild(marker);
        markers.push_back(marker);
        marker->Initialise(turn, neuron);
    }
}

void GUI_NeuronDetails::PlaceLists(GUI_EffectsList* influences, GUI_EffectsList* effects, const RECT& panel,
                                   int listsTop)
{
    // Columns laid out by their names: each list as wide as its longest name beside its bar,
    // the room left shared alike. Short of room, the bars narrow (to their two caps at least)
    // before a name is cut; shorter still, the lists share the room by their needs.
    const int room = panel.right - panel.left - 2 * LISTS_INSET - 2 * LISTS_MIDDLE;
    const int names = influences->WidthFor(0) + effects->WidthFor(0);
    const int bar = std::clamp((room - names) / 2, LEAST_BAR, GUI_EffectStrip::MIN_BAR_WIDTH);
    influences->LeastBar = effects->LeastBar = bar;
    const int needInfluences = influences->WidthFor(bar), needEffects = effects->WidthFor(bar);
    // With 1190 pixels of room, needs of 400 and 500 split evenly at 595, and needs of 700 and 400
    // give the influences 700. When both do not fit, 800 and 600 share it as 680 and 510. The fit
    // test also keeps the clamp's lower bound from passing its upper one, which std::clamp
    // requires.
    const int width = needInfluences + needEffects <= room
                          ? std::clamp(room / 2, needInfluences, room - needEffects)
                          : room * needInfluences / (needInfluences + needEffects);
    // The divide sits in the middle of the gap, LISTS_MIDDLE from each list, which leaves the
    // effects exactly room - width.
    const int divide = panel.left + LISTS_INSET + width + LISTS_MIDDLE;
    influences->SetPosition(float(panel.left + LISTS_INSET), float(listsTop), float(divide - LISTS_MIDDLE),
                            float(panel.bottom - LISTS_INSET));
    effects->SetPosition(float(divide + LISTS_MIDDLE), float(listsTop), float(panel.right - LISTS_INSET),
                         float(panel.bottom - LISTS_INSET));
}
