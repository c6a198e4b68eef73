/*
 * Draws a situation's history in a child graph and lays the threshold lines, the key and the texts
 * over and around it. The constructor only gathers texts; Initialise must follow, since it makes
 * the child graph that the layout and drawing rest on. Resize derives the inner graph from Rect
 * and the key boxes from the inner graph. Draw reads those results as they stand, so a changed
 * Rect needs a Resize first.
 */
#include "GUI_SituationGraph.h"

#include "APP_Game.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_NeuronGraph.h"
#include "GUI_SpriteLine.h"
#include "GUI_TutorialHighlighter.h"
#include "LibTextEngine.h"
#include "SIM_Mission.h"
#include "SIM_MissionManager.h"
#include "SIM_Situation.h"

#include <algorithm>

GUI_SituationGraph::GUI_SituationGraph(SIM_Situation* situation) : PSituation(situation)
{
    Title = GTranslation::GetString("SITUATION_GRAPH_TITLE");
    ValueText = GTranslation::GetString("SITUATION_VALUE");
    StartText = GTranslation::GetString("SITUATION_START");
    StopText = GTranslation::GetString("SITUATION_STOP");
    SetName(NAME);
    // The cost is read once, here, and does not follow later changes. With no current mission the
    // text is the label and colon without an amount.
    const float cost = situation->GetCost();
    if (cost > 0)
    {
        const SIM_Mission* mission = SIM_GetMissions().GetCurrent();
        CostText =
            GTranslation::GetString("SITUATION_COST") + ": " + (mission ? mission->GetGUIAmount(cost) : "");
    }
}

void GUI_SituationGraph::Initialise()
{
    PGraph = new GUI_NeuronGraph;
    PGraph->SetNeuron(PSituation, -1);
    PGraph->Minimum = PSituation->Min;
    PGraph->Maximum = PSituation->Max;
    AddChild(PGraph);
    StopColour = STOP_COLOUR;
    StartColour = START_COLOUR;
    Resize();
}

void GUI_SituationGraph::Resize()
{
    const int w = Rect.right - Rect.left;
    if (PGraph)
    {
        // The width left by the key is rounded down to a multiple of GRAPH_STEP: 1220 wide with a
        // key room of 207 leaves 1013, so the graph is 1010 wide. A height of 210 loses 30 at the
        // top and 10 at the bottom, which leaves 170.
        PGraph->SetPosition(float(Rect.left + GRAPH_LEFT), float(Rect.top + TITLE_BAND + GRAPH_INSET),
                            float(Rect.left + GRAPH_LEFT + (w - KeyRoom()) / GRAPH_STEP * GRAPH_STEP),
                            float(Rect.bottom - GRAPH_INSET));
        const RECT& graph = PGraph->Rect;
        for (int k = 0; k < KEYS; ++k)
        {
            const int top = graph.top + KEY_FIRST + KEY_STEP * k;
            KeyRects[k] = RECT{graph.right + KEY_GAP, top, graph.right + KEY_GAP + KEY_SIZE, top + KEY_SIZE};
        }
    }
    GUI_WindowBase::Resize();
}

int GUI_SituationGraph::KeyRoom() const
{
    // The labels are measured in the font Draw uses for them, so it is set first; it stays set
    // after the call. The fixed parts add up to 75 pixels, so KEY_ROOM's 200 holds until a label
    // is wider than 125.
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const LibTextEngine& text = GetTextEngine();
    int widest = 0;
    for (const std::string* label : {&ValueText, &StartText, &StopText})
        widest = std::max(widest, text.GetStringLength(*label));
    // Left of the graph, the gap and box before a label, and a gap on each side of it.
    return std::max(KEY_ROOM, GRAPH_LEFT + KEY_GAP + KEY_SIZE + 2 * KEY_LABEL_GAP + widest);
}

int GUI_SituationGraph::ThresholdRise(float threshold) const
{
    // Cut to whole pixels: in a graph 170 high, 0.6 gives 102 and 0.4 gives 68.
    return int(float(PGraph->Rect.bottom - PGraph->Rect.top) * threshold);
}

void GUI_SituationGraph::Draw()
{
    GEngine* engine = GEngine::GetEngine();
    if (GUI_GetTutorialHighlighter().BDrawingHighlights)
        engine->FillRect(&Rect, 0xffffffff);
    // The history is drawn first, so that the threshold lines land on top of it.
    DrawChildren();
    if (!PGraph)
        return;
    const RECT& graph = PGraph->Rect;
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddQueueString(Title, float(graph.left), float(graph.top - TITLE_RISE), game.ColorBlack,
                        float(graph.right - graph.left), LibTextEngine::ALIGN_LEFT);
    if (!CostText.empty())
        text.AddQueueString(CostText, float(graph.right - COST_WIDTH), float(graph.top - TITLE_RISE),
                            game.ColorBlack, float(COST_WIDTH), LibTextEngine::ALIGN_RIGHT);
    text.ProcessTextQueue(-1);
    // The thresholds are fractions of the graph's height.
    for (const auto& [threshold, colour] : {std::pair{PSituation->StopThreshold, StopColour},
                                            std::pair{PSituation->StartThreshold, StartColour}})
    {
        // Screen y grows downwards, so the rise is taken from the bottom edge: with the bottom at
        // 390 and a rise of 102, the line is at 288.
        const float y = float(graph.bottom - ThresholdRise(threshold));
        V2 line[2] = {{float(graph.left), y}, {float(graph.right), y}};
        GUI_SpriteLine::Draw(line, 2, colour.Packed(), LINE_WIDTH);
    }
    // Both arrays share their index with KeyRects: value, start, stop. Reordering one alone would
    // put a label beside the wrong colour.
    const LibColor fills[KEYS] = {VALUE_COLOUR, StartColour, StopColour};
    const std::string* labels[KEYS] = {&ValueText, &StartText, &StopText};
    for (int k = 0; k < KEYS; ++k)
    {
        engine->FillRect(&KeyRects[k], fills[k].Packed());
        engine->FrameRect(&KeyRects[k], KEY_FRAME);
        // A label too long for the room left of the panel's edge is drawn smaller.
        const float x = float(KeyRects[k].right + KEY_LABEL_GAP);
        text.AddQueueStringFitted(*labels[k], x, float(KeyRects[k].top), game.ColorBlack,
                                  float(Rect.right - KeyRects[k].right), LibTextEngine::ALIGN_LEFT,
                                  float(Rect.right - KEY_LABEL_GAP) - x);
    }
    // Drawn here, in the font they were queued in: the lists drawn after this graph change it.
    text.ProcessTextQueue(-1);
}
