// The campaign dialog as a player walks it in a real window at 1280 x 800, from a saved game two
// turns before an election with the campaign pack (donors in office, one spin action used): the
// dialog opened from the top strip, the speeches tab, two soundbytes, the speech played out on
// the clock and continued; the fundraising tab; the perceptions tab, a cause followed to its
// details and the way back, a spin and its result. Every step goes through the real widgets,
// keeps a screenshot and has its texts checked inside their windows and apart.
#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "FixtureSaveSupport.h"
#include "FrontEndSupport.h"
#include "GClock.h"
#include "GUI_ButtonText.h"
#include "GUI_Campaigncraft.h"
#include "GUI_CloseButton.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_Donor.h"
#include "GUI_Donors.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_ElectFundraisingTab.h"
#include "GUI_ElectPerceptionsTab.h"
#include "GUI_ElectSpeechesTab.h"
#include "GUI_FundraisingChart.h"
#include "GUI_IconButton.h"
#include "GUI_NextTurn.h"
#include "GUI_Perception.h"
#include "GUI_PerceptionInputs.h"
#include "GUI_PerceptionValue.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SoundByte.h"
#include "GUI_SoundbyteList.h"
#include "GUI_Sounds.h"
#include "GUI_SpeechEffect.h"
#include "GUI_SpeechEffects.h"
#include "GUI_SpeechProgress.h"
#include "GUI_SpeechWorm.h"
#include "GUI_SpinDialog.h"
#include "GUI_SpinEvent.h"
#include "GUI_SpinResultsDialog.h"
#include "GUI_TopStrip.h"
#include "GUI_WindowManager.h"
#include "GameWalkSupport.h"
#include "MainScreenSupport.h"
#include "SIM_ElectionManager.h"
#include "SIM_Fundraising.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_SpeechManager.h"
#include "SIM_SpinManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
void WalkLook(UIHarness& ui, const std::string& step)
{
    ui.MoveMouse(2, ui.ScreenHeight - 2);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("campaign_walk_" + step);
    ui.CheckLayout(step);
}

// The pixels of the last frame within the rectangle that are near the colour (ABGR as the
// screens give it).
int CountNear(const UIHarness& ui, RECT r, unsigned abgr, int tolerance = 24)
{
    const int red = int(abgr & 0xff), green = int((abgr >> 8) & 0xff), blue = int((abgr >> 16) & 0xff);
    int count = 0;
    for (int y = std::max(0, int(r.top)); y < std::min(int(r.bottom), ui.FrameHeight()); ++y)
        for (int x = std::max(0, int(r.left)); x < std::min(int(r.right), ui.FrameWidth()); ++x)
        {
            const Colour p = ui.PixelAt(x, y);
            count += std::abs(p.R - red) <= tolerance && std::abs(p.G - green) <= tolerance &&
                     std::abs(p.B - blue) <= tolerance;
        }
    return count;
}
} // namespace

