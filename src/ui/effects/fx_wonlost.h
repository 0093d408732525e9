// The won/lost banner: the result image of a fight or quest (victory, defeat or draw) drops in
// from three times its size, flares with its blurred copy and fades, while two glows burst out
// behind it; then the banner comes to the front of its parent and calls back, 3660 ms after the
// start. It plays no sound and blocks no touch. Owned by its view, the container.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"

namespace ui::effects {

class FxWonLost {
public:
    // The glows' final scale and the factor every duration of the timeline is multiplied by.
    static constexpr double glowScale = 6;
    static constexpr double timeFactor = 3;

    static constexpr const char* victoryImage = "assets/gfx/hud/quest/resultanimations/victory/blur/hud_victory.png";
    static constexpr const char* defeatImage = "assets/gfx/hud/quest/resultanimations/defeat/blur/hud_defeat.png";
    static constexpr const char* drawImage = "assets/gfx/hud/quest/resultanimations/draw/blur/hud_drawd.png";

    struct Options {
        std::string centerImg;
        std::string blurImg;
        // A victory: the glows start tiny; otherwise at half their final scale.
        bool won = false;
        std::string layout = "default.center";
        // Without a parent the banner sits at the top of the stage.
        platform::display::GroupPtr parent{};
    };
    // The banner of a result ("victory", "defeat", "draw") with its image as both pictures.
    static Options optionsFor(const std::string& result);

    // The images in drawing order: the two glows, the result image, its blurred copy.
    enum Part { glowBack, glowFront, center, blur };

    // nullptr without a result image.
    static std::shared_ptr<FxWonLost> create(const Options& options);

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }
    const platform::display::ObjectPtr& image(Part part) const { return images_[part]; }

    // Plays from rest; an earlier run is cancelled and its callback never runs.
    void start(std::function<void()> callback = nullptr);
    void enter() {}
    // Cancels the run and returns to rest; a pending callback never runs.
    void exit();
    void destroy() { exit(); }

private:
    FxWonLost() = default;
    void rest();
    void flare();
    // The glows grow and fade; the front one ends the banner.
    void runGlows(const std::function<void()>& callback);
    void fadeFlare();
    void finish(std::function<void()> callback);
    void tween(Part part, double timeMs, double alpha, double scale, std::function<void()> onComplete = nullptr);

    bool won_ = false;
    std::array<platform::display::ObjectPtr, 4> images_;
    std::weak_ptr<platform::display::Group> view_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
