#pragma once
// The fixture of the screen tests that start on a new game of the game's own content: the
// program started, the game begun through the harness's new-game road, and the pointer put in
// the top-left corner, where it rests on no window.

#include "UIHarness.h"

#include <gtest/gtest.h>

namespace uitest
{
class NewGameTest : public ::testing::Test
{
  protected:
    explicit NewGameTest(int width = 1280, int height = 800) : Ui(width, height) {}
    void SetUp() override
    {
        ASSERT_TRUE(Ui.Start());
        ASSERT_TRUE(Ui.StartNewGame());
        Ui.MoveMouse(5, 5);
    }
    // Declared first, so that the windows a test keeps go before the program closes.
    UIHarness Ui;
};
} // namespace uitest
