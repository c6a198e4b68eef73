#include "GUI_SimValueDetails.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_CloseButton.h"
#include "GUI_CloseIcon.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_GameBackground.h"
#include "GUI_IconButton.h"
#include "GUI_NeuronGraph.h"
#include "GUI_PledgeDetails.h"
#include "GUI_SimValueIcon.h"
#include "GUI_SituationDetails.h"
#include "GUI_TextContainer.h"
#include "GUI_TimelineCollection.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_Gameplay.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_SimValue.h"

#include <algorithm>
#include <cmath>

template <class Window> void GUI_SimValueDetails::BuildFrame(Window& window, const char* closeName)
{
    window.BFullscreen = true;
    window.SetModal(true);
    window.AddToGUI();
    window.PTheWindow = &window;
    window.PCloseButton = GUI_CloseIcon::Add(window, Window::Close, closeName);
    window.PText = new GUI_TextContainer;
    window.AddChild(window.PText);
    window.PText->Colour = GetGame().ColorMidGrey;
    window.Background.AddShadow();
    window.Background.SetTexture(GUI_WindowBackground::PANEL);
}

template <class Window>
void GUI_SimValueDetails::AddLists(Window& window, SIM_Neuron* neuron, const char* influencesKey,
                                   const char* effectsKey)
{
    window.PInfluences = new GUI_EffectsList(neuron);
    window.AddChild(window.PInfluences);
    window.PInfluences->Initialise(GTranslation::GetString(influencesKey), GUI_EffectsList::TYPE_INPUTS);
    window.PEffects = new GUI_EffectsList(neuron);
    window.AddChild(window.PEffects);
    window.PEffects->Initialise(GTranslation::GetString(effectsKey), GUI_EffectsList::TYPE_OUTPUTS);
}

template <class Window> void GUI_SimValueDetails::PlaceFrame(Window& window)
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    window.SetSize(float(screen.Width), float(screen.Height));
    window.PlaceCentral();
    window.PanelRect = PanelFor(screen.Width, screen.Height, window.BWide, window.BTall);
    const RECT& panel = window.PanelRect;
    GUI_CloseButton::PlaceAtCorner(*window.PCloseButton, panel);
}

template <class Window>
void GUI_SimValueDetails::PlaceMarkers(Window& window, const RECT& graph, SIM_Neuron* neuron)
{
    FreeMarkers(&window, window.Popups);
    if (!window.BTall)
        return;
    window.TimelineRect = RECT{graph.left, graph.bottom, graph.right, graph.bottom + TIMELINE_HEIGHT};
    BuildMarkers(&window, window.Popups, graph, neuron);
}

template <class Window> void GUI_SimValueDetails::PlaceBelowGraph(Window& window, int graphBottom)
{
    const int listsTop = graphBottom + (window.BTall ? LISTS_GAP_TALL : LISTS_GAP);
    window.UpdatePopups();
    PlaceLists(window.PInfluences, window.PEffects, window.PanelRect, listsTop);
    window.Background.SetPosition(window.PanelRect, GUI_WindowBackground::PANEL_BORDER, true);
}

template <class Window> void GUI_SimValueDetails::DrawFrame(Window& window, const std::string& name)
{
    GUI_GetGameBackground().Draw({&window.Background});
    if (window.BWide)
    {
        window.IconBase.Draw();
        window.IconSprite.Draw();
    }
    if (window.BTall)
        GEngine::GetEngine()->FillRect(&window.TimelineRect, TIMELINE_FILL);
    GUI_TitleBar::DrawTitle(name, float(window.TextRect.left + NAME_X), float(window.PanelRect.top + NAME_Y),
                            GetGame().ColorBlack, float(window.PanelRect.right - window.TextRect.left),
                            LibTextEngine::ALIGN_LEFT);
}

