#include "analytics_routes.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace devbackend {

namespace {
using Json = nlohmann::json;

void answer(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

bool isSafeId(const std::string& id) {
    return !id.empty() && id.size() <= 256 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
           });
}

std::string randomText(std::size_t length) {
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(alphabet) - 2);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += alphabet[pick(random)];
    return text;
}
}  // namespace

// A session id has four fields joined by "=": a number, the user id, a number and a token.
Json AnalyticsRoutes::session(const std::string& userId) {
    const long long number = nextSession_++;
    const std::string id =
        std::to_string(number) + "=" + userId + "=" + std::to_string(1000000 + number) + "=" + randomText(11);
    return {{"id", id}, {"userId", userId}, {"variantStatus", 1}};
}

void AnalyticsRoutes::mount(httplib::Server& http) {
    http.Get(R"(/([A-Za-z0-9_-]+)/user/register)", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        const std::string userId = randomText(5) + "-" + randomText(5) + "-" + randomText(5);
        users_.push_back(userId);
        answer(res, 200, session(userId));
    });
    http.Get(R"(/([A-Za-z0-9_-]+)/user/login/([^/?]+))", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        const std::string userId = req.matches[2].str();
        if (!isSafeId(userId)) return answer(res, 401, {{"error", "unknown user"}});
        if (std::find(users_.begin(), users_.end(), userId) == users_.end()) users_.push_back(userId);
        answer(res, 200, session(userId));
    });
    http.Post("/event/1/mlog", [this](const httplib::Request& req, httplib::Response& res) {
        const Json batch = Json::parse(req.body, nullptr, false);
        if (!batch.is_array()) return answer(res, 400, {{"error", "expected a JSON array of events"}});
        std::lock_guard lock(mutex_);
        for (const auto& event : batch) events_.push_back(event);
        answer(res, 200, {{"received", batch.size()}});
    });
    http.Get("/_analytics/state", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        answer(res, 200, {{"users", users_}, {"events", events_}});
    });
}

}  // namespace devbackend
