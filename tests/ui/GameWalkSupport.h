#pragma once
// Steps that the long walks through a game share: a step's look (the adviser's pages read
// first, then a screenshot and the layout check), a quarterly report worked through (each
// dilemma answered, each event read), the campaign dialog's tabs, a cause of a perception
// followed and the dialog back, the election count, and a game handed from one process of a
// walk to the next as a save written by the game's own writer.

#include "APP_Game.h"
#include "AchievementSupport.h"
#include "FrontEndSupport.h"
#include "GClock.h"
#include "GUI_ButtonText.h"
#include "GUI_Campaigncraft.h"
#include "GUI_CloseButton.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_Dilemma.h"
#include "GUI_DilemmaOption.h"
#include "GUI_EffectStrip.h"
#include "GUI_EffectsList.h"
#include "GUI_ElectPerceptionsTab.h"
#include "GUI_ElectSpeechesTab.h"
#include "GUI_Elect_ManifestoTab.h"
#include "GUI_Elect_PledgeMade.h"
#include "GUI_ElectionResults.h"
#include "GUI_Event.h"
#include "GUI_Issue.h"
#include "GUI_MainMenu.h"
#include "GUI_MainMenuButton.h"
#include "GUI_ManifestoPledge.h"
#include "GUI_NextTurn.h"
#include "GUI_Perception.h"
#include "GUI_PerceptionInputs.h"
#include "GUI_PerceptionValue.h"
#include "GUI_SimValueDetails.h"
#include "GUI_SoundbyteList.h"
#include "GUI_SpinDialog.h"
#include "GUI_SpinEvent.h"
#include "GUI_SpinResultsDialog.h"
#include "GUI_TopStrip.h"
#include "GUI_Tutorial.h"
#include "GUI_TutorialWindow.h"
#include "GUI_WindowManager.h"
#include "MainScreenSupport.h"
#include "SIM_ElectionResults.h"
#include "SIM_Event.h"
#include "SIM_Gameplay.h"
#include "SIM_IssueManager.h"
#include "SIM_LoadGame.h"
#include "SIM_ManifestoManager.h"
#include "SIM_NeuralEffect.h"
#include "SIM_Perception.h"
#include "SIM_Perceptions.h"
#include "SIM_PoliticalCapital.h"
#include "SIM_SaveGame.h"
#include "SIM_SimValue.h"
#include "SIM_SimValueManager.h"
#include "SIM_SpeechManager.h"
#include "SIM_SpinManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace uitest
{
// The adviser's pages that a window opens at its first draw, each looked at and read on with
// Next; the pages of a chain that wait for a button of the game are left to the walk.
inline void ReadAdviserPages(UIHarness& ui, const std::string& step)
{
    for (int page = 0; page < 6; ++page)
    {
        ui.StepFrames(2);
        GUI_TutorialWindow* adviser = GUI_TutorialWindow::PTheWindow;
        if (!adviser || !adviser->PNextButton || !adviser->PNextButton->BVisible)
            return;
        ui.StepFrames(60, UIHarness::Frames::Drawn); // the text types itself out
        const std::string shot = step + "_adviser_" + std::to_string(page);
        ui.SaveShot(shot);
        ui.CheckLayout(shot);
        const GUI_TutorialEvent* read = adviser->PEvent;
        ui.ClickByName(GUI_Tutorial::NEXT_NAME);
        ui.StepFrames(1);
        if (GUI_TutorialWindow::PTheWindow && GUI_TutorialWindow::PTheWindow->PEvent == read)
        {
            std::string modals;
            for (const GUI_WindowBase* w : GUI_GetWindowManager().Modals)
                modals += std::string(" ") + typeid(*w).name();
            ADD_FAILURE() << "Next left the page " << read->Name << " at " << step << "; modals:" << modals;
            return;
        }
    }
    ADD_FAILURE() << "the adviser's pages never ended at " << step;
}

// A step's look: the pages the adviser opens read first, then the pointer out of the way, the
// screen transition run out, a screenshot and the layout check.
inline void Look(UIHarness& ui, const std::string& step, int frames = 30)
{
    ReadAdviserPages(ui, step);
    ui.MoveMouse(2, ui.ScreenHeight - 2);
    ui.StepFrames(frames - 1);
    // A wipe takes 33 passes: one begun in the last of them runs out before the look.
    ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 60);
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot(step);
    ui.CheckLayout(step);
}

