// The campaign dialog: its tab kept across Create, SetTab, Close, the close button and the
// recovery after a details window, its tab buttons' places, and its buttons deleted once after
// any number of resizes.

#include "APP_Game.h"
#include "APP_ModSupport.h"
#include "GUI_ButtonText.h"
#include "GUI_Campaigncraft.h"
#include "GUI_CloseButton.h"
#include "GUI_Elect_PartysTab.h"
#include "GUI_Message.h"
#include "GUI_Polls.h"
#include "GUI_WindowManager.h"
#include "SIM_Gameplay.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace uitest;

namespace
{
// Only the shown tab's panel is visible and only its button selected.
void ExpectShowing(unsigned long tab, const std::string& where)
{
    GUI_Campaigncraft* dialog = GUI_Campaigncraft::PTheWindow;
    ASSERT_NE(dialog, nullptr) << where;
    EXPECT_EQ(GUI_Campaigncraft::CurrentTab, tab) << where;
    for (unsigned long k = 0; k < GUI_Campaigncraft::TAB_COUNT; ++k)
    {
        ASSERT_NE(dialog->Panel(k), nullptr) << where << " " << k;
        EXPECT_EQ(dialog->Panel(k)->BVisible, k == tab) << where << " " << k;
        EXPECT_EQ(dialog->PTabButtons[k]->BSelected, k == tab) << where << " " << k;
    }
}
} // namespace

