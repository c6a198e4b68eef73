#pragma once
// The update server: asks whether a newer version exists and downloads a named patch, through
// the program's HTTP client. Used by the update check's worker job.
//
// The server is a setting: PALVANE_UPDATE_HOST names it ("name" or "name:port"); without it no
// check is made. Requests use HTTPS with the client's certificate checks; PALVANE_UPDATE_SCHEME
// set to "http" switches to plain HTTP, for a test server on this machine.

#include <cstddef>
#include <string>

class SIM_Server
{
  public:
    static constexpr const char* ErrorAnswer = "error checking for update";
    static constexpr const char* Platform = "linux";
    static constexpr long DefaultConnectTimeoutMs = 10000;
    static constexpr long DefaultTotalTimeoutMs = 60000;
    // The answer is a few short lines, each copied into the debug log; a patch is one
    // installer. Anything larger is refused, not stored.
    static constexpr size_t MAX_REPLY_BYTES = 64 * 1024;
    static constexpr size_t MAX_PATCH_BYTES = 512u * 1024 * 1024;

    SIM_Server();

    // Reads the host and the scheme from the environment.
    void LoadSettings();
    const std::string& GetHost() const { return Host; }
    const std::string& GetScheme() const { return Scheme; }
    void SetTimeouts(long connectMs, long totalMs);

    // Begins and ends the use of the server (the HTTP client's host, scheme and time limits).
    void OpenConnection();
    void CloseConnection();

    // The answer of the server's reply for this version: the second comma-separated field of
    // the last reply line holding "message"; "" when no line holds it; ErrorAnswer when the
    // request failed or was answered with a status outside 200 to 299.
    std::string CheckUpdate(float version);
    // Fetches the patch into the user's patch folder under the same name, never over a file
    // already there. Only a plain file name is fetched (IsPlainFileName). True when the whole
    // file arrived.
    bool DownloadUpdate(const std::string& file);

    // Letters, digits, '.', '_' and '-' only, not empty, no "..": a name that stays inside the
    // folder it is put in and means nothing to a shell or a URL.
    static bool IsPlainFileName(const std::string& name);
    // "english", or "german" with "data/german.id", or "french" with "data/french.id" (French
    // when both are there).
    static std::string GetLanguage();

  private:
    std::string ReplyFile; // the current request's temporary reply file
    std::string Host;
    std::string Scheme = "https://";
    long ConnectTimeoutMs = DefaultConnectTimeoutMs;
    long TotalTimeoutMs = DefaultTotalTimeoutMs;
};

SIM_Server& SIM_GetServer();
