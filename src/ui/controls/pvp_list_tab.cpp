/*
 * Sets up and manages the parts that the list tabs have in common. A derived tab enters through
 * mount, which calls container and then buildShared; entries follow from the coroutine given to
 * startBuild. The view, empty label, popup and thread manager are held weakly, so code using them
 * locks first and does nothing once they are gone.
 */
#include "ui/controls/pvp_list_tab.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"

namespace ui::controls {

pellux::widgets::WidgetPtr PvpListTab::container(const Params& params, const Look& look) {
    // Both are checked before a widget is made, so a failure leaves nothing behind on the parent;
    // mount then returns nullptr too.
    const auto parent = params.parent.lock();
    if (!parent || params.threadManager.expired()) {
        qvlib::logging::getLogger(look.logger).error(look.name, "needs a parent and the screen's thread manager");
        return nullptr;
    }
    return components::card_parts::container(parent, params.layout);
}

void PvpListTab::buildShared(const std::shared_ptr<PvpListTab>& self, const pellux::widgets::WidgetPtr& view,
                             const Params& params, const Look& look) {
    view_ = view;
    threads_ = params.threadManager;
    lifetime_.bindTo(*view);
    fades_.bindTo(*view);
    // The list fills the list area from its top edge; the view stands at its centre.
    const double areaHeight =
        qvlib::numberField(pellux::layouts::LayoutManager::getInstance().getLayout(listArea), "height").value_or(0);
    auto listOptions = look.list(areaHeight);
    listOptions.parent = view;
    list_ = components::CompScrollList::create(listOptions);
    if (const auto listView = list_ ? list_->getViewObject() : nullptr) {
        listView->x = 0;
        // An area 600 high puts the list at y -300. A layout without a numeric height counts as 0.
        listView->y = -areaHeight / 2;
    }
    const auto empty = components::card_parts::boxLabel(view, "pvpLanding.helperLabelAllEnemies", "defaultCenterBold",
                                                     {{"txt", _T(look.emptyText)}});
    if (empty) empty->isVisible = false;
    emptyLabel_ = empty;

    // The tab owns the listener, so a strong capture in its handlers would keep the tab alive for
    // good.
    const std::weak_ptr<PvpListTab> weak = self;
    listener_.setHandler("showEnemyInfoHandler", [weak](qvlib::EventDispatcher&, const Value& data) {
        if (const auto tab = weak.lock()) tab->openInfo(qvlib::member(data, "enemyInfo"));
    });
    listener_.setHandler("closeBtnPressedHandler", [weak](qvlib::EventDispatcher&, const Value&) {
        if (const auto tab = weak.lock())
            if (const auto popup = tab->infoPopup()) util::safeRemoveObject(popup->getViewObject());
    });
}

void PvpListTab::startBuild(qvlib::utils::Coroutine build) {
    // Only one handle is kept: overwriting it before aborting would leave the older build running
    // out of reach.
    abortBuild();
    if (const auto threads = threads_.lock()) {
        building_ = std::make_shared<qvlib::utils::Coroutine>(std::move(build));
        threads->addCoroutine(building_);
    }
}

void PvpListTab::abortBuild() {
    if (const auto threads = threads_.lock(); threads && building_) threads->abortCoroutine(building_);
    building_ = nullptr;
}

bool PvpListTab::isBuilding() const {
    const auto threads = threads_.lock();
    // A finished build keeps its handle, so the handle alone proves nothing and the status
    // decides.
    return building_ && threads && threads->statusOf(building_) == "suspended";
}

void PvpListTab::openInfo(const Value& enemy) {
    // Removing the earlier popup first keeps one open at a time, the one the close handler looks
    // up.
    if (const auto open = infoPopup()) util::safeRemoveObject(open->getViewObject());
    const auto popup = CtrlEnemyinfoPopup::create(
        {.layout = "default.center", .parent = std::dynamic_pointer_cast<platform::display::Group>(getViewObject()), .userData = enemy});
    if (!popup) return;
    infoPopup_ = popup;
    listener_.subscribeTo(*popup, "closeBtnPressed");
    popup->enter();
}

}  // namespace ui::controls
