#pragma once
// The once-a-day update check. When the splash screen gives way to the main menu it asks the
// update server, on the worker thread behind a please-wait box, whether a newer version exists;
// a patch the server names is downloaded into the user's "patches" folder. The main menu then
// asks the player, and a yes shows the folder that holds the patch and ends the program so
// that the player can install it. A downloaded patch is never run or opened by the program.

#include <atomic>
#include <string>

class APP_OnlineUpdater
{
  public:
    // Main thread, once, right after the main menu has been made current. Does nothing when no
    // update server is set or today's (UTC) check has been made; otherwise opens the
    // please-wait box and starts the job "OnlineUpdateThread".
    void StartupCheck();
    // Main thread, every frame of the main menu: once the job is done, ends it, closes the box
    // and, when a patch was downloaded, asks whether to install it.
    void ProcessThread();
    // The install question's confirm action: shows the patch folder and shuts the program down.
    static void OnInstallUpdate(unsigned long value);

    // The job, on the worker thread.
    void AsynchStartupThread();
    // Reads "lst_chk.ini" into the date fields and sets BCheckedToday; returns it.
    bool LoadDateLastChecked();
    // Writes today's UTC date to "lst_chk.ini"; false when it could not be written.
    bool SaveDateLastChecked();

    std::atomic<bool> BThreadDone{false};
    int LastCheckDay = 0;
    int LastCheckMonth = 0;
    int LastCheckYear = 0;
    bool BCheckedToday = false;
    // Written by the job before BThreadDone, read by the main thread after it.
    bool BPatchDownloaded = false;
    std::string PatchFile;
};

APP_OnlineUpdater& APP_GetOnlineUpdater();

// The job's thread function: runs the check of the updater that started it.
int OnlineUpdateThread(void* data);
