/*
 * Shows one card widget at a time, driven by a table of buttons. A press removes the old card,
 * parses the entry's options, creates the new widget on the backdrop, fills it with the best card
 * and then runs the entry's follow-up.
 */
#include "testscenes/cardv3tests.h"

#include "game/cardmanager.h"
#include "ui/components/comp_card_decoration.h"

namespace testscenes {


// Order matters: the base class copies the labels in this order and hands the same index back to
// `press`. Two entries share the text "button1", so the index, not the text, tells them apart.
const std::array<CardV3Tests::Button, 10> CardV3Tests::buttons = {{
    {"card solo", "card3test.button1", "{}", Then::enter},
    {"card+stats", "card3test.button2", R"({"stats": true})", Then::nothing},
    {"card+arrows+stats", "completeanimations.complete6Btn", R"({"stats": true, "showArrows": true})", Then::nothing},
    {"same3-xpbar", "card3test.button4", R"({"stats": true, "showArrows": true, "xpBar": false})", Then::nothing},
    {"button1", "card3test.button5", R"({"stats": true, "showArrows": true})", Then::goldGlow},
    {"deco1", "card3test.button6", R"({"stats": true, "showArrows": true, "largeDecoration": true, "txt": "BOOM"})",
     Then::goldGlowAndSparkles},
    {"deco2small", "card3test.button7",
     R"({"stats": true, "showArrows": true, "largeDecoration": true, "txt": "BÄM"})", Then::nothing},
    {"enemy card ", "card3test.button8", R"({"stats": true, "enemyMode": true, "showArrows": true, "xpBar": false})",
     Then::nothing},
    {"enemy card xp", "card3test.button9",
     R"({"stats": true, "enemyMode": true, "showArrows": true, "cardPiece": true})", Then::nothing},
    {"button1", "card3test.button10", R"({"stats": true})", Then::stats2000},
}};

void CardV3Tests::press(std::size_t index) {
    if (index >= buttons.size() || !backdrop_) return;
    const Button& entry = buttons[index];
    if (card_) {
        // The view is reached through the handle, so it is removed before the handle is dropped.
        if (const auto shown = card_->getViewObject()) shown->removeSelf();
        card_.reset();
    }
    Value options = Value::parse(entry.options);
    // Set after parsing, so the centre layout wins over whatever the entry's JSON holds.
    options["layout"] = "default.center";
    card_ = ui::components::CompCardV3::create(options, backdrop_);
    if (!card_) return;
    card_->update(game::CardManager::getInstance().getBestCard());
    const auto shown = card_->getViewObject();
    // Only the entry that calls `enter` keeps the widget's own scale; the others are shown at
    // double size. Index 0 is therefore unscaled, while index 9 is doubled and then gets its 2000
    // values.
    if (shown && entry.then != Then::enter) {
        shown->xScale = 2;
        shown->yScale = 2;
    }
    switch (entry.then) {
        case Then::enter:
            card_->enter();
            break;
        case Then::nothing:
            break;
        case Then::goldGlow:
            card_->startGlow("gold");
            break;
        case Then::goldGlowAndSparkles:
            card_->startGlow("gold");
            if (const auto decoration = card_->getDecorationAs<ui::components::CompCardDecoration>("largeDecoration"))
                decoration->startSparkles();
            break;
        case Then::stats2000:
            // `update` has already filled in the card, so these values are applied on top of its
            // own.
            card_->setHp(2000, true, true);
            card_->setAttack(2000, true, true);
            card_->setMana(2000, true, true);
            card_->setSkill(2000, true);
            break;
    }
}

}  // namespace testscenes
