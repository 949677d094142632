/*
 * The constructor opens the listening socket and starts one thread, which accepts a client,
 * answers it and closes the connection before taking the next. Tests fill the route table and read
 * the counters from their own thread while that thread works, so both maps are guarded by mutex_.
 * The socket and port are set before the thread starts and keep their values, so they are read
 * without the lock.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 at a free port, for tests of real web requests: it answers GET
// requests from a table of paths (anything else is a 404) and counts what was asked for.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine::test {

class LocalHttpServer {
  public:
    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) std::abort();
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;  // the system picks a free port
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::abort();
        // Port 0 leaves the choice to the system, so the real number has to be read back after
        // bind. It arrives in network byte order.
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (::listen(listener_, 16) != 0) std::abort();
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // The flag is set before the shutdown, so when the blocked accept returns with an error
        // the loop sees it and ends. Otherwise join would wait for a thread that keeps looping.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Can be called while the server runs; a second call for the same path replaces the first
    // answer.
    void Serve(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        routes_[path] = {status, std::move(body)};
    }
    // The path follows the port directly, so it must begin with a slash.
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Requests(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }
    int TotalRequests() const {
        std::lock_guard lock(mutex_);
        int total = 0;
        for (const auto& [path, count] : hits_) total += count;
        return total;
    }

  private:
    struct Route {
        int status;
        std::string body;
    };

    void Serve() {
        while (!stopping_) {
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }

    void Answer(int client) {
        std::string request;
        char buffer[2048];
        // TCP may deliver the headers in pieces, so reading goes on until the blank line that ends
        // them. A client that closes early gets no answer and isn't counted.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
        // The path lies between the first two spaces. In "GET /config.json HTTP/1.1" they are at 3
        // and 16, so start is 4 and the length 12.
        size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        Route route{404, "not found"};
        {
            std::lock_guard lock(mutex_);
            // Counted before the route is looked up, so requests that end in a 404 are included.
            // The route is copied, which lets the reply be sent without holding the lock.
            ++hits_[path];
            if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
        }
        std::string reply = "HTTP/1.1 " + std::to_string(route.status) +
                            (route.status == 200 ? " OK" : " Error") +
                            "\r\nContent-Length: " + std::to_string(route.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + route.body;
        // One send may take just part of the reply. MSG_NOSIGNAL turns a client that has gone away
        // into an error return instead of a signal that would end the test process.
        for (size_t sent = 0; sent < reply.size();) {
            ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    std::thread thread_;
};

}  // namespace engine::test
