// Dialogs, their frame and the ready-made boxes, laid out with the real fonts, answered through
// real clicks and keys, and one confirmation looked at on screen.
#include "APP_Game.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_CloseButton.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_Dialog.h"
#include "GUI_ImageMessage.h"
#include "GUI_Message.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"
#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace uitest;

namespace
{
// The callbacks below count their calls here. The counters outlive a single test, and
// AnswersRunTheRightActions relies on finding Confirmed and Cancelled at zero when it starts.
int Confirmed = 0, Cancelled = 0, Acted = 0;
void OnConfirm(unsigned long)
{
    ++Confirmed;
}
void OnCancel(unsigned long)
{
    ++Cancelled;
}
void OnAct(unsigned long)
{
    ++Acted;
}
// Opens a new question from inside the first one's OK action, the case in which Answer must not
// close the dialog it then finds in PTheWindow.
void AskAgain(unsigned long)
{
    ++Confirmed;
    GUI_ConfirmDialog::Create("And are you quite sure?", "Second thoughts", OnConfirm, OnCancel);
}
} // namespace

// Checks the borders a dialog takes off its rectangle, its registration with the window manager,
// and the layout and colours of a frame and its shadow.
TEST(Dialogs, ClientAreaAndFrame)
{
    WidgetScreen screen;
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    RenderLocked lock;
    {
        // The dialog lives only in this block, so the check after it shows that its destruction
        // also takes it out of the window manager.
        GUI_Dialog dialog(false);
        dialog.SetPosition(100, 100, 520, 300);
        dialog.UpdateClientArea();
        // The borders are 16 at the sides and the bottom and 56 at the top: 100 + 16 = 116, 100 +
        // 56 = 156, 520 - 16 = 504 and 300 - 16 = 284.
        EXPECT_EQ(dialog.ClientArea.left, 116);
        EXPECT_EQ(dialog.ClientArea.top, 156);
        EXPECT_EQ(dialog.ClientArea.right, 504);
        EXPECT_EQ(dialog.ClientArea.bottom, 284);
        EXPECT_EQ(dialog.PCloseButton, nullptr);
        EXPECT_TRUE(GUI_GetWindowManager().DialogActive());
    }
    EXPECT_FALSE(GUI_GetWindowManager().DialogActive());

    GUI_WindowBackground frame;
    frame.AddShadow();
    // The frame is 20 high with a border of 8, so the centre row gets the 4 that the top and
    // bottom rows leave.
    frame.SetPosition(RECT{10, 40, 110, 60}, 8, true);
    auto rows = [](const BaseSprite& cell) { return cell.vertices[2].y - cell.vertices[0].y; };
    EXPECT_FLOAT_EQ(rows(frame.Cells[GUI_WindowBackground::TOP]), 8);
    EXPECT_FLOAT_EQ(rows(frame.Cells[GUI_WindowBackground::CENTRE]), 4);
    EXPECT_FLOAT_EQ(rows(frame.Cells[GUI_WindowBackground::BOTTOM]), 8);
    // Corners are drawn half a pixel in from the whole coordinates: the left edge 10 becomes 10.5
    // and the bottom edge 60 becomes 60.5.
    EXPECT_FLOAT_EQ(frame.Cells[GUI_WindowBackground::TOP_LEFT].vertices[0].x, 10.5f);
    EXPECT_FLOAT_EQ(frame.Cells[GUI_WindowBackground::BOTTOM_RIGHT].vertices[3].y, 60.5f);
    ASSERT_NE(frame.PShadow, nullptr);
    // The shadow starts 8 to the right of the frame and 8 below it: 10 + 8 = 18 and 40 + 8 = 48.
    EXPECT_EQ(frame.PShadow->Position.left, 18);
    EXPECT_EQ(frame.PShadow->Position.top, 48);
    EXPECT_FALSE(frame.PShadow->BDrawCentre);
    frame.SetColor(LibColor(10, 20, 30, 255));
    // The four arguments stand in the vertex colour in reverse order: 255, 30, 20 and 10 are FF,
    // 1E, 14 and 0A. The shadow keeps its own colour when the frame is tinted.
    EXPECT_EQ(frame.Cells[GUI_WindowBackground::CENTRE].vertices[0].diffuse, 0xFF1E140Au);
    EXPECT_EQ(frame.PShadow->Cells[GUI_WindowBackground::CENTRE].vertices[0].diffuse,
              GUI_WindowBackground::SHADOW_COLOUR);
}

