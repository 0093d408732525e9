// The layout groups of the feature folders: social network, game services, leagues, player info,
// popups, the opponent info popup, small components and the tutorials. Each namespace is the
// folder its modules lie in.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

namespace facebook {
Value facebookLoginLayout();
Value facebookControllerLayout();
Value requestListEntryLayout();
namespace popups {
Value inviteFriendsControllerLayout();
Value facebookPopupLayout();
Value inviteFriendsPopupLayout();
}  // namespace popups
}  // namespace facebook

namespace gamecenter {
Value gameCenterControllerLayout();
}  // namespace gamecenter

namespace google {
Value googleLayout();
Value googleControllerLayout();
}  // namespace google

namespace league {
Value leagueListEntryLayout();
Value leagueListLayout();
Value notAvailablePopupLayout();
Value topBarLayout();
Value leagueControllerLayout();
namespace info {
Value headerLayout();
Value leagueRewardsLayout();
Value rulesLayout();
Value leagueInfoControllerLayout();
}  // namespace info
}  // namespace league

namespace playerinfo {
Value bestcardLayout();
Value changenameLayout();
Value progressLayout();
Value statsLayout();
Value playerInfoControllerLayout();
}  // namespace playerinfo

namespace popups {
Value dialogBoxPopupLayout();
Value dynamicDefaultPopupLayout();
Value promotionPopupLayout();
Value twoContainerDefaultPopupLayout();
namespace potions {
Value potionPopupLayout();
}  // namespace potions
}  // namespace popups

namespace pvp {
Value enemyInfoPopupLayout();
}  // namespace pvp

namespace small {
Value bigStatsLayout();
Value headerLayout();
Value facebookPictureLayout();
}  // namespace small

namespace tutorial {
Value introFightControllerLayout();
}  // namespace tutorial

namespace tutorialv3 {
Value tutorialTextLayout();
}  // namespace tutorialv3

}  // namespace ui::layouts::iphone
