#pragma once
// A small HTTP server on 127.0.0.1 for the tests of code that talks to a web server: it
// answers fixed replies by path and records every request. Every wait is bounded.

#include <arpa/inet.h>
#include <cstdlib>
#include <atomic>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport
{
// The tests talk to 127.0.0.1 only: no proxy from the environment may stand in between.
inline void ClearProxyEnvironment()
{
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
}

// Binds a TCP socket to 127.0.0.1 on a free port; -1 on failure.
inline int BindLoopback(int& port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// A one-connection-at-a-time HTTP server on 127.0.0.1, run on a thread of the test. Every
// wait is bounded, and the thread ends when the server object goes.
class TestServer
{
  public:
    struct Reply
    {
        int Status = 200;
        std::string Body;
        std::string ExtraHeaders; // full lines, each ending in "\r\n"
        bool Silent = false;      // read the request, then never answer
        bool Truncated = false;   // announce the whole body, send half of it and hang up
        bool NoLength = false;    // no Content-Length: the body ends when the connection does
    };
    struct Request
    {
        std::string Method, Target, Head, Body;
    };

    TestServer()
    {
        Listener = BindLoopback(Port);
        if (Listener >= 0 && ::listen(Listener, 8) == 0)
            Worker = std::thread([this] { Run(); });
    }
    ~TestServer()
    {
        Stop = true;
        if (Worker.joinable())
            Worker.join();
        for (int fd : Held)
            ::close(fd);
        if (Listener >= 0)
            ::close(Listener);
    }

    bool Running() const { return Worker.joinable(); }
    std::string Host() const { return "127.0.0.1:" + std::to_string(Port); }
    void Set(const std::string& path, const Reply& reply)
    {
        std::lock_guard<std::mutex> guard(Lock);
        Replies[path] = reply;
    }
    std::vector<Request> Requests()
    {
        std::lock_guard<std::mutex> guard(Lock);
        return Seen;
    }

  private:
    // Waits up to the time given for the socket to be readable, watching the stop flag.
    bool WaitReadable(int fd, int milliseconds)
    {
        for (int waited = 0; waited < milliseconds && !Stop; waited += 20)
        {
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, 20) > 0)
                return true;
        }
        return false;
    }

    void Run()
    {
        while (!Stop)
        {
            if (!WaitReadable(Listener, 100))
                continue;
            int client = ::accept(Listener, nullptr, nullptr);
            if (client >= 0)
                Serve(client);
        }
    }

    void Serve(int client)
    {
        std::string data;
        size_t headEnd = std::string::npos;
        size_t bodyLength = 0;
        char block[4096];
        while (!Stop)
        {
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + bodyLength)
                break;
            if (!WaitReadable(client, 3000))
                break;
            ssize_t got = ::recv(client, block, sizeof(block), 0);
            if (got <= 0)
                break;
            data.append(block, static_cast<size_t>(got));
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos)
            {
                size_t at = data.find("Content-Length: ");
                if (at != std::string::npos && at < headEnd)
                    bodyLength = std::stoul(data.substr(at + 16));
            }
        }
        if (headEnd == std::string::npos)
        {
            ::close(client);
            return;
        }

        Request request;
        request.Head = data.substr(0, headEnd);
        request.Body = data.substr(headEnd + 4);
        size_t space = request.Head.find(' ');
        request.Method = request.Head.substr(0, space);
        request.Target = request.Head.substr(space + 1, request.Head.find(' ', space + 1) - space - 1);
        Reply reply;
        reply.Status = 404;
        reply.Body = "<html>not here</html>";
        {
            std::lock_guard<std::mutex> guard(Lock);
            Seen.push_back(request);
            std::string path = request.Target.substr(0, request.Target.find('?'));
            auto found = Replies.find(path);
            if (found != Replies.end())
                reply = found->second;
        }
        if (reply.Silent)
        {
            Held.push_back(client);
            return;
        }
        std::string answer = "HTTP/1.1 " + std::to_string(reply.Status) + " Status\r\n" + reply.ExtraHeaders +
                             (reply.NoLength ? std::string()
                                             : "Content-Length: " + std::to_string(reply.Body.size()) + "\r\n") +
                             "Connection: close\r\n\r\n";
        if (request.Method != "HEAD")
            answer += reply.Truncated ? reply.Body.substr(0, reply.Body.size() / 2) : reply.Body;
        ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    int Listener = -1;
    int Port = 0;
    std::atomic<bool> Stop{false};
    std::thread Worker;
    std::mutex Lock;
    std::map<std::string, Reply> Replies;
    std::vector<Request> Seen;
    std::vector<int> Held;
};
} // namespace testsupport
