/*
 * Lays out a popup frame around whatever parts it is given and rebuilds it on each update.
 * `create` and `update` take the same path: `merge` folds the options into `stored_`, then `build`
 * makes the parts, measures them into `size_`, fits the frame pieces, places everything and
 * restores the layer order. Positions are worked out from the frame's centre, with y growing
 * downwards. The view owns the popup, which holds its pieces by weak pointers, so each step checks
 * whether a piece is still there. `enter` and `exit` switch the two catchers and the HUD locks.
 */
#include "ui/components/popups/comp_dynamic_default_popup.h"

#include <algorithm>
#include <cmath>

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/input/input.h"
#include "ui/components/popup_hud.h"
#include "ui/components/popups/frame_pieces.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::components::popups {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

// How far the close X sits above the frame's top edge, in the frame's units.
constexpr double closeXLift = 6;

// The layout entry with the fields the frame sets overwritten.
Value entryWith(const char* id, const Value& fields) {
    Value entry = pellux::layouts::LayoutManager::getInstance().getLayout(id);
    // An id without an object entry falls back to a centred one, so the fields still have a record
    // to go into.
    if (!entry.is_object()) entry = {{"alignment", "center"}};
    for (const auto& [key, value] : fields.items()) entry[key] = value;
    return entry;
}

// In the frame's own units, so that a scaled popup keeps its layout.
PartSize measure(const platform::display::ObjectPtr& part) {
    // A missing part measures 0 × 0, which `frameSize` takes as the sign to leave out its height
    // and vertical padding.
    if (!part) return {};
    // The scale's sign only mirrors a part, so it is dropped: a width of 100 at xScale -0.5
    // measures 50.
    return {part->width() * std::abs(part->xScale), part->height() * std::abs(part->yScale)};
}

// Holds only for a part whose reference point is its centre. The part must not be null.
double bottomOf(const WidgetPtr& part) { return part->y + measure(part).height / 2; }

void setTopEdge(const WidgetPtr& strip, double top) { strip->y = top + measure(strip).height / 2; }

}  // namespace

// A given 0 replaces the stored side; only an absent side keeps it.
void Sides::merge(const Padding& given) {
    top = given.top.value_or(top);
    bottom = given.bottom.value_or(bottom);
    left = given.left.value_or(left);
    right = given.right.value_or(right);
}

// Heights add up, while the widest padded part sets the width. A 200 × 40 header with 5 above and
// below, and a 260 × 100 content with 20 on each side, give a height of 50 + 100 = 150 and a
// widest part of 300, cut to 286.
PartSize frameSize(const FrameParts& parts) {
    const auto heightOf = [](const PartSize& part, const Sides& padding) {
        return part.height > 0 ? part.height + padding.top + padding.bottom : 0;
    };
    // Unlike the heights, side paddings count even for a part that is absent.
    const auto widthOf = [](const PartSize& part, const Sides& padding) {
        return part.width + padding.left + padding.right;
    };
    const double height = heightOf(parts.header, parts.paddingHeader) + heightOf(parts.content, parts.paddingContent) +
                          heightOf(parts.bar, parts.paddingButtons);
    const double widest = std::max({widthOf(parts.header, parts.paddingHeader),
                                    widthOf(parts.content, parts.paddingContent),
                                    widthOf(parts.bar, parts.paddingButtons), 0.0});
    return {std::min(widest, CompDynamicDefaultPopup::maxWidth), height};
}