template void GUI_SimValueDetails::BuildFrame(GUI_SituationDetails&, const char*);
template void GUI_SimValueDetails::AddLists(GUI_SituationDetails&, SIM_Neuron*, const char*, const char*);
template void GUI_SimValueDetails::PlaceFrame(GUI_SituationDetails&);
template void GUI_SimValueDetails::PlaceMarkers(GUI_SituationDetails&, const RECT&, SIM_Neuron*);
template void GUI_SimValueDetails::PlaceBelowGraph(GUI_SituationDetails&, int);
template void GUI_SimValueDetails::DrawFrame(GUI_SituationDetails&, const std::string&);

GUI_SimValueDetails::GUI_SimValueDetails(SIM_SimValue* value) : PValue(value)
{
    BuildFrame(*this, CLOSE_NAME);

    PGraph = new GUI_NeuronGraph;
    PGraph->SetNeuron(value, -1);
    PGraph->Minimum = value->Min;
    PGraph->Maximum = value->Max;
    AddChild(PGraph);
    GraphTitle = GTranslation::GetString("SIMVALUE_GRAPH_TITLE");
    AddLists(*this, value, "SIMVALUE_INFLUENCES", "SIMVALUE_EFFECTS");

    TargetMarker.SetTexture(ATLAS);
    TargetMarker.SetUV(ATLAS_ROWS, ATLAS_COLUMNS, MARKER_CELL);
    Resize();
}

GUI_SimValueDetails::~GUI_SimValueDetails()
{
    GUI_GetTransition().InitiateTransition();
    LeaveTheWindow();
    // The markers are children and go with the window base.
    Popups.clear();
}

void GUI_SimValueDetails::Create(SIM_SimValue* value)
{
    GAssert(value != nullptr, "GUI_SimValueDetails", 160, "%s", "pval");
    if (!value)
        return;
    ReplaceWithTransition(value);
}

RECT GUI_SimValueDetails::PanelFor(int screenWidth, int screenHeight, bool& wide, bool& tall)
{
    wide = screenWidth >= WIDE_SCREEN;
    tall = screenHeight >= TALL_SCREEN;
    const int halfWidth = wide ? HALF_WIDTH_WIDE : HALF_WIDTH;
    const int halfHeight = tall ? HALF_HEIGHT_TALL : HALF_HEIGHT;
    return RECT{screenWidth / 2 - halfWidth, screenHeight / 2 - halfHeight, screenWidth / 2 + halfWidth,
                screenHeight / 2 + halfHeight};
}

