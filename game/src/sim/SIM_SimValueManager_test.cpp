/*
 * Checks how rows of simulated-value data become linked neurons, and that no game starts when
 * required values are absent. The fixture builds the global neurons, the departments and the
 * values, then links them, and each test inspects the result, some after adding rows of their own.
 * The simulation is one static object, so what has been read stays in it until Release, which must
 * come before a second full read. The last test runs the simulation's own Initialise and PreLoad
 * instead of relying on the fixture's shorter path.
 */
#include "SIM_SimValueManager.h"

#include "GovernmentTestSupport.h"
#include "SIM_NeuralEffect.h"
#include "SIM_PolicyGroup.h"
#include "SIM_PolicyGroupManager.h"
#include "SIM_SimValue.h"
#include "SIM_Simulation.h"

#include <gtest/gtest.h>

#include <cmath>

using testsupport::GovernmentTest;

namespace
{
class SimValueTest : public GovernmentTest
{
  protected:
    void SetUp() override
    {
        GovernmentTest::SetUp();
        ReadValues();
    }

    // The order matters: a value's row names its department, and its link cells may name a global
    // such as _globaleconomy_ or a value from a later row. Links are therefore resolved only once
    // all of these exist.
    void ReadValues()
    {
        SIM_GetSimulation().InitialiseGlobals();
        SIM_GetPolicyGroupManager().Initialise();
        SIM_GetSimValueManager().Initialise();
        SIM_GetSimValueManager().ResolveConnections();
    }

    static SIM_SimValue* Value(const std::string& name) { return SIM_GetSimValueManager().GetSimValue(name); }

    // Reads and connects one more row of the department "Welfare"; null when not taken.
    SIM_SimValue* ReadRow(const std::string& rest, const std::string& direction = "HIGHGOOD",
                          const std::string& department = "Welfare")
    {
        SIM_SimValueManager& values = SIM_GetSimValueManager();
        size_t before = values.Values.size();
        // The row's links start at its twelfth cell, which is where rest goes. An empty rest gives
        // a value without any links.
        values.InitialiseFromFile(WriteData("simulation.csv", "#,Extra,Extra,," + department + ",0.5,0,1," +
                                                                  direction + ",icon_extra.png,unused," +
                                                                  rest + "\n"));
        // InitialiseFromFile returns nothing, so a refused row shows only as an unchanged count.
        if (values.Values.size() == before)
            return nullptr;
        // Connects the new value alone, since ReadValues has already connected the earlier ones.
        values.Values.back()->InitialiseConnections();
        return values.Values.back();
    }
};
} // namespace

TEST_F(SimValueTest, RowsGiveTheValueItsRangeDirectionAndDepartment)
{
    SIM_SimValue* gdp = Value("GDP");
    ASSERT_NE(gdp, nullptr);
    EXPECT_EQ(gdp->Type, NEURON_SIMVALUE);
    EXPECT_EQ(gdp->GUIName, "Output");
    EXPECT_EQ(gdp->Note, "The size of the economy");
    EXPECT_EQ(gdp->Base, 0.5f);
    EXPECT_EQ(gdp->Min, 0.0f);
    EXPECT_EQ(gdp->Max, 1.0f);
    EXPECT_EQ(gdp->IconFile, "icon_output.png");
    EXPECT_TRUE(gdp->BActive);
    for (bool active : gdp->ActiveHistory)
        EXPECT_TRUE(active);
    SIM_PolicyGroup* treasury = SIM_GetPolicyGroupManager().GetGroupByName("Treasury");
    EXPECT_EQ(gdp->PGroup, treasury);
    // Visible values are listed in file order.
    EXPECT_EQ(treasury->SimValues, (std::vector<SIM_SimValue*>{gdp, Value("Unemployment")}));

    struct Case
    {
        const char* Name;
        int Direction;
    };
    // The match is case-sensitive, and a word that does not match leaves the value NEUTRAL instead
    // of refusing the row.
    const Case cases[] = {{"GDP", SIM_SimValue::HIGH_GOOD},
                          {"Unemployment", SIM_SimValue::HIGH_BAD},
                          {"RailUse", SIM_SimValue::NEUTRAL}, // "highgood" in lower case
                          {"Congestion", SIM_SimValue::NEUTRAL}};
    for (const Case& c : cases)
        EXPECT_EQ(Value(c.Name)->Direction, c.Direction) << c.Name;

    SIM_SimValue* hidden = Value("_LowIncome");
    EXPECT_TRUE(hidden->BHidden);
    EXPECT_EQ(hidden->PGroup, nullptr);
    EXPECT_EQ(SIM_GetSimValueManager().PCachedValues[SIM_SimValueManager::EDUCATION], Value("Education"));
}

