// The test list: a scroll list of buttons that open the other debug test screens.
#pragma once

#include <array>
#include <memory>
#include <utility>

#include "ui/common/screenhelper.h"
#include "ui/components/lists/comp_scrolllistv2.h"

namespace ui::screens::test {

constexpr const char* testListPath = "ui.screens.test.testlist_screen";

class TestListScreen : public common::screenhelper::Screen {
public:
    // Button text and the screen it pushes.
    static const std::array<std::pair<const char*, const char*>, 3> entries;

    static std::shared_ptr<TestListScreen> create();
    void enter() override;

    const std::shared_ptr<components::lists::CompScrollListV2>& list() const { return list_; }

private:
    void build();

    std::shared_ptr<components::lists::CompScrollListV2> list_;
};

}  // namespace ui::screens::test
