// The components that code below the components' own layer builds by name: the widget factories,
// the element factories and the view factory. Start-up registers them
// (`ui::components::registerComponentTypes`); each entry makes the component inside the options'
// parent and hands back its view with the component's handle.
//
// A name resolves only to what was registered here: nothing is loaded by name. Definitions from
// the backend reach only the entries registered as fit for server-driven layouts.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"

namespace factory {

// A built component: its view and, when it has one beside its view, the component's handle.
struct Built {
    std::weak_ptr<platform::display::Group> view;
    std::any component;  // a std::weak_ptr<T> to the component, or empty
    // The component's own `enter` and `exit`, when it has them (the view editor starts and stops
    // the components it shows so); they do nothing once the component is gone.
    std::function<void()> enter{};
    std::function<void()> exit{};

    platform::display::GroupPtr getView() const { return view.lock(); }
    pellux::widgets::WidgetPtr getWidget() const {
        return std::dynamic_pointer_cast<pellux::widgets::Widget>(view.lock());
    }
    // The component when it is a T and still alive.
    template <typename T>
    std::shared_ptr<T> get() const {
        const auto* held = std::any_cast<std::weak_ptr<T>>(&component);
        return held ? held->lock() : nullptr;
    }
    explicit operator bool() const { return !view.expired(); }
};

template <typename T>
Built built(const std::shared_ptr<T>& component) {
    if (!component) return {};
    Built made{component->getViewObject(), std::weak_ptr<T>(component)};
    if constexpr (requires(T& running) {
                      running.enter();
                      running.exit();
                  }) {
        const std::weak_ptr<T> weak = component;
        made.enter = [weak] {
            if (const auto running = weak.lock()) running->enter();
        };
        made.exit = [weak] {
            if (const auto running = weak.lock()) running->exit();
        };
    }
    return made;
}

// Where a definition comes from: shipped with the app, or received from the backend.
enum class Origin { app, backend };

class ComponentRegistry {
public:
    // Builds the component from the options (their data, `parent`, `cb`); an empty Built when it
    // could not.
    using Constructor = std::function<Built(const pellux::widgets::WidgetOptions&)>;

    static ComponentRegistry& getInstance();

    // `serverDriven`: definitions from the backend may name it too.
    void add(const std::string& path, Constructor constructor, bool serverDriven = false);
    // The constructor of `path` open to definitions of `origin`; nullptr when there is none.
    const Constructor* find(const std::string& path, Origin origin = Origin::app) const;
    // Every registered path, in order.
    std::vector<std::string> paths() const;
    // Builds `path`; an empty Built and a log line when the path is not registered.
    Built build(const std::string& path, const pellux::widgets::WidgetOptions& options) const;

private:
    struct Entry {
        Constructor constructor;
        bool serverDriven = false;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace factory
