// The game object's windowed part: start-up with its window, the fonts, the frame, the
// screen modes' input, the screenshot, the resize and the preferences.
#include "APP_Game.h"

#include "APP_BitmapFolders.h"
#include "APP_ConfirmDialog.h"
#include "APP_Input.h"
#include "APP_LoadingScreen.h"
#include "APP_ModSupport.h"
#include "APP_Options.h"
#include "APP_PleaseWaitBox.h"
#include "APP_RenderHooks.h"
#include "APP_WindowShell.h"
#include "AtomicWrite.h"
#include "GClock.h"
#include "GCommandLine.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GFile.h"
#include "GInterfaceRandom.h"
#include "GRandom.h"
#include "GTimer.h"
#include "GUI_ConfirmDialogHooks.h"
#include "GUI_Cursor.h"
#include "GUI_Flag.h"
#include "GUI_Fonts.h"
#include "GUI_GameBackground.h"
#include "GUI_GameModeBase.h"
#include "GUI_LoadingScreen.h"
#include "GUI_MusicManager.h"
#include "GUI_ParticleManager.h"
#include "GUI_PleaseWaitHooks.h"
#include "GUI_ScreenHooks.h"
#include "GUI_ShaderManager.h"
#include "GUI_SoundHooks.h"
#include "GUI_Sounds.h"
#include "GUI_TextureCache.h"
#include "GUI_Transition.h"
#include "GUI_TransitionHooks.h"
#include "GUI_Tutorial.h"
#include "GUI_TutorialHooks.h"
#include "GUI_WindowManager.h"
#include "GVertexBuffer.h"
#include "IniLoader.h"
#include "LibTextEngine.h"
#include "PlatformUtils.h"
#include "SIM_Simulation.h"
#include "SIM_Statistics.h"
#include "TextureHistory.h"
#include "app_sdlmain.h"

#include <SDL.h>

#include <algorithm>

namespace
{
constexpr const char* GAME_WINDOW_SOURCE = "app_game";


constexpr int SCANCODE_RETURN = 40;
constexpr int SCANCODE_F8 = 65;

// Pictures are sought in the engine's bitmap folders; mods register theirs through this.
class EngineBitmapFolders : public APP_BitmapFolders
{
  public:
    void AddBitmapDirectories(const std::string& folder) override
    {
        GEngine::GetEngine()->AddBitmapDirectories(folder);
    }
};

std::string GuardPath()
{
    return GetGame().UserDirectory + "/firstruncrash.txt";
}

void CreateScreenTargets(APP_Game& game)
{
    GEngine* engine = GEngine::GetEngine();
    game.RenderTargetWidth = GEngine::GetRenderTargetDimension(engine->CurrentMode.Width);
    game.RenderTargetHeight = GEngine::GetRenderTargetDimension(engine->CurrentMode.Height);
    engine->CreateRenderTarget(game.RenderTargetWidth, game.RenderTargetHeight, "rt_transition", false);
    engine->CreateRenderTarget(game.RenderTargetWidth, game.RenderTargetHeight, "rt_iconcache", true);
}
} // namespace

void APP_Game::ChooseWindowSize(int desktopWidth, int desktopHeight, int& width, int& height)
{
    double ratio = desktopHeight > 0 ? static_cast<double>(desktopWidth) / desktopHeight : 0;
    if (ratio > 1.3334)
    {
        width = desktopWidth < 1441 ? 1280 : 1440;
        height = desktopWidth < 1441 ? 800 : 900;
    }
    else
    {
        width = desktopWidth < 1281 ? 1024 : 1280;
        height = desktopWidth < 1281 ? 768 : 960;
    }
}

