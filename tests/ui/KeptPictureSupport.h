#pragma once
// Helpers for the tests of pictures kept with the backdrop: the frame once the kept picture is
// copied, and the frame the parts draw themselves, to compare byte for byte.

#include "GUI_GameBackground.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace uitest
{
// The picture is kept once two drawn frames are alike; a further frame copies it and fills
// nothing new (what names the still part in the failure).
inline std::vector<uint8_t> SettledKeptFrame(UIHarness& ui, const char* what)
{
    GUI_GameBackground& background = GUI_GetGameBackground();
    for (int i = 0; i < 3; ++i)
        ui.StepFrames(1, UIHarness::Frames::Drawn);
    const int fills = background.GetCacheFills();
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    EXPECT_EQ(background.GetCacheFills(), fills) << "the still " << what << " was drawn again";
    return ui.Frame();
}

// One frame with nothing kept: each part draws itself.
inline std::vector<uint8_t> OwnDrawnFrame(UIHarness& ui)
{
    GUI_GameBackground::BKeepPanels = false;
    ui.StepFrames(1, UIHarness::Frames::Drawn);
    GUI_GameBackground::BKeepPanels = true;
    return ui.Frame();
}
} // namespace uitest
