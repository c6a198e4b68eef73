/*
 * Gives one run a throwaway home directory and hands back what the game reported to its error file
 * there. The calls go in order: Make creates the folder, Start points the environment at it and
 * opens the logs, Reported reads the lines, and Remove closes the logs and deletes everything.
 * Reported must come before Remove, which clears the path it reads.
 */
#include "HeadlessUserFolder.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "SIM_Achievements.h"
#include "SIM_Statistics.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

HeadlessUserFolder::~HeadlessUserFolder()
{
    Remove();
}

bool HeadlessUserFolder::Make(const std::string& prefix)
{
    std::error_code ec;
    // mkdtemp writes the final name over the X characters in place, so the pattern has to be a
    // modifiable string.
    std::string pattern = (fs::temp_directory_path(ec) / (prefix + "-XXXXXX")).string();
    if (ec || !mkdtemp(pattern.data()))
        return false;
    Home = pattern;
    return true;
}

bool HeadlessUserFolder::Start(const std::string& data)
{
    setenv("PALVANE_HOME", Home.c_str(), 1);
    setenv("PALVANE_DATA", data.c_str(), 1);
    setenv("PALVANE_NO_DIALOGS", "1", 1);
    APP_Game& game = GetGame();
    const bool folders = game.InitDirectories();
    GetDebug().Initialise(game.LogDirectory);
    BLogsOpen = true;
    Errors = game.LogDirectory + "/debug/errors.txt";
    // The player's records are this folder's, as a start of the program reads them, not those
    // a run before this one in the process left behind.
    if (folders)
    {
        SIM_GetStatistics().Reload();
        SIM_GetAchievements().Reload();
    }
    return folders;
}

std::vector<std::string> HeadlessUserFolder::Reported() const
{
    std::vector<std::string> lines;
    if (Errors.empty())
        return lines;
    std::ifstream file(Errors);
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return lines;
}

void HeadlessUserFolder::Remove()
{
    // The logs are closed before their folder is deleted. Home is cleared afterwards, so the
    // destructor's call after an explicit Remove does nothing.
    if (BLogsOpen)
        GetDebug().Shutdown();
    BLogsOpen = false;
    if (Home.empty())
        return;
    std::error_code ec;
    fs::remove_all(Home, ec);
    Home.clear();
    Errors.clear();
}
