/*
 * Fetches each request with libcurl on a thread of its own. get() starts a Transfer, whose thread
 * runs fetch() and then posts deliver(), which logs a failure before it calls `done`. Destroying
 * the client destroys its transfers: each jthread asks its thread to stop and joins it, and the
 * stop callback wakes the poll so that the join is short. Finished transfers stay in the list
 * until a later get() sweeps them out.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/core/Text.h"

#include <atomic>
#include <curl/curl.h>
#include <thread>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr const char* kProtocols = "http,https";

struct Download {
    std::size_t limit = 0;
    std::string body;
};

// Taking fewer bytes than offered makes curl fail with CURLE_WRITE_ERROR, which errorOf() reports
// as too large. With a limit of 10 and 8 bytes held, 2 more are accepted, but 3 are refused whole.
std::size_t receive(char* data, std::size_t, std::size_t count, void* context)
{
    auto& download = *static_cast<Download*>(context);
    if (download.body.size() + count > download.limit)
        return 0;
    download.body.append(data, count);
    return count;
}

void configure(CURL* curl, const HttpRequest& request, Download& download)
{
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
    // Timeouts must not use signals, since transfers run on several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L); // Quitting does not wait for a name lookup.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
}

/// Why the transfer failed; empty when it did not.
std::string errorOf(CURL* curl, const CURLMsg* outcome)
{
    // There is no message when the loop in fetch() ended before the transfer did.
    if (!outcome)
        return "the transfer was abandoned";
    if (outcome->data.result == CURLE_WRITE_ERROR)
        return "the answer is too large";
    if (outcome->data.result != CURLE_OK)
        return curl_easy_strerror(outcome->data.result);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and does not.
    return status / 100 == 2 ? "" : format("HTTP status %ld", status);
}

HttpResponse fetch(const HttpRequest& request, const std::stop_token& stop)
{
    const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    const Handle<CURL, curl_easy_cleanup> curl(curl_easy_init());
    Download download{request.maxBodyBytes, {}};
    // curl keeps the address of `download`, which must therefore stay in place until the transfer
    // is over.
    configure(curl.get(), request, download);
    curl_multi_add_handle(multi.get(), curl.get());

    // Without the wake-up, a stop could go unnoticed for a whole poll of 1000 ms. Being declared
    // after `multi`, the callback is destroyed before it, so it cannot wake a handle that is gone.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);

    // Read before the handle is removed, because the message does not survive the removal.
    const std::string error = errorOf(curl.get(), curl_multi_info_read(multi.get(), &count));
    curl_multi_remove_handle(multi.get(), curl.get());
    return {request.tag, error.empty(), error.empty() ? std::move(download.body) : "", error};
}

void deliver(const std::string& url, const HttpResponse& response,
             const std::function<void(const HttpResponse&)>& done)
{
    if (!response.succeeded)
        logError("cannot fetch %s: %s", url.c_str(), response.error.c_str());
    done(response);
}

} // namespace

/// One request on a thread of its own, so that a silent server holds up no other.
class HttpClient::Transfer {
public:
    Transfer(HttpRequest request, std::function<void(const HttpResponse&)> done)
        : thread_([this, request = std::move(request), done = std::move(done)](const std::stop_token& stop) {
              HttpResponse response = fetch(request, stop);
              // An abandoned transfer posts nothing, so its `done` is not called.
              if (!stop.stop_requested())
                  postTask(std::bind_front(deliver, request.url, std::move(response), done));
              finished_ = true;
          })
    {}

    bool finished() const { return finished_; }

private:
    // Declared before the thread, so that it exists before the thread starts and until it has been
    // joined.
    std::atomic<bool> finished_ = false;
    std::jthread thread_;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::get(HttpRequest request, std::function<void(const HttpResponse&)> done)
{
    if (request.url.empty()) {
        // Goes through postTask() like a fetched answer, but past deliver(), so nothing is logged.
        postTask([done = std::move(done), tag = request.tag] { done({tag, false, "", "no address"}); });
        return;
    }
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers_.remove_if([](const Transfer& transfer) { return transfer.finished(); });
    // The thread holds `this`, so a transfer must not move; a list leaves its elements in place.
    transfers_.emplace_back(std::move(request), std::move(done));
}

} // namespace engine
