/*
 * Small builders and lookups over the widget library, the remote picture cache and the card level
 * data. The builders pack a layout, a style and a parent into widget options and return the
 * widget; the setters then send that widget an update holding the one field that changes, and pass
 * over a null widget. The lookups read fields out of loose records and fall back to a default, so
 * an incomplete card record still gives a level text.
 */
#include "ui/components/card_decoration.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/remoteassetmanager.h"

namespace ui::components::card_parts {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;

std::shared_ptr<WidgetOptions> optionsIn(const platform::display::GroupPtr& parent, Value data) {
    auto options = std::make_shared<WidgetOptions>();
    options->data = std::move(data);
    options->parent = parent;
    return options;
}

void updateWith(const WidgetPtr& widget, Value data) {
    if (!widget) return;
    WidgetOptions call;
    call.data = std::move(data);
    widget->update(call);
}

}  // namespace

Size layoutSize(const Value& layout) {
    const Value entry = pellux::layouts::LayoutManager::getInstance().getLayout(layout);
    return {qvlib::numberField(entry, "width").value_or(0), qvlib::numberField(entry, "height").value_or(0)};
}

void fitInto(platform::display::Group& shown, Size box) {
    // Scale goes back to 1 before measuring, so a repeated call does not build on the last result.
    // A group 50 wide in a box 100 wide gets xScale 2; a side with no extent keeps 1 instead of
    // dividing by zero.
    shown.xScale = shown.yScale = 1;
    if (shown.width() > 0) shown.xScale = box.width / shown.width();
    if (shown.height() > 0) shown.yScale = box.height / shown.height();
}

// True means only that a download was started: `ready` runs for the status imageReady and for no
// other, so the caller can't count on it.
bool whenDownloaded(const std::string& img, std::function<void()> ready) {
    if (!img.starts_with(server::RemoteAssetManager::getPrefix())) return false;
    auto& remote = server::RemoteAssetManager::getInstance();
    const auto image = remote.describe(img);
    if (!image || remote.fileExists(image->fileName)) return false;
    remote.prefetchFile(img, [ready = std::move(ready)](int status) {
        if (status == server::RemoteAssetManager::imageReady) ready();
    });
    return true;
}

WidgetPtr container(const platform::display::GroupPtr& parent, const Value& layout,
                    const std::optional<std::string>& img, std::optional<double> scale) {
    Value data = {{"layout", layout}};
    if (img) data["img"] = *img;
    const auto made = Ui::createContainer(optionsIn(parent, std::move(data)));
    // The scale goes on the inner picture, not on the container, whose own scale stays as made.
    if (made && scale)
        if (const auto image = made->renderer.get("img")) image->xScale = image->yScale = *scale;
    return made;
}

WidgetPtr label(const platform::display::GroupPtr& parent, const Value& layout, const std::string& style,
                const Value& extra) {
    Value data = {{"layout", layout}, {"style", style}, {"txt", ""}};
    // Fields in `extra` win over the ones above, so a caller can replace even the style or the
    // empty starting text.
    if (extra.is_object()) data.update(extra);
    return Ui::createLabel(optionsIn(parent, std::move(data)));
}

WidgetPtr boxLabel(const platform::display::GroupPtr& parent, const Value& layout, const std::string& style,
                   const Value& extra) {
    Value data = {{"layout", layout}, {"style", style}, {"txt", ""}};
    if (extra.is_object()) data.update(extra);
    return factory::uifactory2::createLabel(*optionsIn(parent, std::move(data)));
}

void setText(const WidgetPtr& label, const std::string& text) { updateWith(label, {{"txt", text}}); }

void setTextColor(const WidgetPtr& label, const Value& color) {
    // Null is what paletteColor gives for an unknown name; the label then keeps the colour it has.
    if (!color.is_null()) updateWith(label, {{"txtColor", color}});
}

void setImage(const WidgetPtr& container, const std::string& img) { updateWith(container, {{"img", img}}); }

std::string levelText(const Value& card, std::optional<int> maxLevel) {
    const double level = qvlib::numberField(card, "level").value_or(1);
    if (maxLevel) return _T("Level #level# / #maxLevel#", {{"level", level}, {"maxLevel", *maxLevel}});
    return _T("Level #level#", {{"level", level}});
}

std::optional<XpRange> xpRange(const Value& card, std::optional<int> maxLevel) {
    const auto xp = qvlib::numberField(card, "xp");
    if (!xp) return std::nullopt;
    const auto level = qvlib::numberField(card, "level");
    if (maxLevel && level && *maxLevel == *level) return XpRange{0, 1, 0};
    const server::Record levels =
        server::MetadataManager::getInstance().getCardLevelData(qvlib::stringField(card, "levelCurve"));
    // The list is numbered by level from 1.
    const auto xpAt = [&levels](double at) -> double {
        // Level 3 reads index 2. A level outside the list, or a missing list, counts as 0 XP,
        // which also keeps the index in range.
        if (!levels || !levels->is_array() || at < 1 || at > static_cast<double>(levels->size())) return 0;
        return qvlib::numberField((*levels)[static_cast<std::size_t>(at) - 1], "xp").value_or(0);
    };
    const double current = level.value_or(1);
    return XpRange{xpAt(current), xpAt(current + 1), *xp};
}

Value paletteColor(const std::string& name) {
    const Value& colors = pellux::common::Styles::getInstance().colors();
    const auto it = colors.find(name);
    return it == colors.end() ? Value() : *it;
}

}  // namespace ui::components::card_parts
