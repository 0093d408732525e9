#include "model_routes.h"

#include "metadata_model.h"

namespace devbackend {

void ModelRoutes::mount(httplib::Server& http) {
    http.Get(R"(/assets/[A-Za-z0-9_./@-]+\.png)", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(placeholderPng(req.path), "image/png");
    });
}

}  // namespace devbackend
