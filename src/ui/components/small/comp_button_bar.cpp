/*
 * Keeps a list of entries and turns it into a row of widgets. `create` and `update` both merge the
 * options and then call `build`, which removes the earlier row and makes the whole of it again,
 * even when only the width changed. The buttons hold just a weak pointer to the bar and an index
 * into `entries_`.
 */
#include "ui/components/small/comp_button_bar.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "util/util.h"

namespace ui::components::small {

std::shared_ptr<CompButtonBar> CompButtonBar::create(const Create& create) {
    pellux::widgets::WidgetOptions options;
    options.parent = create.parent;
    options.data = {{"layout", create.layout}};
    const auto view = pellux::widgets::createContainer(std::make_shared<pellux::widgets::WidgetOptions>(options));
    if (!view) return nullptr;
    const auto bar = view->own(std::make_shared<CompButtonBar>());
    bar->view_ = view;
    // Has to be set before `build`, whose button callbacks copy it; with an empty one the presses
    // would do nothing.
    bar->self_ = bar;
    bar->merge(create.options);
    bar->build();
    util::destroyOnRemoval(*view, bar);
    return bar;
}

void CompButtonBar::update(const Options& options) {
    merge(options);
    build();
}

void CompButtonBar::merge(const Options& options) {
    if (options.buttonCreateFunction && *options.buttonCreateFunction) createButton_ = *options.buttonCreateFunction;
    if (options.buttonBarWidth) width_ = *options.buttonBarWidth;
    if (options.buttons) entries_ = *options.buttons;
}

void CompButtonBar::build() {
    for (const auto& button : made_) util::safeRemoveObject(button.lock());
    made_.clear();
    const auto view = getViewObject();
    if (!view) return;
    const double count = static_cast<double>(entries_.size());
    const Value entry = pellux::layouts::LayoutManager::getInstance().getLayout("compDynamicDefaultPopup.button");
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Value layout = entry.is_object() ? entry : Value::object();
        // Three buttons over a width of 300 stand at 100, 200 and 300. With no entries the loop
        // does not run, so nothing is divided by zero.
        layout["x"] = static_cast<double>(i + 1) * width_ / count;
        layout["y"] = 0;
        pellux::widgets::WidgetOptions options;
        options.parent = view;
        options.data = {{"layout", layout}, {"txt", entries_[i].txt}};
        // The entry is read at the press, so an update in between takes effect.
        options.cb = [weak = self_, i](pellux::widgets::WidgetOptions&) {
            const auto self = weak.lock();
            if (!self || i >= self->entries_.size()) return;
            // Called through a copy, since the callback may itself call `update` and replace
            // `entries_`.
            if (const auto callback = self->entries_[i].callback) callback();
        };
        // A button that was not made leaves no gap in `made_`, so positions there can differ from
        // those in `entries_`.
        if (const auto made = createButton_(options).getWidget()) made_.push_back(made);
    }
}

std::vector<pellux::widgets::WidgetPtr> CompButtonBar::buttons() const {
    std::vector<pellux::widgets::WidgetPtr> alive;
    for (const auto& button : made_) {
        if (const auto made = button.lock()) alive.push_back(made);
    }
    return alive;
}

}  // namespace ui::components::small
