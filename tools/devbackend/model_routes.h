// The downloads of the game-data model's images under "/assets/", each answered with the
// placeholder PNG, or with the status that `fault` names for its path (the command "model/"
// itself is the game backend's). Mount before the game's catch-all route.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <httplib.h>

namespace devbackend {

class ModelRoutes {
public:
    using PictureFault = std::function<std::optional<int>(const std::string& path)>;
    void mount(httplib::Server& http, PictureFault fault);
};

}  // namespace devbackend
