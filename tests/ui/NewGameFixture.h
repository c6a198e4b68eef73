#pragma once
// The fixture of the screen tests that start on a new game of the game's own content: the
// program started, the game begun through the harness's new-game road, and the pointer put in
// the top-left corner, where it rests on no window, or left where the road put it. A fixture
// that takes more steps calls SetUp first and stops on its fatal failure.

#include "UIHarness.h"

#include <gtest/gtest.h>

namespace uitest
{
class NewGameTest : public ::testing::Test
{
  protected:
    enum class Pointer
    {
        Parked,
        LeftAlone,
    };
    explicit NewGameTest(int width = 1280, int height = 800, Pointer pointer = Pointer::Parked)
        : Ui(width, height), PointerAtStart(pointer)
    {
    }
    void SetUp() override
    {
        ASSERT_TRUE(Ui.Start());
        ASSERT_TRUE(Ui.StartNewGame());
        if (PointerAtStart == Pointer::Parked)
            Ui.MoveMouse(5, 5);
    }
    // Declared first, so that the windows a test keeps go before the program closes.
    UIHarness Ui;
    Pointer PointerAtStart;
};
} // namespace uitest
