/*
 * Checks slider rows on their own and then the shared manager that reads them from files. The row
 * tests build configurations from literal text and compare snapped values and texts with tables of
 * cases. The manager tests use the fixture's game folder and follow the list through first lookup,
 * reload, retirement and a missing file. As the manager is a single static object, the fixture
 * empties it around each test.
 */
#include "GUI_PolicySliderManager.h"

#include "APP_SliderConfigCache.h"
#include "GUI_PolicySliderConfig.h"
#include "GovernmentTestSupport.h"

#include <gtest/gtest.h>

using testsupport::GovernmentTest;

namespace
{
// Used by the tests that touch the shared manager or count reported messages.
class SliderTest : public GovernmentTest
{
  protected:
    void SetUp() override
    {
        GovernmentTest::SetUp();
        // Rows left from an earlier test would stop the first lookup from reading the files.
        GUI_GetPolicySliders().ClearSliderConfigs();
    }
    void TearDown() override
    {
        // Emptied before the base fixture is torn down, the reverse of the order in SetUp.
        GUI_GetPolicySliders().ClearSliderConfigs();
        GovernmentTest::TearDown();
    }
};
} // namespace

TEST(SliderConfigTest, NotchesSnapToTheNearestAndHalfwayGoesUp)
{
    // The steps differ by row: 0.25 for five notches, 0.5 for three and 1 for two. The one-notch
    // and percentage rows have no step and return the value as given.
    GUI_PolicySliderConfig five("#,Five,DISCRETE,5,a,b,c,d,e");
    GUI_PolicySliderConfig two("#,Two,DISCRETE,2,Off,On");
    GUI_PolicySliderConfig one("#,One,DISCRETE,1,Only");
    GUI_PolicySliderConfig three("#,Three,DISCRETE,3,a,b,c");
    GUI_PolicySliderConfig percent("#,Rate,PERCENTAGE,0,200");
    struct Case
    {
        const GUI_PolicySliderConfig* Config;
        float In;
        float Out;
    };
    // Values on both sides of a midpoint fix the rounding: 0.874 is 3.496 steps of 0.25 and stays
    // at 0.75, and for three notches 0.25 is half a step and goes up while 0.24 goes down.
    const Case cases[] = {
        {&five, 0.3f, 0.25f},   {&five, 0.375f, 0.5f}, {&five, 1.0f, 1.0f},      {&five, 0.0f, 0.0f},
        {&five, 0.874f, 0.75f}, {&two, 0.49f, 0.0f},   {&two, 0.5f, 1.0f},       {&two, 0.01f, 0.0f},
        {&two, 0.99f, 1.0f},    {&one, 0.37f, 0.37f},  {&percent, 0.37f, 0.37f}, {&three, 0.25f, 0.5f},
        {&three, 0.24f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.Config->GetNotchSnap(c.In), c.Out) << c.Config->Name << " at " << c.In;
}

TEST(SliderConfigTest, RowsAreReadByKind)
{
    // The gap after "None" and the comma at the end are both empty cells.
    GUI_PolicySliderConfig discrete("#,Five,DISCRETE,5,None,,Some,A lot,Everything,");
    EXPECT_EQ(discrete.Name, "Five");
    EXPECT_EQ(discrete.Kind, GUI_PolicySliderConfig::KIND_DISCRETE);
    EXPECT_EQ(discrete.NotchCount, 5);
    // Empty cells are passed over.
    EXPECT_EQ(discrete.Descriptions, (std::vector<std::string>{"None", "Some", "A lot", "Everything"}));

    GUI_PolicySliderConfig percent("#,Rate,PERCENTAGE,-50,150");
    EXPECT_EQ(percent.Kind, GUI_PolicySliderConfig::KIND_PERCENTAGE);
    // The count is never read for this kind, and 0 is what switches snapping off.
    EXPECT_EQ(percent.NotchCount, 0);
    EXPECT_FLOAT_EQ(percent.Minimum, -50);
    EXPECT_FLOAT_EQ(percent.Maximum, 150);
}

TEST(SliderConfigTest, TextsFollowTheDescriptionsNotTheNotches)
{
    // Three notches with five texts, so the two ways of dividing the range give different steps,
    // 0.5 and 0.25.
    GUI_PolicySliderConfig threeOfFive("#,Mixed,DISCRETE,3,v0,v1,v2,v3,v4");
    GUI_PolicySliderConfig percent("#,Rate,PERCENTAGE,0,200");
    GUI_PolicySliderConfig single("#,One,DISCRETE,1,Only");
    // No description cells at all, which yields the fixed placeholder text whatever the notch
    // count.
    GUI_PolicySliderConfig bare("#,Bare,DISCRETE,4");
    struct Case
    {
        const GUI_PolicySliderConfig* Config;
        float In;
        const char* Text;
    };
    // On the five texts 0.1 is 0.4 steps and keeps "v0", while 0.2 is 0.8 steps and reaches "v1".
    const Case cases[] = {
        {&percent, 0.25f, "50%"},   {&percent, 1.0f, "200%"},   {&threeOfFive, 0.5f, "v2"},
        {&threeOfFive, 0.2f, "v1"}, {&threeOfFive, 0.1f, "v0"}, {&threeOfFive, 1.0f, "v4"},
        {&single, 0.0f, "Only"},    {&single, 0.7f, "Only"},    {&single, 1.0f, "Only"},
        {&bare, 0.5f, "not set"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Config->GetString(c.In), c.Text) << c.Config->Name << " at " << c.In;
    // Snapping uses the three notches.
    EXPECT_FLOAT_EQ(threeOfFive.GetNotchSnap(0.3f), 0.5f);
}

TEST_F(SliderTest, AnUnknownKindNeitherSnapsNorNamesAValue)
{
    GUI_PolicySliderConfig slanted("#,Slanted,DIAGONAL,3,a,b,c");
    EXPECT_EQ(slanted.Kind, GUI_PolicySliderConfig::KIND_UNKNOWN);
    EXPECT_FLOAT_EQ(slanted.GetNotchSnap(0.3f), 0.3f);
    EXPECT_EQ(slanted.GetString(0.3f), "");
    // One warning, from the constructor: the two queries above add none.
    EXPECT_EQ(DebugCount("Slider configuration [Slanted] has the unknown kind [DIAGONAL]"), 1u);
}

TEST_F(SliderTest, ValuesOutsideTheRangeAreReportedAndNeverReadPastTheTexts)
{
    GUI_PolicySliderConfig three("#,Three,DISCRETE,3,a,b,c");
    // 1.7 works out as index 3 and -0.5 as index -1; the clamp brings them to the last and first
    // text.
    EXPECT_EQ(three.GetString(1.7f), "c");
    EXPECT_EQ(three.GetString(-0.5f), "a");
    EXPECT_FLOAT_EQ(three.GetNotchSnap(1.7f), 1.0f);
    // The upper bound is broken twice, by a text and by a snap; the lower one once, by a text.
    EXPECT_GE(ErrorCount("value <= 1.0f"), 2u);
    EXPECT_GE(ErrorCount("value >= 0"), 1u);
}

TEST_F(SliderTest, TheGameFileIsReadOnTheFirstLookupAndModRowsAreAppended)
{
    GUI_PolicySliderManager& sliders = GUI_GetPolicySliders();
    EXPECT_TRUE(sliders.Configs.empty());
    GUI_PolicySliderConfig* five = sliders.GetConfig("FiveSteps");
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->NotchCount, 5);
    // Lines of 8 characters or fewer and lines without the marker are not rows.
    EXPECT_EQ(sliders.Configs.size(), 7u);
    EXPECT_EQ(sliders.GetConfig("short"), nullptr);
    // The lookup is case-sensitive.
    EXPECT_EQ(sliders.GetConfig("fivesteps"), nullptr);

    EnableMod();
    // An explicit load is needed because the list is not empty, so a lookup alone would not read
    // the mod's rows. It deletes the row that "five" points to.
    sliders.LoadSliderConfigs();
    EXPECT_EQ(sliders.Configs.size(), 9u);
    // Index 7 is the first place after the game's seven rows, which shows that the mod's duplicate
    // is kept and not merged.
    EXPECT_EQ(sliders.Configs[7]->Name, "FiveSteps");
    // The game's row is found first.
    EXPECT_EQ(sliders.GetConfig("FiveSteps")->NotchCount, 5);
    EXPECT_NE(sliders.GetConfig("Tidal"), nullptr);
}

TEST_F(SliderTest, ClearingForAModScanKeepsTheConfigurationsPoliciesHold)
{
    GUI_PolicySliderManager& sliders = GUI_GetPolicySliders();
    // The model's cache is the one the shell empties.
    EXPECT_EQ(&APP_GetSliderConfigCache(), &sliders);
    GUI_PolicySliderConfig* held = sliders.GetConfig("OnOff");
    ASSERT_NE(held, nullptr);
    // Clear must come first: it moves the rows out of the list, so the deleting call after it
    // finds nothing to delete.
    APP_GetSliderConfigCache().Clear();
    APP_GetSliderConfigCache().ClearSliderConfigs();
    EXPECT_TRUE(sliders.Configs.empty());
    // Still readable (the sanitizer would catch a freed one), and the next lookup reads again.
    EXPECT_EQ(held->GetString(1.0f), "On");
    GUI_PolicySliderConfig* fresh = sliders.GetConfig("OnOff");
    ASSERT_NE(fresh, nullptr);
    // The held row is still allocated, so the newly read one cannot share its address.
    EXPECT_NE(fresh, held);
}

TEST_F(SliderTest, WithNoRowsEveryLookupReadsTheFilesAgain)
{
    // The slider path is relative, so changing the working folder is enough to make the file
    // unavailable.
    std::filesystem::current_path(Home.Path);
    GUI_PolicySliderManager& sliders = GUI_GetPolicySliders();
    EXPECT_EQ(sliders.GetConfig("FiveSteps"), nullptr);
    EXPECT_EQ(sliders.GetConfig("FiveSteps"), nullptr);
    // Each reading reports the missing file.
    EXPECT_EQ(ErrorCount("-- ret"), 2u);
}
