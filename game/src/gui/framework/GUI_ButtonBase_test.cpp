// Buttons in a screen's own list and in windows, clicked for real through the program's input:
// the gate, the enabled and visible flags, hover, cropping, and the click paths whose action
// deletes the window the button lives in.
#include "GUI_ButtonBase.h"
#include "GUI_ButtonText.h"
#include "GUI_CloseButton.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_Cursor.h"
#include "GUI_FeatureManager.h"
#include "GUI_Message.h"
#include "GUI_Tooltip.h"
#include "GUI_WindowBase.h"
#include "UIHarness.h"
#include "WidgetScreen.h"
#include "WidgetScreenFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace uitest;

namespace
{
// Indexed by the button's user data: 0 counts the first button's actions, 1 the second's.
int Hits[2];
void Hit(unsigned long which)
{
    ++Hits[which];
}

constexpr RECT FIRST{100, 100, 200, 140};
constexpr RECT SECOND{150, 120, 250, 160};
// The point (170, 130) lies in both rectangles, since they share x 150 to 200 and y 120 to 140.
// Whichever button is asked first and takes the click decides the result.
constexpr int OVERLAP_X = 170, OVERLAP_Y = 130;

GUI_ButtonBase* Place(GUI_ButtonBase* button, RECT r)
{
    button->SetPosition(float(r.left), float(r.top), float(r.right), float(r.bottom));
    return button;
}

GUI_WindowBase* DoomedParent = nullptr;
// The callback carries no pointer, so the window to delete has to be put in DoomedParent before
// the click.
void DeleteParent(unsigned long)
{
    delete DoomedParent;
}
} // namespace

using Buttons = WidgetScreenTest<640, 480>;

TEST_F(Buttons, ClickTable)
{
    struct Case
    {
        const char* What;
        std::function<void(GUI_ButtonBase&, GUI_ButtonBase&)> Setup;
        // How often each button's action must have run after one click on the shared point.
        int First, Second;
    };
    const Case cases[] = {
        {"two overlapping buttons: the first added wins", [](GUI_ButtonBase&, GUI_ButtonBase&) {}, 1, 0},
        {"a gate that refuses the name: taken, but no action",
         [](GUI_ButtonBase& a, GUI_ButtonBase&)
         {
             a.SetName("first");
             // Listing another name is what makes the gate refuse "first". Both counts stay 0
             // because CheckClick still reports the click as taken, so the second button is not
             // offered it.
             GUI_GetFeatureManager().AddAllowedButton("other");
         },
         0, 0},
        {"a gate that allows the name",
         [](GUI_ButtonBase& a, GUI_ButtonBase&)
         {
             a.SetName("first");
             GUI_GetFeatureManager().AddAllowedButton("first");
         },
         1, 0},
        {"silent: the action still runs", [](GUI_ButtonBase& a, GUI_ButtonBase&) { a.BSilent = true; }, 1, 0},
        {"a null action", [](GUI_ButtonBase& a, GUI_ButtonBase&) { a.PCallback = nullptr; }, 0, 0},
        {"disabled: skipped, the next one takes it",
         [](GUI_ButtonBase& a, GUI_ButtonBase&) { a.BEnabled = false; }, 0, 1},
        {"hidden: skipped, the next one takes it",
         [](GUI_ButtonBase& a, GUI_ButtonBase&) { a.BVisible = false; }, 0, 1},
    };
    for (const Case& c : cases)
    {
        Hits[0] = Hits[1] = 0;
        // The cases that leave this list empty rely on an empty list letting buttons through.
        GUI_GetFeatureManager().ClearAllowedButtons();
        GUI_ButtonBase* first = Place(new GUI_ButtonBase(Hit, 0), FIRST);
        GUI_ButtonBase* second = Place(new GUI_ButtonBase(Hit, 1), SECOND);
        Screen.AddButton(first);
        Screen.AddButton(second);
        // Runs after both buttons are in the list, so a case changes live buttons just before the
        // click.
        c.Setup(*first, *second);
        Ui.Click(OVERLAP_X, OVERLAP_Y);
        EXPECT_EQ(Hits[0], c.First) << c.What;
        EXPECT_EQ(Hits[1], c.Second) << c.What;
        // Without this the next round's click would meet this round's buttons first, as the first
        // added wins.
        Screen.ClearButtons();
    }
    // The loop clears the names at the start of a round, so this covers what the final round may
    // have left.
    GUI_GetFeatureManager().ClearAllowedButtons();
}

TEST_F(Buttons, HoverOfDisabledAndHiddenButtons)
{
    GUI_ButtonBase* disabled = Place(new GUI_ButtonBase(Hit, 0), FIRST);
    disabled->BEnabled = false;
    // Process pings the tooltip outside its BEnabled test, so a disabled button can still explain
    // itself. The zero delay lets the fade show within a few frames.
    disabled->SetRawTooltip("Not now", 0);
    Screen.AddButton(disabled);
    Ui.MoveMouse(120, 110);
    Ui.StepFrames(4);
    EXPECT_EQ(disabled->State, 0);
    EXPECT_EQ(GUI_GetCursor().CursorStyle, GUI_Cursor::CURSOR_ARROW);
    EXPECT_GT(disabled->PTooltip->Opacity, 0.0f) << "a disabled button's tooltip still fades in";

    // Placed clear of FIRST, so the mouse leaves the disabled button when it moves here and the
    // hand cursor can come from this one alone.
    GUI_ButtonBase* hidden = Place(new GUI_ButtonBase(Hit, 1), RECT{300, 300, 400, 400});
    hidden->BVisible = false;
    Screen.AddButton(hidden);
    Ui.MoveMouse(350, 350);
    Ui.StepFrames(2);
    EXPECT_EQ(hidden->State, 1) << "a hidden button is still processed";
    EXPECT_EQ(GUI_GetCursor().CursorStyle, GUI_Cursor::CURSOR_HAND);
    Ui.Click(350, 350);
    EXPECT_EQ(Hits[1], 0);
}