std::shared_ptr<CompDynamicDefaultPopup> CompDynamicDefaultPopup::create(const Create& create) {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = create.parent;
    options->data = {{"layout", create.layout}};
    const auto view = pellux::widgets::createContainer(options);
    if (!view) return nullptr;
    // The view keeps the popup alive. `view_` and `self_` are weak, so the popup keeps neither its
    // view nor itself alive.
    const auto popup = view->own(std::make_shared<CompDynamicDefaultPopup>());
    popup->view_ = view;
    popup->self_ = popup;
    auto& stored = popup->stored_;
    // Defaults taken from the styles and the large frame go in before `merge`, so that the
    // caller's options can override them.
    stored.headerTxtColor = pellux::common::Styles::getInstance().colors().value("white", Value());
    stored.border = largeFrame().border;
    stored.corner = largeFrame().corner;
    stored.stripImage = largeFrame().border.at("horiTop").get<std::string>();
    const Value dim = {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 190}};
    // The touches meant for the screen below do not reach the popup.
    platform::input::Input::getInstance().holdTouches();
    popup->backgroundCatcher_ = CompClickCatcher::create(
        {.layout = "default.center", .color = create.transparentClickCatcher ? Value() : dim, .parent = view});
    popup->merge(create.options);
    popup->build(create.options);
    util::destroyOnRemoval(*view, popup);
    return popup;
}

void CompDynamicDefaultPopup::update(const Options& options) {
    merge(options);
    build(options);
}

// Header text, content, buttons and `resize` are not stored: `build` reads them from the options
// of the current call, so a later update does not apply them again.
void CompDynamicDefaultPopup::merge(const Options& options) {
    auto& stored = stored_;
    stored.header = options.header.value_or(stored.header);
    if (options.headerTxtColor) stored.headerTxtColor = *options.headerTxtColor;
    stored.headerFontSize = options.headerFontSize.value_or(stored.headerFontSize);
    if (options.headerBackground) stored.headerBackground = *options.headerBackground;
    if (options.headerLabelLayout) stored.headerLabelLayout = *options.headerLabelLayout;
    stored.enableHeaderBorder = stored.enableHeaderBorder || options.enableHeaderBorder.value_or(false);
    stored.headerBorderOffset = options.headerBorderOffset.value_or(stored.headerBorderOffset);
    stored.enableResizeHeader = stored.enableResizeHeader || options.enableResizeHeader.value_or(false);
    if (options.buttonCreateFunction) stored.buttonCreateFunction = options.buttonCreateFunction;
    stored.paddingHeader.merge(options.paddingHeader);
    stored.paddingContent.merge(options.paddingContent);
    stored.paddingButtons.merge(options.paddingButtons);
    if (options.backgroundImgSrc) stored.backgroundImgSrc = *options.backgroundImgSrc;
    stored.enableFullBackground = stored.enableFullBackground || options.enableFullBackground.value_or(false);
    if (options.border && options.border->is_object()) {
        stored.border = *options.border;
        // The header strip uses the border's top image. A new border without a string there keeps
        // the earlier strip image.
        if (const auto it = options.border->find("horiTop"); it != options.border->end() && it->is_string())
            stored.stripImage = it->get<std::string>();
    }
    if (options.corner && options.corner->is_object()) stored.corner = *options.corner;
    stored.borderOffset = options.borderOffset.value_or(stored.borderOffset);
    stored.offsetY = options.offsetY.value_or(stored.offsetY);
    stored.showCloseXBtn = stored.showCloseXBtn || options.showCloseXBtn.value_or(false);
    // An absent field keeps the callback, while a given but empty function clears it; the tap
    // handler checks for that.
    if (options.closeXBtnCallback) stored.closeXBtnCallback = *options.closeXBtnCallback;
    if (options.clickCatcherCallback) stored.clickCatcherCallback = *options.clickCatcherCallback;
}

// The order matters: the strip needs the header's width, the button bar needs the width of header
// and content, and `size_` needs all three parts. Placing follows sizing, and stacking comes last
// because pieces may have been made anew.
void CompDynamicDefaultPopup::build(const Options& options) {
    const auto view = getViewObject();
    if (!view) return;
    // Made once and kept across updates. It holds all pieces except the dimming catcher and the
    // close X, which sit directly in the view.
    if (!inner_.lock()) {
        auto innerOptions = std::make_shared<WidgetOptions>();
        innerOptions->parent = view;
        innerOptions->data = {{"layout", "default.center"}};
        inner_ = pellux::widgets::createContainer(innerOptions);
    }
    buildHeader(options);
    buildStrip();
    if (const auto given = options.content; given && inner_.lock()) {
        util::gfxutil::setCenterReferencePoint(given);
        given->changeParent(inner_.lock());
        // An earlier content is only forgotten here, not removed, so its owner has to remove it
        // when handing in another.
        content_ = given;
    }
    buildButtons(options);
    // Updated even when `resize` is false. The parts are then placed by the new size, while the
    // background and border keep their old one.
    size_ = frameSize(measured());
    if (options.resize.value_or(true)) {
        resizeFrame();
    } else {
        keepSize();
    }
    place();
    restoreStacking();
}

