/*
 * Builds the standings from one `update` call: it drops the old rows and banners, stacks the new
 * banners, then adds the player rows as items of a scroll list. The view owns this object, the
 * scroll list is held strongly, and rows are only watched through weak pointers. A press travels
 * from the row's event through `listener_` to onFight, which raises it again and locks the rows.
 */
#include "ui/components/league/comp_league_list.h"

#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/components/banner_stack.h"
#include "ui/components/card_decoration.h"
#include "util/util.h"

namespace ui::components::league {

namespace {

using qvlib::member;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("LEAGUE"); }

}  // namespace

std::shared_ptr<CompLeagueList> CompLeagueList::create(const Params& params) {
    const auto view = card_parts::container(params.parent.lock(), params.layout);
    if (!view) return nullptr;
    const auto list = view->own(std::make_shared<CompLeagueList>());
    list->view_ = view;
    list->list_ = CompScrollList::create({.layout = "compLeagueList.list", .parent = view, .margin = params.margin});
    const std::weak_ptr<CompLeagueList> weak = list;
    // The handler is stored in the list's own member, so a strong capture would make the list keep
    // itself alive.
    list->listener_.setHandler("fightBtnClickedHandler", [weak](qvlib::EventDispatcher&, const Value& data) {
        if (const auto self = weak.lock()) self->onFight(member(data, "data"));
    });
    util::destroyOnRemoval(*view, list);
    return list;
}

// Rows already destroyed are skipped, so positions here can differ from those in `rows_`.
std::vector<std::shared_ptr<CompLeagueListEntry>> CompLeagueList::rows() const {
    std::vector<std::shared_ptr<CompLeagueListEntry>> shown;
    for (const auto& weak : rows_)
        if (const auto row = weak.lock()) shown.push_back(row);
    return shown;
}

void CompLeagueList::clear() {
    // Unsubscribing comes first because rows() reads `rows_`, which the next line empties.
    for (const auto& row : rows()) listener_.unsubscribeFrom(*row, CompLeagueListEntry::fightEvent);
    rows_.clear();
    if (list_) list_->clear();
}

void CompLeagueList::update(const Value& params) {
    clear();
    for (const auto& banner : banners_) util::safeRemoveObject(banner->getViewObject());
    banners_.clear();
    bannersHeight_ = 0;
    const auto view = std::dynamic_pointer_cast<platform::display::Group>(getViewObject());
    const auto listView = list_ ? list_->getViewObject() : nullptr;
    if (!view || !listView) return;
    const Value& banners = member(params, "banners");
    if (!banners.is_null() && !banners.is_array()) logger().warn("the league's banners are not a list:", banners.dump());
    // A missing or malformed banner list counts as empty, so the players below are still built.
    for (const Value& banner : banners.is_array() ? banners : Value::array()) {
        // Banners stack by running height: after heights of 40 and 30, a third would start 70
        // below the list's top.
        const auto made = stackBanner(banner, view, listView->x, listView->y + bannersHeight_, *list_, "league_promotion");
        if (!made) continue;
        // The rows scroll over the banners, which stand still behind them.
        view->insert(banners_.size(), made->getViewObject());
        bannersHeight_ += made->height();
        banners_.push_back(made);
    }
    const Value& players = member(params, "players");
    if (!players.is_array()) {
        if (!players.is_null()) logger().warn("the league's players are not a list:", players.dump());
        return;
    }
    const auto listGroup = std::dynamic_pointer_cast<platform::display::Group>(listView);
    for (const Value& player : players) {
        const auto row = CompLeagueListEntry::create({.parent = listGroup, .player = player});
        const auto rowView = row ? row->getViewObject() : nullptr;
        if (!rowView) continue;
        listener_.subscribeTo(*row, CompLeagueListEntry::fightEvent);
        row->enter();
        auto item = std::make_shared<CompScrollList::Item>();
        item->view = fromTop(rowView, rowView->contentHeight());
        // The item holds the row weakly, so it does not prolong the row's life after its view has
        // let go.
        item->exit = [weak = std::weak_ptr<CompLeagueListEntry>(row)] {
            if (const auto shown = weak.lock()) shown->exit();
        };
        list_->addItem(item);
        // Every row added here has its item in the list, in the same order; centerListOnPlayer
        // relies on that.
        rows_.push_back(row);
    }
}

void CompLeagueList::centerListOnPlayer() {
    if (!list_) return;
    const auto& items = list_->getItems();
    // Items that are not rows are taken to stand before them. With 7 items and 5 rows there are 2
    // spacers, and an own row at i = 2 passes 2 + 2 + 1 = 5, a position counted from one.
    // Destroyed rows still count in `rows_`, which keeps the sum right.
    const std::size_t spacers = items.size() - rows_.size();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto row = rows_[i].lock();
        if (row && row->isOwnRow()) {
            list_->setListViewToItemIndex(static_cast<int>(spacers + i + 1));
            return;
        }
    }
}

void CompLeagueList::onFight(const Value& data) {
    // The new event has the same shape as the row's, so listeners find the player entry under
    // "data" in both.
    emit(CompLeagueListEntry::fightEvent, {{"name", CompLeagueListEntry::fightEvent}, {"data", data}});
    for (const auto& row : rows()) row->lock();
}

void CompLeagueList::enter() {
    if (entered_) return;
    entered_ = true;
    if (list_) list_->enter();
}

void CompLeagueList::exit() {
    if (!entered_) return;
    entered_ = false;
    // Leaving drops the rows, so entering again shows none until the next update.
    clear();
    if (list_) list_->exit();
    banners_.clear();
}

}  // namespace ui::components::league
