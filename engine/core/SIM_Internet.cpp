#include "SIM_Internet.h"

#include "GDebugEngine.h"
#include "GFile.h"
#include "PlatformUtils.h"

#include <atomic>
#include <climits>
#include <cstdio>
#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The local file of a download and the most bytes it may take (0: no limit).
struct BodySink
{
    FILE* File = nullptr;
    size_t Limit = 0;
    size_t Written = 0;
    bool BTooLarge = false;
};

// Hands each block of the body to the local file; a short write makes libcurl stop with
// a write error, so a full disk, or a body beyond the limit, fails the download.
size_t writeFILE(char* data, size_t size, size_t count, void* sink)
{
    BodySink& body = *static_cast<BodySink*>(sink);
    const size_t length = size * count;
    if (body.Limit != 0 && length > body.Limit - body.Written)
    {
        body.BTooLarge = true;
        return 0;
    }
    body.Written += length;
    return fwrite(data, 1, length, body.File);
}

// Accepts and discards a reply body.
size_t nullWriter(char*, size_t size, size_t count, void*)
{
    return size * count;
}

bool PathTaken(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Opens a new file beside the target to receive the body. The name is unique to this
// process and request, and "x" refuses to reuse a name that appeared meanwhile.
FILE* OpenPartialFile(const std::string& target, std::string& partial)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        partial = target + "." + std::to_string(getpid()) + "." + std::to_string(counter++) + ".part";
        if (!PathTaken(partial))
            return PlatformUtils::OpenFile(partial, "wbx");
    }
    return nullptr;
}

bool IsSuccess(long status)
{
    return status >= 200 && status <= 299;
}
} // namespace

SIM_Internet::SIM_Internet()
{
    curl_global_init(CURL_GLOBAL_ALL);
}

SIM_Internet::~SIM_Internet()
{
    {
        std::lock_guard<std::mutex> guard(Lock);
        Host.clear();
        ReleaseHandle();
    }
    curl_global_cleanup();
}

bool SIM_Internet::OpenLink(const std::string& host)
{
    std::lock_guard<std::mutex> guard(Lock);
    Host = host;
    return true;
}

void SIM_Internet::CloseLink()
{
    std::lock_guard<std::mutex> guard(Lock);
    Host.clear();
    ReleaseHandle();
}

void SIM_Internet::SetCallback(ProgressFunction function)
{
    std::lock_guard<std::mutex> guard(Lock);
    Callback = std::move(function);
}

void SIM_Internet::SetScheme(const std::string& scheme)
{
    std::lock_guard<std::mutex> guard(Lock);
    Scheme = scheme;
}

void SIM_Internet::SetTimeouts(long connectMs, long totalMs)
{
    std::lock_guard<std::mutex> guard(Lock);
    ConnectTimeoutMs = connectMs;
    TotalTimeoutMs = totalMs;
}

std::string SIM_Internet::AddressOf(const std::string& path) const
{
    return Scheme + Host + "/" + path;
}

void SIM_Internet::ReleaseHandle()
{
    if (Handle)
    {
        curl_easy_cleanup(Handle);
        Handle = nullptr;
    }
}

bool SIM_Internet::BeginRequest(const std::string& path)
{
    ReleaseHandle();
    Handle = curl_easy_init();
    if (!Handle)
    {
        GetDebug().Debug("IERROR: %s", "Failed creating network request");
        return false;
    }
    curl_easy_setopt(Handle, CURLOPT_URL, AddressOf(path).c_str());
    // Only web addresses, and redirections are never followed: the caller sees a 3xx as a failure.
    curl_easy_setopt(Handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Handle, CURLOPT_FOLLOWLOCATION, 0L);
    // Requests run on the worker thread, where a signal for a time-out is not safe.
    curl_easy_setopt(Handle, CURLOPT_NOSIGNAL, 1L);
    // The update check waits behind a modal box, so a silent server must not hang it.
    curl_easy_setopt(Handle, CURLOPT_CONNECTTIMEOUT_MS, ConnectTimeoutMs);
    curl_easy_setopt(Handle, CURLOPT_TIMEOUT_MS, TotalTimeoutMs);
    return true;
}

void SIM_Internet::EndRequest()
{
    ReleaseHandle();
}

