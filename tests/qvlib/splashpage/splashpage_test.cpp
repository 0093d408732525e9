/*
 * Tests a start page that downloads a JSON document, lays out its news columns and teasers, and
 * starts an application at a tap. One group feeds documents straight to the view and checks
 * positions, sizes and which files and links it accepts. The other drives the controllers, with a
 * recorded transport in place of the network, so a test decides when and how a request is
 * answered. Requests are looked up by their index, in the order in which they were made.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/files/files.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/splashpage/init.h"
#include "qvlib/splashpage/splashpage.h"
#include "qvlib/splashpage/splashpaper.h"
#include "qvlib/splashpage/splashpaperinterface.h"
#include "qvlib/splashpage/splashpaperview.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "support/recorded_network.h"

namespace {

using platform::files::BaseDir;
using platform::files::Files;
using platform::runtime::Runtime;
using namespace qvlib::splashpage;

// Keeps the calls in order, so one comparison checks both their sequence and their number.
class CountingApplication : public qvlib::Application {
public:
    void init() override { steps.push_back("init"); }
    void run() override { steps.push_back("run"); }
    std::vector<std::string> steps;
};

// The document gives boxes and fonts at twice the displayed size, and the font size as a string:
// "24" is shown as 12.
Value textElement(double x, double width, double height) {
    return {{"type", "text"}, {"x", x}, {"y", 0}, {"width", width}, {"height", height}, {"text", "t"}, {"size", "24"}};
}

// Each column brings one text and one link, so page(n) puts 2n objects on the news layer. It
// contains no images, so showing it adds no requests to the recorded ones.
Value page(int columns) {
    Value news = Value::array();
    for (int i = 0; i < columns; ++i) news.push_back({{"link", "https://news/" + std::to_string(i)}, {"elements", {textElement(0, 100, 30)}}});
    return {{"location", "Harbour"}, {"news", news}, {"teasers", Value::array()}};
}

class NewsPageTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The view itself is built with the fixture object, before GameTest::SetUp runs; it is
        // shown only after that.
        view->show();
    }
    // The texts of the news layer, and the link buttons (the other objects), in order.
    std::vector<platform::display::ObjectPtr> layer(bool texts) const {
        std::vector<platform::display::ObjectPtr> found;
        for (const auto& child : view->newsLayer()->children()) {
            if ((std::dynamic_pointer_cast<platform::display::Text>(child) != nullptr) == texts) found.push_back(child);
        }
        return found;
    }
    void receive(const Value& document) {
        // The dispatcher lives just for this call, so the view must have handled the document by
        // the time emit returns. That lets the tests check the layer right afterwards.
        qvlib::EventDispatcher source;
        source.addEventListener("receivedData", *view);
        source.emit("receivedData", document);
    }

    std::shared_ptr<SplashPaperView> view = std::make_shared<SplashPaperView>();
};

TEST_F(NewsPageTest, ColumnsAndLinkButtonsStandWhereTheLayoutSays) {
    receive(page(3));
    const auto texts = layer(true);
    const auto buttons = layer(false);
    ASSERT_EQ(texts.size(), 3u);
    ASSERT_EQ(buttons.size(), 3u);
    // Columns are 277 apart, and each button starts 148.5 to the right of its column's text: 18 +
    // 148.5 = 166.5.
    const double lefts[] = {18, 295, 572};
    const double buttonsX[] = {166.5, 443.5, 720.5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(texts[i]->contentBounds().xMin, lefts[i]) << i;
        EXPECT_DOUBLE_EQ(texts[i]->contentBounds().yMin, SplashPaperView::newsTop) << i;
        EXPECT_DOUBLE_EQ(buttons[i]->contentBounds().xMin, buttonsX[i]) << i;
        EXPECT_DOUBLE_EQ(buttons[i]->contentBounds().yMin, SplashPaperView::linkY) << i;
    }
    // A second document replaces every news element.
    receive(page(1));
    // One text and one button; had the first document's objects stayed, there would be 8.
    EXPECT_EQ(view->newsLayer()->numChildren(), 2u);
}

TEST_F(NewsPageTest, TextBoxesAreHalfSizeRoundedUpToFours) {
    struct Case {
        double width, height, boxWidth, boxHeight;
    };
    // Half of 100 is 50, which goes up to 52; half of 201 is 100.5, which goes up to 104. Half of
    // 96 is 48, already a multiple of four, and stays. Even a size of 1 yields a box of 4.
    for (const Case c : {Case{100, 30, 52, 16}, Case{96, 8, 48, 4}, Case{1, 1, 4, 4}, Case{500, 201, 252, 104}}) {
        auto text = std::dynamic_pointer_cast<platform::display::Text>(view->createElementFromTable(textElement(0, c.width, c.height), 0));
        ASSERT_TRUE(text);
        EXPECT_DOUBLE_EQ(text->width(), c.boxWidth) << c.width;
        EXPECT_DOUBLE_EQ(text->height(), c.boxHeight) << c.height;
        EXPECT_DOUBLE_EQ(text->fontSize(), 12);
    }
    // An unknown type yields null instead of an error, so callers have to expect an element
    // without an object.
    EXPECT_EQ(view->createElementFromTable({{"type", "video"}}, 0), nullptr);

    // The document comes from outside: its boxes and fonts stay within the screen.
    Value huge = textElement(0, 1e12, -50);
    // A number this time, where textElement() gives a string: both forms are read. The width is
    // cut to the screen's, the negative height is raised to at least 0, and the font is held to
    // the screen's height.
    huge["size"] = 1e9;
    auto text = std::dynamic_pointer_cast<platform::display::Text>(view->createElementFromTable(huge, 0));
    ASSERT_TRUE(text);
    EXPECT_DOUBLE_EQ(text->width(), platform::display::Stage::contentWidth);
    EXPECT_GE(text->height(), 0);
    EXPECT_LE(text->fontSize(), platform::display::Stage::contentHeight);
}

TEST_F(NewsPageTest, StaticElementsShowTodayAndTheTeasers) {
    Runtime::getInstance().setVirtualWallClock(1'700'000'000);  // 14 Nov 2023 (UTC)
    Value document = page(0);
    // Differs from the day set on the virtual clock, so a label that copied the document would
    // fail the comparison with dateText().
    document["date"] = "01/01/99";
    // The document's key ends in a double k, while the view hands the value on as appstorelink.
    // The image is a bare file name, to which the view adds its own asset folder.
    document["teasers"] = {{{"image", "arena.png"}, {"label", "Arena"}, {"id", 1}, {"link", "https://a"}, {"appstorelinkk", "market://x"}}};
    receive(document);
    EXPECT_EQ(view->dateLabel()->text(), SplashPaperView::dateText());
    EXPECT_EQ(view->dateLabel()->text().size(), 8u);
    EXPECT_EQ(view->locationLabel()->text(), "Harbour");
    ASSERT_EQ(view->teasers()->elements.size(), 1u);
    EXPECT_EQ(view->teasers()->elements[0]["image"], "assets/splashpage/arena.png");
    EXPECT_EQ(view->teasers()->elements[0]["appstorelink"], "market://x");
}

TEST_F(NewsPageTest, HostileDocumentsChooseNoFilesAndOpenNoScripts) {
    // Installed before the document is received, because the view asks for the news image while
    // handling it.
    auto& transport = support::installRecordedTransport();
    support::LogRecorder log;
    Value document = page(0);
    // A teaser whose image name has a folder in it is dropped whole, be it a parent folder or a
    // plain one; the bare name with id 3 remains.
    document["teasers"] = {{{"image", "../../settings.db"}, {"id", 1}}, {{"image", "sub/icon.png"}, {"id", 2}},
                           {{"image", "ok.png"}, {"id", 3}}};
    document["news"] = {{{"link", "javascript:alert(1)"},
                         {"elements", {{{"type", "image"}, {"x", 0}, {"y", 0}, {"src", "http://host/../../settings.db"}}}}}};
    receive(document);
    ASSERT_EQ(view->teasers()->elements.size(), 1u);
    EXPECT_EQ(view->teasers()->elements[0]["id"], 3);
    EXPECT_TRUE(log.has("refused"));
    // The news image is fetched, but its file name comes from cacheNameFor() and not from the path
    // in the address.
    ASSERT_EQ(transport.requests().size(), 1u);
    const auto file = transport.requests()[0].request.file.filename().string();
    EXPECT_EQ(file, SplashPaperView::cacheNameFor("http://host/../../settings.db"));
    EXPECT_EQ(file.find(".."), std::string::npos);

    SplashPaper controller(std::make_shared<CountingApplication>(), "http://host/page?x=1");
    // Neither this tap nor the next opens anything. In the third the link has a scheme that is not
    // accepted, but its appstorelink has one, so that address is opened instead.
    controller.elementTapHandler({{"link", "javascript:alert(1)"}});
    controller.elementTapHandler({{"link", "file:///etc/passwd"}, {"appstorelink", "javascript:x"}});
    controller.elementTapHandler({{"link", "myapp://open"}, {"appstorelink", "market://details?id=x"}});
    EXPECT_EQ(Runtime::getInstance().openedUrls(), (std::vector<std::string>{"market://details?id=x"}));
}

TEST(NewsPageLinks, OpenableAddresses) {
    for (const char* good : {"http://a", "https://a/b", "market://details?id=x", "itms-apps://x", "itms://x"})
        EXPECT_TRUE(isOpenableLink(good)) << good;
    for (const char* bad : {"javascript:alert(1)", "file:///etc", "solvara:close", "https://", "", "data:text/html,x"})
        EXPECT_FALSE(isOpenableLink(bad)) << bad;
}

class SplashPaperTest : public support::GameTest {};

TEST_F(SplashPaperTest, AFailedDownloadKeepsTheEarlierCopyAndStillShowsIt) {
    auto& transport = support::installRecordedTransport();
    const bool debugBefore = qvlib::logging::DebugLogger::getInstance().isDebugBuild();
    auto app = std::make_shared<CountingApplication>();
    SplashPaper controller(app, "http://host/splashpage.json?v=1");
    auto view = std::make_shared<SplashPaperView>();
    controller.setView(view);
    // Building the controller and giving it a view must leave the logger's debug setting as it
    // was.
    EXPECT_EQ(qvlib::logging::DebugLogger::getInstance().isDebugBuild(), debugBefore);

    // Without a copy, a failed download shows nothing.
    controller.init();
    ASSERT_EQ(transport.requests().size(), 1u);
    // The address already has a query, so the random number is joined with "&". Its digits vary
    // from run to run, hence the check stops at "0.".
    EXPECT_TRUE(transport.requests()[0].request.url.starts_with("http://host/splashpage.json?v=1&rand=0."));
    transport.fail(transport.requests()[0].id);
    EXPECT_FALSE(view->newsLayer());

    controller.loadPage();
    transport.answer(transport.requests()[1].id, 200, page(2).dump());
    // The answer has been stored and shown: two columns make the 4 objects counted here.
    ASSERT_TRUE(view->newsLayer());
    EXPECT_EQ(view->newsLayer()->numChildren(), 4u);

    controller.loadPage();
    // Both the status and the body are bad. The stored copy must still be page(2), not this text,
    // and the view shows that copy with its 4 objects, not 8.
    transport.answer(transport.requests()[2].id, 500, "{broken");
    EXPECT_EQ(Value::parse(*Files::getInstance().read(BaseDir::documents, pageFileName)), page(2));
    EXPECT_EQ(view->newsLayer()->numChildren(), 4u);
    EXPECT_TRUE(view->getViewObject()->isVisible);
}

TEST_F(SplashPaperTest, ThePlayButtonStartsTheApplicationOnce) {
    auto app = std::make_shared<CountingApplication>();
    // Has to exist before the controller, whose constructor logs the line checked below.
    support::LogRecorder log;
    SplashPage controller(app);
    EXPECT_TRUE(log.has("loadData"));  // subscribed without a handler: the dispatcher refuses it
    controller.show();
    auto& input = platform::input::Input::getInstance();
    input.touch(1, platform::display::TouchPhase::began, 100, 100);
    input.touch(1, platform::display::TouchPhase::ended, 100, 100);
    // The second tap falls on the same spot but must not start the application again. The
    // controller has let go of it by then, and the test's own pointer keeps it alive for the check
    // of its steps.
    input.touch(1, platform::display::TouchPhase::began, 100, 100);
    input.touch(1, platform::display::TouchPhase::ended, 100, 100);
    EXPECT_EQ(app->steps, (std::vector<std::string>{"init", "run"}));
    EXPECT_EQ(controller.getApplication(), nullptr);
}

TEST_F(SplashPaperTest, TheGenericPageShowsTheApplication) {
    auto app = std::make_shared<CountingApplication>();
    // Name and identifier are set before the controller is built, so they are in place whenever it
    // composes its text.
    app->setName("Cards");
    app->setIdentifier("id.cards");
    SplashPage controller(app);
    controller.show();
    EXPECT_EQ(controller.getView()->text()->text(), "Splashpage - Application Cards (Identifier id.cards)");
    EXPECT_TRUE(controller.getView()->getViewObject()->isVisible);
}

}  // namespace
