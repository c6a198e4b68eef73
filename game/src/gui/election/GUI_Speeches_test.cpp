// Speeches: the crowd's rules and the worm's sample points as tables; then, in a real window
// on a saved game one turn before an election with the campaign pack, the speeches tab (the
// button's states over capital and selection, the list's rows, scrolling and the four-card
// limit), a speech given and played out to its results, and the tab once the speech is given,
// with the layout checked and screenshots kept at three screen sizes; and the applause of a
// flat speech as OpenAL Soft's wave writer hears it.
#include "APP_Game.h"
#include "AudioDecoder.h"
#include "AudioInspect.h"
#include "AudioTestSupport.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "FixtureSaveSupport.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Campaigncraft.h"
#include "GUI_ElectSpeechesTab.h"
#include "GUI_KeptPicture.h"
#include "GUI_NextTurn.h"
#include "GUI_ScrollingWindow.h"
#include "GUI_SoundByte.h"
#include "GUI_SoundbyteList.h"
#include "GUI_Sounds.h"
#include "GUI_SpeechEffect.h"
#include "GUI_SpeechEffects.h"
#include "GUI_SpeechProgress.h"
#include "GUI_SpeechWorm.h"
#include "GUI_Tutorial.h"
#include "GUI_TutorialWindow.h"
#include "GUI_WindowManager.h"
#include "MainScreenSupport.h"
#include "SIM_ElectionManager.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_Soundbyte.h"
#include "SIM_SpeechManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

using namespace uitest;