namespace
{
// Performs the prepared request; false, with the cause logged, when libcurl fails.
bool Perform(CURL* handle, long& status)
{
    status = 0;
    CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK)
    {
        GetDebug().Debug("IERROR: [%s] %s", curl_easy_strerror(result), "Failed performing network request");
        return false;
    }
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return true;
}
} // namespace

bool SIM_Internet::DownloadFile(const std::string& path, const std::string& localFile, bool overwrite,
                               size_t maxBytes)
{
    std::lock_guard<std::mutex> guard(Lock);
    std::string target = PlatformUtils::CorrectFileName(localFile);
    if (!overwrite && GFile::FileExists(target))
    {
        std::string text = "local copy found: " + localFile;
        GetDebug().Debug("IWARNING:  %s", text.c_str());
        return false;
    }
    GetDebug().Debug("SIM_Internet::DownloadFile(%s)", localFile.c_str());

    std::string partial;
    FILE* file = OpenPartialFile(target, partial);
    if (!file)
    {
        GetDebug().Debug("IERROR: %s", "Failed writing local web copy");
        return false;
    }

    bool result = false;
    if (BeginRequest(path))
    {
        BodySink body;
        body.File = file;
        body.Limit = maxBytes;
        curl_easy_setopt(Handle, CURLOPT_WRITEFUNCTION, writeFILE);
        curl_easy_setopt(Handle, CURLOPT_WRITEDATA, &body);
        // A declared length beyond the limit ends the request before the body comes.
        if (maxBytes != 0)
            curl_easy_setopt(Handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
        long status = 0;
        result = Perform(Handle, status) && IsSuccess(status);
        if (body.BTooLarge)
            GetDebug().Debug("IERROR: the reply to %s is larger than %zu bytes; it is not kept", path.c_str(),
                             maxBytes);
    }
    // Only a complete body replaces the local file; anything else is thrown away.
    bool written = fclose(file) == 0;
    if (result && (!written || std::rename(partial.c_str(), target.c_str()) != 0))
    {
        GetDebug().Debug("IERROR: %s", "Failed writing local web copy");
        result = false;
    }
    if (!result)
        PlatformUtils::RemoveFile(partial);

    GetDebug().DebugOut("SIM_Internet::DownloadFile ends");
    EndRequest();
    return result;
}

bool SIM_Internet::FileExists(const std::string& path)
{
    std::lock_guard<std::mutex> guard(Lock);
    GetDebug().Debug("SIM_Internet::FileExists(%s)", path.c_str());
    bool result = false;
    if (BeginRequest(path))
    {
        curl_easy_setopt(Handle, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(Handle, CURLOPT_WRITEFUNCTION, nullWriter);
        long status = 0;
        result = Perform(Handle, status) && status != 404;
    }
    GetDebug().DebugOut("SIM_Internet::FileExists ends");
    EndRequest();
    return result;
}

bool SIM_Internet::CopyFileToServer(const std::string& path, const void* data, size_t length)
{
    std::lock_guard<std::mutex> guard(Lock);
    GetDebug().Debug("SIM_Internet::CopyFileToServer(%s)", path.c_str());
    bool result = false;
    curl_slist* headers = nullptr;
    if (BeginRequest(path))
    {
        headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
        // An empty Expect header sends the body at once instead of waiting for "100 Continue".
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(Handle, CURLOPT_POST, 1L);
        curl_easy_setopt(Handle, CURLOPT_WRITEFUNCTION, nullWriter);
        curl_easy_setopt(Handle, CURLOPT_HTTPHEADER, headers);
        // An empty body is still given as data: without it libcurl would read the body from stdin.
        bool hasData = data && length != 0;
        curl_easy_setopt(Handle, CURLOPT_POSTFIELDS, hasData ? static_cast<const char*>(data) : "");
        curl_easy_setopt(Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(hasData ? length : 0));
        long status = 0;
        result = Perform(Handle, status) && IsSuccess(status);
    }
    GetDebug().DebugOut("SIM_Internet::CopyFileToServer ends");
    EndRequest();
    curl_slist_free_all(headers);
    return result;
}

std::string SIM_Internet::EscapeQueryValue(const std::string& value)
{
    if (value.empty())
        return std::string();
    if (value.size() > static_cast<size_t>(INT_MAX))
    {
        GWarning("Query value too long to escape", __FILE__, __LINE__);
        return std::string();
    }
    char* escaped = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    if (!escaped)
        return std::string();
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

SIM_Internet& GetInternet()
{
    static SIM_Internet internet;
    return internet;
}
