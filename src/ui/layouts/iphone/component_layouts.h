// The layout groups of the popups, rename overlays, tutorial hints, common components, shop,
// boosters and promotions.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

Value defaultPopupLayout();
Value ratingPopupLayout();
Value changeNameLayout();
Value nameInputLayout();
Value tutorialPopupLayout();
Value tapHelperLayout();
Value clickTutorialLayout();
Value serverWaitLayout();
Value loadingDiashowLayout();
Value progressbarLayout();
Value progressbarLayoutV2();
Value ninesliceImagesheetLayout();
Value buttonBadgeLayout();
Value promotionLayout();
Value premiumshopEntryLayout();
Value openedBoosterLayout();
Value closedBoosterLayout();
Value boosterpackEntryLayout();
Value shopEntryLayout();
Value playerInfoLayout();
Value questnameLayout();
Value proxyLayout();

}  // namespace ui::layouts::iphone
