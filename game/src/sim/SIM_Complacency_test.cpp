// The complacency ceiling of a configuration whose first-term maximum lies above the absolute
// maximum: that one applies only once an election has been won. A program of its own, as the
// configuration is read once per run.

#include "SIM_Complacency.h"

#include "ModelTestSupport.h"
#include "SIM_ElectionManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class ComplacencyCeilingTest : public testsupport::ModelTest
{
  protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Previous = std::filesystem::current_path();
        testsupport::WriteFile(Home / "data/simconfig.txt", "[config]\nCOMPLACENCY_MAX = 0.3\n"
                                                           "COMPLACENCY_TERM_ACCUMULATOR = 0.05\n"
                                                           "COMPLACENCY_ABSOLUTE_MAX = 0.2\n");
        std::filesystem::current_path(Home.Path);
    }

    void TearDown() override
    {
        SIM_GetElections() = SIM_ElectionManager();
        std::filesystem::current_path(Previous);
        ModelTest::TearDown();
    }

    std::filesystem::path Previous;
};
} // namespace

TEST_F(ComplacencyCeilingTest, WithNoElectionWonTheAbsoluteMaximumDoesNotApply)
{
    const float ceilings[] = {0.3f, 0.2f, 0.2f};
    for (int won = 0; won < 3; ++won)
    {
        SIM_GetElections().CurrentTerm = won;
        EXPECT_NEAR(SIM_Complacency::GetMaxComplacency(), ceilings[won], 1e-6) << won;
    }
}
