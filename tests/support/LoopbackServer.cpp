#include "tests/support/LoopbackServer.h"

#include "engine/core/Text.h"

#include <netinet/in.h>
#include <sstream>
#include <system_error>
#include <unistd.h>

using engine::format;

namespace {

std::string readRequestedPath(int connection)
{
    std::string head;
    // Reads single bytes to stop right at the blank line that ends the head, since a read beyond
    // it could block. A closed connection or an error ends the loop too.
    for (char byte = 0; !head.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;)
        head += byte;
    std::string method;
    std::string path;
    std::istringstream(head) >> method >> path;
    return path;
}

} // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // Keeps clients that honour this variable from sending loopback requests to a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    // sin_port is still 0, so the system picks a free port, and getsockname writes it back into
    // place.
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    port_ = ntohs(place.sin_port);
    thread_ = std::thread(&LoopbackServer::acceptConnections, this);
}

LoopbackServer::~LoopbackServer()
{
    // Makes the waiting accept4 fail, which ends the thread's loop. Without it the join would not
    // return.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
    for (const int connection : connections_)
        close(connection);
}

std::string LoopbackServer::address(const std::string& path) const
{
    return format("http://127.0.0.1:%d%s", port_, path.c_str());
}

void LoopbackServer::serve(const std::string& path, const std::string& body, int status)
{
    setAnswer(path, status, "", body);
}

void LoopbackServer::redirect(const std::string& path, const std::string& target)
{
    setAnswer(path, 302, "Location: " + target + "\r\n", "");
}

void LoopbackServer::setAnswer(const std::string& path, int status, const std::string& headers,
                               const std::string& body)
{
    const std::lock_guard lock(mutex_);
    answers_[path] = format("HTTP/1.1 %d -\r\nConnection: close\r\nContent-Length: %zu\r\n%s\r\n", status,
                            body.size(), headers.c_str()) +
                     body;
}

std::vector<std::string> LoopbackServer::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::acceptConnections()
{
    for (int connection = 0; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        connections_.push_back(connection);
        answer(connection);
    }
}

void LoopbackServer::answer(int connection)
{
    const std::string path = readRequestedPath(connection);
    std::unique_lock lock(mutex_);
    requests_.push_back(path);
    // Copied so that the send runs without the lock. An unknown path yields an empty string here,
    // so nothing is sent and the connection stays open until the destructor.
    const std::string bytes = answers_[path];
    lock.unlock();
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}
