/*
 * Drives the font test component through the life of its scene: made and put into the view at
 * creation, filled and shown on entry, hidden on exit and ended on destruction. Registration does
 * nothing in a release build, so the path is unknown to the scene manager there.
 */
#include "scenes/scene_fonttest.h"

#include <string>
#include <vector>

#include "build_flags.h"
#include "qvlib/valuefields.h"

namespace scenes {

namespace {

using platform::scenes::SceneEventName;

// The names of the list `fonts` of the params; none when it is absent or no list.
std::optional<std::vector<std::string>> fontsOf(const Value& params) {
    const Value& fonts = qvlib::member(params, "fonts");
    // The list ["A", 3] gives just "A". An empty list gives an empty vector, which update receives
    // as something other than nullopt.
    if (!fonts.is_array()) return std::nullopt;
    std::vector<std::string> names;
    for (const Value& name : fonts)
        if (name.is_string()) names.push_back(name.get<std::string>());
    return names;
}

}  // namespace

void SceneFonttest::handle(const platform::scenes::SceneEvent& event) {
    switch (event.name) {
        case SceneEventName::createScene:
            fonttest_ = pellux::components::CompFonttest::create();
            // create may return null, so this and the later events test the pointer first.
            if (fonttest_) view()->insert(fonttest_->group());
            break;
        case SceneEventName::willEnterScene:
            if (fonttest_) {
                fonttest_->update(fontsOf(event.params));
                fonttest_->show();
            }
            break;
        case SceneEventName::exitScene:
            if (fonttest_) fonttest_->hide();
            break;
        case SceneEventName::destroyScene:
            if (fonttest_) fonttest_->exit();
            break;
        default:
            break;
    }
}

void registerScene() {
    if constexpr (build_flags::release) return;
    platform::scenes::SceneManager::getInstance().registerScene(sceneFonttestPath,
                                                                [] { return std::make_shared<SceneFonttest>(); });
}

}  // namespace scenes