// Where the text decides a box's size, the expected value is measured here with the same font, so
// the test does not depend on fixed text lengths.
TEST(Dialogs, BoxesSizeThemselvesToTheirText)
{
    WidgetScreen screen;
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    LibTextEngine& text = GetTextEngine();
    {
        RenderLocked lock;

        // A confirmation two lines high, centred.
        const std::string question = "Shall the ministry rebuild the old harbour wall now?";
        // Measuring uses the current font, so it must be the one the dialog's Resize selects. The
        // 348 is the dialog's wrap width, 380 less two borders of 16.
        GetGame().SetFont(APP_Game::FONT_SEMIBOLD);
        const float line = text.GetWrappedHeight("One line", 348);
        ASSERT_EQ(text.GetWrappedHeight(question.c_str(), 348), 2 * line)
            << "the question must wrap to two lines";
        GUI_ConfirmDialog::Create(question, "Harbour", OnConfirm, nullptr);
        GUI_ConfirmDialog* confirm = GUI_ConfirmDialog::PTheWindow;
        // Its text starts below the close button, which reaches 8 px into the client area.
        EXPECT_EQ(confirm->Height, int(2 * line) + 56 + 16 + 60 + 8);
        EXPECT_EQ(confirm->Width, 420);
        // The screen's middle is at 512 and half the width of 420 is 210, which puts the left edge
        // at 302.
        EXPECT_EQ(confirm->Rect.left, 512 - 210);
        EXPECT_EQ(confirm->Rect.top, 384 - confirm->Height / 2);
        EXPECT_EQ(confirm->POKButton->Rect.right, confirm->ClientArea.right - 15);
        EXPECT_EQ(confirm->PCancelButton->Rect.left, confirm->ClientArea.left + 15);
        EXPECT_EQ(confirm->POKButton->ClickSound, SOUND_HEAVYCLICK);
        EXPECT_TRUE(GUI_GetWindowManager().HasModal());
        // Deleted directly and not answered: the destructor alone has to clear PTheWindow.
        delete confirm;
        EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);

        // Message widths: at least 400, else the shown title's length plus 104.
        GetGame().SetFont(APP_Game::FONT_EXTRABOLD_LARGE);
        const std::string longTitle = "The quarterly statement of the treasury";
        const int longLength = text.GetStringLength(longTitle);
        // Without this the long title could fall under the minimum of 400, and the last two cases
        // would not test the title's length.
        ASSERT_GT(longLength + 104, 400);
        struct Width
        {
            std::string Title;
            int Expected;
        };
        // WIDEKEY is short but translates to the long title, so its case shows that the width
        // follows the text shown and not the key.
        std::ofstream(ui.Home() + "/wide.ini") << "[strings]\nWIDEKEY = " << longTitle << "\n";
        GTranslation::AddStrings("strings", ui.Home() + "/wide.ini");
        const Width widths[] = {{"Hi", 400}, {longTitle, longLength + 104}, {"WIDEKEY", longLength + 104}};
        for (const Width& w : widths)
        {
            GUI_Message::Create(w.Title, "A short note.");
            EXPECT_EQ(GUI_Message::PTheWindow->Width, w.Expected) << w.Title;
        }
        // The loop's last message was made with the key WIDEKEY, so the bar must hold the
        // translation, and hold it whole.
        EXPECT_EQ(GUI_Message::PTheWindow->TitleBar.Title, longTitle);
        EXPECT_EQ(GUI_GetWindowManager().Modals.size(), 1u) << "a second message replaces the first";
        delete GUI_Message::PTheWindow;

        // A picture message without a button is 40 pixels less tall.
        GUI_ImageMessage::Create("ui_popup_event.dds", "Title", "Short.", "OK_KEY", OnAct);
        const int withButton = GUI_ImageMessage::PTheWindow->Height;
        // The sum is 312, so the same box without its button must come to 272.
        EXPECT_EQ(withButton, 56 + 16 + 200 + 40);
        GUI_ImageMessage::Create("ui_popup_event.dds", "Title", "Short.", "OK_KEY", nullptr);
        EXPECT_EQ(GUI_ImageMessage::PTheWindow->Height, withButton - 40);
        EXPECT_EQ(GUI_ImageMessage::PTheWindow->PButton, nullptr);
        delete GUI_ImageMessage::PTheWindow;
    }
    ui.StepFrames(1);
}

