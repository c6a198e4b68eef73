// The voting intentions as the player reaches them from the polls bar: the current and best
// shares, the chart's scale (probed), the spacing of its points, the way on to the polls, and
// the layout at three screen sizes.
#include "GUI_Polls.h"
#include "GUI_Transition.h"
#include "GUI_VotingIntentions.h"
#include "SIM_PollsManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace uitest;

namespace
{
class VotingIntentions : public ::testing::TestWithParam<std::pair<int, int>>
{
  protected:
    UIHarness Ui{GetParam().first, GetParam().second};
};

void SetHistory(float share)
{
    std::fill(std::begin(SIM_GetPollsManager().VoteRateHistory),
              std::end(SIM_GetPollsManager().VoteRateHistory), share);
}
} // namespace

TEST_P(VotingIntentions, FromThePollsBarTheSharesOnTheirScaleThenOnToThePolls)
{
    ASSERT_TRUE(Ui.Start());
    ASSERT_TRUE(Ui.StartNewGame());
    Ui.RecordLayout();
    SIM_PollsManager& polls = SIM_GetPollsManager();
    {
        RenderLocked lock;
        SetHistory(0.5f);
        polls.PotentialVoteRate = 0.4321f;
        // The best share may lie before the twenty turns shown.
        polls.PeakVoteRate = 0.9f;
    }
    Ui.ClickByName("POLLSBAR");
    GUI_VotingIntentions* window = GUI_VotingIntentions::PTheWindow;
    ASSERT_NE(window, nullptr);
    Ui.StepFrames(2, UIHarness::Frames::Drawn);
    const std::string size = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    Ui.SaveShot("voting_intentions_" + size);
    Ui.CheckLayout("voting_intentions_" + size);
    EXPECT_EQ(window->Current, "Now: 43.21%");
    EXPECT_EQ(window->Best, "Best: 90.00%");

    // Twenty points 590 / 19 pixels apart, the newest on the right edge, the oldest on the left.
    const RECT chart = window->ChartRect();
    ASSERT_EQ(chart.right - chart.left, 590);
    const auto points = GUI_VotingIntentions::ChartPoints(chart, polls.VoteRateHistory);
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_FLOAT_EQ(points[i].x, float(chart.right) - float(i) * 590.0f / 19.0f) << i;
    EXPECT_FLOAT_EQ(points.back().x, float(chart.left));

    // 0 on the bottom edge, 0.5 on the red half-way line, 1 on the top edge; beyond both clamped.
    const int middle = (chart.top + chart.bottom) / 2;
    const int x = (chart.left + chart.right) / 2;
    const Colour blue{64, 64, 255};
    struct Case
    {
        float Share;
        int Y;
    };
    for (const Case& c : {Case{0.0f, chart.bottom}, Case{0.5f, middle}, Case{1.0f, chart.top},
                          Case{-0.3f, chart.bottom}, Case{1.7f, chart.top}})
    {
        {
            RenderLocked lock;
            SetHistory(c.Share);
        }
        Ui.StepFrames(1, UIHarness::Frames::Drawn);
        SCOPED_TRACE(c.Share);
        Ui.CheckProbes({{x, c.Y, blue, 40}});
        if (c.Share != 0.5f)
            Ui.CheckProbes({{x, middle, {255, 65, 65}, 40}}); // the half-way line, over the grid
    }

    // The polls button replaces the window by the polls window, through the wipe.
    GUI_GetTransition().BInTransition = false;
    Ui.ClickTextButton("VOTING_INTENTIONS_POLLS");
    EXPECT_EQ(GUI_VotingIntentions::PTheWindow, nullptr);
    EXPECT_NE(GUI_Polls::PTheWindow, nullptr);
    EXPECT_TRUE(GUI_GetTransition().BInTransition);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, VotingIntentions,
    ::testing::Values(std::make_pair(1024, 768), std::make_pair(1280, 800), std::make_pair(1920, 1080)),
    [](const auto& info)
    { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });
