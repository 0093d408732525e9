// The promotions of the local backend: two banners, each running one hour from the moment the
// account first asked for promotions. The first leads to the gem shop overlay, the second to
// the quest map. Their pictures are served on the backend's own port under "/promotions/". The
// config's `promotions` false switches the banners off; no modifier runs.
#pragma once

#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace devbackend {

// How long the banners run after the account's first request, in seconds.
constexpr long long promotionSeconds = 3600;

// The banners running for the account at `now`: {image, timeout, redirect, redirectType,
// redirectParams} each, none once they have ended or while the config switches them off. Marks
// the account's first request.
nlohmann::json runningBanners(nlohmann::json& account, const std::string& host, long long now, const nlohmann::json& config);

// The answer to "promotions" for the account at `now` (server seconds); `host` is the address the
// client reached, for the banner pictures. Marks the account's first request.
nlohmann::json promotionsAnswer(nlohmann::json& account, const std::string& host, long long now,
                                const nlohmann::json& config);

// The banner pictures, "/promotions/<name>@<factor>.png". Mount before the game's catch-all.
void mountPromotionImages(httplib::Server& http);

}  // namespace devbackend