TEST_F(Buttons, CroppingStartsAgainFromTheFullText)
{
    const std::string label = "A label far too long for a narrow button";
    // The text is no real translation key; the comparisons with label rely on the lookup handing
    // an unknown key back unchanged.
    GUI_ButtonText button(label, nullptr, 0);
    // A width of 80 leaves a LabelRoom of 68 after 6 pixels of padding on either side, too little
    // for this label.
    button.SetPosition(0, 0, 80, 30);
    button.CropTextToDots();
    EXPECT_NE(button.Text, label);
    EXPECT_EQ(button.Text.substr(button.Text.size() - 3), "...");
    // With 588 pixels of room the whole label returns, which works because cropping reads FullText
    // and not the shortened Text.
    button.SetPosition(0, 0, 600, 30);
    button.CropTextToDots();
    EXPECT_EQ(button.Text, label);
    // SetText replaces Text and leaves FullText alone, so another crop at this point would bring
    // the first label back.
    button.SetText("Another label, set without cropping at all");
    EXPECT_EQ(button.Text, "Another label, set without cropping at all");
    EXPECT_EQ(button.FullText, label);

    // Cropping measures in the label's own font and room: a label that just fits is whole, one
    // pixel less cuts it to what the room holds.
    GetGame().SetFont(GUI_ButtonText::LABEL_FONT);
    const std::string tab = "Voter groups";
    const int fits = GetTextEngine().GetStringLength(tab) + 2 * GUI_ButtonText::LABEL_PADDING;
    GUI_ButtonText exact(tab, nullptr, 0);
    EXPECT_EQ(exact.WidthForLabel(), fits);
    exact.SetPosition(0, 0, float(fits), 30);
    exact.CropTextToDots();
    EXPECT_EQ(exact.Text, tab);
    // One pixel less of width takes one pixel from LabelRoom, which was exactly the length of the
    // text.
    exact.SetPosition(0, 0, float(fits - 1), 30);
    exact.CropTextToDots();
    EXPECT_NE(exact.Text, tab);
    // Measures the result in the font it was cropped in, since lengths in another font would not
    // compare with LabelRoom.
    GetGame().SetFont(GUI_ButtonText::LABEL_FONT);
    EXPECT_LE(GetTextEngine().GetStringLength(exact.Text), exact.LabelRoom());

    // The button below is never given a position and so has no width, which trips the assertion in
    // CropTextToDots. The expected report has to be announced before it happens.
    Ui.ExpectReport("Width > 0");
    GUI_ButtonText empty("x", nullptr, 0);
    empty.CropTextToDots();
}

TEST_F(Buttons, ClickPathsThatDeleteTheirWindow)
{

    // A child window's button whose action deletes the parent.
    auto* parent = new GUI_WindowBase;
    parent->SetPosition(50, 50, 350, 350);
    parent->AddToGUI();
    auto* child = new GUI_WindowBase;
    child->SetPosition(60, 60, 300, 300);
    // Deleting the parent takes the child and the clicked button with it while that button's Click
    // is still running. Click must therefore touch no member after its callback.
    parent->AddChild(child);
    child->AddButton(Place(new GUI_ButtonBase(DeleteParent, 0), FIRST));
    DoomedParent = parent;
    Ui.Click(150, 120);
    EXPECT_TRUE(GUI_GetWindowManager().Windows.empty());

    // A dialog's OK deletes the dialog it belongs to.
    Hits[0] = 0;
    GUI_ConfirmDialog::Create("Go on?", "Question", Hit, nullptr);
    // Copied by value, because the click deletes the dialog and its button while the coordinates
    // come from this rectangle.
    RECT ok = GUI_ConfirmDialog::PTheWindow->POKButton->Rect;
    Ui.Click((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    EXPECT_EQ(Hits[0], 1);
    EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr);

    // A close button deletes its owner.
    GUI_Message::Create("Note", "Something happened.");
    Ui.StepFrames(1); // the close button is placed when the dialog is drawn
    // A copy again, as the owner and its close button are gone once the click has been handled.
    RECT close = GUI_Message::PTheWindow->PCloseButton->Rect;
    Ui.Click((close.left + close.right) / 2, (close.top + close.bottom) / 2);
    EXPECT_EQ(GUI_Message::PTheWindow, nullptr);
    EXPECT_FALSE(GUI_GetWindowManager().DialogActive());

    // A close button without an owner reports it and deletes nothing.
    Ui.ExpectReport("POwner");
    // Added to the screen's list and not through a window's AddButton, so POwner stays null.
    Screen.AddButton(Place(new GUI_CloseButton, SECOND));
    // The point (240, 150) is inside SECOND, where the close button was placed.
    Ui.Click(240, 150);
    EXPECT_EQ(Screen.Buttons.size(), 1u);
    // One more frame runs over the list, which would touch a dead pointer if the button had been
    // deleted but left in it.
    Ui.StepFrames(1);
}
