/*
 * Small helpers for the developer screens that read the loaded metadata, build an image path and
 * place a centred caption.
 */
#include "ui/screens/dev/dev_support.h"

#include "qvlib/display/autohd.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"

namespace ui::screens::dev {

Value cardTemplateId(std::size_t index) {
    const auto model = server::MetadataManager::getInstance().getMetadata();
    if (!model) return nullptr;
    const Value& templates = qvlib::member(*model, "card_templates");
    if (!templates.is_array() || templates.empty()) return nullptr;
    // With 5 templates, index 7 gives template 2. The emptiness check above keeps the modulo from
    // dividing by zero. A template without an id gives null.
    return templates[index % templates.size()].value("id", Value());
}

std::string commonsImage(const std::string& name) { return commonsFolder + name + ".png"; }

void addCaption(platform::display::Group& parent, const std::string& line, double x, double y, double size) {
    auto shown = qvlib::display::newTextFixed(&parent, line, 0, 0, std::nullopt, std::nullopt, "", size, "center");
    shown->x = x;
    shown->y = y;
}

}  // namespace ui::screens::dev
