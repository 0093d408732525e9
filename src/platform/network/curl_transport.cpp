/*
 * Runs HTTP requests on one libcurl multi handle, driven by a runtime frame listener. start()
 * builds a Transfer, which owns what libcurl points into, and files it under the request id;
 * poll() advances the transfers, turns finished ones into Events and calls their Done callbacks
 * last. The listener is wanted only while transfers exist, so watchFrames() must follow each
 * change of the map. Requests with credentials have their current address checked before a
 * connection opens and again before sending.
 */
#include "platform/network/curl_transport.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <vector>

#include "platform/network/address_policy.h"
#include "platform/network/url_parts.h"
#include "platform/runtime/runtime.h"

namespace platform::network {

namespace fs = std::filesystem;
using runtime::Runtime;

namespace {

// Lowercased because host names ignore case: "Example.COM" must equal "example.com". Empty when
// the address does not parse.
std::string hostOf(const std::string& url) {
    const auto parts = parseUrl(url);
    std::string host = parts ? parts->host : "";
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    return host;
}

}  // namespace

// One request in flight. libcurl keeps raw pointers to this object, its error buffer and its
// header list, so it stays at one heap address and must outlive its place in the multi handle.
struct CurlTransport::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Done done;
    std::string body;
    fs::path file;
    fs::path partFile;
    std::FILE* part = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string refusedAddress;  // where a request with credentials was not let go
    std::string credentialsHost;  // the only host a request with credentials goes to

    // Also cleans up after cancelled and failed downloads: the file is closed, then the partial
    // file deleted. finish() clears partFile after a successful rename, which leaves nothing to
    // delete. The easy handle must be off the multi handle by now.
    ~Transfer() {
        if (part) std::fclose(part);
        if (!partFile.empty()) {
            std::error_code ignored;
            fs::remove(partFile, ignored);
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }

    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // A count below the one offered makes libcurl stop with CURLE_WRITE_ERROR, which finish()
        // reports as writeFailed.
        if (transfer->part) return std::fwrite(data, 1, bytes, transfer->part);
        transfer->body.append(data, bytes);
        return bytes;
    }

    // Whether the address the transfer is at now may carry the credentials: one that passes the
    // address rule, on the host of the first address (a redirect to another host, whatever its
    // scheme, is refused). Records the refused address.
    bool mayCarryCredentials() {
        char* url = nullptr;
        // The effective address follows redirects while credentialsHost stays at the first host.
        // The string belongs to the easy handle and is not freed here.
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
        if (url && isSecureOrLoopbackUrl(url) && !credentialsHost.empty() && hostOf(url) == credentialsHost) return true;
        refusedAddress = url ? urlForLog(url) : "an unknown address";
        return false;
    }

    // Runs before a connection is opened, for the first address and for a redirect's: none is
    // opened to an address that may not carry the credentials.
    static curl_socket_t openSocket(void* user, curlsocktype, curl_sockaddr* address) {
        auto* transfer = static_cast<Transfer*>(user);
        // A bad socket makes libcurl give up the connection attempt.
        if (!transfer->mayCarryCredentials()) return CURL_SOCKET_BAD;
        return ::socket(address->family, address->socktype, address->protocol);
    }

