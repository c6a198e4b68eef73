// The three readers of the departments' rows (policies, simulated values, situations) share
// two rules: a row naming an unknown department is reported and skipped, and an enabled mod's
// rows come after the game's, never in place of one, so that a lookup by name finds the game's.

#include "APP_ModSupport.h"
#include "GUI_PolicySliderManager.h"
#include "GovernmentTestSupport.h"
#include "SIM_Neuron.h"
#include "SIM_Policy.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_PolicyManager.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_Simulation.h"
#include "SIM_Situation.h"
#include "SIM_SituationManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace
{
struct Reader
{
    const char* Kind;                    // as the report names it
    std::function<std::vector<SIM_Neuron*>()> Rows; // what the reader kept, in order
    std::function<SIM_Neuron*(const std::string&)> Find;
    const char* Unknown;    // the row of an unknown department
    const char* Department; // that department
    size_t GameRows, WithMod;
    const char* Shared; // a name both the game and the mod use
    const char* ModGUIName;
    const char* GameGUIName;
};

// Names the case in the test list by its kind rather than by its bytes.
void PrintTo(const Reader& reader, std::ostream* os)
{
    *os << reader.Kind;
}

template <typename T> std::vector<SIM_Neuron*> AsNeurons(const std::vector<T*>& list)
{
    return std::vector<SIM_Neuron*>(list.begin(), list.end());
}

const Reader READERS[] = {
    {"policy", [] { return AsNeurons(SIM_GetPolicyManager().Policies); },
     [](const std::string& name) -> SIM_Neuron* { return SIM_GetPolicyManager().GetPolicy(name); },
     "HarbourTolls", "Nowhere", 5, 7, "RailGrants", "Harbour Rail Grants", "Rail Grants"},
    {"simvalue", [] { return AsNeurons(SIM_GetSimValueManager().Values); },
     [](const std::string& name) -> SIM_Neuron* { return SIM_GetSimValueManager().GetSimValue(name); },
     "Tides", "Harbours", 12, 15, "GDP", "Harbour Output", "Output"},
    {"situation", [] { return AsNeurons(SIM_GetSituationsManager().Situations); },
     [](const std::string& name) -> SIM_Neuron* { return SIM_GetSituationsManager().GetSituation(name); },
     "Flooding", "Harbours", 3, 4, "CrimeWave", "Harbour Crime Wave", "Crime Wave"},
};

class ReaderTest : public testsupport::GovernmentTest, public ::testing::WithParamInterface<Reader>
{
  protected:
    void SetUp() override
    {
        GovernmentTest::SetUp();
        GUI_GetPolicySliders().ClearSliderConfigs();
    }

    static void ReadCountry()
    {
        SIM_GetSimulation().Release();
        GUI_GetPolicySliders().ClearSliderConfigs();
        ReadGovernment();
    }
};
} // namespace

TEST_P(ReaderTest, UnknownDepartmentsAreSkippedAndModRowsComeAfterTheGames)
{
    const Reader& reader = GetParam();
    ReadCountry();
    EXPECT_EQ(reader.Rows().size(), reader.GameRows);
    EXPECT_EQ(reader.Find(reader.Unknown), nullptr);
    EXPECT_EQ(SIM_GetSimulation().GetNeuronByName(reader.Unknown), nullptr);
    EXPECT_EQ(ErrorCount(std::string("Failed to find policy group [") + reader.Department + "] from " +
                         reader.Kind + " [" + reader.Unknown + "]"),
              1u);

    EnableMod();
    ReadCountry();
    const std::vector<SIM_Neuron*> rows = reader.Rows();
    ASSERT_EQ(rows.size(), reader.WithMod);
    // The game's rows first, as they were; then the mod's, one of them sharing a name.
    SIM_Neuron* modRow = nullptr;
    for (size_t i = reader.GameRows; i < rows.size(); ++i)
    {
        if (rows[i]->Name == reader.Shared)
            modRow = rows[i];
    }
    ASSERT_NE(modRow, nullptr);
    EXPECT_EQ(modRow->GUIName, reader.ModGUIName);
    EXPECT_EQ(reader.Find(reader.Shared)->GUIName, reader.GameGUIName);
    EXPECT_NE(reader.Find(reader.Shared), modRow);
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderTest, ::testing::ValuesIn(READERS),
                         [](const ::testing::TestParamInfo<Reader>& info) { return std::string(info.param.Kind); });
