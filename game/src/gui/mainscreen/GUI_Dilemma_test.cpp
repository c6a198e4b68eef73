// The dilemma dialog: its size from the real fonts and its title, a second opening, the close button that
// leaves the dilemma waiting, a choice recorded and taken off the next-turn button, and every
// dilemma of the game's data answerable on the smallest screen.
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_CloseButton.h"
#include "GUI_ControlPanel.h"
#include "GUI_ControlPanelButton.h"
#include "GUI_Dilemma.h"
#include "GUI_DilemmaOption.h"
#include "GUI_TopStrip.h"
#include "LibTextEngine.h"
#include "MainScreenSupport.h"
#include "SIM_Changelog.h"
#include "SIM_Dilemma.h"
#include "SIM_DilemmaManager.h"
#include "SIM_DilemmaOption.h"
#include "SIM_IssueManager.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

using namespace uitest;

namespace
{
int DilemmaDialogs()
{
    int n = 0;
    for (GUI_WindowBase* window : GUI_GetWindowManager().Windows)
        n += dynamic_cast<GUI_Dilemma*>(window) != nullptr;
    return n;
}

// Dark pixels (text) of the last frame within the rectangle, right and bottom excluded.
int InkIn(const UIHarness& ui, int left, int top, int right, int bottom)
{
    int ink = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
        {
            const Colour c = ui.PixelAt(x, y);
            ink += (299 * c.R + 587 * c.G + 114 * c.B) / 1000 < 140;
        }
    return ink;
}
} // namespace

TEST(Dilemma, TheDialogFitsItsTextsClosingLeavesItWaitingAndAChoiceIsRecorded)
{
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    const std::vector<SIM_Dilemma*>& dilemmas = SIM_GetDilemmaManager().Dilemmas;
    ASSERT_GE(dilemmas.size(), 2u);
    SIM_Dilemma* dilemma = dilemmas[0];
    ASSERT_EQ(dilemma->Options.size(), 2u);
    {
        RenderLocked lock;
        SIM_GetIssueManager().Issues.clear();
        SIM_GetIssueManager().AddIssue(dilemma, ISSUE_DILEMMA);
        GUI_TopStrip::PTheWindow->Refresh();
    }

    // Height: the frame, the description (below the close button, which reaches 8 px into the
    // client area) and each option's text with its row, from the fonts.
    GUI_Dilemma* dialog = OpenUnderLock<GUI_Dilemma>(dilemma);
    ASSERT_NE(dialog, nullptr);
    GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
    const LibTextEngine& text = GetTextEngine();
    const float d = text.GetWrappedHeight(dilemma->Description.c_str(), 698);
    float height = 56 + 16 + 8 + d + 30;
    for (const SIM_DilemmaOption* option : dilemma->Options)
        height += text.GetWrappedHeight(option->Description.c_str(), 678) + 60;
    EXPECT_EQ(dialog->Width, 750);
    EXPECT_EQ(dialog->Height, int(height));
    EXPECT_EQ(dialog->Rect.left, (1024 - 750) / 2);
    EXPECT_EQ(dialog->Rect.top, (768 - dialog->Height) / 2);
    EXPECT_EQ(dialog->Title, dilemma->GUIName);
    ASSERT_EQ(dialog->Options.size(), 2u);
    EXPECT_EQ(dialog->Options[0]->Rect.top, int(float(dialog->ClientArea.top) + 8 + d + 20));
    EXPECT_EQ(dialog->Options[1]->Rect.top, dialog->Options[0]->Rect.bottom);
    EXPECT_EQ(dialog->Options[0]->Rect.left, dialog->ClientArea.left);
    EXPECT_EQ(dialog->Options[0]->PSelect->ClickSound, SOUND_HEAVYCLICK);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("dilemma");

    // A second opening replaces the first.
    dialog = OpenUnderLock<GUI_Dilemma>(dilemmas[1]);
    EXPECT_EQ(DilemmaDialogs(), 1);
    EXPECT_EQ(dialog->PDilemma, dilemmas[1]);

    // The close button leaves the dilemma waiting; the next-turn button opens it again.
    ui.StepFrames(1); // the dialog places its close button as it draws
    const RECT close = dialog->PCloseButton->Rect;
    ui.Click((close.left + close.right) / 2, (close.top + close.bottom) / 2);
    EXPECT_EQ(GUI_Dilemma::PTheWindow, nullptr);
    EXPECT_EQ(DilemmaDialogs(), 0);
    EXPECT_TRUE(SIM_GetIssueManager().DilemmasPending());
    EXPECT_EQ(NextTurnButton()->TooltipKey, "CPANEL_NEXTTURN_DIL_TT");
    ui.ClickByName("NEXTTURNBUTTON");
    ASSERT_NE(GUI_Dilemma::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Dilemma::PTheWindow->PDilemma, dilemma);

    // A choice runs the option, records it, removes the issue and frees the next turn.
    const size_t entries = SIM_GetChangelog().Entries.size();
    ui.ClickTextButton("DILEMMA_OPTION_SELECT", 0);
    EXPECT_EQ(GUI_Dilemma::PTheWindow, nullptr);
    EXPECT_EQ(DilemmaDialogs(), 0);
    EXPECT_FALSE(SIM_GetIssueManager().DilemmasPending());
    ASSERT_EQ(SIM_GetChangelog().Entries.size(), entries + 1);
    const SIM_ChangeEvent& choice = SIM_GetChangelog().Entries.back();
    EXPECT_EQ(choice.Type, SIM_ChangeEvent::CHANGE_DILEMMA_CHOICE);
    EXPECT_EQ(choice.Name, dilemma->Name);
    EXPECT_NE(NextTurnButton()->TooltipKey, "CPANEL_NEXTTURN_DIL_TT");
}

