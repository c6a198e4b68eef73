#pragma once
// A saved game of tests/fixtures/saves played from the player's save folder, as a player would
// load it: copied there under its own name, loaded by the game's loader, its loading screen
// clicked through and its turn's report closed.

#include "APP_Game.h"
#include "GUI_NextTurn.h"
#include "MainScreenSupport.h"
#include "SIM_LoadGame.h"
#include "UIHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace uitest
{
// The fixture save copied into the save folder, where the loader and the load window find it.
inline void CopyFixtureSave(const std::string& save)
{
    std::filesystem::copy_file(
        std::string(PALVANE_TEST_SOURCE_DIR) + "/tests/fixtures/saves/" + save + ".xml",
        GetGame().SaveDirectory + "/" + save + ".xml", std::filesystem::copy_options::overwrite_existing);
}

// The fixture save loaded and clicked into the main screen (below the middle of the loading
// screen), the report the load opens closed with its button, and the report's wipe run out.
inline void LoadFixtureSave(UIHarness& ui, const std::string& save)
{
    CopyFixtureSave(save);
    SIM_GetLoadGame().LoadGame(save);
    ASSERT_NO_FATAL_FAILURE(ClickThroughLoadingScreen(ui, ui.ScreenWidth / 2, ui.ScreenHeight - 100));
    if (GUI_NextTurn::PTheWindow)
        ui.ClickTextButton("NEXT_TURN_CONTINUE");
    ui.StepFrames(30);
}
} // namespace uitest
