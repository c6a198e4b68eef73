#pragma once
// The application object: the user's folders, the version, the standard text colours and the
// current screen mode. This part runs without a window; the window, the engine and the screen
// modes are reached through APP_GameShell, which the windowed program installs.

#include <cstdint>
#include <string>

class GUI_GameModeBase;

class APP_Game
{
  public:
    // Held, locked, in the user folder while the program runs.
    static constexpr const char* LOCK_FILE = "palvane.lock";

    enum GAMEMODE
    {
        MODE_SPLASH = 0,
        MODE_ACHIEVEMENTS = 1,
        MODE_GAME = 2,
        MODE_MAINMENU = 3,
        MODE_OPTIONS = 4,
        MODE_CHOOSEMISSION = 5,
        MODE_CUSTOMISEMISSION = 6,
        MODE_LOADGAME = 7,
        MODE_LOADINGSCREEN = 8,
        MODE_MODS = 9,
        MODE_COMPASS = 10,
        MODE_NONE = 11,
    };

    APP_Game();
    virtual ~APP_Game() { UnlockUserFolder(); }
    APP_Game(const APP_Game&) = delete;
    APP_Game& operator=(const APP_Game&) = delete;

    // Creates the user folder (private to the user) and its sub-folders and stores their
    // paths, then makes the program's resource folder the working folder, so that every
    // "data/..." path reads from it. The user folder is PALVANE_HOME, else
    // $XDG_DATA_HOME/palvane, else ~/.local/share/palvane (the home folder from HOME, else the
    // password database). The user folder is locked for the program's life, so that a second
    // program cannot play from it (and take over the first one's autosave). False when there
    // is no home folder, a folder could not be made or another program holds the lock: each
    // reported on the terminal and to the player, naming the folder.
    bool InitDirectories();
    // Lets the user folder go (at the end, or before another folder is taken).
    void UnlockUserFolder();

    // Stores the number and lets the shell make that mode current.
    void SetGameMode(int mode);
    // Sets "RESTART_MODE" and saves the options at once.
    void ScheduleRestart(int mode);
    // Shut-down: waits for a worker job first, holding no lock, so that no job can touch the
    // model or the engine after they are released; then the shell releases them.
    void ReleaseResources();
    void Restore3D();

    std::string UserDirectory;
    std::string LogDirectory;
    std::string SaveDirectory;
    std::string ScreenshotDirectory;
    std::string FriendPicturesDirectory;
    std::string PatchDirectory;
    std::string WebDebugDirectory;
    std::string ModDirectory;
    std::string OverridesDirectory;
    GUI_GameModeBase* PCurrentMode = nullptr; // not owned; set by the windowed shell
    int GameModeNumber = MODE_NONE;
    std::string Version = "1.28.5";
    float VersionNumber = 1.285f;
    // Packed with red in the low byte and alpha in the high byte.
    uint32_t ColorBlack = 0xff000000;
    uint32_t ColorDarkGrey = 0xff3d3d3d;
    uint32_t ColorMidGrey = 0xff6e6e6e;
    int RenderTargetWidth = 0;
    int RenderTargetHeight = 0;

  private:
    bool LockUserFolder(const std::string& folder);

    int LockFile = -1; // the open lock file, -1 for none
    std::string LockedFolder;
};

APP_Game& GetGame();
