/*
 * Chooses between two sets of facilities at the first load() and keeps the choice in one shared
 * state. The engine set wraps the platform's JSON, network and file functions. The offline set
 * brings its own HTTP client: exchange() opens a connection, sends the request through sendAll(),
 * collects bytes until the server closes, and parseAnswer() splits them into status and body. In
 * both sets a request without a usable answer reaches the listener as the result of failed(), so
 * callers handle one form of failure.
 */
#include "compat.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "platform/network/network.h"
#include "platform/network/tcp.h"
#include "platform/network/url_parts.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"

namespace compat {

namespace {

constexpr const char* banner = " *********** CONFIGURED NO-SOLVARA-MODE ********** ";
constexpr const char* exchangeFailed = "some error occured";
// Bounds the whole sending in sendAll() but each single wait for data in exchange(), so a long
// answer may take more than 30000 ms in total.
constexpr int waitMs = 30000;

struct State {
    bool noSolvara = false;
    std::optional<Shim> shim;
    std::optional<SystemServices> offlineServices;
};

State& state() { return platform::Singleton<State>::get(); }

// Works at every depth but leaves null items in arrays, where removal would shift the indexes:
// {"a":null,"b":[1,null]} becomes {"b":[1,null]}.
void dropNullMembers(Value& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end();) {
            if (it->is_null()) {
                // erase() returns the next position, so this branch must not advance the iterator
                // as well.
                it = value.erase(it);
            } else {
                dropNullMembers(*it);
                ++it;
            }
        }
    } else if (value.is_array()) {
        for (Value& item : value) dropNullMembers(item);
    }
}

// Status 204 is a success; 302 is an error just as 404 is.
HttpResult resultOf(int status, std::string body) {
    return {.response = std::move(body), .isError = status < 200 || status > 299, .status = status};
}

HttpResult failed() { return {.response = exchangeFailed, .isError = true, .status = -1}; }

// The status and body of a whole answer; a body is cut at its content-length when one is given.
HttpResult parseAnswer(const std::string& answer) {
    const auto headEnd = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/") || headEnd == std::string::npos) return failed();
    const auto space = answer.find(' ');
    if (space == std::string::npos || space > headEnd) return failed();
    int status = 0;
    // Reads exactly three digits after the first space: "HTTP/1.1 200 OK" gives 2, 20, then 200.
    // Fewer digits make the answer a failure.
    for (std::size_t at = space + 1; at < space + 4; ++at) {
        if (at >= answer.size() || answer[at] < '0' || answer[at] > '9') return failed();
        status = status * 10 + (answer[at] - '0');
    }
    std::string body = answer.substr(headEnd + 4);
    std::string head = answer.substr(0, headEnd);
    // Header names may come in either case. Only this copy of the head is lowered; the body was
    // taken out before.
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The leading line break ties the match to the start of a line, so a longer name that ends in
    // "content-length" is not taken for it.
    if (const auto field = head.find("\r\ncontent-length:"); field != std::string::npos) {
        // 17 is the length of the searched text: 2 for the line break, 14 for the name, 1 for the
        // colon. strtoull skips the blanks that follow.
        const std::size_t length = std::strtoull(head.c_str() + field + 17, nullptr, 10);
        // A body shorter than announced is passed on as it came.
        if (length < body.size()) body.resize(length);
    }
    return resultOf(status, std::move(body));
}

