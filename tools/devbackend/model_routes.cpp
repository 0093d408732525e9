#include "model_routes.h"

#include "metadata_model.h"
#include "picture_list.h"

namespace devbackend {

void ModelRoutes::mount(httplib::Server& http) {
    http.Get(R"(/assets/[A-Za-z0-9_./@-]+\.png)", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(pictureFile(req.path).value_or(placeholderPng()), "image/png");
    });
}

}  // namespace devbackend