// A plain event, which opens the event dialog (a minister's resignation has its own message).
inline bool PlainEvent(const SIM_Issue* issue)
{
    const auto* event = static_cast<const SIM_Event*>(issue->PObject);
    return event && event->Name != GUI_Issue::RESIGNATION_EVENT;
}

// The open quarterly report worked through as a player does: each dilemma answered with its
// first option and each plain event read, through their cards. The counts go to the caller.
inline void WorkThroughReport(UIHarness& ui, const std::string& step, int& answered, int& read)
{
    GUI_NextTurn* report = GUI_NextTurn::PTheWindow;
    ASSERT_NE(report, nullptr);
    // An achievement the turn unlocked (the landslide's members make a one-party state) stands
    // over the report until the player closes it.
    if (!GUI_AchievementUnlocked::ActiveWindows.empty())
    {
        Look(ui, step + "_achievement_unlocked", 2);
        CloseAchievementPopUps(ui);
    }
    for (int dilemmas = 0; dilemmas < 10 && SIM_GetIssueManager().DilemmasPending(); ++dilemmas)
    {
        GUI_Issue* card = FindCard(ui, ISSUE_DILEMMA, [](const SIM_Issue*) { return true; });
        ASSERT_NE(card, nullptr) << "a dilemma pends without its card";
        const SIM_Issue* issue = card->PIssue;
        ClickCentre(ui, card->Rect);
        GUI_Dilemma* dialog = GUI_Dilemma::PTheWindow;
        ASSERT_NE(dialog, nullptr);
        ASSERT_FALSE(dialog->Options.empty());
        Look(ui, step + "_dilemma_" + std::to_string(dilemmas), 2);
        ASSERT_NO_FATAL_FAILURE(ChooseTheFirstOption(ui, report, issue));
        ++answered;
    }
    EXPECT_FALSE(SIM_GetIssueManager().DilemmasPending());

    // Each plain event once; reading one leaves its card in the report.
    std::vector<const SIM_Issue*> seen;
    for (int events = 0; events < 12; ++events)
    {
        GUI_Issue* card =
            FindCard(ui, ISSUE_EVENT,
                     [&](const SIM_Issue* issue) {
                         return PlainEvent(issue) && std::find(seen.begin(), seen.end(), issue) == seen.end();
                     });
        if (!card)
            break;
        seen.push_back(card->PIssue);
        ClickCentre(ui, card->Rect);
        ASSERT_NE(GUI_Event::PTheWindow, nullptr);
        EXPECT_EQ(GUI_Event::PTheWindow->PEvent, card->PIssue->PObject);
        Look(ui, step + "_event_" + std::to_string(events), 2);
        EXPECT_LT(DarkestIn(ui, GUI_Event::PTheWindow->Rect), 90) << "the event's texts";
        ClickCentre(ui, GUI_Event::PTheWindow->PCloseButton->Rect);
        EXPECT_EQ(GUI_Event::PTheWindow, nullptr);
        ASSERT_EQ(GUI_NextTurn::PTheWindow, report);
        ++read;
    }
}

// The control panel's parties button, shown with the campaign pack.
constexpr unsigned long PARTIES_BUTTON = 7;

// The campaign dialog from the parties button of the top strip.
inline void OpenCampaignDialog(UIHarness& ui)
{
    ASSERT_NE(GUI_TopStrip::PTheWindow, nullptr);
    ClickCentre(ui, GUI_TopStrip::PTheWindow->PControlPanel->Buttons[PARTIES_BUTTON]->Rect);
    ui.StepFrames(2);
    ASSERT_NE(GUI_Campaigncraft::PTheWindow, nullptr);
}

