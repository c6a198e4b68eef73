#pragma once
// The application object: the user's folders, the version, the standard text colours and the
// current screen mode. The folders, the options and the mode number work without a window
// (APP_Game.cpp, in the windowless services); the start-up with its window, the frame, the
// screen modes and the keys are the windowed program's (APP_GameWindow.cpp), which installs
// APP_GameShell so that the windowless part reaches them.

#include <cstdint>
#include <string>

class GUI_GameModeBase;
class GUI_WindowBase;
class GTimer;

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
    enum FONTS
    {
        FONT_SEMIBOLD = 0,
        FONT_EXTRABOLD_LARGE = 1,
        FONT_BOLD = 2,
        FONT_EXTRABOLD = 3,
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
    // Stops the program: the windowed shell ends the main loop, after which the program
    // waits for a worker job and releases the mode, the shaders, the model and the engine.
    void ReleaseResources();
    void Restore3D();

    // The windowed program (APP_GameWindow.cpp).
    // The whole start-up after the folders; true when the program can run.
    bool InitApp();
    bool Init3D();
    bool InitText();
    // The font for the text queued after it; 0 to 3.
    void SetFont(int font);
    // One frame: input, the mode's input and drawing, the transition, the flip and the pacing.
    void GameProc();
    // Input from the input manager. Alt+Return and F8 are the game's own; the rest goes to
    // the current mode.
    void HandleKey(unsigned int scancode);
    void HandleCharacter(char character);
    void CheckClick();
    void CheckRightClick();
    void MouseWheelUp();
    void MouseWheelDown();
    void SetKeyboardHandler(GUI_WindowBase* window);
    void FreeKeyboardHandler(GUI_WindowBase* window);
    // F8: the next presented frame is written as JPEG into ScreenshotDirectory.
    void SaveScreenshot();
    // The window's size has changed.
    void NotifyResized();
    // Writes "prefs.ini"; mode is any video mode with Width, Height and Display.
    template <class VideoMode> void WritePrefs(const VideoMode& mode, bool windowed)
    {
        WritePrefs(mode.Width, mode.Height, mode.Display, windowed);
    }
    void WritePrefs(int width, int height, unsigned display, bool windowed);
    std::string PrefsPath() const { return UserDirectory + "/prefs.ini"; }
    // Marks the program for a relaunch with "-silent" and stops it.
    void SilentRestart();
    // The end of a frame started with timer.StartTimer(). When the swap waits for the
    // retrace, a frame under 16 ms gets at most one 1 ms sleep; otherwise the frame sleeps
    // until 1000/60 ms have passed, so that what counts frames keeps its speed.
    static void PaceFrame(GTimer& timer, bool swapWaitsForRetrace);
    // The window size for a desktop of that size, from the table of desktop shapes.
    static void ChooseWindowSize(int desktopWidth, int desktopHeight, int& width, int& height);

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
    // The resolution picker lists no mode below these.
    float MinimumDisplayHeight = 768;
    float MinimumDisplayWidth = 1024;
    // Set by ScheduleRestart; nothing reads it.
    bool BRestart = false;

  private:
    bool LockUserFolder(const std::string& folder);

    int LockFile = -1; // the open lock file, -1 for none
    std::string LockedFolder;
};

APP_Game& GetGame();