void CompDynamicDefaultPopup::buildHeader(const Options& options) {
    if (!stored_.header) {
        util::safeRemoveObject(headerView());
        header_.reset();
        return;
    }
    const small::CompHeader::Options headerOptions = {.headerBackground = stored_.headerBackground,
                                                      .headerTxt = options.headerTxt,
                                                      .headerTxtColor = stored_.headerTxtColor,
                                                      .headerFontSize = stored_.headerFontSize};
    // An existing header is updated in place, so a changed `headerLabelLayout` has no effect until
    // a header is made again.
    if (const auto existing = header()) {
        existing->update(headerOptions);
        return;
    }
    header_ = small::CompHeader::create({.layout = "default.center",
                                         .parent = inner_,
                                         .headerLabelLayout = stored_.headerLabelLayout,
                                         .options = headerOptions});
}

void CompDynamicDefaultPopup::buildStrip() {
    // Removed on every build, since its width follows the header's, and also when there is no
    // longer a header to sit under.
    util::safeRemoveObject(strip_.lock());
    strip_.reset();
    const auto shownHeader = headerView();
    if (!shownHeader || !stored_.enableHeaderBorder) return;
    WidgetOptions options;
    options.parent = inner_;
    options.data = {{"layout", entryWith("compDynamicDefaultPopup.headerBorder", {{"width", measure(shownHeader).width}})},
                    {"img", stored_.stripImage}};
    const auto strip = factory::uifactory2::createImage(options);
    if (!strip) return;
    strip_ = strip;
    setTopEdge(strip, bottomOf(shownHeader) - stored_.headerBorderOffset);
}

void CompDynamicDefaultPopup::buildButtons(const Options& options) {
    // An empty list keeps the present bar, so an update cannot take the buttons away.
    if (options.buttons.empty()) return;
    util::safeRemoveObject(barView());
    FrameParts withoutBar = measured();
    // The old bar must not influence the width of the new one, so it is cleared from the
    // measurement whether or not its pointer has expired. With a 200 wide header, a 240 wide
    // content and no padding, the new bar gets 240.
    withoutBar.bar = {};
    bar_ = small::CompButtonBar::create({.layout = "default.center",
                                         .parent = inner_,
                                         .options = {.buttonCreateFunction = stored_.buttonCreateFunction,
                                                     .buttonBarWidth = frameSize(withoutBar).width,
                                                     .buttons = options.buttons}});
}

