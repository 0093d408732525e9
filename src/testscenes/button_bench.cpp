/*
 * Lays out a bench once, when its scene is created: group, backdrop, click catcher, then the
 * buttons. Each button carries its label's index into the subclass's `press`.
 */
#include "testscenes/button_bench.h"

#include "testscenes/bench.h"

namespace testscenes {

void ButtonBench::handle(const platform::scenes::SceneEvent& event) {
    if (event.name == platform::scenes::SceneEventName::createScene) build();
}

void ButtonBench::build() {
    content_ = bench::content(view());
    backdrop_ = bench::backdrop(content_, "userinfo.content");
    if (!backdrop_) return;
    catcher_ = ui::components::CompClickCatcher::create({.layout = "default.center", .parent = backdrop_});
    if (catcher_) {
        if (const auto catcherView = catcher_->getViewObject()) catcherView->toFront();
        catcher_->enter();
    }
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        const Label& label = labels_[index];
        // The index is captured by value and belongs to `labels_`. A button that could not be made
        // is left out of `buttonWidgets_`, so positions there may differ from it.
        if (auto button = bench::button(content_, label.layout, label.text, lifetime_.guard([this, index] { press(index); })))
            buttonWidgets_.push_back(std::move(button));
    }
    lifetime_.bindTo(*view());
}

}  // namespace testscenes
