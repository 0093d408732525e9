// Puts test layouts into promotion and booster data, for trying server-driven layouts on the
// promotion banner, the promotion popup and the booster list without a backend that sends them.
#pragma once

#include "qvlib/value.h"

namespace ui::screens::test::loadatagenerator {

constexpr const char* bannerPromotion = "gold_promo_1";
constexpr const char* popupId = "beginner_package_popup_v2";
constexpr const char* boosterCid = "booster3_rare_draw";
constexpr double boosterEnd = 1426481200;  // server seconds

// Every promotion whose `id` is "gold_promo_1" gets the test banner as `loa`; the same list.
Value& preparePromoBanner(Value& promotions);
// The popup "beginner_package_popup_v2" gets the test popup as `loalayout`.
void preparePromotionPopup(Value& popup);
// The booster "booster3_rare_draw" ends at `boosterEnd`, is no pre-sale pack, loses its `img` and
// gets the test booster as `loalayout`; every other booster stays as it is.
void prepareBoosterData(Value& booster);

Value testBanner();
Value testPopup();
Value testBooster();

}  // namespace ui::screens::test::loadatagenerator
