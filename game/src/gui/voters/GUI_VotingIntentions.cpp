/*
 * Runs a modal window that charts past vote shares and leads on to the polls. The constructor
 * registers the window in PTheWindow, formats the texts from the polls manager, builds the buttons
 * and the description, and then lays them out. Resize derives their places from the window's Rect,
 * and ChartRect gives layout and drawing the same chart area. The two percentages are fixed at
 * construction, while DrawGraph reads VoteRateHistory afresh on each draw, so only the curve
 * follows a change made while the window is open.
 */
#include "GUI_VotingIntentions.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GTranslation.h"
#include "GUI_AtlasCloseButton.h"
#include "GUI_ButtonText.h"
#include "GUI_Polls.h"
#include "GUI_SpriteLine.h"
#include "GUI_TextContainer.h"
#include "GUI_TitleBar.h"
#include "GUI_Transition.h"
#include "GUI_Tutorial.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "SIM_Format.h"

#include <algorithm>

namespace
{
std::string IntentionsPercentLine(const char* key, float rate)
{
    // The rate is a fraction, so 0.4321 becomes "43.21%" after the translated label.
    return SIM_Format("%s: %.2f%%", GTranslation::GetString(key).c_str(), double(rate) * 100.0);
}
} // namespace

GUI_VotingIntentions::GUI_VotingIntentions()
{
    PTheWindow = this;
    const SIM_PollsManager& polls = SIM_GetPollsManager();
    Description = GTranslation::GetString("VOTE_INTENT_DESC");
    Current = IntentionsPercentLine("VOTE_INTENT_CURR", polls.PotentialVoteRate);
    Best = IntentionsPercentLine("VOTE_INTENT_PEAK", polls.PeakVoteRate);
    Title = GTranslation::GetString("VOTE_INTENT_TITLE");
    SetSize(WIDTH, HEIGHT);
    AddToGUI();
    SetModal(true);

    PCloseButton = AddNewButton<GUI_AtlasCloseButton>(Close, CLOSE_NAME);
    Background.SetTexture(BACKGROUND);
    PPollsButton = AddNewButton<GUI_ButtonText>("VOTING_INTENTIONS_POLLS", Polls, 0);
    // A tutorial page keeps clear of the chart and the button it names.
    PPollsButton->SetName(POLLS_NAME);
    ChartArea.SetName(CHART_NAME);
    SetName(NAME);
    GUI_GetTutorial().StartTutorial("Polls");

    PDescription = AddNewChild<GUI_TextContainer>();
    PDescription->Colour = DESCRIPTION_TEXT.Packed();
    PDescription->SetName(DESCRIPTION_NAME); // with the figures under it, what a tutorial page explains
    // Comes last because Resize dereferences both buttons and the description, which must exist by
    // then.
    Resize();
}

GUI_VotingIntentions::~GUI_VotingIntentions()
{
    LeaveTheWindow();
}

void GUI_VotingIntentions::Create()
{
    Replace();
}

void GUI_VotingIntentions::Polls(unsigned long)
{
    // Being static, this can carry on after the window it was called from has closed. Any polls
    // window already open is closed too, and the transition is started before the new one is
    // created.
    Close(0);
    GUI_Polls::Close();
    GUI_GetTransition().InitiateTransition();
    GUI_Polls::Create();
}

void GUI_VotingIntentions::Resize()
{
    // The window's own place has to be settled first, including any shift for the page band, since
    // the positions below are computed from Rect.
    PlaceCentral();
    // Above a tutorial page's band, when one stands below.
    GUI_GetWindowManager().KeepAbovePageBand(*this);
    Background.SetPosition(Rect, BORDER, true);
    PCloseButton->SetPosition(float(Rect.right - CLOSE_RIGHT), float(Rect.top + CLOSE_TOP),
                              float(Rect.right - CLOSE_RIGHT + CLOSE_SIZE),
                              float(Rect.top + CLOSE_TOP + CLOSE_SIZE));
    const int centre = (Rect.left + Rect.right) / 2;
    PPollsButton->SetPosition(float(centre - POLLS_WIDTH / 2), float(Rect.bottom - POLLS_TOP),
                              float(centre + POLLS_WIDTH / 2), float(Rect.bottom - POLLS_BOTTOM));
    PDescription->Initialise(Description, RECT{Rect.left + TEXT_SIDE, Rect.top + TEXT_TOP,
                                               Rect.right - TEXT_SIDE, Rect.top + TEXT_BOTTOM});
    const RECT chart = ChartRect();
    ChartArea.SetPosition(float(chart.left), float(chart.top), float(chart.right), float(chart.bottom));
    GUI_WindowBase::Resize();
}