TEST(Dilemma, EveryDilemmaOfTheGameCanBeAnsweredOnA1024By768Screen)
{
    // A dilemma that cannot be answered holds the next-turn button for good.
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    ASSERT_TRUE(ui.StartNewGame());
    const std::vector<SIM_Dilemma*>& dilemmas = SIM_GetDilemmaManager().Dilemmas;
    ASSERT_FALSE(dilemmas.empty());
    for (SIM_Dilemma* dilemma : dilemmas)
    {
        SCOPED_TRACE(dilemma->Name);
        GUI_Dilemma* dialog = OpenUnderLock<GUI_Dilemma>(dilemma);
        EXPECT_GE(dialog->Rect.top, 0);
        EXPECT_LE(dialog->Rect.bottom, 768);
        // Wide enough for its whole title, at its full size, yet on the screen.
        EXPECT_GE(dialog->Rect.left, 0);
        EXPECT_LE(dialog->Rect.right, 1024);
        EXPECT_EQ(dialog->Title, GTranslation::GetString(dilemma->GUIName));
        EXPECT_LE(dialog->WidthForTitle(dialog->Title), dialog->Width);
        ASSERT_EQ(dialog->Options.size(), dilemma->Options.size());
        EXPECT_GE(dialog->Options.size(), 1u);
        for (const GUI_DilemmaOption* option : dialog->Options)
        {
            const RECT r = option->PSelect->Rect;
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 1024 && r.bottom <= 768)
                << r.left << "," << r.top << "," << r.right << "," << r.bottom;
            // The option's text ends above its panel's bottom.
            GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
            const float h = GetTextEngine().GetWrappedHeight(option->POption->Description.c_str(),
                                                             float(option->Width - 40));
            EXPECT_LE(float(option->Rect.top) + 40 + h, float(option->Rect.bottom));
        }
        EXPECT_EQ(ui.TextButtons("DILEMMA_OPTION_SELECT").size(), dilemma->Options.size());
    }
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    ui.SaveShot("last_dilemma");
    // Every dialog's texts keep inside their places: each option's label inside its button
    // (nothing in the strips just beside it) and the title left of the close button; the layout
    // check notes what a player would meet.
    ui.RecordLayout();
    for (SIM_Dilemma* dilemma : dilemmas)
    {
        SCOPED_TRACE(dilemma->Name);
        GUI_Dilemma* dialog = OpenUnderLock<GUI_Dilemma>(dilemma);
        ui.StepFrames(1, UIHarness::Frames::Drawn);
        ui.CheckLayout(dilemma->Name);
        if (dialog->Width > GUI_Dilemma::WIDTH)
            ui.SaveShot("widened_for_its_title_" + dilemma->Name);
        for (const GUI_DilemmaOption* option : dialog->Options)
        {
            const RECT r = option->PSelect->Rect;
            EXPECT_EQ(InkIn(ui, r.left - 8, r.top + 4, r.left - 2, r.bottom - 4), 0) << "left of the label";
            EXPECT_EQ(InkIn(ui, r.right + 2, r.top + 4, r.right + 8, r.bottom - 4), 0) << "right of the label";
        }
        const RECT close = dialog->PCloseButton->Rect;
        EXPECT_EQ(InkIn(ui, close.left - GUI_Dialog::TITLE_GAP + 2, dialog->Rect.top + GUI_Dialog::TITLE_TOP,
                        close.left - 1, dialog->Rect.top + GUI_Dialog::TITLE_BOTTOM + 14),
                  0)
            << "the title reaches the close button";
    }
    RenderLocked lock;
    GUI_Dilemma::Close();
}
