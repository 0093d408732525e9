/*
 * Builds, animates and tears down modal alerts, and decides which request of a module's stack is
 * on screen. push() stacks a request and either hides the current alert, whose hide() then calls
 * showTop(), or calls showTop() itself; showTop() builds a fresh Alert from the newest request. A
 * closing alert fades out while its successor already opens, so the module holds the alerts it
 * shows in live_ until cleanup() releases them. A null modalbackground marks an alert as cleaned
 * up, and show(), hide(), pressButton() and cleanup() then do nothing.
 */
#include "qvlib/display/alert.h"

#include <algorithm>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/assetmanager.h"
#include "qvlib/display/autohd.h"
#include "qvlib/display/sprite.h"
#include "qvlib/display/touchshield.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace qvlib::display {

namespace {

using platform::display::Group;
using platform::display::ObjectPtr;
using platform::display::ReferencePoint;
using platform::display::Stage;
using platform::transition::Property;

const logging::Logger& log() { return logging::getLogger("DISPLAY"); }

constexpr const char* defaultNormal = "common/menu_okbutton.png";
constexpr const char* defaultActive = "common/menu_okbutton_active.png";
constexpr double buttonFallbackWidth = 170;
constexpr double buttonFallbackHeight = 60;

}  // namespace

// A field of another type counts as missing: a number under `key` yields the fallback.
std::string textOr(const Value& record, const std::string& key, const std::string& fallback) {
    const Value& field = member(record, key);
    return field.is_string() ? field.get<std::string>() : fallback;
}

namespace {

// Theme channels run from 0 to 255, the result's from 0 to 1: [255, 51, 0] becomes (1, 0.2, 0).
// Anything but an array of at least three entries gives opaque black.
platform::display::Color themeColor(const Value& rgb) {
    if (!rgb.is_array() || rgb.size() < 3) return {0, 0, 0, 1};
    const auto channel = [&](std::size_t i) { return static_cast<float>(numberOr(rgb[i], 0) / 255.0); };
    return {channel(0), channel(1), channel(2), 1};
}

// A button label's text and style.
std::pair<std::string, std::string> labelParts(const Value& label) {
    if (label.is_string()) return {label.get<std::string>(), "default"};
    return {textOr(label, "label", ""), textOr(label, "style", "default")};
}

}  // namespace

// ---------------------------------------------------------------- module

Value defaultAlertButtonStyles() {
    const Value style{{"normal", "common/menu_okbutton.png"},
                      {"active", "common/menu_okbutton_active.png"},
                      {"showtext", true}};
    return {{"default", style}, {"positive", style}, {"negative", style}};
}

// "scale" and "font" are absent, so until setTheme() adds them themeScale() answers 1 and the
// texts get an empty font name.
Value defaultAlertTheme(const Value& textColor, double buttonOffsetY) {
    return {{"title_fontsize", 32},       {"title_offsetX", 0},       {"title_offsetY", 0},
            {"message_fontsize", 24},     {"message_offsetX", 0},     {"message_offsetY", 0},
            {"message_width", 480},       {"message_height", 280},    {"title_color", textColor},
            {"message_color", textColor}, {"button_styles", defaultAlertButtonStyles()},
            {"button_positioning", "auto"}, {"button_offsetY", buttonOffsetY}};
}


AlertModule::AlertModule(AlertLayout layout, Value theme) : layout_(layout), theme_(std::move(theme)) {}

void AlertModule::setTheme(const Value& record) {
    if (!record.is_object()) return;
    // The merge is one level deep: a record whose button_styles holds only "default" drops
    // "positive" and "negative", and addButtons() then falls back to the default style for them.
    // Texts and buttons read the theme while an alert is built, so one already on screen keeps its
    // look.
    for (const auto& [key, value] : record.items()) theme_[key] = value;
}

double AlertModule::themeScale() const { return numberOr(member(theme_, "scale"), 1); }

// The module stores no pointer to this alert; it lives as long as the caller holds it.
std::shared_ptr<Alert> AlertModule::newAlert(AlertRequest request) {
    return std::make_shared<Alert>(*this, std::make_shared<const AlertRequest>(std::move(request)));
}