void CompDynamicDefaultPopup::resizeFrame() {
    const auto inner = inner_.lock();
    const auto view = getViewObject();
    if (!inner || !view) return;
    const double width = size_.width;
    const double height = size_.height;

    util::safeRemoveObject(background_.lock());
    background_.reset();
    const Sides& headerPadding = stored_.paddingHeader;
    // Without a full background the image covers only the area below the header: a height of 200
    // with a 40 high header and paddings of 5 and 5 leaves 150. `place` then moves it down to
    // match.
    const double backgroundHeight =
        stored_.enableFullBackground ? height
                                     : height - measure(headerView()).height - headerPadding.top - headerPadding.bottom;
    if (backgroundHeight > 0) {
        WidgetOptions options;
        options.parent = inner;
        options.data = {{"layout", entryWith("compDynamicDefaultPopup.backgroundImg",
                                             {{"width", width}, {"height", backgroundHeight}})},
                        {"img", stored_.backgroundImgSrc}};
        background_ = factory::uifactory2::createImage(options);
    }

    if (!foregroundCatcher_.lock()) {
        foregroundCatcher_ =
            CompClickCatcher::create({.layout = "compDynamicDefaultPopup.foregroundClickCatcher", .parent = inner});
    }
    if (const auto catcher = foregroundCatcher(); catcher && catcher->getViewObject()) {
        const auto shield = catcher->getViewObject();
        // `width()` is the size before scaling, so repeated resizes do not add up: 250 over 50
        // gives a scale of 5 each time. The fallback of 50 avoids a division by zero.
        const double ownWidth = shield->width() > 0 ? shield->width() : 50;
        const double ownHeight = shield->height() > 0 ? shield->height() : 50;
        shield->xScale = width / ownWidth;
        shield->yScale = height / ownHeight;
    }

    util::safeRemoveObject(border_.lock());
    WidgetOptions borderOptions;
    borderOptions.parent = inner;
    borderOptions.data = {{"layout", entryWith("compDynamicDefaultPopup.border",
                                               {{"width", width + stored_.borderOffset},
                                                {"height", height + stored_.borderOffset}})},
                          {"border", stored_.border},
                          {"corner", stored_.corner}};
    border_ = factory::uifactory2::createSlicedBorder(borderOptions);

    if (!stored_.showCloseXBtn) return;
    // Made once, then only moved. Its callback looks up `stored_` at the tap, so an update can
    // change the action without a new button.
    if (!closeX_.lock()) {
        WidgetOptions closeOptions;
        closeOptions.parent = view;
        // Scripts and the tutorial find the close box of the popup on top under this id.
        closeOptions.data = {{"layout", "compDynamicDefaultPopup.closeXBtn"}, {"tutorialId", closeXId}};
        closeOptions.cb = [weak = self_](WidgetOptions&) {
            const auto self = weak.lock();  // held for the call: the callback may remove the popup
            if (!self) return;
            if (const auto callback = self->stored_.closeXBtnCallback) callback();
        };
        closeX_ = factory::uifactory2::createCloseButton(closeOptions).get<widgets::DefaultButton>();
    }
    if (const auto button = closeXButton(); button && button->getViewObject()) {
        const auto closeX = button->getViewObject();
        // The top right corner: a 286 × 200 frame puts it at x 143, y -106. It is a child of the
        // view, and `place` does not apply `offsetY` to it.
        closeX->x = width / 2;
        closeX->y = -height / 2 - closeXLift;
    }
}

// Stands in for `resizeFrame` when the pieces are kept. `place` adds `offsetY` to their current y,
// so without this reset the default -5 would become -10 at the next such update.
void CompDynamicDefaultPopup::keepSize() {
    for (const WidgetPtr& part : {background(), WidgetPtr(border())}) {
        if (!part) continue;
        part->x = 0;
        part->y = 0;
    }
}

void CompDynamicDefaultPopup::place() {
    const auto shownHeader = headerView();
    const auto shownContent = content();
    const auto shownBar = barView();
    // The arithmetic below takes y as a part's centre, so the reference points have to be set
    // first.
    for (const auto& part : {shownHeader, shownContent, shownBar}) util::gfxutil::setCenterReferencePoint(part);
    if (shownBar) shownBar->x = 0;

    const Sides& header = stored_.paddingHeader;
    const Sides& content = stored_.paddingContent;
    const Sides& buttons = stored_.paddingButtons;
    double cursor = -size_.height / 2;
    // Puts a part `gap` below the cursor and moves the cursor to its lower edge. In a 150 high
    // frame the cursor starts at -75; a 40 high header with a gap of 5 gets y -50 and leaves the
    // cursor at -30. A 100 high content with a gap of 5 then gets y 25 and ends at 75, the frame's
    // lower edge.
    const auto stack = [&cursor](const WidgetPtr& part, double gap) {
        if (!part) return;
        const double height = measure(part).height;
        part->y = cursor + gap + height / 2;
        cursor += gap + height;
    };
    stack(shownHeader, header.top);
    stack(shownContent, content.top + header.bottom);
    stack(shownBar, content.bottom + buttons.top);

    const auto strip = headerStrip();
    // The header has moved since `buildStrip`, so the strip follows it here, before both receive
    // `offsetY` once.
    if (strip && shownHeader) setTopEdge(strip, bottomOf(shownHeader) - stored_.headerBorderOffset);
    for (const WidgetPtr& part : {shownHeader, strip, shownContent, background(), WidgetPtr(border()), shownBar}) {
        if (part) part->y += stored_.offsetY;
    }
    // Centres the shorter background on the area below the header. For the 200 high frame with a
    // 40 high header and paddings of 5, it moves down by 20 + 5 = 25 and spans -50 to 100, before
    // `offsetY`.
    if (const auto shownBackground = background(); shownBackground && !stored_.enableFullBackground) {
        shownBackground->y += measure(shownHeader).height / 2 + header.bottom;
    }

    // Only the horizontal scale changes, so the stacked heights stay valid: a 200 wide header in a
    // 286 wide frame gets 1.43. The width check avoids a division by zero.
    if (shownHeader && stored_.enableResizeHeader && shownHeader->width() > 0) {
        const double factor = size_.width / shownHeader->width();
        shownHeader->xScale = factor;
        if (strip) strip->xScale *= factor;
    }
}

