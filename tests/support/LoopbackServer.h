#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A small HTTP server on this machine. A request for a path that it has no answer for is left hanging.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string address(const std::string& path) const;

    void serve(const std::string& path, const std::string& body, int status = 200);
    void redirect(const std::string& path, const std::string& target);

    /// The paths that have been asked for, in order.
    std::vector<std::string> requests() const;

private:
    void setAnswer(const std::string& path, int status, const std::string& headers, const std::string& body);
    void acceptConnections();
    void answer(int connection);

    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::vector<std::string> requests_;
    std::vector<int> connections_;
    std::thread thread_;
};