    // Runs before each request is sent, also on a reused connection.
    static int beforeSending(void* user, char*, char*, int, int) {
        auto* transfer = static_cast<Transfer*>(user);
        return transfer->mayCarryCredentials() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    // The outcome of a finished transfer; a download's file is replaced only by a complete
    // 2xx answer.
    Event finish(CURLcode result) {
        Event event;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        event.status = static_cast<int>(status);
        event.isError = result != CURLE_OK;
        // libcurl may leave the buffer empty, so the general text for the code stands in.
        if (event.isError) event.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
        event.writeFailed = result == CURLE_WRITE_ERROR;
        event.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        // libcurl's own error would only tell of a failed connection or an aborted callback, so
        // the refusal replaces it. The status of the redirect answer, such as 302, is dropped to
        // 0.
        if (!refusedAddress.empty()) {
            event.status = 0;
            event.errorText = std::string(credentialsRefusal) + "; the redirect to " + refusedAddress + " is refused";
        }
        if (!part) {
            event.response = std::move(body);
            return event;
        }
        // fclose writes out buffered data, so a full disk may show up only here. The exchange
        // keeps the destructor from closing the file twice.
        const bool written = std::fclose(std::exchange(part, nullptr)) == 0;
        if (!event.isError && !written) {
            event.isError = event.writeFailed = true;
            event.errorText = "could not write " + file.string();
        }
        // A 404 is no transfer error, but it leaves the existing file untouched: event.file stays
        // unset and the destructor deletes the partial file.
        if (!event.isError && status >= 200 && status < 300) {
            std::error_code ec;
            fs::rename(partFile, file, ec);
            if (ec) {
                event.isError = event.writeFailed = true;
                event.errorText = "could not write " + file.string() + ": " + ec.message();
            } else {
                partFile.clear();
                event.file = file;
            }
        }
        return event;
    }
};

CurlTransport::CurlTransport(Options options) : options_(options) {
    // The local static runs the global set-up once per process, however many transports are built.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    if (frameListener_) Runtime::getInstance().removeFrameListener(frameListener_);
    // Handles leave the multi handle first, then the transfers free them, and the multi handle
    // goes last; this is the order libcurl asks for.
    for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(multi_, transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

// Hands Done to the runtime with a zero delay instead of calling it here. The failed request never
// enters transfers_, so it needs no frame listener.
void CurlTransport::failSoon(Done done, std::string errorText, bool writeFailed) {
    Event event;
    event.isError = true;
    event.writeFailed = writeFailed;
    event.errorText = std::move(errorText);
    Runtime::getInstance().performWithDelay(0, [done = std::move(done), event] { done(event); });
}

void CurlTransport::start(RequestId id, const Request& request, Done done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (!transfer->easy || !multi_) return failSoon(std::move(done), "the HTTP client could not start");
    CURL* easy = transfer->easy;

    if (!request.file.empty()) {
        transfer->file = request.file;
        // The data goes to a neighbour first: "a.bin" is downloaded as "a.bin.part" in the same
        // directory, ready for the rename in finish().
        transfer->partFile = request.file.string() + ".part";
        std::error_code ec;
        fs::create_directories(request.file.parent_path(), ec);
        transfer->part = std::fopen(transfer->partFile.c_str(), "wb");
        if (!transfer->part) {
            // Nothing was opened, so the destructor must not delete a file of that name.
            transfer->partFile.clear();
            return failSoon(std::move(done), "could not write " + request.file.string(), true);
        }
    }

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Limits both the first address and redirects to HTTP, which shuts out libcurl's other
    // schemes, such as file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (request.credentials) {
        transfer->credentialsHost = hostOf(request.url);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &Transfer::openSocket);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Transfer::beforeSending);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, transfer.get());
    }
    // Zero or less sets no overall limit; 2 seconds becomes 2000 ms.
    if (request.timeoutSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    }

    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // POST follows from setting the post fields; another method with a body, such as PUT, uses
        // the same fields and only replaces the method word. A POST without a body still sets them
        // and sends length 0.
        if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (request.method == "POST" || !request.body.empty()) {
            // The size is set before the copy, because COPYPOSTFIELDS would otherwise measure up
            // to the first zero byte and cut a binary body short.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }

    for (const auto& [name, value] : request.headers) {
        // "Name;" is curl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    // Small bodies go at once instead of waiting for a "100 Continue".
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    // The id travels as a pointer value, so poll() can find the map entry from a bare handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    transfer->done = std::move(done);
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        // Takes the callback back before the return destroys the transfer.
        Done failed = std::move(transfer->done);
        return failSoon(std::move(failed), "the HTTP client could not start");
    }
    transfers_[id] = std::move(transfer);
    watchFrames();
}

// Done is not called for a cancelled request, and an unknown or finished id is ignored. Erasing
// the transfer also deletes a partial download.
void CurlTransport::cancel(RequestId id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(multi_, it->second->easy);
    transfers_.erase(it);
    watchFrames();
}

// Matches the listener to the map and does nothing when they already agree; a frameListener_ of 0
// means none is registered.
void CurlTransport::watchFrames() {
    auto& runtime = Runtime::getInstance();
    if (!transfers_.empty() && !frameListener_) {
        frameListener_ = runtime.addFrameListener([this] { poll(); });
    } else if (transfers_.empty() && frameListener_) {
        runtime.removeFrameListener(std::exchange(frameListener_, 0));
    }
}

// Only waits; the data is moved by poll(). True means transfers are in flight, even when the wait
// timed out.
bool CurlTransport::awaitActivity(int maxMs) {
    if (transfers_.empty()) return false;
    curl_multi_poll(multi_, nullptr, 0, maxMs, nullptr);
    return true;
}

void CurlTransport::poll() {
    if (transfers_.empty()) return;
    if (options_.frameWaitMs > 0) curl_multi_poll(multi_, nullptr, 0, options_.frameWaitMs, nullptr);
    int running = 0;
    curl_multi_perform(multi_, &running);

    // Completions run after the bookkeeping, because they may start or cancel requests.
    std::vector<std::pair<Done, Event>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        const auto it = transfers_.find(static_cast<RequestId>(reinterpret_cast<std::uintptr_t>(privateData)));
        if (it == transfers_.end()) continue;
        // Read before the handle is removed, because libcurl's message does not outlive that call.
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(multi_, it->second->easy);
        Event event = it->second->finish(result);
        // The callback and event are moved out before erase destroys the transfer that held them.
        finished.emplace_back(std::move(it->second->done), std::move(event));
        transfers_.erase(it);
    }
    watchFrames();
    // Iterates over a local list, so a callback that changes transfers_ does not disturb the loop.
    for (auto& [done, event] : finished) done(std::move(event));
}

}  // namespace platform::network
