/*
 * Builds elements from definition data through the view factory and checks the components behind
 * them. The set-up registers the component types and installs one animation, which the animation
 * elements then look up by its id. Each test reads the typed component back from the built
 * element.
 */
#include "ui/components/component_types.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "server/metadatamanager.h"
#include "support/fixture.h"
#include "ui/common/view_factory.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/comp_card_v3.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

// A picture from 0 to 800 ms of a 1000 ms document.
const Value document = {{"id", "glow"},
                        {"duration", 1000},
                        {"images",
                         {{{"type", "image"}, {"src", "assets/gfx/hud/icons/badge.png"}, {"parentid", 0},
                           {"startVisibility", 0}, {"endVisibility", 800}}}}};

// The elements whose component sits above the factories, built as a definition does.
class ComponentTypesTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        // Must come before any build, since these types are added to the factory by this call.
        registerComponentTypes();
        server::MetadataManager::getInstance().setVersion({{"version", 1}, {"animations", {document}}});
        holder = platform::display::Group::create(&platform::display::Stage::getInstance().root());
    }

    // Wraps one entry as a definition with a single named element and returns what was built under
    // that name; at() throws if nothing was.
    factory::Built build(const Value& entry) {
        return common::ViewFactory::getInstance().createFromData({{"element", entry}}, holder).at("element");
    }

    platform::display::GroupPtr holder;
};

TEST_F(ComponentTypesTest, AServerAnimationLoopsOnlyWithAutoStart) {
    const auto looping = build({{"type", "server_anim"}, {"animation", "glow"}, {"autoStart", true}}).get<CompAnimPlayer>();
    const auto resting = build({{"type", "server_anim"}, {"animation", "glow"}}).get<CompAnimPlayer>();
    ASSERT_TRUE(looping);
    ASSERT_TRUE(resting);
    // The speed stretches time: 1000 ms become 1200, and the picture's end at 800 moves to 960.
    EXPECT_DOUBLE_EQ(looping->getLength(), 1200);  // speed 1.2
    // The picture exists although this player was never started, so loading does not depend on
    // autoStart.
    ASSERT_TRUE(resting->getImage(1));               // loaded
    platform::runtime::Runtime::getInstance().advance(1000);
    EXPECT_FALSE(looping->getImage(1)->isVisible);  // its window ended at 960
    // The clock is now at 1250, 50 ms into the second round, where the picture's window is open
    // again.
    platform::runtime::Runtime::getInstance().advance(250);
    EXPECT_TRUE(looping->getImage(1)->isVisible);  // restarted at 1200
    EXPECT_FALSE(resting->getImage(1)->isVisible);
}

TEST_F(ComponentTypesTest, ACardElementShowsTheEnemyCardOfItsTemplate) {
    const auto card = build({{"type", "default_card"}, {"card_template_id", 7}, {"xpBar", true}}).get<CompCardV3>();
    ASSERT_TRUE(card);
    // The factory itself puts the card's view into the holder; the test inserts nothing.
    EXPECT_EQ(card->getViewObject()->parent(), holder.get());
    ASSERT_TRUE(card->getCardData());
    EXPECT_EQ((*card->getCardData())["card_template_id"], 7);
    // The entry gives only the template number; this id is filled in while the card is built.
    EXPECT_EQ((*card->getCardData())["id"], "enemycard");
    EXPECT_FALSE(card->getDecoration("stats")) << "the element's preset leaves the stats strip out";
}

}  // namespace
}  // namespace ui::components