// Answers the boxes as a player would and reads from the counters which action ran, and from
// PTheWindow whether the box closed.
TEST(Dialogs, AnswersRunTheRightActions)
{
    WidgetScreen screen;
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    // Both helpers look the dialog up at each call, because every question is a new dialog with
    // buttons of its own.
    auto ok = [] { return GUI_ConfirmDialog::PTheWindow->POKButton->Rect; };
    auto cancel = [] { return GUI_ConfirmDialog::PTheWindow->PCancelButton->Rect; };

    GUI_ConfirmDialog::Create("Proceed?", "Question", OnConfirm, OnCancel);
    ClickCentre(ui, cancel());
    EXPECT_EQ(Cancelled, 1);
    EXPECT_EQ(Confirmed, 0);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);

    // Without a cancel action, Cancel only closes.
    GUI_ConfirmDialog::Create("Proceed?", "Question", OnConfirm, nullptr);
    // Answer skips the null action and still goes on to close the dialog.
    ClickCentre(ui, cancel());
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);

    // A chained question stays open after the first one's OK.
    Confirmed = 0;
    GUI_ConfirmDialog::Create("Proceed?", "Question", AskAgain, OnCancel);
    // AskAgain replaces the dialog while Answer is still running. The new question has a later
    // serial, so Answer leaves it open.
    ClickCentre(ui, ok());
    EXPECT_EQ(Confirmed, 1);
    ASSERT_NE(GUI_ConfirmDialog::PTheWindow, nullptr);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow->Text, "And are you quite sure?");
    // The second question carries OnConfirm itself, so its OK raises the count from 1 to 2 and
    // asks nothing further.
    ClickCentre(ui, ok());
    EXPECT_EQ(Confirmed, 2);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);

    // The close button and Escape run no action, for every box.
    Confirmed = Cancelled = Acted = 0;
    GUI_ConfirmDialog::Create("Proceed?", "Question", OnConfirm, OnCancel);
    // GUI_Dialog::Draw is what puts the close button in its corner, so a frame has to run before
    // its rectangle can be clicked.
    ui.StepFrames(1);
    ClickCentre(ui, GUI_ConfirmDialog::PTheWindow->PCloseButton->Rect);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    GUI_ConfirmDialog::Create("Proceed?", "Question", OnConfirm, OnCancel);
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    GUI_ImageMessage::Create("ui_popup_event.dds", "Title", "Text.", "OK_KEY", OnAct);
    ui.StepFrames(1);
    ClickCentre(ui, GUI_ImageMessage::PTheWindow->PCloseButton->Rect);
    EXPECT_EQ(GUI_ImageMessage::PTheWindow, nullptr);
    GUI_ImageMessage::Create("ui_popup_event.dds", "Title", "Text.", "OK_KEY", OnAct);
    ui.PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(GUI_ImageMessage::PTheWindow, nullptr);
    // The counters only go up after the reset above, so a sum of zero means that none of the three
    // actions ran.
    EXPECT_EQ(Confirmed + Cancelled + Acted, 0);

    // The picture message's button runs its action and closes it.
    GUI_ImageMessage::Create("ui_popup_event.dds", "Title", "Text.", "OK_KEY", OnAct);
    ClickCentre(ui, GUI_ImageMessage::PTheWindow->PButton->Rect);
    EXPECT_EQ(Acted, 1);
    EXPECT_EQ(GUI_ImageMessage::PTheWindow, nullptr);

    // A null OK action is reported and OK then only closes.
    ui.ExpectReport("PFunc");
    // The constructor reports the null action under the name PFunc and carries on, so the dialog
    // opens and Answer has nothing to run.
    GUI_ConfirmDialog::Create("Proceed?", "Question", nullptr, nullptr);
    ClickCentre(ui, ok());
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    EXPECT_FALSE(GUI_GetWindowManager().DialogActive());
}

