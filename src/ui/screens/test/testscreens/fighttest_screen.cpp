/*
 * Makes two decks of local cards on entry, has the backend simulate the fight and plays the
 * answer. The answer passes through three steps: the event handler dresses the view, the HUD fades
 * in, and then the playback runs. The screen may be left between any of them, so the later
 * callbacks hold it weakly and check before they go on.
 */
#include "ui/screens/test/testscreens/fighttest_screen.h"

#include "game/cardmanager.h"
#include "game/fight/visualization.h"
#include "game/hudmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"

namespace ui::screens::test::testscreens {

namespace {

using components::CompFightV3;
using qvlib::member;

// The first template of the game data with that long name.
std::optional<Value> templateNamed(const std::string& longName) {
    const auto model = server::MetadataManager::getInstance().getMetadata();
    if (!model) return std::nullopt;
    const Value& templates = member(*model, "card_templates");
    if (!templates.is_array()) return std::nullopt;
    for (const Value& entry : templates) {
        // The entry is returned as a copy, so the result does not depend on the metadata staying
        // loaded.
        if (member(entry, "longName") == longName) return entry;
    }
    return std::nullopt;
}

}  // namespace

// The card is created from the template's id and then given the xp that its level curve lists for
// the level. When the curve cannot be read or has no such level, the card is returned as created.
game::CardPtr makeTestCard(const std::string& longName, double level) {
    const auto found = templateNamed(longName);
    if (!found) {
        qvlib::logging::getLogger("DEVSCREEN").warn("Unknown card: " + longName);
        return nullptr;
    }
    auto& cards = game::CardManager::getInstance();
    const Value id = cards.createNewCard(member(*found, "id"));
    const auto card = cards.getCard(id);
    if (!card) return nullptr;
    const Value& curve = member(*found, "levelCurve");
    const auto levels =
        curve.is_string() ? server::MetadataManager::getInstance().getCardLevelData(curve.get<std::string>()) : nullptr;
    if (!levels || !levels->is_array()) return card;
    for (const Value& entry : *levels) {
        // The levels are compared exactly as doubles, which holds for whole numbers such as 54.
        if (qvlib::numberField(entry, "level") == level) {
            cards.addXpToCard(id, member(entry, "xp"));
            break;
        }
    }
    // Looked up again by id, so the caller gets the card as the manager has it after the xp was
    // added.
    return cards.getCard(id);
}

std::shared_ptr<FightTestScreen> FightTestScreen::create() {
    auto screen = std::make_shared<FightTestScreen>();
    screen->build();
    return screen;
}

void FightTestScreen::build() {
    fight_ = CompFightV3::create({getView(), "fight.screen"});
    serverListener_.setHandler("fightSimulationReceivedHandler",
                               [this](qvlib::EventDispatcher&, const Value& message) { onSimulation(message); });
}

void FightTestScreen::enter() {
    entered_ = true;
    auto& backKey = common::BackButtonManager::getInstance();
    backKey.clear();
    // After the clear, this is the one function on the back key, and it leaves the screen; exit()
    // takes one off again.
    backKey.pushCustomFn([] { common::NavControllerV3::getInstance().popScreen(); });
    auto& hud = game::HudManager::getInstance();
    hud.hideHud();
    hud.unlockHud({"statusBar"});
    for (std::size_t slot = 0; slot < simulated_.player1.size(); ++slot) {
        simulated_.player1[slot] = makeTestCard(deckB[slot], cardLevel);
        // Slot 0 takes deckA[4], slot 1 deckA[3], and so on. As deckA now reads the same both
        // ways, the reversal shows only once the list is changed.
        simulated_.player2[slot] = makeTestCard(deckA[deckA.size() - 1 - slot], cardLevel);
    }
    // The cards have to be made first, because the request reads their template id, level and xp.
    simulated_.request(serverListener_);
}

void FightTestScreen::exit() {
    // Without this guard an exit() with no enter() before it would pop a back function that this
    // screen did not push.
    if (!entered_) return;
    entered_ = false;
    common::BackButtonManager::getInstance().popFn();
    serverListener_.unsubscribeFrom(server::ServerInterface::getInstance(), "fightSimulationReceived");
    if (fight_) fight_->exit();
}

void FightTestScreen::onSimulation(const Value& message) {
    if (!fight_) return;
    simulated_.dress(*fight_);
    // The fight view belongs to the screen, so a strong pointer in its callbacks could keep the
    // screen alive through its own member.
    std::weak_ptr<FightTestScreen> self = std::static_pointer_cast<FightTestScreen>(shared_from_this());
    // The playback is taken from the message now, since the reference need not be valid any more
    // when the fade ends.
    fight_->fadeInHud([self, playback = game::fight::fromMessage(message)] {
        const auto screen = self.lock();
        if (!screen || !screen->entered_ || !screen->fight_) return;
        playSimulation(*screen->fight_, playback, [self] {
            qvlib::logging::getLogger("DEVSCREEN").info("Fight test played to its end");
            if (const auto done = self.lock()) done->played_ = true;
        });
    });
}

}  // namespace ui::screens::test::testscreens
