/*
 * Answers GET requests for PNG paths under "/assets/" with the status of a picture fault, else
 * with the painted file, else with a placeholder derived from the path.
 */
#include "model_routes.h"

#include "metadata_model.h"
#include "picture_list.h"

namespace devbackend {

void ModelRoutes::mount(httplib::Server& http, PictureFault fault) {
    http.Get(R"(/assets/([A-Za-z0-9_./@-]+\.png))", [fault = std::move(fault)](const httplib::Request& req,
                                                                             httplib::Response& res) {
        // An empty hook means no faults.
        if (const auto status = fault ? fault(req.matches[1]) : std::nullopt) {
            res.status = *status;
            res.set_content("picture fault", "text/plain");
            return;
        }
        res.set_content(pictureFile(req.path).value_or(placeholderPng(req.path)), "image/png");
    });
}

}  // namespace devbackend
