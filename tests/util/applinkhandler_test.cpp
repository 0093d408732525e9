/*
 * Checks in which order and at what moment the link handler tries the app address and the web
 * fallback. The clock is moved by hand, and the first test passes in its own opener, which records
 * each address tried.
 */
#include "util/applinkhandler.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace {

using platform::runtime::Runtime;

using AppLinkHandlerTest = support::GameTest;

TEST_F(AppLinkHandlerTest, TheFallbackOpensAtOnceWhenTheAppFailsElseHalfASecondLater) {
    struct Case {
        const char* what;
        bool appOpens;
        std::vector<std::string> atOnce, later;
    };
    const Case cases[] = {
        {"app opens", true, {"app://page"}, {"app://page", "https://web/page"}},
        {"app fails", false, {"app://page", "https://web/page"}, {"app://page", "https://web/page"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> tried;
        util::AppLinkHandler handler([&](const std::string& address) {
            tried.push_back(address);
            // Web addresses open in both cases; the app address opens only where the case says so.
            return address.starts_with("https://") || c.appOpens;
        });
        handler.openLink("app://page", "https://web/page");
        EXPECT_EQ(tried, c.atOnce);
        // One millisecond short of the delay nothing new may happen; the next one brings the
        // fallback. Where the app failed, the list must stay as it is, so the fallback is not
        // opened twice.
        Runtime::getInstance().advance(util::AppLinkHandler::fallbackDelayMs - 1);
        EXPECT_EQ(tried, c.atOnce);
        Runtime::getInstance().advance(1);
        EXPECT_EQ(tried, c.later);
    }
}

TEST_F(AppLinkHandlerTest, TheDesktopOpensOnlyTheWebFallbackAndAGoneHandlerOpensNothingMore) {
    {
        util::AppLinkHandler handler;
        handler.openLink("app://page", "https://web/page");
        EXPECT_EQ(Runtime::getInstance().openedUrls(), std::vector<std::string>{"https://web/page"});
        handler.openLink("https://web/app", "https://web/later");
    }
    Runtime::getInstance().advance(util::AppLinkHandler::fallbackDelayMs);
    EXPECT_EQ(Runtime::getInstance().openedUrls(), (std::vector<std::string>{"https://web/page", "https://web/app"}));
}

}  // namespace
