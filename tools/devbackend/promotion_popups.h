// The second-generation promotion offer of the local backend, one per account: "starter_pack",
// a picture served by this backend, a cost in gems and potions as its rewards. It goes out as a
// `promo_popup_v2` message at the end of every "promotions" answer until the account has bought
// it, from the moment the tutorial has led the player into the first quest; the config's
// `promotionPopup` false holds it back. Buying ("shop2/<offer id>/buy") is
// decided from the account: an offer bought before, or too few gems, is refused; otherwise the
// gems are taken, the rewards go into the account and the answer `buyed_items` lists them.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

inline constexpr const char* promotionOfferId = "starter_pack";

// The offer as the client receives it, its picture on `host` ("127.0.0.1:<port>").
nlohmann::json promotionOffer(const std::string& host);

// Appends the offer's message to the answer of a "promotions" command while the account may
// still buy it, its tutorial has left the quest map and the config does not hold it back.
void addPromotionOffer(const std::string& path, const nlohmann::json& account, const nlohmann::json& config,
                       const std::string& host, nlohmann::json& answer);

// The answer to buying the offer; nothing for any other path.
std::optional<nlohmann::json> promotionOfferCommand(const std::string& path, nlohmann::json& account);

}  // namespace devbackend
