// The help view: over everything, the help text of the game data (`widgetHelp`, entries {id,
// text}) beside every live widget whose help id has an entry. A tap anywhere closes it, and so
// does deactivateHelpView() (a full synchronisation calls it).
#pragma once

#include <memory>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"

namespace game {

class HelpSystemManager {
public:
    static constexpr const char* textStyle = "helpsystem";
    // The text's distance below the widget's centre.
    static constexpr double textOffsetY = 18;

    static HelpSystemManager& getInstance();
    static void resetForTests();
    ~HelpSystemManager();

    void activateHelpView();
    void deactivateHelpView();
    bool isHelpViewActive() const { return view_ != nullptr; }
    const platform::display::GroupPtr& helpView() const { return view_; }

private:
    HelpSystemManager() = default;
    void addText(const platform::display::ObjectPtr& widget, const std::string& text);

    platform::display::GroupPtr view_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game
