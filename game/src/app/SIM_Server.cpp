#include "SIM_Server.h"

#include "APP_Game.h"
#include "CSV.h"
#include "GBufferedFile.h"
#include "GDebugEngine.h"
#include "GInterfaceRandom.h"
#include "PlatformUtils.h"
#include "SIM_Internet.h"

#include <cstdlib>
#include <sys/stat.h>

namespace
{
// Reply lines are read up to this many characters; the rest of a longer line is dropped.
constexpr size_t REPLY_LINE_LIMIT = 2047;

bool PlainFileExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Env(const char* name)
{
    const char* value = getenv(name);
    return value ? value : "";
}
} // namespace

SIM_Server::SIM_Server()
{
    LoadSettings();
}

void SIM_Server::LoadSettings()
{
    Host = Env("PALVANE_UPDATE_HOST");
    Scheme = Env("PALVANE_UPDATE_SCHEME") == "http" ? "http://" : "https://";
}

void SIM_Server::SetTimeouts(long connectMs, long totalMs)
{
    ConnectTimeoutMs = connectMs;
    TotalTimeoutMs = totalMs;
}

void SIM_Server::OpenConnection()
{
    SIM_Internet& internet = GetInternet();
    internet.SetScheme(Scheme);
    internet.SetTimeouts(ConnectTimeoutMs, TotalTimeoutMs);
    internet.OpenLink(Host);
}

void SIM_Server::CloseConnection()
{
    GetInternet().CloseLink();
}

bool SIM_Server::IsPlainFileName(const std::string& name)
{
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    for (unsigned char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '_' || c == '-'))
            return false;
    return true;
}

std::string SIM_Server::GetLanguage()
{
    if (PlainFileExists("data/french.id"))
        return "french";
    if (PlainFileExists("data/german.id"))
        return "german";
    return "english";
}

std::string SIM_Server::CheckUpdate(float version)
{
    if (GetGame().WebDebugDirectory.empty())
        return ErrorAnswer;
    ReplyFile = GetGame().WebDebugDirectory + "/tmp" + std::to_string(GInterfaceRandom::Choice(9)) +
                std::to_string(GInterfaceRandom::Choice(9)) + std::to_string(GInterfaceRandom::Choice(9)) +
                ".html";
    PlatformUtils::RemoveFile(ReplyFile);

    char versionText[64];
    snprintf(versionText, sizeof(versionText), "%f", static_cast<double>(version));
    std::string path = std::string("palvane/server/check_update.php?&current_version=") + versionText +
                       "&platform=" + Platform + "&lang=" + GetLanguage();
    if (!GetInternet().DownloadFile(path, ReplyFile, true, MAX_REPLY_BYTES))
        return ErrorAnswer;

    GBufferedFile reply;
    if (!reply.Load(ReplyFile))
    {
        GError(("SIM_SERVER: Failed to open script response at: " + ReplyFile).c_str(), __FILE__, __LINE__);
        return std::string();
    }
    std::string answer;
    std::string line;
    while (!reply.BEndOfFile)
    {
        line.clear();
        reply.FGets(line);
        if (line.size() > REPLY_LINE_LIMIT)
            line.resize(REPLY_LINE_LIMIT);
        GetDebug().DebugOut(line.c_str());
        if (line.find("message") != std::string::npos)
        {
            CSV fields;
            fields.Initialise(line, ',');
            fields.SkipNextToken();
            answer = fields.GetNextString();
        }
    }
    PlatformUtils::RemoveFile(ReplyFile);
    return answer;
}

bool SIM_Server::DownloadUpdate(const std::string& file)
{
    if (!IsPlainFileName(file) || GetGame().PatchDirectory.empty())
    {
        GetDebug().Debug("Refused patch name [%s]", file.c_str());
        return false;
    }
    return GetInternet().DownloadFile("palvane/server/patches/" + file, GetGame().PatchDirectory + "/" + file,
                                      false, MAX_PATCH_BYTES);
}

SIM_Server& SIM_GetServer()
{
    static SIM_Server server;
    return server;
}
