// The scroll-list test: the kinetic scroll list with its touch area shown, filled with test
// images; the five added before the list is cleared are gone, fifteen stay.
#pragma once

#include <memory>

#include "ui/common/screenhelper.h"
#include "ui/components/lists/comp_scrolllistv2.h"

namespace ui::screens::test::testscreens {

constexpr const char* scrollListTestPath = "ui.screens.test.testscreens.scrolllisttest_screen";

class ScrollListTestScreen : public common::screenhelper::Screen {
public:
    static std::shared_ptr<ScrollListTestScreen> create();
    void enter() override;

    const std::shared_ptr<components::lists::CompScrollListV2>& list() const { return list_; }

private:
    void build();
    void addGroup();

    std::shared_ptr<components::lists::CompScrollListV2> list_;
};

}  // namespace ui::screens::test::testscreens
