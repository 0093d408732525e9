// The news page's controller: `init` downloads the page document from its address into
// "splashpage.json"; once the download has ended (well or not) `show` shows the view with the
// stored copy, when there is one. A teaser's link opens through the app-link handler the
// application installs (the store address as its fallback), else directly. Loading this page
// leaves the build's debug switches as they are.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/network/network.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/splashpage/splashpage.h"

namespace qvlib::splashpage {

class SplashPaper : public SplashPage {
public:
    // Opens an app address with a fallback address (the app-link handler of the commerce layer).
    using AppLinkOpener = std::function<void(const std::string& appAddress, const std::string& fallbackAddress)>;

    SplashPaper(std::shared_ptr<Application> application, std::string address);
    static SplashPaper& getInstance(std::shared_ptr<Application> application = nullptr, const std::string& address = "");
    static void resetForTests();

    void setAppLinkOpener(AppLinkOpener opener) { appLinks_ = std::move(opener); }

    void init() override;
    void loadPage();
    void show() override;
    void networkHandler(const platform::network::Event& event);
    void elementTapHandler(const Value& element);

protected:
    void openLinkHandler(const Value& data) override;

private:
    std::string address_;
    AppLinkOpener appLinks_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::splashpage
