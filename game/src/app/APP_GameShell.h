#pragma once
// The window, the engine and the screen modes behind the game object. The windowed program
// installs them at start-up; without a window there are no modes to switch and nothing of
// the engine to release or rebuild.

class APP_GameShell
{
  public:
    virtual ~APP_GameShell() = default;
    // Makes the numbered screen mode current (the game object has already stored the number).
    virtual void SetGameMode(int mode) {}
    // Stops the windowed program: ends the main loop after its current pass. The release of
    // the mode, the shaders, the model and the engine follows the loop, once a worker job has
    // returned, so that no job runs into released state.
    virtual void ReleaseResources() {}
    // The program starts itself again with "-silent" once the loop has ended.
    virtual void MarkForRelaunch() {}
    // Rebuilds the device's resources after a lost device, the ministers' portraits first.
    virtual void Restore3D() {}
};

APP_GameShell& APP_GetGameShell();
// Installs the windowed shell; null puts back the one without a window. The object must live
// until it is replaced.
void APP_SetGameShell(APP_GameShell* shell);
