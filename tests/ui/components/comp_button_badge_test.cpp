/*
 * Builds one badge on the stage root and checks that an update changes only what it carries: an
 * image update keeps the text and the hidden state, and an empty update keeps the text. The
 * fixture prepares skins and layouts first, and two helpers read the image name and the text back
 * from the badge's renderers.
 */
#include "ui/components/comp_button_badge.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "qvlib/display/autohd.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace {

using ui::components::CompButtonBadge;

class CompButtonBadgeTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Both run before a test body creates a badge, which names a layout and shows an image it
        // wasn't given.
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
    }
    static std::string imageOf(const CompButtonBadge& badge) {
        const auto image = std::dynamic_pointer_cast<qvlib::display::CountedImage>(badge.getImage()->renderer.get("img"));
        return image ? image->filename() : "";
    }
    static std::string textOf(const CompButtonBadge& badge) {
        const auto text = std::dynamic_pointer_cast<platform::display::Text>(badge.getLabel()->renderer.get("txt"));
        // The question mark keeps a missing text object from passing for the empty text of a fresh
        // badge.
        return text ? text->text() : "?";
    }
};

TEST_F(CompButtonBadgeTest, ShowsTheDefaultImageUnderItsTextAndKeepsItsVisibilityOnUpdates) {
    const auto root =
        std::static_pointer_cast<platform::display::Group>(platform::display::Stage::getInstance().root().shared_from_this());
    const auto badge = CompButtonBadge::create({.layout = "default.center", .parent = root});
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->getViewObject()->isVisible);
    EXPECT_NE(imageOf(*badge).find("badge"), std::string::npos);
    EXPECT_EQ(textOf(*badge), "");
    const auto& children = badge->getViewObject()->children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children.back(), badge->getLabel());  // above the image
    badge->update({.txt = 3});
    EXPECT_EQ(textOf(*badge), "3");
    badge->setInvisible();
    // Done while hidden, to show that a new image doesn't bring the badge back.
    badge->update({.badgeImg = "assets/gfx/hud/icons/crown_icon.png"});
    EXPECT_NE(imageOf(*badge).find("crown_icon"), std::string::npos);
    EXPECT_EQ(textOf(*badge), "3");
    EXPECT_FALSE(badge->getViewObject()->isVisible);
    badge->update({});
    EXPECT_EQ(textOf(*badge), "3");
    badge->setVisible();
    EXPECT_TRUE(badge->getViewObject()->isVisible);
}

}  // namespace