std::shared_ptr<Alert> AlertModule::push(AlertRequest request) {
    stack_.push_back(std::make_shared<const AlertRequest>(std::move(request)));
    // The covered request stays on the stack. hide() ends in showTop(), which by then finds the
    // new request on top, so calling showTop() here as well would build that request twice.
    if (current_ && current_->built()) current_->hide();
    else showTop();
    return current_;
}

void AlertModule::showTop() {
    if (stack_.empty()) {
        current_.reset();
        return;
    }
    const auto request = stack_.back();
    current_ = std::make_shared<Alert>(*this, request);
    // When hide() leads here, the assignment above has just dropped current_'s hold on the closing
    // alert. Its own entry in live_ is what keeps it alive through the fade-out.
    live_.push_back(current_);
    current_->show();
    if (request->autohide) {
        // The timer holds the alert weakly, so a long delay does not prolong the life of an alert
        // that has closed.
        lifetime_.performWithDelay(*request->autohide, *this, &AlertModule::autohideFired, request,
                                   std::weak_ptr<Alert>(current_));
    }
}

void AlertModule::autohideFired(std::shared_ptr<const AlertRequest> request, std::weak_ptr<Alert> alert) {
    if (const auto shown = alert.lock()) {
        shown->removeAndHide();
        return;
    }
    // The alert is gone, for instance because a newer request covered it. There is nothing to
    // hide, but the request must leave the stack or it would be built again.
    erase(request.get());
}

void AlertModule::erase(const AlertRequest* request) {
    // Requests are compared by address: two pushes with equal texts are separate entries, and a
    // request that has already left the stack changes nothing.
    std::erase_if(stack_, [request](const auto& entry) { return entry.get() == request; });
}

void AlertModule::release(const Alert* alert) {
    const auto it = std::find_if(live_.begin(), live_.end(), [alert](const auto& a) { return a.get() == alert; });
    if (it == live_.end()) return;
    // cleanup() calls this from inside the alert, so freeing the last pointer here would destroy
    // the object under its own running method. The empty callback takes over the pointer and lets
    // it go later. Alerts from newAlert() are not in live_ and have returned above.
    lifetime_.performWithDelay(0, [keep = std::move(*it)] {});
    live_.erase(it);
}

platform::display::Point AlertModule::automaticButtonPosition(double centre, std::size_t i, std::size_t n) const {
    // The row is centred as a whole: with centre 200 and spacing 100, two buttons stand at 150 and
    // 250, and a single one at 200.
    const double spacing = layout_.buttonSpacing;
    return {centre - (static_cast<double>(n) - 1) * spacing / 2 + static_cast<double>(i) * spacing,
            layout_.buttonBaseY + numberOr(member(theme_, "button_offsetY"), 0)};
}

// ---------------------------------------------------------------- alert

Alert::Alert(AlertModule& module, std::shared_ptr<const AlertRequest> request)
    : module_(module), request_(std::move(request)), content_(Group::create(displaygroup.get())) {
    Stage::getInstance().root().insert(displaygroup);
    build();
}

Alert::~Alert() {
    if (inputfield) inputfield->removeSelf();
    displaygroup->removeSelf();
}

void Alert::build() {
    const Value& theme = module_.theme();
    const std::string font = textOr(theme, "font", "");
    Group& group = *content_;

    auto [backgroundImage, centre] = module_.newBackground(group);
    background = backgroundImage;
    swallowTouches(*background);

    title = platform::display::newText(
        &group, {.text = request_->title, .font = font, .fontSize = numberOr(member(theme, "title_fontsize"), 32)});
    title->fill = themeColor(member(theme, "title_color"));
    title->x = centre + numberOr(member(theme, "title_offsetX"), 0);
    title->y = 20 + numberOr(member(theme, "title_offsetY"), 0);

    message = platform::display::newText(&group, {.text = request_->message,
                                                  .width = numberOr(member(theme, "message_width"), 480),
                                                  .height = numberOr(member(theme, "message_height"), 280),
                                                  .font = font,
                                                  .fontSize = numberOr(member(theme, "message_fontsize"), 24),
                                                  .align = platform::draw::TextAlign::center});
    message->fill = themeColor(member(theme, "message_color"));
    message->x = centre + numberOr(member(theme, "message_offsetX"), 0);
    message->y = 190 + numberOr(member(theme, "message_offsetY"), 0);

    // The pivot for placing and scaling: the centre of background, title and message.
    const auto box = group.childrenBounds();
    // Measured before the dimming, the buttons and the decorations join the group, so none of them
    // shifts the pivot. A box from x 100 to 500 gives -300, which puts its middle at 0 of the
    // outer group.
    content_->x = -(box.xMin + box.xMax) / 2;
    content_->y = -(box.yMin + box.yMax) / 2;

    const double width = Stage::contentWidth;
    const double height = Stage::contentHeight;
    // Five content sizes each way, because the rectangle shrinks with the alert: at openScale 0.5
    // and theme scale 1 it still spans 2.5 content widths.
    auto dimming = platform::display::newRect(&group, -2 * width, -2 * height, 5 * width, 5 * height);
    dimming->setFillColor(0, 0, 0, static_cast<float>(module_.layout().dimmingAlpha));
    swallowTouches(*dimming);
    // The rectangle is inserted after the background and the texts and would otherwise cover them.
    dimming->toBack();
    modalbackground = dimming;

    addButtons(centre);
    if (request_->spice.is_array()) {
        for (const Value& decoration : request_->spice) createSpice(decoration);
    }
    module_.addTextField(*this);
    displaygroup->isVisible = false;
    lifetime_.bindTo(*displaygroup);
}

