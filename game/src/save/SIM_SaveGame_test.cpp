// Saving and loading a whole game of the fixture country.

#include "SaveTestSupport.h"

using testsupport::WithoutDate;

class RoundTripTest : public testsupport::SaveTest
{
};

TEST_F(RoundTripTest, AGameSavedLoadedAndSavedAgainGivesTheSameFile)
{
    NewGame();
    Turns(6);
    const std::string first = SIM_GetSaveGame().SaveToText();
    testsupport::WriteFile(Home / "first.xml", first);
    SIM_GetGameplay().Release();
    ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(first));
    const std::string second = SIM_GetSaveGame().SaveToText();
    testsupport::WriteFile(Home / "second.xml", second);
    EXPECT_EQ(WithoutDate(first), WithoutDate(second));
    EXPECT_EQ(ErrorLog(), "");
    if (WithoutDate(first) != WithoutDate(second))
        system(("diff " + Home / "first.xml" + " " + Home / "second.xml" + " | head -60").c_str());
}
