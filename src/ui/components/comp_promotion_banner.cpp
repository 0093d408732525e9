/*
 * Creating the banner runs in a fixed order: container, content, label, countdown. The content
 * step reports a height, and the label step needs it to find its own place and the total height.
 * Server layout, picture and placeholder are alternatives that all report such a height, so the
 * label code need not know which one was shown. Entering and exiting then switch the countdown,
 * the server layout and the touch listener on and off, and a tap leaves through the event
 * dispatcher.
 */
#include "ui/components/comp_promotion_banner.h"

#include <algorithm>
#include <cmath>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "platform/files/files.h"
#include "platform/input/input.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "ui/components/loa_default_comp.h"
#include "util/util.h"

namespace ui::components {

namespace {

using server::RemoteAssetManager;

qvlib::logging::Logger& promotionBannerLogger() { return qvlib::logging::getLogger("PROMOTION_BANNER"); }

bool isRemote(const std::string& image) { return image.starts_with(RemoteAssetManager::getPrefix()); }

// Whether the skin's image index or the resources hold the picture.
bool shipped(const std::string& image) {
    // An empty name is ruled out before either lookup, so a banner without a picture goes straight
    // to the placeholder.
    return !image.empty() && (qvlib::display::AutoHD::getInstance().imageExists(image) ||
                              platform::files::Files::getInstance().exists(platform::files::BaseDir::resources, image));
}

}  // namespace

std::shared_ptr<CompPromotionBanner> CompPromotionBanner::create(const Options& options) {
    auto containerOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    containerOptions->parent = options.parent;
    containerOptions->data = {{"layout", options.layout}};
    if (!options.helpId.is_null()) containerOptions->data["helpId"] = options.helpId;
    const auto view = pellux::widgets::Ui::createContainer(containerOptions);
    if (!view) return nullptr;
    auto comp = std::make_shared<CompPromotionBanner>();
    comp->view_ = view;
    // The picture callback and the countdown depend on this lifetime, so it is tied to the view
    // before either is set up.
    comp->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(comp));
    // Weak, because a strong reference to itself would keep the component alive for good; the
    // touch listener locks it.
    handle->self_ = handle;
    util::destroyOnRemoval(*view, handle);
    // The inner call is an argument and so runs first: the content exists and its height is known
    // before the label is placed.
    handle->buildLabel(options.txtLayout, handle->buildContent(options));
    // The callback copies the weak label pointer at this moment, so the label must have been built
    // already.
    handle->countdown_.setup(options.timeout, [label = handle->label_](const std::string& text) {
        if (const auto shown = label.lock()) shown->changeText(text);
    });
    // Puts a text on the label at once, so that it is not blank before the first enter.
    if (const auto label = handle->label_.lock()) label->changeText(handle->countdownText());
    return handle;
}

// A server layout wins over the picture. When it shows nothing the placeholder follows directly;
// `img` is not tried.
double CompPromotionBanner::buildContent(const Options& options) {
    if (options.loa.is_object()) {
        const auto view = getViewObject();
        const auto loa = LoaDefaultComp::create({.layout = Value{{"x", 0}, {"y", 0}, {"width", 0}, {"height", 0},
                                                                 {"alignment", "center"}},
                                                 .parent = view,
                                                 .params = options.loa});
        if (const auto loaView = loa ? loa->getViewObject() : nullptr) {
            const auto bounds = loaView->localBounds();
            if (bounds.height() > 0) {
                loa_ = loa;
                loaView->x = 0;
                // Moves the content so that its top edge lies at the view's origin: with yMin -60
                // and a height of 120, y becomes 60 and the layout covers 0 to 120.
                loaView->y = -bounds.yMin;
                return bounds.height();
            }
            // The layout without height leaves the display, and `loa_` stays unset, so enter and
            // exit pass it over.
            loaView->removeSelf();
        }
        promotionBannerLogger().warn("The banner's server layout shows nothing; a placeholder stands in");
        return buildPlaceholder();
    }
    return buildPicture(options.img);
}