TEST(Campaigncraft, KeepsItsTabAcrossOpeningsClosingAndRecoveryAndPlacesItsTabs)
{
    UIHarness ui(1280, 800);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    APP_GetModSupport().EnabledMods.push_back("campaigncraft");
    ui.MoveMouse(5, 5);

    // The frame and its tab buttons: 170 x 30 each, 15 below the client top, from 20 in.
    {
        RenderLocked lock;
        GUI_Campaigncraft::Create();
    }
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ExpectShowing(0, "created");
    GUI_Campaigncraft* dialog = GUI_Campaigncraft::PTheWindow;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->BModal);
    EXPECT_EQ(dialog->Name, "PARTIES");
    EXPECT_EQ(dialog->Width, 1000);
    EXPECT_EQ(dialog->Height, 760);
    const RECT client = dialog->ClientArea;
    EXPECT_EQ(client.right - client.left, 968);
    EXPECT_EQ(client.bottom - client.top, 688);
    for (unsigned long k = 0; k < GUI_Campaigncraft::TAB_COUNT; ++k)
    {
        const RECT b = dialog->PTabButtons[k]->Rect;
        EXPECT_EQ(b.left, client.left + 20 + int(k) * 170) << k;
        EXPECT_EQ(b.right - b.left, 170) << k;
        EXPECT_EQ(b.top, client.top + 15) << k;
        EXPECT_EQ(b.bottom - b.top, 30) << k;
        const RECT p = dialog->Panel(k)->Rect;
        EXPECT_EQ(p.left, client.left) << k;
        EXPECT_EQ(p.top, client.top + 50) << k;
        EXPECT_EQ(p.right, client.right) << k;
        EXPECT_EQ(p.bottom, client.bottom) << k;
    }
    // The parties tab holds both parties.
    ASSERT_NE(dialog->PPartysTab, nullptr);
    EXPECT_NE(dialog->PPartysTab->PPlayer, nullptr);
    EXPECT_NE(dialog->PPartysTab->POpposition, nullptr);
    ui.SaveShot("campaign_dialog");

    // A click on a tab button shows its tab.
    ClickCentre(ui, dialog->PTabButtons[3]->Rect);
    ExpectShowing(3, "tab 3 clicked");

    // Every step of the table starts from the state the one before left.
    struct Step
    {
        const char* What;
        std::function<void()> Act;
        bool Open;
        unsigned long Tab;
        bool Recover;
    };
    GUI_Campaigncraft* before = nullptr;
    GUI_Message* blocker = nullptr;
    const std::vector<Step> steps = {
        {"Create while tab 3 shows: a new dialog on tab 0", [] { GUI_Campaigncraft::Create(); }, true, 0,
         false},
        {"SetTab(3) after it", [] { GUI_Campaigncraft::SetTab(3); }, true, 3, false},
        {"an index past the last tab is ignored", [] { GUI_Campaigncraft::SetTab(5); }, true, 3, false},
        {"Close keeps the tab", [] { GUI_Campaigncraft::Close(); }, false, 3, false},
        {"SetTab without a dialog changes nothing", [] { GUI_Campaigncraft::SetTab(2); }, false, 3, false},
        {"waiting behind another dialog",
         [&]
         {
             GUI_Campaigncraft::BRecover = true;
             GUI_Message::Create("A", "B");
             blocker = GUI_Message::PTheWindow;
         },
         false, 3, true},
        {"waiting behind a full-screen window",
         [&]
         {
             delete blocker;
             GUI_Polls::Create();
         },
         false, 3, true},
        {"recovered on the remembered tab once the screen is free", [] { GUI_Polls::Close(0); }, true, 3,
         false},
        {"its own dialog open blocks a recovery too",
         [&]
         {
             before = GUI_Campaigncraft::PTheWindow;
             GUI_Campaigncraft::SetTab(1);
             GUI_Campaigncraft::BRecover = true;
         },
         true, 1, true},
    };
    for (const Step& step : steps)
    {
        {
            RenderLocked lock;
            step.Act();
        }
        // The game screen's input step runs the recovery.
        ui.StepFrames(2);
        EXPECT_EQ(GUI_Campaigncraft::PTheWindow != nullptr, step.Open) << step.What;
        EXPECT_EQ(GUI_Campaigncraft::CurrentTab, step.Tab) << step.What;
        EXPECT_EQ(GUI_Campaigncraft::BRecover, step.Recover) << step.What;
        if (step.Open)
            ExpectShowing(step.Tab, step.What);
    }
    EXPECT_EQ(GUI_Campaigncraft::PTheWindow, before) << "not replaced while it stays open";

    // The close button keeps the tab for the next recovery.
    dialog = GUI_Campaigncraft::PTheWindow;
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->PCloseButton, nullptr);
    ClickCentre(ui, dialog->PCloseButton->Rect);
    ui.StepFrames(1);
    EXPECT_TRUE(GUI_Campaigncraft::PTheWindow != nullptr) << "recovered at once: the flag was still set";
    ExpectShowing(1, "recovered after the close button");
    EXPECT_FALSE(GUI_Campaigncraft::BRecover);
    ClickCentre(ui, GUI_Campaigncraft::PTheWindow->PCloseButton->Rect);
    ui.StepFrames(1);
    EXPECT_EQ(GUI_Campaigncraft::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Campaigncraft::CurrentTab, 1u);

    // Ten resizes of the window while it is open; its close deletes each tab button once (the
    // sanitizers watch).
    {
        RenderLocked lock;
        GUI_Campaigncraft::Create();
    }
    for (int i = 0; i < 10; ++i)
    {
        UIHarness::Push(UIHarness::WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 800));
        ui.StepFrames(1);
    }
    dialog = GUI_Campaigncraft::PTheWindow;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Buttons.size(), 1u + GUI_Campaigncraft::TAB_COUNT);
    for (GUI_ButtonText* button : dialog->PTabButtons)
        EXPECT_EQ(std::count(dialog->Buttons.begin(), dialog->Buttons.end(), button), 1);
    ClickCentre(ui, dialog->PCloseButton->Rect);
    ui.StepFrames(1);
    EXPECT_EQ(GUI_Campaigncraft::PTheWindow, nullptr);

    // A dialog waiting to come back does not outlive its game.
    GUI_Campaigncraft::BRecover = true;
    GetGame().SetGameMode(APP_Game::MODE_MAINMENU);
    ui.StepFrames(2);
    SIM_GetGameplay().Release();
    EXPECT_FALSE(GUI_Campaigncraft::BRecover);
    ui.StepFrames(1);
}
