// The web popup. The desktop has no embedded browser: each request is recorded (and logged),
// and the popup counts as open until it is closed.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::native {

struct WebPopupRequest {
    std::string url;
    nlohmann::json options;  // position, size and the like, as the caller gave them
};

class WebPopup {
public:
    static WebPopup& getInstance();
    static void resetForTests();

    void show(std::string url, nlohmann::json options = nlohmann::json::object());
    void close() { open_ = false; }
    bool isOpen() const { return open_; }
    const std::vector<WebPopupRequest>& requests() const { return requests_; }

private:
    std::vector<WebPopupRequest> requests_;
    bool open_ = false;
};

}  // namespace platform::native
