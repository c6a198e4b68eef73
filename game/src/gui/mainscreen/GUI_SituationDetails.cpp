#include "GUI_SituationDetails.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_EffectsList.h"
#include "GUI_GameBackground.h"
#include "GUI_IconButton.h"
#include "GUI_NeuronGraph.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SituationGraph.h"
#include "GUI_TextContainer.h"
#include "GUI_TimelineCollection.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_Situation.h"

namespace
{
using Layout = GUI_SimValueDetails; // the shared sizes
}

GUI_SituationDetails::GUI_SituationDetails(SIM_Situation* situation) : PSituation(situation)
{
    BFullscreen = true;
    SetModal(true);
    AddToGUI();
    PTheWindow = this;

    PCloseButton = new GUI_IconButton(Layout::ATLAS, Close, 0);
    PCloseButton->Sprite.SetUV(Layout::ATLAS_ROWS, Layout::ATLAS_COLUMNS, Layout::CLOSE_CELL);
    PCloseButton->HighlightSprite.SetUV(Layout::ATLAS_ROWS, Layout::ATLAS_COLUMNS, Layout::CLOSE_HIGHLIGHT_CELL);
    PCloseButton->SetName(CLOSE_NAME);
    PCloseButton->BClosesWindow = true;
    AddButton(PCloseButton);

    PText = new GUI_TextContainer;
    AddChild(PText);
    PText->Colour = GetGame().ColorMidGrey;

    PSituationGraph = new GUI_SituationGraph(situation);
    AddChild(PSituationGraph);
    PSituationGraph->Initialise();

    PInfluences = new GUI_EffectsList(situation);
    AddChild(PInfluences);
    PInfluences->Initialise(GTranslation::GetString("SITUATION_INFLUENCES"), GUI_EffectsList::TYPE_INPUTS);
    PEffects = new GUI_EffectsList(situation);
    AddChild(PEffects);
    PEffects->Initialise(GTranslation::GetString("SITUATION_EFFECTS"), GUI_EffectsList::TYPE_OUTPUTS);

    Background.AddShadow();
    Background.SetTexture(Layout::BACKGROUND);
    Resize();
}

GUI_SituationDetails::~GUI_SituationDetails()
{
    GUI_GetTransition().InitiateTransition();
    LeaveTheWindow();
    Popups.clear();
}

void GUI_SituationDetails::Create(SIM_Situation* situation)
{
    GAssert(situation != nullptr, "GUI_SituationDetails", 247, "%s", "pval");
    if (!situation)
        return;
    ReplaceWithTransition(situation);
}

void GUI_SituationDetails::UpdatePopups()
{
    Layout::FreeMarkers(this, Popups);
    if (!BTall)
        return;
    const RECT graph = PSituationGraph->PGraph->Rect;
    TimelineRect = RECT{graph.left, graph.bottom, graph.right, graph.bottom + Layout::TIMELINE_HEIGHT};
    Layout::BuildMarkers(this, Popups, graph, PSituation);
}

void GUI_SituationDetails::Resize()
{
    const GEngine::VideoMode& screen = GEngine::GetEngine()->CurrentMode;
    SetSize(float(screen.Width), float(screen.Height));
    PlaceCentral();
    PanelRect = Layout::PanelFor(screen.Width, screen.Height, BWide, BTall);
    const RECT& panel = PanelRect;
    PCloseButton->SetPosition(float(panel.right - Layout::CLOSE_RIGHT), float(panel.top + Layout::CLOSE_TOP),
                              float(panel.right - Layout::CLOSE_RIGHT + Layout::CLOSE_SIZE),
                              float(panel.top + Layout::CLOSE_TOP + Layout::CLOSE_SIZE));
    if (BWide)
    {
        TextRect = RECT{panel.left + Layout::TEXT_LEFT_WIDE, panel.top + Layout::TEXT_TOP,
                        panel.right - Layout::TEXT_RIGHT, panel.top + Layout::TEXT_BOTTOM};
        Layout::PlaceIcon(IconBase, IconSprite, PSituation->IconFile, float(panel.left + Layout::ICON_X),
                          float(panel.top + Layout::ICON_Y));
        if (PSituation->BGood)
            IconBase.SetColorGradient(GOOD_TOP, GOOD_BOTTOM);
        else
            IconBase.SetColorGradient(BAD_TOP, BAD_BOTTOM);
    }
    else
        TextRect = RECT{panel.left + Layout::TEXT_LEFT, panel.top + TEXT_TOP, panel.right - TEXT_RIGHT,
                        panel.top + Layout::TEXT_BOTTOM};
    PText->Initialise(PSituation->Note, TextRect);

    const int height = BTall ? GRAPH_HEIGHT_TALL : GRAPH_HEIGHT;
    const int top = TextRect.bottom;
    PSituationGraph->SetPosition(float(panel.left + GRAPH_INSET), float(top), float(panel.right - GRAPH_INSET),
                                 float(top + height));
    PSituationGraph->Resize();
    const int listsTop = PSituationGraph->Rect.bottom + (BTall ? Layout::LISTS_GAP_TALL : Layout::LISTS_GAP);
    UpdatePopups();
    Layout::PlaceLists(PInfluences, PEffects, panel, listsTop);
    Background.SetPosition(PanelRect, Layout::BORDER, true);
    GUI_WindowBase::Resize();
}

void GUI_SituationDetails::Draw()
{
    GUI_GetGameBackground().Draw({&Background});
    if (BWide)
    {
        IconBase.Draw();
        IconSprite.Draw();
    }
    GEngine* engine = GEngine::GetEngine();
    if (BTall)
        engine->FillRect(&TimelineRect, Layout::TIMELINE_FILL);
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawTitle(PSituation->GUIName, float(TextRect.left + Layout::NAME_X),
                            float(PanelRect.top + Layout::NAME_Y), game.ColorBlack,
                            float(PanelRect.right - TextRect.left), LibTextEngine::ALIGN_LEFT);
    DrawChildren();
    DrawButtons();
    text.ProcessTextQueue(-1);
}
