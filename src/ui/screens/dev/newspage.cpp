/*
 * Shows a news page, loaded from the connected server's address, inside the screen. build() gives
 * the page its view and its link opener before init(), and shows the view afterwards. This happens
 * once, in create(); enter() just hides the HUD, while exit() cleans up the page and brings the
 * HUD back.
 */
#include "ui/screens/dev/newspage.h"

#include "game/hudmanager.h"
#include "platform/display/stage.h"
#include "qvlib/logging/logger.h"
#include "qvlib/splashpage/splashpaperview.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/screens/dev/dev_support.h"

namespace ui::screens::dev {

namespace {

using platform::display::Stage;
using qvlib::splashpage::SplashPaper;
using qvlib::splashpage::SplashPaperView;


// What the play button starts.
class StandInApplication : public qvlib::Application {
public:
    StandInApplication() {
        setName("Kestrune news");
        setIdentifier("dev.newspage");
    }
    // Starting this application writes two log lines and nothing else, so the play button can be
    // tried without launching a game.
    void init() override { devLogger().info("news page: the application starts"); }
    void run() override { devLogger().info("news page: the application runs"); }
};

}  // namespace

std::shared_ptr<NewsPageScreen> NewsPageScreen::create(const Value& params) {
    auto screen = std::make_shared<NewsPageScreen>();
    screen->build(params);
    return screen;
}

void NewsPageScreen::build(const Value& params) {
    const std::string address = server::ServerInterface::getInstance().getUrl() + documentPath;
    page_ = std::make_shared<SplashPaper>(std::make_shared<StandInApplication>(), address);
    auto view = std::make_shared<SplashPaperView>();
    page_->setView(view);
    page_->setAppLinkOpener([this](const std::string& app, const std::string& fallback) { links_.openLink(app, fallback); });
    // The view's origin is the centre of the design area; the page is laid out from its top left.
    view->getViewObject()->x = -Stage::contentWidth / 2;
    view->getViewObject()->y = -Stage::contentHeight / 2;
    getView()->insert(view->getViewObject());
    page_->init();
    // A column that is missing or not a number counts as 0, which leaves the news at its starting
    // place.
    const double column = qvlib::numberOr(qvlib::member(params, "column"), 0);
    view->show();
    // Moves the news left by half a column step per column, so column 1 shifts it by half a step
    // and column 2 by a whole one.
    view->newsLayer()->x = -column * SplashPaperView::columnStep / 2;
    devLogger().info("news page: loading", address);
}

void NewsPageScreen::enter() { game::HudManager::getInstance().hideHud(); }

void NewsPageScreen::exit() {
    if (page_) page_->cleanup();
    game::HudManager::getInstance().showHud();
}

}  // namespace ui::screens::dev
