#include "model_routes.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "metadata_model.h"

namespace devbackend {

void ModelRoutes::mount(httplib::Server& http) {
    http.Post("/model/", [](const httplib::Request& req, httplib::Response& res) {
        using Json = nlohmann::json;
        const Json body = Json::parse(req.body, nullptr, false);
        Json answer = Json::array();
        if (!body.is_object() || !body.value("sessionid", Json()).is_string()) {
            answer.push_back({{"_type", "error"}, {"errorcode", -1}});
        } else {
            const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
            answer.push_back({{"_type", "sequence"}, {"sequence", body.value("sequence", Json())}});
            answer.push_back({{"_type", "serversync"}, {"time", now}});
            answer.push_back(metadataModel(req.get_header_value("Host")));
        }
        res.set_content(answer.dump(), "application/json");
    });
    http.Get(R"(/assets/[A-Za-z0-9_./@-]+\.png)", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(placeholderPng(), "image/png");
    });
}

}  // namespace devbackend
