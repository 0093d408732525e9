#include "pellux-ui-lib/common/assets.h"

namespace pellux::common {

namespace {

std::unique_ptr<Assets>& instanceSlot() {
    static std::unique_ptr<Assets> instance;
    return instance;
}

Value optionalNumber(std::optional<double> number) { return number ? Value(*number) : Value(); }

}  // namespace

Assets& Assets::getInstance() {
    auto& instance = instanceSlot();
    if (!instance) instance.reset(new Assets());
    return *instance;
}

void Assets::resetForTests() { instanceSlot().reset(); }

void Assets::addImageLoader(ImageLoader loader, const std::string& prefix) {
    loaders_.push_back({prefix, std::move(loader)});
}

platform::display::ObjectPtr Assets::getImage(const std::string& name) {
    dispatcher_.emit("addedAsset", Value::array({name}));
    for (const Loader& entry : loaders_)
        if (name.compare(0, entry.prefix.size(), entry.prefix) == 0) return entry.loader(name);
    return qvlib::display::newImage(nullptr, name);
}

std::shared_ptr<qvlib::display::FixedText> Assets::getText(platform::display::Group* parent, const std::string& text,
                                                           double x, double y, std::optional<double> width,
                                                           std::optional<double> height, const std::string& font,
                                                           std::optional<double> size, const std::string& align) {
    dispatcher_.emit("addedAsset", Value::array({parent ? Value("group") : Value(), text, x, y, optionalNumber(width),
                                                 optionalNumber(height), font, optionalNumber(size), align}));
    return qvlib::display::newTextFixed(parent, text, x, y, width, height, font, size, align);
}

}  // namespace pellux::common
