/*
 * Draws one policy's cost or income history as a line graph, with a list of what influences that
 * money beside it when the money has inputs. The constructor builds the list first, because Resize
 * reads its presence to choose the window's width. Resize then places frame, list and graph in
 * that order, and InitialiseGraph turns the history into stored points and label texts. Draw
 * paints from those stored results, so a changed history shows after the next layout.
 */
#include "GUI_PolicyFinanceHistory.h"

#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_ChartScale.h"
#include "GUI_EffectsList.h"
#include "GUI_GraphBase.h"
#include "GUI_SpriteLine.h"
#include "LibTextEngine.h"
#include "SIM_Gameplay.h"
#include "SIM_MoneyText.h"
#include "SIM_Policy.h"

#include <algorithm>

GUI_PolicyFinanceHistory::GUI_PolicyFinanceHistory(SIM_Policy* policy, HISTORY_TYPE type)
    : GUI_Dialog(true), PPolicy(policy), Type(type)
{
    PTheWindow = this;
    SIM_Neuron& money = MoneyNeuron();
    // Without inputs PInfluences stays null, and the layout, the graph's right limit and the wheel
    // handlers all test for that.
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
    // WIDE_WIDTH is the whole window, while the narrow form adds both borders to a 500 pixel
    // client area.
    const float width = PInfluences ? float(WIDE_WIDTH) : float(NARROW_CLIENT) + 2 * BorderSide;
    SetSize(width, float(HEIGHT));
    PlaceCentral();
    // The list and the graph are placed from ClientArea, so it has to be brought up to date after
    // the window moves and before they are laid out.
    UpdateClientArea();
    if (PInfluences)
    {
        ListRect = RECT{ClientArea.left + GRAPH_LEFT + GRAPH_WIDTH + LIST_GAP, ClientArea.top + GRAPH_TOP,
                        ClientArea.right, ClientArea.bottom - GRAPH_BOTTOM};
        PInfluences->SetPosition(float(ListRect.left), float(ListRect.top), float(ListRect.right),
                                 float(ListRect.bottom));
    }
    // This follows the list's placement because the graph's right limit is taken from ListRect.
    InitialiseGraph();
    GUI_WindowBase::Resize();
}

void GUI_PolicyFinanceHistory::InitialiseGraph()
{
    const float* history = History();
    // The floor keeps the divisor above zero: an all-zero history gets a top of 90 * 1.1 = 99. A
    // peak of 200 gives 220, leaving the line a little below the top edge.
    MaxValue = std::max(LEAST_SCALE, *std::max_element(history, history + POINTS)) * SCALE_ROOM;
    MinLabel = SIM_MoneyText(0);
    MaxLabel = SIM_MoneyText(MaxValue);
    // The graph gives up width so that its amounts read whole beside it, before the list or
    // the frame.
    const int widest = GUI_ChartScale::WidestValue({0.0f, MaxValue}, SIM_MoneyText);
    // With the list, its left edge is 530 from the client's left, so the limit is 514 less the
    // widest amount. The graph's full right edge is 420, so it narrows once an amount is wider
    // than 94.
    const int limit = (PInfluences ? ListRect.left : Rect.right) - LABEL_EDGE - LABEL_GAP - widest;
    GraphRect =
        RECT{ClientArea.left + GRAPH_LEFT, ClientArea.top + GRAPH_TOP,
             std::min(ClientArea.left + GRAPH_LEFT + GRAPH_WIDTH, limit), ClientArea.bottom - GRAPH_BOTTOM};
    const float w = float(GraphRect.right - GraphRect.left), h = float(GraphRect.bottom - GraphRect.top);
    // Entry 0 lands on the right edge and entry 19 on the left. There are POINTS - 1 gaps between
    // the points, 400 / 19 or about 21 pixels each at full width.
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
    GUI_ChartScale::UseFont();
    LibTextEngine& text = GetTextEngine();
    const float x = float(GraphRect.right + LABEL_GAP);
    text.AddQueueString(MinLabel, x, float(GraphRect.bottom - MIN_LABEL_RISE), game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(MaxLabel, x, float(GraphRect.top - MAX_LABEL_RISE), game.ColorBlack, 0,
                        LibTextEngine::ALIGN_LEFT);
    // The turns get the same spacing as the points, so each one stands under its own.
    GUI_ChartScale::QueueTurns(GraphRect, float(GraphRect.right - GraphRect.left) / float(POINTS - 1), POINTS,
                               SIM_GetGameplay().CurrentTurn, float(GraphRect.bottom + TURNS_DROP),
                               game.ColorBlack);
    text.ProcessTextQueue(-1);
    // Puts the semibold font back after the chart's own, once the queued labels have been
    // processed.
    game.SetFont(APP_Game::FONT_SEMIBOLD);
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
