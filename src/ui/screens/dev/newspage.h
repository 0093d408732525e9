// A developer screen of the framework's news page: it downloads the local backend's sample page
// document ("splashpage/splashpage.json") and shows it with the news view. The news columns are
// laid out 277 points apart for a wide screen; the params {"column": N} slide the news so that
// column N stands at the left edge. The play button starts a stand-in application, which logs
// "news page: " with its steps; teaser links open through the app-link handler.
#pragma once

#include <memory>

#include "qvlib/application.h"
#include "qvlib/splashpage/splashpaper.h"
#include "ui/common/screenhelper.h"
#include "util/applinkhandler.h"

namespace ui::screens::dev {

class NewsPageScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.newspage";
    static constexpr const char* documentPath = "splashpage/splashpage.json?page=1";

    static std::shared_ptr<NewsPageScreen> create(const Value& params);
    // The page fills the screen: the HUD's bars stand aside while it is entered.
    void enter() override;
    void exit() override;

    const std::shared_ptr<qvlib::splashpage::SplashPaper>& page() const { return page_; }

private:
    void build(const Value& params);

    std::shared_ptr<qvlib::splashpage::SplashPaper> page_;
    util::AppLinkHandler links_;
};

}  // namespace ui::screens::dev
