// The fixture of the PvP landing screen's list tabs: the tab on the stage with a thread manager of
// its own, taken away again at the end, and the params of the screen its entries open recorded.
#pragma once

#include <memory>

#include "platform/display/stage.h"
#include "qvlib/utils/threadmanager.h"
#include "ui/common/screenboard.h"
#include "ui/host_screen_fixture.h"

namespace ui_tests {

// `openedPath` is the screen an entry of the tab opens.
template <class Tab, const char* const& openedPath>
class PvpListTabTest : public HostScreenTest {
protected:
    void SetUp() override {
        HostScreenTest::SetUp();
        threads_ = qvlib::utils::ThreadManager::create();
        threads_->enter();
        const auto stage = std::static_pointer_cast<platform::display::Group>(
            platform::display::Stage::getInstance().root().shared_from_this());
        list_ = Tab::create({.parent = stage, .threadManager = threads_});
        ASSERT_TRUE(list_);
        ui::common::ScreenRegistry::getInstance().add(openedPath, [this](const Value& params, const ui::common::ScreenCallbacks&) {
            openedParams_ = params;
            return ui::common::screenhelper::createNewScreen();
        });
    }
    void TearDown() override {
        if (list_) list_->getViewObject()->removeSelf();
        list_ = nullptr;
        threads_ = nullptr;
        HostScreenTest::TearDown();
    }

    std::shared_ptr<qvlib::utils::ThreadManager> threads_;
    std::shared_ptr<Tab> list_;
    // The params of the last opening of `openedPath`.
    Value openedParams_;
};

}  // namespace ui_tests
