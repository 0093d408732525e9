/*
 * Builds one gem pack as a small widget tree. create() makes the container first, because every
 * part hangs from it, then the plate, picture, texts and buy button, and last the promotion parts
 * the product asks for. The view ends up owning the entry, while the entry holds its view and
 * parts only weakly, so the two do not keep each other alive. Places are either written out with
 * at() or named layouts.
 */
#include "ui/screens/overlays/premiumshop_entry.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/shapes.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"

namespace ui::screens::overlays::premiumshop {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

const Value gold = {{"r", 255}, {"g", 214}, {"b", 90}, {"a", 255}};
const Value grey = {{"r", 190}, {"g", 190}, {"b", 190}, {"a", 255}};

// The place a group entry names, with a size for a label (the group's entries are points).
Value sized(const std::string& id, double width, double height) {
    Value entry = pellux::layouts::LayoutManager::getInstance().getLayout(id);
    // An id without an object behind it becomes a centred point at 0, 0, so the size below is
    // always written into an object.
    if (!entry.is_object()) entry = {{"x", 0}, {"y", 0}, {"alignment", "center"}};
    entry["width"] = width;
    entry["height"] = height;
    return entry;
}

Value at(double x, double y, double width, double height, const char* alignment = "center") {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"alignment", alignment}};
}

WidgetPtr label(const WidgetPtr& parent, const Value& layout, const std::string& text, double fontSize,
                const Value& colour = Value(), const char* align = "center") {
    WidgetOptions options;
    options.parent = parent;
    options.data = {{"layout", layout}, {"txt", text}, {"fontSize", fontSize}, {"fitText", true}, {"txtAlignHorizontal", align}};
    // A null colour sends no txtColor at all, which leaves the choice to the label factory.
    if (!colour.is_null()) options.data["txtColor"] = colour;
    return factory::uifactory2::createLabel(options);
}

WidgetPtr image(const WidgetPtr& parent, const Value& layout, const std::string& src) {
    WidgetOptions options;
    options.parent = parent;
    options.data = {{"layout", layout}, {"img", src}};
    return factory::uifactory2::createImage(options);
}

WidgetPtr container(const WidgetPtr& parent, const Value& layout) {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = parent;
    options->data = {{"layout", layout}};
    return pellux::widgets::createContainer(options);
}

// Prices may come as text or as a number: "4.99 EUR" stays as it is, the number 5 becomes "5", and
// null becomes an empty text, which create() takes as no old price.
std::string textOf(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_null() ? "" : value.dump();
}

}  // namespace

std::shared_ptr<PremiumShopEntry> PremiumShopEntry::create(const Options& options) {
    auto optionsPtr = std::make_shared<WidgetOptions>();
    optionsPtr->parent = options.parent;
    optionsPtr->data = {{"layout", at(0, options.y, width, height)}};
    const auto view = pellux::widgets::createContainer(optionsPtr);
    if (!view) return nullptr;
    auto entry = std::make_shared<PremiumShopEntry>();
    entry->view_ = view;

    const Value& product = options.product;
    image(view, at(0, 0, width, height), plateImage);
    entry->addPicture(qvlib::stringField(product, "img"));
    // The picture takes x 10 to 70, so the texts start 10 units after it and end at 210 of the
    // plate's 300.
    label(view, at(80, -14, 130, 22, "centerLeft"), qvlib::stringField(product, "title"), 14, Value(), "left");
    label(view, at(80, 10, 130, 20, "centerLeft"), _T("#amount# Gems", {{"amount", qvlib::numberField(product, "amount").value_or(0)}}), 12,
          gold, "left");

    WidgetOptions buy;
    buy.parent = view;
    buy.data = {{"layout", "premiumshopEntry.buyInBtn"}, {"txt", textOf(qvlib::member(product, "price"))}};
    // The callback outlives create(), so it holds its own copies of the product and onBuy instead
    // of a reference to the options. An empty onBuy makes the press do nothing.
    buy.cb = [onBuy = options.onBuy, product](WidgetOptions&) {
        if (onBuy) onBuy(product);
    };
    entry->buy_ = factory::uifactory2::createDefaultButton(buy).get<widgets::DefaultButton>();

    // The two promotion parts are independent: a product can have either one alone. A bonus of 0
    // or less gives no badge.
    if (const std::string old = textOf(qvlib::member(product, "oldPrice")); !old.empty()) entry->addOldPrice(old);
    if (const double bonus = qvlib::numberField(product, "bonus").value_or(0); bonus > 0) entry->addBadge(bonus);
    // The entry must be handed over here: nothing else in this file keeps it once the returned
    // pointer is dropped.
    return view->own(std::move(entry));
}

void PremiumShopEntry::addPicture(const std::string& name) {
    const auto view = getViewObject();
    const Value place = at(10, 0, pictureSize, pictureSize, "centerLeft");
    auto& remote = server::RemoteAssetManager::getInstance();
    // A name the remote manager cannot describe is used as a local image path, and an empty name
    // gives the default gem picture.
    if (name.empty() || !remote.describe(name)) {
        image(view, place, name.empty() ? defaultGemImage : name);
        return;
    }
    // A picture from the backend's servers: the shop fetched it before it built the entries.
    const auto holder = container(view, place);
    // A picture that fails to load leaves its place empty; the default gem picture is not used
    // here.
    const auto picture = holder ? remote.loadImage(name) : nullptr;
    if (!picture) return;
    holder->insert(picture);
    picture->x = picture->y = 0;
    // One factor from the width serves both axes, which keeps the proportions: a picture 120 wide
    // and 100 high is scaled by 60 / 120 = 0.5 to 60 by 50. The test for a width above 0 avoids
    // dividing by zero.
    if (const double width = picture->contentWidth(); width > 0) picture->xScale = picture->yScale = pictureSize / width;
}

void PremiumShopEntry::addOldPrice(const std::string& text) {
    const auto view = getViewObject();
    // The text and its line share this holder, so they keep their places relative to each other
    // wherever the layout puts it.
    const auto holder = container(view, "premiumshopEntry.oldPricePromo");
    if (!holder) return;
    oldPrice_ = label(holder, at(0, 0, 60, 16), text, 11, grey);
    // The strike-through line across the old price.
    const auto line = container(holder, "premiumshopEntry.discountLine");
    if (!line) return;
    // The bar is centred on its container's origin: x runs from -24 to 24 and y from -1 to 1.
    const auto stroke = platform::display::newRect(line.get(), -24, -1, 48, 2);
    stroke->setFillColor(0.85f, 0.1f, 0.1f);
    discountLine_ = stroke;
}

void PremiumShopEntry::addBadge(double bonus) {
    // The badge sits on the buy button's top-left corner: its place counts from that corner.
    const auto button = buyButton();
    // Without a button the badge hangs from the entry's own view, so the bonus is still shown.
    const auto badge = container(button ? button->getViewObject() : getViewObject(), "premiumshopEntry.premiumBatch");
    if (!badge) return;
    badge_ = badge;
    image(badge, at(0, 0, 56, 56), badgeImage);
    label(badge, sized("premiumshopEntry.topSpecialOfferLabel", 56, 14), _T("+#bonus#", {{"bonus", bonus}}), 11, gold);
    label(badge, sized("premiumshopEntry.bottomSpecialOfferLabel", 56, 12), _T("Bonus"), 9);
    label(badge, sized("premiumshopEntry.bottom2SpecialOfferLabel", 56, 12), _T("Gems"), 9);
}

}  // namespace ui::screens::overlays::premiumshop