inline void ClickCampaignTab(UIHarness& ui, unsigned long tab)
{
    ASSERT_NE(GUI_Campaigncraft::PTheWindow, nullptr);
    ClickCentre(ui, GUI_Campaigncraft::PTheWindow->PTabButtons[tab]->Rect);
    ui.StepFrames(2);
    ASSERT_EQ(GUI_Campaigncraft::CurrentTab, tab);
    ASSERT_NE(GUI_Campaigncraft::PTheWindow->Panel(tab), nullptr);
    ASSERT_TRUE(GUI_Campaigncraft::PTheWindow->Panel(tab)->BVisible);
}

// The manifesto that the next-turn button insists on as the campaign starts: the button opens
// it on its tab and ends no turn. A pledge made there and confirmed, then the dialog closed. The
// manifesto's own look waits `frames` frames.
inline void PledgeFromTheManifesto(UIHarness& ui, int frames = 30)
{
    ASSERT_TRUE(GUI_Elect_ManifestoTab::BPendingView);
    const int turn = SIM_GetGameplay().CurrentTurn;
    ui.ClickByName("NEXTTURNBUTTON");
    ui.StepFrames(30);
    ASSERT_NE(GUI_Campaigncraft::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Campaigncraft::CurrentTab, GUI_Campaigncraft::TAB_MANIFESTO);
    EXPECT_EQ(SIM_GetGameplay().CurrentTurn, turn);
    EXPECT_FALSE(GUI_Elect_ManifestoTab::BPendingView);
    Look(ui, "02_manifesto", frames);

    ASSERT_FALSE(UIHarness::TextButtons(GUI_ManifestoPledge::BUTTON_KEY).empty());
    const size_t pledged = SIM_GetManifesto().CurrentPledges.size();
    ui.ClickTextButton(GUI_ManifestoPledge::BUTTON_KEY);
    ui.StepFrames(130); // the predicted effects grow for two seconds
    EXPECT_EQ(SIM_GetManifesto().CurrentPledges.size(), pledged + 1);
    ASSERT_NE(GUI_Elect_PledgeMade::PTheWindow, nullptr);
    Look(ui, "03_pledge_made", 2);
    ClickCentre(ui, GUI_Elect_PledgeMade::PTheWindow->PCloseButton->Rect);
    ui.StepFrames(2);
    EXPECT_EQ(GUI_Elect_PledgeMade::PTheWindow, nullptr);
    Look(ui, "04_manifesto_pledged", 2);
    ClickCentre(ui, GUI_Campaigncraft::PTheWindow->PCloseButton->Rect);
    ui.StepFrames(2);
    ASSERT_EQ(GUI_Campaigncraft::PTheWindow, nullptr);
}

// The campaign dialog open on its speeches tab, a speech on offer with at least `cards`
// soundbytes to choose from.
inline void OpenTheSpeechOffer(UIHarness& ui, size_t cards)
{
    ASSERT_NO_FATAL_FAILURE(OpenCampaignDialog(ui));
    ASSERT_NO_FATAL_FAILURE(ClickCampaignTab(ui, GUI_Campaigncraft::TAB_SPEECHES));
    ASSERT_NE(GUI_ElectSpeechesTab::PTheWindow, nullptr);
    ASSERT_TRUE(SIM_GetSpeechManager().BSpeechAvailable);
    ASSERT_NE(GUI_SoundbyteList::PTheWindow, nullptr);
    ASSERT_GE(GUI_SoundbyteList::PTheWindow->SoundbyteCards.size(), cards);
}

