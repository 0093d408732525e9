/*
 * Lays a group over the screen that holds one invisible touch catcher and a text label beside each
 * live help widget with an entry. `activateHelpView` builds the group anew on each call and hands
 * it to the HUD's top group; `deactivateHelpView` takes it away. `view_` doubles as the sign that
 * the view is open.
 */
#include "game/helpsystemmanager.h"

#include "game/hudmanager.h"
#include "game/widgetmanager.h"
#include "pellux-ui-lib/widgets/label.h"
#include "platform/display/shapes.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/common/screenhelper.h"
#include "util/util.h"

namespace game {

namespace {

using HelpSystemManagerSlot = platform::Singleton<HelpSystemManager>;

// Reaches past every edge of the largest screen, whatever the group's origin.
constexpr double catcherExtent = 4000;

std::string helpTextOf(const Value& entries, const std::string& id) {
    // The first entry with the id wins; no match gives "", which the caller skips like an empty
    // text.
    for (const Value& entry : entries)
        if (qvlib::stringField(entry, "id") == id) return qvlib::stringField(entry, "text");
    return {};
}

}  // namespace

HelpSystemManager& HelpSystemManager::getInstance() {
    return HelpSystemManagerSlot::get([] { return new HelpSystemManager(); });
}

void HelpSystemManager::resetForTests() { HelpSystemManagerSlot::reset(); }

HelpSystemManager::~HelpSystemManager() { deactivateHelpView(); }

void HelpSystemManager::activateHelpView() {
    // Reopening starts from nothing, so a second call cannot stack two views.
    deactivateHelpView();
    view_ = platform::display::Group::create();
    ui::common::screenhelper::placeAt(*view_, "default.screen");
    HudManager::getInstance().addToTopGroup(view_);

    // With an extent of 4000 the square runs from -2000 to 2000 on both axes.
    auto catcher = platform::display::newRect(view_.get(), -catcherExtent / 2, -catcherExtent / 2, catcherExtent,
                                              catcherExtent);
    // Not drawn, yet still touched: without `isHitTestable` an invisible object would let taps
    // through.
    catcher->isVisible = false;
    catcher->isHitTestable = true;
    catcher->addTouchListener([this](const platform::display::TouchEvent& event) {
        // Closed on the next tick: the catcher is not removed while it handles the touch.
        if (event.phase == platform::display::TouchPhase::ended)
            util::onNextTick(lifetime_, [this] { deactivateHelpView(); });
        // Consumes each touch phase, so nothing below the view reacts to the tap that closes it.
        return true;
    });

    const auto entries = server::MetadataManager::getInstance().getAllWidgetHelpEntries();
    int shown = 0;
    for (const auto& [id, widget] : WidgetManager::getInstance().liveWidgets(WidgetManager::helpKind)) {
        // Without help data the view still opens, empty, and a tap closes it.
        const std::string text = entries ? helpTextOf(*entries, id) : std::string();
        if (text.empty()) continue;
        addText(widget, text);
        ++shown;
    }
    qvlib::logging::getLogger("HELP").info("help view shows", shown, "texts");
}

void HelpSystemManager::deactivateHelpView() {
    // Drops a close still waiting for the next tick, which would otherwise shut a view opened in
    // the meantime.
    lifetime_.cancelAll();
    if (!view_) return;
    // `view_` is cleared before the removal, so a call made during it finds the view already
    // closed.
    const auto view = std::move(view_);
    view_.reset();
    view->removeSelf();
}

void HelpSystemManager::addText(const platform::display::ObjectPtr& widget, const std::string& text) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->parent = view_;
    options->data = {{"style", textStyle}, {"txt", text}, {"layout", "default.center"}};
    const auto label = pellux::widgets::createLabel(options);
    if (!label) return;
    // Widget and label have different parents, so the position goes through content coordinates. A
    // widget origin at (100, 50) in the view puts the text at (100, 68). It replaces the place the
    // layout gave.
    const auto at = view_->contentToLocal(widget->localToContent({0, 0}));
    label->x = at.x;
    label->y = at.y + textOffsetY;
}

}  // namespace game
