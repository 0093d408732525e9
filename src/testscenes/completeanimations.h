// The animation bench: ten buttons over the backdrop, each playing an animation document with the
// player's strongest card as the pictures its templates take. Three are chains: the enhance chain
// (part 1, a tap, part 2), the fuse chain (the evolve document, then a tap clears it) and the
// booster chain (five documents in a row). The click catcher is active only while a chain waits
// for or can cut short with a tap.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testscenes/button_bench.h"
#include "ui/components/comp_anim_player.h"

namespace testscenes {

inline constexpr const char* completeanimationsPath = "testscenes.completeanimations";

class CompleteAnimations : public ButtonBench {
public:
    static constexpr double enhanceDelayMs = 500;
    static constexpr const char* cardBack = "assets/gfx/hud/shop/cards_rear/shop_cardpull01.png";
    static constexpr std::array<const char*, 5> boosterDocuments = {
        "assets/animations/cardshop1a.json", "assets/animations/cardshop1b.json", "assets/animations/cardshop2a.json",
        "assets/animations/cardshop2b.json", "assets/animations/cardshop3.json"};

    struct Button {
        const char* text;
        const char* layout;  // the entry of the layout group "completeanimations"
        void (CompleteAnimations::*play)();
    };
    static const std::array<Button, 10> buttons;

    // The file of a document named by module path ("assets.animations.evolve"): the dots as
    // folders, with ".json".
    static std::string documentFile(const std::string& modulePath);

    CompleteAnimations() : ButtonBench(buttons) {}
    void press(std::size_t index) override;

    // The pictures and players the bench shows now.
    std::size_t shown() const;

private:
    using PlayerPtr = std::shared_ptr<ui::components::CompAnimPlayer>;
    using Weak = std::weak_ptr<platform::display::DisplayObject>;
    using Bindings = ui::components::CompAnimPlayer::Bindings;

    // A container on "default.center" in the backdrop with the strongest card's picture.
    platform::display::ObjectPtr picture(double x = 0, double y = 0, double scale = 1);
    // A loaded player at the centre of the backdrop; `extra` options are added.
    PlayerPtr player(const Value& source, const Value& extra = Value::object());
    // Removes the objects still there; a player is given as its view.
    static void remove(std::initializer_list<Weak> objects);
    static Weak viewOf(const PlayerPtr& player);
    // Activates the catcher with that tap action; none deactivates it.
    void onTap(std::function<void()> action);

    void playOnce(const PlayerPtr& player, const platform::display::ObjectPtr& picture);
    void complete2();
    void complete4();
    void complete6();
    void complete10();
    void enhance();
    // The enhance's first part, once its delay has passed; the second step waits for a tap after it.
    void startEnhancePartOne(const std::weak_ptr<ui::components::CompAnimPlayer>& first, const Weak& bigCard,
                             const Weak& smallCard, const std::function<void()>& secondStep);
    void fuse();
    void awesome(const char* document);
    void awesome1() { awesome("assets.animations.testofawesome1"); }
    void awesome2() { awesome("assets.animations.testofawesome2"); }
    void awesome3() { awesome("assets.animations.testofawesome3"); }
    void booster();
    void boosterStep(std::size_t step);

    // What the bench shows, held weakly: a removed object leaves the count.
    std::vector<std::weak_ptr<platform::display::DisplayObject>> pieces_;
    struct Booster {
        std::array<PlayerPtr, 5> players;
        std::array<platform::display::ObjectPtr, 5> cards;
        platform::display::ObjectPtr back;
    } booster_;
};

}  // namespace testscenes
