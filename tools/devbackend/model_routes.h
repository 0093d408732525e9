// The downloads of the game-data model's images under "/assets/", each answered with the
// placeholder PNG (the command "model/" itself is the game backend's). Mount before the game's
// catch-all route.
#pragma once

#include <httplib.h>

namespace devbackend {

class ModelRoutes {
public:
    void mount(httplib::Server& http);
};

}  // namespace devbackend
