#include "ui/layouts/iphone/iphone.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "ui/layouts/iphone/default_layout.h"
#include "ui/layouts/iphone/small/comp_button_bar_layout.h"

namespace ui::layouts::iphone {

namespace {

// Groups whose layout modules are still to be written start empty.
Value emptyGroup() { return Value::object(); }

}  // namespace

std::span<const LayoutGroup> layoutGroups() {
    static const LayoutGroup groups[] = {
        {"compButtonBar", "small/comp_button_bar_layout", small::compButtonBarLayout},
        {"default", "default_layout", defaultLayout},
        {"card_info", "comp_card_info_layout", emptyGroup},
        {"card_stats", "comp_card_stats_layout", emptyGroup},
        {"card_stats_big", "comp_card_stats_big_layout", emptyGroup},
        {"card_stats_enemy", "comp_card_stats_enemy_layout", emptyGroup},
        {"cardAlbum", "comp_card_album_layout", emptyGroup},
        {"cardArrows", "comp_card_arrows_layout", emptyGroup},
        {"cardDeco", "comp_card_decoration_layout", emptyGroup},
        {"cardFullscreen", "comp_cardfullscreen_layout", emptyGroup},
        {"cardv2", "comp_card_v2_layout", emptyGroup},
        {"cardv3", "comp_card_v3_layout", emptyGroup},
        {"deck", "comp_deck_layout", emptyGroup},
        {"levelUp", "comp_levelup_layout", emptyGroup},
        {"levelUpAttributePart", "comp_levelup_attribute_part_layout", emptyGroup},
        {"levelupCard", "comp_levelup_card_layout", emptyGroup},
        {"minideck", "comp_minideck_layout", emptyGroup},
        {"deckSelectPvp", "comp_deck_selection_pvp_layout", emptyGroup},
        {"enemyEntry", "comp_enemy_entry_layout", emptyGroup},
        {"fight", "comp_fight_layout", emptyGroup},
        {"fightStripe", "comp_fight_stripe_layout", emptyGroup},
        {"leagueEnterPopup", "comp_league_enter_popup_layout", emptyGroup},
        {"leagueFinishPopup", "comp_league_finish_popup_layout", emptyGroup},
        {"pvpHistoryEntry", "comp_pvp_history_entry_layout", emptyGroup},
        {"pvpPiecesNoEnemyFoundPopup", "comp_pvp_cardpieces_noenemy_popup_layout", emptyGroup},
        {"pvpPiecesPopup", "comp_pvp_cardpieces_popup_layout", emptyGroup},
        {"pvpResultCard", "comp_pvpresult_card_entry_layout", emptyGroup},
        {"boosterpackEntry", "comp_boosterpack_entry_layout", emptyGroup},
        {"buttonBadge", "comp_button_badge_layout", emptyGroup},
        {"changeName", "comp_changename_layout", emptyGroup},
        {"clickTutorial", "comp_click_tutorial_layout", emptyGroup},
        {"closedbooster", "comp_closedbooster_layout", emptyGroup},
        {"defaultPopup", "comp_default_popup_layout", emptyGroup},
        {"diaShow", "comp_loading_diashow_layout", emptyGroup},
        {"nameInput", "comp_name_input_layout", emptyGroup},
        {"nineSliced", "comp_ninesliced_imagesheet_layout", emptyGroup},
        {"openedbooster", "comp_openedbooster_layout", emptyGroup},
        {"playerInfo", "comp_playerinfo_layout", emptyGroup},
        {"premiumshopEntry", "comp_premiumshop_entry_layout", emptyGroup},
        {"progressbar", "comp_progressbar_layout", emptyGroup},
        {"progressbar_v2", "comp_progressbar_layout_v2", emptyGroup},
        {"promotion", "comp_promotion_layout", emptyGroup},
        {"proxy", "comp_proxy_layout", emptyGroup},
        {"questname", "comp_questname_layout", emptyGroup},
        {"ratingPopup", "comp_rating_popup_layout", emptyGroup},
        {"serverWait", "comp_server_wait_layout", emptyGroup},
        {"shopEntry", "comp_shop_entry_layout", emptyGroup},
        {"tapHelper", "comp_tap_helper_layout", emptyGroup},
        {"tutorialPopup", "comp_tutorial_popup_layout", emptyGroup},
        {"album", "scene_album_layout", emptyGroup},
        {"bossResult", "scene_bossresult_layout", emptyGroup},
        {"card3test", "scene_card3test_layout", emptyGroup},
        {"completeanimations", "scene_completeanimations_layout", emptyGroup},
        {"deckModification", "scene_deck_layout", emptyGroup},
        {"enemyList", "scene_enemylist_layout", emptyGroup},
        {"home", "scene_home_layout", emptyGroup},
        {"landingpage", "scene_landingpage_layout", emptyGroup},
        {"leaderboard2", "scene_leaderboard2_layout", emptyGroup},
        {"leaderboardList", "scene_leaderboardlist_layout", emptyGroup},
        {"maintenance", "scene_maintenance_layout", emptyGroup},
        {"map2", "scene_map2_layout", emptyGroup},
        {"playerinfo", "scene_playerinfo_layout", emptyGroup},
        {"premiumshop", "scene_premiumshop_layout", emptyGroup},
        {"pvpLanding", "scene_pvp_landing_layout", emptyGroup},
        {"pvpPrepare", "scene_pvp_prepare_layout", emptyGroup},
        {"pvpResult", "scene_pvp_result_layout", emptyGroup},
        {"quest", "scene_quest_layout", emptyGroup},
        {"questintro", "scene_questintro_layout", emptyGroup},
        {"serverSync", "scene_serversync_layout", emptyGroup},
        {"shop", "scene_shop_layout", emptyGroup},
        {"userinfo", "scene_userinfo_layout", emptyGroup},
        {"compBigStats", "small/comp_big_stats_layout", emptyGroup},
        {"compDialogBoxPopup", "popups/comp_dialog_box_popup_layout", emptyGroup},
        {"compDynamicDefaultPopup", "popups/comp_dynamic_default_popup_layout", emptyGroup},
        {"compEnemyInfoPopup", "pvp/comp_enemyinfo_popup_layout", emptyGroup},
        {"compFacebookLogin", "facebook/comp_facebook_login_layout", emptyGroup},
        {"compGoogle", "google/comp_google_layout", emptyGroup},
        {"compHeader", "small/comp_header_layout", emptyGroup},
        {"compLeagueInfoHeader", "league/info/comp_league_info_header_layout", emptyGroup},
        {"compLeagueInfoLeagueRewards", "league/info/comp_league_info_league_rewards_layout", emptyGroup},
        {"compLeagueInfoRules", "league/info/comp_league_info_rules_layout", emptyGroup},
        {"compLeagueList", "league/comp_league_list_layout", emptyGroup},
        {"compLeagueListEntry", "league/comp_league_list_entry_layout", emptyGroup},
        {"compLeagueNotAvailablePopup", "league/comp_league_not_available_popup_layout", emptyGroup},
        {"compLeagueTopBar", "league/comp_league_top_bar_layout", emptyGroup},
        {"compPromotionPopup", "popups/comp_promotion_popup_layout", emptyGroup},
        {"ctrlFacebook", "facebook/ctrl_facebook_layout", emptyGroup},
        {"ctrlGameCenter", "gamecenter/ctrl_gamecenter_layout", emptyGroup},
        {"ctrlGoogle", "google/ctrl_google_layout", emptyGroup},
        {"ctrlIntroFight", "tutorial/ctrl_intro_fight_layout", emptyGroup},
        {"ctrlInviteFacebookFriendsPopup", "facebook/popups/ctrl_invite_facebook_friends_popup_layout", emptyGroup},
        {"ctrlLeague", "league/ctrl_league_layout", emptyGroup},
        {"ctrlLeagueInfo", "league/info/ctrl_league_info_layout", emptyGroup},
        {"ctrlPlayerInfo", "playerinfo/ctrl_playerinfo_layout", emptyGroup},
        {"deckCtrl", "ctrl_deckedit_layout", emptyGroup},
        {"enhanceCtrl", "ctrl_enhance_layout", emptyGroup},
        {"evolveCtrl", "ctrl_evolve_layout", emptyGroup},
        {"fxEnhance", "fx_enhance_layout", emptyGroup},
        {"fxEvolve", "fx_evolve_layout", emptyGroup},
        {"playerInfoBestcard", "playerinfo/comp_playerinfo_bestcard_layout", emptyGroup},
        {"playerInfoChangename", "playerinfo/comp_playerinfo_changename_layout", emptyGroup},
        {"playerInfoProgress", "playerinfo/comp_playerinfo_progress_layout", emptyGroup},
        {"playerInfoStats", "playerinfo/comp_playerinfo_stats_layout", emptyGroup},
        {"viewFacebookPicture", "small/view_facebook_picture_layout", emptyGroup},
        {"viewFacebookPopup", "facebook/popups/view_facebook_popup_layout", emptyGroup},
        {"viewFacebookRequestListEntry", "facebook/view_facebook_request_list_entry_layout", emptyGroup},
        {"viewInviteFacebookFriendsPopup", "facebook/popups/view_invite_facebook_friends_popup_layout", emptyGroup},
        {"viewPotionPopup", "popups/potions/view_potion_popup_layout", emptyGroup},
        {"viewTutorialv3Text", "tutorialv3/view_tutorialv3_text_layout", emptyGroup},
        {"viewTwoContainerDefaultPopup", "popups/view_two_container_default_popup_layout", emptyGroup},
    };
    return groups;
}

Value buildLayoutTable() {
    Value table = {{"imageSuffix", ""}, {"imageScaleFactor", 1}, {"fontSize", 16}};
    for (const LayoutGroup& group : layoutGroups()) table[group.name] = group.build();
    return table;
}

void installLayoutTable() { pellux::layouts::LayoutManager::getInstance().setLayout(buildLayoutTable()); }

}  // namespace ui::layouts::iphone