TEST_F(SimValueTest, LinkCellsAreInputsUntilAMarkerAndEffectsAfterIt)
{
    SIM_SimValue* gdp = Value("GDP");
    ASSERT_EQ(gdp->GetInputs().size(), 1u);
    EXPECT_EQ(gdp->GetInputs()[0]->PHost->Name, "_globaleconomy_");
    // A link is listed in its host's Outputs whichever of the two rows declares it.
    ASSERT_EQ(gdp->Outputs.size(), 4u); // its effect, and the inputs of three other values
    EXPECT_EQ(gdp->Outputs[0]->PTarget->Name, "Unemployment");

    SIM_SimValue* crime = Value("CrimeRate");
    ASSERT_EQ(crime->GetInputs().size(), 2u);
    EXPECT_EQ(crime->GetInputs()[1]->InertialDrag, 4);

    // "#Effects" then "#": still effects; short cells add nothing.
    SIM_SimValue* extra =
        ReadRow("\"Health,0+(0.1*x)\",0,ab,#Effects,#,\"Education,0+(0.2*x)\",x,\"GDP,0+(0.3*x)\"");
    // Quotes keep a link's comma inside one cell, so the row has eight link cells. Health stands
    // before the marker and is the one input; Education and GDP follow it and are the two outputs,
    // in cell order; 0, ab and x are skipped.
    ASSERT_NE(extra, nullptr);
    ASSERT_EQ(extra->GetInputs().size(), 1u);
    EXPECT_EQ(extra->GetInputs()[0]->PHost->Name, "Health");
    ASSERT_EQ(extra->Outputs.size(), 2u);
    EXPECT_EQ(extra->Outputs[0]->PTarget->Name, "Education");
    EXPECT_EQ(extra->Outputs[1]->PTarget->Name, "GDP");

    // A random source is an input like any other.
    EXPECT_EQ(Value("Weather")->GetInputs().size(), 1u);
    // The simulation also keeps random sources in a list of their own, through which Release
    // deletes them.
    EXPECT_EQ(SIM_GetSimulation().RandomNeurons.size(), 1u);
}

TEST_F(SimValueTest, AValueWithoutInputsKeepsItsDefaultEveryTurn)
{
    SIM_SimValue* extra = ReadRow("");
    ASSERT_NE(extra, nullptr);
    for (int turn = 0; turn < 5; ++turn)
    {
        // Calculating and then recording is the order the neural pass uses. The exact comparison
        // holds because 0.5 has an exact binary form.
        EXPECT_EQ(extra->CalculateValue(), 0.5f);
        extra->UpdateHistory();
    }
    EXPECT_EQ(extra->History[4], 0.5f);
}

// An unknown department is shared with the other readers (SIM_GovernmentReaders_test).
TEST_F(SimValueTest, HiddenIsNoDepartmentAndAPictureMustBeAPlainFileName)
{
    SIM_SimValue* hidden = ReadRow("", "HIGHBAD", "HIDDEN");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(ErrorCount("from simvalue [Extra]"), 0u);
    SIM_SimValueManager& values = SIM_GetSimValueManager();
    values.InitialiseFromFile(
        WriteData("bad.csv", "#,Sneaky,Sneaky,,Welfare,0.5,0,1,HIGHGOOD,../../x.png,,\n"));
    // Only the picture is dropped, not the row: had the row been refused, back() would still be
    // Extra, whose icon_extra.png would fail this check.
    EXPECT_EQ(values.Values.back()->IconFile, "");
}

// Where the mod's rows go is shared with the other readers (SIM_GovernmentReaders_test).
TEST_F(SimValueTest, AModsValuesKeepTheGamesCachedValuesAndLinkToTheGamesOwn)
{
    EnableMod();
    // InitialiseGlobals overwrites the Globals pointers, so without this the neurons made in SetUp
    // would stay in AllNeurons and never be deleted.
    SIM_GetSimulation().Release();
    ReadValues();
    SIM_SimValueManager& values = SIM_GetSimValueManager();
    ASSERT_EQ(values.Values.size(), 15u);
    EXPECT_EQ(values.Values[12]->Base, 0.9f);
    EXPECT_EQ(values.PCachedValues[SIM_SimValueManager::EDUCATION]->GUIName, "Schooling");
    // Value gives the first match and the game's file is read before the mod's, so this is the
    // game's GDP.
    EXPECT_EQ(Value("Shipping")->GetInputs()[0]->PHost, Value("GDP"));
}

TEST_F(SimValueTest, MissingRequiredValuesAreReportedTogetherAndNoGameStarts)
{
    std::filesystem::current_path(Home.Path);
    // Only GDP and Health are defined, so the seven names expected below are all absent.
    testsupport::WriteFile(
        Home / "data/simulation/simulation.csv",
        "#,GDP,Output,,HIDDEN,0.5,0,1,HIGHGOOD,,,\n#,Health,Health,,HIDDEN,0.5,0,1,HIGHGOOD,,,\n");
    SIM_Simulation& simulation = SIM_GetSimulation();
    simulation.Initialise();
    EXPECT_FALSE(simulation.BInitialised);
    EXPECT_TRUE(simulation.AllNeurons.empty());
    // Initialise sets this flag before reading any data, so the false seen here comes from the
    // Release on the abandoned path.
    EXPECT_FALSE(SIM_NeuralEffect::FirstCalc);
    std::string errors = ErrorLog();
    EXPECT_EQ(testsupport::CountOccurrences(errors, "Missing simulated values"), 1u);
    EXPECT_NE(
        errors.find("Missing simulated values in data/simulation/simulation.csv: Education, Unemployment, "
                    "CrimeRate, PovertyRate, _LowIncome, _MiddleIncome, _HighIncome:"),
        std::string::npos)
        << errors;

    // A saved game cannot be read into such a model either.
    simulation.PreLoad();
    EXPECT_FALSE(simulation.BInitialised);
    // The log accumulates: one report from Initialise and one from PreLoad.
    EXPECT_EQ(testsupport::CountOccurrences(ErrorLog(), "Missing simulated values"), 2u);
}
