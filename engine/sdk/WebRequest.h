#pragma once
// A web GET request, made for real through libcurl on a thread of its own (in a browser, by the browser's
// own fetch, answered between frames); the caller polls isDone() (a timed sequence waits on it) or blocks in
// Wait() (a page cannot block: there Wait returns at once). Only http and https addresses are fetched: any
// other scheme is refused at once with a log line, and redirects may not leave http(s) either. When the
// sandbox says the device is offline every request fails as a connection error.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace engine::sdk {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError };

class WebRequest {
  public:
    // Starts the request. `online` false fails it at once without touching the network.
    static std::unique_ptr<WebRequest> Get(const std::string& url, bool online = true);
    ~WebRequest();  // aborts a transfer still running
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    void Wait();
    // Valid once done.
    WebResult result() const;
    long responseCode() const;
    const std::string& error() const;
    const std::string& data() const;

    // True for http:// and https:// addresses (case-insensitive scheme).
    static bool AllowedScheme(const std::string& url);

  private:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    void Start();
    void Run();
    void Finish(WebResult result, std::string error);

    std::string url_;
    std::atomic<bool> done_{false};
    std::atomic<bool> abort_{false};
    WebResult result_ = WebResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string data_;
    std::thread thread_;
    void* fetch_ = nullptr;  // the browser's transfer while it runs
};

}  // namespace engine::sdk
