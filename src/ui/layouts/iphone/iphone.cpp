/*
 * Joins the layout builders into one table and hands it to the layout manager. `layoutGroups`
 * holds a fixed list of rows, each pairing a table key with the function that returns that group's
 * entries. `buildLayoutTable` starts from three scalars, walks the rows in order, calls each
 * function and stores the result under its key; `installLayoutTable` passes the finished table on.
 * The row list is constant and shared between calls, while the table is built afresh each time. A
 * new layout needs a builder declared in one of the included headers and a row in the list.
 */
#include "ui/layouts/iphone/iphone.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/controller_layouts.h"
#include "ui/layouts/iphone/default_layout.h"
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/fight_layouts.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/small/comp_button_bar_layout.h"

namespace ui::layouts::iphone {

// Gives a view of the rows, not a copy. Asking for the list runs no builder, since the rows hold
// function pointers and string literals; the layouts are evaluated when a caller invokes `build`.
// The view may be kept for as long as the program runs, and its elements are const, so callers can
// read the rows but not change them.
std::span<const LayoutGroup> layoutGroups() {
    // Each row is the table key, the module path and the builder. The key cannot be derived from
    // the path: `deck` comes from `comp_deck_layout`, but `scene_deck_layout` is stored as
    // `deckModification` and `ctrl_deckedit_layout` as `deckCtrl`. Case matters too, as
    // `playerInfo` and `playerinfo` are two different groups, a component and a scene. Keys must
    // stay unique, because the table has one slot for each. The array has to be static: the
    // returned span points into it, and an automatic array would be gone once the function
    // returned.
    static const LayoutGroup groups[] = {
        {"compButtonBar", "small/comp_button_bar_layout", small::compButtonBarLayout},
        {"default", "default_layout", defaultLayout},
        {"card_info", "comp_card_info_layout", cardInfoLayout},
        {"card_stats", "comp_card_stats_layout", cardStatsLayout},
        {"card_stats_big", "comp_card_stats_big_layout", cardStatsBigLayout},
        {"card_stats_enemy", "comp_card_stats_enemy_layout", cardStatsEnemyLayout},
        {"cardAlbum", "comp_card_album_layout", cardAlbumLayout},
        {"cardArrows", "comp_card_arrows_layout", cardArrowsLayout},
        {"cardDeco", "comp_card_decoration_layout", cardDecorationLayout},
        {"cardFullscreen", "comp_cardfullscreen_layout", cardFullscreenLayout},
        {"cardv2", "comp_card_v2_layout", cardV2Layout},
        {"cardv3", "comp_card_v3_layout", cardV3Layout},
        {"deck", "comp_deck_layout", deckLayout},
        {"levelUp", "comp_levelup_layout", levelUpLayout},
        {"levelUpAttributePart", "comp_levelup_attribute_part_layout", levelUpAttributePartLayout},
        {"levelupCard", "comp_levelup_card_layout", levelUpCardLayout},
        {"minideck", "comp_minideck_layout", minideckLayout},
        {"deckSelectPvp", "comp_deck_selection_pvp_layout", deckSelectionPvpLayout},
        {"enemyEntry", "comp_enemy_entry_layout", enemyEntryLayout},
        {"fight", "comp_fight_layout", fightLayout},
        {"fightStripe", "comp_fight_stripe_layout", fightStripeLayout},
        {"leagueEnterPopup", "comp_league_enter_popup_layout", leagueEnterPopupLayout},
        {"leagueFinishPopup", "comp_league_finish_popup_layout", leagueFinishPopupLayout},
        {"pvpHistoryEntry", "comp_pvp_history_entry_layout", pvpHistoryEntryLayout},
        {"pvpPiecesNoEnemyFoundPopup", "comp_pvp_cardpieces_noenemy_popup_layout", pvpCardPiecesNoEnemyPopupLayout},
        {"pvpPiecesPopup", "comp_pvp_cardpieces_popup_layout", pvpCardPiecesPopupLayout},
        {"pvpResultCard", "comp_pvpresult_card_entry_layout", pvpResultCardEntryLayout},
        {"boosterpackEntry", "comp_boosterpack_entry_layout", boosterpackEntryLayout},
        {"buttonBadge", "comp_button_badge_layout", buttonBadgeLayout},
        {"changeName", "comp_changename_layout", changeNameLayout},
        {"clickTutorial", "comp_click_tutorial_layout", clickTutorialLayout},
        {"closedbooster", "comp_closedbooster_layout", closedBoosterLayout},
        {"defaultPopup", "comp_default_popup_layout", defaultPopupLayout},
        {"diaShow", "comp_loading_diashow_layout", loadingDiashowLayout},
        {"nameInput", "comp_name_input_layout", nameInputLayout},
        {"nineSliced", "comp_ninesliced_imagesheet_layout", ninesliceImagesheetLayout},
        {"openedbooster", "comp_openedbooster_layout", openedBoosterLayout},
        {"playerInfo", "comp_playerinfo_layout", playerInfoLayout},
        {"premiumshopEntry", "comp_premiumshop_entry_layout", premiumshopEntryLayout},
        {"progressbar", "comp_progressbar_layout", progressbarLayout},
        {"progressbar_v2", "comp_progressbar_layout_v2", progressbarLayoutV2},
        {"promotion", "comp_promotion_layout", promotionLayout},
        {"proxy", "comp_proxy_layout", proxyLayout},
        {"questname", "comp_questname_layout", questnameLayout},
        {"ratingPopup", "comp_rating_popup_layout", ratingPopupLayout},
        {"serverWait", "comp_server_wait_layout", serverWaitLayout},
        {"shopEntry", "comp_shop_entry_layout", shopEntryLayout},
        {"tapHelper", "comp_tap_helper_layout", tapHelperLayout},
        {"tutorialPopup", "comp_tutorial_popup_layout", tutorialPopupLayout},
        {"album", "scene_album_layout", albumSceneLayout},
        {"bossResult", "scene_bossresult_layout", bossResultSceneLayout},
        {"card3test", "scene_card3test_layout", card3testSceneLayout},
        {"completeanimations", "scene_completeanimations_layout", completeAnimationsSceneLayout},
        {"deckModification", "scene_deck_layout", deckSceneLayout},
        {"enemyList", "scene_enemylist_layout", enemyListSceneLayout},
        {"home", "scene_home_layout", homeSceneLayout},
        {"landingpage", "scene_landingpage_layout", landingpageSceneLayout},
        {"leaderboard2", "scene_leaderboard2_layout", leaderboard2SceneLayout},
        {"leaderboardList", "scene_leaderboardlist_layout", leaderboardListSceneLayout},
        {"maintenance", "scene_maintenance_layout", maintenanceSceneLayout},
        {"map2", "scene_map2_layout", map2SceneLayout},
        {"playerinfo", "scene_playerinfo_layout", playerinfoSceneLayout},
        {"premiumshop", "scene_premiumshop_layout", premiumshopSceneLayout},
        {"pvpLanding", "scene_pvp_landing_layout", pvpLandingSceneLayout},
        {"pvpPrepare", "scene_pvp_prepare_layout", pvpPrepareSceneLayout},
        {"pvpResult", "scene_pvp_result_layout", pvpResultSceneLayout},
        {"quest", "scene_quest_layout", questSceneLayout},
        {"questintro", "scene_questintro_layout", questintroSceneLayout},
        {"serverSync", "scene_serversync_layout", serverSyncSceneLayout},
        {"shop", "scene_shop_layout", shopSceneLayout},
        {"userinfo", "scene_userinfo_layout", userinfoSceneLayout},
        {"compBigStats", "small/comp_big_stats_layout", small::bigStatsLayout},
        {"compDialogBoxPopup", "popups/comp_dialog_box_popup_layout", popups::dialogBoxPopupLayout},
        {"compDynamicDefaultPopup", "popups/comp_dynamic_default_popup_layout", popups::dynamicDefaultPopupLayout},
        {"compEnemyInfoPopup", "pvp/comp_enemyinfo_popup_layout", pvp::enemyInfoPopupLayout},
        {"compFacebookLogin", "facebook/comp_facebook_login_layout", facebook::facebookLoginLayout},
        {"compGoogle", "google/comp_google_layout", google::googleLayout},
        {"compHeader", "small/comp_header_layout", small::headerLayout},
        {"compLeagueInfoHeader", "league/info/comp_league_info_header_layout", league::info::headerLayout},
        {"compLeagueInfoLeagueRewards", "league/info/comp_league_info_league_rewards_layout",
         league::info::leagueRewardsLayout},
        {"compLeagueInfoRules", "league/info/comp_league_info_rules_layout", league::info::rulesLayout},
        {"compLeagueList", "league/comp_league_list_layout", league::leagueListLayout},
        {"compLeagueListEntry", "league/comp_league_list_entry_layout", league::leagueListEntryLayout},
        {"compLeagueNotAvailablePopup", "league/comp_league_not_available_popup_layout",
         league::notAvailablePopupLayout},
        {"compLeagueTopBar", "league/comp_league_top_bar_layout", league::topBarLayout},
        {"compPromotionPopup", "popups/comp_promotion_popup_layout", popups::promotionPopupLayout},
        {"ctrlFacebook", "facebook/ctrl_facebook_layout", facebook::facebookControllerLayout},
        {"ctrlGameCenter", "gamecenter/ctrl_gamecenter_layout", gamecenter::gameCenterControllerLayout},
        {"ctrlGoogle", "google/ctrl_google_layout", google::googleControllerLayout},
        {"ctrlIntroFight", "tutorial/ctrl_intro_fight_layout", tutorial::introFightControllerLayout},
        {"ctrlInviteFacebookFriendsPopup", "facebook/popups/ctrl_invite_facebook_friends_popup_layout",
         facebook::popups::inviteFriendsControllerLayout},
        {"ctrlLeague", "league/ctrl_league_layout", league::leagueControllerLayout},
        {"ctrlLeagueInfo", "league/info/ctrl_league_info_layout", league::info::leagueInfoControllerLayout},
        {"ctrlPlayerInfo", "playerinfo/ctrl_playerinfo_layout", playerinfo::playerInfoControllerLayout},
        {"deckCtrl", "ctrl_deckedit_layout", deckEditControllerLayout},
        {"enhanceCtrl", "ctrl_enhance_layout", enhanceControllerLayout},
        {"evolveCtrl", "ctrl_evolve_layout", evolveControllerLayout},
        {"fxEnhance", "fx_enhance_layout", enhanceEffectLayout},
        {"fxEvolve", "fx_evolve_layout", evolveEffectLayout},
        {"playerInfoBestcard", "playerinfo/comp_playerinfo_bestcard_layout", playerinfo::bestcardLayout},
        {"playerInfoChangename", "playerinfo/comp_playerinfo_changename_layout", playerinfo::changenameLayout},
        {"playerInfoProgress", "playerinfo/comp_playerinfo_progress_layout", playerinfo::progressLayout},
        {"playerInfoStats", "playerinfo/comp_playerinfo_stats_layout", playerinfo::statsLayout},
        {"viewFacebookPicture", "small/view_facebook_picture_layout", small::facebookPictureLayout},
        {"viewFacebookPopup", "facebook/popups/view_facebook_popup_layout", facebook::popups::facebookPopupLayout},
        {"viewFacebookRequestListEntry", "facebook/view_facebook_request_list_entry_layout",
         facebook::requestListEntryLayout},
        {"viewInviteFacebookFriendsPopup", "facebook/popups/view_invite_facebook_friends_popup_layout",
         facebook::popups::inviteFriendsPopupLayout},
        {"viewPotionPopup", "popups/potions/view_potion_popup_layout", popups::potions::potionPopupLayout},
        {"viewTutorialv3Text", "tutorialv3/view_tutorialv3_text_layout", tutorialv3::tutorialTextLayout},
        {"viewTwoContainerDefaultPopup", "popups/view_two_container_default_popup_layout",
         popups::twoContainerDefaultPopupLayout},
    };
    // The span takes its length from the array type, so a row can be added or removed without a
    // count to update anywhere.
    return groups;
}

// Returns a new, independent table on each call. Builders that calculate with the screen size do
// so during this call: `bossResultSceneLayout` reads `realScreen()` and stores plain numbers, such
// as 0.9 times the width. A table that is already built therefore keeps the old numbers if the
// size changes later, and has to be built again to pick up new ones.
Value buildLayoutTable() {
    // The scalars sit on the same level as the groups, so `imageSuffix`, `imageScaleFactor` and
    // `fontSize` are taken as keys. A group given one of these names would replace the scalar in
    // the loop below.
    Value table = {{"imageSuffix", ""}, {"imageScaleFactor", 1}, {"fontSize", 16}};
    // The row for `fxEvolve` runs `evolveEffectLayout()` and stores its result, so the entry
    // `bigGlow` ends up at `table["fxEvolve"]["bigGlow"]` with x 0, y -20 and alignment `center`.
    // With a repeated key the later row would win without any error. The `module` path plays no
    // part here; the key and the function pointer are enough.
    for (const LayoutGroup& group : layoutGroups()) table[group.name] = group.build();
    return table;
}

// The whole table is complete before `setLayout` is entered, so an exception from a builder leaves
// the call unmade. Calling this again runs all the builders once more and passes a new table.
void installLayoutTable() { pellux::layouts::LayoutManager::getInstance().setLayout(buildLayoutTable()); }

}  // namespace ui::layouts::iphone
