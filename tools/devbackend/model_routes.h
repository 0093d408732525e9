// The game-data model of the local backend: the command "model/" (answered with `sequence`,
// `serversync` and the `metadatamodel` message; a session id is required) and the downloads of
// the model's images under "/assets/", each answered with the placeholder PNG. Mount before the
// game's catch-all route.
#pragma once

#include <httplib.h>

namespace devbackend {

class ModelRoutes {
public:
    void mount(httplib::Server& http);
};

}  // namespace devbackend