void GUI_SimValueDetails::PlaceIcon(CTexturedSprite& base, CTexturedSprite& icon, const std::string& iconFile,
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

void GUI_SimValueDetails::FreeMarkers(GUI_WindowBase* owner, std::list<GUI_TimelineCollection*>& markers)
{
    for (GUI_TimelineCollection* marker : markers)
    {
        owner->RemoveChild(marker);
        delete marker;
    }
    markers.clear();
}

void GUI_SimValueDetails::BuildMarkers(GUI_WindowBase* owner, std::list<GUI_TimelineCollection*>& markers,
                                       RECT graph, SIM_Neuron* neuron)
{
    const int step = (graph.right - graph.left) / SIM_Neuron::HISTORY_SIZE;
    // A graph narrower than its turns has no room for markers.
    if (step <= 0)
        return;
    int turn = SIM_GetGameplay().CurrentTurn;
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

void GUI_SimValueDetails::UpdatePopups()
{
    PlaceMarkers(*this, PGraph->Rect, PValue);
}

void GUI_SimValueDetails::Resize()
{
    PlaceFrame(*this);
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    const RECT& panel = PanelRect;
    if (BWide)
    {
        TextRect = RECT{panel.left + TEXT_LEFT_WIDE, panel.top + TEXT_TOP, panel.right - TEXT_RIGHT,
                        panel.top + TEXT_BOTTOM};
        PlaceIcon(IconBase, IconSprite, PValue->IconFile, float(panel.left + ICON_X), float(panel.top + ICON_Y));
        IconBase.SetColorGradient(GUI_SimValueIcon::DISC_TOP, GUI_SimValueIcon::DISC_BOTTOM);
    }
    else
    {
        // Without the icon beside it, the note's box is no taller than its text: the room it
        // leaves goes to the lists below.
        TextRect = RECT{panel.left + TEXT_LEFT, panel.top + TEXT_TOP, panel.right - TEXT_RIGHT, panel.top + TEXT_BOTTOM};
        GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
        const float note =
            GetTextEngine().GetWrappedHeight(PValue->Note.c_str(),
                                             float(TextRect.right - TextRect.left - GUI_TextContainer::WRAP_SIDES)) +
            float(GUI_TextContainer::TEXT_TOP + GUI_TextContainer::TEXT_BOTTOM + NOTE_SPACE);
        TextRect.bottom = std::min(TextRect.bottom, TextRect.top + int(std::ceil(note)));
    }
    PText->Initialise(PValue->Note, TextRect);

    const int height = BTall ? GRAPH_HEIGHT_TALL : GRAPH_HEIGHT;
    const int freeWidth = (panel.right - panel.left) - GRAPH_SIDES;
    const int top = TextRect.bottom + GRAPH_GAP;
    SIM_ManifestoPledge* pledge = PValue->PPledge;
    if (!pledge)
    {
        const int width = freeWidth / GRAPH_STEP * GRAPH_STEP;
        const float centre = float(screen.Width) * 0.5f;
        PGraph->SetPosition(centre - float(width / 2), float(top), centre + float(width / 2), float(top + height));
        if (PPledgeBox)
            PPledgeBox->BVisible = false;
    }
    else
    {
        const int left = panel.left + GRAPH_GAP;
        PGraph->SetPosition(float(left), float(top), float(left + (freeWidth - PLEDGE_ROOM) / GRAPH_STEP * GRAPH_STEP),
                            float(top + height));
        const RECT graph = PGraph->Rect;
        if (!PPledgeBox)
        {
            PPledgeBox = AddNewChild<GUI_PledgeDetails>(pledge);
        }
        PPledgeBox->PPledge = pledge;
        PPledgeBox->BVisible = true;
        PPledgeBox->SetPosition(float(graph.right + PLEDGE_GAP), float(graph.top), float(panel.right - PLEDGE_RIGHT),
                                float(graph.bottom));
        PPledgeBox->Initialise();
        const float y = float(graph.bottom) - float(graph.bottom - graph.top) * pledge->TargVal;
        TargetMarker.width = TargetMarker.height = MARKER_SIZE;
        TargetMarker.PlaceLocal(float(graph.right) + MARKER_GAP + MARKER_SIZE / 2, y);
        TargetLine = RECT{graph.left, int(y - TARGET_LINE_HALF), graph.right, int(y + TARGET_LINE_HALF)};
    }
    PlaceBelowGraph(*this, PGraph->Rect.bottom);
    GUI_WindowBase::Resize();
}

void GUI_SimValueDetails::PlaceLists(GUI_EffectsList* influences, GUI_EffectsList* effects, const RECT& panel,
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
    const int width = needInfluences + needEffects <= room
                          ? std::clamp(room / 2, needInfluences, room - needEffects)
                          : room * needInfluences / (needInfluences + needEffects);
    const int divide = panel.left + LISTS_INSET + width + LISTS_MIDDLE;
    influences->SetPosition(float(panel.left + LISTS_INSET), float(listsTop), float(divide - LISTS_MIDDLE),
                            float(panel.bottom - LISTS_INSET));
    effects->SetPosition(float(divide + LISTS_MIDDLE), float(listsTop), float(panel.right - LISTS_INSET),
                         float(panel.bottom - LISTS_INSET));
}

void GUI_SimValueDetails::Draw()
{
    DrawFrame(*this, PValue->GUIName);
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddQueueString(GraphTitle, float(PGraph->Rect.left), float(PGraph->Rect.top - GRAPH_TITLE_RISE),
                        game.ColorBlack, float(PGraph->Width), LibTextEngine::ALIGN_LEFT);
    text.ProcessTextQueue(-1);
    DrawChildren();
    DrawButtons();
    text.ProcessTextQueue(-1);
    if (PValue->PPledge)
    {
        GEngine::GetEngine()->FillRect(&TargetLine, game.ColorDarkGrey);
        TargetMarker.Draw();
    }
}
