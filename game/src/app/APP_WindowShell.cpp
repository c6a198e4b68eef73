#include "APP_WindowShell.h"

#include "APP_Game.h"
#include "GDebugEngine.h"
#include "GEngine.h"
#include "GUI_AchievementScreen.h"
#include "GUI_ChooseMission.h"
#include "GUI_Compass.h"
#include "GUI_CustomiseMission.h"
#include "GUI_Game.h"
#include "GUI_LoadGame.h"
#include "GUI_LoadingScreen.h"
#include "GUI_MainMenu.h"
#include "GUI_Mods.h"
#include "GUI_Options.h"
#include "GUI_SplashScreen.h"
#include "app_sdlmain.h"

#include <SDL.h>

APP_WindowShell::APP_WindowShell() = default;

GUI_GameModeBase* APP_WindowShell::ModeObject(int mode)
{
    if (mode < 0 || mode > 10)
        return nullptr;
    if (Overrides[static_cast<size_t>(mode)])
        return Overrides[static_cast<size_t>(mode)];
    switch (mode)
    {
    case APP_Game::MODE_SPLASH:
        return &GUI_GetSplashScreen();
    case APP_Game::MODE_ACHIEVEMENTS:
        return &GUI_GetAchievementsScreen();
    case APP_Game::MODE_GAME:
        return &GUI_GetGame();
    case APP_Game::MODE_MAINMENU:
        return &GUI_GetMainMenu();
    case APP_Game::MODE_OPTIONS:
        return &GUI_GetOptions();
    case APP_Game::MODE_CHOOSEMISSION:
        return &GUI_GetChooseMission();
    case APP_Game::MODE_CUSTOMISEMISSION:
        return &GUI_GetCustomiseMission();
    case APP_Game::MODE_LOADGAME:
        return &GUI_GetLoadGame();
    case APP_Game::MODE_LOADINGSCREEN:
        return &GUI_GetLoadingScreen();
    case APP_Game::MODE_MODS:
        return &GUI_GetMods();
    default:
        return &GUI_GetCompass();
    }
}

void APP_WindowShell::SetModeObject(int mode, GUI_GameModeBase* object)
{
    if (mode >= 0 && mode <= 10)
        Overrides[static_cast<size_t>(mode)] = object;
}

void APP_WindowShell::SetGameMode(int mode)
{
    APP_Game& game = GetGame();
    GUI_GameModeBase* next = ModeObject(mode);
    if (mode == APP_Game::MODE_MAINMENU)
    {
        // Initialised before anything else happens to it, once.
        if (GUI_MainMenu* menu = dynamic_cast<GUI_MainMenu*>(next); menu && !menu->BInitialised)
            menu->Initialize();
    }
    if (next && next != game.PCurrentMode)
    {
        if (game.PCurrentMode)
            game.PCurrentMode->Deactivate();
        game.PCurrentMode = next;
        GEngine* engine = GEngine::GetEngine();
        engine->LockRenderer("app_game", __LINE__);
        next->Resize();
        next->Activate();
        engine->UnlockRenderer();
    }
    GAssert(game.PCurrentMode != nullptr, "app_game", __LINE__, "PCurrentMode");
}

void APP_WindowShell::ReleaseResources()
{
    BActive = false;
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void APP_WindowShell::MarkForRelaunch()
{
    BSilentRestart = true;
}

APP_WindowShell& APP_GetWindowShell()
{
    static APP_WindowShell shell;
    return shell;
}
