#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    std::string tag = {}; ///< comes back in the response
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    std::chrono::milliseconds totalTimeout = std::chrono::seconds(60);
    std::size_t maxBodyBytes = std::size_t{4} << 20;
};

struct HttpResponse {
    std::string tag;
    bool succeeded = false;
    std::string body;
    std::string error;
};

/// Fetches http and https addresses, and no others, away from the GL thread.
class HttpClient {
public:
    HttpClient();
    /// Abandons the transfers that are still running, without waiting for their servers.
    ~HttpClient();

    /// Starts a GET. `done` runs on the GL thread, for a failure as well.
    void get(HttpRequest request, std::function<void(const HttpResponse&)> done);

private:
    class Transfer;
    std::list<Transfer> transfers_;
};

HttpClient& http();

} // namespace engine
