#include "GUI_PolicyFinanceHistory.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_EffectsList.h"
#include "GUI_GraphBase.h"
#include "GUI_SpriteLine.h"
#include "LibTextEngine.h"
#include "SIM_MoneyText.h"
#include "SIM_Policy.h"

#include <algorithm>

GUI_PolicyFinanceHistory::GUI_PolicyFinanceHistory(SIM_Policy* policy, HISTORY_TYPE type)
    : GUI_Dialog(true), PPolicy(policy), Type(type)
{
    PTheWindow = this;
    SIM_Neuron& money = MoneyNeuron();
    if (!money.GetInputs().empty())
    {
        PInfluences = new GUI_EffectsList(&money);
        AddChild(PInfluences);
        PInfluences->Initialise(GTranslation::GetString("POLICY_COST_INFLUENCES"),
                                GUI_EffectsList::TYPE_INPUTS);
    }
    SetModal(true);
    Resize();
    SetTitle(type == HISTORY_COST ? "POLICY_COST_HISTORY" : "POLICY_INCOME_HISTORY");
}

GUI_PolicyFinanceHistory::~GUI_PolicyFinanceHistory()
{
    LeaveTheWindow();
}

void GUI_PolicyFinanceHistory::Create(SIM_Policy* policy, HISTORY_TYPE type)
{
    Replace(policy, type);
}

SIM_Neuron& GUI_PolicyFinanceHistory::MoneyNeuron() const
{
    return Type == HISTORY_COST ? PPolicy->CostNeuron : PPolicy->IncomeNeuron;
}

const float* GUI_PolicyFinanceHistory::History() const
{
    return Type == HISTORY_COST ? PPolicy->CostHistory : PPolicy->IncomeHistory;
}

void GUI_PolicyFinanceHistory::Resize()
{
    const float width = PInfluences ? float(WIDE_WIDTH) : float(NARROW_CLIENT) + 2 * BorderSide;
    SetSize(width, float(HEIGHT));
    PlaceCentral();
    UpdateClientArea();
    GraphRect = RECT{ClientArea.left + GRAPH_LEFT, ClientArea.top + GRAPH_TOP,
                     ClientArea.left + GRAPH_LEFT + GRAPH_WIDTH, ClientArea.bottom - GRAPH_BOTTOM};
    if (PInfluences)
    {
        ListRect = RECT{GraphRect.right + LIST_GAP, GraphRect.top, ClientArea.right, GraphRect.bottom};
        PInfluences->SetPosition(float(ListRect.left), float(ListRect.top), float(ListRect.right),
                                 float(ListRect.bottom));
    }
    InitialiseGraph();
    GUI_WindowBase::Resize();
}

void GUI_PolicyFinanceHistory::InitialiseGraph()
{
    const float* history = History();
    MaxValue = std::max(LEAST_SCALE, *std::max_element(history, history + POINTS)) * SCALE_ROOM;
    MinLabel = SIM_MoneyText(0);
    MaxLabel = SIM_MoneyText(MaxValue);
    const float w = float(GraphRect.right - GraphRect.left), h = float(GraphRect.bottom - GraphRect.top);
    for (int i = 0; i < POINTS; ++i)
        Points[i] = V2{float(GraphRect.right) - float(i) * w / float(POINTS - 1),
                       float(GraphRect.bottom) - history[i] / MaxValue * h};
}

void GUI_PolicyFinanceHistory::Draw()
{
    GUI_Dialog::Draw();
    GUI_GraphBase::DrawGrid(GraphRect, GRID_STEP);
    GUI_SpriteLine::Draw(Points, POINTS, LINE_COLOUR, LINE_WIDTH);
    DrawChildren();
    APP_Game& game = GetGame();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    LibTextEngine& text = GetTextEngine();
    const float x = float(GraphRect.right + LABEL_GAP);
    // Beside the graph of the narrow dialog a long amount is drawn smaller, inside the frame.
    const float room = float(Rect.right - LABEL_EDGE) - x;
    text.AddQueueStringFitted(MinLabel, x, float(GraphRect.bottom - MIN_LABEL_RISE), game.ColorBlack, 0,
                              LibTextEngine::ALIGN_LEFT, room);
    text.AddQueueStringFitted(MaxLabel, x, float(GraphRect.top - MAX_LABEL_RISE), game.ColorBlack, 0,
                              LibTextEngine::ALIGN_LEFT, room);
    text.ProcessTextQueue(-1);
}

void GUI_PolicyFinanceHistory::MouseWheelUp()
{
    if (PInfluences)
        PInfluences->MouseWheelUp();
}

void GUI_PolicyFinanceHistory::MouseWheelDown()
{
    if (PInfluences)
        PInfluences->MouseWheelDown();
}
