// What the HUD's status bar and menu bar share: a container of their layout that owns them, the
// elements their definition builds on it, their buttons by HUD button id (locked, unlocked and
// highlighted through the HUD), and the slide between their shown height and one off the screen.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/hudmanager.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/common/view_factory.h"
#include "ui/widgets/defaultbutton.h"
#include "util/util.h"

namespace ui::components::hud {

class HudBar : public game::HudManager::HudElement, public qvlib::EventListener {
public:
    struct Params {
        Value layout;
        std::weak_ptr<platform::display::Group> parent{};
    };

    void lockButton(const std::string& id) override;
    void unlockButton(const std::string& id) override;
    void lockButtons() override;
    void unlockButtons() override;
    void setHighlightButton(const std::vector<std::string>& ids) override;
    platform::display::GroupPtr getViewObject() const override { return view_.lock(); }

    // The definition's elements by name.
    pellux::widgets::WidgetPtr element(const std::string& name) const;
    template <typename T>
    std::shared_ptr<T> component(const std::string& name) const {
        const auto it = elements_.find(name);
        return it == elements_.end() ? nullptr : it->second.get<T>();
    }
    // The button of a HUD button id.
    std::shared_ptr<ui::widgets::DefaultButton> button(const std::string& id) const;
    bool isShown() const { return shown_; }
    // The button highlighted last, none when the highlight was cleared.
    const std::optional<std::string>& highlightedId() const { return highlighted_; }

protected:
    // The bar on a new container of the layout, its definition's elements built on it; its
    // `destroy` runs when the container is removed. Null when the container cannot be made.
    template <class Bar>
    static std::shared_ptr<Bar> createOnContainer(const Params& params, const Value& definition) {
        const auto view = newContainer(params);
        if (!view) return nullptr;
        const auto bar = view->own(std::make_shared<Bar>());
        bar->adopt(view, definition);
        util::destroyOnRemoval(*view, bar);
        return bar;
    }
    // Puts the bar `height` beyond its place, `direction` 1 below it and -1 above it, and shows it
    // at its place.
    void placeOffScreen(double height, double direction);
    // Slides to the shown or the hidden height in `ms` (hidden once there) and puts the bar in
    // front; a bar already shown or hidden stays where it goes.
    void slide(bool visible, double ms);
    void stopSlide() { lifetime_.cancel(slide_); }
    void registerButton(const std::string& id, std::shared_ptr<ui::widgets::DefaultButton> target);
    const std::map<std::string, std::weak_ptr<ui::widgets::DefaultButton>>& buttons() const { return buttons_; }

    std::weak_ptr<pellux::widgets::Widget> view_;
    ui::common::WidgetMap elements_;
    platform::runtime::Lifetime lifetime_;

private:
    static pellux::widgets::WidgetPtr newContainer(const Params& params);
    void adopt(const pellux::widgets::WidgetPtr& view, const Value& definition);

    std::map<std::string, std::weak_ptr<ui::widgets::DefaultButton>> buttons_;
    std::optional<std::string> highlighted_;
    bool shown_ = false;
    double shownY_ = 0;
    double hiddenY_ = 0;
    platform::runtime::Lifetime::Id slide_ = 0;
};

}  // namespace ui::components::hud