bool sendAll(platform::network::TcpConnection& connection, std::string_view data) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (!data.empty()) {
        const auto sent = connection.send(data);
        // Bytes can be accepted even when an error is reported, so they are removed before the
        // error is looked at; a retry would otherwise send them twice.
        data.remove_prefix(sent.bytes);
        if (sent.error.empty()) return true;
        if (sent.error != "timeout" || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// The file-system functions stay empty here, and calling an empty std::function throws, so callers
// check `offline` first.
Shim offlineShim() {
    Shim shim;
    shim.offline = true;
    shim.json = {decodeOffline, encodeOffline};
    shim.network.request = [](const std::string& url, const std::string& method, const HttpListener& listener,
                              Value& params) {
        std::optional<std::string> body;
        if (const auto it = params.find("body"); it != params.end() && it->is_string()) body = it->get<std::string>();
        // Written into the caller's own params, before the headers are read for the exchange; the
        // length counts bytes, not characters.
        if (body) params["headers"]["content-length"] = std::to_string(body->size());
        listener(exchange(url, method, params.value("headers", Value::object()), body));
    };
    shim.log = MessageLogger{[](const std::string& text) { qvlib::logging::log().msg(text); }};
    return shim;
}

Shim engineShim() {
    Shim shim;
    // Decoding here does not strip null members as decodeOffline() does. Encoding replaces invalid
    // UTF-8, for which dump() would throw by default.
    shim.json = {[](const std::string& text) {
                     auto parsed = platform::json::parse(text);
                     if (!parsed) throw std::runtime_error(parsed.error);
                     return std::move(*parsed.value);
                 },
                 [](const Value& value) { return value.dump(-1, ' ', false, Value::error_handler_t::replace); }};
    shim.network.request = [](const std::string& url, const std::string& method, const HttpListener& listener,
                              Value& params) {
        platform::network::Request request;
        request.method = method;
        request.url = url;
        const Value headers = params.value("headers", Value::object());
        for (const auto& [name, value] : headers.items()) {
            // Values that are not texts are skipped here, whereas exchange() writes each header
            // value in its text form.
            if (value.is_string()) request.headers.emplace_back(name, value.get<std::string>());
        }
        if (const auto it = params.find("body"); it != params.end() && it->is_string()) request.body = it->get<std::string>();
        // The listener is captured by copy, since the callback may run after the caller's own is
        // gone. Status 0 counts as no answer.
        platform::network::Network::getInstance().request(std::move(request), [listener](const auto& event) {
            listener(event.isError || event.status == 0 ? failed() : resultOf(event.status, event.response));
        });
    };
    shim.fileSystem.list = [](const std::filesystem::path& folder) -> std::optional<std::vector<std::string>> {
        std::error_code error;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) names.push_back(entry.path().filename().string());
        // A folder that cannot be opened gives an empty loop, so the error is tested afterwards to
        // tell it from an empty folder. The names come in no fixed order.
        if (error) return std::nullopt;
        return names;
    };
    shim.fileSystem.isFolder = [](const std::filesystem::path& path) {
        std::error_code error;
        return std::filesystem::is_directory(path, error);
    };
    shim.fileSystem.makeFolder = [](const std::filesystem::path& path) {
        std::error_code error;
        // create_directories() returns false for a folder that already exists; the second test
        // turns that into success.
        return std::filesystem::create_directories(path, error) || std::filesystem::is_directory(path, error);
    };
    shim.fileSystem.currentFolder = [] {
        std::error_code error;
        return std::filesystem::current_path(error);
    };
    return shim;
}

std::optional<platform::files::BaseDir> baseDirNamed(const std::string& name) {
    using platform::files::BaseDir;
    for (const BaseDir dir : {BaseDir::documents, BaseDir::resources, BaseDir::temporary, BaseDir::caches}) {
        if (name == platform::files::baseDirName(dir)) return dir;
    }
    return std::nullopt;
}

const SystemServices& engineServices() {
    // Lives outside the shared state, so resetForTests() leaves it alone; it can, because its
    // functions look up the engine objects on each call.
    static const SystemServices services{
        [] { return platform::runtime::Runtime::getInstance().getTimer(); },
        [](const std::string& fileName, const std::string& baseFolder) {
            // An unknown folder name falls back to the resources folder.
            const auto dir = baseDirNamed(baseFolder).value_or(platform::files::BaseDir::resources);
            const auto path = platform::files::Files::getInstance().pathFor(dir, fileName);
            return path ? path->string() : std::string();
        },
        [](const std::string& key) {
            const auto& system = platform::runtime::Runtime::getInstance().system();
            if (key == "platformName") return system.platformName;
            if (key == "model") return system.model;
            if (key == "platformVersion") return system.platformVersion;
            if (key == "environment") return system.environment;
            return std::string();
        }};
    return services;
}

}  // namespace

void setNoSolvara(bool set) { state().noSolvara = set; }
bool noSolvara() { return state().noSolvara; }

Value decodeOffline(const std::string& text) {
    auto parsed = platform::json::parse(text);
    if (!parsed) throw std::runtime_error("not JSON: " + parsed.error);
    dropNullMembers(*parsed.value);
    return std::move(*parsed.value);
}

std::string encodeOffline(const Value&) { return "{}"; }

// Ask again for each use: a reference taken before load() goes offline keeps answering with the
// engine's services.
const SystemServices& systemServices() {
    const auto& offline = state().offlineServices;
    return offline ? *offline : engineServices();
}

const Shim& load() {
    State& current = state();
    if (current.shim) return *current.shim;
    if (!current.noSolvara) return current.shim.emplace(engineShim());
    current.offlineServices = SystemServices{
        [] { return static_cast<double>(platform::runtime::Runtime::getInstance().wallClockSeconds()); },
        [](const std::string& fileName, const std::string&) { return fileName; },
        [](const std::string&) { return std::string(); }};
    const Shim& shim = current.shim.emplace(offlineShim());
    // `log` is set by offlineShim() alone, so it may be used without a test here. Later calls
    // return at the top, which keeps the banner to one line per load.
    shim.log->msg(banner);
    return shim;
}

HttpResult exchange(const std::string& url, const std::string& method, const Value& headers,
                    const std::optional<std::string>& body) {
    const auto parts = platform::network::parseUrl(url);
    // Plain sockets carry no TLS, so https is turned down here before connecting.
    if (!parts || parts->scheme != "http") return failed();
    const int port = parts->port.empty() ? 80 : std::atoi(parts->port.c_str());
    std::string error;
    const auto connection = platform::network::TcpConnection::connect(parts->host, port, error);
    if (!connection) return failed();
    // The request target: the address from its path on, query included, fragment not.
    const auto pathStart = url.find('/', url.find("://") + 3);
    std::string target = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    // What follows the scheme as host/a?b=1#c gives the target "/a?b=1". The search began 3
    // characters after "://" started, past its slashes.
    target = target.substr(0, target.find('#'));
    std::string request = method + " " + target + " HTTP/1.0\r\nHost: " + parts->host + "\r\n";
    for (const auto& [name, value] : headers.items()) request += name + ": " + qvlib::logging::textForm(value) + "\r\n";
    request += "\r\n";
    if (body) request += *body;
    if (!sendAll(*connection, request)) return failed();
    // HTTP/1.0: the server closes the connection after the answer, which ends it.
    std::string answer;
    while (connection->waitReadable(waitMs)) {
        auto received = connection->receiveAvailable();
        // Appended before the error is checked, because the last bytes may arrive together with
        // "closed".
        answer += received.partial;
        if (received.error == "closed") return parseAnswer(answer);
        if (!received.error.empty() && received.error != "timeout") return failed();
    }
    // A wait that runs out discards what has arrived, as only the server's closing marks the
    // answer complete.
    return failed();
}

// References from an earlier load() point into the dropped state and must not be used afterwards.
void resetForTests() { platform::Singleton<State>::reset(); }

}  // namespace compat