void CompDynamicDefaultPopup::restoreStacking() {
    if (const auto shownBackground = background()) shownBackground->toBack();
    const auto catcher = foregroundCatcher();
    // Each part goes in front of the ones before it, so the bar ends on top. The touch shield
    // comes first: it covers the background but leaves the content and buttons above it open to
    // taps.
    for (const WidgetPtr& part : {catcher ? catcher->getViewObject() : nullptr, content(), headerView(), headerStrip(),
                                  WidgetPtr(border()), barView()}) {
        if (part) part->toFront();
    }
    // The dimming catcher goes behind the whole inner group and the close X goes in front of it;
    // these are siblings in the view.
    if (const auto dimmer = backgroundCatcher(); dimmer && dimmer->getViewObject()) dimmer->getViewObject()->toBack();
    if (const auto button = closeXButton(); button && button->getViewObject()) button->getViewObject()->toFront();
}

void CompDynamicDefaultPopup::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto dimmer = backgroundCatcher()) {
        dimmer->update({.callback =
                            [weak = self_] {
                                const auto self = weak.lock();
                                if (!self) return;
                                // Read at the tap, so a callback changed by `update` works while
                                // the popup is entered. The local copy stays valid if the callback
                                // replaces the stored one.
                                if (const auto callback = self->stored_.clickCatcherCallback) callback();
                            },
                        .active = true});
        dimmer->enter();
    }
    if (const auto shield = foregroundCatcher()) {
        // The empty callback makes a tap on the frame do nothing, instead of running the dimming
        // catcher's callback as a tap outside does.
        shield->update({.callback = [] {}, .active = true});
        shield->enter();
    }
    restoreStacking();
    popup_hud::lockButtons({"help"});
}

void CompDynamicDefaultPopup::exit() {
    if (entered_) {
        for (const auto& catcher : {backgroundCatcher(), foregroundCatcher()}) {
            if (catcher) catcher->exit();
        }
        entered_ = false;
    }
    // Outside the check on purpose of order: it also runs for a popup that was created but never
    // entered, and again when `destroy` follows an explicit `exit`.
    popup_hud::unlockHud();
}

// Reads the live parts each time, so the result depends on when in `build` it is called:
// `buildButtons` uses it before the new bar exists, `build` afterwards.
FrameParts CompDynamicDefaultPopup::measured() const {
    return {.header = measure(headerView()),
            .content = measure(content()),
            .bar = measure(barView()),
            .paddingHeader = stored_.paddingHeader,
            .paddingContent = stored_.paddingContent,
            .paddingButtons = stored_.paddingButtons};
}

WidgetPtr CompDynamicDefaultPopup::headerView() const {
    const auto shown = header();
    return shown ? shown->getViewObject() : nullptr;
}

WidgetPtr CompDynamicDefaultPopup::barView() const {
    const auto shown = buttonBar();
    return shown ? shown->getViewObject() : nullptr;
}

}  // namespace ui::components::popups
