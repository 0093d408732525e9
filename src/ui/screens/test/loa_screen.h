// The server-driven layout test screen: it lists, by name, the layout definitions the backend
// holds and shows a chosen one with its actions; "back" removes it and shows the list again.
#pragma once

#include <memory>

#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "ui/components/lists/comp_scrolllistv2.h"
#include "ui/components/loa_default_comp.h"

namespace ui::screens::test {

constexpr const char* loaScreenPath = "ui.screens.test.loa_screen";

class LoaScreen : public common::screenhelper::Screen {
public:
    static std::shared_ptr<LoaScreen> create();
    void enter() override;
    void exit() override;

    const std::shared_ptr<components::lists::CompScrollListV2>& list() const { return list_; }
    const pellux::widgets::WidgetPtr& backButton() const { return back_; }
    // The layout shown, or none.
    std::shared_ptr<components::LoaDefaultComp> shownLayout() const { return shown_.lock(); }
    // What the name buttons and the back button do.
    void choose(const std::string& name);
    void back();

private:
    void build();
    void showNames(const Value& message);
    void showLayout(const Value& message);

    std::shared_ptr<components::lists::CompScrollListV2> list_;
    pellux::widgets::WidgetPtr back_;
    std::weak_ptr<components::LoaDefaultComp> shown_;
    qvlib::EventListener serverListener_;
    bool entered_ = false;
};

}  // namespace ui::screens::test
