// A fixture for the card widget and its decorations: the card-manager fixture with the stage,
// the layouts, the skin's image index and styles, and a small builder of card records.
#pragma once

#include <memory>
#include <string>

#include "game/cardmanager_fixture.h"
#include "pellux-ui-lib/common/table_metrics.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/audio.h"
#include "ui/components/comp_card_v3.h"
#include "ui/layouts/layouts.h"

namespace card_widget_tests {

class CardWidgetTest : public card_tests::CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        pellux::common::testing::installTableMetrics();
        support::startAudioEngine();
    }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
    static platform::display::GroupPtr stage() {
        return std::static_pointer_cast<platform::display::Group>(
            platform::display::Stage::getInstance().root().shared_from_this());
    }

    // A card the player does not own: "orc" at level 1 with a picture, attack 10, 20 hit points,
    // mana 3, and the given fields on top (null removes a field).
    static game::CardPtr record(const Value& fields = Value::object()) {
        auto card = std::make_shared<Value>(Value{{"id", "enemycard"},
                                                  {"cid", "orc_1"},
                                                  {"card_template_id", "orc"},
                                                  {"image", "cards/orc.png"},
                                                  {"attack", 10},
                                                  {"hp", 20},
                                                  {"manaCost", 3},
                                                  {"level", 1},
                                                  {"rarity", "rare"},
                                                  {"race", "Orks"},
                                                  {"longName", "Orc"}});
        for (const auto& [key, value] : fields.items()) {
            if (value.is_null())
                card->erase(key);
            else
                (*card)[key] = value;
        }
        return card;
    }

    static std::shared_ptr<ui::components::CompCardV3> widget(const Value& options = Value::object()) {
        const auto card = ui::components::CompCardV3::create(options, stage());
        card->enter();
        return card;
    }
};

}  // namespace card_widget_tests
