#pragma once
// The fixture of the widget tests that build their windows on the bare test screen: the screen
// made first, then the program started at the test's size.

#include "UIHarness.h"
#include "WidgetScreen.h"

#include <gtest/gtest.h>

namespace uitest
{
template <int Width, int Height> class WidgetScreenTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(Ui.Start()); }

    WidgetScreen Screen;
    UIHarness Ui{Width, Height};
};
} // namespace uitest