bool APP_Game::InitApp()
{
    if (UserDirectory.empty() && !InitDirectories())
        return false;
    GetDebug().Initialise(LogDirectory);
    GetDebug().Debug("Game version: %s", Version.c_str());
    APP_SetGameShell(&APP_GetWindowShell());

    GEngine::VideoMode mode(0, 0, 0, "UNDEFINED");
    bool windowed = false;
    if (GFile::FileExists(GetGame().PrefsPath()))
    {
        IniLoader prefs;
        prefs.LoadSection("prefs", GetGame().PrefsPath());
        mode.Width = prefs.GetValueI("width");
        mode.Height = prefs.GetValueI("height");
        int display = prefs.GetValueI("display");
        mode.Display = display < 0 ? 0u : static_cast<unsigned>(display);
        windowed = prefs.GetValueI("windowed") != 0;
        GetDebug().Debug("Loaded Config: %dx%d@%d [%s]", mode.Width, mode.Height, static_cast<int>(mode.Display),
                         windowed ? "windowed" : "fullscreen");
    }
    int displays = SDL_GetNumVideoDisplays();
    if (static_cast<int>(mode.Display) >= displays)
        mode.Display = 0;

    int desktopWidth = 0, desktopHeight = 0;
    GEngine* engine = GEngine::GetEngine();
    engine->GetDesktopSize(static_cast<int>(mode.Display), desktopWidth, desktopHeight);
    ChooseWindowSize(desktopWidth, desktopHeight, mode.Width, mode.Height);
    // The table's size may not fit a small desktop (1280 x 720, 1024 x 600).
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(static_cast<int>(mode.Display), &usable) == 0 && usable.w > 0 && usable.h > 0)
    {
        mode.Width = std::min(mode.Width, usable.w);
        mode.Height = std::min(mode.Height, usable.h);
    }

    // Present when the last start died while opening its window and device.
    if (GFile::FileExists(GuardPath()))
    {
        GetDebug().ErrorOut("First run crash detected, switching to windowed mod automagically");
        windowed = true;
        WritePrefs(mode, true);
    }
    else if (FILE* guard = fopen(GuardPath().c_str(), "wb"))
        fclose(guard);

    engine->Initialise("Palvane", mode, windowed, nullptr);
    // From here the model's jobs lock the engine and find its textures.
    SIM_SetRenderHooks(&APP_GetRenderHooks());
    const bool randomStart = APP_GetOptions().GetBool("OPTIONS_RANDOMSTART");
    SIM_Simulation::SeedStreamsAsAtStart();
    // The screens draw from a stream of their own, so that they never move the game's.
    GInterfaceRandom::Srand(randomStart ? static_cast<unsigned int>(PlatformUtils::GetTicks()) : 1u);

    if (!Init3D())
        return false;
    PlatformUtils::RemoveFile(GuardPath());

    // This start's user folder: an earlier start in the process (the UI tests') held another's.
    SIM_GetStatistics().Reload();
    GUI_ParticleManager::Open();
    // From here on the model's transitions and flag are the screens' own.
    static GUI_TransitionHooks transitionHooks;
    SIM_SetTransitionHooks(&transitionHooks);
    static GUI_ScreenHooks screenHooks;
    screenHooks.Install();
    if (!InitText())
        return false;
    // From here on the jobs run behind the drawn loading screen, and the update check behind
    // the real please-wait box, with its question in a real dialog.
    APP_SetLoadingScreen(&GUI_GetLoadingScreen());
    static GUI_PleaseWaitHooks pleaseWait;
    APP_SetPleaseWaitBox(&pleaseWait);
    static GUI_ConfirmDialogHooks confirmDialog;
    APP_SetConfirmDialog(&confirmDialog);

    GetInput().Initialise();
    // From the first input on, the framework's buttons answer to the tutorial's gate.
    GUI_SetGuide(&GUI_GetTutorial());
    GUI_GetSounds().Initialise();
    // From here on a script's "PlaySound" and the turn's mood reach the real player.
    GUI_SoundHooks::Install();
    // From here on the model's tutorial scripts and thread starts reach the screens.
    GUI_TutorialHooks::Install();
    GUI_GetTutorial().Initialise();

    if (GGetCommandLine().HasLine("-silent"))
    {
        int restart = static_cast<int>(APP_GetOptions().Get("RESTART_MODE"));
        SetGameMode(MODE_MAINMENU);
        if (restart == 1)
            SetGameMode(MODE_OPTIONS);
    }
    else
        SetGameMode(MODE_SPLASH);
    return true;
}

bool APP_Game::Init3D()
{
    GetDebug().DebugOut("Initialising 3D Engine");
    GEngine* engine = GEngine::GetEngine();
    if (!engine->Init3D())
    {
        GError("Failed to initialise 3D Engine", GAME_WINDOW_SOURCE, __LINE__);
        return false;
    }
    engine->LockRenderer(GAME_WINDOW_SOURCE, __LINE__);
    engine->AddBitmapDirectories("data/bitmaps");
    engine->AddBitmapDirectories(FriendPicturesDirectory);
    // From here on the mods' folders reach the engine; those of mods read before it are
    // registered now, after the game's own, in the mods' order.
    static EngineBitmapFolders folders;
    APP_SetBitmapFolders(&folders);
    for (const std::string& mod : APP_GetModSupport().EnabledFolders)
        engine->AddBitmapDirectories(mod + "/data/bitmaps");

    GetDebug().DebugOut("Initialising global vertex buffer");
    GVertexBuffer::GlobalVB.Initialise(5000, true);
    engine->CreateRenderTarget(512, 256, "rt_minister_compositor", true);
    GUI_GetShaderManager().LoadShaders("data/shaders/*.fx");
    GUI_GetTextureCache().Preload();
    CreateScreenTargets(*this);
    engine->UnlockRenderer();
    return true;
}

