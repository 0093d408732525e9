/*
 * Opens the boss card result screen with made-up fight data, so it can be seen without a fight.
 * The player's best cards and the last accepted sequence number are real; the result, reward and
 * background are fixed.
 */
#include "ui/screens/dev/bossresult_screen.h"

#include <string>

#include "game/cardmanager.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/screens/bosscardresult/bosscardresult_screen.h"

namespace ui::screens::dev {

std::shared_ptr<BossResultScreen> BossResultScreen::create() {
    auto screen = std::make_shared<BossResultScreen>();
    screen->lifetime_.bindTo(*screen);
    return screen;
}

Value BossResultScreen::sampleParams() {
    Value playerCards = Value::object();
    Value cardXpById = Value::object();
    int slot = 0;
    for (const auto& card : game::CardManager::getInstance().getBestFiveCards()) {
        // Slots are counted from 1 and keyed as text, so five cards fill "1" to "5".
        playerCards[std::to_string(++slot)] = *card;
        const Value& id = card->at("id");
        // Object keys must be strings: a numeric id 17 becomes "17", while a string id is taken as
        // it is, because dump() would put quotes around it.
        cardXpById[id.is_string() ? id.get<std::string>() : id.dump()] = cardXp;
    }
    const Value data = {
        {"startedFightSequenceNumber", server::ServerInterface::getInstance().getLastAcceptedSequence()},
        {"result", 1},
        {"reward", cardXpById},
        {"rewardCardInfo", {{"type", "Money"}, {"amount", 150}, {"animation", "reward_get_gold"}}},
        {"playerCards", playerCards},
        {"questDataId", 1},
        {"questDataCid", "Quest 1-1"},
        {"background", "assets/gfx/nosheet_backgrounds/fight_cardbackground01.jpg"}};
    return {{"data", data}, {"notStackableScreen", true}};
}

void BossResultScreen::enter() {
    // Pushed from the next frame: the navigation is still placing this screen.
    lifetime_.performWithDelay(0, [] {
        common::NavControllerV3::getInstance().pushScreen(bosscardresult::BosscardresultScreen::path, sampleParams());
    });
}

}  // namespace ui::screens::dev