void Alert::addButtons(double centre) {
    if (!request_->buttonLabels.is_array()) return;
    const Value& theme = module_.theme();
    const Value& styles = member(theme, "button_styles");
    // The "default" style decides for the whole row; "showtext" in another style is not read. Only
    // an explicit false turns the texts off.
    const bool showText = member(member(styles, "default"), "showtext") != false;
    const Value& positioning = member(theme, "button_positioning");
    const std::size_t count = request_->buttonLabels.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto [text, styleName] = labelParts(request_->buttonLabels[i]);
        if (!member(styles, styleName).is_object()) {
            log().warn(std::string(module_.layout().name) + ": the button style", styleName,
                       "is not in the theme; \"default\" is used");
            styleName = "default";
        }
        // If the theme lacks "default" as well, the textOr() calls below supply the two built-in
        // images.
        const Value& style = member(styles, styleName);
        auto button = SimpleButton::create(
            content_.get(), {.normal = textOr(style, "normal", defaultNormal),
                       .pressed = textOr(style, "active", defaultActive),
                       .text = showText ? text : "",
                       .font = textOr(theme, "font", ""),
                       .fontSize = module_.layout().buttonTextSize,
                       .embossed = true,
                       // A missing image keeps the button's size on screen whatever its scale.
                       .fallbackWidth = buttonFallbackWidth / module_.layout().buttonScale,
                       .fallbackHeight = buttonFallbackHeight / module_.layout().buttonScale,
                       .onRelease = lifetime_.guard([this, i] { pressButton(i); })});
        const auto view = button->view();
        view->xScale = view->yScale = module_.layout().buttonScale;
        // The automatic place stands unless the theme's array has an entry for this button, so a
        // short array leaves the remaining buttons automatic. An entry is [x, y] or {x, y}, and a
        // missing coordinate counts as 0.
        platform::display::Point at = module_.automaticButtonPosition(centre, i, count);
        if (positioning.is_array() && i < positioning.size()) {
            const Value& pair = positioning[i];
            at = pair.is_array() ? platform::display::Point{numberOr(pair.size() > 0 ? pair[0] : Value(), 0),
                                                            numberOr(pair.size() > 1 ? pair[1] : Value(), 0)}
                                 : platform::display::Point{numberOr(member(pair, "x"), 0),
                                                            numberOr(member(pair, "y"), 0)};
        }
        view->x = at.x;
        view->y = at.y;
        // The order has to match the labels, since the release handler passes its label's index to
        // pressButton().
        buttons_.push_back(std::move(button));
    }
}

