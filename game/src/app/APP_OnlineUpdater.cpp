/*
 * Splits one update check between two threads: the main thread decides whether a check is due,
 * opens the box and starts the job, while the worker asks the server and may fetch a patch. The
 * worker leaves its results in plain members and sets BThreadDone last. ProcessThread polls that
 * flag, and only then ends the job, closes the box and puts the question. Running is a bare
 * pointer, so the updater has to outlive its job.
 */
#include "APP_OnlineUpdater.h"

#include "APP_ConfirmDialog.h"
#include "APP_Game.h"
#include "APP_PleaseWaitBox.h"
#include "GDebugEngine.h"
#include "GTranslation.h"
#include "IniLoader.h"
#include "PlatformUtils.h"
#include "SIM_Server.h"
#include "SIM_ThreadManager.h"

namespace
{
// The updater whose job runs; set on the main thread before the job starts.
std::atomic<APP_OnlineUpdater*> Running{nullptr};

std::string CheckFile()
{
    return GetGame().UserDirectory + "/lst_chk.ini";
}
} // namespace

int OnlineUpdateThread(void*)
{
    if (APP_OnlineUpdater* updater = Running)
        updater->AsynchStartupThread();
    return 0;
}

bool APP_OnlineUpdater::LoadDateLastChecked()
{
    IniLoader ini;
    ini.LoadSection("config", CheckFile());
    LastCheckDay = ini.GetValueI("day");
    LastCheckMonth = ini.GetValueI("month");
    LastCheckYear = ini.GetValueI("year");
    GTimeParts now = PlatformUtils::GetTimePartsForNow(false);
    // Equality, not order: a stored date later than today also leads to a new check.
    BCheckedToday = LastCheckDay == now.Day && LastCheckMonth == now.Month && LastCheckYear == now.Year;
    return BCheckedToday;
}

bool APP_OnlineUpdater::SaveDateLastChecked()
{
    GTimeParts now = PlatformUtils::GetTimePartsForNow(false);
    IniLoader ini;
    ini.SectionName = "config";
    ini.AddEntry("day", now.Day);
    ini.AddEntry("month", now.Month);
    ini.AddEntry("year", now.Year);
    if (ini.SaveAsFile(CheckFile()))
        return true;
    GetDebug().Debug("Failed to write %s", CheckFile().c_str());
    return false;
}

void APP_OnlineUpdater::StartupCheck()
{
    SIM_Server& server = SIM_GetServer();
    server.LoadSettings();
    if (server.GetHost().empty())
    {
        GetDebug().DebugOut("No update server set: no update check");
        return;
    }
    // CheckFile() is built from this folder; an empty one would give "/lst_chk.ini", in the root
    // of the file system.
    if (GetGame().UserDirectory.empty())
    {
        GetDebug().DebugOut("No user folder: no update check");
        return;
    }
    if (LoadDateLastChecked())
        return;

    APP_GetPleaseWaitBox().Create();
    // Both are set before the thread exists: the job reads Running first, and a flag left true
    // would let ProcessThread end a job still at work.
    BThreadDone = false;
    Running = this;
    if (!SIM_GetThreadManager().StartNewThread(OnlineUpdateThread, "OnlineUpdateThread", nullptr))
    {
        // No job will close the box, so it is closed here.
        Running = nullptr;
        APP_GetPleaseWaitBox().Close();
    }
}

void APP_OnlineUpdater::AsynchStartupThread()
{
    // Before anything else: a failed check also counts as today's check.
    SaveDateLastChecked();
    SIM_Server& server = SIM_GetServer();
    server.OpenConnection();
    APP_GetPleaseWaitBox().SetText(GTranslation::GetString("PLEASEWAIT_CHECKINGUPDATES"));
    std::string answer = server.CheckUpdate(GetGame().VersionNumber);
    // The answer is either a patch name or plain text such as "You have the latest version". A
    // name like "../../evil.dmg" passes this search too, so IsPlainFileName has to decide before
    // it is used.
    if (answer.find(".dmg") != std::string::npos)
    {
        if (SIM_Server::IsPlainFileName(answer))
        {
            PatchFile = answer;
            APP_GetPleaseWaitBox().SetText(GTranslation::GetString("PLEASEWAIT_NEWPATCH"));
            if (server.DownloadUpdate(PatchFile))
                BPatchDownloaded = true;
        }
        else
        {
            GetDebug().Debug("Update server named an unusable patch file [%s]; ignored", answer.c_str());
        }
    }
    server.CloseConnection();
    // Stays last: once the main thread sees it, it reads BPatchDownloaded without a lock.
    BThreadDone = true;
}

void APP_OnlineUpdater::ProcessThread()
{
    if (!BThreadDone)
        return;
    SIM_GetThreadManager().EndThread();
    APP_GetPleaseWaitBox().Close();
    // Later frames now return at the top, so one job leads to at most one question.
    BThreadDone = false;
    Running = nullptr;
    if (BPatchDownloaded)
        APP_GetConfirmDialog().Create(GTranslation::GetString("PATCH_FOUND_MESSAGE"),
                                      GTranslation::GetString("PATCH_FOUND_TITLE"),
                                      &APP_OnlineUpdater::OnInstallUpdate, nullptr);
}

void APP_OnlineUpdater::OnInstallUpdate(unsigned long)
{
    // The patch is shown, not opened: installing it is the player's own step.
    if (!PlatformUtils::LaunchApplication("xdg-open", {GetGame().PatchDirectory}))
        GetDebug().DebugOut("Applying patch failed");
    GetGame().ReleaseResources();
}

APP_OnlineUpdater& APP_GetOnlineUpdater()
{
    static APP_OnlineUpdater updater;
    return updater;
}