// The perceptions tab open: a value of the game made to push trust (the game's own perceptions
// are moved by grudges, spin and pledges, whose causes lead to no details window), trust's bar
// clicked, and that cause followed. The inputs and the dialog give way to the value's details;
// once those close, both come back, the inputs on top, for trust and on the same tab. A look at
// each of the three steps, named from the prefix.
inline void FollowACauseOfTrustAndBack(UIHarness& ui, const std::function<void(const std::string&)>& look,
                                       const std::string& prefix)
{
    GUI_ElectPerceptionsTab* perceptions = GUI_ElectPerceptionsTab::PTheWindow;
    ASSERT_NE(perceptions, nullptr);
    SIM_Perception* trust = SIM_GetPerceptions().GetPerception(SIM_Perceptions::PERCEPTION_TRUSTWORTHY);
    SIM_SimValue* pusher = nullptr;
    for (SIM_SimValue* value : SIM_GetSimValueManager().Values)
        if (value->BActive && !value->BHidden && !pusher)
            pusher = value;
    ASSERT_NE(pusher, nullptr);
    {
        RenderLocked lock;
        pusher->AddEffectFromString("_percept_trust,0.1+(0.5*x)");
        for (SIM_NeuralEffect* link : trust->GetInputs())
            if (link->PHost == pusher)
                link->CalculateCurrentEffect();
    }

    ClickCentre(ui, perceptions->Icons[SIM_Perceptions::PERCEPTION_TRUSTWORTHY]->PValue->Rect);
    ui.StepFrames(2);
    GUI_PerceptionInputs* inputs = GUI_PerceptionInputs::PTheWindow;
    ASSERT_NE(inputs, nullptr);
    EXPECT_EQ(inputs->PPerception, trust);
    GUI_EffectStrip* cause = nullptr;
    for (GUI_EffectStrip* strip : inputs->PCauses->VisibleStrips)
        if (strip->PEffect && strip->PEffect->PHost == pusher)
            cause = strip;
    ASSERT_NE(cause, nullptr);
    look(prefix + "perception_causes");

    ClickCentre(ui, cause->Rect);
    ASSERT_TRUE(ui.RunUntil([] { return GUI_PerceptionInputs::PTheWindow == nullptr; }, 5));
    ui.StepFrames(30);
    EXPECT_EQ(GUI_Campaigncraft::PTheWindow, nullptr);
    GUI_SimValueDetails* details = GUI_SimValueDetails::PTheWindow;
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->PValue, pusher);
    ASSERT_NE(details->PCloseButton, nullptr);
    look(prefix + "cause_details");
    ClickCentre(ui, details->PCloseButton->Rect);
    ASSERT_TRUE(ui.RunUntil([] { return GUI_PerceptionInputs::PTheWindow != nullptr; }, 120));
    ui.StepFrames(30);
    ASSERT_NE(GUI_Campaigncraft::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Campaigncraft::CurrentTab, GUI_Campaigncraft::TAB_PERCEPTIONS);
    EXPECT_EQ(GUI_PerceptionInputs::PTheWindow->PPerception, trust);
    const std::vector<GUI_WindowBase*>& modals = GUI_GetWindowManager().Modals;
    const auto at = [&](const GUI_WindowBase* w)
    { return std::find(modals.begin(), modals.end(), w) - modals.begin(); };
    EXPECT_LT(at(GUI_Campaigncraft::PTheWindow), at(GUI_PerceptionInputs::PTheWindow));
    look(prefix + "dialog_recovered");
    ClickCentre(ui, GUI_PerceptionInputs::PTheWindow->PCloseButton->Rect);
    ui.StepFrames(2);
    ASSERT_EQ(GUI_PerceptionInputs::PTheWindow, nullptr);
}

// The count from its start button to its end: half way frame by frame at the fixed frame time,
// a look, then the rest of the count's clock in one stall (the count follows the clock, not the
// frames).
inline void CountTheVotes(UIHarness& ui, const std::string& shots)
{
    ui.ClickTextButton(GUI_ElectionResults::START_KEY);
    ui.StepFrames(240); // half way
    EXPECT_EQ(SIM_GetElectionResults().CountState, SIM_ElectionResults::COUNT_COUNTING);
    Look(ui, shots + "_counting", 2);
    GClock::Advance(SIM_GetElectionResults().CountDuration / 2);
    ASSERT_TRUE(ui.RunUntil([] { return GUI_ElectionResults::PTheWindow->PCountTab->BVisible; }, 600));
    ui.StepFrames(30);
}