TEST(SpeechCrowd, TargetsFollowTheWormAndVolumesStepWithoutOvershoot)
{
    struct Case
    {
        float H, Boo, Applause, Cheer;
    };
    const Case cases[] = {
        {-1.0f, 1.0f, 0.0f, 0.0f}, {-0.5f, 0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f},
        {0.25f, 0.0f, 0.5f, 0.25f}, {0.5f, 0.0f, 0.0f, 0.5f},   {1.0f, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases)
    {
        float boo = -9, applause = -9, cheer = -9;
        GUI_SpeechProgress::CrowdTargets(c.H, boo, applause, cheer);
        EXPECT_FLOAT_EQ(boo, c.Boo) << c.H;
        EXPECT_FLOAT_EQ(applause, c.Applause) << c.H;
        EXPECT_FLOAT_EQ(cheer, c.Cheer) << c.H;
    }
    EXPECT_FLOAT_EQ(GUI_SpeechProgress::StepVolume(0.0f, 1.0f), 0.01f);
    EXPECT_FLOAT_EQ(GUI_SpeechProgress::StepVolume(0.5f, 0.0f), 0.49f);
    EXPECT_FLOAT_EQ(GUI_SpeechProgress::StepVolume(0.495f, 0.5f), 0.5f); // stops at the target
    EXPECT_FLOAT_EQ(GUI_SpeechProgress::StepVolume(0.505f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(GUI_SpeechProgress::StepVolume(0.3f, 0.3f), 0.3f);
    float v = 0;
    int frames = 0;
    while (v < 1.0f && frames < 1000)
        v = GUI_SpeechProgress::StepVolume(v, 1.0f), ++frames;
    EXPECT_NEAR(frames, 100, 1);
    EXPECT_FLOAT_EQ(v, 1.0f);

    // Where each soundbyte lands among the 40 points, and the effect cards' texts.
    const std::vector<std::vector<int>> samples = {{2}, {2, 22}, {2, 15, 28}, {2, 12, 22, 32}};
    for (size_t n = 1; n <= samples.size(); ++n)
        for (size_t k = 0; k < n; ++k)
            EXPECT_EQ(GUI_SpeechWorm::SampleIndex(int(k), int(n)), samples[n - 1][k]) << n << " " << k;
    EXPECT_EQ(GUI_SpeechEffect::FormatEffect(0.0123f), "+1.23%");
    EXPECT_EQ(GUI_SpeechEffect::FormatEffect(-0.02f), "-2.00%");
    EXPECT_EQ(GUI_SpeechEffect::FormatEffect(0.0f), "0.00%");
}

namespace
{
void LoadPackFixture(UIHarness& ui)
{
    const std::vector<std::string>& mods = APP_GetModSupport().EnabledMods;
    ASSERT_NE(std::find(mods.begin(), mods.end(), "campaigncraft"), mods.end());
    ASSERT_NO_FATAL_FAILURE(LoadFixtureSave(ui, "election_won_pack"));
    ASSERT_TRUE(SIM_GetSpeechManager().BSpeechAvailable);
}

// The program started on the pack's fixture game, with the layout recorded for the check.
void StartOnThePackFixture(UIHarness& ui)
{
    ASSERT_TRUE(ui.Start());
    ASSERT_NO_FATAL_FAILURE(LoadPackFixture(ui));
    ui.RecordLayout();
}

void OpenSpeechesTab(UIHarness& ui)
{
    {
        RenderLocked lock;
        GUI_Campaigncraft::Create();
        GUI_Campaigncraft::SetTab(GUI_Campaigncraft::TAB_SPEECHES);
    }
    ui.StepFrames(2);
}

void LookAtSpeeches(UIHarness& ui, const std::string& step)
{
    ui.MoveMouse(2, ui.ScreenHeight - 2);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot(step);
    ui.CheckLayout(step);
}

void ClickCard(UIHarness& ui, const GUI_SoundByte* card)
{
    ui.Click((card->Rect.left + card->Rect.right) / 2, (card->Rect.top + card->Rect.bottom) / 2);
}

// The speech played to 19.9 seconds, then to its end, through the playback's own timer.
void PlayOut(UIHarness& ui, const std::string& shots)
{
    GUI_SpeechProgress* playback = GUI_SpeechProgress::PTheWindow;
    ASSERT_NE(playback, nullptr);
    ASSERT_TRUE(playback->BStarted);
    ui.StepFrames(30); // half a second: the first targets are set
    EXPECT_GT(playback->ApplauseVolume + playback->BooVolume + playback->CheerVolume, 0.0f);
    playback->SpeechTimer.TotalTime = 19900 - 1000.0 / 60;
    ui.StepFrames(1);
    EXPECT_FALSE(playback->BFinished);
    EXPECT_FALSE(playback->PContinueButton->BEnabled);
    for (const GUI_SpeechEffect* card : playback->PEffects->Icons)
        EXPECT_FALSE(card->BShowData);
    LookAtSpeeches(ui, shots + "_running");
    playback->SpeechTimer.TotalTime = 20000;
    ui.StepFrames(1);
    EXPECT_TRUE(playback->BFinished);
    EXPECT_TRUE(playback->PContinueButton->BEnabled);
    for (const GUI_SpeechEffect* card : playback->PEffects->Icons)
        EXPECT_TRUE(card->BShowData);
    LookAtSpeeches(ui, shots + "_results");
}

// A rest on an icon of the web that the playback leaves in view, with a line to one under the
// playback: the labels at the ends of its lines (drawn after every window) keep off the
// playback and off each other.
void RestBesideThePlayback(UIHarness& ui, const std::string& shot)
{
    const RECT window = GUI_SpeechProgress::PTheWindow->Rect;
    auto inView = [&](const GUI_IconBase* icon)
    {
        const POINT centre{int32_t(icon->CentreX()), int32_t(icon->CentreY())};
        return !PtInRect(&window, centre) && centre.y > GUI_TopStrip::TOPSTRIPHEIGHT;
    };
    GUI_IconBase* rested = nullptr;
    for (GUI_IconBase* icon : GUI_GetIconManager().All)
        if (!rested && inView(icon) && icon->PConnector)
            for (const GUI_NeuralEffect* line : icon->PConnector->Effects)
                for (const GUI_IconBase* end : {line->PSourceIcon, line->PTargetIcon})
                    if (end && end != icon && !inView(end))
                        rested = icon;
    ASSERT_NE(rested, nullptr) << "no icon of the web beside the playback";
    ui.MoveMouse(int(rested->CentreX()), int(rested->CentreY()));
    ui.StepFrames(REST_FRAMES, UIHarness::Frames::Drawn);
    ASSERT_TRUE(rested->BHighlight);
    ui.SaveShot(shot);
    ui.CheckLayout(shot);
    std::vector<RECT> labels;
    for (const UIHarness::DrawnText& drawn : ui.LastStrings())
        if (drawn.BoundBy == UIHarness::DrawnText::BoundKind::TooltipPanel &&
            std::none_of(labels.begin(), labels.end(), [&](const RECT& r) { return EqualRect(&r, &drawn.Bound); }))
        {
            RECT common;
            EXPECT_FALSE(IntersectRect(&common, &drawn.Bound, &window)) << "\"" << drawn.Text << "\" over the playback";
            for (const RECT& other : labels)
                EXPECT_FALSE(IntersectRect(&common, &drawn.Bound, &other)) << "\"" << drawn.Text << "\" over a label";
            labels.push_back(drawn.Bound);
        }
}
} // namespace

TEST(Speeches, TheTabsButtonListAndLimitThenASpeechPlayedOutAndTheTabAfterIt)
{
    UIHarness ui(1280, 800);
    ASSERT_NO_FATAL_FAILURE(StartOnThePackFixture(ui));
    const int cost = SIM_SpeechManager::SpeechCost();
    ASSERT_GT(cost, 0);

    // The button over capital: one point short hides the list; the cost itself is enough.
    SIM_GetPoliticalCapital().CurrentPoints = cost - 1;
    OpenSpeechesTab(ui);
    GUI_ElectSpeechesTab* tab = GUI_ElectSpeechesTab::PTheWindow;
    ASSERT_NE(tab, nullptr);
    GUI_SoundbyteList* list = GUI_SoundbyteList::PTheWindow;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(tab->ButtonStatus, GUI_ElectSpeechesTab::STATUS_NO_CAPITAL);
    EXPECT_FALSE(list->BVisible);
    EXPECT_FALSE(tab->PSpeechButton->BEnabled);
    EXPECT_EQ(tab->PSpeechButton->Text, GUI_ElectSpeechesTab::CostLabel(GUI_ElectSpeechesTab::CAPITAL_KEY));
    EXPECT_NE(tab->PSpeechButton->Text.find(" " + std::to_string(cost) + " "), std::string::npos);
    LookAtSpeeches(ui, "speeches_01_no_capital");

    // The list stays hidden once capital runs short (capital only falls while the dialog is
    // open); a dialog built with the cost in hand shows it.
    SIM_GetPoliticalCapital().CurrentPoints = cost;
    {
        RenderLocked lock;
        GUI_Campaigncraft::Close();
    }
    OpenSpeechesTab(ui);
    tab = GUI_ElectSpeechesTab::PTheWindow;
    ASSERT_NE(tab, nullptr);
    list = GUI_SoundbyteList::PTheWindow;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(tab->ButtonStatus, GUI_ElectSpeechesTab::STATUS_NONE_SELECTED);
    EXPECT_TRUE(list->BVisible);
    EXPECT_FALSE(tab->PSpeechButton->BEnabled);
    EXPECT_EQ(tab->PSpeechButton->Text, GTranslation::GetString(GUI_ElectSpeechesTab::SELECT_KEY));

    // The offer: a card per soundbyte in offer order, two to a row, five rows wholly in view.
    const auto& offer = SIM_GetSpeechManager().Soundbytes;
    ASSERT_GE(offer.size(), 6u);
    ASSERT_EQ(list->SoundbyteCards.size(), offer.size());
    for (size_t i = 0; i < offer.size(); ++i)
        EXPECT_EQ(list->SoundbyteCards[i]->PSoundbyte, offer[i].get()) << i;
    EXPECT_EQ(list->Width, 936);
    EXPECT_EQ(list->Height, 416);
    const int rows = int(offer.size() + 1) / 2;
    EXPECT_EQ(list->VisibleRows, std::min(rows, 5));
    EXPECT_EQ(list->PScrollBar->GetMaxScrollPos(), std::max(0, rows - 5));
    const GUI_SoundByte* first = list->SoundbyteCards[0];
    const GUI_SoundByte* second = list->SoundbyteCards[1];
    EXPECT_EQ(first->Rect.top, second->Rect.top);
    EXPECT_EQ(first->Rect.right, second->Rect.left);
    EXPECT_EQ(list->SoundbyteCards[2]->Rect.top, first->Rect.top + 70);
    LookAtSpeeches(ui, "speeches_02_offer");

    // The wheel over the description does nothing; over the list it scrolls a row.
    if (list->PScrollBar->GetMaxScrollPos() > 0)
    {
        ui.MoveMouse(tab->ClientRect.right - 100, tab->ClientRect.top + 40);
        ui.Wheel(-1);
        EXPECT_EQ(list->PScrollBar->GetScrollPos(), 0);
        ui.MoveMouse((list->Rect.left + list->Rect.right) / 2, list->Rect.top + 100);
        ui.Wheel(-1);
        ui.StepFrames(1);
        EXPECT_EQ(list->PScrollBar->GetScrollPos(), 1);
        EXPECT_EQ(list->SoundbyteCards[2]->Rect.top, list->Rect.top);
        ui.Wheel(1);
        ui.StepFrames(1);
        EXPECT_EQ(list->PScrollBar->GetScrollPos(), 0);
    }

    // Four selected at most: a fifth is refused without a sound and the rest are not drawn.
    for (int i = 0; i < 4; ++i)
        ClickCard(ui, list->SoundbyteCards[size_t(i)]);
    EXPECT_EQ(list->CountSelected(), 4);
    EXPECT_EQ(tab->ButtonStatus, GUI_ElectSpeechesTab::STATUS_READY);
    EXPECT_TRUE(tab->PSpeechButton->BEnabled);
    GUI_GetSounds().ForgetStarted();
    ClickCard(ui, list->SoundbyteCards[5]);
    EXPECT_EQ(list->CountSelected(), 4);
    EXPECT_FALSE(list->SoundbyteCards[5]->BSelected);
    EXPECT_TRUE(GUI_GetSounds().Started().empty());
    LookAtSpeeches(ui, "speeches_03_four_selected");
    const RECT hidden = list->SoundbyteCards[5]->Rect;
    const Colour empty = ui.PixelAt((hidden.left + hidden.right) / 2, hidden.bottom - 4);
    for (int i = 0; i < 4; ++i)
        ClickCard(ui, list->SoundbyteCards[size_t(i)]);
    EXPECT_EQ(list->CountSelected(), 0);
    EXPECT_EQ(tab->ButtonStatus, GUI_ElectSpeechesTab::STATUS_NONE_SELECTED);
    EXPECT_TRUE(list->BVisible);
    LookAtSpeeches(ui, "speeches_04_none_selected");
    const Colour shown = ui.PixelAt((hidden.left + hidden.right) / 2, hidden.bottom - 4);
    EXPECT_NE(std::tie(empty.R, empty.G, empty.B), std::tie(shown.R, shown.G, shown.B));

    // A speech of the second and the fourth card, chosen in reverse: list order counts.
    ClickCard(ui, list->SoundbyteCards[3]);
    ClickCard(ui, list->SoundbyteCards[1]);
    SIM_Soundbyte* b1 = list->SoundbyteCards[1]->PSoundbyte;
    SIM_Soundbyte* b3 = list->SoundbyteCards[3]->PSoundbyte;
    const int capital = SIM_GetPoliticalCapital().CurrentPoints;
    ui.ClickTextButton(GUI_ElectSpeechesTab::GIVE_KEY);
    ASSERT_NE(GUI_SpeechProgress::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Campaigncraft::PTheWindow, nullptr);
    EXPECT_EQ(GUI_ElectSpeechesTab::PTheWindow, nullptr);
    ASSERT_EQ(SIM_GetSpeechManager().Chosen, (std::vector<SIM_Soundbyte*>{b1, b3}));
    EXPECT_FALSE(SIM_GetSpeechManager().BSpeechAvailable);
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, capital - cost);

    GUI_SpeechProgress* playback = GUI_SpeechProgress::PTheWindow;
    EXPECT_EQ(playback->Width, 1200);
    EXPECT_EQ(playback->Height, 640);
    const RECT chart = playback->PWorm->ChartRect;
    EXPECT_EQ(chart.right - chart.left, 1080);
    EXPECT_EQ(chart.bottom - chart.top, 240);
    ASSERT_EQ(playback->PWorm->SoundbyteCards.size(), 2u);
    EXPECT_EQ(playback->PWorm->SoundbyteCards[1]->Rect.left, chart.left + 540);
    for (float p : playback->PWorm->Points)
        EXPECT_GE(p, -1.0f + 1e-6f); // every point written
    const float largest = 1.0f / (1.2f * playback->PWorm->Scale);
    for (float p : playback->PWorm->Points)
        EXPECT_LE(std::fabs(p), largest * 1.0001f);
    ASSERT_NO_FATAL_FAILURE(PlayOut(ui, "speeches_05_playback"));
    ASSERT_NO_FATAL_FAILURE(RestBesideThePlayback(ui, "speeches_05_playback_web_labels"));
    ui.ClickTextButton(GUI_SpeechProgress::CONTINUE_KEY);
    ui.StepFrames(2);
    EXPECT_EQ(GUI_SpeechProgress::PTheWindow, nullptr);

    // The same turn: a new offer with nothing selected, and the unavailable text.
    SIM_GetPoliticalCapital().CurrentPoints = 100;
    OpenSpeechesTab(ui);
    tab = GUI_ElectSpeechesTab::PTheWindow;
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(SIM_GetSpeechManager().Chosen.empty());
    EXPECT_EQ(tab->ButtonStatus, GUI_ElectSpeechesTab::STATUS_NO_SPEECH);
    EXPECT_FALSE(GUI_SoundbyteList::PTheWindow->BVisible);
    LookAtSpeeches(ui, "speeches_06_given");
}

// A speech that only offends: the worm falls below the zero line and the crowd boos; and a
// worm whose points are all 0: a scale of 1 with full applause. Both on a narrow screen, whose
// chart width stays a multiple of 10.
TEST(Speeches, FallingAndFlatWormsOnANarrowScreen)
{
    {
        UIHarness ui(1024, 768);
        ASSERT_NO_FATAL_FAILURE(StartOnThePackFixture(ui));
        SIM_SpeechManager& speeches = SIM_GetSpeechManager();
        speeches.GenerateSoundbytes();
        ASSERT_FALSE(speeches.Soundbytes.empty());
        // Praise of nobody, offence of a large group at full strength.
        SIM_Soundbyte* soundbyte = speeches.Soundbytes[0].get();
        SIM_VoterType* offended = soundbyte->POpposite ? soundbyte->POpposite : soundbyte->PTarget;
        soundbyte->PTarget = nullptr;
        soundbyte->POpposite = offended;
        soundbyte->NegativeStrength = 3;
        speeches.Chosen = {soundbyte};
        // With the results' tutorial page open nothing starts: no timer, no crowd.
        {
            RenderLocked lock;
            GUI_TutorialWindow::Create(GUI_GetTutorial().GetEventFromName(GUI_SpeechProgress::TUTORIAL));
            GUI_SpeechProgress::Create();
        }
        ui.StepFrames(20);
        GUI_SpeechProgress* playback = GUI_SpeechProgress::PTheWindow;
        ASSERT_NE(playback, nullptr);
        ASSERT_NE(GUI_TutorialWindow::PTheWindow, nullptr);
        EXPECT_FALSE(playback->BStarted);
        EXPECT_EQ(GUI_SpeechProgress::GetProgress(), 0.0f);
        EXPECT_EQ(playback->ApplauseVolume, 0.0f);
        {
            RenderLocked lock;
            GUI_TutorialWindow::Close();
        }
        ui.StepFrames(1);
        EXPECT_TRUE(playback->BStarted);
        EXPECT_EQ(playback->Width, 1024);
        const RECT chart = playback->PWorm->ChartRect;
        EXPECT_EQ((chart.right - chart.left) % 10, 0);
        EXPECT_EQ((chart.bottom - chart.top) % 10, 0);
        EXPECT_LT(playback->PWorm->Points[2], 0.0f);
        EXPECT_EQ(playback->PWorm->SoundbyteCards[0]->Rect.right - playback->PWorm->SoundbyteCards[0]->Rect.left,
                  chart.right - chart.left);
        ui.StepFrames(40);
        EXPECT_GT(playback->BooTarget, 0.0f);
        EXPECT_EQ(playback->CheerTarget, 0.0f);
        ASSERT_NO_FATAL_FAILURE(PlayOut(ui, "speeches_narrow_falling"));
        // The worm is drawn below the zero line: red pixels under the middle of the chart.
        const int mid = (chart.top + chart.bottom) / 2;
        const int x = chart.left + (chart.right - chart.left) * 3 / 4;
        bool below = false;
        for (int y = mid + 3; y < chart.bottom; ++y)
        {
            const Colour c = ui.PixelAt(x, y);
            below = below || (c.R > 200 && c.G < 80 && c.B < 80);
        }
        EXPECT_TRUE(below);

        // A flat worm (every point 0): a scale of 1, labels of 0% and full applause.
        std::fill(std::begin(playback->PWorm->Points), std::end(playback->PWorm->Points), 0.0f);
        playback->PWorm->ScaleToPoints();
        ui.StepFrames(10, UIHarness::Frames::Drawn);
        EXPECT_FLOAT_EQ(playback->PWorm->Scale, 1.0f);
        EXPECT_EQ(playback->PWorm->TopLabel, "+0%");
        EXPECT_EQ(playback->PWorm->BottomLabel, "-0%");
        EXPECT_FLOAT_EQ(playback->PWorm->GetRelativeHappiness(), 0.0f);
        EXPECT_FLOAT_EQ(playback->ApplauseTarget, 1.0f);
        EXPECT_FLOAT_EQ(playback->BooTarget, 0.0f);
        ui.SaveShot("speeches_narrow_flat");
        {
            RenderLocked lock;
            GUI_SpeechProgress::Continue(0);
        }
        EXPECT_EQ(GUI_SpeechProgress::PTheWindow, nullptr);
        speeches.Chosen.clear();
        SIM_GetPoliticalCapital().CurrentPoints = 100;
        OpenSpeechesTab(ui);
        LookAtSpeeches(ui, "speeches_narrow_tab");
    }
}

TEST(Speeches, TheTabAndAPlaybackOnAWideScreen)
{
    {
        UIHarness ui(1920, 1080);
        ASSERT_NO_FATAL_FAILURE(StartOnThePackFixture(ui));
        SIM_GetPoliticalCapital().CurrentPoints = 100;
        OpenSpeechesTab(ui);
        GUI_SoundbyteList* list = GUI_SoundbyteList::PTheWindow;
        ASSERT_NE(list, nullptr);
        ClickCard(ui, list->SoundbyteCards[0]);
        LookAtSpeeches(ui, "speeches_wide_tab");
        ui.ClickTextButton(GUI_ElectSpeechesTab::GIVE_KEY);
        ASSERT_NE(GUI_SpeechProgress::PTheWindow, nullptr);
        EXPECT_EQ(GUI_SpeechProgress::PTheWindow->Width, 1200);
        ASSERT_NO_FATAL_FAILURE(PlayOut(ui, "speeches_wide_playback"));
    }
}

// OpenAL Soft's wave writer hears the applause of a flat speech, whose crowd keeps full applause.
// The writer mixes in real time, so the recording is read by what it holds, not by when things
// happened: the waits below only make sure that it holds a quiet second before the speech and
// a second and a half of full applause.
TEST(Speeches, AFlatSpeechIsHeardApplauded)
{
    testsupport::TempFolder output;
    std::string heard;
    {
        UIHarness ui(1024, 768);
        heard = testsupport::UseWaveWriter(output); // after the harness, which asks for no output
        ASSERT_TRUE(ui.Start());
        ASSERT_NO_FATAL_FAILURE(LoadPackFixture(ui));
        // No music: what is heard is the crowd, and a second before the speech is quiet.
        APP_GetOptions().Set("OPTIONS_MUSIC", 0);
        GUI_GetSounds().UpdateVolumes();
        ui.StepFrames(30);
        // OpenAL mixes in real time: the sounds of the screens before (the wipe, the click)
        // may still be heard however few frames have passed, and the writer lags what OpenAL
        // plays by up to a second or so. Once nothing is heard, three seconds of real time
        // leave a quiet second before the speech in the recording whatever the frames cost.
        ASSERT_TRUE(testsupport::WaitUntil([] { return OAL_Inspect_AudibleSources() == 0; }));
        const auto quietTo = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < quietTo)
            ui.StepFrames(1);
        SIM_SpeechManager& speeches = SIM_GetSpeechManager();
        speeches.GenerateSoundbytes();
        ASSERT_FALSE(speeches.Soundbytes.empty());
        speeches.Chosen = {speeches.Soundbytes[0].get()};
        {
            RenderLocked lock;
            GUI_SpeechProgress::Create();
            GUI_SpeechWorm* worm = GUI_SpeechProgress::PTheWindow->PWorm;
            std::fill(std::begin(worm->Points), std::end(worm->Points), 0.0f);
            worm->ScaleToPoints();
        }
        GUI_SpeechProgress* playback = GUI_SpeechProgress::PTheWindow;
        ASSERT_TRUE(ui.RunUntil([&] { return playback->ApplauseVolume >= 1.0f; }, 200));
        EXPECT_GE(playback->ApplauseSound, 0);
        EXPECT_EQ(playback->BooVolume, 0.0f);
        EXPECT_EQ(playback->CheerVolume, 0.0f);
        // Mixed, and written, in real time and behind the frames by as much as a busy machine
        // holds OpenAL up: the wait is for a second and a half of the applause mixed at full
        // volume, read from the source's place in its sound (44100 frames a second, as every
        // sound is generated). No pass runs meanwhile: the volume stays where the playback set
        // it, and the speech, which runs on the harness's clock, cannot end first.
        OAL_SourceState state;
        ASSERT_TRUE(OAL_Inspect_Source(playback->ApplauseSound, state));
        const int fullFrom = state.SampleOffset;
        ASSERT_TRUE(testsupport::WaitUntil(
            [&]
            {
                return !OAL_Inspect_Source(playback->ApplauseSound, state) || !state.BPlaying ||
                       state.SampleOffset >= fullFrom + 44100 * 3 / 2;
            }));
        ASSERT_TRUE(state.BPlaying) << "the applause ended " << state.SampleOffset - fullFrom
                                    << " frames after it was at full volume";
        EXPECT_EQ(ui.Close(), 0);
    }
    const std::string bytes = testsupport::ReadFile(heard);
    PcmSound sound;
    std::string error;
    ASSERT_TRUE(DecodeSound(bytes.data(), bytes.size(), 0, sound, error)) << error << " (" << bytes.size() << " bytes)";
    ASSERT_EQ(sound.Channels, 2);
    // In tenths of a second. The crowd: the last second whose both channels are loud, taken
    // back to where its loud stretch begins.
    const auto levels = testsupport::StretchLevels(sound.Samples, 2, size_t(sound.Frequency / 10));
    auto secondLoud = [&](size_t from)
    {
        for (size_t channel = 0; channel < 2; ++channel)
        {
            double sum = 0;
            for (size_t i = from; i < from + 10; ++i)
                sum += levels[i][channel] * levels[i][channel];
            if (std::sqrt(sum / 10) <= 300.0)
                return false;
        }
        return true;
    };
    auto quiet = [&](size_t i) { return std::max(levels[i][0], levels[i][1]) < 50.0; };
    ASSERT_GE(levels.size(), 10u);
    size_t crowd = levels.size() - 10;
    while (crowd > 0 && !secondLoud(crowd))
        --crowd;
    ASSERT_TRUE(secondLoud(crowd)) << "the crowd is heard";
    while (crowd > 0 && secondLoud(crowd - 1))
        --crowd;
    // Its rise from silence, back to the first of three quiet tenths in a row; the second that
    // ends with them is the quiet second before the speech.
    size_t rise = crowd;
    while (rise >= 3 && !(quiet(rise - 1) && quiet(rise - 2) && quiet(rise - 3)))
        --rise;
    ASSERT_GE(rise, 10u);
    for (size_t i = rise - 10; i < rise; ++i)
        EXPECT_TRUE(quiet(i)) << "at " << i * 100 << " ms: " << levels[i][0] << " / " << levels[i][1];
}

namespace
{
// The pack's fixture with a speech of its first two soundbytes playing, the pointer at (x, y).
void StartPlayback(UIHarness& ui, int x, int y, GUI_SpeechProgress*& playback)
{
    ASSERT_TRUE(ui.Start());
    ASSERT_NO_FATAL_FAILURE(LoadPackFixture(ui));
    SIM_SpeechManager& speeches = SIM_GetSpeechManager();
    speeches.GenerateSoundbytes();
    ASSERT_GE(speeches.Soundbytes.size(), 2u);
    speeches.Chosen = {speeches.Soundbytes[0].get(), speeches.Soundbytes[1].get()};
    {
        RenderLocked lock;
        GUI_SpeechProgress::Create();
    }
    ui.MoveMouse(x, y);
    playback = GUI_SpeechProgress::PTheWindow;
    ASSERT_NE(playback, nullptr);
    ASSERT_TRUE(ui.RunUntil([&] { return playback->BStarted; }, 60));
}
} // namespace

// The playback's frame, its chart's grid and the effects' panel stand still while it runs: they
// are kept with the main screen under it, and each frame shows what the playback drawing them
// itself shows, mid-speech and at its end.
TEST(Speeches, TheStillPartsKeptUnderThePlaybackShowWhatItDrawsItself)
{
    UIHarness ui(1280, 800);
    GUI_SpeechProgress* playback = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartPlayback(ui, 2, ui.ScreenHeight - 2, playback));
    auto keptAndOwn = [&](const char* what, double ms)
    {
        SCOPED_TRACE(what);
        // The speech held at one moment, so that the frames differ only in how they were drawn.
        auto frameAt = [&]
        {
            playback->SpeechTimer.TotalTime = ms - 1000.0 / 60;
            ui.StepFrames(1, UIHarness::Frames::Drawn);
            return ui.Frame();
        };
        for (int i = 0; i < 90; ++i) // the screen beneath settles and is kept
            frameAt();
        const int copies = GUI_GetLayerCache().GetCopies();
        const std::vector<uint8_t> kept = frameAt();
        EXPECT_GT(GUI_GetLayerCache().GetCopies(), copies) << "the picture under the playback was not kept";
        playback->BKeptBeneath = false;
        const std::vector<uint8_t> own = frameAt();
        playback->BKeptBeneath = true;
        EXPECT_TRUE(kept == own) << "the kept parts differ from the playback's own drawing";
        ui.SaveShot(std::string("kept_beneath_") + what);
    };
    keptAndOwn("mid_speech", 9000);
    keptAndOwn("ended", 20000);
}

