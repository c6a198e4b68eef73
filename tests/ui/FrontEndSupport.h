#pragma once
// Helpers for the tests that walk the front-end screens: the colours of the generated menu art,
// and the clicks and waits the road into a game repeats.

#include "GUI_Transition.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

namespace uitest
{
// Colours of the generated art: the title's accent stripe, a menu picture's disc and its
// hover form.
constexpr Colour MENU_ACCENT{0xD9, 0x82, 0x2B};
constexpr Colour MENU_DISC{0xFF, 0xFF, 0xFF};
// A point of a menu button's disc that no glyph covers, from the button's top-left corner.
constexpr int MENU_DISC_X = 64, MENU_DISC_Y = 18;
// The accent stripe of the title, from its top-left corner.
constexpr int STRIPE_LEFT = 200, STRIPE_RIGHT = 824, STRIPE_Y = 414;

inline void ClickCentre(UIHarness& ui, const RECT& r, UIHarness::Frames frames = UIHarness::Frames::NotDrawn)
{
    ui.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2, frames);
}

// Passes until no screen transition runs.
inline void WaitForTransition(UIHarness& ui)
{
    ASSERT_TRUE(
        ui.RunUntil([] { return !GUI_GetTransition().BInTransition; }, 600, UIHarness::Frames::Drawn));
}
} // namespace uitest