void Alert::createSpice(const Value& decoration) {
    ObjectPtr object;
    const std::string theme = AssetManager::getInstance().getCurrentThemePath();
    // A sprite wins when the record holds both a sprite and an image; a record with neither adds
    // nothing.
    if (const Value& sprite = member(decoration, "sprite"); sprite.is_object()) {
        auto sheet = std::make_shared<sprite::SpriteSheet>(theme + textOr(sprite, "src", ""),
                                                           numberOr(member(sprite, "framewidth"), 1),
                                                           numberOr(member(sprite, "frameheight"), 1));
        // The lower bound of 1 also keeps a negative count out of the conversion to an unsigned
        // type.
        auto set = std::make_shared<sprite::SpriteSet>(
            sheet, 1, static_cast<std::size_t>(std::max(1.0, numberOr(member(sprite, "numframes"), 1))));
        auto animated = std::make_shared<sprite::Sprite>(set);
        animated->prepare("");
        content_->insert(animated);
        object = animated;
    } else if (const Value& image = member(decoration, "image"); image.is_object()) {
        const std::string src = textOr(image, "src", "");
        object = AssetManager::getInstance().newImageOrPlaceholder(content_.get(), src, 32, 32, module_.layout().name);
        object->setReferencePoint(ReferencePoint::Center);
    }
    if (!object) return;
    object->x = numberOr(member(decoration, "x"), 0);
    object->y = numberOr(member(decoration, "y"), 0);
    if (module_.layout().rotatesDecorations) {
        object->rotation = numberOr(member(decoration, "rotation"), 0);
        object->xScale = numberOr(member(decoration, "scaleX"), 1);
        object->yScale = numberOr(member(decoration, "scaleY"), 1);
    }
}

void Alert::show() {
    if (!built()) return;
    displaygroup->isVisible = true;
    displaygroup->toFront();
    displaygroup->x = Stage::contentWidth / 2;
    displaygroup->y = Stage::contentHeight / 2 + module_.layout().openedYOffset;
    displaygroup->alpha = 0;
    displaygroup->xScale = displaygroup->yScale = closedScale;
    // A theme scale of 1.2 opens the alert at 0.6.
    const double scale = openScale * module_.themeScale();
    platform::transition::Params opening;
    opening.time = tweenMs;
    opening.to = {{Property::alpha, 1}, {Property::xScale, scale}, {Property::yScale, scale}};
    // The id is kept so that hide() and cleanup() can stop a tween that is still running.
    opening_ = lifetime_.to(displaygroup, std::move(opening));
}

// The request stays on the stack. Hiding the top alert this way alone makes showTop() build the
// same request again; removeAndHide() closes it for good.
void Alert::hide() {
    if (!built()) return;
    // The opening tween drives the same three properties and would work against the closing one.
    lifetime_.cancel(opening_);
    const double scale = closedScale * module_.themeScale();
    platform::transition::Params closing;
    closing.time = tweenMs;
    closing.onComplete = [this] { cleanup(); };
    closing.to = {{Property::alpha, 0}, {Property::xScale, scale}, {Property::yScale, scale}};
    lifetime_.to(displaygroup, std::move(closing));
    // Runs at once, not after the fade, so the old and the new alert overlap for the length of the
    // closing tween.
    module_.showTop();
}

void Alert::removeAndHide() {
    // Has to come first, because hide() immediately shows whatever request is on top.
    module_.erase(request_.get());
    hide();
}

void Alert::pressButton(std::size_t index) {
    if (!built() || index >= buttons_.size()) return;
    // The buttons exist until cleanup(), so the pressed one is disabled for the duration of the
    // fade-out.
    buttons_[index]->setEnabled(false);
    // Listeners count from 1: the first button, index 0 here, is reported as 1.
    Value data{{"action", "clicked"}, {"index", index + 1}};
    // Done before the closing starts, while the input field and its text still exist.
    module_.completeListenerData(*this, data);
    // Keeps the alert while the stack moves on.
    const auto listener = request_->listener;
    removeAndHide();
    if (inputfield) platform::native::TextFields::getInstance().setFocus(nullptr);
    // Called last, when the next stacked request is already showing. A listener that pushes a
    // request therefore covers that one and does not meet its own alert on the stack.
    if (listener) listener(data);
}

void Alert::cleanup() {
    if (!built()) return;
    lifetime_.cancel(opening_);
    if (inputfield) inputfield->removeSelf();
    inputfield.reset();
    buttons_.clear();
    // From here built() is false, which turns a repeated cleanup() or a late hide() into a no-op.
    modalbackground.reset();
    background.reset();
    title.reset();
    message.reset();
    displaygroup->removeSelf();
    // Stays last, as it gives up the module's hold on this object.
    module_.release(this);
}

}  // namespace qvlib::display
