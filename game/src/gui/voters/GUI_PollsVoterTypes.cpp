#include "GUI_PollsVoterTypes.h"

#include "APP_Game.h"
#include "APP_Options.h"
#include "BaseSprite.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_GraphBase.h"
#include "GUI_NeuronGraph.h"
#include "GUI_Polls.h"
#include "GUI_PollsVoterType.h"
#include "GUI_Sounds.h"
#include "GUI_TimelineCollection.h"
#include "GUI_TitleBar.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "SIM_Gameplay.h"
#include "SIM_VoterManager.h"
#include "SIM_VoterType.h"

#include <algorithm>

bool SortPollsVoterTypes(GUI_PollsVoterType* a, GUI_PollsVoterType* b)
{
    return a->PVoterType->Value > b->PVoterType->Value;
}

GUI_PollsVoterTypes::GUI_PollsVoterTypes()
{
    PTheWindow = this;
    GraphArea.SetName(GRAPH_NAME);
    PGraph = new GUI_NeuronGraph;
    Title = GTranslation::GetString("GUI_POLLS_POLLING");
    KeyHeading = GTranslation::GetString("GUI_POLLS_KEY");
}

GUI_PollsVoterTypes::~GUI_PollsVoterTypes()
{
    delete PGraph;
    LeaveTheWindow();
}

void GUI_PollsVoterTypes::Initialise()
{
    InitToggles();
    InitVoterButtons();
    InitPopups();
}

std::string GUI_PollsVoterTypes::OptionName(const SIM_VoterType* group)
{
    return OPTION_PREFIX + group->Name;
}

void GUI_PollsVoterTypes::InitToggles()
{
    APP_Options& options = APP_GetOptions();
    bool created = false;
    for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
    {
        const std::string key = OptionName(group);
        GUI_PollToggle toggle;
        toggle.PType = group;
        if (options.Has(key))
            toggle.BOn = options.GetBool(key);
        else
        {
            options.Set(key, 1);
            toggle.BOn = true;
            created = true;
        }
        Toggles.push_back(toggle);
    }
    if (created)
        options.Save();
}

void GUI_PollsVoterTypes::InitVoterButtons()
{
    for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
    {
        auto* row = new GUI_PollsVoterType(group);
        row->SetName(ROW_NAME); // a tutorial page keeps clear of the rows
        AddChild(row);
        Rows.push_back(row);
    }
    // Stable: groups that feel alike keep the manager's order.
    std::stable_sort(Rows.begin(), Rows.end(), SortPollsVoterTypes);
}

void GUI_PollsVoterTypes::InitPopups()
{
    const int turn = SIM_GetGameplay().CurrentTurn;
    for (int k = 0; k < MARKER_COUNT; ++k)
    {
        Markers[k] = AddNewChild<GUI_TimelineCollection>();
        Markers[k]->Initialise(turn - k, nullptr);
    }
}

bool GUI_PollsVoterTypes::GetToggle(SIM_VoterType* group)
{
    for (const GUI_PollToggle& toggle : Toggles)
        if (toggle.PType == group)
            return toggle.BOn;
    GError("Invalid poll toggle", __FILE__, __LINE__);
    return false;
}

void GUI_PollsVoterTypes::SetToggle(SIM_VoterType* group, bool on)
{
    for (GUI_PollToggle& toggle : Toggles)
        if (toggle.PType == group)
        {
            toggle.BOn = on;
            APP_Options& options = APP_GetOptions();
            options.Set(OptionName(group), on ? 1.0f : 0.0f);
            options.Save();
            return;
        }
}

RECT GUI_PollsVoterTypes::GraphRectFor(const RECT& panel, int width, int height, int rowWidth)
{
    // The rows beside the graph always have the room for their names and three numbers, and
    // the numbers' heading its line above them.
    const int a = width - GRAPH_LEFT - ROWS_GAP - rowWidth - ROWS_RIGHT;
    const int b = height - GRAPH_ROOM - HEADING_ROOM;
    return RECT{panel.left + GRAPH_LEFT, panel.top + GRAPH_TOP, panel.left + GRAPH_LEFT + (a / GRID) * GRID,
                panel.top + GRAPH_TOP + (b / GRID) * GRID};
}

void GUI_PollsVoterTypes::Resize()
{
    // Above a tutorial page's band, when one stands below.
    const int height = std::min(int(Height), GUI_GetWindowManager().RoomBottom() - int(Rect.top));
    std::vector<SIM_VoterType*> groups;
    for (const GUI_PollsVoterType* row : Rows)
        groups.push_back(row->PVoterType);
    GraphRect = GraphRectFor(Rect, Width, height, GUI_PollsVoterType::RowWidth(groups));
    const RECT& g = GraphRect;
    GraphArea.SetPosition(float(g.left), float(g.top), float(g.right), float(g.bottom));
    PGraph->SetPosition(float(g.left), float(g.top), float(g.right), float(g.bottom));
    // No voter group: no rows, and nothing to divide by.
    if (!Rows.empty())
    {
        const int rows = int(Rows.size());
        const int rowHeight = (g.bottom - g.top) / rows;
        const int start = g.bottom - rows * rowHeight;
        for (int i = 0; i < rows; ++i)
            Rows[size_t(i)]->SetPosition(float(g.right + ROWS_GAP), float(start + i * rowHeight),
                                         float(Rect.right - ROWS_RIGHT), float(start + (i + 1) * rowHeight));
    }
    const float chunk = float(g.right - g.left) / float(MARKER_COUNT);
    GAssert(chunk > 0, __FILE__, __LINE__, "%s", "chunk > 0");
    for (int k = 0; k < MARKER_COUNT; ++k)
        if (Markers[k])
        {
            const float x = float(g.right) - float(k) * chunk;
            Markers[k]->SetPosition(x - MARKER_SIZE / 2.0f, float(g.bottom) - MARKER_SIZE / 2.0f,
                                    x + MARKER_SIZE / 2.0f, float(g.bottom) + MARKER_SIZE / 2.0f);
        }
    GUI_WindowBase::Resize();
}