void GUI_VotingIntentions::Draw()
{
    Background.Draw();
    APP_Game& game = GetGame();
    LibTextEngine& text = GetTextEngine();
    GUI_TitleBar::DrawTitle(Title, float(Rect.left + TITLE_X), float(Rect.top + TITLE_Y), game.ColorBlack,
                            float(Width - TITLE_X), LibTextEngine::ALIGN_LEFT);
    DrawChildren();
    game.SetFont(APP_Game::FONT_BOLD);
    text.AddQueueString(Current, float(Rect.left + LINES_X), float(Rect.top + LINES_Y), game.ColorBlack,
                        float(BEST_WIDTH), LibTextEngine::ALIGN_LEFT);
    text.AddQueueString(Best, float(Rect.right - BEST_RIGHT), float(Rect.top + LINES_Y), game.ColorBlack,
                        float(BEST_WIDTH), LibTextEngine::ALIGN_RIGHT);
    DrawGraph();
    // The queue is processed once before the buttons and again after them, so text queued by the
    // buttons is not left over when Draw returns.
    text.ProcessTextQueue(-1);
    DrawButtons();
    text.ProcessTextQueue(-1);
}

RECT GUI_VotingIntentions::ChartRect() const
{
    // With the 650 by 610 window this leaves a chart 590 wide and 310 high.
    return RECT{Rect.left + CHART_SIDE, Rect.top + CHART_TOP, Rect.right - CHART_SIDE,
                Rect.bottom - CHART_BOTTOM};
}

std::array<V2, SIM_PollsManager::HISTORY_SIZE> GUI_VotingIntentions::ChartPoints(RECT chart,
                                                                                 const float* history)
{
    const float w = float(chart.right - chart.left);
    const float h = float(chart.bottom - chart.top);
    constexpr int last = SIM_PollsManager::HISTORY_SIZE - 1;
    std::array<V2, SIM_PollsManager::HISTORY_SIZE> points{};
    // Index 0 is the newest value and sits on the right edge. Dividing by the last index rather
    // than the count puts the oldest exactly on the left edge: 20 points span 19 gaps of about 31
    // pixels in a 590 pixel chart. Screen y grows downwards, so the share is subtracted from the
    // bottom; 0.5 of a 310 pixel height lies 155 above it.
    for (int i = 0; i <= last; ++i)
        points[i] = {float(chart.right) - float(i) * w / float(last),
                     float(chart.bottom) - std::clamp(history[i], 0.0f, 1.0f) * h};
    return points;
}

void GUI_VotingIntentions::DrawGraph()
{
    const RECT chart = ChartRect();
    GUI_GraphBase::DrawGrid(chart, GRID_STEP);
    const int middle = (chart.top + chart.bottom) / 2;
    // A strip one pixel high marks the 50% level. It is filled after the grid and before the
    // curve, so the curve stays on top of it.
    const RECT half{chart.left, middle, chart.right, middle + 1};
    GEngine::GetEngine()->FillRect(&half, HALF_LINE.Packed());
    auto points = ChartPoints(chart, SIM_GetPollsManager().VoteRateHistory);
    for (size_t i = 0; i < points.size(); ++i)
    {
        // Both checks hold because ChartPoints clamps each share to 0..1; they would catch a
        // change that dropped the clamp.
        GAssert(points[i].y >= float(chart.top), "GUI_VotingIntentions", 150, "%s", "val >= rct.top");
        GAssert(points[i].y <= float(chart.bottom), "GUI_VotingIntentions", 151, "%s", "val <= rct.bottom");
    }
    GUI_SpriteLine::Draw(points.data(), int(points.size()), LINE.Packed(), LINE_WIDTH);
}
