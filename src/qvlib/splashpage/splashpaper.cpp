/*
 * Runs the news page from download to link handling. `init` starts the download, `networkHandler`
 * hears its end and calls `show`, and `show` reads the stored document and emits it to the view,
 * without using the base page's data source. Link taps arrive at `openLinkHandler` and are decided
 * in `elementTapHandler`.
 */
#include "qvlib/splashpage/splashpaper.h"

#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/splashpage/init.h"
#include "qvlib/splashpage/splashpagelog.h"
#include "qvlib/splashpage/splashpaperinterface.h"
#include "qvlib/valuefields.h"

namespace qvlib::splashpage {

namespace {
using SplashPaperSlot = platform::Singleton<SplashPaper>;
}  // namespace

// The base constructor sets up the generic view and data source, which stay until `setView` or
// `setInterface` replaces them.
SplashPaper::SplashPaper(std::shared_ptr<Application> application, std::string address)
    : SplashPage(std::move(application)), address_(std::move(address)) {}

SplashPaper& SplashPaper::getInstance(std::shared_ptr<Application> application, const std::string& address) {
    return SplashPaperSlot::get([&] { return new SplashPaper(std::move(application), address); });
}

void SplashPaper::resetForTests() { SplashPaperSlot::reset(); }

void SplashPaper::init() {
    splashLog({"SplashPaper:init()"});
    loadPage();
}

void SplashPaper::loadPage() {
    splashLog({"SplashPaper:loadPage( ", address_, " )"});
    downloadPage(address_, lifetime_, [this](const platform::network::Event& event) { networkHandler(event); });
}

void SplashPaper::networkHandler(const platform::network::Event& event) {
    if (event.isError || event.status < 200 || event.status >= 300) splashpageLogger().warn("Network error - download failed");
    // Called after a failure too, so that a copy from an earlier run can still be shown.
    show();
    if (!event.response.empty()) splashLog({"RESPONSE: ", event.response});
}

void SplashPaper::show() {
    const auto page = storedPage();
    if (!page || !getView()) return;
    // The view must build its assets before the document is emitted, or it would ignore the
    // document. Without a stored page this line is not reached and the view stays as it was.
    getView()->show();
    emit("receivedData", *page);
}

void SplashPaper::openLinkHandler(const Value& data) {
    // Renames "altlink" to "appstorelink", so that both kinds of tap follow the same rules.
    elementTapHandler({{"link", member(data, "link")}, {"appstorelink", member(data, "altlink")}});
}

void SplashPaper::elementTapHandler(const Value& element) {
    const std::string link = stringField(element, "link");
    const std::string store = stringField(element, "appstorelink");
    // With no store address or no app-link handler, the link is opened directly and the store
    // address is tried only when the link is refused.
    if (store.empty() || !appLinks_) {
        if (!openLink(link) && !store.empty()) openLink(store);
        return;
    }
    // Only web and store addresses leave the page, also through the app-link handler.
    if (!isOpenableLink(link)) {
        splashpageLogger().warn("A page link that is no web or store address was refused:", link);
        openLink(store);
        return;
    }
    // The handler runs only when both addresses are openable; with an unusable store address the
    // link opens directly.
    if (isOpenableLink(store)) appLinks_(link, store);
    else openLink(link);
}

}  // namespace qvlib::splashpage
