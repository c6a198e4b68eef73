#pragma once
// A small HTTP client over libcurl's easy interface: fetches files from one web host into
// local files, asks whether a path exists there, and posts data to it. Requests block the
// calling thread (the worker thread, in practice) until they end or time out.

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

typedef void CURL;

class SIM_Internet
{
  public:
    using ProgressFunction = std::function<void(const char* text, float progress)>;

    // Default time limits of every request, in milliseconds.
    static constexpr long DefaultConnectTimeoutMs = 10000;
    static constexpr long DefaultTotalTimeoutMs = 60000;

    SIM_Internet();
    virtual ~SIM_Internet();
    SIM_Internet(const SIM_Internet&) = delete;
    SIM_Internet& operator=(const SIM_Internet&) = delete;

    // Remembers the host (a name, optionally with ":port") for the following requests.
    // No network traffic; always true.
    bool OpenLink(const std::string& host);
    void CloseLink();
    void SetCallback(ProgressFunction function);

    // "http://" unless changed; the update check uses "https://", with libcurl's certificate
    // checks left on.
    void SetScheme(const std::string& scheme);
    void SetTimeouts(long connectMs, long totalMs);

    // GET of the path into the local file; true only for a 2xx answer. The body is received
    // into a temporary file beside the local file and renamed into place on success, so a
    // failure leaves no partial file and keeps whatever was at the local name before.
    // With overwrite false and the local file present, returns false without any traffic.
    // maxBytes, when not 0, bounds the body: a longer one fails the download.
    bool DownloadFile(const std::string& path, const std::string& localFile, bool overwrite,
                      size_t maxBytes = 0);
    // HEAD of the path; true for any answer but 404, false on 404 or a failed request.
    bool FileExists(const std::string& path);
    // POST of length bytes of data to the path; true for a 2xx answer.
    bool CopyFileToServer(const std::string& path, const void* data, size_t length);

    // Percent-escapes one value for a query string ("a b&c" gives "a%20b%26c"). Paths are
    // sent as given, so callers escape every value they put into one.
    static std::string EscapeQueryValue(const std::string& value);

  private:
    std::string AddressOf(const std::string& path) const;
    // Creates the handle with the options every request shares.
    bool BeginRequest(const std::string& path);
    void EndRequest();
    void ReleaseHandle();

    CURL* Handle = nullptr; // exists only during one request
    std::string Host;
    ProgressFunction Callback;
    std::string Scheme = "http://";
    long ConnectTimeoutMs = DefaultConnectTimeoutMs;
    long TotalTimeoutMs = DefaultTotalTimeoutMs;
    // Callers keep one request at a time; the lock keeps two threads from sharing the handle.
    std::mutex Lock;
};

SIM_Internet& GetInternet();
