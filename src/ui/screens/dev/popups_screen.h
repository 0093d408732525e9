// A developer screen for the popups on the default frame and the name input: one button per
// popup opens it with sample data; an answer is logged ("popups screen: <popup> answered <answer>")
// and removes the popup. Opened with {"popup": <module name>} it opens that popup at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/common/screenhelper.h"

namespace ui::screens::dev {

class PopupsScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.popups_screen";

    static std::shared_ptr<PopupsScreen> create(const Value& params);

    // The module names of the popups it offers, in button order.
    std::vector<std::string> popupNames() const;
    // Opens the popup of that module name; false for a name it does not offer.
    bool open(const std::string& name);
    // The popup on the screen, if any.
    platform::display::ObjectPtr openPopup() const { return popup_.lock(); }

    void enter() override;

private:
    struct Entry {
        std::string name;
        std::function<platform::display::ObjectPtr(PopupsScreen&)> open;
    };
    static const std::vector<Entry>& entries();

    void build();
    void show(const platform::display::ObjectPtr& popup);
    void answered(const std::string& name, const std::string& answer);

    std::string startWith_;
    std::weak_ptr<platform::display::DisplayObject> popup_;
    std::vector<std::shared_ptr<void>> listeners_;
};

}  // namespace ui::screens::dev
