/*
 * Shows banners one at a time: each is built hidden on the stage, waits in a process-wide queue,
 * slides in, stays a while and slides out. Showing a banner queues it and starts it if none is
 * current. Hiding it moves it to the leaving list, and the end of its slide-out starts the next
 * banner and takes the old one apart. The queue's shared pointers keep a banner alive through all
 * of this, so callers need not hold one.
 */
#include "qvlib/display/banner.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/display/stage.h"
#include "platform/draw/fonts.h"
#include "platform/runtime/lifetime.h"
#include "platform/singleton.h"
#include "qvlib/assetmanager.h"

namespace qvlib::display {

namespace {

using platform::display::ReferencePoint;
using platform::display::Stage;
using platform::transition::Property;

constexpr double fontSize = 24;
constexpr const char* backgroundPath = "common/banner_background.png";
// A missing background keeps the banner's shape: the full width at half scale.
constexpr double fallbackWidth = 640;
constexpr double fallbackHeight = 100;

// The banners waiting or showing, oldest first; the head is on screen while one is current.
struct BannerQueue {
    static BannerQueue& getInstance() {
        return platform::Singleton<BannerQueue>::get([] { return new BannerQueue(); });
    }
    std::deque<std::shared_ptr<Banner>> queue;
    std::shared_ptr<Banner> current;
    // Banners sliding out, kept until they have cleaned up.
    std::vector<std::shared_ptr<Banner>> leaving;

    // The head stays in the queue while it is current, so with A, B and C added the queue holds
    // all three and `current` is A. Once A leaves, the next call here picks B.
    void startNext() {
        if (current || queue.empty()) return;
        current = queue.front();
        current->show();
    }
    // Stops the banner being current and moves it from the queue to the leaving ones.
    void leave(const Banner* banner) {
        if (current.get() == banner) current.reset();
        const auto it = std::find_if(queue.begin(), queue.end(), [banner](const auto& b) { return b.get() == banner; });
        if (it == queue.end()) return;
        // Copied into `leaving` before the erase, so the banner keeps an owner while its own
        // `hide` is still running.
        leaving.push_back(*it);
        queue.erase(it);
    }
    // Lets go of a banner that has cleaned up, once its own call is over.
    void release(const Banner* banner) {
        const auto it =
            std::find_if(leaving.begin(), leaving.end(), [banner](const auto& b) { return b.get() == banner; });
        if (it == leaving.end()) return;
        // The callback's body is empty because its capture is what matters: it holds the banner
        // until a later timer call, so the destructor can't run inside `cleanup`.
        lifetime.performWithDelay(0, [keep = std::move(*it)] {});
        leaving.erase(it);
    }

    // The queue is the process's: the banners it lets go of are held by its own lifetime.
    platform::runtime::Lifetime lifetime;
};

std::shared_ptr<platform::display::Text> newLine(platform::display::Group* group, const std::string& text,
                                                 const char* font, double x, double y) {
    auto line = platform::display::newText(group, {.text = text, .font = font, .fontSize = fontSize});
    line->setFillColor(1, 1, 1);
    line->x = x;
    line->y = y;
    return line;
}

}  // namespace

Banner::Banner(const std::string& titleText, const std::string& messageText, const std::string& imagePath) {
    auto* group = displaygroup.get();
    const auto& assets = AssetManager::getInstance();
    background = assets.newImageOrPlaceholder(group, backgroundPath, fallbackWidth, fallbackHeight, "banner");
    background->setReferencePoint(ReferencePoint::TopLeft);
    background->x = background->y = 0;
    // Both listeners only report the event as handled, so that it doesn't reach what lies under
    // the banner.
    background->addTouchListener([](const platform::display::TouchEvent&) { return true; });
    background->addTapListener([](const platform::display::TapEvent&) { return true; });
    title = newLine(group, titleText, platform::draw::systemBoldFont, 460, 30);
    message = newLine(group, messageText, platform::draw::systemFont, 460, 60);
    image = assets.newImageOrPlaceholder(group, imagePath, imageSize, imageSize, "banner");
    image->setReferencePoint(ReferencePoint::Center);
    // Each axis is scaled on its own, so an image that isn't square is stretched to fill the
    // square; one twice `imageSize` wide gets an xScale of 0.5.
    image->xScale = imageSize / image->width();
    image->yScale = imageSize / image->height();
    image->x = image->y = 50;
    displaygroup->setReferencePoint(ReferencePoint::Center);
    displaygroup->xScale = displaygroup->yScale = scale;
    displaygroup->isVisible = false;
    Stage::getInstance().root().insert(displaygroup);
    lifetime_.bindTo(*displaygroup);
}

Banner::~Banner() { displaygroup->removeSelf(); }

std::shared_ptr<Banner> Banner::showBanner(const std::string& titleText, const std::string& messageText,
                                           const std::string& imagePath) {
    auto banner = std::make_shared<Banner>(titleText, messageText, imagePath);
    auto& queue = BannerQueue::getInstance();
    queue.queue.push_back(banner);
    queue.startNext();
    return banner;
}

// Null while nothing shows, and also during a slide-out, since `hide` has already given up the
// place.
std::shared_ptr<Banner> Banner::current() { return BannerQueue::getInstance().current; }

void Banner::show() {
    displaygroup->isVisible = true;
    // The group joined the stage when the banner was built, so objects added while it waited could
    // otherwise cover it.
    displaygroup->toFront();
    displaygroup->x = Stage::contentWidth / 2;
    displaygroup->y = hiddenY;
    platform::transition::Params slideIn;
    slideIn.time = slideMs;
    slideIn.to = {{Property::y, shownY}};
    slideIn_ = lifetime_.to(displaygroup, std::move(slideIn));
    // The stay is counted from the start of the slide-in, not from its end.
    lifetime_.performWithDelay(stayMs, *this, &Banner::hide);
}

void Banner::hide() {
    if (!built()) return;
    // A hide during the slide-in would otherwise leave two transitions driving the same y.
    lifetime_.cancel(slideIn_);
    platform::transition::Params slideOut;
    slideOut.time = slideMs;
    slideOut.onComplete = [this] { cleanup(); };
    slideOut.to = {{Property::y, hiddenY}};
    lifetime_.to(displaygroup, std::move(slideOut));
    BannerQueue::getInstance().leave(this);
}

void Banner::cleanup() {
    if (!built()) return;
    // This banner left the queue in `hide`, so the front is now the next one. If another banner
    // was started during the slide-out, this does nothing.
    BannerQueue::getInstance().startNext();
    for (const auto& part : {background, platform::display::ObjectPtr(message), platform::display::ObjectPtr(title),
                             image}) {
        part->removeSelf();
    }
    background.reset();
    title.reset();
    message.reset();
    image.reset();
    displaygroup->removeSelf();
    BannerQueue::getInstance().release(this);
}

}  // namespace qvlib::display
