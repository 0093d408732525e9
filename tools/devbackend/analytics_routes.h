// The analytics service of the local backend: the tracking user service under
// "/<game id>/user/register" and "/<game id>/user/login/<user id>" (GET, answering a session
// {id, userId, variantStatus}) and the event sink "POST /event/1/mlog" (a JSON array of events).
// "GET /_analytics/state" answers {users, events}: the registered user ids and every event
// received so far. State lives in memory.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace devbackend {

class AnalyticsRoutes {
public:
    // Mount before any catch-all route.
    void mount(httplib::Server& http);

private:
    nlohmann::json session(const std::string& userId);

    std::mutex mutex_;
    std::vector<std::string> users_;
    nlohmann::json events_ = nlohmann::json::array();
    long long nextSession_ = 1;
};

}  // namespace devbackend