// Under the playback's opaque panel the main screen's icons, lines and panels are left out of
// the drawing: the frame is byte for byte the one drawn with nothing left out, whether the
// cut drawing is drawn straight or copied from the picture kept under the playback.
TEST(Speeches, WhatThePanelHidesIsLeftOutToTheSamePixels)
{
    UIHarness ui(1280, 800);
    GUI_SpeechProgress* playback = nullptr;
    // The pointer over the sector at the top left, whose highlight reaches far under the panel.
    ASSERT_NO_FATAL_FAILURE(StartPlayback(ui, 2, 2, playback));
    GEngine* engine = GEngine::GetEngine();
    auto frameAt = [&]
    {
        playback->SpeechTimer.TotalTime = 9000 - 1000.0 / 60;
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        return ui.Frame();
    };
    for (int i = 0; i < 90; ++i)
        frameAt();
    const uint64_t left = engine->CoveredDraws;
    const std::vector<uint8_t> kept = frameAt();
    EXPECT_GT(engine->CoveredDraws, left) << "nothing under the panel was left out";
    engine->BCutCovered = false;
    const std::vector<uint8_t> whole = frameAt();
    engine->BCutCovered = true;
    // The next frame's calls differ from the whole drawing's: it is drawn straight, with the cut.
    const int copies = GUI_GetLayerCache().GetCopies();
    const std::vector<uint8_t> straight = frameAt();
    EXPECT_EQ(GUI_GetLayerCache().GetCopies(), copies) << "the cut frame was not drawn straight";
    EXPECT_TRUE(kept == whole) << "the kept cut picture differs from the whole drawing";
    EXPECT_TRUE(straight == whole) << "the cut drawing differs from the whole drawing";
    ui.SaveShot("panel_cut");
}