// Where a walk split over processes leaves its game for the next part.
inline std::string HandoverPath(const std::string& name)
{
    return std::string(PALVANE_UI_HANDOVER_FOLDER) + "/" + name + ".xml";
}

// The game as it stands saved by the game's own writer and kept for the next part of the walk.
inline void HandOver(const std::string& name)
{
    ASSERT_TRUE(SIM_GetSaveGame().SaveGame(name));
    std::filesystem::create_directories(PALVANE_UI_HANDOVER_FOLDER);
    std::filesystem::copy_file(SIM_SaveGame::GetSavePath(name), HandoverPath(name),
                               std::filesystem::copy_options::overwrite_existing);
}

// The game the previous part left, in this program's fresh save folder, loaded through the
// loading screen, and the load's report closed with its button.
inline void TakeOver(UIHarness& ui, const std::string& name)
{
    ASSERT_TRUE(std::filesystem::exists(HandoverPath(name))) << "the previous part left no game";
    std::filesystem::copy_file(HandoverPath(name), SIM_SaveGame::GetSavePath(name),
                               std::filesystem::copy_options::overwrite_existing);
    ui.MoveMouse(2, 2);
    SIM_GetLoadGame().LoadGame(name);
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight - 100));
    ASSERT_TRUE(SIM_GetLoadGame().BLastLoadSucceeded);
    if (GUI_NextTurn::PTheWindow)
        ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ASSERT_NO_FATAL_FAILURE(WaitForTransition(ui));
}
// The spin dialog of the first perception none of whose actions is used, opened from its row of
// the perceptions tab; its index in *target (-1, and nothing opened, when every one is used).
inline void OpenASpinOfAnUnusedPerception(UIHarness& ui, GUI_ElectPerceptionsTab* perceptions, int* target)
{
    *target = -1;
    for (int k = 0; k < SIM_Perceptions::NUM_PERCEPTIONS && *target < 0; ++k)
        if (std::none_of(SIM_GetSpinManager().Events.begin(), SIM_GetSpinManager().Events.end(),
                         [&](const auto& a) { return a->Target == k && a->BUsed; }))
            *target = k;
    ASSERT_GE(*target, 0);
    ClickCentre(ui, perceptions->Icons[size_t(*target)]->PSpinButton->Rect);
    ui.StepFrames(2);
}

// What choosing the open spin dialog's first card left: the result dialog, the action, the
// perception it worked on and that perception's value before.
struct SpinChosen
{
    GUI_SpinResultsDialog* Result = nullptr;
    SIM_SpinEvent* Action = nullptr;
    SIM_Perception* Perception = nullptr;
    float Before = 0;
};

// Chooses the open spin dialog's first card (on perception `target`) and checks what every
// chosen spin does: the dialog gives way to its result, the action is used and its capital
// paid, and the result says whether the perception rose.
inline void ChooseTheFirstSpinCard(UIHarness& ui, int target, SpinChosen* chosen)
{
    ASSERT_NE(GUI_SpinDialog::PTheWindow, nullptr);
    GUI_SpinEvent* card = GUI_SpinDialog::PTheWindow->Cards.front();
    chosen->Action = card->PAction;
    chosen->Perception = SIM_GetPerceptions().GetPerception(target);
    chosen->Before = chosen->Perception->Value;
    const int capital = SIM_GetPoliticalCapital().CurrentPoints;
    ClickCentre(ui, card->PSelect->Rect);
    ui.StepFrames(1);
    EXPECT_EQ(GUI_SpinDialog::PTheWindow, nullptr);
    chosen->Result = GUI_SpinResultsDialog::PTheWindow;
    ASSERT_NE(chosen->Result, nullptr);
    EXPECT_TRUE(chosen->Action->BUsed);
    EXPECT_EQ(SIM_GetPoliticalCapital().CurrentPoints, capital - chosen->Action->CapitalCost);
    EXPECT_EQ(chosen->Result->BSuccess, chosen->Perception->Value > chosen->Before);
}

} // namespace uitest