// Compares the brightness of places in and around the dialog with each other, and expects an exact
// colour only of the backdrop.
TEST(Dialogs, ConfirmationOnScreen)
{
    constexpr int W = 800, H = 600;
    WidgetScreen screen;
    UIHarness ui(W, H);
    ASSERT_TRUE(ui.Start());
    GUI_ConfirmDialog::Create("Close the border crossings for the winter?", "Borders", OnConfirm, OnCancel);
    // The pointer waits in the screen's corner, outside the dialog, so that no button is drawn as
    // hovered.
    ui.MoveMouse(5, 5);
    ui.StepFrames(2, UIHarness::Frames::Drawn);
    ui.SaveShot("confirmation");
    const RECT r = GUI_ConfirmDialog::PTheWindow->Rect;
    const Colour backdrop{0x40, 0x60, 0x80};
    // A point 70 below the top lies under the title band, which ends at 40, and above the text,
    // which starts at 56 + 18 = 74, so it meets the plain frame.
    const Colour centre = ui.PixelAt((r.left + r.right) / 2, r.top + 70);
    const Colour border = ui.PixelAt(r.left + 2, (r.top + r.bottom) / 2);
    // A point 20 out from the edge is bare backdrop, while the ones 4 out fall on the shadow.
    const Colour outside = ui.PixelAt(r.right + 20, (r.top + r.bottom) / 2);
    const Colour shadow = ui.PixelAt(r.right + 4, (r.top + r.bottom) / 2);
    const Colour shadowBelow = ui.PixelAt((r.left + r.right) / 2, r.bottom + 4);
    ui.CheckProbes(
        {{r.right + 20, (r.top + r.bottom) / 2, backdrop}, {(r.left + r.right) / 2, r.top - 10, backdrop}});
    EXPECT_NE(Brightness(centre), Brightness(backdrop)) << "the dialog covers the backdrop";
    EXPECT_NE(Brightness(border), Brightness(centre)) << "the frame's border differs from its centre";
    EXPECT_LT(Brightness(shadow), Brightness(outside)) << "the shadow darkens what it covers, at the right";
    EXPECT_LT(Brightness(shadowBelow), Brightness(outside)) << "and below";
    // The close button's cell differs from the plain frame beside it.
    const RECT close = GUI_ConfirmDialog::PTheWindow->PCloseButton->Rect;
    EXPECT_EQ(close.right, r.right - 10);
    EXPECT_EQ(close.top, r.top + 10);
    // Samples every second pixel both ways, at most 32 by 32 of the cell's 64 by 64, and stops at
    // the first that differs from the plain centre.
    bool marked = false;
    for (int y = close.top; y < close.bottom && !marked; y += 2)
        for (int x = close.left; x < close.right && !marked; x += 2)
            marked = Brightness(ui.PixelAt(x, y)) != Brightness(centre);
    EXPECT_TRUE(marked) << "the close button draws something in its cell";
    delete GUI_ConfirmDialog::PTheWindow;
}

// Opens the plain dialog and the three ready-made boxes together, with a tooltip from a button
// outside them, then closes them in one call.
TEST(Dialogs, EveryBoxOnOneScreenWithATooltip)
{
    WidgetScreen screen;
    UIHarness ui(1024, 768);
    ASSERT_TRUE(ui.Start());
    auto* archive = new GUI_ButtonText("Archive", OnAct, 0);
    archive->SetPosition(20, 700, 220, 740);
    archive->SetRawTooltip("Opens the archive of past decisions", 0);
    screen.AddButton(archive);
    {
        RenderLocked lock;
        // The constructor adds the dialog to the window manager, so making it is enough to have it
        // drawn.
        auto* plain = new GUI_Dialog(true);
        plain->SetPosition(20, 20, 340, 220);
        plain->SetRawTitle("A plain dialog");
        GUI_ImageMessage::Create("ui_popup_event.dds", "Floods in the south",
                                 "The river has burst its banks and three towns ask for help.", "Archive",
                                 OnAct);
        GUI_Message::Create("Budget", "The treasury has closed the year with a small surplus.");
        GUI_ConfirmDialog::Create("Send the army to help?", "Relief", OnConfirm, OnCancel);
    }
    // This point lies inside the archive button, which spans 20 to 220 by 700 to 740, so its
    // tooltip comes up during the frames that follow.
    ui.MoveMouse(100, 720);
    ui.StepFrames(10, UIHarness::Frames::Drawn);
    ui.SaveShot("every_box");
    const RECT tip = archive->PTooltip->Rect;
    EXPECT_EQ(archive->State, 1) << "outside the modal boxes the screen's own button still hovers";
    // The tooltip's border lies outside its rectangle: a light line one pixel to the left and a
    // dark one a pixel further out.
    ui.CheckProbes({{tip.left - 1, tip.top, {235, 235, 235}}, {tip.left - 2, tip.top, {31, 31, 31}}});
    // The null pointers checked next show that the boxes were destroyed and not merely hidden.
    GUI_GetWindowManager().CloseAllDialogs();
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);
    EXPECT_EQ(GUI_Message::PTheWindow, nullptr);
    EXPECT_EQ(GUI_ImageMessage::PTheWindow, nullptr);
    EXPECT_FALSE(GUI_GetWindowManager().HasModal());
}
