#include "ui/components/comp_anim_player.h"

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "qvlib/logging/logger.h"
#include "ui/common/screenhelper.h"

namespace ui::components {

namespace {

Value documentOf(const Value& source) {
    if (!source.is_string()) return source;
    const auto text = platform::files::Files::getInstance().read(platform::files::BaseDir::resources,
                                                                  source.get<std::string>());
    auto parsed = text ? platform::json::parse(*text) : platform::json::ParseResult{};
    if (parsed && parsed.value->is_object()) return std::move(*parsed.value);
    qvlib::logging::getLogger("GAME").warn("Animation document", source, "cannot be read");
    return Value::object();
}

}  // namespace

std::shared_ptr<CompAnimPlayer> CompAnimPlayer::create(const Value& options) {
    const auto view = platform::display::Group::create();
    const auto player = view->own(std::shared_ptr<CompAnimPlayer>(new CompAnimPlayer()));
    player->group_ = view;
    player->lifetime_.bindTo(*view);
    player->document_ = documentOf(options.value("anim_src", Value()));
    if (options.contains("speed") && options["speed"].is_number()) player->speed_ = options["speed"].get<double>();
    if (options.contains("layout") && options["layout"].is_string()) {
        ui::common::screenhelper::placeAt(*view, options["layout"].get<std::string>());
    }
    view->addRemovalHook([weak = std::weak_ptr<CompAnimPlayer>(player)] {
        if (const auto self = weak.lock()) {
            self->giveBack();
            self->onComplete_ = nullptr;
        }
    });
    return player;
}

double CompAnimPlayer::getLength() const {
    const Value& duration = document_.is_object() ? document_.value("duration", Value(0)) : Value(0);
    return (duration.is_number() ? duration.get<double>() : 0) * speed_;
}

void CompAnimPlayer::start(std::function<void()> onComplete,
                           const std::map<std::string, platform::display::ObjectPtr>& templates) {
    if (!loaded_) qvlib::logging::getLogger("GAME").warn("Animation player started before load");
    onComplete_ = std::move(onComplete);
    for (const auto& [name, object] : templates) {
        if (!object || object->_quorvel_object_removed()) continue;
        std::weak_ptr<platform::display::DisplayObject> parent;
        if (object->parent()) parent = object->parent()->shared_from_this();
        borrowed_.push_back({object, parent, object->x, object->y});
        getViewObject()->insert(object);
        object->x = 0;
        object->y = 0;
    }
    lifetime_.cancel(endTimer_);
    endTimer_ = lifetime_.performWithDelay(getLength(), [this] { finish(); });
}

void CompAnimPlayer::finish() {
    endTimer_ = 0;
    giveBack();
    if (auto callback = std::move(onComplete_)) callback();
}

void CompAnimPlayer::giveBack() {
    for (auto& entry : borrowed_) {
        if (entry.object->_quorvel_object_removed()) continue;
        if (const auto parent = std::static_pointer_cast<platform::display::Group>(entry.parent.lock())) {
            if (!parent->_quorvel_object_removed()) parent->insert(entry.object);
        }
        entry.object->x = entry.x;
        entry.object->y = entry.y;
    }
    borrowed_.clear();
}

}  // namespace ui::components
