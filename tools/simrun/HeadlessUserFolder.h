#pragma once
// A user folder of one run's own for a game played without a window: a fresh temporary folder,
// so that the player's own options, statistics and achievements play no part, with the game's
// logs inside it. Removed, logs and all, at the end.

#include <string>
#include <vector>

class HeadlessUserFolder
{
  public:
    HeadlessUserFolder() = default;
    HeadlessUserFolder(const HeadlessUserFolder&) = delete;
    HeadlessUserFolder& operator=(const HeadlessUserFolder&) = delete;
    ~HeadlessUserFolder();

    // Makes the folder "<temporary folder>/<prefix>-XXXXXX"; false when it cannot be made.
    bool Make(const std::string& prefix);
    // Points the game at the folder (PALVANE_HOME) and at the data folder (PALVANE_DATA), with
    // modal boxes as log lines (PALVANE_NO_DIALOGS), sets up the game's folders, opens the
    // logs there and reads the player's statistics and achievements from it (none, the folder
    // being new). False when a folder cannot be used; the logs are opened all the same.
    bool Start(const std::string& data);
    // The lines reported to "debug/errors.txt" so far.
    std::vector<std::string> Reported() const;
    // Closes the logs and removes the folder with all it holds.
    void Remove();

    const std::string& Path() const { return Home; }

  private:
    std::string Home;
    std::string Errors;
    bool BLogsOpen = false;
};
