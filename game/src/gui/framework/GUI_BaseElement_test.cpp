// The base element's geometry and name registry, and the mode base's keyboard holder. No
// window is needed: the screen size is the engine's recorded mode.
#include "GEngine.h"
#include "GUI_BaseElement.h"
#include "GUI_GameModeBase.h"
#include "GUI_WindowBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A call of the four-value SetPosition with the rectangle and size it has to leave behind.
struct PositionCase
{
    float Left, Top, Right, Bottom;
    RECT Rect;
    int Width, Height;
};

TEST(BaseElement, SetPositionTruncatesTowardZeroAndTakesSizeFromTheFloatDifference)
{
    // In the first case 10.6 - 0.7 = 9.9 gives a Width of 9 though the edges are 10 apart. In the
    // last the height is 7.1 - 2.9 = 4.2, so 4, while the truncated edges 2 and 7 are 5 apart.
    const PositionCase cases[] = {
        {0.7f, 0, 10.6f, 4, {0, 0, 10, 4}, 9, 4},     // Width one less than right - left
        {-0.5f, -0.5f, 10, 10, {0, 0, 10, 10}, 10, 10}, // toward zero, not floor
        {-10.5f, 2.9f, -0.2f, 7.1f, {-10, 2, 0, 7}, 10, 4},
    };
    for (const PositionCase& c : cases)
    {
        GUI_BaseElement element;
        element.SetPosition(c.Left, c.Top, c.Right, c.Bottom);
        EXPECT_TRUE(EqualRect(&element.Rect, &c.Rect))
            << c.Left << "," << c.Top << ": " << element.Rect.left << "," << element.Rect.top << ","
            << element.Rect.right << "," << element.Rect.bottom;
        EXPECT_EQ(element.Width, c.Width);
        EXPECT_EQ(element.Height, c.Height);
    }
}

TEST(BaseElement, SizeReachesTheRectangleOnlyThroughTheNextMoveOrCentring)
{
    GEngine::GetEngine()->CurrentMode = GEngine::VideoMode(1025, 769);
    GUI_BaseElement element;
    element.SetPosition(10, 20, 30, 40);
    element.SetSize(101.9f, 51.2f);
    RECT unchanged{10, 20, 30, 40};
    EXPECT_TRUE(EqualRect(&element.Rect, &unchanged));

    element.SetPosition(5.5f, 6.5f);
    RECT moved{5, 6, 106, 57}; // trunc(101 + 5.5), trunc(51 + 6.5)
    EXPECT_TRUE(EqualRect(&element.Rect, &moved));

    element.PlaceCentral();
    // Halves are taken in whole numbers: 512 - 50 = 462 and 384 - 25 = 359, then 101 and 51 are
    // added for the right and bottom.
    RECT central{462, 359, 563, 410};
    EXPECT_TRUE(EqualRect(&element.Rect, &central))
        << element.Rect.left << "," << element.Rect.top << "," << element.Rect.right << "," << element.Rect.bottom;
}

TEST(BaseElement, PtInsideIncludesTheTopLeftEdgesOnly)
{
    GUI_BaseElement element;
    // Inside means x from 10 up to but not including 30, and y from 20 up to but not including 40,
    // after truncation, so 29.9 counts as 29.
    element.SetPosition(10, 20, 30, 40);
    struct
    {
        float X, Y;
        bool Inside;
    } cases[] = {
        {10, 20, true}, {29.9f, 39.9f, true}, {30, 25, false}, {15, 40, false},
        {9.9f, 25, false}, // truncated to 9
    };
    for (const auto& c : cases)
        EXPECT_EQ(element.PtInside(c.X, c.Y), c.Inside) << c.X << "," << c.Y;
}

TEST(BaseElement, TheNameRegistryKeepsTheOrderOfTheLatestNaming)
{
    // The registry is static and may hold elements named elsewhere; the size checks below need it
    // to start empty.
    GUI_BaseElement::NamedElements.clear();
    GUI_BaseElement first, second, unnamed;
    EXPECT_EQ(GUI_BaseElement::GetByName(""), nullptr); // a never-named element is not listed

    first.SetName("twin");
    second.SetName("twin");
    EXPECT_EQ(GUI_BaseElement::GetByName("twin"), &first);
    first.SetName("twin"); // renaming moves it to the end
    EXPECT_EQ(GUI_BaseElement::GetByName("twin"), &second);
    EXPECT_EQ(GUI_BaseElement::GetByName("Twin"), nullptr);
    // Two entries, not three: renaming moved the entry of the first element instead of adding
    // another.
    EXPECT_EQ(GUI_BaseElement::NamedElements.size(), 2u);

    {
        GUI_BaseElement empty;
        empty.SetName("");
        EXPECT_EQ(GUI_BaseElement::GetByName(""), &empty);
        auto gone = std::make_unique<GUI_BaseElement>();
        gone->SetName("gone");
        // Destruction has to take the element out of the list, or the lookup would read a deleted
        // object.
        gone.reset();
        EXPECT_EQ(GUI_BaseElement::GetByName("gone"), nullptr);
    }
    EXPECT_EQ(GUI_BaseElement::GetByName(""), nullptr);
    EXPECT_EQ(GUI_BaseElement::NamedElements.size(), 2u);
}

// Records the keys and characters that reach it, so a test can tell which window got them.
class KeyWindow : public GUI_WindowBase
{
  public:
    void HandleKey(unsigned int scancode) override { Keys.push_back(scancode); }
    void HandleCharacter(char c) override { Characters += c; }
    std::vector<unsigned int> Keys;
    std::string Characters;
};

TEST(GameModeBase, KeysReachOnlyTheWindowThatHoldsTheKeyboard)
{
    GUI_GameModeBase mode;
    KeyWindow box, other;
    mode.HandleKey(4); // nobody holds it: nothing happens
    mode.SetKeyboardHandler(&box);
    mode.HandleKey(5);
    mode.HandleCharacter('a');
    mode.FreeKeyboardHandler(&other); // not the holder: no change
    mode.HandleKey(6);
    mode.Deactivate(); // leaving the screen frees the keyboard
    mode.HandleKey(7);
    mode.HandleCharacter('b');
    // Key 4 came before there was a holder and 7 after Deactivate had dropped it. Key 6 still
    // arrived because a window that is not the holder cannot free the keyboard.
    EXPECT_EQ(box.Keys, (std::vector<unsigned int>{5, 6}));
    EXPECT_EQ(box.Characters, "a");
    EXPECT_TRUE(other.Keys.empty());

    // After Deactivate the keyboard can be taken again; this time the holder itself lets go, which
    // must clear the pointer.
    mode.SetKeyboardHandler(&box);
    mode.FreeKeyboardHandler(&box);
    EXPECT_EQ(mode.PKeyboardHandler, nullptr);
}
} // namespace
