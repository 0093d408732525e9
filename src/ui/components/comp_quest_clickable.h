// The quest's tap game: groups of up to four enemies come in on the quest background one after
// another, a tap on the background then picks the enemy nearest to the finger and reports it
// with a rating of the distance as the display event "questClick"; the quest screen answers with
// `killEnemy`, which plays one of four effect sets in turn (explosion, coin burst, and for a
// perfect tap the "PERFECT" label). A tap hint waits on the highest enemy of each group and moves
// to the first one left after a kill. Owned by its view, a child of the background.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/questhelper.h"
#include "platform/display/events.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/comp_click_tutorial.h"
#include "ui/effects/fx_explosion.h"
#include "util/idgenerator.h"

namespace ui::components {

class CompQuestClickable : public qvlib::EventDispatcher {
public:
    static constexpr const char* clickEvent = "questClick";
    static constexpr const char* updateEvent = "questClickUpdate";
    static constexpr const char* appearSound = "quest_enemy_appear";
    static constexpr const char* coinEffect = "assets/animations/fight_coineffect.json";
    static constexpr double coinEffectSpeed = 1.2;
    static constexpr std::size_t maxGroupSize = 4;
    static constexpr std::array<double, maxGroupSize> columns{-120, -45, 45, 120};
    static constexpr double comingInStepMs = 200;
    static constexpr double fadeInMs = 400;
    static constexpr double fadeOutMs = 300;
    static constexpr double enemyScale = 1.75;
    static constexpr const char* firstEnemyId = "click_enemy_1";

    struct Options {
        Value layout = "quest.center";
        // The quest background: it holds the view and receives the touches.
        platform::display::GroupPtr parent;
        // Draws the positions' heights, the free position each enemy takes and its mirroring.
        game::UniformRandom random;
        // Seconds without a tap before the hint shows.
        double timeout = CompClickTutorial::defaultTimeout;
    };
    // A spawn place in the view's coordinates, its origin the centre of the background.
    struct Position {
        double x = 0;
        double y = 0;
        double scale = 1;
    };
    struct Enemy {
        util::Id id = 0;
        std::string image;
        platform::display::GroupPtr view;
        double width = 0;  // the image's own width
    };
    struct EffectSet {
        platform::display::ObjectPtr perfect;
        std::shared_ptr<CompAnimPlayer> coins;
        std::shared_ptr<effects::FxExplosion> explosion;
    };

    // Nothing (and a log line) without a parent.
    static std::shared_ptr<CompQuestClickable> create(const Options& options);

    // Listens for touches on the background and builds the effect sets.
    void enter();
    // Back to an empty field: no listening, enemies, coming-in or effect sets.
    void exit();
    void destroy() { exit(); }

    // Shows a group (at most four: more are logged and left out); taps are ignored until the
    // last one has come in.
    void spawnEnemies(const std::vector<std::string>& images);
    // Takes the enemy off the field with the kill effect of the rating.
    void killEnemy(util::Id id, double tapRating = 1);
    // Removes the live enemies and the hint; those dying finish their fade.
    void resetEnemies();
    // A tap was taken: the hint goes until the next group or kill.
    void receivedClick() { removeHint(); }
    // Announces "questClickUpdate" {name}; the listeners hear the component as its sender.
    void setQuestData() { emit(updateEvent, {{"name", updateEvent}}); }
    // Flies a label with the text from the place in the view to the HUD counter `kind` ("coins"),
    // which calls `onArrived` on arrival, also once this component is gone.
    void showMoneyFlying(const std::string& text, platform::display::Point place, std::function<void()> onArrived,
                         const std::string& kind);
    void disableTouch(bool disabled) { touchDisabled_ = disabled; }
    bool isTouchDisabled() const { return touchDisabled_; }

    const std::vector<Enemy>& liveEnemies() const { return live_; }
    const std::array<Position, maxGroupSize>& positionTable() const { return positions_; }
    const std::vector<EffectSet>& effectSets() const { return effectSets_; }
    // The 0-based set the next kill plays.
    std::size_t nextEffectSet() const { return nextEffect_; }
    platform::display::GroupPtr getViewObject() const { return view_.lock(); }
    const std::shared_ptr<CompClickTutorial>& hint() const { return hint_; }

private:
    CompQuestClickable() = default;

    double draw();
    Position takeFreePosition();
    void comeIn(util::Id id, std::size_t number, std::size_t count);
    void onTouch(const platform::display::TouchEvent& event, bool& handled);
    void tap(platform::display::Point content);
    void buildEffectSets();
    void playKillEffect(const Enemy& enemy, double tapRating);
    // The live enemies and those dying.
    void removeEnemies();
    // A new hint on the enemy, enabled.
    void placeHint(const Enemy& enemy);
    void markFirstEnemy();
    void removeHint();

    std::weak_ptr<platform::display::Group> view_;
    std::weak_ptr<platform::display::Group> parent_;
    game::UniformRandom random_;
    std::array<Position, maxGroupSize> positions_{};
    std::vector<std::size_t> freePositions_;
    std::vector<Enemy> live_;
    std::vector<std::weak_ptr<platform::display::DisplayObject>> dying_;
    std::vector<EffectSet> effectSets_;
    std::size_t nextEffect_ = 0;
    bool touchDisabled_ = false;
    bool touchArmed_ = false;
    double hintTimeout_ = CompClickTutorial::defaultTimeout;
    std::shared_ptr<CompClickTutorial> hint_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
