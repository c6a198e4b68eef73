/*
 * Lays out and draws the window of one simulation value: its note, its graph, the lists below and,
 * when the value carries a pledge, a pledge box and a target line across the graph. The
 * constructor builds the parts and then calls Resize, which works down the panel, each part
 * starting from the bottom of the one above. Draw paints the frame and the children first and the
 * target over them.
 */
#include "GUI_SimValueDetails.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_NeuronGraph.h"
#include "GUI_PledgeDetails.h"
#include "GUI_SimValueIcon.h"
#include "GUI_TextContainer.h"
#include "GUI_Transition.h"
#include "LibTextEngine.h"
#include "SIM_ManifestoPledge.h"
#include "SIM_SimValue.h"

#include <algorithm>
#include <cmath>

GUI_SimValueDetails::GUI_SimValueDetails(SIM_SimValue* value) : PValue(value)
{
    BuildFrame(Close, CLOSE_NAME);
    PTheWindow = this;

    PGraph = new GUI_NeuronGraph;
    PGraph->SetNeuron(value, -1);
    PGraph->Minimum = value->Min;
    PGraph->Maximum = value->Max;
    AddChild(PGraph);
    GraphTitle = GTranslation::GetString("SIMVALUE_GRAPH_TITLE");
    AddLists(value, "SIMVALUE_INFLUENCES", "SIMVALUE_EFFECTS");

    TargetMarker.SetTexture(ATLAS);
    TargetMarker.SetUV(ATLAS_ROWS, ATLAS_COLUMNS, MARKER_CELL);
    // Resize positions the graph through PGraph, so it can only run once the graph exists.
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
    // The constructor, Resize and Draw use the value without checking it, so a null has to stop
    // here.
    if (!value)
        return;
    ReplaceWithTransition(value);
}

void GUI_SimValueDetails::UpdatePopups()
{
    PlaceMarkers(PGraph->Rect, PValue);
}

void GUI_SimValueDetails::Resize()
{
    PlaceFrame();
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
        // The wrapped height depends on the font, which is therefore set first, and on the box's
        // width less the container's side margins.
        const float note =
            GetTextEngine().GetWrappedHeight(PValue->Note.c_str(),
                                             float(TextRect.right - TextRect.left - GUI_TextContainer::WRAP_SIDES)) +
            float(GUI_TextContainer::TEXT_TOP + GUI_TextContainer::TEXT_BOTTOM + NOTE_SPACE);
        // A long note keeps the full box and a short one shrinks it. Rounding up keeps the last
        // part-pixel: a height of 80.2 gives 81.
        TextRect.bottom = std::min(TextRect.bottom, TextRect.top + int(std::ceil(note)));
    }
    PText->Initialise(PValue->Note, TextRect);

    const int height = BTall ? GRAPH_HEIGHT_TALL : GRAPH_HEIGHT;
    const int freeWidth = (panel.right - panel.left) - GRAPH_SIDES;
    const int top = TextRect.bottom + GRAPH_GAP;
    SIM_ManifestoPledge* pledge = PValue->PPledge;
    if (!pledge)
    {
        // Integer division rounds the width down to a whole number of steps: with a step of 10,
        // 637 becomes 630.
        const int width = freeWidth / GRAPH_STEP * GRAPH_STEP;
        const float centre = float(screen.Width) * 0.5f;
        PGraph->SetPosition(centre - float(width / 2), float(top), centre + float(width / 2), float(top + height));
        // A box made for an earlier pledge is hidden, not deleted, and serves again if a pledge
        // returns.
        if (PPledgeBox)
            PPledgeBox->BVisible = false;
    }
    else
    {
        const int left = panel.left + GRAPH_GAP;
        // The pledge box's room comes off before the rounding, so the graph keeps a whole number
        // of steps here too.
        PGraph->SetPosition(float(left), float(top), float(left + (freeWidth - PLEDGE_ROOM) / GRAPH_STEP * GRAPH_STEP),
                            float(top + height));
        const RECT graph = PGraph->Rect;
        // Resize can run many times, so the box is made once and afterwards only pointed at the
        // current pledge.
        if (!PPledgeBox)
        {
            PPledgeBox = AddNewChild<GUI_PledgeDetails>(pledge);
        }
        PPledgeBox->PPledge = pledge;
        PPledgeBox->BVisible = true;
        PPledgeBox->SetPosition(float(graph.right + PLEDGE_GAP), float(graph.top), float(panel.right - PLEDGE_RIGHT),
                                float(graph.bottom));
        PPledgeBox->Initialise();
        // TargVal counts as a fraction of the graph's height, measured up from the bottom: for a
        // graph from 100 to 300, a target of 0.25 gives 300 - 200 * 0.25 = 250.
        const float y = float(graph.bottom) - float(graph.bottom - graph.top) * pledge->TargVal;
        TargetMarker.width = TargetMarker.height = MARKER_SIZE;
        TargetMarker.PlaceLocal(float(graph.right) + MARKER_GAP + MARKER_SIZE / 2, y);
        TargetLine = RECT{graph.left, int(y - TARGET_LINE_HALF), graph.right, int(y + TARGET_LINE_HALF)};
    }
    // Both branches have set the graph's rectangle by now, and the lists start from its bottom
    // edge.
    PlaceBelowGraph(PGraph->Rect.bottom);
    GUI_WindowBase::Resize();
}

void GUI_SimValueDetails::Draw()
{
    DrawFrame(PValue->GUIName);
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    game.SetFont(APP_Game::FONT_SEMIBOLD);
    text.AddQueueString(GraphTitle, float(PGraph->Rect.left), float(PGraph->Rect.top - GRAPH_TITLE_RISE),
                        game.ColorBlack, float(PGraph->Width), LibTextEngine::ALIGN_LEFT);
    text.ProcessTextQueue(-1);
    DrawChildren();
    DrawButtons();
    text.ProcessTextQueue(-1);
    // Drawn after the children so that the line lies over the graph; Resize worked out where the
    // line and marker go.
    if (PValue->PPledge)
    {
        GEngine::GetEngine()->FillRect(&TargetLine, game.ColorDarkGrey);
        TargetMarker.Draw();
    }
}
