// Saving and loading a whole game of the fixture country.

#include "SIM_ManifestoPledge.h"
#include "SIM_SpinEvent.h"
#include "SIM_SpinManager.h"
#include "SaveTestSupport.h"

using testsupport::WithoutDate;

class RoundTripTest : public testsupport::SaveTest
{
  protected:
    // Saved, loaded into a released model, saved again: the same file but for the date.
    void ExpectRoundTrip()
    {
        const std::string first = SIM_GetSaveGame().SaveToText();
        SIM_GetGameplay().Release();
        ASSERT_TRUE(SIM_GetLoadGame().ProcessGameText(first));
        const std::string second = SIM_GetSaveGame().SaveToText();
        EXPECT_EQ(WithoutDate(first), WithoutDate(second));
        if (WithoutDate(first) != WithoutDate(second))
        {
            testsupport::WriteFile(Home / "first.xml", first);
            testsupport::WriteFile(Home / "second.xml", second);
            std::system(("diff " + Home / "first.xml" + " " + Home / "second.xml" + " | head -40").c_str());
        }
        EXPECT_EQ(ErrorLog(), "");
    }
};

class CampaignRoundTripTest : public RoundTripTest
{
  protected:
    CampaignRoundTripTest() { BCampaign = true; }

    void SetUp() override
    {
        RoundTripTest::SetUp();
        // The actions are looked for once per run; this test's pack is enabled only now.
        SIM_SpinManager& spin = SIM_GetSpinManager();
        spin.Events.clear();
        spin.BLoaded = false;
        spin.Initialise();
    }
};

TEST_F(RoundTripTest, AGameSavedLoadedAndSavedAgainGivesTheSameFile)
{
    NewGame();
    Turns(6);
    ExpectRoundTrip();
}

TEST_F(CampaignRoundTripTest, TheCampaignSectionsComeBackToo)
{
    NewGame();
    Turns(15);
    SIM_ManifestoManager& manifesto = SIM_GetManifesto();
    ASSERT_FALSE(manifesto.PotentialPledges.empty());
    ASSERT_TRUE(manifesto.PotentialPledges.front()->MakePledge());
    ASSERT_FALSE(SIM_GetSpinManager().Events.empty());
    SIM_GetSpinManager().Events.front()->Trigger();
    const std::string text = SIM_GetSaveGame().SaveToText();
    for (const char* held :
         {"<manifesto_current>\n<pledge>", "<status>0</status>", "<donor>", "<event_spun>", "<perceptions>"})
        EXPECT_NE(text.find(held), std::string::npos) << held;
    ExpectRoundTrip();
    EXPECT_EQ(manifesto.CurrentPledges.size(), 1u);
}