double CompPromotionBanner::buildPicture(const std::string& image) {
    const auto view = getViewObject();
    // The picture sits in a holder at its centre: a remote picture centres itself in its parent
    // once its download has ended.
    auto holder = platform::display::Group::create(view.get());
    if (isRemote(image)) {
        auto& remote = RemoteAssetManager::getInstance();
        // The size comes from the description, not from the loaded picture, so the height can be
        // returned while the download still runs.
        const auto box = remote.describe(image);
        if (!box || box->width <= 0 || box->height <= 0) {
            holder->removeSelf();
            pictureMissing(image);
            return buildPlaceholder();
        }
        const double height = box->height;
        holder->insert(remote.loadImage(
            image, lifetime_.guard([this, image, height, weakHolder = std::weak_ptr(holder)](int status) {
                if (status == RemoteAssetManager::imageReady) return;
                // A download can fail long after the label was placed. The holder goes and the
                // placeholder takes the announced height, so the label's place and `height_` still
                // fit.
                if (const auto gone = weakHolder.lock()) gone->removeSelf();
                pictureMissing(image);
                buildPlaceholder(height);
            })));
        holder->y = box->height / 2;
        return box->height;
    }
    const auto picture = shipped(image) ? pellux::common::Assets::getInstance().getImage(image) : nullptr;
    if (!picture || picture->height() <= 0) {
        holder->removeSelf();
        pictureMissing(image);
        return buildPlaceholder();
    }
    holder->insert(picture);
    // The holder marks the picture's centre: a picture 200 high is held at y 100, with its top
    // edge at the origin.
    holder->y = picture->height() / 2;
    return picture->height();
}

double CompPromotionBanner::buildPlaceholder(double height) {
    placeholder_ = true;
    const auto view = getViewObject();
    if (!view) return height;
    auto rect = platform::display::newRect(view.get(), -placeholderWidth / 2, 0, placeholderWidth, height);
    rect->setFillColor(0.2f, 0.2f, 0.25f, 0.6f);
    // After a late download failure the label already exists; at the back, the box does not cover
    // it.
    rect->toBack();
    return height;
}

void CompPromotionBanner::pictureMissing(const std::string& image) {
    promotionBannerLogger().warn("The banner picture", image.empty() ? std::string("(none)") : image,
                  "cannot be shown; a placeholder keeps its place");
}

void CompPromotionBanner::buildLabel(const std::string& txtLayout, double contentHeight) {
    const auto view = getViewObject();
    Value entry = pellux::layouts::LayoutManager::getInstance().getLayout(txtLayout);
    if (!entry.is_object()) {
        promotionBannerLogger().warn("There is no countdown layout", txtLayout, "; the label sits below the banner");
        entry = Value::object();
    }
    const double labelHeight = qvlib::numberOr(qvlib::member(entry, "height"), 30);
    const double x = qvlib::numberOr(qvlib::member(entry, "x"), 0);
    // The entry's y counts from the banner's centre. Without one the label sits right below:
    // content 100 and label 30 give 50 + 65 = 115, so the label covers 100 to 130 and `height_` is
    // 130.
    const double y = contentHeight / 2 + qvlib::numberOr(qvlib::member(entry, "y"), contentHeight / 2 + labelHeight / 2);
    label_ = qvlib::display::newTextFixed(view.get(), "", x, y, std::nullopt, std::nullopt, "", labelFontSize, "center");
    // A label lying inside the banner does not shrink the height: an entry y of 0 gives max(100,
    // 65) = 100.
    height_ = std::max(contentHeight, y + labelHeight / 2);
}

std::string CompPromotionBanner::labelText() const {
    const auto label = label_.lock();
    return label ? label->text() : "";
}

void CompPromotionBanner::enter() {
    countdown_.start(lifetime_);
    if (const auto loa = loa_.lock()) loa->enter();
    const auto view = getViewObject();
    // Entering twice adds no second touch listener.
    if (!view || touchListener_) return;
    touchListener_ = view->addTouchListener([weak = self_](const platform::display::TouchEvent& event) {
        const auto self = weak.lock();
        return self && self->onTouch(event);
    });
}

// A tap is a touch that began on the banner and ended close to where it began; a touch that
// began elsewhere (on an overlay that has closed since) is no tap.
bool CompPromotionBanner::onTouch(const platform::display::TouchEvent& event) {
    using platform::display::TouchPhase;
    if (event.phase == TouchPhase::began) {
        pressed_ = true;
    } else if (event.phase == TouchPhase::ended && pressed_) {
        pressed_ = false;
        if (std::hypot(event.x - event.xStart, event.y - event.yStart) <= platform::input::Input::tapSlop)
            emit(clickedEvent, {{"name", clickedEvent}});
    } else if (event.phase == TouchPhase::cancelled) {
        pressed_ = false;
    }
    // Every phase counts as handled, also moves and a lift that was no tap.
    return true;
}

void CompPromotionBanner::exit() {
    countdown_.stop(lifetime_);
    if (const auto loa = loa_.lock()) loa->exit();
    const auto view = getViewObject();
    if (view && touchListener_) view->removeTouchListener(*touchListener_);
    touchListener_.reset();
    // Forgets a touch that is still down, so that its end after a new enter is not taken for a
    // tap.
    pressed_ = false;
}

}  // namespace ui::components