void GUI_PollsVoterTypes::UpdateMouseover()
{
    PHovered = nullptr;
    for (GUI_PollsVoterType* row : Rows)
        if (row->MouseInside())
        {
            PHovered = row;
            break;
        }
    if (PHovered && PHovered != PLastHovered)
    {
        GUI_GetSounds().PlayGUISound(SOUND_MOUSEOVER, GUI_Sounds::MOUSEOVER_VOLUME);
        PLastHovered = PHovered;
    }
}

void GUI_PollsVoterTypes::DrawKeyLine(SIM_VoterType* group)
{
    GUI_PollsVoterType* row = nullptr;
    for (GUI_PollsVoterType* candidate : Rows)
        if (candidate->PVoterType == group)
        {
            row = candidate;
            break;
        }
    if (!row)
    {
        GError("GUI_Polls Type not found", __FILE__, __LINE__);
        GAssert(false, __FILE__, __LINE__, "%s", "pwin");
        return;
    }
    const RECT& g = GraphRect;
    const float x1 = float(g.right);
    const float y1 = float(g.bottom) - float(g.bottom - g.top) * (group->History[0] + 1.0f) * 0.5f;
    const float x2 = float(row->Rect.left + KEY_LINE_INSET);
    const float y2 = float(row->Rect.top + row->Rect.bottom) * 0.5f;
    BaseSprite line;
    line.width = KEY_LINE_WIDTH;
    line.height = GetDist(x1, y1, x2, y2);
    line.angle = AngleToObject(x1, y1, x2, y2);
    line.SetVertexColor(group->Colour);
    line.PlaceLocal((x1 + x2) * 0.5f, (y1 + y2) * 0.5f);
    GEngine::GetEngine()->SetTexture(nullptr);
    line.Draw();
}

void GUI_PollsVoterTypes::DrawLines()
{
    GUI_GraphBase::DrawGrid(GraphRect, float(GRID));
    PGraph->Minimum = -1;
    PGraph->Maximum = 1;
    const int turn = SIM_GetGameplay().CurrentTurn;
    for (SIM_VoterType* group : SIM_GetVoterManager().Groups)
    {
        const GUI_PollToggle* toggle = nullptr;
        for (const GUI_PollToggle& candidate : Toggles)
            if (candidate.PType == group)
            {
                toggle = &candidate;
                break;
            }
        if (!toggle)
        {
            GError("Invalid poll toggle", __FILE__, __LINE__);
            continue;
        }
        if (!toggle->BOn)
            continue;
        PGraph->SetNeuron(group, HISTORY_POINTS);
        const float width = PHovered && PHovered->PVoterType == group ? HOVERED_LINE_WIDTH : LINE_WIDTH;
        const LibColor full = group->Colour;
        if (turn <= LAST_SHORT_TURN)
        {
            PGraph->DrawLine(LibColor(full.r, full.g, full.b, FAINT_ALPHA), GraphRect, group, width, -1);
            PGraph->DrawLine(full, GraphRect, group, width, turn + 1);
        }
        else
            PGraph->DrawLine(full, GraphRect, group, width, -1);
        DrawKeyLine(group);
    }
}

void GUI_PollsVoterTypes::DrawStill()
{
    UpdateMouseover();
    DrawLines();
    for (GUI_PollsVoterType* row : Rows)
        if (row->BVisible)
            row->DrawPanelBeneath();
    BStillDrawnBeneath = true;
}

void GUI_PollsVoterTypes::Draw()
{
    UpdateMouseover();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawTitle(Title, float(Rect.left + TITLE_LEFT), float(Rect.top - TITLE_RAISE),
                            game.ColorDarkGrey, 0, LibTextEngine::ALIGN_LEFT);
    if (BStillDrawnBeneath)
        BStillDrawnBeneath = false;
    else
        DrawLines();

    game.SetFont(APP_Game::FONT_BOLD);
    DrawChildren();
    DrawButtons();
    if (GUI_Polls::PTheWindow)
        text.AddQueueString(KeyHeading, float(Rect.right - KEY_RIGHT), float(GraphRect.top - KEY_RAISE),
                            game.ColorDarkGrey, float(KEY_WIDTH), LibTextEngine::ALIGN_RIGHT);
    text.ProcessTextQueue(-1);
}
