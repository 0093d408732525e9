#include "ui/effects/fx_cardspawn.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "ui/common/imagesheet_helper.h"
#include "ui/common/screenhelper.h"
#include "ui/effects/effect_support.h"
#include "util/util.h"

namespace ui::effects {

namespace {

using platform::display::Group;
using platform::display::ObjectPtr;
using platform::transition::Property;

constexpr const char* glow2Image = "assets/gfx/hud/quest/fx_glow/spawn/fx_glow02.png";
constexpr const char* glowBlurImage = "assets/gfx/hud/quest/fx_glow/spawn/fx_glowblur02.png";
constexpr const char* glow7Image = "assets/gfx/hud/quest/fx_glow/spawn/fx_glow07.png";
constexpr const char* glow6Image = "assets/gfx/hud/quest/fx_glow/spawn/fx_glow06.png";
constexpr double flashSize = 100;
constexpr double faint = 0.01;

void set(const ObjectPtr& object, double alpha, double scale, double rotation, bool visible) {
    if (!object) return;
    object->alpha = alpha;
    object->xScale = object->yScale = scale;
    object->rotation = rotation;
    object->isVisible = visible;
}

}  // namespace

std::shared_ptr<FxCardSpawn> FxCardSpawn::create(const Options& options) {
    const auto view = Group::create(options.parent.get());
    if (!options.parent) platform::display::Stage::getInstance().root().insert(view);
    auto effect = view->own(std::make_shared<FxCardSpawn>());
    effect->view_ = view;
    effect->lifetime_.bindTo(*view);
    effect->build(options);
    util::destroyOnRemoval(*view, effect);
    return effect;
}

void FxCardSpawn::build(const Options& options) {
    const auto view = getViewObject();
    if (options.layout.is_string()) common::screenhelper::placeAt(*view, options.layout.get<std::string>());
    const auto sheet = qvlib::display::AutoHD::getInstance().getSheetInfoForImage(glow2Image);
    const auto images = common::imagesheet_helper::createImageGroup(sheet ? sheet->first : nullptr);
    view->insert(images);
    parts_.images = images;
    parts_.glow2 = images->addImg(glow2Image);
    parts_.glowBlur = images->addImg(glowBlurImage);
    parts_.glow7 = images->addImg(glow7Image);
    parts_.glow6 = images->addImg(glow6Image);
    const auto flash = platform::display::newRect(view.get(), -flashSize / 2, -flashSize / 2, flashSize, flashSize);
    flash->setFillColor(1.0f, 0.95f, 0.39f);  // 255, 242.25, 99.45
    parts_.flash = flash;
    if (parts_.glowBlur) parts_.glowBlur->alpha = 1;
    rest();
}

void FxCardSpawn::rest() {
    set(parts_.glow2, 0, 1.451, 0, false);
    if (parts_.glowBlur) {
        parts_.glowBlur->isVisible = false;
        parts_.glowBlur->xScale = parts_.glowBlur->yScale = faint;
        parts_.glowBlur->rotation = 0;
    }
    set(parts_.glow7, faint, 2.868, -45, false);
    set(parts_.glow6, faint, 2.151, 0, false);
    set(parts_.flash, faint, 1, 0, false);
    if (const auto view = getViewObject()) {
        view->xScale = view->yScale = 1;
        view->alpha = 1;
    }
}

void FxCardSpawn::tween(const ObjectPtr& object, double ms, std::vector<std::pair<Property, double>> to,
                        std::function<void()> onComplete) {
    if (!object) return;
    platform::transition::Params params;
    params.time = ms;
    params.to = std::move(to);
    params.onComplete = std::move(onComplete);
    lifetime_.to(object, std::move(params));
}

// One full turn per period, for ever.
void FxCardSpawn::turn(const ObjectPtr& image, double periodMs) {
    if (!image) return;
    image->rotation = 0;
    tween(image, periodMs, {{Property::rotation, 360}}, [this, image, periodMs] { turn(image, periodMs); });
}

void FxCardSpawn::start(const std::shared_ptr<components::CompCardV3>& card, std::function<void()> callback) {
    const auto view = getViewObject();
    const auto cardView = card ? card->getViewObject() : nullptr;
    if (!view || !cardView || !cardView->parent() || cardView->_quorvel_object_removed()) return;
    card_ = card;
    callback_ = std::move(callback);
    oldParent_ = std::static_pointer_cast<Group>(cardView->parent()->shared_from_this());
    if (parts_.glow7) parts_.glow7->isVisible = true;
    cardView->changeParent(view);
    cardView->toFront();
    cardView->alpha = faint;
    cardView->x = cardView->y = 0;
    if (const auto area = card->getContentArea()) {
        const auto centre = view->contentToLocal({area->x, area->y});
        const auto corner = view->contentToLocal({area->x + area->dx / 2, area->y + area->dy / 2});
        parts_.flash->x = centre.x;
        parts_.flash->y = centre.y;
        parts_.flash->setSize(2 * (corner.x - centre.x), 2 * (corner.y - centre.y));
    }
    parts_.flash->toFront();

    const bool complete =
        effect_support::imagesPresent("fx_cardspawn", {glow2Image, glowBlurImage, glow7Image, glow6Image});
    if (!card->getCardData()) effect_support::logger().warn("fx_cardspawn: the card has no record");
    if (!complete || !card->getCardData()) {
        cardView->alpha = 1;
        lifetime_.performWithDelay(0, *this, &FxCardSpawn::finishReveal);
        return;
    }
    tween(parts_.glow7, 1000, {{Property::alpha, 1}, {Property::rotation, 0}}, [this] { turn(parts_.glow7, 8000); });
    lifetime_.performWithDelay(1500, *this, &FxCardSpawn::popBlurredGlow);
    lifetime_.performWithDelay(1600, *this, &FxCardSpawn::showInnerGlow);
    lifetime_.performWithDelay(1700, *this, &FxCardSpawn::growBlurredGlow);
    lifetime_.performWithDelay(1800, *this, &FxCardSpawn::openFlash);
    lifetime_.performWithDelay(1950, *this, &FxCardSpawn::revealCard);
    lifetime_.performWithDelay(revealMs, *this, &FxCardSpawn::finishReveal);
}

void FxCardSpawn::popBlurredGlow() {
    parts_.glowBlur->isVisible = true;
    turn(parts_.glow2, 16000);
    turn(parts_.glowBlur, 16000);
    tween(parts_.glowBlur, 100, {{Property::xScale, 1 * glowScale}, {Property::yScale, 1 * glowScale}});
}

void FxCardSpawn::showInnerGlow() {
    parts_.glow2->isVisible = true;
    tween(parts_.glow2, 100, {{Property::alpha, 1}});
    tween(parts_.glowBlur, 100,
          {{Property::xScale, 1.5 * glowScale}, {Property::yScale, 1.5 * glowScale}, {Property::alpha, 1}});
}

void FxCardSpawn::growBlurredGlow() {
    tween(parts_.glowBlur, 100,
          {{Property::xScale, 2 * glowScale}, {Property::yScale, 2 * glowScale}, {Property::alpha, 0}});
}

void FxCardSpawn::openFlash() {
    parts_.glowBlur->xScale = parts_.glowBlur->yScale = 1.451 * glowScale;
    parts_.glowBlur->alpha = faint;
    parts_.glowBlur->isVisible = false;
    parts_.flash->yScale = faint;
    parts_.flash->isVisible = true;
    tween(parts_.flash, 150, {{Property::alpha, 1}, {Property::yScale, 1}});
}

void FxCardSpawn::revealCard() {
    if (card_)
        if (const auto cardView = card_->getViewObject()) cardView->alpha = 1;
    set(parts_.glow6, 1, faint, -48, true);
    parts_.glow6->toFront();
    tween(parts_.glow6, 600,
          {{Property::alpha, faint}, {Property::xScale, 3.585}, {Property::yScale, 3.585}, {Property::rotation, 0}},
          [this] { parts_.glow6->isVisible = false; });
    tween(parts_.flash, 800, {{Property::alpha, faint}});
}

void FxCardSpawn::finishReveal() {
    parts_.flash->isVisible = false;
    if (const auto callback = std::exchange(callback_, nullptr)) callback();
}

void FxCardSpawn::close(std::function<void()> callback) {
    if (card_) {
        const auto parent = oldParent_.lock();
        const auto cardView = card_->getViewObject();
        if (parent && cardView && !parent->_quorvel_object_removed()) cardView->changeParent(parent);
        oldParent_.reset();
        card_.reset();
    }
    tween(getViewObject(), closeMs, {{Property::xScale, faint}, {Property::yScale, faint}, {Property::alpha, 0.1}});
    lifetime_.performWithDelay(closeMs, *this, &FxCardSpawn::finishClose, std::move(callback));
}

void FxCardSpawn::finishClose(std::function<void()> callback) {
    exit();
    if (callback) callback();
}

void FxCardSpawn::exit() {
    lifetime_.cancelAll();
    callback_ = nullptr;
    rest();
}

}  // namespace ui::effects
