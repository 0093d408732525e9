// The league standings' list: the promotion banners standing at its top, behind the rows that
// scroll over them, and one row per player below them in the backend's order. A row's fight press is raised as the list's own
// "fightBtnClicked" (`data` the player entry) and locks every row until the list is built anew.
// Owned by its view.
#pragma once

#include <memory>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"
#include "ui/components/comp_promotion_banner.h"
#include "ui/components/comp_scrolllist.h"
#include "ui/components/league/comp_league_list_entry.h"

namespace ui::components::league {

class CompLeagueList : public qvlib::EventDispatcher {
public:
    static constexpr double defaultMargin = 205;

    struct Params {
        std::weak_ptr<platform::display::Group> parent;
        Value layout = "default.center";
        double margin = defaultMargin;
    };
    static std::shared_ptr<CompLeagueList> create(const Params& params);

    // Rebuilds the banners (`banners`) and the rows (`players`).
    void update(const Value& params);
    // Scrolls the own row to the middle; without one the position stays.
    void centerListOnPlayer();
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::shared_ptr<CompScrollList>& scrollList() const { return list_; }
    std::vector<std::shared_ptr<CompLeagueListEntry>> rows() const;
    const std::vector<std::shared_ptr<CompPromotionBanner>>& banners() const { return banners_; }

private:
    void clear();
    void onFight(const Value& data);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::shared_ptr<CompScrollList> list_;
    std::vector<std::shared_ptr<CompPromotionBanner>> banners_;
    std::vector<std::weak_ptr<CompLeagueListEntry>> rows_;
    double bannersHeight_ = 0;
    bool entered_ = false;
    qvlib::EventListener listener_;
};

}  // namespace ui::components::league
