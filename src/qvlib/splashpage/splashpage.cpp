/*
 * Connects a view, a data source and the application through events. `show` makes the view visible
 * and asks the source for data; the source's "receivedData" reaches this page, which emits it
 * again for the view. The view's "startGame" comes back to `startApplication`, which runs the
 * application and then lets go of all three.
 */
#include "qvlib/splashpage/splashpage.h"

#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/splashpage/init.h"
#include "qvlib/valuefields.h"

namespace qvlib::splashpage {

namespace {
using SplashPageSlot = platform::Singleton<SplashPage>;
}

// The handlers are set before the view and the source are attached, because a subscription needs
// its handler to exist already.
SplashPage::SplashPage(std::shared_ptr<Application> application) : application_(std::move(application)) {
    setHandler("receivedDataHandler", [this](EventDispatcher&, const Value& data) {
        splashLog({"SplashPage:receivedDataHandler ", data});
        emit("receivedData", data);
    });
    setHandler("startGameHandler", [this](EventDispatcher&, const Value&) {
        splashLog({"SplashPage:startGameHandler "});
        startApplication();
    });
    setHandler("openLinkHandler", [this](EventDispatcher&, const Value& data) { openLinkHandler(data); });
    setView(std::make_shared<SplashPageView>());
    setInterface(std::make_shared<SplashPageInterface>(application_));
}

// The view is shared and may outlive the page, so it must not keep the page as a listener.
SplashPage::~SplashPage() {
    if (view_) view_->removeAllEventListeners(*this);
}

SplashPage& SplashPage::getInstance(std::shared_ptr<Application> application) {
    // A later call gets the existing page, and its `application` argument is ignored.
    return SplashPageSlot::get([&] { return new SplashPage(std::move(application)); });
}

void SplashPage::resetForTests() { SplashPageSlot::reset(); }

// Both directions of the old view's subscriptions are undone before the new one is attached. A
// null view is accepted and leaves the page without one.
void SplashPage::setView(std::shared_ptr<SplashPageView> view) {
    if (view_) {
        view_->cleanup();
        view_->removeAllEventListeners(*this);
        removeAllEventListeners(*view_);
    }
    view_ = std::move(view);
    if (!view_) return;
    addEventListener("receivedData", *view_);
    for (const char* name : {"startGame", "loadData", "openLink"}) view_->addEventListener(name, *this);
}

void SplashPage::setInterface(std::shared_ptr<SplashPageInterface> source) {
    source_ = std::move(source);
    if (source_) source_->addEventListener("receivedData", *this);
}

void SplashPage::show() {
    splashLog({"SplashPage:show"});
    // The view comes first: the source may emit during `loadPage`, and the view ignores data until
    // its text exists.
    if (view_) view_->show();
    if (source_) source_->loadPage();
}

void SplashPage::startApplication() {
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(4, {logger.aspect("ASPECT_INIT"), logger.aspect(splashpageAspect)}, 4, {"SplashPage:startApplication()"});
    // The local copy keeps the application alive through the whole call, although `cleanup` drops
    // the member. That dropped member also makes a second start return at the next line.
    const auto application = application_;
    if (!application) return;
    application->init();
    application->run();
    cleanup();
}

void SplashPage::cleanup() {
    if (view_) {
        view_->cleanup();
        view_->removeAllEventListeners(*this);
    }
    if (source_) source_->cleanup();
    view_.reset();
    source_.reset();
    application_.reset();
}

void SplashPage::openLinkHandler(const Value& data) {
    const std::string link = stringField(data, "link");
    // Without a link the alternative is not tried either; it only stands in for a link that was
    // refused.
    if (link.empty() || openLink(link)) return;
    if (const std::string alternative = stringField(data, "altlink"); !alternative.empty()) openLink(alternative);
}

}  // namespace qvlib::splashpage
