#include "game/pricemanager.h"

#include <cmath>

#include "game/cardmanager.h"
#include "game/promotionmanager.h"
#include "game/usermanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"

namespace game::pricemanager {

namespace {

// The smallest whole number not below the value, ignoring the rounding noise of the factors.
long long ceilWhole(double value) { return static_cast<long long>(std::ceil(value - 1e-9)); }

}  // namespace

long long convertInGameToPremium(double coins) {
    const auto model = server::MetadataManager::getInstance().getMetadata();
    static const Value none;
    const Value& conversion = model ? qvlib::member(*model, "premiumConversion") : none;
    const double factor = qvlib::numberOr(qvlib::member(conversion, "factor"), 1);
    const double xpOffset = qvlib::numberOr(qvlib::member(conversion, "xpOffset"), 0);
    const double xpFactor = qvlib::numberOr(qvlib::member(conversion, "xpFactor"), 1);
    const double radicand = xpOffset + UserManager::getInstance().getXp() * xpFactor;
    // Without a positive base (no experience, or a negative offset) the root counts as 1, so the
    // price stays finite instead of dividing by zero or by no number at all.
    const double root = radicand > 0 ? std::sqrt(radicand) : 1;
    return ceilWhole(coins * factor / root);
}

long long getEnhancePrice(const std::vector<CardPtr>& cards) {
    long long sum = 0;
    for (const CardPtr& card : cards) {
        if (card) sum += CardManager::getInstance().getEnhancePrice(*card);
    }
    return sum;
}

long long getRandomCardPiecePrice() {
    const double cost = qvlib::numberOr(server::MetadataManager::getInstance().getRandomCardPieceCosts(), 0);
    return ceilWhole(cost * PromotionManager::getInstance().getCardPieceDiscount());
}

std::optional<long long> getPotionPrice(const std::string& itemType) {
    const auto item = server::MetadataManager::getInstance().getCheapestItem(itemType);
    const auto amount = item ? qvlib::numberField(qvlib::member(*item, "cost"), "amount") : std::nullopt;
    if (!amount) {
        qvlib::logging::getLogger("GAME").warn("No shop item with a price for", itemType);
        return std::nullopt;
    }
    return ceilWhole(*amount * PromotionManager::getInstance().getPotionDiscount());
}

}  // namespace game::pricemanager
