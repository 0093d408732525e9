// A layout document: the bytes are parsed with the limits and, when they are an object, become
// the layout table; every id of the first two levels is then resolved on the screen and inside
// a parent, which resolves its sizes and places it by its anchor.
#include <optional>
#include <string>

#include "fuzz/fuzz_target.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/json/json.h"

namespace {

class Parent : public pellux::layouts::SizeProvider {
public:
    std::optional<double> getWidth() const override { return 200; }
    std::optional<double> getHeight() const override { return 100; }
};

}  // namespace

FUZZ_TARGET(layout_document) {
    auto parsed = platform::json::parse(input);
    if (!parsed || !parsed.value->is_object()) return;
    fuzz::freshProcess();
    auto& layouts = pellux::layouts::LayoutManager::getInstance();
    layouts.setLayout(*parsed.value);
    const Parent parent;
    const auto resolve = [&](const std::string& id) {
        layouts.getDataFor(id);
        layouts.getDataFor(id, &parent, &parent);
    };
    for (const auto& [group, entries] : layouts.table().items()) {
        resolve(group);
        if (!entries.is_object()) continue;
        for (const auto& [name, entry] : entries.items()) resolve(group + "." + name);
    }
    fuzz::freshProcess();
}
