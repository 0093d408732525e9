// The sample news page of the local backend: "/splashpage/splashpage.json" answers a page
// document with three news items and two teasers, whose images are served beside it as
// "/splashpage/news<1-3>.png". Only the framework's news page and its developer screen read it.
#pragma once

#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace devbackend {

// The sample document; `host` is the address the client reached, for the images.
nlohmann::json splashpageSample(const std::string& host);

// Mount before the game's catch-all route.
void mountSplashpageSamples(httplib::Server& http);

}  // namespace devbackend