bool APP_Game::InitText()
{
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(GAME_WINDOW_SOURCE, __LINE__);
    LibTextEngine& text = GetTextEngine();
    text.Initialise();
    bool ok = true;
    for (const GUI_FontRow& font : GUI_FONT_TABLE)
    {
        LibFont* added = engine->BHighDPI ? text.AddFont(font.WidthFile, font.TextureX2, font.SizeX2, font.CellX2,
                                                         GUI_FONT_ROWS, GUI_FONT_COLUMNS)
                                          : text.AddFont(font.WidthFile, font.Texture, font.Size, font.Cell,
                                                         GUI_FONT_ROWS, GUI_FONT_COLUMNS);
        ok = added != nullptr && ok;
    }
    engine->UnlockRenderer();
    if (!ok)
    {
        PlatformUtils::MessageBox(PlatformUtils::ICON_ERROR, "Error",
                                  "Detected corrupted or missing files in install. Please reinstall Palvane to repair.",
                                  "Quit", "");
        return false;
    }
    return true;
}

void APP_Game::GameProc()
{
    GTimer timer;
    timer.StartTimer();
    GetInput().Process();
    GUI_GetCursor().SetCursorStyle(GUI_Cursor::CURSOR_ARROW);
    GUI_GetMusic().Process();
    GUI_GetSounds().Process();

    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(GAME_WINDOW_SOURCE, __LINE__);
    if (PCurrentMode)
        PCurrentMode->ProcessInput();
    GetTextureHistory().Reset();
    engine->BeginRender();
    if (PCurrentMode)
        PCurrentMode->Draw();
    GUI_GetTransition().Draw();
    engine->EndRender();
    NotifyFrameObserver();
    engine->Flip();
    engine->UnlockRenderer();

    // A frame that was not swapped did not wait for the retrace: it is paced by the clock.
    PaceFrame(timer, engine->BSwapWaitsForRetrace && engine->DrawsToWindow());
}

void APP_Game::PaceFrame(GTimer& timer, bool swapWaitsForRetrace)
{
    timer.Update();
    if (swapWaitsForRetrace)
    {
        if (timer.TotalTime < 16.0)
        {
            timer.Update();
            if (timer.TotalTime < 16.0)
                GClock::Sleep(1);
        }
        return;
    }
    constexpr double FRAME = 1000.0 / 60.0;
    if (timer.TotalTime < FRAME)
        GClock::Sleep(FRAME - timer.TotalTime);
}

void APP_Game::HandleKey(unsigned int scancode)
{
    if (scancode == SCANCODE_RETURN && GetInput().IsAltDown())
    {
        GEngine::GetEngine()->ToggleFullscreen();
        return;
    }
    if (scancode == SCANCODE_F8)
    {
        SaveScreenshot();
        return;
    }
    if (PCurrentMode)
        PCurrentMode->HandleKey(scancode);
}

void APP_Game::HandleCharacter(char character)
{
    if (PCurrentMode)
        PCurrentMode->HandleCharacter(character);
}

void APP_Game::CheckClick()
{
    if (PCurrentMode)
        PCurrentMode->CheckClick();
}

void APP_Game::CheckRightClick()
{
    if (PCurrentMode)
        PCurrentMode->CheckRightClick();
}

void APP_Game::MouseWheelUp()
{
    if (PCurrentMode)
        PCurrentMode->MouseWheelUp();
}

void APP_Game::MouseWheelDown()
{
    if (PCurrentMode)
        PCurrentMode->MouseWheelDown();
}

void APP_Game::SaveScreenshot()
{
    GUI_GetSounds().Play2DSound("qz_screenshot.ogg", 1.0f, false, false);
    GTimeParts now = PlatformUtils::GetTimePartsForNow(true);
    char name[512];
    snprintf(name, sizeof name, "/screenshot_%02d-%02d-%4d_%02d-%02d-%02d.jpg", now.Day, now.Month, now.Year,
             now.Hours, now.Minutes, now.Seconds);
    GEngine::GetEngine()->SaveScreenshot(ScreenshotDirectory + name, GEngine::IMAGEFORMAT_JPG);
}

void APP_Game::NotifyResized()
{
    GEngine* engine = GEngine::GetEngine();
    engine->LockRenderer(GAME_WINDOW_SOURCE, __LINE__);
    engine->NotifyResized();
    // The targets are remade only when their power-of-two size changes: each costs the
    // software renderer a cleared 8 MB texture, and the first full-screen resize of every
    // start keeps the size.
    if (GEngine::GetRenderTargetDimension(engine->CurrentMode.Width) != RenderTargetWidth ||
        GEngine::GetRenderTargetDimension(engine->CurrentMode.Height) != RenderTargetHeight)
    {
        engine->ReleaseTexture("rt_transition");
        engine->ReleaseTexture("rt_iconcache");
        CreateScreenTargets(*this);
    }
    if (PCurrentMode)
        PCurrentMode->Resize();
    GUI_GetWindowManager().Resize();
    GUI_GetTransition().Resize();
    GUI_GetGameBackground().Resize();
    GUI_GetFlag().Resize();
    engine->UnlockRenderer();
}

