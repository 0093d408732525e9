// The back-key handler stack: the back key calls the top function; with none pushed the app
// asks whether to leave.
#pragma once

#include <functional>
#include <vector>

namespace ui::common {

class NavControllerV3;

class BackButtonManager {
public:
    static BackButtonManager& getInstance();
    static void resetForTests();

    void setNavigationController(NavControllerV3* nav) { nav_ = nav; }
    void clear() { handlers_.clear(); }
    void pushCustomFn(std::function<void()> fn) { handlers_.push_back(std::move(fn)); }
    void popFn() {
        if (!handlers_.empty()) handlers_.pop_back();
    }
    // The back key was pressed.
    void onBackKey();

private:
    NavControllerV3* nav_ = nullptr;
    std::vector<std::function<void()>> handlers_;
};

}  // namespace ui::common
