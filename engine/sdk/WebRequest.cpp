/*
 * Performs one HTTP GET and publishes its outcome for polling. Get refuses bad schemes and offline
 * requests through Finish; otherwise Start hands the transfer to a worker thread, or to the
 * browser's fetch, whose callback finds the request through userData. Both routes end in Finish,
 * and the result accessors assert that it has run. The destructor detaches from or joins a running
 * transfer, because that transfer writes into this object.
 */
#include "engine/sdk/WebRequest.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include <cstring>
#else
#include <curl/curl.h>
#endif

#include <cassert>
#include <cctype>
#include <mutex>

#include "engine/core/Log.h"

namespace engine::sdk {
namespace {

#ifndef __EMSCRIPTEN__
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl delivers the body in pieces, so each is appended. Returning any count other than the
// bytes received would make it fail the transfer.
size_t Append(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// A nonzero return makes curl_easy_perform stop with an error, which is how the destructor's
// abort_ reaches the worker.
int Progress(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(abort)->load() ? 1 : 0;
}
#endif

}  // namespace

bool WebRequest::AllowedScheme(const std::string& url) {
    std::string head;
    for (size_t i = 0; i < url.size() && i < 8; ++i)
        head += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& url, bool online) {
    std::unique_ptr<WebRequest> request(new WebRequest(url));
    if (!AllowedScheme(url)) {
        size_t colon = url.find(':');
        Log::Warning("web request refused: only http and https addresses are fetched, not " +
                     (colon == std::string::npos ? std::string("an address without a scheme")
                                                 : "the scheme \"" + url.substr(0, colon) + "\""));
        request->Finish(WebResult::ConnectionError, "Unsupported protocol");
        return request;
    }
    if (!online) {
        request->Finish(WebResult::ConnectionError, "Cannot connect to destination host (offline)");
        return request;
    }
    request->Start();
    return request;
}

WebResult WebRequest::result() const {
    assert(isDone());
    return result_;
}

long WebRequest::responseCode() const {
    assert(isDone());
    return responseCode_;
}

const std::string& WebRequest::error() const {
    assert(isDone());
    return error_;
}

const std::string& WebRequest::data() const {
    assert(isDone());
    return data_;
}

void WebRequest::Finish(WebResult result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    // Must stay the last write: the release store pairs with the acquire load in isDone(), so a
    // thread that sees true also sees the result, error, status and body.
    done_.store(true, std::memory_order_release);
}

#ifdef __EMSCRIPTEN__
void WebRequest::Start() {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = 45000;
    attr.userData = this;
    attr.onsuccess = attr.onerror = [](emscripten_fetch_t* fetch) {
        auto* request = static_cast<WebRequest*>(fetch->userData);
        if (!request) return;  // closed by the request's end
        // Cleared because this callback closes the fetch itself; the destructor would otherwise
        // close it again.
        request->fetch_ = nullptr;
        request->responseCode_ = fetch->status;
        if (fetch->status == 0) {
            request->Finish(WebResult::ConnectionError, "Cannot connect to destination host");
        } else if (fetch->status >= 400) {
            request->Finish(WebResult::ProtocolError, "HTTP/1.1 " + std::to_string(fetch->status));
        } else {
            request->data_.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
            request->Finish(WebResult::Success, "");
        }
        emscripten_fetch_close(fetch);
    };
    fetch_ = emscripten_fetch(&attr, url_.c_str());
}

WebRequest::~WebRequest() {
    if (auto* fetch = static_cast<emscripten_fetch_t*>(fetch_)) {
        // Cleared before closing, so a callback triggered by the close returns at its null check
        // instead of touching a dying request.
        fetch->userData = nullptr;
        emscripten_fetch_close(fetch);  // aborts the transfer
    }
}

void WebRequest::Wait() {}

void WebRequest::Run() {}
#else
void WebRequest::Start() {
    InitCurlOnce();
    thread_ = std::thread([this] { Run(); });
}

WebRequest::~WebRequest() {
    // Set before the join, which would otherwise last as long as the transfer does.
    abort_ = true;
    if (thread_.joinable()) thread_.join();
}

void WebRequest::Wait() {
    // A refused request has no thread, and a joined one is no longer joinable, so repeated calls
    // return at once.
    if (thread_.joinable()) thread_.join();
}

void WebRequest::Run() {
    CURL* curl = curl_easy_init();
    if (!curl) return Finish(WebResult::ConnectionError, "cannot start a transfer");
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    // Gives up after 30 seconds below one byte per second. There is no limit on total time, so a
    // slow download that keeps moving may finish.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &data_);
    // Progress callbacks are off by default; without this line Progress would not be called and
    // abort_ would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort_);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &responseCode_);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        data_.clear();
        return Finish(WebResult::ConnectionError, errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
    }
    // libcurl counts an HTTP error status as a successful transfer, so it is checked here: a 404
    // drops the page's body and reports "HTTP/1.1 404".
    if (responseCode_ >= 400) {
        data_.clear();
        return Finish(WebResult::ProtocolError, "HTTP/1.1 " + std::to_string(responseCode_));
    }
    Finish(WebResult::Success, "");
}

#endif

}  // namespace engine::sdk