TEST(CampaignWalk, SpeechFundraisingPerceptionsAndSpinFromASavedGame)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    const std::vector<std::string>& mods = APP_GetModSupport().EnabledMods;
    ASSERT_NE(std::find(mods.begin(), mods.end(), "campaigncraft"), mods.end());
    ASSERT_NO_FATAL_FAILURE(LoadFixtureSave(ui, "campaign_pack"));
    ASSERT_EQ(SIM_GetElections().TurnsUntilElection, 2);
    ui.RecordLayout();
    // Enough capital for a speech and a spin, whatever the saved game's turns left.
    SIM_GetPoliticalCapital().CurrentPoints = 40;
    WalkLook(ui, "01_loaded");

    // The speeches tab: the offer shown, nothing selected, the button waiting for a choice.
    ASSERT_NO_FATAL_FAILURE(OpenTheSpeechOffer(ui, 3));
    GUI_ElectSpeechesTab* speeches = GUI_ElectSpeechesTab::PTheWindow;
    GUI_SoundbyteList* list = GUI_SoundbyteList::PTheWindow;
    EXPECT_TRUE(list->BVisible);
    EXPECT_EQ(speeches->ButtonStatus, GUI_ElectSpeechesTab::STATUS_NONE_SELECTED);
    EXPECT_FALSE(speeches->PSpeechButton->BEnabled);
    WalkLook(ui, "02_speeches");

    // Two soundbytes: the third card, then the first; the speech keeps the list's order.
    SIM_Soundbyte* first = list->SoundbyteCards[0]->PSoundbyte;
    SIM_Soundbyte* third = list->SoundbyteCards[2]->PSoundbyte;
    ClickCentre(ui, list->SoundbyteCards[2]->Rect);
    ClickCentre(ui, list->SoundbyteCards[0]->Rect);
    EXPECT_EQ(list->CountSelected(), 2);
    EXPECT_EQ(speeches->ButtonStatus, GUI_ElectSpeechesTab::STATUS_READY);
    EXPECT_TRUE(speeches->PSpeechButton->BEnabled);
    WalkLook(ui, "03_two_soundbytes");

    // The speech given: its playback replaces the dialog and the crowd starts.
    const int capital = SIM_GetPoliticalCapital().CurrentPoints;
    GUI_GetSounds().ForgetStarted();
    ClickCentre(ui, speeches->PSpeechButton->Rect);
    ui.StepFrames(2);
    EXPECT_EQ(GUI_Campaigncraft::PTheWindow, nullptr);
    GUI_SpeechProgress* playback = GUI_SpeechProgress::PTheWindow;
    ASSERT_NE(playback, nullptr);
    EXPECT_EQ(SIM_GetSpeechManager().Chosen, (std::vector<SIM_Soundbyte*>{first, third}));
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, capital - SIM_SpeechManager::SpeechCost());
    EXPECT_FALSE(SIM_GetSpeechManager().BSpeechAvailable);
    ASSERT_TRUE(playback->BStarted);
    const std::vector<std::string> crowd = GUI_GetSounds().Started();
    for (const char* sound :
         {GUI_SpeechProgress::BOO_SOUND, GUI_SpeechProgress::APPLAUSE_SOUND, GUI_SpeechProgress::CHEER_SOUND})
        EXPECT_NE(std::find(crowd.begin(), crowd.end(), sound), crowd.end()) << sound;

    // Played on the clock, a quarter second a frame: half way the worm has crossed the left
    // half of the chart and not reached its last quarter, Continue waits and the cards read the polling text.
    const RECT chart = playback->PWorm->ChartRect;
    const int middle = (chart.left + chart.right) / 2;
    const RECT leftHalf{chart.left, chart.top, middle - 10, chart.bottom};
    const RECT lastQuarter{(middle + chart.right) / 2, chart.top, chart.right, chart.bottom};
    for (int frame = 0; frame < 40; ++frame)
    {
        GClock::Advance(250);
        ui.StepFrames(1);
    }
    EXPECT_FALSE(playback->BFinished);
    EXPECT_FALSE(playback->PContinueButton->BEnabled);
    EXPECT_GT(playback->ApplauseVolume + playback->BooVolume + playback->CheerVolume, 0.0f);
    for (const GUI_SpeechEffect* card : playback->PEffects->Icons)
        EXPECT_FALSE(card->BShowData);
    WalkLook(ui, "04_speech_half_way");
    EXPECT_GT(CountNear(ui, leftHalf, GUI_SpeechWorm::WORM_COLOUR), 0);
    EXPECT_EQ(CountNear(ui, lastQuarter, GUI_SpeechWorm::WORM_COLOUR), 0);
    for (int frame = 0; frame < 41 && !playback->BFinished; ++frame)
    {
        GClock::Advance(250);
        ui.StepFrames(1);
    }
    ASSERT_TRUE(playback->BFinished);
    EXPECT_TRUE(playback->PContinueButton->BEnabled);
    for (const GUI_SpeechEffect* card : playback->PEffects->Icons)
        EXPECT_TRUE(card->BShowData);
    WalkLook(ui, "05_speech_results");
    EXPECT_GT(CountNear(ui, lastQuarter, GUI_SpeechWorm::WORM_COLOUR), 0);
    ClickCentre(ui, playback->PContinueButton->Rect);
    ui.StepFrames(2);
    ASSERT_EQ(GUI_SpeechProgress::PTheWindow, nullptr);

    // The fundraising tab: both parties' lines revealed over a second, the four donors' rows.
    ASSERT_NO_FATAL_FAILURE(OpenCampaignDialog(ui));
    ASSERT_NO_FATAL_FAILURE(ClickCampaignTab(ui, GUI_Campaigncraft::TAB_FUNDRAISING));
    GUI_ElectFundraisingTab* fundraising = GUI_ElectFundraisingTab::PTheWindow;
    ASSERT_NE(fundraising, nullptr);
    GClock::Advance(1000);
    WalkLook(ui, "06_fundraising");
    const RECT area = fundraising->PChart->Area;
    const RECT lines{area.left, area.top, area.right + 2, area.bottom + 2};
    EXPECT_GT(CountNear(ui, lines, GUI_FundraisingChart::PLAYER_LINE), 0);
    EXPECT_GT(CountNear(ui, lines, GUI_FundraisingChart::OPPONENT_LINE), 0);
    int donors = 0;
    for (int k = 0; k < SIM_Fundraising::NUM_DONORS; ++k)
    {
        ASSERT_NE(fundraising->PDonors->PRows[k], nullptr);
        EXPECT_EQ(fundraising->PDonors->PRows[k]->PDonor, SIM_GetFundraising().Donors[k].get()) << k;
        donors += fundraising->PDonors->PRows[k]->PDonor != nullptr;
    }
    EXPECT_GT(donors, 0);

    // The perceptions tab: a row per perception at its saved value.
    ASSERT_NO_FATAL_FAILURE(ClickCampaignTab(ui, GUI_Campaigncraft::TAB_PERCEPTIONS));
    GUI_ElectPerceptionsTab* perceptions = GUI_ElectPerceptionsTab::PTheWindow;
    ASSERT_NE(perceptions, nullptr);
    ASSERT_EQ(perceptions->Icons.size(), size_t(SIM_Perceptions::NUM_PERCEPTIONS));
    for (int k = 0; k < SIM_Perceptions::NUM_PERCEPTIONS; ++k)
        EXPECT_FLOAT_EQ(perceptions->Icons[size_t(k)]->PValue->Offset,
                        SIM_GetPerceptions().GetPerception(k)->Value - 0.5f)
            << k;
    WalkLook(ui, "07_perceptions");
    // Each name stands above its picture, descenders included.
    for (const GUI_Perception* row : perceptions->Icons)
    {
        const auto name =
            std::find_if(ui.LastStrings().begin(), ui.LastStrings().end(),
                         [&](const UIHarness::DrawnText& t) { return t.Text == row->PPerception->GUIName; });
        ASSERT_NE(name, ui.LastStrings().end()) << row->PPerception->GUIName;
        EXPECT_LE(name->Ink.bottom,
                  row->Inner.top + GUI_Perception::PICTURE_TOP + UIHarness::LAYOUT_TOLERANCE)
            << row->PPerception->GUIName;
    }

    ASSERT_NO_FATAL_FAILURE(FollowACauseOfTrustAndBack(
        ui, [&](const std::string& step) { WalkLook(ui, step); }, "08_"));

    // The saved game's used action: its card disabled with the already-done label.
    perceptions = GUI_ElectPerceptionsTab::PTheWindow;
    ASSERT_NE(perceptions, nullptr);
    const SIM_SpinEvent* used = nullptr;
    for (const auto& action : SIM_GetSpinManager().Events)
        if (action->BUsed)
            used = action.get();
    ASSERT_NE(used, nullptr);
    ClickCentre(ui, perceptions->Icons[size_t(used->Target)]->PSpinButton->Rect);
    ui.StepFrames(2);
    ASSERT_NE(GUI_SpinDialog::PTheWindow, nullptr);
    bool shown = false;
    for (const GUI_SpinEvent* card : GUI_SpinDialog::PTheWindow->Cards)
        if (card->PAction == used && card->PParent)
        {
            shown = true;
            EXPECT_FALSE(card->PSelect->BEnabled);
            EXPECT_EQ(card->PSelect->LabelKey, "SPIN_EVENT_SELECT_ALREADYDONE");
        }
    EXPECT_TRUE(shown);
    WalkLook(ui, "11_spin_used");
    ClickCentre(ui, GUI_SpinDialog::PTheWindow->PCloseButton->Rect);
    ui.StepFrames(2);
    ASSERT_EQ(GUI_SpinDialog::PTheWindow, nullptr);

    // A spin on a perception whose actions are all unused: the first card's select button.
    int target = -1;
    ASSERT_NO_FATAL_FAILURE(OpenASpinOfAnUnusedPerception(ui, perceptions, &target));
    GUI_Perception* row = perceptions->Icons[size_t(target)];
    GUI_SpinDialog* spin = GUI_SpinDialog::PTheWindow;
    ASSERT_NE(spin, nullptr);
    ASSERT_FALSE(spin->Cards.empty());
    GUI_SpinEvent* card = spin->Cards.front();
    ASSERT_TRUE(card->PSelect->BEnabled);
    WalkLook(ui, "12_spin");
    GUI_GetSounds().ForgetStarted();
    SpinChosen chosen;
    ASSERT_NO_FATAL_FAILURE(ChooseTheFirstSpinCard(ui, target, &chosen));
    GUI_SpinResultsDialog* result = chosen.Result;
    SIM_Perception* perception = chosen.Perception;
    EXPECT_NE(perception->Value, chosen.Before);
    EXPECT_FLOAT_EQ(row->PValue->Offset, perception->Value - 0.5f);
    const std::vector<std::string> heard = GUI_GetSounds().Started();
    const std::string sound = result->BSuccess ? GUI_SpinResultsDialog::APPLAUSE : GUI_SpinResultsDialog::BOO;
    EXPECT_NE(std::find(heard.begin(), heard.end(), sound), heard.end()) << sound;
    // The result's bar glides from the old value to the new over two seconds.
    EXPECT_TRUE(result->PValue->BAnimating);
    GClock::Advance(2100);
    WalkLook(ui, "13_spin_result");
    EXPECT_FALSE(result->PValue->BAnimating);
    EXPECT_FLOAT_EQ(result->PValue->Offset, perception->Value - 0.5f);
    ClickCentre(ui, result->PCloseButton->Rect);
    ui.StepFrames(2);
    EXPECT_EQ(GUI_SpinResultsDialog::PTheWindow, nullptr);
    ASSERT_NE(GUI_Campaigncraft::PTheWindow, nullptr);
    WalkLook(ui, "14_perceptions_after_spin");
    ClickCentre(ui, GUI_Campaigncraft::PTheWindow->PCloseButton->Rect);
    ui.StepFrames(2);
    EXPECT_EQ(GUI_Campaigncraft::PTheWindow, nullptr);
}
