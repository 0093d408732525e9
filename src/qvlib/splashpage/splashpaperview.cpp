/*
 * Draws the news page from a document that comes from outside. `initAssets` builds the fixed parts
 * and an empty news layer; each "receivedData" then goes to `receivedPage`, which refills the
 * teaser list and rebuilds the news layer column by column. Document coordinates are twice the
 * screen's, so positions and sizes are halved here. Missing or wrongly typed fields fall back to
 * zero, an empty list or black instead of stopping the page. `newsLayer_` is set only between
 * `initAssets` and `cleanupAssets`, and the other methods use it to tell whether the page is
 * built.
 */
#include "qvlib/splashpage/splashpaperview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/crypto/crypto.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/assetmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/splashpage/init.h"
#include "qvlib/splashpage/splashpagelog.h"
#include "qvlib/utils/util.h"
#include "qvlib/valuefields.h"
#include "qvlib/widgets/widgets.h"

namespace qvlib::splashpage {

namespace {

using platform::display::ObjectPtr;
using platform::display::ReferencePoint;
using platform::display::Stage;


// A number field that may also be numeric text; 0 otherwise.
double numberOf(const Value& record, const std::string& key) {
    const Value& field = member(record, key);
    if (field.is_number()) return field.get<double>();
    if (!field.is_string()) return 0;
    const std::string text = field.get<std::string>();
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // `strtod` reads a leading number, so "12px" gives 12. Text without one leaves `end` at the
    // start and gives 0, and so do "inf" and "nan", which would spoil every position computed from
    // them.
    return end != text.c_str() && std::isfinite(number) ? number : 0;
}

// A text box side: half the document's size rounded up to fours, within the screen (the document
// comes from outside, and a box larger than the screen shows nothing more).
double boxSize(const Value& record, const std::string& key, double screenSide) {
    // A size of 100 gives 4 * ceil(12.5) = 52, and -20 gives -8, which is raised to 0.
    return std::clamp(4 * std::ceil(numberOf(record, key) / 8), 0.0, screenSide);
}

const Value& listField(const Value& record, const std::string& key) {
    // Static because a reference to it is returned; callers can loop over the result without
    // checking the field first.
    static const Value empty = Value::array();
    const Value& field = member(record, key);
    return field.is_array() ? field : empty;
}

// A plain file name: no folder part and no "..".
bool isPlainName(const std::string& name) {
    // The name is appended to an asset folder, so it must not lead out of it. Two dots in a row
    // are refused anywhere, even in "a..b".
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

// Art of the page at its half size, top-left at (left, top); a labelled stand-in when missing.
ObjectPtr pageImage(platform::display::Group* parent, const std::string& path, double left, double top,
                    double missingWidth, double missingHeight) {
    auto image = AssetManager::getInstance().newImageOrPlaceholder(parent, path, missingWidth, missingHeight, "SplashPaperView");
    image->setReferencePoint(ReferencePoint::TopLeft);
    image->xScale = image->yScale = 0.5;
    image->x = left;
    image->y = top;
    return image;
}

}  // namespace

SplashPaperView::SplashPaperView() {
    setHandler("receivedDataHandler", [this](EventDispatcher&, const Value& page) { receivedPage(page); });
    // A teaser tap is passed on as "openLink" under the field names that the page's controller
    // reads, "link" and "altlink".
    teaserListener_.setHandler("elementTapHandler", [this](EventDispatcher&, const Value& element) {
        emit("openLink", {{"link", member(element, "link")}, {"altlink", member(element, "appstorelink")}});
    });
}

// `teaserListener_` is a member and ends with the view, while the teaser list is shared and could
// still hold it.
SplashPaperView::~SplashPaperView() {
    if (teasers_) teasers_->removeAllEventListeners(teaserListener_);
}

void SplashPaperView::initAssets() {
    auto* group = displaygroup.get();
    background_ = AssetManager::getInstance().newImage(group, "splashpage/paper_bg.png");
    // The art may be missing, so the result is tested before use; both branches leave
    // `background_` set for the centring below.
    if (background_) {
        background_->xScale = background_->yScale = 0.5;
        background_->setReferencePoint(ReferencePoint::Center);
    } else {
        // Without its art the page stands on plain paper.
        auto paper = platform::display::newRect(group, 0, 0, Stage::contentWidth, Stage::contentHeight);
        paper->setFillColor(0.96f, 0.93f, 0.85f);
        paper->setReferencePoint(ReferencePoint::Center);
        background_ = paper;
    }
    background_->x = Stage::contentWidth / 2;
    background_->y = Stage::contentHeight / 2;

    title_ = platform::display::newText(group, {.text = "", .top = 20, .fontSize = 24});
    title_->setFillColor(0, 0, 0);
    title_->x = Stage::contentWidth / 2;
    title_->addTapListener([this](const platform::display::TapEvent&) {
        emitLoadData();
        return true;
    });
    // This text and the location below are only filler until `fillStaticElements` replaces them
    // with the first document.
    date_ = platform::display::newText(group, {.text = "11.12.2012", .left = 27.5, .top = 62.5, .font = "Arial", .fontSize = 12});
    date_->setFillColor(0, 0, 0);
    location_ = platform::display::newText(
        group, {.text = "Hamburg", .left = Stage::contentWidth - 75, .top = 62.5, .font = "Arial", .fontSize = 12});
    location_->setFillColor(0, 0, 0);

    teasers_ = widgets::newIconListView();
    teasers_->setPosition(35, Stage::contentHeight - 75);
    teasers_->label.color = {0, 0, 0};
    group->insert(teasers_->view);
    teasers_->addEventListener("elementTap", teaserListener_);

    playButton_ = pageImage(group, "splashpage/play.png", Stage::contentWidth - 53, Stage::contentHeight - 59, 80, 80);
    playButton_->addTouchListener([this](const platform::display::TouchEvent& event) {
        if (event.phase == platform::display::TouchPhase::ended) emitStartGame();
        return true;
    });
    // The news gets a group of its own, so that it can be emptied or hidden without touching the
    // title, the teasers or the play button.
    newsLayer_ = platform::display::Group::create(group);
    displaygroup->isVisible = false;
}

void SplashPaperView::receivedPage(const Value& page) {
    if (!page.is_object()) {
        splashpageLogger().warn("The news page got no page document");
        return;
    }
    // A document that arrives before the assets are built or after `cleanupAssets` is dropped, not
    // kept for later.
    if (!newsLayer_) return;
    fillStaticElements(page);
    createAndFillDynamicElements(page);
}

std::string SplashPaperView::dateText() {
    const std::time_t now = platform::runtime::Runtime::getInstance().wallClockSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    // The format gives eight characters and a terminator, which fit the buffer. `localtime_r`
    // fills the caller's struct rather than one shared by the process.
    char text[16];
    std::strftime(text, sizeof text, "%m/%d/%y", &local);
    return text;
}

void SplashPaperView::fillStaticElements(const Value& page) {
    date_->setText(dateText());
    location_->setText(stringField(page, "location"));
    // A page may receive several documents, the stored one and then a fresh one; without clearing,
    // the teasers would pile up.
    teasers_->clear();
    for (const Value& teaser : listField(page, "teasers")) {
        const std::string image = stringField(teaser, "image");
        if (!isPlainName(image)) {
            splashpageLogger().warn("A teaser image that is no plain file name was refused:", image);
            // A refused image costs only its own teaser; the rest of the list is still added.
            continue;
        }
        teasers_->addElement({{"image", "assets/splashpage/" + image},
                              {"label", member(teaser, "label")},
                              {"id", member(teaser, "id")},
                              {"link", member(teaser, "link")},
                              {"appstorelink", member(teaser, "appstorelinkk")}});
    }
}

// The old news is removed first for the same reason as the teasers. Each item takes the next
// column, even when it has no elements and shows only its button.
void SplashPaperView::createAndFillDynamicElements(const Value& page) {
    while (newsLayer_->numChildren() > 0) newsLayer_->children().back()->removeSelf();
    int column = 0;
    for (const Value& item : listField(page, "news")) createAndFillNews(item, column++);
}

void SplashPaperView::createAndFillNews(const Value& item, int column) {
    for (const Value& element : listField(item, "elements")) {
        ObjectPtr object = createElementFromTable(element, column);
        // Unknown element types come back as null. Images come back already placed in the news
        // layer with their tap listener, so placing them again would shift them and add a second
        // listener. Only text goes on from here.
        if (!object || object->parent() == newsLayer_.get()) continue;
        // Added to the position the text already has: half its document `x` and `y`, relative to
        // its column.
        object->x += (textColumnX + columnStep * column) / 2;
        object->y += newsTop;
        addTapToLink(object);
        newsLayer_->insert(object);
    }
    // Every item gets a button, also one without a link; the field is then empty text.
    auto button = createLinkElement(stringField(item, "link"));
    button->x = (linkColumnX + columnStep * column) / 2;
    button->y = linkY;
}

ObjectPtr SplashPaperView::createElementFromTable(const Value& element, int column) {
    const std::string type = stringField(element, "type");
    const double x = numberOf(element, "x");
    const double y = numberOf(element, "y");
    if (type == "text") {
        std::string font = stringField(element, "font");
        if (font == "sans") font.clear();
        // Created without a parent, which is how `createAndFillNews` recognises that it still has
        // to be placed. A document size of 30 gives a font size of 15, and a missing size gives 0,
        // which is raised to 1.
        auto text = platform::display::newText(nullptr, {.text = stringField(element, "text"),
                                                         .left = x / 2,
                                                         .top = y / 2,
                                                         .width = boxSize(element, "width", Stage::contentWidth),
                                                         .height = boxSize(element, "height", Stage::contentHeight),
                                                         .font = font,
                                                         .fontSize = std::clamp(numberOf(element, "size") / 2, 1.0,
                                                                                Stage::contentHeight)});
        // A colour that does not decode becomes black. The parts run from 0 to 255 and are scaled
        // to 0 to 1, so 51 becomes 0.2.
        const auto rgb = utils::Util::hex2rgb(stringField(element, "color")).value_or(std::array<int, 3>{0, 0, 0});
        text->setFillColor(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f);
        return text;
    }
    if (type == "image") {
        const std::string address = stringField(element, "src");
        // The callback works on the loaded image inside the proxy: it sets the image to the
        // proxy's origin at half size. It captures nothing, so it does not depend on the view
        // still being there when a download ends.
        auto proxy = AssetManager::getInstance().fetchImage(cacheNameFor(address), address, [](const ObjectPtr& image) {
            image->setReferencePoint(ReferencePoint::TopLeft);
            image->x = image->y = 0;
            image->xScale = image->yScale = 0.5;
        });
        // The image stands where the document puts it, whether it was at hand or downloaded.
        proxy->x = (x + 20 + columnStep * column) / 2;
        // In column 0 an `x` of 100 gives (100 + 20) / 2 = 60, and a `y` of 40 gives 40 / 2 + 80 =
        // 100.
        proxy->y = y / 2 + 80;
        // Being in the news layer already is what makes `createAndFillNews` skip this object.
        newsLayer_->insert(proxy);
        addTapToLink(proxy);
        return proxy;
    }
    return nullptr;
}

// The button starts at the origin; the caller moves it to its column.
ObjectPtr SplashPaperView::createLinkElement(const std::string& link) {
    auto button = pageImage(newsLayer_.get(), "splashpage/playsmall.png", 0, 0, 48, 48);
    button->tags["link"] = link;
    addTapToLink(button);
    return button;
}

// The listener holds a plain `this`, so these objects must be removed before the view goes;
// `cleanupAssets` does that by removing the news layer.
void SplashPaperView::addTapToLink(const ObjectPtr& object) {
    object->addTouchListener([this](const platform::display::TouchEvent& event) {
        if (event.phase == platform::display::TouchPhase::ended) linkTappedHandler();
        return true;
    });
}

void SplashPaperView::linkTappedHandler() {
    // A tap on any news text, image or button hides the whole layer; `popupListener` can show it
    // again.
    if (newsLayer_) newsLayer_->isVisible = false;
}

// Returns true while the popup should go on, and keeps the news layer hidden for that time. The
// close address is tested first, so an error code that comes with it is not logged.
bool SplashPaperView::popupListener(const Value& event) {
    const std::string address = stringField(event, "url");
    bool goOn = true;
    if (address.starts_with("solvara:close")) {
        goOn = false;
    } else if (!member(event, "errorCode").is_null()) {
        splashpageLogger().warn("Error: " + stringField(event, "errorMessage"));
        goOn = false;
    }
    if (newsLayer_) newsLayer_->isVisible = !goOn;
    return goOn;
}

std::string SplashPaperView::cacheNameFor(const std::string& address) {
    // The digest has a fixed length and only hexadecimal digits, so slashes or a long query in the
    // address cannot affect the file name. The same address gives the same name, which lets a
    // cached file be found again.
    return "splashpage_" + platform::crypto::md5Hex(address) + ".png";
}

// Each pointer is tested and then reset, so this may run twice or before `initAssets`.
void SplashPaperView::cleanupAssets() {
    for (ObjectPtr* object : {&background_, &playButton_}) {
        if (*object) (*object)->removeSelf();
        object->reset();
    }
    for (auto* text : {&title_, &date_, &location_}) {
        if (*text) (*text)->removeSelf();
        text->reset();
    }
    if (teasers_) {
        // The listener comes off before the list is cleaned up, so nothing from that cleanup is
        // forwarded as a link.
        teasers_->removeAllEventListeners(teaserListener_);
        teasers_->cleanup();
        teasers_.reset();
    }
    if (newsLayer_) newsLayer_->removeSelf();
    // From here on `receivedPage`, `linkTappedHandler` and `popupListener` find no layer and leave
    // the display alone.
    newsLayer_.reset();
}

void SplashPaperView::cleanup() {
    hide();
    cleanupAssets();
    lifetime_.cancelAll();
}

}  // namespace qvlib::splashpage
